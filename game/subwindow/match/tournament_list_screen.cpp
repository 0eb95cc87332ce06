// The matches on offer this month and in the next two, a tab to each month. value1_ is the tab.
#include <utility>

#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/match_dates.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

using namespace match_kit;

constexpr int TAB_NUM = 3;
// A tab number, not a calendar month: tab 0 is the current month.
constexpr int NEXT_MONTH = 1;
constexpr Point TAB_SIZE{45, 16};

// The two special tournaments are settled by their own display flags before the year is looked at.
// Of the others, all are listed except the two summer ones in the first year. Like IsCompulsory,
// this compares addresses and needs the game's own records.
bool IsListed(const TournamentData& tournament) {
    const UserData& udat = UserData::GetInstance();
    if (&tournament == TournamentData::data_world_tournamet)
        return udat.Is_dispTournamentInfo(UserData::DISPTOURNAMENTINFO_ID_WORLD);
    if (&tournament == TournamentData::data_orvane_tournamet)
        return udat.Is_dispTournamentInfo(UserData::DISPTOURNAMENTINFO_ID_ORVANE);
    const bool firstYear = AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR] == 0;
    return !firstYear || (&tournament != TournamentData::data_summer_tournamet_g1 &&
                          &tournament != TournamentData::data_summer_tournamet_g2);
}

// Keeps a filtered and sorted list for each tab, made in Init and again whenever a closed window
// has changed the entries. The current tab, row and scroll live in the form, where both the keys
// and the touch areas can reach them.
class TournamentListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Has to come first, since the choice of the opening tab searches these lists.
        ListOffers();
        // Both are set together so that the first Update does not take the opening tab for a
        // change of tab.
        form_.value1_ = lastTab_ = FirstTabOfInterest();
    }

    void Update() override {
        // Asked each frame, because an entry or a withdrawal made in another window can change the
        // answer.
        ShowWithdrawKey(!udat_.tournamentEntryList_.IsEmpty());
        if (form_.frame_ == 1) RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT);
        if (TakeEntriesChanged(opened_)) ListOffers();
        // value1_ is passed by reference, so left and right change the tab directly in the form.
        MoveAmongOffersByKeys(form_, offers_[form_.value1_].Size(), form_.value1_, TAB_NUM);
        // Compares with the tab of the previous Update, so it notices a change whether it came
        // from the keys or from a touch. The lists differ in length, and an old row or scroll
        // might not exist in the new one.
        if (std::exchange(lastTab_, form_.value1_) != form_.value1_) form_.select_ = form_.scrollValue_ = 0;

        if (DecidePressed()) {
            Decide();
        } else if (BackPressed()) {
            TournamentData::Remove_scheduleNew();
            form_.Pop();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_ABSTENTION)) {
            // Opened without a tournament, unlike the withdrawal window of the information screen,
            // which names its own.
            opened_ = OpenWindow(form_, SubForm::TYPE_TOURNAMENT_ABSTENTION);
        }
    }

    void Draw(Graphics& g) override {
        constexpr int BOTTOM_Y = 198;
        apdat_.DrawWindow(g, 285, 175, 0, "大会一覧");
        DrawOffers(g, form_, offers_[form_.value1_], 84);
        for (int tab = 0; tab < TAB_NUM; ++tab) DrawTab(g, tab);
        SubForm::Draw_editCategory(g, -17, BOTTOM_Y + 2, apdat_.Save().strs[AppData::SAVES_NAME], 80);
        DrawClubStanding(g, 65, BOTTOM_Y);
    }

