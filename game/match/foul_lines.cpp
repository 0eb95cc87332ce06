// Fouls, home runs and directions of travel. The first-base line runs from home along +x, the third-base line
// along +z.
#include <cmath>

#include "game/match/ball.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/screen_facing.h"

namespace game {
namespace {

using namespace rules;
using TileType = MapchipRodovoviMatchData;

// How far outside each line a ball is still fair.
constexpr float CH_FOULPOS_X = -20.0f;
// Measured from home, like the x margin: a ball at x = -15 is still fair, while one at z = -15 is
// foul.
constexpr float CH_FOULPOS_Z = -12.0f;
constexpr float CH_FOULPOS_SHORTCUT = -10.0f;
/// The infield's radius, in units of the distance from home to second base.
constexpr float INFIELD_RATE = 1.1f;
// Compared with the sum of the speed's absolute components, not with its length.
constexpr float RESTING_SPEED = 1.0f;
constexpr int FOUL_CHEER_WAIT = 10;
constexpr int FOUL_STANDSTILL = 20;

Vector3D Home() {
    return Map::GetPosFromBase(GameManager::BASE_HOME);
}

float DistanceToBase(int base) {
    return GameUtil::GetLenFrom2Pos(Home(), Map::GetPosFromBase(base));
}

// The address must lie within the map, so callers test Map::IsInMap first; keep that order in
// their conditions.
bool TileHas(Point address, int flag, bool chDispOnly) {
    return Require(Map::GetMapchip(address).GetMapchipRodovoviMatchData(chDispOnly)).Check(flag);
}

bool IsPlayingGround(Point address) {
    return Map::IsInMap(address) && TileHas(address, TileType::FLAG_GROUND_MATCH, true);
}

// Demands that neither the tile nor any neighbour reached by GameUtil::DIRECT is playing ground. A
// ball just over the edge of the ground therefore does not count as away yet.
bool IsAwayFromPlayingGround(Point address) {
    return !IsPlayingGround(address) && std::ranges::none_of(GameUtil::DIRECT, [&](Point step) {
        return IsPlayingGround(address + step);
    });
}

/// The digest does not wait for the ball: where its recorded flight ends decides.
bool IsDigestOutcome(const GameManager& match, int recordResultType) {
    // False in live play, so callers can combine it with their own tests of the ball's position.
    return match.IsDigest() &&
           Require(match.GetBall()).paramI_[Ball::PARAMI_RECORD_RESULTTYPE] == recordResultType;
}

// Relies on the order of the step numbers: everything from the change of sides onward counts as
// over. It is asked after an out or a count has been processed, which may have moved the match on.
bool IsHalfOver(const GameManager& match) {
    return match.GetStep() >= GameManager::STEP_MAIN_P40_TERNCHANGE_PRIPARE;
}

void StartHomeRun(GameManager& match) {
    const Team& batting = match.GetOffenceTeam();
    if (!match.IsDigest()) match.apdat_->AddPopupMessage(UserData::POPUPID_MATCH_HOMERUN);
    match.ChangeStep(GameManager::STEP_MAIN_P26_HOMERUN);
    if (const auto runner = batting.GetFirstRunner())
        runner->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_HOMERUN);
    match.Start_logo(GameManager::DISPLOGOIDX_HOMERUN, batting.offencePlayerList_.Size());
    if (batting.IsUserTeam()) {
        match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD,
                                 GameManager::ASSIST_CHEER_FUKIDASHIID_HOMERUN);
    }
}

// The out is processed first because it can end the half. In that case the function stops, so that
// the ball's return to the catcher does not replace the step already set.
void CallBuntOut(GameManager& match, Ball& ball, Player& batter) {
    Team& fielding = match.GetDeffenceTeam();
    if (!match.IsDigest()) match.Call_referee(Player::REFEREECALL_OUT, ball.pos_);
    fielding.Proc_out(Team::OUTYPE_BUNT_FAILE, NO_BASE, batter);
    if (IsHalfOver(match)) return;
    Require(fielding.GetCatcher()).HaveBall(ball);
    match.ChangeStep(GameManager::STEP_MAIN_P30_BALL_RETURN);
}

