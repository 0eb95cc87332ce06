// The schools that the club can ask for a practice match: a page of all of them, then one for each area.
// value1_ is the month, and value2_ how many months ahead that is.
#include <utility>

#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/list_order.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"

namespace game {
namespace {

using namespace match_kit;

using Page = Vector<TournamentEntry>;

// Lists practice matches for one month and lets the player open one of them. Init builds the pages
// once from the tournament data, and Update and Draw then read them through form_.page_ and
// form_.select_. A chosen offer opens a further window, kept in opened_; when that window has
// changed the entries, this one passes the news on through form_.result_ and closes.
constexpr Point WINDOW_SIZE{285, 173};
/// By months ahead.
constexpr Array<const char*, 3> MONTH_STR = {"今月", "来月の<0>月", "再来月の<0>月"};

class OpponentListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // Page 0 starts with the offers whose area is -1 and must exist before the loop, which
        // appends to pages_[0].
        pages_.Add(OffersIn(-1));
        for (const AreaData& area : apdat_.areaData_) {
            const Page page = OffersIn(area.id_);
            for (const TournamentEntry& offer : page) pages_[0].Add(offer);
            // Areas without offers get no page, so a page after the first has at least one entry,
            // on which DrawTitle relies. With 3, 0 and 2 offers in three areas, two pages follow
            // page 0, holding 3 and 2.
            if (!page.IsEmpty()) pages_.Add(page);
        }
        // Page 0 holds the offers of all the other pages too, so testing it alone is enough.
        if (pages_[0].IsEmpty()) {
            apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY_NONE);
            form_.Pop();
        }
    }

    void Update() override {
        // Checked before any input, so that a key press does not act on a list whose entries have
        // just changed.
        if (TakeEntriesChanged(opened_)) {
            form_.result_ = ENTRIES_CHANGED;
            form_.Pop();
            return;
        }
        if (form_.frame_ == 1) Announce();
        MoveAmongOffersByKeys(form_, pages_[form_.page_].Size(), form_.page_, pages_.Size());
        // exchange stores the new page and returns the old one, so the comparison holds just once
        // after a turn of the page. Without the reset, row 5 of a long page would stay selected on
        // a page of two.
        if (std::exchange(lastPage_, form_.page_) != form_.page_) form_.select_ = form_.scrollValue_ = 0;

        if (DecidePressed()) {
            // The window is kept so that TakeEntriesChanged can ask after it in later updates. On
            // an empty page Selected gives null and the press does nothing.
            if (const TournamentEntry* offer = Selected()) opened_ = OpenOffer(form_, *offer);
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, WINDOW_SIZE.x, WINDOW_SIZE.y, 0, "");
        DrawTitle(g);
        DrawOffers(g, form_, pages_[form_.page_], 85);
        DrawFrame(g, RESRODOVOVI_SEB_TOURNAMENT_TAB, 1, -15, 65);
        DrawMonth(g, form_.value1_, 7, 74);
        const TournamentEntry* offer = Selected();
        DrawMoneyBar(g, offer ? &TournamentOf(*offer) : nullptr, offer ? offer->joinCost : 0, -17, 200, 275);
    }

