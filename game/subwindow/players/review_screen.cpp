// The club celebrates its summer title and asks for a review in the store.
#include <algorithm>

#include "framework/app/application.h"
#include "framework/base/log.h"
#include "game/shell/lib.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace player_kit;

// The layout below rests on this width of 230: texts are centred on 115, and the two buttons cover
// 27 to 101 and 129 to 203, which leaves 27 pixels free at either side.
constexpr Point SIZE{230, 172};
constexpr int CHEERING_NUM = 6;
// An index into members_, counted from 0. With fewer than three students the loop never reaches it
// and no balloon is drawn.
constexpr int SPEAKER = 2;
// The values double as the buttons' indices, so select_ can be compared with them directly.
enum Answer { YES, NO };

void OpenStorePage(const IApplication& app) {
    const std::string package = app.GetPackageName();
    if (AppData::IsAmazon()) {
        Lib::OpenAmazonStoreBrowser(package, package, "review");
    } else {
        Lib::OpenGooglePlayBrowser(package, package, "review");
    }
}

// A positive answer takes two steps: Agree sets hasAgreed_ and pushes the save window, and a later
// Update opens the store and pops this form.
class ReviewScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // hasAgreed_ is tested before the keys, so once the player has agreed a further key press
    // cannot answer again. The pop follows the store call at once, which keeps the page from being
    // opened on the next update too.
    void Update() override {
        if (hasAgreed_) {
            OpenStorePage(Require(form_.app_));
            form_.Pop();
        } else if (DecidePressed()) {
            // Agree does not pop the form, because the form has to live on until its hasAgreed_
            // branch runs.
            if (form_.select_ == YES) Agree();
            if (form_.select_ == NO) form_.Pop();
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "イベント");
        DrawBox(g, {6, 22, 218, 120});
        DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK00, 25, 27);
        DrawCelebration(g);
        const Pen pen{.size = 11, .anchor = CENTER, .room = 208};
        const std::string title = Require(TournamentData::data_summer_tournamet_g3).Get_name(false);
        Write(g, SubForm::LT("<0>優勝おめでとう!!", title), SIZE.x / 2, 116, pen);
        Write(g, "ぜひ、レビューをお願いします！", SIZE.x / 2, 130, pen);
        DrawButton(g, form_, SubForm::SELECT_STRID_YES, YES, 27, 148, 74);
        DrawButton(g, form_, SubForm::SELECT_STRID_NO, NO, 129, 148, 74);
    }

private:
    /// The store opens only once the save window has closed. A save window that cannot be opened does not
    /// keep the player from the store.
    void Agree() {
        // Both marks are set ahead of the push. If the push throws, hasAgreed_ is already true and
        // the next Update still goes on to the store.
        apdat_.sysSave_.ints[AppData::SYSSAVEI_REVIEWED] = 1;
        hasAgreed_ = true;
        try {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_SAVE));
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }

    void DrawCelebration(Graphics& g) const {
        constexpr int FLOOR = 99;
        for (const int staff : {SubForm::WINDOWCHARA_PRESIDENT, SubForm::WINDOWCHARA_SECRETARY}) {
            // The staff id serves as a column number too, 19 pixels to a step, so the ids' values
            // decide where the two figures stand.
            SubForm::Draw_windowChara(g, staff, Player::SEB_CHARA_APPLAUSE, Player::DIRECT_DOWN_RIGHT,
                                      form_.frame_, 43 + 19 * staff, FLOOR, Player::FLAG_FACE_GLAD);
        }
        // A small club shows fewer figures and an empty one none. Six students stand at x 98 to
        // 188, 18 pixels apart, on the same floor line as the staff.
        for (int i = 0; i < std::min(members_.Size(), CHEERING_NUM); ++i) {
            const Point feet{98 + 18 * i, FLOOR};
            DrawStudent(g, *members_[i], feet,
                        {CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER, GestureFrame(form_.frame_),
                         Player::FLAG_FACE_GLAD, Player::DIRECT_DOWN_LEFT});
            if (i != SPEAKER) continue;
            SubForm::DrawFukidashi_height18(g, "やったね！", feet.x, feet.y - 46,
                                            {{OpaqueColor(0, 20, 213), OpaqueColor(158, 158, 158)}});
        }
    }

    // Fetched once, when the screen is built, so the same students stay in their places from frame
    // to frame. The list holds plain pointers and does not own the students.
    const Vector<PlayerData*> members_ = SubForm::Get_randomPlayerDataList(0, udat_.playerDataList_.Size());
    bool hasAgreed_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeReviewScreen(SubForm& form) {
    return std::make_unique<ReviewScreen>(form);
}

}  // namespace game
