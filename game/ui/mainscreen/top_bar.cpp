// The top of the school screen: date, clock and money, and under them the research points and the next match.
#include <fmt/format.h>

#include "game/state/club/tutorial_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace mainscreen;

constexpr int ENTRY_FONT_SIZE = 9;
constexpr int ENTRY_ROW_HEIGHT = 14;
/// Of the next match's plate: where its label begins, and the room that the plate keeps after it.
constexpr int LABEL_X = 35, FRAME_WIDTH = 45;
/// The opponent's line under the label: the name, then the rank, 13 wide, 2 after it.
constexpr int OPPONENT_NAME_X = 60, NAME_TO_RANK = 2, RANK_WIDTH = 13;

int ViewWidth() {
    return GameView::GetInstance().GetGameWidth();
}

/// Pixels by which the money has slid out at the top and the research points up into its place.
int SlideUp() {
    // The result is 0 at rest and the full MOVEDIS once the count reaches FRAMES. Multiplying
    // before dividing keeps the integer division from cutting the steps in between to 0.
    constexpr int FRAMES = RodovoviForm::DISP_ONLY_RESEARCHPOINT_MOVETIME;
    return std::clamp(RodovoviForm::DISP_ONLY_RESEARCHPOINT_CNT, 0, FRAMES) *
           RodovoviForm::DISP_ONLY_RESEARCHPOINT_MOVEDIS / FRAMES;
}

// Moves the counter one frame towards its end or back towards 0, so the speed of the slide depends
// on one call for each drawn frame. Draw_topBar makes that call, but not for a digest.
void StepSlide() {
    int& count = RodovoviForm::DISP_ONLY_RESEARCHPOINT_CNT;
    if (RodovoviForm::Is_dispOnlyResearchPoint()) {
        if (count < RodovoviForm::DISP_ONLY_RESEARCHPOINT_MOVETIME) ++count;
    } else if (count > 0) {
        --count;
    }
}

void DrawNumberEndingAt(Graphics& g, int digits, int value, int x, int y) {
    AppData::GetInstance().DrawNumImage(g, digits, value, x, y, 0, Graphics::ANCHOR_RIGHT);
}

void DrawStrips(Graphics& g, AppData& apdat) {
    // Both strips are cut from one picture, columns 0 to 152 for the left and 153 to 199 for the
    // right. The left one keeps its width of 191 and the right one takes up what the view has
    // beyond it.
    constexpr int SPLIT = 191, H = RodovoviForm::TOPBAR_STRIP_H;
    const ImageExpandScope exact(0);
    Image* strip = CommonPictures().GetImage(RESRODOVOVICOM_IMG_TOPBAR);
    apdat.Draw_extendImg_yoko(g, strip, 0, 0, SPLIT, H, {0, 0, 5, H}, {5, 0, 136, H}, {141, 0, 12, H});
    apdat.Draw_extendImg_yoko(g, strip, SPLIT, 0, ViewWidth() - SPLIT, H, {153, 0, 5, H}, {158, 0, 37, H},
                              {195, 0, 5, H});
}

void DrawDate(Graphics& g, const AppData& apdat) {
    constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER19, YEAR_FRAME = 10, MONTH_FRAME = 11;
    SubForm::Draw_icon(g, 2, 1, SubForm::ICON_SEASON, apdat.GetSeason());
    DrawNumberEndingAt(g, DIGITS, calendar::Saved(AppData::SAVEI_YEAR) + 1, 38, 4);
    CommonPictures().DrawSeb(g, 38, 5, DIGITS, YEAR_FRAME);
    DrawNumberEndingAt(g, DIGITS, calendar::Saved(AppData::SAVEI_MONTH) + 1, 65, 4);
    CommonPictures().DrawSeb(g, 66, 5, DIGITS, MONTH_FRAME);
}