private:
    const TournamentData& TournamentOf(const TournamentEntry& offer) const {
        // dataId is used as an index, and OffersIn fills it from match.id_, so an entry's id must
        // equal its place in tournamentData_.
        return apdat_.tournamentData_[offer.dataId];
    }

    // Null when the selection lies past the end of the page. The pointer leads into pages_, which
    // is not changed after Init.
    const TournamentEntry* Selected() const {
        const Page& page = pages_[form_.page_];
        return form_.select_ < page.Size() ? &page[form_.select_] : nullptr;
    }

    /// Strongest first.
    Page OffersIn(int areaId) const {
        const int month = form_.value1_;
        Page page;
        for (const TournamentData& match : apdat_.tournamentData_) {
            // Formal tournaments, matches not yet found and those whose month info equals the
            // listed month are left out, as are those of other areas.
            if (match.IsTournamentFormal() || match.state_ == TournamentData::STATE_UNFINDED ||
                match.paramI_[TournamentData::PARAMI_MATCH_MONTHINFO] == month ||
                match.Get_belongArea() != areaId) {
                continue;
            }
            page.Add({match.id_, YearOfNext(month), month, HourOf(match), match.GetJoinCost()});
        }
        const auto strength = [this](const TournamentEntry& offer) {
            return Require(TournamentOf(offer).Get_matchTeamData()).Get_warPotential();
        };
        // The order holds within one call. Page 0 is joined from several sorted runs, so it is
        // sorted by area first and by strength inside each area.
        ExchangeSort(page, [&](const TournamentEntry& a, const TournamentEntry& b) {
            return strength(a) > strength(b);
        });
        return page;
    }

    /// A match that is booked keeps its hour when the offers are drawn anew.
    int HourOf(const TournamentData& match) const {
        // Both the id and the month must agree: a booking of the same match in another month does
        // not fix the hour here.
        for (const TournamentEntry& entry : udat_.tournamentEntryList_) {
            if (entry.dataId == match.id_ && entry.month == form_.value1_) return entry.hour;
        }
        return match.paramI_[TournamentData::PARAMI_ENTRYHOUR];
    }

    void Announce() {
        // A reference, so the increment below lasts beyond this screen. value2_ also indexes
        // MONTH_STR and must therefore stay within 0 to 2.
        int& announced = SubForm::TOURNAMENT_LIST_AREA_ANOUNCENUM[form_.value2_];
        // RunEventOnce stands first so that it is tried even when the month's notice has been
        // given. When it returns true, the notice is put off and not counted.
        if (RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_TOURNAMENT_APPLY) || announced > 0) return;
        apdat_.ExecEvent(AppData::EVENT_SUBWINDOW_TOURNAMENT_APPLY,
                         apdat_.Save().strs[AppData::SAVES_NAME] + "\t" +
                             SubForm::LT(MONTH_STR[form_.value2_], form_.value1_));
        ++announced;
    }

    void DrawTitle(Graphics& g) const {
        constexpr TextStyle STYLE{.color = OpaqueColor(0, 50, 150), .size = 10};
        constexpr int AREA_ROOM = 36, Y = 51;
        const std::string heading = "対戦相手を申し込む";
        const bool paged = pages_.Size() > 1;
        const std::string counter =
            paged ? std::to_string(form_.page_ + 1) + "/" + std::to_string(pages_.Size()) : "";
        const int headingWidth = TextWidth(g, heading, STYLE);
        // Centres heading, area and counter as one group. With a heading 90 wide and a counter 16
        // wide the group takes 90 + 36 + 16 = 142, so it begins 71 left of the middle.
        const int x = CENTER_X - (headingWidth + AREA_ROOM + TextWidth(g, counter, STYLE)) / 2;
        // Page numbers are not area ids, because empty areas are skipped; the first offer of the
        // page tells the area.
        const int areaId = form_.page_ == 0 ? Require(AreaData::data_allArea).id_
                                            : TournamentOf(pages_[form_.page_][0]).Get_belongArea();
        DrawText(g, heading, x, Y, STYLE);
        DrawArea(g, areaId, x + headingWidth + 4, Y - 3);
        DrawText(g, counter, x + headingWidth + AREA_ROOM, Y, STYLE);
        if (paged)
            SubForm::Draw_titleBarArrow(g, WINDOW_SIZE.x, WINDOW_SIZE.y, form_.page_, pages_.Size(), false,
                                        form_.frame_, 1);
    }

    Vector<Page> pages_;
    int lastPage_ = 0;
    std::shared_ptr<SubForm> opened_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeOpponentListScreen(SubForm& form) {
    return std::make_unique<OpponentListScreen>(form);
}

}  // namespace game
