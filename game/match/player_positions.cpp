// A figure's fielding position and bench spot, and its walks between the two.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/my_form_base.h"
#include "game/world/game_util.h"
#include "game/world/map.h"
#include "game/world/player.h"
#include "game/world/scene_place.h"

namespace game {
namespace {

// Seats are numbered 0 to 11, so the last one lies BENCH_SEATS - 1 gaps from the first.
constexpr int BENCH_SEATS = 12;
constexpr float BENCH_TILE_LENGTH = 100;
constexpr float BENCH_INSET = 25;
/// The batter and the runners leave the field this much faster than fielders take it.
constexpr float RUNNERS_LEAVE_RATE = 1.3f;
/// How many others of a full list of chase targets must agree with one before it becomes the goal.
constexpr int TARGET_AGREEMENT = 3;

int PositionOf(const Player& player) {
    return player.paramI_[Player::PARAMI_DEFFENCE_POSITION];
}

std::string NameOfPosition(Span<const char*> names, int position) {
    // A position of -1 means that none is assigned. Other values index the table directly and must
    // lie inside it.
    return position == -1 ? MyFormBase::LT("設定なし") : names[position];
}

/// The farther a position lies from the bench the faster its fielder runs, so that all arrive together.
float ChangeOfSidesRate(const Player& player) {
    constexpr float RATE = Player::DEFFENCE_MOVEPOSITIONPOS_DEFAULT;
    // Measured from bench to position, not from where he is now, so the rate stays the same for
    // the whole run. Half a base length gives RATE, and three base lengths give twice that.
    const float distance =
        GameUtil::GetLenFrom2Pos(player.GetMyBenchPos(), Team::GetDeffencePositionPos(PositionOf(player)));
    return GameUtil::RateConvert(distance, 0.5f * Map::BASE_TO_BASE_DIS, 3 * Map::BASE_TO_BASE_DIS, RATE,
                                 2 * RATE, true);
}

// Once he has stopped at his seat he is turned toward the field. The two benches lie on different
// sides of it, hence a direction for each team.
void RunToBench(Player& player, float rate) {
    player.goalPos_ = player.GetMyBenchPos();
    if (!player.SetMoveParam(player.goalPos_, rate, true)) return;
    const int towardField =
        player.paramI_[Player::PARAMI_TEAMID] == 1 ? Player::DIRECT_UP_RIGHT : Player::DIRECT_DOWN_RIGHT;
    player.ChangeDirect8(towardField);
    player.ChangeDirect4(towardField);
    player.SetSebF(0);
}

/// In the first phase of a change of sides everyone heads for the bench; in the second the batting side goes
/// out.
bool TakesTheField(const Player& player, int phase) {
    return phase != 0 && !player.GetTeam().IsDeffenceTern();
}

}  // namespace

bool Player::IsPitcher() const {
    return PositionOf(*this) == GameManager::POSITION_PITCHER;
}

bool Player::IsCatcher() const {
    return PositionOf(*this) == GameManager::POSITION_CATCHER;
}

bool Player::IsFirst() const {
    return PositionOf(*this) == GameManager::POSITION_1;
}

bool Player::IsSecond() const {
    return PositionOf(*this) == GameManager::POSITION_2;
}

bool Player::IsThird() const {
    return PositionOf(*this) == GameManager::POSITION_3;
}

bool Player::IsShort() const {
    return PositionOf(*this) == GameManager::POSITION_SHORT;
}

bool Player::IsLeft() const {
    return PositionOf(*this) == GameManager::POSITION_LEFT;
}

bool Player::IsCenter() const {
    return PositionOf(*this) == GameManager::POSITION_CENTER;
}

bool Player::IsRight() const {
    return PositionOf(*this) == GameManager::POSITION_RIGHT;
}

// A range test, so it relies on the numbering of the positions from pitcher to short; a value
// inserted between them would count as infield too.
bool Player::IsInFieldPlayer() const {
    return PositionOf(*this) >= GameManager::POSITION_PITCHER &&
           PositionOf(*this) <= GameManager::POSITION_SHORT;
}

bool Player::IsOutFieldPlayer() const {
    return IsLeft() || IsCenter() || IsRight();
}

std::string Player::GetMyPositionName() const {
    return NameOfPosition(GameManager::POSITION_NAME, PositionOf(*this));
}

std::string Player::GetMyPositionNameKana() const {
    return NameOfPosition(GameManager::POSITION_NAME_KANA, PositionOf(*this));
}

// Spreads the seats evenly along the bench. With two tiles the bench is 200 long, so seat 0 lies
// 25 from its origin and seat 11 lies 225 from it.
Vector3D Player::GetMyBenchPos() const {
    // A negative id leaves a negative remainder, which is moved to seat 0. Ids that are 12 apart
    // share a seat.
    const int seat = std::max(0, paramI_[PARAMI_PLAYERID] % BENCH_SEATS);
    const float along = BENCH_INSET + Map::benchParam_[Map::BENCHPARAM_BENCHNUM] * BENCH_TILE_LENGTH * seat /
                                          (BENCH_SEATS - 1);
    Vector3D spot = Map::GetBenchPos(paramI_[PARAMI_TEAMID]);
    // The bench of team 0 runs along z and the other along x, so the offset goes on a different
    // axis.
    spot.Add(paramI_[PARAMI_TEAMID] == 0 ? Vector3D{0, 0, along} : Vector3D{along, 0, -BENCH_INSET});
    return spot;
}

// Returns true on each call while he stands at his position, so a caller can then change his
// facing.
bool Player::Proc_deffence_movePositionPos(float moveSpeedRate) {
    goalPos_ = Team::GetDeffencePositionPos(PositionOf(*this));
    const bool arrived = SetMoveParam(goalPos_, moveSpeedRate, true);
    SetDirectFrom2Pos(pos_, goalPos_);
    OffFlag(FLAG_MOVE_CHANGEDIRECT);
    if (!arrived) return false;

    // Waiting fielders look toward the catcher, who himself looks toward the pitcher.
    const int watched = IsCatcher() ? GameManager::POSITION_PITCHER : GameManager::POSITION_CATCHER;
    SetDirectFrom2Pos(pos_, Map::POSITION_BASEPOS[watched]);
    SetSebF(0);
    // The pose must be set after SetMoveParam, which puts a figure in the match back into the
    // running pose.
    if (IsCatcher() && gameManager_->IsUnderStep(GameManager::STEP_MAIN_P13_CATCHER_CATCH, true)) {
        ChangeSeb(SEB_CHARA_CATCHER);
    }
    return true;
}

// Chooses the goal by agreement among recent targets, so that one stray estimate does not turn the
// fielder round. If no target has enough support, the former goal stays.
void Player::Update_deffencePos(Vector3D deffencePos) {
    deffencePosList.Add(deffencePos);
    if (deffencePosList.Size() > DEFFENCEPOSLIST_SIZE) deffencePosList.RemoveElementAt(0);

    // The demand grows with the list. If its full size were 10, three entries would need 3 * 3 /
    // 10 = 0 others, five would need 1 and ten would need 3, so the very first target is taken at
    // once.
    const int needed = deffencePosList.Size() * TARGET_AGREEMENT / DEFFENCEPOSLIST_SIZE;
    for (const Vector3D& target : deffencePosList) {
        // Heights are flattened before comparing, and one is taken off because the target matches
        // itself. The search starts at the oldest entry, so that one wins when several qualify.
        const auto agreeing = std::ranges::count(deffencePosList, OnGround(target), OnGround) - 1;
        if (agreeing < needed) continue;
        goalPos_ = OnGround(target);
        return;
    }
}

// The side that was fielding runs in at a rate set by its distance. The batting side first goes to
// the bench at a fixed rate, and in the second phase takes its positions.
void Player::Proc_instruction_ternChange() {
    if (GetTeam().IsDeffenceTern()) {
        RunToBench(*this, ChangeOfSidesRate(*this));
    } else if (!TakesTheField(*this, gameManager_->paramI_[GameManager::PARAMI_STEPVALUE])) {
        RunToBench(*this, DEFFENCE_MOVEPOSITIONPOS_DEFAULT * RUNNERS_LEAVE_RATE);
    } else if (Proc_deffence_movePositionPos(ChangeOfSidesRate(*this))) {
        // Replaces the facing that Proc_deffence_movePositionPos has just set.
        SetDirectFrom2Pos(pos_, Map::POSITION_POS[GameManager::POSITION_CATCHER]);
    }
}

// Also sets goalPos_. It uses the same arrival distance as SetMoveParam, so a figure who has
// arrived there counts as finished here.
bool Player::IsFinish_ternChangeMove(int stepValue) {
    goalPos_ =
        TakesTheField(*this, stepValue) ? Team::GetDeffencePositionPos(PositionOf(*this)) : GetMyBenchPos();
    return GameUtil::GetLenFrom2Pos(pos_, goalPos_) < MOVE_GOAL_LEN;
}

}  // namespace game
