// The batter's and the pitcher's cards.
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/chara_anime_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace hud_kit;

// A state of this length does not run out by itself; the card leaves it only when another state is
// set from outside.
constexpr int STAYS = -1;
// Frames of each state of the two cards.
constexpr Array BATTERINFO_ANIME = {STAYS, 4, 40, 40, 4};
// Started at state 1, the card passes through 10 + 40 + 10 = 60 updates and then rests in state 0.
// The batter's card takes 4 + 40 + 40 + 4 = 88, or 48 when today's line is skipped.
constexpr Array PITCHERINFO_ANIME = {STAYS, 10, 40, 10};

// Used both for painting the back and for the area kept free of tags, so the two stay equal.
constexpr int PITCHER_CARD_HEIGHT = 53;
constexpr int SHADE_ALPHA = 128;
/// The plate that leads today's line; the next three follow it.
constexpr int PLATE_AT_BATS = PlayerData::BATTERINFO_STR_BATTINGNUM;

// `state` is used as an index unchecked and must be one of the card's states.
bool IsOver(Span<int> lengths, int state, int cnt) {
    return lengths[state] != STAYS && cnt >= lengths[state];
}

// Asks the count MATCHRECORD_BATTINGNUM_ALL, which is a different record from the
// MATCHRECORD_BATTINGNUM that today's line prints.
bool HasBattedToday(const Player& batter) {
    return batter.GetPlayerData()->todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM_ALL] != 0;
}

// The number starts at `x` and grows to the right, so its distance from the caption before it does
// not depend on its digits.
void DrawFigure(Graphics& g, int value, int x, int y) {
    DrawDigits(g, RESRODOVOVICOM_SEB_NUMBER18, value, x, y, LEFT);
}

/// The plate with the portrait, position and name. `clubFace` shows only on the club's players.
void DrawNamePlate(Graphics& g, const GameManager& match, int x, int y, Player& player, int clubFace) {
    constexpr int NAME_WIDTH = 61;
    PlayerData& student = *player.GetPlayerData();
    g.DrawImage(HudImage(RESRODOVOVI_IMG_INFO_BACK00), x, y);
    {
        // The figure is anchored at y + 23, below the window that ends at y + 17, so only its
        // upper part shows. The block ends the clip before the mark, icon and name are drawn,
        // which would otherwise be cut off.
        const ClipScope clip(g, x + 3, y + 3, 18, 14);
        // Drawn before the figure so that it lies behind.
        Player::Draw_aura(g, x + 12, y + 23, match.paramI_[GameManager::PARAMI_STATECNT], false,
                          student.Get_matchAuraId());
        Player::Draw_subWindow(
            g, x + 12, y + 23, match.apdat_->charaAnimeData_[0], 0, student,
            player.GetTeamData()->Is_myTeamData() ? Player::FLAG_NOTDISP_HELMET | clubFace : 0);
    }
    if (student.Is_captainData()) g.DrawImage(HudImage(RESRODOVOVI_IMG_CAPTAIN_MARK01), x + 16, y + 2);
    SubForm::Draw_icon(g, x + 21, y + 3, SubForm::ICON_PLAYER_DEFFENCE,
                       player.paramI_[Player::PARAMI_DEFFENCE_POSITION]);
    // A name too long even at the smallest size takes one size less rather than run off the card.
    DrawFitted(g, student.GetFullName(), x + 37, y + 4, NAME_SIZE, NAME_WIDTH, LEFT, Colors::COLOR_WHITE,
               SMALLEST_SIZE - 1);
}

