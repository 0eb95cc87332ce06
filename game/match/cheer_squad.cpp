// The club's cheer squad, which reacts to the plays and earns the assist points.
#include <algorithm>

#include "framework/base/log.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/team.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/world/game_util.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace hud_kit;

// Runs two small state machines, the stand's and the squad's, each kept in paramI_ as a state and
// a frame count. The update methods count frames and change states, Regist_assistCheer starts a
// reaction and queues its balloon and megaphones as effects, and the draw methods turn the same
// counts into positions. Drawing the stand also stores the balloon's anchor in workI_assistCheer,
// where effects queued later find it.
constexpr int STAYS = -1;
// Frames of each state of the stand, and of the squad.
constexpr Array ASSISTSEAT_TIME = {STAYS, 6, STAYS, 6};
// The two timed entries equal the last marks of the two jump tables below, so they must change
// together. The states that stay are ended by the match conditions in Update_assistCheer.
constexpr Array ASSISTCHHER_TIME = {STAYS, STAYS, 32, 18, STAYS};
// Where the first hop ends, the second starts and ends, and the pose ends.
constexpr Array ASSISTCHEER_JUMP_ANIME = {4, 6, 10, 32};
constexpr Array ASSISTCHEER_JUMP_ANIME_MINI = {4, 6, 10, 18};
constexpr int ASSISTCHEER_JUMP_H = 3;
/// Where the balloon appears and vanishes, the first megaphone appears, and the bonus ends.
constexpr Array ASSISTCHEER_BONUS_ANIME = {12, 32, 36, 51};

/// Weights of earning 0 to 5 points, in the calmest moment and in the hottest.
constexpr Array<Array<int, 6>, 2> ASSIST_CHEER_GETASSIST_DATA = {{0, 80, 20, 0, 0, 0}, {0, 0, 38, 50, 10, 2}};
constexpr int HOTTEST = 1000;
// A chance gives 250 and the score at most 1000 / 2, so the heat tops out at 750 and the hottest
// weights are approached but never reached.
constexpr int CHANCE_HEAT = 250;
/// The lead, or the deficit, beyond which the mood changes no more.
constexpr int DECISIVE_LEAD = 3;
/// The digest pays this fraction of what live play does.
constexpr int DIGEST_POINT_DIVISOR = 3;

/// By ASSIST_CHEER_FUKIDASHIID_. <0> is the school and <1> the batter.
constexpr Array<SmallList<const char*, 7>, 6> ASSIST_CHEER_FUKIDASHI = {
    {"ﾅｲｽﾌﾟﾚｰ!", "やったー!", "ｺﾞｰｺﾞｰ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ", "ヘイ!ヘイ!ヘイ!", "イエーイ!", "ナイスバッチ!"},
    {"ﾄﾞｯｶﾝﾄﾞｯｶﾝ!", "やったー!", "<1>ｽﾃｷ～!!", "ヘイ!ヘイ!ヘイ!", "ﾅｲｽﾎｰﾑﾗﾝ!", "ナイスバッチ!!"},
    {"ﾌﾚｰﾌﾚｰ!", "ｺﾞｰｺﾞｰ!", "ナイス選球眼", "ﾅｲｾﾝ!"},
    {"やったー!", "ｺﾞｰｺﾞｰ!", "ヘイ!ヘイ!ヘイ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ"},
    {"がんばれ<1>!", "押せ押せ<1>!", "打て打て<1>!", "かっとばせ!<1>!", "ﾌﾚｰ!ﾌﾚｰ!<1>!", "頑張れ<0>!"},
    {"やったー!", "ｺﾞｰｺﾞｰ!", "ｵｰｵｵ ｵｰｵｵ ｵｰｵｵｵｰ", "ヘイ!ヘイ!ヘイ!", "イエーイ!", "ナイスピッチ!"},
};

constexpr int STAND_WIDTH = 77;
constexpr int ROW_LENGTH = 3;

bool IsClubChance(const GameManager& match) {
    return match.GetOffenceTeam().IsUserTeam() && match.IsUserChance();
}