void CallFoul(GameManager& match, const Ball& ball, bool hadTwoStrikes) {
    const Team& batting = match.GetOffenceTeam();
    const Team& fielding = match.GetDeffenceTeam();
    match.Call_referee(Player::REFEREECALL_FOUL, ball.pos_);
    // Changes the count, which is why the caller passes in whether there were two strikes before
    // this foul.
    match.Proc_count(GameManager::COUNTTYPE_FOUL);

    // Null unless the batter had two strikes, so both the balloon and the batting club's cheer
    // depend on it.
    const auto survivor = hadTwoStrikes ? batting.GetBatter() : nullptr;
    if (survivor) survivor->Regist_charaFukidashi_player(Player::FUKIDASHI_PLAYER_STRIKE_FOUL);
    // The club cheers its batter for staying alive, and its pitcher for any foul.
    if ((survivor && batting.IsUserTeam()) || fielding.IsUserTeam()) {
        match.Regist_assistCheer(GameManager::ASSISTCHEER_STATE_GLAD_MINI,
                                 GameManager::ASSIST_CHEER_FUKIDASHIID_CHEER, FOUL_CHEER_WAIT);
    }

    // Keeps the foul step from overwriting a change of sides that is already under way.
    if (!IsHalfOver(match)) {
        match.ChangeStep(GameManager::STEP_MAIN_P25_FOUL);
        match.OnFlag(GameManager::FLAG_REMATCH_BATTER);
    }
    // Applied even when the half is over, so both sides stand still after the call.
    for (const auto& runner : batting.offencePlayerList_) runner->AddScript_waitStop(FOUL_STANDSTILL);
    for (const auto& fielder : fielding.deffencePlayerAry_) {
        if (fielder) fielder->AddScript_waitStop(FOUL_STANDSTILL);
    }
}

}  // namespace

// A point is foul as soon as it lies beyond either margin. With home as origin, (-15, 200) is
// fair, (-21, 200) is foul and (200, -13) is foul.
bool GameManager::IsFoulPos(const Vector3D& pos) const {
    const Vector3D fromHome = GameUtil::Sub(pos, Home());
    return fromHome.x_ < CH_FOULPOS_X || fromHome.z_ < CH_FOULPOS_Z;
}

// Answers false outside the main defence step and once the catch step has begun, so false does not
// by itself mean that the point is fair.
bool GameManager::IsFoul(const Vector3D& pos, int boundNum) const {
    if (!IsStep(STEP_MAIN_P20_MAIN_DEFFENCE) || IsDeffenceStep(DEFFENCESTEP_P10_CATCH)) return false;
    const auto& flight = Require(GetBall()).paramI_;
    // The first bounce counts as landed only after the fall time has passed. With a fall time of
    // 40, a ball on its first bounce at count 40 is still judged by the lines alone, and at count
    // 41 as a landed one.
    const bool hasLanded = boundNum > 1 || (boundNum == 1 && flight[Ball::PARAMI_MOVEPOS_CNT] >
                                                                 flight[Ball::PARAMI_MOVEPOS_FALLTIME]);
    if (hasLanded) {
        const Vector3D fromHome = GameUtil::Sub(pos, Home());
        // Reaching first base's distance along either axis is enough. A landed ball that far out
        // can roll across a line and stay fair, while one short of it is still judged by the
        // lines.
        const bool isPastBases = std::max(fromHome.x_, fromHome.z_) >= DistanceToBase(BASE_1);
        if (isPastBases) return false;
    }
    return IsFoulPos(pos);
}

// Needs both a landing point outside the narrower margin of 10 and a tile with the home-run flag
// there. A foul near the field, or one off the map, gives false.
bool GameManager::IsFoul_shortCut(const Vector3D& fallPos) const {
    const Vector3D fromHome = GameUtil::Sub(fallPos, Home());
    if (fromHome.x_ >= CH_FOULPOS_SHORTCUT && fromHome.z_ >= CH_FOULPOS_SHORTCUT) return false;
    const Point address = GameCamera::ConvertGlobalToAddress(fallPos);
    return Map::IsInMap(address) && TileHas(address, TileType::FLAG_HOMERUNOK, false);
}

// A circle around home: if second base were 100 away, points nearer than 110 would be infield and
// 110 itself outfield.
bool GameManager::IsInField(const Vector3D& pos) const {
    return GameUtil::GetLenFrom2Pos(Home(), pos) < INFIELD_RATE * DistanceToBase(BASE_2);
}

bool GameManager::IsOutField(const Vector3D& pos) const {
    return !IsInField(pos);
}

// Every number outside left to right field passes, including any that is not a fielding position.
bool GameManager::IsInFieldPosition(int positionId) {
    return positionId < POSITION_LEFT || positionId > POSITION_RIGHT;
}

bool GameManager::IsHomeRunAddress(Point address) const {
    // Must come before the tile lookups. Off the map is a home run in any defence step, whereas a
    // flagged tile counts only during the fly step.
    if (!Map::IsInMap(address)) return true;
    return IsDeffenceStep(DEFFENCESTEP_P01_FLY) && (TileHas(address, TileType::FLAG_HOMERUNOK, true) ||
                                                    TileHas(address, TileType::FLAG_HOMERUNOK, false));
}

bool GameManager::IsHomeRun(const Vector3D& pos) const {
    // A bounce count of -1 makes IsFoul treat the ball as not landed, so the lines alone decide.
    if (IsFoul(pos, -1)) return false;
    const Point address = GameCamera::ConvertGlobalToAddress(pos);
    return IsHomeRunAddress(address) || IsAwayFromPlayingGround(address);
}

// Unlike IsHomeRun, this does not depend on the match step: it tests the foul margins directly and
// accepts a flagged tile at any time.
bool GameManager::IsHomeRunPos(const Vector3D& pos) const {
    if (IsFoulPos(pos)) return false;
    const Point address = GameCamera::ConvertGlobalToAddress(pos);
    return !Map::IsInMap(address) || TileHas(address, TileType::FLAG_HOMERUNOK, true) ||
           IsAwayFromPlayingGround(address);
}