// The digest reads its own copies of the figures and the live card reads the records. The digest's
// average is stored in thousandths, so 333 becomes 0.333; the live one is derived with today's
// at-bats and hits passed in.
void DrawCareerLine(Graphics& g, int ox, int oy, const PlayerData& batter, bool isDigest) {
    constexpr int ITEM_WIDTH = 49;
    // Draws the caption and returns where its figure belongs. For item 2 the caption stands at ox
    // + 99 and the figure at ox + 123. As an argument it runs before the figure is drawn.
    const auto label = [&](int item, int id) {
        PlayerData::Draw_batterInfo_str(g, ox + 1 + ITEM_WIDTH * item, oy + 1, id);
        return ox + 25 + ITEM_WIDTH * item;
    };
    if (!isDigest) g.DrawImage(HudImage(RESRODOVOVI_IMG_INFO_BACK02), ox, oy + 6);
    const float average =
        isDigest ? batter.digestP_[PlayerData::DIGESTP_TOTALR_BATTINGRATE] / 1000.0f
                 : batter.Get_batter_battingRate(batter.todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM],
                                                 batter.todayRecord_[PlayerData::MATCHRECORD_HITNUM]);
    const int homeRuns = isDigest ? batter.digestP_[PlayerData::DIGESTP_TOTALR_HOMERUNNUM]
                                  : batter.totalRecord_[PlayerData::MATCHRECORD_HOMERUNNUM];
    PlayerData::Draw_batter_battingRate(g, label(0, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE), oy + 3,
                                        average, LEFT);
    DrawFigure(g, homeRuns, label(1, PlayerData::BATTERINFO_STR_HOMERUN_BLUE), oy + 3);
    if (isDigest) return;
    DrawFigure(g, batter.totalRecord_[PlayerData::MATCHRECORD_GETSCORE],
               label(2, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE), oy + 3);
}

void DrawTodayLine(Graphics& g, GameManager& match, int ox, int oy, const PlayerData& batter, bool isDigest) {
    constexpr int ITEM_WIDTH = 31;
    // LIVE and DIGEST must keep the same order, which is also the order of the plates from
    // PLATE_AT_BATS on: one index picks the caption and the value.
    constexpr Array LIVE = {PlayerData::MATCHRECORD_BATTINGNUM, PlayerData::MATCHRECORD_HITNUM,
                            PlayerData::MATCHRECORD_GETSCORE};
    constexpr Array DIGEST = {PlayerData::DIGESTP_TODAYR_BATTINGNUM, PlayerData::DIGESTP_TODAYR_HITNUM,
                              PlayerData::DIGESTP_TODAYR_GETSCORE};
    const auto label = [&](int item) {
        match.Draw_match_info_batter(g, ox + 1 + ITEM_WIDTH * item, oy + 1, PLATE_AT_BATS + item);
        return ox + 17 + ITEM_WIDTH * item;
    };
    if (!isDigest) g.DrawImage(HudImage(RESRODOVOVI_IMG_INFO_BACK02), ox, oy + 6);
    for (int item = 0; item < LIVE.Size(); ++item)
        DrawFigure(g, isDigest ? batter.digestP_[DIGEST[item]] : batter.todayRecord_[LIVE[item]], label(item),
                   oy + 3);
    if (isDigest) return;
    // The index after the last item draws one more plate, the fourth, at ox + 94. It returns ox +
    // 110, so the icon stands at ox + 117 and its figure at ox + 131.
    const int x = label(LIVE.Size());
    SubForm::Draw_icon(g, x + 7, oy + 1, SubForm::ICON_BONTAI, 0);
    DrawFigure(g, batter.todayRecord_[PlayerData::MATCHRECORD_BONTAI], x + 21, oy + 3);
}

// Even rows are black and odd ones grey; as the height is odd, the card begins and ends with a
// black row.
void DrawStripedBack(Graphics& g, int x, int y) {
    for (int row = 0; row < PITCHER_CARD_HEIGHT; ++row) {
        const int grey = row % 2 == 0 ? 0 : 100;
        g.SetColor(grey, grey, grey, SHADE_ALPHA);
        g.FillRect(x, y + row, LIVE_CARD_WIDTH, 1);
    }
    // The colour set for the stripes would otherwise remain for whatever is drawn next.
    g.SetColor(AppData::COLOR_BLACK);
}