// Holds what DrawStand last stored, which is zero on both axes between Init_assistCheer and the
// first drawing of the stand.
Point BalloonAnchor(const GameManager& match) {
    return {match.workI_assistCheer[GameManager::WORKI_ASSISTCHEER_EFF_FUKIDASHI_X],
            match.workI_assistCheer[GameManager::WORKI_ASSISTCHEER_EFF_FUKIDASHI_Y]};
}

void Shout(GameManager& match, int fukidashiId, int wait) {
    const Point at = BalloonAnchor(match);
    const int line = GameUtil::Random(ASSIST_CHEER_FUKIDASHI[fukidashiId].Size());
    const auto batter = match.GetOffenceTeam().GetBatter();
    // The balloon carries ids instead of text, with 0 when there is no batter. It appears 12
    // frames after the wait and lasts 20.
    match.Add_gameManager_effect(GameManager::GAMEMANAGER_EFFID_FUKIDASHI, wait + ASSISTCHEER_BONUS_ANIME[0],
                                 ASSISTCHEER_BONUS_ANIME[1] - ASSISTCHEER_BONUS_ANIME[0], at.x, at.y,
                                 {fukidashiId, line, batter ? batter->GetPlayerData()->id_ : 0});
}

// A level score gives a need of 500. With a chance on, the heat is 250 + 250 = 500 and the weights
// fall half-way between the rows: 0, 40, 29, 25, 5 and 1. A lead of three or more makes the need
// 0, and a deficit of three or more makes it 1000.
int DrawPoints(const GameManager& match) {
    const int lead = match.GetScoreSum(0) - match.GetScoreSum(1);
    const int need = GameUtil::RateConvert(-lead, -DECISIVE_LEAD, DECISIVE_LEAD, 0, HOTTEST, true);
    const int heat = (IsClubChance(match) ? CHANCE_HEAT : 0) + need / 2;
    const auto& calm = ASSIST_CHEER_GETASSIST_DATA[0];
    const auto& hot = ASSIST_CHEER_GETASSIST_DATA[1];
    auto weights = calm;
    for (int points = 0; points < weights.Size(); ++points)
        weights[points] += (hot[points] - calm[points]) * heat / HOTTEST;
    return GameUtil::GetAryRateIndex2(weights);
}

void EarnPoints(GameManager& match, int wait) {
    constexpr int MEGAPHONE_INTERVAL = 4, MEGAPHONE_TIME = 18, RISE_TIME = 6;
    const int points = DrawPoints(match);
    if (match.IsDigest()) {
        // Works in tenths so that the fraction is paid by chance: 4 points make 13 tenths, which
        // is 1 point and a 30 percent chance of a second. The digest queues no megaphones.
        const int tenths = 10 * points / DIGEST_POINT_DIVISOR;
        match.udat_->Add_teamParam(UserData::TEAMPARAMID_ASSIST,
                                   tenths / 10 + (GameUtil::Random(10) < tenths % 10));
        return;
    }
    const Point at = BalloonAnchor(match);
    for (int point = 0; point < points; ++point) {
        match.Add_gameManager_effect(GameManager::GAMEMANAGER_EFFID_ASSIST,
                                     wait + ASSISTCHEER_BONUS_ANIME[2] + MEGAPHONE_INTERVAL * point,
                                     MEGAPHONE_TIME, at.x, at.y + 12, {at.y - 4, RISE_TIME});
    }
}

int StandOffset(int state, int cnt) {
    if (ASSISTSEAT_TIME[state] == STAYS) return 0;
    // At count 3 of 6, 77 * 3 / 6 gives 38, so the stand is at -39 while appearing and at -38
    // while leaving.
    const int moved = std::clamp(STAND_WIDTH * cnt / ASSISTSEAT_TIME[state], 0, STAND_WIDTH);
    return state == GameManager::ASSISTSEAT_STATE_APPEAR ? moved - STAND_WIDTH : -moved;
}