void DrawClock(Graphics& g, const RodovoviForm& form) {
    constexpr int DIGITS = RESRODOVOVICOM_SEB_NUMBER02, COLON_FRAME = 10, Y = 8;
    const int hour = form.GetTimeDayDispHour();
    // Rounded down to tens: 47 gives 40, so the shown time changes every ten minutes.
    const int minutes = form.GetTimeDayDispMinute() / 10 * 10;
    g.DrawImage(CommonPictures().GetImage(RESRODOVOVICOM_IMG_TOPBAR_CLOCK), 80, 2);
    // The comparison serves as the frame number: 0 before noon, 1 from noon on.
    CommonPictures().DrawSeb(g, 100, 1, RESRODOVOVICOM_SEB_AMPM, hour >= calendar::NOON);
    DrawNumberEndingAt(g, DIGITS, std::max(form.udat_->Get_timeDisp(hour), 0), 116, Y);
    // The colon is left out only while the counter is above 0 and this form is on top; under a
    // window it stays visible.
    if (form.topBar_colon_notDispCnt_ <= 0 || !form.IsTopForm())
        CommonPictures().DrawSeb(g, 117, Y, DIGITS, COLON_FRAME);
    // A value of 0 draws a single figure, so the tens need a 0 of their own. The other values, 10
    // to 50, have two figures that end at 138 and fill both places.
    if (minutes == 0) DrawNumberEndingAt(g, DIGITS, 0, 130, Y);
    DrawNumberEndingAt(g, DIGITS, minutes, 138, Y);
}

void DrawMoney(Graphics& g, AppData& apdat) {
    constexpr int FRAME_WIDTH = 71, DIGIT_WIDTH = 6, FEWEST_DIGITS = 4, H = 16;
    const int64_t money = apdat.Save().lngs[AppData::SAVEL_MONEY];
    // Below four figures the frame keeps the width for four, 71 + 6 * 4 = 95; seven figures give
    // 113. It grows to the left, as its right edge stays 2 inside the view.
    const int w = FRAME_WIDTH + DIGIT_WIDTH * std::max(AppData::GetFig(money), FEWEST_DIGITS);
    const int y = 2 - SlideUp();
    apdat.Draw_extendImg_yoko(g, CommonPictures().GetImage(RESRODOVOVICOM_IMG_TOPBAR_MONEY),
                              ViewWidth() - 2 - w, y, w, H, {0, 0, 20, H}, {20, 0, 56, H}, {76, 0, 7, H});
    g.SetColor(1, 15, 117);
    g.DrawStringBold(MyFormBase::YEN(UserData::STR_UNITS_OF_MONEY, money), ViewWidth() - 11, y + 2,
                     AppData::COLOR_WHITE, Graphics::ANCHOR_RIGHT);
}

void DrawResearchPoints(Graphics& g, RodovoviForm& form, const UserData& udat) {
    constexpr int PITCH = 44, ICON_SIZE = 15, ICON_RISE = 2;
    // Takes the same SlideUp as the money, so the points rise exactly as fast as the money leaves.
    const int y = RodovoviForm::TOPBAR_H + 2 - SlideUp();
    const int left = ViewWidth() - PITCH * UserData::RESEARCHP_MAX;
    form.CoverMap(g, {static_cast<float>(left), static_cast<float>(y - ICON_RISE),
                      static_cast<float>(ViewWidth() - left), ICON_SIZE});
    for (int id = 0; id < UserData::RESEARCHP_MAX; ++id) {
        // Columns are counted from the right edge: with four kinds of points, id 0 starts 176
        // before it and id 3 starts 44 before it.
        const int x = ViewWidth() - PITCH * (UserData::RESEARCHP_MAX - id);
        g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_RESEARCHPOINT_PLATE), x + 10, y);
        SubForm::Draw_icon(g, x, y - 2, SubForm::ICON_RESEARCH_WHITEFRAME, id);
        DrawNumberEndingAt(g, RESRODOVOVICOM_SEB_NUMBER04, udat.researchPoint_[id], x + 40, y - 1);
    }
}

void DrawEntryText(Graphics& g, const std::string& text, int x, int y) {
    constexpr int SHADOW = Graphics::GetColorOfRGB(0, 0, 0, 76);
    const FontScope font(g, ENTRY_FONT_SIZE);
    g.SetColor(SHADOW);
    g.DrawString(text, x, y + 1);
    g.SetColor(AppData::COLOR_WHITE);
    g.DrawString(text, x, y);
}

