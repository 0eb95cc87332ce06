// Putting a side on the field, and its fielders' reaction to the crack of the bat.
#include <algorithm>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/players/player_data.h"
#include "game/state/players/skill_data.h"
#include "game/world/map.h"
#include "game/world/player.h"

namespace game {
namespace {

// The eight-way and four-way facings are kept apart because they can differ: the first stance
// below is left in one and down-left in the other.
struct Stance {
    int seb;
    int direct8;
    int direct4;
};

/// By position.
constexpr Array<Stance, Team::PLAYER_NUM> OPENING_STANCES = {
    {Player::SEB_CHARA_THROW, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_CATCHER, Player::DIRECT_RIGHT, Player::DIRECT_DOWN_RIGHT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_UP_LEFT, Player::DIRECT_UP_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_DOWN_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_DOWN_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_LEFT, Player::DIRECT_DOWN_LEFT},
    {Player::SEB_CHARA_WALK, Player::DIRECT_UP_LEFT, Player::DIRECT_DOWN_LEFT},
};

/// The catcher has to rise from his crouch first.
constexpr int CATCHER_EXTRA_WAIT = 5;

// Integer steps whose order affects the result. A catcher with a wait of 20 gets 25, a bunt makes
// that 12, the general halving 6, and a skill value of 50 leaves 3. The catcher's extra wait is
// added before the halvings, so it is shortened with the rest.
int ReactionFrames(PlayerData& student, int position, bool isBunt) {
    int wait = student.GetDeffenceStartWait(position);
    if (position == GameManager::POSITION_CATCHER) wait += CATCHER_EXTRA_WAIT;
    if (isBunt) wait /= 2;
    wait /= 2;
    if (student.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_OTOE)) {
        // Multiplying before dividing matters in whole numbers: 6 * 50 / 100 is 3, whereas 50 /
        // 100 taken first would be 0.
        wait = wait * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_OTOE) / 100;
    }
    return wait;
}

}  // namespace

// There is no range check; the id must be a valid index into POSITION_POS.
Vector3D Team::GetDeffencePositionPos(int positionId) {
    return Map::POSITION_POS[positionId];
}

// Moves the figure at once, without any walking.
void Team::SetPositionPos(Player& player, int positionId) {
    player.pos_ = GetDeffencePositionPos(positionId);
}

void Team::Test_setPositionPos() {
    if (IsOffenceTern()) return;
    for (int position = 0; position < PLAYER_NUM; ++position) {
        // A position may be unfilled, so null entries are passed over.
        if (const auto& fielder = deffencePlayerAry_[position]) SetPositionPos(*fielder, position);
    }
}

void Team::Test_setInitParam_sebAndDirect() {
    if (IsOffenceTern()) return;
    for (int position = 0; position < PLAYER_NUM; ++position) {
        const auto& fielder = deffencePlayerAry_[position];
        if (!fielder) continue;
        const Stance& stance = OPENING_STANCES[position];
        fielder->ChangeSeb(stance.seb);
        fielder->ChangeDirect8(stance.direct8);
        fielder->ChangeDirect4(stance.direct4);
    }
}

// Gives each fielder his own delay as a script. The bunt flag is read from the ball once and
// shortens the wait for the whole side.
void Team::SetDeffenceMainStartWait() {
    const bool isBunt = Require(gameManager_->GetBall()).paramI_[Ball::PARAMI_THROW_BATTING_BUNT] == 1;
    for (int position = 0; position < PLAYER_NUM; ++position) {
        if (const auto& fielder = deffencePlayerAry_[position]) {
            fielder->AddScript_waitStop(ReactionFrames(*fielder->GetPlayerData(), position, isBunt));
        }
    }
}

bool Team::IsFinish_ternChangeMove(int stepValue) const {
    const auto hasArrived = [stepValue](const auto& player) {
        // An empty slot counts as arrived; otherwise the change of sides could never finish. An
        // empty list likewise passes all_of.
        return !player || player->IsFinish_ternChangeMove(stepValue);
    };
    // At step value 0 a side that is not fielding is judged by its batter and runners. A fielding
    // side, or either side at any other step value, is judged by its nine fielders.
    if (stepValue == 0 && !IsDeffenceTern()) return std::ranges::all_of(offencePlayerList_, hasArrived);
    return std::ranges::all_of(deffencePlayerAry_, hasArrived);
}

}  // namespace game