void DrawMember(Graphics& g, int kind, int x, int y, int state, int cnt) {
    /// By CHEER_CHARAID_.
    constexpr Array HANDS_UP_FRAME = {4, 1};
    // Drawn first and without the lift, so the shadow stays on the ground under a hopping figure.
    Player::Draw_shadow(g, x, y);
    if (state != GameManager::ASSISTCHEER_STATE_GLAD && state != GameManager::ASSISTCHEER_STATE_GLAD_MINI)
        return UserData::Draw_cheerAnime(g, x, y, kind, Player::DIRECT_DOWN_RIGHT,
                                         state == GameManager::ASSISTCHEER_STATE_STAND ? 0 : cnt);

    const auto& hops =
        state == GameManager::ASSISTCHEER_STATE_GLAD ? ASSISTCHEER_JUMP_ANIME : ASSISTCHEER_JUMP_ANIME_MINI;
    // The second hop starts its own count at 6, so count 8 is handed on as 2, the middle of a
    // 4-frame hop.
    const int lift = Hop(ASSISTCHEER_JUMP_H, hops[0], cnt < hops[1] ? cnt : cnt - hops[1]);
    // A count below zero means that the reaction is still waiting, so the hands are not up yet.
    UserData::Draw_cheerAnimeSebF(g, x, y - lift, kind, Player::DIRECT_DOWN_RIGHT,
                                  cnt < 0 ? 0 : HANDS_UP_FRAME[kind]);
}

void DrawStand(Graphics& g, GameManager& match, int ox, int top) {
    /// From the back row to the front.
    constexpr Array ROWS = {UserData::CHEER_CHARAID_MAN, UserData::CHEER_CHARAID_WOMAN};
    const Point first{ox + 33, top + 37};
    g.DrawImage(HudImage(RESRODOVOVI_IMG_MATCH_CHEER_SEAT_L), ox, top + 20);
    for (int row = 0; row < ROWS.Size(); ++row) {
        for (int seat = 0; seat < ROW_LENGTH; ++seat) {
            DrawMember(g, ROWS[row], first.x + 11 * row - 10 * seat, first.y + 12 * row + 5 * seat,
                       match.paramI_[GameManager::PARAMI_ASSISTCHEER_STATE],
                       match.paramI_[GameManager::PARAMI_ASSISTCHEER_STATECNT]);
        }
    }
    // The offsets include the slide, so the anchor moves with the stand.
    match.workI_assistCheer = {first.x - 4, first.y - 31};
    g.DrawImage(HudImage(RESRODOVOVI_IMG_BRASSBAND_L), ox + 28, top + 42);
}

}  // namespace

Span<const char*> GameManager::GetAssistCheerLines(int fukidashiId) {
    return ASSIST_CHEER_FUKIDASHI[fukidashiId];
}

void GameManager::Init_assistCheer() {
    workI_assistCheer.Fill(0);
    Change_assistSeatState(ASSISTSEAT_STATE_MAIN);
    Change_assistCheerState(ASSISTCHEER_STATE_STAND);
    Log::Info("The cheer squad takes its seats");
}

// The count must restart with the state, as the update and the drawing both measure from it.
void GameManager::Change_assistSeatState(int state) {
    paramI_[PARAMI_ASSISTSEAT_STATE] = state;
    paramI_[PARAMI_ASSISTSEAT_STATECNT] = 0;
}

void GameManager::Change_assistCheerState(int state) {
    paramI_[PARAMI_ASSISTCHEER_STATE] = state;
    paramI_[PARAMI_ASSISTCHEER_STATECNT] = 0;
}

void GameManager::Update_assistSeat() {
    const int state = paramI_[PARAMI_ASSISTSEAT_STATE], cnt = ++paramI_[PARAMI_ASSISTSEAT_STATECNT];
    // MAIN has no time limit here; the other states pass to the next one, and the last wraps round
    // to the first.
    if (state != ASSISTSEAT_STATE_MAIN && cnt >= ASSISTSEAT_TIME[state])
        Change_assistSeatState((state + 1) % ASSISTSEAT_TIME.Size());
}

