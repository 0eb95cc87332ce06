/*
 * Draws the rows, marks, bars and rankings that the tournament screens share, and carries an offer
 * from a list to its booking. OpenOffer turns away an offer that cannot be entered, and otherwise
 * hands month, hour and fee to the information screen, which takes the fee and calls BookEntry.
 * That screen leaves ENTRIES_CHANGED in its result_, and TakeEntriesChanged passes the news to the
 * opener. A list's position lives in the form: MoveAmongOffersByKeys changes select_ and
 * scrollValue_, and DrawOffers reads them, so both need the same number of rows.
 */
#include "game/subwindow/match/tournament_kit.h"

#include <algorithm>
#include <utility>

#include "framework/app/canvas.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/match_dates.h"
#include "game/state/tournaments/team_data.h"

namespace game::match_kit {
namespace {

// The scrolling by keys, the height of the box and the drawing loop all rest on this number, so
// they stay in step when it changes.
constexpr int VISIBLE_OFFERS = 6;
// Negative because the list is wider than the layout it is centred on. Rows run from -13 to 246
// and stop short of the scroll bar at 249.
constexpr int ROW_LEFT = -13;
constexpr int ROW_WIDTH = 259;
constexpr int ROW_PITCH = 18;

// The columns of an offer
constexpr int TROPHY_X = -10;
constexpr int AREA_X = 5;
constexpr int FIGURE_X = 34;
constexpr int NAME_X = 54;
constexpr int HOUR_X = 148;
// The heading, the entered badge and the rank are each placed from this middle: the heading is 50
// wide and starts 25 to its left, and the badge's words are centred 21 from the badge's left edge.
constexpr int LAST_COLUMN_CENTER = 223;

void Draw_subwindow_entry(Graphics& g, int ox, int oy) {
    // A pixel above the words, which our plate's top light would otherwise touch.
    DrawArt(g, RESRODOVOVI_IMG_TOURNAMENT_ENTERED, ox, oy - 1);
    DrawText(g, "ｴﾝﾄﾘｰ中", ox + 21, oy + 1, {.color = WHITE, .size = 9, .fit = 41, .anchor = CENTER});
}

// The offer's dataId must be a real index into tournamentData_; DrawOffers sends the
// OTHER_OPPONENTS row elsewhere.
void DrawOffer(Graphics& g, const TournamentEntry& offer, int y) {
    const TournamentData& tournament = AppData::GetInstance().tournamentData_[offer.dataId];
    SubForm::Draw_icon(g, TROPHY_X, y + 1, SubForm::ICON_TROPHY,
                       tournament.paramI_[TournamentData::PARAMI_TROPHY]);
    DrawArea(g, tournament.Get_belongArea(), AREA_X, y + 1);
    // From the row's own top: any higher, it stood in the row above, over that row's highlight.
    if (tournament.paramI_[TournamentData::PARAMI_SCHEDULE_NEW] == 1)
        SubForm::Draw_newMark(g, ROW_LEFT - 3, y);
    tournament.Draw_icon(g, FIGURE_X, y + 1);
    // Asked with false, since this runs for each row in each drawing; OpenOffer asks with true
    // when the player picks the row and is to be told the reason. Grey rows can still be selected.
    const int ink = TournamentData::Check_joinAble(false, offer) ? BLACK : AppData::COLOR_GRAY;
    DrawText(g, tournament.Get_name(false), NAME_X, y + 4, {.color = ink, .size = 9, .fit = 90});
    DrawHour(g, offer.hour, HOUR_X, y + 4);
    // An entry belongs to a tournament and a month together, so the same tournament offered in
    // another month still shows its rank here.
    if (UserData::GetInstance().IsAlreadyEntry_tournament(tournament, offer.month)) {
        Draw_subwindow_entry(g, LAST_COLUMN_CENTER - 21, y + 3);
    } else {
        DrawRank(g, tournament.Get_rankIndex(), LAST_COLUMN_CENTER - 6, y + 2);
    }
}

void DrawOtherOpponents(Graphics& g, int y) {
    SubForm::Draw_icon(g, TROPHY_X, y + 1, SubForm::ICON_TROPHY, TournamentData::TROPHY_JOIN);
    {
        // The figure is placed at y + 23, below the 18-pixel row, and the clip keeps only the part
        // between y + 1 and y + 16. The x of FIGURE_X + 9 is the middle of the clip.
        const ClipScope head(g, FIGURE_X, y + 1, 18, 15);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 0, 0,
                                  FIGURE_X + 9, y + 23);
    }
    DrawText(g, "他の対戦相手を探す", NAME_X, y + 4, {.size = 9});
}

}  // namespace

// The pointer is emptied in the same step as it is read, so a change is reported once and a caller
// may ask every frame. With no window to look at, the answer is false.
bool TakeEntriesChanged(std::shared_ptr<SubForm>& closed) {
    const auto window = std::exchange(closed, nullptr);
    return window && window->result_ == ENTRIES_CHANGED;
}