private:
    void ListOffers() {
        for (int tab = 0; tab < TAB_NUM; ++tab) {
            Vector<TournamentEntry>& offers = offers_[tab];
            offers = udat_.tournamentScheduleAry_[CalendarMonth(tab) - 1];
            // Must run before the extra row is added below: its dataId of -1 would be used here as
            // an index.
            offers.RemoveIf([this](const TournamentEntry& offer) {
                return !IsListed(apdat_.tournamentData_[offer.dataId]);
            });
            // Sorting also comes before the extra row, which would otherwise be placed by its hour
            // instead of staying last.
            ExchangeSort(offers,
                         [](const TournamentEntry& a, const TournamentEntry& b) { return a.hour < b.hour; });
            // Thanks to this row no tab's list is empty, even in a month without matches.
            offers.Add({.dataId = OTHER_OPPONENTS});
        }
    }

    /// The first month with a match that the club has entered or may enter.
    int FirstTabOfInterest() const {
        for (int tab = 0; tab < TAB_NUM; ++tab) {
            for (const TournamentEntry& offer : offers_[tab]) {
                if (offer.dataId == OTHER_OPPONENTS) continue;
                if (udat_.IsAlreadyEntry_tournament(apdat_.tournamentData_[offer.dataId],
                                                    CalendarMonth(tab)) ||
                    TournamentData::Check_joinAble(false, offer)) {
                    return tab;
                }
            }
        }
        // With nothing to enter in any of the three months, the list opens on the second tab.
        return NEXT_MONTH;
    }

    void ShowWithdrawKey(bool shown) {
        // The labels are set only when the answer changes. As the flag starts false, a club
        // without entries keeps the labels that the window opened with.
        if (std::exchange(withdrawKeyShown_, shown) == shown) return;
        form_.SetSoftLabel(AppData::softLabels_[shown ? AppData::SOFT_ABSTENTION : AppData::SOFT_NONE],
                           AppData::softLabels_[AppData::SOFT_MODORU]);
    }

    void Decide() {
        const Vector<TournamentEntry>& offers = offers_[form_.value1_];
        if (form_.select_ >= offers.Size()) return;
        if (offers[form_.select_].dataId != OTHER_OPPONENTS) {
            // Null when the offer was refused, which TakeEntriesChanged treats as no change.
            opened_ = OpenOffer(form_, offers[form_.select_]);
            return;
        }
        opened_ = OpenWindow(form_, SubForm::TYPE_TOURNAMENT_LIST_AREA);
        // The next screen gets the calendar month, 1 to 12, and separately the tab it came from.
        opened_->value1_ = CalendarMonth(form_.value1_);
        opened_->value2_ = form_.value1_;
    }

    // Tabs stand side by side at x -15, 30 and 75. The comparison gives frame 1 to the current tab
    // and 0 to the others, and the touch value carries the tab's number for value1_.
    void DrawTab(Graphics& g, int tab) const {
        constexpr int Y = 63;
        const int x = -15 + TAB_SIZE.x * tab;
        const int frame = tab == form_.value1_;
        DrawFrame(g, RESRODOVOVI_SEB_TOURNAMENT_TAB, frame, x, Y);
        DrawMonth(g, CalendarMonth(tab), x + TAB_SIZE.x / 2, Y + TAB_SIZE.y / 2 + 1);
        UserData::Draw_touchButton(g, x, Y, TAB_SIZE.x, TAB_SIZE.y, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI,
                                   RESRODOVOVI_IMG_TOURNAMENT_TAB, RESRODOVOVI_SEB_TOURNAMENT_TAB, frame,
                                   GameView::ID_TOUCH_BUTTON_NOTSELECT, GameView::VALUE_VALUE1 | tab,
                                   g.GetOriginX(), g.GetOriginY(),
                                   TouchOption::Create()->Margin(10, 10, 10, 5));
    }

    // By tab, each ending with the OTHER_OPPONENTS row once ListOffers has run.
    Array<Vector<TournamentEntry>, TAB_NUM> offers_;
    int lastTab_ = 0;
    bool withdrawKeyShown_ = false;
    std::shared_ptr<SubForm> opened_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeTournamentListScreen(SubForm& form) {
    return std::make_unique<TournamentListScreen>(form);
}

}  // namespace game
