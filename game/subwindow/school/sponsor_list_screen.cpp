// The sponsors that the school has found: those still to be won over, then those under contract.
#include <algorithm>

#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/subwindow/school/sponsor_negotiation.h"
#include "game/subwindow/school/sponsor_stage.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace school_kit;

// Six rows of 16 pixels from 87 end at 183, inside the box that runs from 84 to 187. A change to
// the count or the height has to fit the box, the column stripes and the scroll bar too.
constexpr int SHOWN_ROWS = 6;
constexpr int ROW_HEIGHT = 16;
constexpr int FIRST_ROW_Y = 87;
/// The feeling balloon stands over the selected row's icon.
constexpr int BALLOON_X = 26;
/// Between the two column headers, whose band the balloon over the first row would otherwise cover.
constexpr int BALLOON_X_BETWEEN_HEADERS = 125;
/// How far above the row's top the balloon's top stands.
constexpr int BALLOON_RISE = 17;

// Rows read each sponsor's state afresh at every draw, but their order is fixed in Init. A sponsor
// who signs while the list stays open is therefore drawn as contracted in his old place, until
// Init runs again.
class SponsorListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Two passes over the same array put the open sponsors before the contracted ones and keep the
    // array's order within each group. With A contracted and B and C open, the list is B, C, A.
    // Sponsors not yet found are left out.
    void Init() override {
        for (const bool contracted : {false, true}) {
            for (SponsorData& sponsor : apdat_.sponsorData_) {
                if (sponsor.IsFinded() && sponsor.IsContract() == contracted) sponsors_.Add(&sponsor);
            }
        }
        // The research point display is started only when there is something to list, and Update
        // ends it on leaving. The empty case below never starts it, so it has nothing to end.
        if (!sponsors_.IsEmpty()) return RodovoviForm::Start_dispOnlyResearchPoint();
        form_.Push(SubForm::LT("<0>がいません", SponsorData::DEBUG_SPONSOR_NAME_LONG));
        form_.Pop();
    }

    void Update() override {
        // The cursor moves before the decide key is looked at, so a press in the same frame acts
        // on the row just reached.
        MoveCursorByKeys(form_, sponsors_.Size(), SHOWN_ROWS);
        if (DecidePressed()) {
            Choose(*sponsors_[form_.select_]);
        } else if (BackRepeated()) {
            // Pairs with the start in Init. Choose leaves the display on, because this window
            // stays open beneath the visit.
            RodovoviForm::End_dispOnlyResearchPoint();
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 173, 0, SubForm::LT(SponsorData::DEBUG_SPONSOR_NAME_LONG));
        apdat_.DrawBox(g, 11, 84, 220, 187);
        SubForm::Draw_editCategory(g, 15, 67, SubForm::LT("交渉の相手"), 70);
        SubForm::Draw_editCategory(g, 166, 67, SubForm::LT("部費協力"), 51);
        // The two stripes meet at 162 and end at 217, where the selection bar ends as well. They
        // go first so that the bar and the rows cover them.
        Fill(g, 117, 87, 45, 97, PALE_STRIPE);
        Fill(g, 162, 87, 55, 97, OpaqueColor(171, 217, 255));
        // Rows are placed relative to the scroll position: with a scroll value of 2, index 4
        // stands at 87 + 16 * 2 = 119.
        for (int i = form_.scrollValue_; i < VisibleEnd(form_, sponsors_.Size(), SHOWN_ROWS); ++i) {
            DrawRow(g, i, FIRST_ROW_Y + ROW_HEIGHT * (i - form_.scrollValue_));
        }
        DrawScrollBar(g, form_, 224, 85, 101, sponsors_.Size(), SHOWN_ROWS);
        DrawFooter(g);
    }