std::shared_ptr<SubForm> OpenOffer(SubForm& form, const TournamentEntry& offer) {
    AppData& apdat = AppData::GetInstance();
    TournamentData& tournament = apdat.tournamentData_[offer.dataId];
    // Tested before Check_joinAble so that a club already entered gets the message about that,
    // with the tournament's name, and not some other reason.
    if (UserData::GetInstance().IsAlreadyEntry_tournament(tournament, offer.month)) {
        apdat.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY_ALREADY, tournament.Get_name(false));
        return nullptr;
    }
    if (!TournamentData::Check_joinAble(true, offer)) return nullptr;
    const auto window = OpenWindow(form, SubForm::TYPE_TOURNAMENT_INFO, &tournament);
    // The information screen reads these three by position: month, hour, fee. It hands them on to
    // the booking, so their order must match there.
    window->value1_ = offer.month;
    window->value2_ = offer.hour;
    window->value3_ = offer.joinCost;
    return window;
}

// Neither checks nor charges: the caller must have made sure that the club is not yet entered and
// has paid. The year comes from YearOfNext, since an offer carries only its month.
void BookEntry(TournamentData& tournament, int month, int hour, int fee) {
    UserData::GetInstance().Entry_tournament(tournament, YearOfNext(month), month, hour, fee);
    UserData::Announce_tournamentEntry(tournament);
}

// Compares addresses, so the argument must be the game's own record of the tournament; a copy with
// the same contents would not match.
bool IsCompulsory(const TournamentData& tournament) {
    return AppData::GetInstance().Save().ints[AppData::SAVEI_YEAR] == 0 &&
           &tournament == TournamentData::data_autumn_tournamet_g1;
}

void MoveAmongOffersByKeys(SubForm& form, int offers, int& tab, int tabs) {
    const Canvas& canvas = Canvas::GetInstance();
    if (const int rows = VerticalKeyStep(); rows != 0 && offers > 0) {
        // The selection is clamped first, because it may lie outside a list that has since become
        // shorter. Adding offers before the remainder keeps it from going negative: from row 0 of
        // 5, one step up gives (0 - 1 + 5) % 5 = 4. The test for offers above zero guards the
        // clamp and the division.
        form.select_ = (std::clamp(form.select_, 0, offers - 1) + rows + offers) % offers;
        form.ScrollUpdate(offers, VISIBLE_OFFERS);
    }
    // Right and left together cancel out.
    const int turn = canvas.CheckKeyRepeat(Canvas::KEY_RIGHT) - canvas.CheckKeyRepeat(Canvas::KEY_LEFT);
    // Left from tab 0 of 3 gives (0 - 1 + 3) % 3 = 2. Only the tab is changed; putting the
    // selection back to the top for the new list is left to the caller.
    if (turn != 0 && tabs > 1) tab = (tab + turn + tabs) % tabs;
}

void DrawOffers(Graphics& g, const SubForm& form, const Vector<TournamentEntry>& offers, int top) {
    AppData& apdat = AppData::GetInstance();
    SubForm::Draw_editCategory(g, LAST_COLUMN_CENTER - 25, top - 19, "総合能力", 50);
    apdat.DrawBox(g, ROW_LEFT - 4, top - 5, 258, top + VISIBLE_OFFERS * ROW_PITCH + 4);
    // A list that does not fit in the box registers its rows under a different touch id from one
    // that fits.
    const int kind = offers.Size() > VISIBLE_OFFERS ? GameView::ID_SLIST : GameView::ID_LIST;
    // Stops at the sixth visible row or at the end of the list, whichever comes first: scrolled to
    // 2 in a list of 8 it draws rows 2 to 7, and a list of 4 gives just 4.
    for (int i = 0; i < VISIBLE_OFFERS && form.scrollValue_ + i < offers.Size(); ++i) {
        const int row = form.scrollValue_ + i;
        const int y = top + ROW_PITCH * i;
        // Painted before the row's contents, which it would otherwise cover.
        if (row == form.select_) apdat.FillRect(g, ROW_LEFT, y, ROW_WIDTH, ROW_PITCH, AppData::COLOR_SELECT);
        offers[row].dataId == OTHER_OPPONENTS ? DrawOtherOpponents(g, y) : DrawOffer(g, offers[row], y);
        // The touch value carries the row's place in the whole list, not on the screen, so that it
        // can be compared with select_ whatever the scroll.
        GameView::AddTouch(g, kind, ROW_LEFT, y, ROW_WIDTH, ROW_PITCH, GameView::VALUE_SELECT | row,
                           TouchOption::Create(TouchOption::FLAG_MARKER));
    }
    apdat.DrawVerticalScroll2(g, 249, top - 2, 5, 111, form.scrollValue_, offers.Size() - 1, VISIBLE_OFFERS);
}