void DrawPitchingRecord(Graphics& g, int ox, int oy, const PlayerData& pitcher) {
    const auto& today = pitcher.todayRecord_;
    const int pitches = today[PlayerData::MATCHRECORD_PITCHER_THROWNUM];
    PlayerData::Draw_pitcherInfo_str(g, ox + 5, oy + 21, PlayerData::PITCHERINFO_STR_THROWNUM_BLUE);
    DrawFigure(g, pitches, ox + 28, oy + 23);
    // The unit follows the number, 7 pixels for each digit: after 87 pitches it stands at ox + 43,
    // after 100 at ox + 50.
    PlayerData::Draw_pitcherInfo_str(g, ox + 29 + 7 * AppData::GetFig(pitches), oy + 22,
                                     PlayerData::PITCHERINFO_STR_THROWNUM);
    PlayerData::Draw_pitcherInfo_str(g, ox + 5, oy + 37, PlayerData::PITCHERINFO_STR_3STRIKEOUTNUM);
    DrawFigure(g, today[PlayerData::MATCHRECORD_PITCHER_STRIKE3OUTNUM], ox + 20, oy + 39);
    PlayerData::Draw_pitcherInfo_str(g, ox + 43, oy + 37, PlayerData::PITCHERINFO_STR_4BALLNUM);
    DrawFigure(g, today[PlayerData::MATCHRECORD_PITCHER_FOURBALLNUM], ox + 58, oy + 39);
    UserData::Draw_meter(g, ox + 83, oy + 21, UserData::METERTYPE_PITCHERPHYSICAL,
                         pitcher.Get_physicalRate(UserData::GetInstance().IsMatchForm()));
}

}  // namespace

// State and count change together, because the lengths are measured from the start of a state.
// With an old count left in place, the new state could end on its first update.
void GameManager::ChangeBatterInfoState(int state) {
    paramI_[PARAMI_BATTERINFO_STATE] = state;
    paramI_[PARAMI_BATTERINFO_STATECNT] = 0;
}

void GameManager::ChangePitcherInfoState(int state) {
    paramI_[PARAMI_PITCHERINFO_STATE] = state;
    paramI_[PARAMI_PITCHERINFO_STATECNT] = 0;
}

// Meant for one call per frame, since each call adds one to both counts. They also run in the
// resting state, where no length is compared with them.
void GameManager::Update_playerInfo() {
    const int batterState = paramI_[PARAMI_BATTERINFO_STATE];
    if (IsOver(BATTERINFO_ANIME, batterState, ++paramI_[PARAMI_BATTERINFO_STATECNT])) {
        // With no batter at the plate the state waits while its count goes on, so it moves on at
        // the first update that finds one.
        if (const auto batter = GetOffenceTeam().GetBatter()) {
            // A batter with nothing to show for today goes from the career line straight to the
            // fade-out. In the other cases the next state follows, and the last one wraps round to
            // the resting state 0.
            const bool skipsToday = batterState == BATTERINFOSTATE_P02_DISPA && !HasBattedToday(*batter);
            ChangeBatterInfoState(skipsToday ? BATTERINFOSTATE_P04_FADEOUT
                                             : (batterState + 1) % BATTERINFO_ANIME.Size());
        }
    }
    const int pitcherState = paramI_[PARAMI_PITCHERINFO_STATE];
    if (IsOver(PITCHERINFO_ANIME, pitcherState, ++paramI_[PARAMI_PITCHERINFO_STATECNT]))
        ChangePitcherInfoState((pitcherState + 1) % PITCHERINFO_ANIME.Size());
}

void GameManager::Draw_charaInfo(Graphics& g) {
    // Before the teams are set up there is no side to ask for a batter or a pitcher.
    if (teams_.IsEmpty()) return;
    const ClipScope clip(g, 0, 0, ViewWidth(), ViewHeight());
    // The cards stand over the scene, as the scoreboard strip does: the tags of the players on the field keep
    // off them, where a tag pushed off the coach's button stood under the pitcher's card.
    if (const auto batter = GetOffenceTeam().GetBatter()) {
        const int state = paramI_[PARAMI_BATTERINFO_STATE];
        // Career figures show during the fade-in and the first display. Afterwards, and at rest,
        // today's line takes their place, unless the batter has not batted yet.
        const bool career = state == BATTERINFOSTATE_P01_FADEIN || state == BATTERINFOSTATE_P02_DISPA ||
                            !HasBattedToday(*batter);
        const int cardTop = GetWindowInfoBaseLeftBtmY(WINDOWINFO_LEFTBTM_ELEMENTID_PLAYER);
        const int recordTop = GetWindowInfoBaseLeftBtmY(WINDOWINFO_LEFTBTM_ELEMENTID_RECORD);
        Draw_batterInfo_face(g, 0, cardTop, *batter);
        Draw_batterInfo(g, 0, recordTop, *batter->GetPlayerData(),
                        career ? DRAW_BATTERINFO_DISPA : DRAW_BATTERINFO_DISPB);
        // The batter's card is reported as two areas because its rows differ in width: the plate
        // with order and name down to the record, then the record down to the bottom of the view.
        KeepOffPlate(g, 0, cardTop, HudImage(RESRODOVOVI_IMG_INFO_BACK01).GetWidth() + LIVE_CARD_WIDTH,
                     recordTop - cardTop);
        KeepOffPlate(g, 0, recordTop, HudImage(RESRODOVOVI_IMG_INFO_BACK02).GetWidth(),
                     ViewHeight() - recordTop);
    }
    if (const auto pitcher = GetDeffenceTeam().GetPitcher()) {
        const int x = ViewWidth() - LIVE_CARD_WIDTH;
        const int y = GetWindowInfoBaseRightBtmY(WINDOWINFO_RIGHTBTM_ELEMENTID_PLAYER);
        Draw_pitcherInfo(g, x, y, *pitcher, false);
        KeepOffPlate(g, x, y, LIVE_CARD_WIDTH, PITCHER_CARD_HEIGHT);
    }
}

