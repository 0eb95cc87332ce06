// A runner follows his side's plan: he runs to its point, slides, reaches bases, and in the end walks off.
#include <algorithm>
#include <cstdlib>
#include <optional>

#include "game/match/play_terms.h"
#include "game/shell/app_data.h"
#include "game/state/players/player_data.h"
#include "resources/sound.h"

namespace game {
namespace {

using namespace play;

// Cells of the commands.
constexpr int NEW_STATE = 1;
// Shares cell 1 with NEW_STATE; no command uses both meanings.
constexpr int COUNTER = 1;
constexpr int GOAL_X = 2;
constexpr int GOAL_Z = 3;
constexpr int GOAL_BASE = 4;

// A runner who makes no more progress than this between two checks counts as standing.
constexpr int STANDING_CHECK_TIME = 10;
// Measured in the same units as WHOLE_WAY, on the progress round all the bases.
constexpr int STANDING_PROGRESS = 3;
/// A runner who has been on his base this long is going to stay there.
constexpr int SETTLED_TIME = 30;

// A slide starts this far from the base, give or take, in hundredths of a base.
constexpr int SLIDE_DISTANCE = 15;
// With the distance above, a slide can begin from 13 to 17 before the base. The window has some
// width because a runner covers several units in a frame and could step over a single value.
constexpr int SLIDE_WINDOW = 2;
// A team-mate closer than this in progress rules out a slide.
constexpr int SLIDE_ROOM = 25;
// He slides when the ball is this near, or due at the base within this many frames of him.
constexpr float SLIDE_BALL_DISTANCE = 200;
constexpr int CLOSE_PLAY_TIME = 20;
constexpr float SLIDE_BOOST = 1.7f;
constexpr int MAX_SLIDE_TIME = 40;

constexpr float WALK_OFF_SPEED = 2;
constexpr int MAX_WALK_OFF_TIME = 20;

struct Goal {
    // A point on the ground that SetMoveParam is to run to.
    Vector3D pos;
    // False lets him run through the point at speed, as on the way to first base.
    bool stops = true;
};

// A batter who starts running has NO_BASE as his start base but home as the start of his current
// leg, so both values mean that he comes from the box.
bool IsFromBox(int base) {
    return base == NO_BASE || base == GameManager::BASE_HOME;
}

struct Progress {
    /// Toward the base after the last one reached, 0 to WHOLE_WAY.
    int leg;
    /// From home plate round the bases.
    int all;
};

// Measures from the last base reached to the next one. With WHOLE_WAY at 100, a runner who has
// reached first and covered 40 percent of the way to second has a leg of 40 and 140 in all.
Progress ProgressAt(const Player& runner, const Vector3D& pos) {
    const int next = NextBase(runner.runP_[Player::RUNP_BASE_ARRIVE]);
    // Farther from the next base than a full base length counts as no progress, not as negative
    // progress.
    const float covered = std::max(0.0f, Map::BASE_TO_BASE_DIS - DistanceToBase(pos, next));
    const int leg = static_cast<int>(WHOLE_WAY * covered / Map::BASE_TO_BASE_DIS);
    return {leg, leg + (RunningOrder(next) - 1) * WHOLE_WAY};
}

// Compares the stored progress, so Update_baseProcess has to have run for both runners.
int ProgressApart(const Player& a, const Player& b) {
    return std::abs(a.runP_[Player::RUNP_BASE_PROCESS_ALL] - b.runP_[Player::RUNP_BASE_PROCESS_ALL]);
}

bool IsSameRunner(const Player& a, const Player& b) {
    return a.runP_[Player::RUNP_RUNNERID] == b.runP_[Player::RUNP_RUNNERID];
}

/// Where the runner goes while the ball is dead; nothing while it is alive.
std::optional<Vector3D> WaitingPlace(const Player& runner) {
    const int step = runner.gameManager_->GetStep();
    const bool isReturn = step == GameManager::STEP_MAIN_P30_BALL_RETURN;
    const bool isDead = isReturn || step == GameManager::STEP_MAIN_P25_FOUL;
    // Runners behind the first of the list go back to the last base they reached while the ball is
    // dead, and are otherwise left to their plan.
    if (!runner.IsFirstRunner()) {
        return isDead ? std::optional(Map::GetPosFromBase(runner.runP_[Player::RUNP_BASE_ARRIVE]))
                      : std::nullopt;
    }
    // The first of the list also has a waiting place in the steps before the runner setup, where
    // the others have none.
    if (!isDead && step >= GameManager::STEP_MAIN_P04_RUNNER_SETUP) return std::nullopt;
    // When the ball is returned he keeps the base he has reached; after a foul, or before the
    // setup, he belongs at the one he started from. With no base he goes to the box for his
    // batting side.
    const int base = runner.runP_[isReturn ? Player::RUNP_BASE_ARRIVE : Player::RUNP_BASE_START];
    if (base != NO_BASE) return Map::GetPosFromBase(base);
    return Map::GetPosFromPosition(runner.IsLeftHandPlayer() ? GameManager::POSITION2_BATTER_L
                                                             : GameManager::POSITION2_BATTER_R);
}

// Leads the batter along fixed points to first base. The index lives in his run state and goes one
// further whenever he passes a point, so the path continues over many frames.
Goal FollowPathToFirst(Player& runner) {
    constexpr int LAST_POINT = decltype(Map::RUNNER_MOVEPOINT_POS)::Size() - 1;
    int& point = runner.runP_[Player::RUNP_MOVEPOINTINDEX];
    // A left-hander's box lies past the first point already.
    if (runner.IsLeftHandPlayer()) point = std::max(point, 1);
    // The index may reach the size of the table once the last point is passed, hence the limit.
    // Arrive waits for exactly that value before it lets him have first base.
    const Vector3D goal = Map::RUNNER_MOVEPOINT_POS[std::min(point, LAST_POINT)];
    if (GameUtil::Ch_movePointOver(runner.pos_, runner.v_, goal)) ++point;
    return {goal, point >= LAST_POINT};
}

// The way from the box to first follows the fixed path; other legs are straight lines, on which
// the plan may stop him partway.
Goal NextGoal(Player& runner) {
    const int startBase = runner.runP_[Player::RUNP_BASE_NEXT_BASE_START];
    const int goalBase = runner.runP_[Player::RUNP_BASE_NEXT_BASE_GOAL];
    if (goalBase == GameManager::BASE_1 && IsFromBox(startBase)) return FollowPathToFirst(runner);

    const Vector3D start = Map::GetPosFromBase(startBase);
    const Vector3D goal = Map::GetPosFromBase(goalBase);
    const int percent = runner.runP_[Player::RUNP_BASE_NEXT_BASE_PROCESS];
    if (percent == WHOLE_WAY) return {goal};
    // Mixes the two ends by percentage: with WHOLE_WAY at 100, 30 percent of the way from 0 to 200
    // is 60.
    const auto partWay = [percent](float from, float to) {
        return (percent * to + (WHOLE_WAY - percent) * from) / WHOLE_WAY;
    };
    return {{partWay(start.x_, goal.x_), 0, partWay(start.z_, goal.z_)}};
}

/// The digest skips all running that cannot change the outcome.
bool SkipsRunning(const Player& runner) {
    if (!runner.gameManager_->IsDigest()) return false;
    const int step = runner.gameManager_->GetStep();
    // Before the pitch is released, and after a home run, runners can be placed at their goals
    // directly.
    if (step <= GameManager::STEP_MAIN_P11_PITCHER_SETUP || step == GameManager::STEP_MAIN_P26_HOMERUN)
        return true;
    // This must come before the last test, which would otherwise skip the release as well. Steals
    // are run in full because their timing decides the play.
    if (step == GameManager::STEP_MAIN_P12_BALL_RELEASE || runner.Is_stealBaseAct()) return false;
    return step < GameManager::STEP_MAIN_P20_MAIN_DEFFENCE || step == GameManager::STEP_MAIN_P30_BALL_RETURN;
}

/// The ball holder, when the runner has run into him off base.
std::shared_ptr<Player> Tagger(const Player& runner) {
    if (runner.runP_[Player::RUNP_PRIMOVE_ONBASEID] != NO_BASE) return nullptr;
    if (runner.CheckFlag(Player::FLAG_RUNNER_OUT) || !runner.IsRunner()) return nullptr;
    // The ball refers to its holder weakly, so a loose ball gives null here and nobody can tag.
    const auto holder = MatchBall().havePlayer_.lock();
    return holder && Distance(holder->pos_, runner.pos_) < Player::COLLISION_TOUCH_LEN ? holder : nullptr;
}

// Records the base that he has come to, if any. The goal can also be a point between two bases, so
// arrival alone does not prove that he has reached one.
void Arrive(Player& runner) {
    const int base = runner.runP_[Player::RUNP_BASE_NEXT];
    // A batter on his way to first has not arrived until the points of the path are used up, even
    // if SetMoveParam has reported one of them as reached.
    if (base == GameManager::BASE_1 && IsFromBox(runner.runP_[Player::RUNP_BASE_START]) &&
        runner.runP_[Player::RUNP_MOVEPOINTINDEX] < Map::RUNNER_MOVEPOINT_POS.Size()) {
        return;
    }
    runner.SetDirectFrom2Pos(runner.pos_, MatchBall().posShadow_);
    runner.SetSebF(0);
    if (runner.IsOnBase(base)) runner.SetRunnningOnBase(base, true);
}

// The ball must be on its way to the fielder's position for this base, and the two arrival times
// may differ by at most 20 frames. A runner due in 50 and a ball due in 68 make a close play; a
// ball due in 71 does not.
bool IsClosePlay(const Player& runner, int base) {
    // Tested first, because the base is used below as an index and as an offset into the arrival
    // times.
    if (base == NO_BASE) return false;
    if (MatchBall().paramI_[Ball::PARAMI_MOVE_GOPOSITION] != GameManager::BASE_TO_POSITION_ID[base])
        return false;
    const int ballTime = runner.GetEnemyTeam().paramI_[Team::PARAMI_ARRIVETIME_BASE_H + base];
    return std::abs(runner.runP_[Player::RUNP_ARRIVETIME_BASE_H + base] - ballTime) <= CLOSE_PLAY_TIME;
}

/// True once he is gone.
bool WalkOff(Player& runner, QueuedCommand& script, int benchSide) {
    runner.goalPos_ = Map::GetBenchPosCenter(benchSide);
    const bool arrived = runner.SetMoveParam(runner.goalPos_, WALK_OFF_SPEED);
    runner.OnFlag(Player::FLAG_MOTION_SPEEDUP);
    runner.OffFlag(Player::FLAG_MOVE_CHANGEDIRECT);
    runner.SetDirectFrom2Pos(runner.pos_, runner.goalPos_);
    // The counter stands first in the condition so that it advances on each call, whether or not
    // he has arrived.
    if (++script[COUNTER] < MAX_WALK_OFF_TIME && !arrived) return false;
    // Marks him for removal; the list of runners is not touched here.
    runner.OnFlag(Player::FLAG_RUNNER_DELETE);
    return true;
}

// A runner coming back to a base slides the opposite way from one going on to it. For base 2 with
// WHOLE_WAY at 100, a progress of 185 is still short of it and 215 is past it. Home has a single
// direction, since it is approached from third alone.
int SlideFacing(int base, int progress) {
    const bool isPastIt = progress >= base * WHOLE_WAY;
    switch (base) {
        case GameManager::BASE_HOME: return Player::DIRECT_DOWN_LEFT;
        case GameManager::BASE_1: return isPastIt ? Player::DIRECT_DOWN_LEFT : Player::DIRECT_DOWN_RIGHT;
        case GameManager::BASE_2: return isPastIt ? Player::DIRECT_DOWN_RIGHT : Player::DIRECT_UP_RIGHT;
        case GameManager::BASE_3: return isPastIt ? Player::DIRECT_UP_RIGHT : Player::DIRECT_UP_LEFT;
        default: return Player::DIRECT_DOWN_RIGHT;
    }
}

// The cells are integers, so the goal loses its fractions and may lie up to a unit from the base
// on each axis.
QueuedCommand SlideCommand(int opcode, const Vector3D& goal, int base) {
    return {opcode, 0, static_cast<int>(goal.x_), static_cast<int>(goal.z_), base};
}

/// A slide has no push of its own: it lives on the speed that he brings into it. True once it is over.
bool Slide(Player& runner, QueuedCommand& script, int seb) {
    if (++script[COUNTER] == 1) {
        runner.v_ = {runner.v_.x_ * SLIDE_BOOST, runner.v_.y_, runner.v_.z_ * SLIDE_BOOST};
        const int facing = SlideFacing(script[GOAL_BASE], runner.runP_[Player::RUNP_BASE_PROCESS_ALL]);
        runner.ChangeDirect8(facing);
        runner.ChangeDirect4(facing);
    }
    if (!runner.IsSeb(seb)) runner.ChangeSeb(seb);
    runner.OnFlag(Player::FLAG_SLIDING_FRICTION);
    runner.OffFlag(Player::FLAG_MOVE_CHANGEDIRECT);
    // Taken from the command on each frame, because goalPos_ is shared with the other movements.
    runner.goalPos_.Set(script[GOAL_X], 0, script[GOAL_Z]);
    // The time limit ends a slide that comes to rest short of the base.
    return Distance(runner.pos_, runner.goalPos_) < Player::MOVE_GOAL_LEN ||
           script[COUNTER] >= MAX_SLIDE_TIME;
}

}  // namespace

// The frame count starts again with the state. Walking off, running and the late safe call all
// depend on the state kept here, so changes should go through this method.
void Player::ChangeRunState(int runState) {
    runP_[RUNP_STATE] = runState;
    runP_[RUNP_STATECNT] = 0;
    if (runState == RUNPSTATE_OUT || runState == RUNPSTATE_HOMEIN) GetPlayerData()->End_matchAura();
    if (runState == RUNPSTATE_RUNNER) StartRunning();
}

// Prepares a batter to run from the box to first, with no base reached yet.
void Player::StartRunning() {
    const auto& side = GetTeam().offencePlayerList_;
    int id = 0;
    // Takes the lowest id that nobody in the list has: with 0 and 2 in use he gets 1. IsSameRunner
    // compares these ids, so two runners must not share one.
    while (std::ranges::any_of(side, [id](const auto& member) { return member->runP_[RUNP_RUNNERID] == id; }))
        ++id;
    runP_[RUNP_RUNNERID] = id;
    runP_[RUNP_MOVEPOINTINDEX] = 0;
    runP_[RUNP_BASE_ARRIVE] = NO_BASE;
    Set_baseStart(NO_BASE);
    SetRunningNextBase(GameManager::BASE_1, GameManager::BASE_HOME, WHOLE_WAY);
}

// The base he must return to after a caught fly; SetRunnningOnBase compares with it.
void Player::Set_baseStart(int baseId) {
    runP_[RUNP_BASE_START] = baseId;
}

// Sends him along one leg. A process of WHOLE_WAY takes him to the base itself, and a smaller one
// makes him hold at that part of the way, in which case he neither slides nor reaches a base.
void Player::SetRunningNextBase(int goBaseId, int startBaseId, int baseProcess) {
    runP_[RUNP_BASE_NEXT] = runP_[RUNP_BASE_NEXT_BASE_GOAL] = goBaseId;
    runP_[RUNP_BASE_NEXTCNT] = 0;
    runP_[RUNP_BASE_NEXT_BASE_START] = startBaseId;
    runP_[RUNP_BASE_NEXT_BASE_PROCESS] = baseProcess;
}

// Called when a base is reached, from a run or in the middle of a slide. A slide passes false for
// resetSpeed, since it still needs its speed to go on.
void Player::SetRunnningOnBase(int baseId, bool resetSpeed) {
    runP_[RUNP_BASE_ARRIVE] = baseId;
    // After a caught fly, touching the base he started from fulfils his duty to return.
    if (GetEnemyTeam().IsFlyOutGet() && baseId == runP_[RUNP_BASE_START]) runP_[RUNP_RETURN_FLYOUT] = 1;
    if (baseId == GameManager::BASE_HOME) GetTeam().Proc_homeIn(*this);
    if (resetSpeed) v_ = {};
}

void Player::Reset_goBaseInfo() {
    runP_[RUNP_GOBASE] = -1;
    runP_[RUNP_GOBASE_CNT] = 0;
    runP_[RUNP_GOBASE_CHANGENUM] = 0;
}

// Refreshes the progress that the distances between runners are taken from, so it has to follow
// his movement and precede those checks.
void Player::Update_baseProcess() {
    const auto [leg, progress] = ProgressAt(*this, pos_);
    runP_[RUNP_BASE_PROCESS] = leg;
    runP_[RUNP_BASE_PROCESS_ALL] = progress;

    // Standing is judged once in ten frames, because the progress of a single frame is too small
    // to tell. A count of 3 therefore stands for about 30 frames without real progress.
    if (runP_[RUNP_STATECNT] % STANDING_CHECK_TIME != 0) return;
    const bool hasMoved = std::abs(progress - runP_[RUNP_BASE_PROCESS_ALL_OLD]) > STANDING_PROGRESS;
    runP_[RUNP_UNCHANGEPOS_CNT] = hasMoved ? 0 : runP_[RUNP_UNCHANGEPOS_CNT] + 1;
    runP_[RUNP_BASE_PROCESS_ALL_OLD] = progress;
}

// Compares player ids with the head of the batting side's list, and is false for the fielding side
// or an empty list.
bool Player::IsFirstRunner() const {
    const Team& team = GetTeam();
    return team.IsOffenceTern() && !team.offencePlayerList_.IsEmpty() &&
           team.offencePlayerList_[0]->paramI_[PARAMI_PLAYERID] == paramI_[PARAMI_PLAYERID];
}

bool Player::IsOnBase(int baseId) const {
    return DistanceToBase(pos_, baseId) < BASE_AROUND_LEN;
}

bool Player::IsOnBase() const {
    return GetOnBaseId() != NO_BASE;
}

// Bases are tried in order of their numbers, so the lowest would win if he were near two. NO_BASE
// means that he is between bases.
int Player::GetOnBaseId() const {
    for (int base = 0; base < GameManager::BASE_MAX; ++base) {
        if (IsOnBase(base)) return base;
    }
    return NO_BASE;
}

bool Player::IsRunningGoFront() const {
    const int goal = runP_[RUNP_BASE_NEXT_BASE_GOAL];
    // The goal goes through RunningOrder and the start does not, because home is the end of the
    // way as a goal but its beginning as a start.
    return RunningOrder(goal) > runP_[RUNP_BASE_NEXT_BASE_START];
}

// Looks both ahead and behind, leaving out the runner himself, whose distance would be 0.
bool Player::IsExistNearRunner(int termProcessDis) const {
    return std::ranges::any_of(GetTeam().offencePlayerList_, [&](const auto& other) {
        return !IsSameRunner(*this, *other) && ProgressApart(*this, *other) < termProcessDis;
    });
}

bool Player::IsClosingOnRunner(const Vector3D& from, int termProcessDis) const {
    // Progress counts from the furthest base reached, so a runner sent back after a caught fly reads the same
    // on every step of his way back as a team-mate standing on that base. Only a move that closes the gap
    // is refused; one that keeps or widens it would otherwise leave the runner short of his base for good.
    const int before = ProgressAt(*this, from).all;
    return std::ranges::any_of(GetTeam().offencePlayerList_, [&](const auto& other) {
        // For a limit of 20 and a team-mate at 100: going from 125 to 115 narrows the gap from 25
        // to 15 and counts. Going from 105 to 115 also ends at 15 but widens the gap, so it does
        // not.
        const int apart = ProgressApart(*this, *other);
        const int apartBefore = std::abs(before - other->runP_[RUNP_BASE_PROCESS_ALL]);
        return !IsSameRunner(*this, *other) && apart < termProcessDis && apart < apartBefore;
    });
}

// The list is ordered from the batter forward, so the runner ahead is the next entry. Besides
// answering, it stores him in frontRunner, or null if there is none, even when the answer is
// false.
bool Player::IsExistFrontRunnerOnBaseWait() {
    const auto& side = GetTeam().offencePlayerList_;
    const auto self =
        std::ranges::find_if(side, [this](const auto& member) { return IsSameRunner(*this, *member); });
    // Greater than 1 means that an entry follows his own; a runner who is not in the list gives 0
    // and is covered as well.
    const auto ahead = side.end() - self > 1 ? self[1] : nullptr;
    frontRunner = ahead;
    return ahead && ProgressApart(*this, *ahead) < WHOLE_WAY && ahead->runP_[RUNP_ONBASE_CNT] >= SETTLED_TIME;
}

// A slide needs a base as its goal, no team-mate close by, the right distance and a ball that
// threatens him in space or in time.
bool Player::IsActSliding() const {
    if (IsAwardingBase() || IsExistNearRunner(SLIDE_ROOM) || runP_[RUNP_BASE_NEXT_BASE_PROCESS] != WHOLE_WAY)
        return false;
    // The leg counts from the last base reached, so a runner going back has exactly that much
    // left. With WHOLE_WAY at 100, 86 going forward leaves 14, and 16 going back leaves 16; both
    // allow a slide.
    const int toGo = IsRunningGoFront() ? WHOLE_WAY - runP_[RUNP_BASE_PROCESS] : runP_[RUNP_BASE_PROCESS];
    if (std::abs(toGo - SLIDE_DISTANCE) > SLIDE_WINDOW) return false;
    return Distance(MatchBall().pos_, pos_) < SLIDE_BALL_DISTANCE ||
           IsClosePlay(*this, runP_[RUNP_BASE_NEXT_BASE_GOAL]);
}

// One frame of following the plan: find the goal, steer, perhaps begin a slide, then settle a tag
// and lastly an arrival.
void Player::Proc_instruction_runner() {
    // While the ball is dead he just walks to his place; slides, tags and arrivals are not looked
    // at.
    if (const auto place = WaitingPlace(*this)) {
        goalPos_ = *place;
        SetMoveParam(goalPos_);
        return;
    }
    ++runP_[RUNP_BASE_NEXTCNT];
    const Goal goal = NextGoal(*this);
    goalPos_ = goal.pos;
    // Placed on the goal first, he is found to have arrived by the SetMoveParam that follows.
    if (SkipsRunning(*this)) pos_ = goalPos_;
    const bool arrived = SetMoveParam(goalPos_, 1, goal.stops);

    // This queues the slide and nothing more, so the tag and arrival below are still checked on
    // this frame.
    if (IsActSliding()) {
        const int base = runP_[RUNP_BASE_NEXT_BASE_GOAL];
        AddScript_runnerSliding(Map::GetPosFromBase(base), base);
    }
    // The tag comes before the arrival, so a runner who is caught on this frame is not given the
    // base as well.
    if (const auto tagger = Tagger(*this))
        return tagger->GetTeam().Proc_out(Team::OUTYPE_TOUCHOUT, NO_BASE, *this);
    if (arrived) Arrive(*this);
}

void Player::Proc_instruction_out() {
    AddScript_runnerOut();
}

void Player::Proc_instruction_homeIn() {
    AddScript_runnerHomeIn();
}

void Player::AddScript_changeRunPState(int runState) {
    AddScript({SCR_RUNNER_CHANGESTATE, runState});
}

bool Player::ProcScript_runnerChangeState(QueuedCommand& script) {
    ChangeRunState(script[NEW_STATE]);
    return true;
}

void Player::AddScript_runnerOut() {
    AddScript({SCR_RUNNER_OUT, 0});
}

// He leaves on the side that he is nearer to, first or third, and not necessarily toward his own
// team's bench.
bool Player::ProcScript_runnerOut(QueuedCommand& script) {
    const int corner = Team::GetNearPositionFrom2Pos(pos_, GameManager::POSITION_1, GameManager::POSITION_3);
    return WalkOff(*this, script, corner == GameManager::POSITION_1 ? 0 : 1);
}

void Player::AddScript_runnerHomeIn() {
    AddScript({SCR_RUNNER_HOMEIN, 0});
}

// A scorer walks to his own team's bench. His running pose and facing are put back once the walk
// is over, not before.
bool Player::ProcScript_runnerHomeIn(QueuedCommand& script) {
    if (!WalkOff(*this, script, paramI_[PARAMI_TEAMID])) return false;
    OffFlag(FLAG_HIGHTOUCHRUN);
    ChangeSeb(SEB_CHARA_RUN);
    ChangeDirect8(GetTeam().IsUserTeam() ? DIRECT_DOWN_RIGHT : DIRECT_UP_RIGHT);
    return true;
}

void Player::AddScript_runnerSliding(const Vector3D& goalPos, int baseId) {
    AddScript(SlideCommand(SCR_RUNNER_SLIDING, goalPos, baseId));
}

// Adds to the shared slide the sound, the reaching of the base and an exact stop on it.
bool Player::ProcScript_runnerSliding(QueuedCommand& script) {
    const bool isOver = Slide(*this, script, SEB_CHARA_SLIDING);
    if (script[COUNTER] == 1) AppData::GetInstance().PlaySe(RESSOUND_SND_SE_SLIDING_B);
    // He has the base as soon as he is near it, not when the slide ends. Another base that he
    // happens to touch does not count.
    if (const int base = GetOnBaseId(); base != NO_BASE && base == runP_[RUNP_BASE_NEXT])
        SetRunnningOnBase(base, false);

    if (isOver) {
        // Leftover speed would carry him off the base after the slide.
        v_ = {};
    } else if (GameUtil::Ch_movePointOver(pos_, v_, goalPos_) &&
               Distance(pos_, goalPos_) < Distance(v_, {})) {
        v_ = {goalPos_.x_ - pos_.x_, 0, goalPos_.z_ - pos_.z_};
    }
    return isOver;
}

void Player::AddScript_runnerHeadSliding(const Vector3D& goalPos, int baseId) {
    AddScript(SlideCommand(SCR_RUNNER_HEADSLIDING, goalPos, baseId));
}

// Uses the shared slide alone, so it ends at the goal or at the time limit, without the sound or
// the exact stop of the other slide.
bool Player::ProcScript_runnerHeadSliding(QueuedCommand& script) {
    return Slide(*this, script, SEB_CHARA_HEADSLIDING);
}

}  // namespace game