private:
    // A contracted sponsor is passed over silently, since the test stops before CanPayOrExplain is
    // reached. The cost is only checked here; SponsorVisitScreen takes it once the player
    // confirms.
    void Choose(SponsorData& sponsor) {
        if (sponsor.IsContract() || !CanPayOrExplain(sponsor.costType_, sponsor.cost_)) return;
        auto visit = std::make_shared<SubForm>(SubForm::TYPE_SPONSOR_DECIDE);
        // Set before the push, because the visit screen requires a sponsor as soon as it is
        // constructed.
        visit->sponsorData_ = &sponsor;
        form_.Push(visit);
    }

    void DrawRow(Graphics& g, int index, int y) const {
        const SponsorData& sponsor = *sponsors_[index];
        const bool selected = index == form_.select_;
        if (selected) Fill(g, 14, y, 203, ROW_HEIGHT, AppData::COLOR_SELECT);
        // One flag serves both the row's touch area and the choice of marker id below, so the two
        // have to change together.
        const bool scrolls = sponsors_.Size() > SHOWN_ROWS;
        AddRowTouch(g, 14, y, 203, ROW_HEIGHT, index, scrolls, true);
        SubForm::Draw_icon(g, 17, y, SubForm::ICON_SPONSOR, sponsor.charaIndex_);
        if (selected && !sponsor.IsContract()) {
            // Over the first row the balloon sits in the headers' band; over the icon it would hide
            // the name column's header. It stands above the row's frame, which spreads up through it.
            const int x = y == FIRST_ROW_Y ? BALLOON_X_BETWEEN_HEADERS : BALLOON_X;
            const int feeling = sponsor.paramI_[SponsorData::PARAMI_FEELPT];
            // The lambda captures plain numbers by value, so it stays valid if it is run after
            // this method has returned.
            GameView::DrawOverMarker(
                g, scrolls ? GameView::ID_SLIST : GameView::ID_LIST, GameView::VALUE_SELECT | index,
                [=](Graphics& over) { sponsor_stage::DrawFeeling(over, feeling, x, y - BALLOON_RISE); });
        }
        // Starting at 35 with room for 80, the name ends at 115, just short of the stripe at 117.
        DrawText(g, sponsor.name_, 35, y + 2,
                 {.color = sponsor.IsContract() ? AppData::COLOR_GRAY : BLACK, .room = 80});
        if (sponsor.IsContract()) {
            DrawContract(g, sponsor, y);
        } else {
            DrawProspects(g, sponsor, y);
        }
        if (selected) SubForm::Draw_cursor(g, 9, y + 8, form_.frame_);
    }

    void DrawContract(Graphics& g, const SponsorData& sponsor, int y) const {
        SubForm::Draw_icon(g, SubForm::Jp() ? 120 : 118, y, SubForm::ICON_SPONSOR_CHECK, 0);
        DrawText(g, "契約", SubForm::Jp() ? 137 : 134, y + 2,
                 {.color = OpaqueColor(50, 112, 164), .room = 28});
        apdat_.Draw_money(g, 215, y + 3, sponsor.addClubIncome_, DIGITS_NORMAL, RIGHT);
    }

    static void DrawProspects(Graphics& g, const SponsorData& sponsor, int y) {
        constexpr int BAR_WIDTH = 22;
        // Research cost types from COSTYTPE_RP_STUDY upwards map to icons from 0. A type below it
        // would give a negative index, which is raised to 0.
        SubForm::Draw_icon(g, 120, y, SubForm::ICON_RESEARCH_WHITEFRAME,
                           std::max(sponsor.costType_ - UserData::COSTYTPE_RP_STUDY, 0));
        DrawNumber(g, CanPay(sponsor.costType_, sponsor.cost_) ? DIGITS_BLUE : DIGITS_WARNING, sponsor.cost_,
                   144, y + 3);
        DrawText(g, "気持ち", 167, y + 4, {OpaqueColor(133, 141, 142), FONT_LEAST});
        // Multiplying before dividing keeps the fraction: a feeling of 50 fills 50 * 22 / 100 = 11
        // pixels, while 4 still fills none.
        const int filled =
            sponsor.paramI_[SponsorData::PARAMI_FEELPT] * BAR_WIDTH / SponsorNegotiation::FEELING_MAX;
        Fill(g, 191, y + 6, BAR_WIDTH + 2, 5, OpaqueColor(61, 67, 70));
        // The clamp keeps the bar inside its frame, which is one pixel larger on every side, even
        // if the feeling lies outside 0 to FEELING_MAX.
        Fill(g, 192, y + 7, std::clamp(filled, 0, BAR_WIDTH), 3, OpaqueColor(69, 255, 2));
    }

    // Counts over the whole list and not just the visible rows, so scrolling doesn't change the
    // totals. The sum is 64 bits wide, so that many large incomes can't overflow it.
    void DrawFooter(Graphics& g) const {
        int contracts = 0;
        int64_t income = 0;
        for (const SponsorData* sponsor : sponsors_) {
            if (!sponsor->IsContract()) continue;
            ++contracts;
            income += sponsor->addClubIncome_;
        }
        SubForm::Draw_editCategory(g, 11, 192, "", 65);
        DrawText(g, "契約数", SubForm::Jp() ? 19 : 18, 194, {.color = WHITE, .room = 35});
        DrawNumber(g, DIGITS_NORMAL, contracts, SubForm::Jp() ? 69 : 70, 195, RIGHT);
        SubForm::Draw_editCategory(g, 117, 192, "", 102);
        DrawText(g, "合計", 125, 195, {OpaqueColor(255, 255, 0), FONT_SMALL});
        apdat_.Draw_plusMoney(g, 215, 195, income, DIGITS_NORMAL, RIGHT);
    }

    // Points into apdat_.sponsorData_ and owns nothing, so that array must not move its elements
    // while the list is open.
    Vector<SponsorData*> sponsors_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeSponsorListScreen(SubForm& form) {
    return std::make_unique<SponsorListScreen>(form);
}

}  // namespace game