// Frames count from 0 and months from 1.
void DrawMonth(Graphics& g, int month, int x, int y) {
    DrawFrame(g, RESRODOVOVI_SEB_TOURNAMENT_MONTH, month - 1, x, y);
}

void DrawHour(Graphics& g, int hour, int x, int y) {
    const UserData& udat = UserData::GetInstance();
    const bool markFirst = SubForm::Jp();
    // Our AM and PM marks are 10 pixels wide and a clock of two-figure hours 41: each stands a pixel clear
    // of the other, the mark before the clock in Japanese and after it in other languages.
    constexpr int MARK_ROOM = 11, CLOCK_ROOM = 42;
    // For an x of 148, the Japanese mark is at 148 with the clock at 159; in other languages the
    // clock is at 148 and the mark at 190.
    GameCommonPack().DrawSeb(g, markFirst ? x : x + CLOCK_ROOM, y + 2, RESRODOVOVICOM_SEB_AMPM,
                             udat.Get_timeStrSebF(hour));
    AppData::GetInstance().Draw_clock(g, markFirst ? x + MARK_ROOM : x, y, udat.Get_timeDisp(hour), 0,
                                      DIGITS_BLUE, LEFT, false);
}

void DrawMoneyBar(Graphics& g, const TournamentData* tournament, int fee, int x, int y, int width) {
    AppData& apdat = AppData::GetInstance();
    const int middle = x + width / 2;
    apdat.FillRect(g, x, y, width, 15, OpaqueColor(255, 255, 81));
    SubForm::Draw_icon(g, x + 2, y + 1, SubForm::ICON_MONEY, 0);
    DrawText(g, "賞金", x + 18, y + 3, {.size = 9, .fit = 34});
    DrawText(g, "参加費", middle + 10, y + 3, {.size = 9, .fit = 44});
    // Without a tournament the fee is not drawn either, whatever was passed.
    if (!tournament) return;
    apdat.Draw_money(g, middle + 2, y + 3, tournament->prize_[TournamentData::PRIZE_VICTORY], DIGITS_NORMAL,
                     RIGHT);
    // The fee turns to the warning digits when the club cannot pay it. With x 10 and a width of
    // 220, the prize ends at 122 and the fee at 226, each growing leftwards.
    apdat.Draw_money(g, x + width - 4, y + 3, fee, apdat.ChPayMoney(fee) ? DIGITS_NORMAL : DIGITS_WARNING,
                     RIGHT);
}

void DrawRanking(Graphics& g, const std::string& label, int order, int x, int y) {
    // The window of the box, 27 pixels from x 39, holds three of the usual figures side by side, three pixels
    // clear of its rounded sides; a national ranking can have four, which take the narrower figures of the
    // same height. Drawn closer in the usual ones, their outlines ran together into one dark bar.
    constexpr int WINDOW_MIDDLE = 52, FIGURES_ROOM = 27 - 2 * 3;
    DrawArt(g, RESRODOVOVI_IMG_TOURNAMENT_ORDERBACK, x, y);
    DrawText(g, label, x + 20, y + 5, {.color = WHITE, .size = 9, .fit = 36, .anchor = CENTER});
    AppData::GetInstance().DrawNumImageIn(g, DIGITS_SMALL, order, x + WINDOW_MIDDLE, y + 6, CENTER,
                                          FIGURES_ROOM);
}

// An area's id asks AreaData for the place within that area, and -1 for the place in the whole
// country.
void DrawClubStanding(Graphics& g, int x, int y) {
    const UserData& udat = UserData::GetInstance();
    const int areaId = udat.Get_myArea().id_;
    {
        // The captain is drawn with his foot point at y + 24, while the clip ends at y + 19, so
        // only the upper part of him shows.
        const ClipScope bust(g, x, y - 2, 16, 21);
        DrawFigure(g, udat.Get_captainData(), x + 8, y + 24);
    }
    DrawArea(g, areaId, x + 16, y + 2);
    DrawStrength(g, udat.Get_myTeamData(), x + 45, y + 3);
    DrawRanking(g, "地区順位", AreaData::Get_order(areaId), x + 60, y);
    DrawRanking(g, "全国順位", AreaData::Get_order(-1), x + 129, y);
}

void DrawOnlyChoice(Graphics& g, const SubForm& form, int y) {
    constexpr int WIDTH = 73;
    const int x = CENTER_X - WIDTH / 2;
    UserData::Draw_selectButton_touch(g, x, y, WIDTH, SELECT_BUTTON_HEIGHT, SubForm::SELECT_STRID_ROGER, true,
                                      GameView::ID_TOUCH_BUTTON2, GameView::VALUE_SELECT, g.GetOriginX(),
                                      g.GetOriginY());
    SubForm::Draw_cursor(g, x, y + SELECT_BUTTON_HEIGHT / 2, form.frame_);
}

void DrawStaff(Graphics& g, int x, int y) {
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, Player::SEB_CHARA_WALK, 0, 0, x, y);
    SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 0, 0, x + 17, y);
}

}  // namespace game::match_kit