void DrawOpponent(Graphics& g, const TeamData& team, int x, int y) {
    const std::string name = team.Get_name();
    const CharaAnimeData& pose =
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK));
    SubForm::Draw_icon(g, x + 14, y + 13, SubForm::ICON_AREASTR, team.Get_belongArea());
    team.Draw_icon(g, x + 41, y + 11, pose.id_, 0, Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET);
    DrawEntryText(g, name, x + OPPONENT_NAME_X, y + 16);
    // The rank follows the measured name, so the name has to be measured at the font size that
    // DrawEntryText uses. NextMatchPlateWidth adds up the same offsets, and a change to them here
    // must be made there too.
    SubForm::Draw_icon(g, x + OPPONENT_NAME_X + NAME_TO_RANK + SubForm::Get_strLen(g, name, ENTRY_FONT_SIZE),
                       y + 13, SubForm::ICON_RANK, PlayerData::Get_rank_param(team.Get_warPotential()));
}

/// The panel slides in from the right when a match has just been entered.
int EntrySlide(const UserData& udat, int distance) {
    constexpr int FRAMES = 6;
    // For a distance of 120 the plate is 120 off at a count of 0, 60 off at 3 and in place from 6
    // on.
    return distance - std::clamp(udat.paramI_[UserData::PARAMI_ENTRY_DISPCNT], 0, FRAMES) * distance / FRAMES;
}

void DrawEntryPlate(Graphics& g, AppData& apdat, Point at, int w, std::optional<int> band) {
    constexpr int H = ENTRY_ROW_HEIGHT;
    if (band) {
        // The bands lie under one another in the picture, a row of 14 each, so band 2 starts at
        // 28.
        const int v = H * *band;
        apdat.Draw_extendImg_yoko(g, Pictures().GetImage(RESRODOVOVI_IMG_ENTRY_BAND), at.x, at.y, w, H,
                                  {0, v, 15, H}, {15, v, 89, H}, {104, v, 12, H});
    } else {
        apdat.Draw_extendImg_yoko(g, Pictures().GetImage(RESRODOVOVI_IMG_ENTRY_TOURNAMENT), at.x, at.y, w,
                                  2 * H, {0, 0, 15, 2 * H}, {15, 0, 96, 2 * H}, {111, 0, 5, 2 * H});
    }
}

void DrawNextMatch(Graphics& g, RodovoviForm& form, AppData& apdat, const UserData& udat, int y) {
    constexpr int WIDE_BAND = 11, WIDE_BAND_EXTRA = 4, RIGHT_MARGIN = 2;
    // Reads the first entry without a check, so the list must not be empty. Draw_rightTopInfo
    // returns before the call when it is.
    const TournamentData& tournament = apdat.tournamentData_[udat.tournamentEntryList_[0].dataId];
    const bool formal = tournament.IsTournamentFormal();
    std::optional<int> band;
    if (!formal) band = apdat.areaData_[tournament.Get_belongArea()].entryBandIndex_;

    const std::string label = NextMatchLabel(udat, tournament);
    // Null for an informal tournament, and checked for null in a formal one too; without an
    // opponent the plate is sized for its label alone.
    const TeamData* opponent = formal ? udat.Get_matchTeamData() : nullptr;
    std::optional<int> nameWidth;
    if (opponent) nameWidth = SubForm::Get_strLen(g, opponent->Get_name(), ENTRY_FONT_SIZE);
    const int labelled = NextMatchPlateWidth(SubForm::Get_strLen(g, label, ENTRY_FONT_SIZE), nameWidth);
    // An empty band compares unequal to WIDE_BAND, so only an informal tournament can get the
    // extra width.
    const int w = labelled + (band == WIDE_BAND && !MyFormBase::Jp() ? WIDE_BAND_EXTRA : 0);
    const int x = ViewWidth() - w + EntrySlide(udat, labelled);

    DrawEntryPlate(g, apdat, {x, y}, w - RIGHT_MARGIN, band);
    // The tournament's icon stands two pixels above the plate.
    constexpr int ICON_RISE = 2;
    form.CoverMap(
        g, {static_cast<float>(x), static_cast<float>(y - ICON_RISE), static_cast<float>(ViewWidth() - x),
            static_cast<float>((band ? ENTRY_ROW_HEIGHT : 2 * ENTRY_ROW_HEIGHT) + ICON_RISE)});
    // Only the upper row is registered for touches, even when the plate has two; SoftKeyOption
    // adds a margin of 10 on each side.
    GameView::AddTouch(g, GameView::ID_RECT, x, y, w - RIGHT_MARGIN, ENTRY_ROW_HEIGHT,
                       GameView::VALUE_MAINMENU | RodovoviForm::MAINMENU_07_TOURNAMENTINFO,
                       SoftKeyOption(GameView::KEYID_SOFT1));
    tournament.Draw_icon(g, x + 14, y - 2);
    DrawEntryText(g, label, x + LABEL_X, y + 3);
    if (opponent) DrawOpponent(g, *opponent, x, y);
}

}  // namespace

