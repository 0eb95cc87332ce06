// Five pages about the school. The trophy room is the same window, held on the tournaments' page.
#include <utility>

#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace school_info;
using namespace school_kit;

// Shows the school's pages in one window and turns them with the left and right keys, or holds the
// window on the tournaments when the form is of the trophy type. Update settles the page first,
// then the scroll position that the two list pages share, and finally whether to close. Draw picks
// the page's drawing function from the same page_ and passes it the lists made at construction.
enum {
    SCHOOLINFO_PAGE_00_TOP,
    SCHOOLINFO_PAGE_01_INCOME,
    SCHOOLINFO_PAGE_02_TOURNAMENT_RESULT,
    SCHOOLINFO_PAGE_03_MYTEAM,
    SCHOOLINFO_PAGE_04_AREA,
    SCHOOLINFO_PAGE_MAX
};

constexpr int WIDTH = 230;
constexpr int HEIGHT = 165;

class SchoolInfoScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Update sets this page too. Setting it here means that a Draw before the first Update
        // already finds the right page.
        if (IsTrophyRoom()) form_.page_ = SCHOOLINFO_PAGE_02_TOURNAMENT_RESULT;
    }

    void Update() override {
        int& page = form_.page_;
        const int turn = canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT) - canvas_.CheckKeyRepeat(Canvas::KEY_LEFT);
        // The page count is added before the remainder so that a step left from the first page
        // stays positive: (0 + 5 - 1) % 5 = 4. From the last page, (4 + 5 + 1) % 5 = 0.
        page = IsTrophyRoom() ? SCHOOLINFO_PAGE_02_TOURNAMENT_RESULT
                              : (page + SCHOOLINFO_PAGE_MAX + turn) % SCHOOLINFO_PAGE_MAX;
        // Both lists use scrollValue_, so an offset from one must not carry over to the other.
        // Comparing with the page of the last Update also catches a change of page_ made
        // elsewhere. This must come before the scrolling below.
        if (std::exchange(oldPage_, page) != page) form_.scrollValue_ = 0;
        if (page == SCHOOLINFO_PAGE_02_TOURNAMENT_RESULT)
            ScrollByKeys(form_, tournaments_.Size(), SHOWN_TOURNAMENTS);
        if (page == SCHOOLINFO_PAGE_04_AREA) ScrollByKeys(form_, rivals_.Size(), SHOWN_RIVALS);
        // The decide key closes the trophy room but does nothing on the five pages. The back key
        // is looked at only in a frame without a decide press.
        if (DecidePressed() ? IsTrophyRoom() : BackRepeated()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        // The team page needs 6 more pixels of height, and its window is shifted by 3, half of
        // that.
        const bool tall = form_.page_ == SCHOOLINFO_PAGE_03_MYTEAM;
        apdat_.DrawWindow(g, WIDTH, tall ? HEIGHT + 6 : HEIGHT, tall ? 3 : 0, Title());
        if (!IsTrophyRoom()) {
            // The income page has arrows of its own just below.
            const int reach = form_.page_ == SCHOOLINFO_PAGE_01_INCOME ? 1 : 0;
            SubForm::Draw_titleBarArrow(g, WIDTH, HEIGHT, form_.page_, SCHOOLINFO_PAGE_MAX, false,
                                        form_.frame_, reach);
        }
        switch (form_.page_) {
            case SCHOOLINFO_PAGE_00_TOP: Draw_school_info_p00_top(g); break;
            case SCHOOLINFO_PAGE_01_INCOME: Draw_school_info_p01_income(g, form_); break;
            case SCHOOLINFO_PAGE_02_TOURNAMENT_RESULT:
                Draw_school_info_p02_tournamentResult(g, form_, tournaments_);
                break;
            case SCHOOLINFO_PAGE_03_MYTEAM: Draw_school_info_p03_myTeam(g, form_); break;
            case SCHOOLINFO_PAGE_04_AREA: Draw_school_info_p04_area(g, form_, rivals_); break;
        }
        AddTapToDecide();
    }

private:
    bool IsTrophyRoom() const { return form_.type_ == SubForm::TYPE_SCHOOL_INFO_TROPHY; }

    std::string Title() const {
        if (IsTrophyRoom()) return SubForm::LT("トロフィー");
        // The arguments are joined by a tab and fill <0> and <1> in order. Pages count from 0, so
        // page_ 2 gives 3 and 5.
        return SubForm::LT("学校情報 <0>/<1>",
                           std::to_string(form_.page_ + 1) + "\t" + std::to_string(SCHOOLINFO_PAGE_MAX));
    }

    // Both lists are made once, so their lengths and order hold for as long as the window is open.
    const Vector<const TournamentData*> tournaments_ = KnownTournaments();
    const Vector<const TeamData*> rivals_ = KnownRivals();
    int oldPage_ = SCHOOLINFO_PAGE_00_TOP;
};

}  // namespace

std::unique_ptr<SubScreen> MakeSchoolInfoScreen(SubForm& form) {
    return std::make_unique<SchoolInfoScreen>(form);
}

}  // namespace game