void GameManager::Draw_batterInfo_face(Graphics& g, int ox, int oy, Player& player) {
    const PlayerData& student = *player.GetPlayerData();
    // Computer players carry their order on the figure, students in their own data. A student
    // without one has -1 and takes the index of the batter being called. Orders count from 0, so 0
    // is drawn as 1.
    int order = student.Is_cpuData() ? player.paramI_[Player::PARAMI_BATTINGORDER] : student.Get_order();
    if (order == -1) order = GetOffenceTeam().paramI_[Team::PARAMI_BATTERCALL_INDEX];
    g.DrawImage(HudImage(RESRODOVOVI_IMG_INFO_BACK01), ox, oy);
    DrawFigure(g, order + 1, ox + 2, oy + 5);
    DrawNamePlate(g, *this, ox + 10, oy, player, 0);
}

void GameManager::Draw_batterInfo(Graphics& g, int ox, int oy, PlayerData& playerData, int mode) {
    constexpr int LINE_HEIGHT = 16;
    const bool isDigest = mode == DRAW_BATTERINFO_DISPAB_DIGEST;
    if (mode != DRAW_BATTERINFO_DISPB) {
        DrawCareerLine(g, ox, oy, playerData, isDigest);
        oy += LINE_HEIGHT;
    }
    if (mode != DRAW_BATTERINFO_DISPA) DrawTodayLine(g, *this, ox, oy, playerData, isDigest);
}

void GameManager::Draw_match_info_batter(Graphics& g, int ox, int oy, int sebF) {
    // The cards share their plates and captions with the students' pages.
    PlayerData::Draw_batterInfo_str(g, ox, oy, sebF);
}

void GameManager::Draw_pitcherInfo(Graphics& g, int ox, int oy, Player& pitcherPlayer, bool isDigest) {
    const bool shakes = isDigest && effP_[EFFP_SHAKE_STATE] == EFFP_SHAKESTATE_SHAKE;
    // The shift is applied before anything is drawn, so that back, plate and record shake as one.
    // The surprised face goes with it, though DrawNamePlate passes it on only for the club's own
    // players.
    if (shakes) {
        ox += effP_[EFFP_SHAKE_ADD_X];
        oy += effP_[EFFP_SHAKE_ADD_Y];
    }
    if (isDigest) {
        // The digest's shade starts 19 pixels down and leaves the name plate without one, while
        // the live stripes begin at the top of the card.
        Draw_playerInfo_back2(g, ox, oy + 19);
    } else {
        DrawStripedBack(g, ox, oy);
    }
    DrawNamePlate(g, *this, ox, oy, pitcherPlayer, shakes ? Player::FLAG_FACE_SURPRISE : 0);
    DrawPitchingRecord(g, ox, oy, *pitcherPlayer.GetPlayerData());
}

// Leaves out the four corner pixels to round the box: at 80 by 30 it fills a row of 78, 28 rows of
// 80 and another row of 78. The strips must not overlap, as the translucent black would be darker
// where they did.
void GameManager::Draw_playerInfo_back2(Graphics& g, int ox, int oy, int w, int h) {
    g.SetColor(0, 0, 0, SHADE_ALPHA);
    g.FillRect(ox + 1, oy, w - 2, 1);
    g.FillRect(ox, oy + 1, w, h - 2);
    g.FillRect(ox + 1, oy + h - 1, w - 2, 1);
    g.SetColor(AppData::COLOR_BLACK);
}

}  // namespace game