void GameManager::Update_assistCheer() {
    Update_assistSeat();
    const int cnt = ++paramI_[PARAMI_ASSISTCHEER_STATECNT];
    switch (const int state = paramI_[PARAMI_ASSISTCHEER_STATE]) {
        case ASSISTCHEER_STATE_STAND:
            if (IsClubChance(*this)) {
                Change_assistCheerState(ASSISTCHEER_STATE_CHANCE);
            } else if (IsStep(STEP_MAIN_P26_HOMERUN) && GetOffenceTeam().IsUserTeam()) {
                Change_assistCheerState(ASSISTCHEER_STATE_GLAD_HOMERUN);
            }
            break;
        case ASSISTCHEER_STATE_CHANCE:
            if (!IsClubChance(*this)) Change_assistCheerState(ASSISTCHEER_STATE_STAND);
            break;
        case ASSISTCHEER_STATE_GLAD_HOMERUN:
            if (!IsStep(STEP_MAIN_P26_HOMERUN)) Change_assistCheerState(ASSISTCHEER_STATE_STAND);
            break;
        default:
            // Goes back to standing even if a chance is on; the next update then moves on to
            // CHANCE.
            if (cnt >= ASSISTCHHER_TIME[state]) Change_assistCheerState(ASSISTCHEER_STATE_STAND);
    }
}

void GameManager::Regist_assistCheer(int assistCheerState, int fukidashiId, int wait) {
    const bool glad = assistCheerState == ASSISTCHEER_STATE_GLAD,
               mini = assistCheerState == ASSISTCHEER_STATE_GLAD_MINI;
    // A full reaction already running is kept, so a second call neither restarts it nor earns more
    // points.
    if (glad && paramI_[PARAMI_ASSISTCHEER_STATE] == ASSISTCHEER_STATE_GLAD) return;
    if (mini && IsClubChance(*this)) return;
    Change_assistCheerState(assistCheerState);
    // Has to follow the change of state, which zeroes the count. With a wait of 10 a full reaction
    // starts at -10 and ends after 42 updates.
    paramI_[PARAMI_ASSISTCHEER_STATECNT] = -wait;

    const bool urging = fukidashiId == ASSIST_CHEER_FUKIDASHIID_CHANCE;
    if (glad || (mini && urging)) Shout(*this, fukidashiId, wait);
    // Points come only with a full reaction, and not when it is urging the batter on or is the
    // plain cheer. A mini one earns nothing and gets a balloon only when urging.
    if (glad && !urging && fukidashiId != ASSIST_CHEER_FUKIDASHIID_CHEER) EarnPoints(*this, wait);
}

void GameManager::Draw_assistCheer(Graphics& g, bool withGauge) {
    const int state = paramI_[PARAMI_ASSISTSEAT_STATE];
    if (state != ASSISTSEAT_STATE_NONE) {
        DrawStand(g, *this, StandOffset(state, paramI_[PARAMI_ASSISTSEAT_STATECNT]),
                  GetWindowInfoBaseLeftBtmY(WINDOWINFO_LEFTBTM_ELEMENTID_CHEERTEAM));
    }
    if (withGauge) Draw_assistCheerGauge(g);
}

void GameManager::Draw_assistCheerGauge(Graphics& g) {
    const int top = GetWindowInfoBaseLeftBtmY(WINDOWINFO_LEFTBTM_ELEMENTID_CHEERTEAM);
    const int state = paramI_[PARAMI_ASSISTSEAT_STATE];
    // The gauge rides 68 to the right of the stand's offset, so it slides along with it, and it
    // sits at 0 when there is no stand.
    const int gaugeX =
        state == ASSISTSEAT_STATE_NONE ? 0 : StandOffset(state, paramI_[PARAMI_ASSISTSEAT_STATECNT]) + 68;
    UserData::Draw_teamParam(g, gaugeX, top + 54, udat_->Get_teamParam(UserData::TEAMPARAMID_ASSIST), LEFT,
                             UserData::TEAMPARAMID_ASSIST, UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
}

}  // namespace game