// There are two ways to succeed. A ball that has not struck a reflecting tile counts beyond the
// fence with at most one bounce, or when the digest's record says so. Any other ball must have
// come to rest beyond the fence.
bool GameManager::Is_homeRun(const Vector3D& pos, bool isHitReflectMapchip, bool /*checkCatchPos*/,
                             int boundNum) const {
    const bool isBeyondFence = IsHomeRun(pos);
    if (!isHitReflectMapchip &&
        ((boundNum <= 1 && isBeyondFence) || IsDigestOutcome(*this, Ball::RECORD_RESULTTYPE_HOMERUN))) {
        return true;
    }
    const Vector3D v = Require(GetBall()).v_;
    // A velocity of (0.3, -0.2, 0.4) sums to 0.9 and counts as resting; (0.5, 0, 0.5) sums to 1.0
    // and does not.
    return isBeyondFence && std::abs(v.x_) + std::abs(v.y_) + std::abs(v.z_) < RESTING_SPEED;
}

void GameManager::Proc_chHomeRunAndFoul(const Vector3D& pos, bool isHitReflectMapchip, bool checkCatchPos,
                                        int boundNum) {
    if (!IsStep(STEP_MAIN_P20_MAIN_DEFFENCE)) return;
    if (IsDeffenceStep(DEFFENCESTEP_P10_CATCH) && !checkCatchPos) return;
    // Foul is tested first, so a ball that meets both conditions is a foul.
    if (IsFoul(pos, boundNum) || IsDigestOutcome(*this, Ball::RECORD_RESULTTYPE_FOUL_NOTCATCH)) {
        Proc_foul(isHitReflectMapchip);
    } else if (Is_homeRun(pos, isHitReflectMapchip, false, boundNum) &&
               IsHomeRunAddress(GameCamera::ConvertGlobalToAddress(Require(GetBall()).pos_))) {
        // Reached only if the ball's own present position, not just `pos`, is at a home-run
        // address as well.
        StartHomeRun(*this);
    }
}

void GameManager::Proc_foul(bool isHitMapchip) {
    Ball& ball = Require(GetBall());
    // The flag lets one ball be called foul once; without it, repeated checks would add further
    // counts or outs.
    if (ball.CheckFlag(Ball::FLAG_FOUL)) return;
    ball.OnFlag(Ball::FLAG_FOUL);
    if (isHitMapchip && !IsDigest()) apdat_->AddPopupMessage(UserData::POPUPID_MATCH_FOUL);

    const Team& batting = GetOffenceTeam();
    // Runners go back to their starting bases before the call, for the bunt out as well as for the
    // ordinary foul.
    for (const auto& runner : batting.offencePlayerList_)
        runner->SetRunnningOnBase(StartBaseOf(*runner), true);
    const auto batter = batting.GetBatter();
    // Read before CallFoul, which alters the count. One strike short of a strikeout, a fouled bunt
    // is an out and any other foul keeps the batter in.
    const bool hadTwoStrikes = GetCount(COUNTIDX_STRIKE) >= STRIKES_TO_STRIKE_OUT - 1;
    if (hadTwoStrikes && batter && batter->batterP_[Player::BATTERP_ISBUNT] == 1) {
        CallBuntOut(*this, ball, *batter);
    } else {
        CallFoul(*this, ball, hadTwoStrikes);
    }
}

std::optional<GameManager::MoveDirect> GameManager::GetMoveDirect(const Vector3D& oldPos,
                                                                  const Vector3D& pos) {
    // Stretched, so that a small step still covers some pixels.
    constexpr float STRETCH = 20;
    // A step from x = 10 to 10.5 is aimed at 10 + 20 * 0.5 = 20, which keeps the direction but
    // makes it long enough to measure.
    const Vector3D ahead{oldPos.x_ + STRETCH * (pos.x_ - oldPos.x_), 0,
                         oldPos.z_ + STRETCH * (pos.z_ - oldPos.z_)};
    const auto angle = FacingAngle(oldPos, ahead);
    // No direction can be given, for which callers must be prepared.
    if (!angle) return std::nullopt;
    return MoveDirect{FacingSector8(*angle), *angle / 90, *angle};
}

int GameManager::GetReverseDirect(int direct) {
    // Indexed by direction, so the entries must follow the numbering of the Player::DIRECT_
    // constants. An argument outside 0 to 7 gives 0.
    constexpr Array<int, 8> REVERSE = {
        Player::DIRECT_UP_LEFT, Player::DIRECT_UP_RIGHT, Player::DIRECT_DOWN_LEFT, Player::DIRECT_DOWN_RIGHT,
        Player::DIRECT_UP,      Player::DIRECT_DOWN,     Player::DIRECT_RIGHT,     Player::DIRECT_LEFT};
    return direct >= 0 && direct < REVERSE.Size() ? REVERSE[direct] : 0;
}

}  // namespace game