std::string mainscreen::NextMatchLabel(const UserData& udat, const TournamentData& tournament) {
    const int hour = tournament.Get_holdTime();
    return MyFormBase::LT(
        "<0>月<1><2>:00<3>",
        fmt::format("{}\t{}\t{}\t{}", tournament.Get_entryInfo(TournamentData::ENTRYINFO_MONTH),
                    hour >= calendar::NOON ? "PM" : "AM", udat.Get_timeDisp(hour),
                    tournament.Get_name_short(true)));
}

int mainscreen::NextMatchPlateWidth(int labelWidth, std::optional<int> opponentNameWidth) {
    const int labelled = FRAME_WIDTH + labelWidth;
    if (!opponentNameWidth) return labelled;
    // The layout sized the plate for its label alone, and a long name with its rank after it ran past the
    // plate, to be cut by the edge of the view.
    const int opponentEnd = OPPONENT_NAME_X + *opponentNameWidth + NAME_TO_RANK + RANK_WIDTH;
    // FRAME_WIDTH - LABEL_X is the 10 pixels kept free after the text. A label of 80 needs 125; a
    // name of 60 ends at 60 + 60 + 2 + 13 = 135 and needs 145, so the name decides. With a name of
    // up to 40 the plate stays at 125.
    return std::max(labelled, opponentEnd + FRAME_WIDTH - LABEL_X);
}

void RodovoviForm::Start_dispOnlyResearchPoint() {
    DISP_ONLY_RESEARCHPOINT_MODE = true;
    // Back to 0, so the slide starts from the beginning even if an earlier one was still running
    // back.
    DISP_ONLY_RESEARCHPOINT_CNT = 0;
}

void RodovoviForm::End_dispOnlyResearchPoint() {
    // The counter is left as it is, so that StepSlide can count it down and the money slides back
    // in instead of jumping.
    DISP_ONLY_RESEARCHPOINT_MODE = false;
}

void RodovoviForm::Draw_topBar(Graphics& g, bool isDigest) {
    DrawStrips(g, *apdat_);
    DrawDate(g, *apdat_);
    DrawClock(g, *this);
    UserData::Draw_teamParam(g, 143, 5, udat_->Get_teamParam(UserData::TEAMPARAMID_ASSIST),
                             Graphics::ANCHOR_LEFT, UserData::TEAMPARAMID_ASSIST,
                             UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
    if (isDigest) return;
    StepSlide();
    DrawMoney(g, *apdat_);
}

void RodovoviForm::Draw_rightTopInfo(Graphics& g) {
    constexpr int ENTRY_TOP = TOPBAR_H + 16, ENTRY_TOP_UNDER_HINT = TOPBAR_H + 38;
    DrawResearchPoints(g, *this, *udat_);
    // In this mode the points stand alone: the hint and the next match are both left out.
    if (Is_dispOnlyResearchPoint()) return;
    // The plate makes room for an existing hint even in a frame that does not draw it: it then
    // stands 38 below the bar instead of 16.
    const bool hintShown = TutorialData::IsExist_tutorial();
    // Nothing moves on the map under a window, and a hint stopped on its way in or out would stand cut off
    // at the view's edge, so it waits out of sight until the window closes.
    if (apdat_->IsTopForm(this) || !TutorialData::IsMoving_tutorial()) TutorialData::Draw_tutorialAll(g);
    if (udat_->tournamentEntryList_.IsEmpty()) return;
    DrawNextMatch(g, *this, *apdat_, *udat_, hintShown ? ENTRY_TOP_UNDER_HINT : ENTRY_TOP);
}

}  // namespace game
