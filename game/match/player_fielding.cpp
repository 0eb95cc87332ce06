// Where a fielder without the ball goes: to meet it, to a base, behind a team-mate, or nowhere.
#include <algorithm>
#include <limits>

#include "game/match/play_terms.h"
#include "game/world/scene_place.h"

namespace game {
namespace {

using namespace play;

constexpr int MAX_ARRIVE_TIME = 300;
// Counted in points of the ball's recorded path, one for each frame.
constexpr int LOOK_AHEAD = 50;
/// A fielder calls for a fly when he is under it this many frames before it lands.
constexpr int EASY_FLY_TIME = 20;
// How far short of his team-mate a back-up stops.
constexpr float OUTFIELD_BACKUP_GAP = 100;
constexpr float INFIELD_BACKUP_GAP = 50;
/// The relay point shifts all the time, so the relay man's legs keep going for this long after he is there.
constexpr int RELAY_RUN_ON_TIME = 4;

// Keeps the goal in the fielder as well as moving him towards it. True once he has arrived.
bool RunTo(Player& fielder, const Vector3D& goal) {
    fielder.goalPos_ = goal;
    return fielder.SetMoveParam(goal);
}

// Called again and again while a fielder waits, so a pose already taken is left alone rather than
// begun anew.
void TakePose(Player& fielder, int seb) {
    if (!fielder.IsSeb(seb)) fielder.ChangeSeb(seb);
}

void Watch(Player& fielder) {
    fielder.SetSebF(0);
    fielder.SetDirectFrom2Pos(fielder.pos_, MatchBall().posShadow_);
}

/// True once he is there.
bool RunToAndWatch(Player& fielder, const Vector3D& goal) {
    if (!RunTo(fielder, goal)) return false;
    fielder.ChangeSeb(Player::SEB_CHARA_RUN);
    Watch(fielder);
    return true;
}

/// Finds where a throw comes within reach of `target`, or else where it passes nearest. True for the first.
bool FindNearIndex(const Ball& ball, const Vector3D& target, int& nearIndex) {
    // Stays -1 if the path ends while the ball is still coming nearer, or if it is too high
    // throughout. Proc_catchBall_baseAround has to be ready for that.
    nearIndex = -1;
    float nearest = std::numeric_limits<float>::max();
    for (int frame = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
         frame < ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME]; ++frame) {
        const Vector3D& point = ball.movePosData_[frame];
        // Points above catching height count neither as within reach nor as nearest.
        if (point.y_ >= Player::BALL_CATCH_ABLE_HEIGHT) continue;
        const float distance = Distance(point, target);
        // The distance has begun to grow, so the frame before was the nearest. With distances of
        // 90, 60 and 70, all out of reach, the index is that of the 60. The first point compared
        // can't end up here, as the nearest distance starts at the largest float.
        if (nearest < distance) {
            nearIndex = frame - 1;
            return false;
        }
        if (distance < Player::BALL_CATCH_ABLE_LEN) {
            nearIndex = frame;
            return true;
        }
        nearest = distance;
    }
    return false;
}

bool IsLow(const Vector3D& point) {
    return point.y_ < Player::BALL_CATCH_ABLE_HEIGHT_DEFFENCE;
}

/// The coming points of the ball's recorded path, at most `count` of them.
Span<Vector3D> PathAhead(const Ball& ball, int count) {
    const int now = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    // At frame 40 of a path of 60, a count of 50 yields only 20 points. With nothing left the span
    // is empty, and no pointer past the path is formed. The span looks into the ball's own data
    // and is no copy.
    const int left = ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] - now;
    return left > 0 ? Span<Vector3D>(&ball.movePosData_[now], std::min(left, count)) : Span<Vector3D>();
}

bool RollsToHim(const Player& fielder, const Ball& ball) {
    return std::ranges::any_of(PathAhead(ball, LOOK_AHEAD), [&](const Vector3D& point) {
        return IsLow(point) && Distance(point, fielder.pos_) < Player::BALL_CATCH_ABLE_LEN_DEFFENCE;
    });
}

/// The first point of the path that he reaches before the ball, or else the one where he is least late.
Vector3D InterceptionPoint(const Player& fielder, const Ball& ball) {
    // One point more than the loop examines, so that the point at index 50 can serve as the goal
    // when none of the others will do. If the path is shorter, the ball's present place serves.
    const Span<Vector3D> path = PathAhead(ball, LOOK_AHEAD + 1);
    Vector3D best = path.Size() > LOOK_AHEAD ? path[LOOK_AHEAD] : ball.pos_;
    int bestMargin = std::numeric_limits<int>::min();
    // Stops at the first point with frames to spare. If he needs 15 frames to a point 12 ahead,
    // the margin is -3 and the search goes on; 18 frames to a point 20 ahead give 2, and that
    // point is taken.
    for (int ahead = 0; ahead < std::min(path.Size(), LOOK_AHEAD) && bestMargin <= 0; ++ahead) {
        const Vector3D& point = path[ahead];
        // Infielders do not chase the ball beyond the infield; outfielders consider the whole
        // path.
        if (!IsLow(point) || (fielder.IsInFieldPlayer() && !fielder.gameManager_->IsInField(point))) continue;
        const int margin = ahead - FramesTo(fielder, point);
        // On equal margins the earlier point stays.
        if (margin <= bestMargin) continue;
        best = point;
        bestMargin = margin;
    }
    return best;
}

// The man in support stands behind the main fielder, and others behind the second one. If that
// role is not filled, they line up behind the man in support.
void BackUp(Player& fielder) {
    const Team& team = fielder.GetTeam();
    auto mate = team.GetDeffenceRolePlayer(HasRole(fielder, Team::DEFFENCEROLEFLAG_SUPORT)
                                               ? Team::DEFFENCEROLEFLAG_MAIN
                                               : Team::DEFFENCEROLEFLAG_MAINSUB);
    if (!mate) mate = team.GetDeffenceRolePlayer(Team::DEFFENCEROLEFLAG_SUPORT);
    const float gap = fielder.IsOutFieldPlayer() ? OUTFIELD_BACKUP_GAP : INFIELD_BACKUP_GAP;
    RunToAndWatch(fielder, GameUtil::GetPosFrom2Pos_Len(fielder.pos_, Require(mate).pos_, gap));
}

void GoOutForRelay(Player& fielder) {
    const Ball& ball = MatchBall();
    // While the ball is in flight the relay is set up for its landing point, and afterwards for
    // where it is now.
    const bool isInAir = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT] < ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME];
    const Vector3D goal =
        fielder.GetTeam().GetRelayPos(PositionOf(fielder), isInAir ? ball.fallPos_ : ball.posShadow_);

    // Read before the run, because arriving changes the pose, which restarts this counter. Putting
    // the old value back for the first four frames keeps the legs moving, and from the fifth he
    // stands. Having to run again clears the count.
    const int stride = fielder.paramI_[Player::PARAMI_SEBCNT];
    int& framesThere = fielder.paramI_[Player::PARAMI_CONTINUE_MOVEFINISHCNT];
    if (!RunToAndWatch(fielder, goal)) {
        framesThere = 0;
    } else if (++framesThere <= RELAY_RUN_ON_TIME) {
        fielder.paramI_[Player::PARAMI_SEBCNT] = stride;
    }
}

// Holds for an outfielder once the ball has been fielded and is inside the infield.
bool IsOutOfThePlay(const Player& fielder) {
    const GameManager& match = *fielder.gameManager_;
    return fielder.IsOutFieldPlayer() && match.IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH) &&
           match.IsInField(MatchBall().pos_);
}

// A fielder can carry several roles at once, and the first match in this order wins: going for the
// ball comes before covering a base, and that before backing up.
void PlayRole(Player& fielder) {
    if (HasRole(fielder, Team::DEFFENCEROLEFLAG_MAIN | Team::DEFFENCEROLEFLAG_MAINSUB)) {
        fielder.Proc_instruction_ballCatch();
    } else if (const int base = CoveredBase(fielder); base != NO_BASE) {
        RunToAndWatch(fielder, Map::GetPosFromBase(base));
    } else if (HasRole(fielder, Team::DEFFENCEROLEFLAG_SUPORT | Team::DEFFENCEROLEFLAG_MAINSUB_SUPORT)) {
        BackUp(fielder);
    } else if (HasRole(fielder, Team::DEFFENCEROLEFLAG_RELAY)) {
        GoOutForRelay(fielder);
    } else if (HasRole(fielder, Team::DEFFENCEROLEFLAG_WAITING)) {
        Watch(fielder);
    } else if (HasRole(fielder, Team::DEFFENCEROLEFLAG_CHEER)) {
        // Returns without touching pose or direction, so the cheer is not disturbed.
        return;
    } else if (IsOutOfThePlay(fielder)) {
        fielder.Proc_deffence_movePositionPos();
    } else {
        Watch(fielder);
    }
}

// The pitcher and the catcher take their own poses; the rest keep the one they have, set to its
// first cell.
void StandReady(Player& fielder) {
    if (fielder.IsPitcher()) TakePose(fielder, Player::SEB_CHARA_DEFENCE);
    if (fielder.IsCatcher()) TakePose(fielder, Player::SEB_CHARA_CATCHER);
    fielder.SetSebF(0);
}

bool IsBreakInPlay(int step) {
    // Relies on the numeric order of the steps: a step inserted before P11_PITCHER_SETUP counts as
    // a break.
    return step < GameManager::STEP_MAIN_P11_PITCHER_SETUP || step == GameManager::STEP_MAIN_P25_FOUL ||
           step == GameManager::STEP_MAIN_P26_HOMERUN || step == GameManager::STEP_MAIN_P27_HOMERUN_AFTER;
}

}  // namespace

int Player::GetMoveArriveTime(float dis) const {
    // Beyond the table he keeps its last speed.
    const int last = moveSpeedAry_.Size() - 1;
    // Adds up the speed table frame by frame until the distance is covered. With speeds 2, 4 and 6
    // and a distance of 14, the sums are 2, 6, 12 and 18, so the answer is 4. A distance of 0
    // still takes 1, and one out of reach gives the maximum.
    float covered = 0;
    for (int frame = 1; frame < MAX_ARRIVE_TIME; ++frame) {
        covered += moveSpeedAry_[std::min(frame - 1, last)];
        if (covered >= dis) return frame;
    }
    return MAX_ARRIVE_TIME;
}

// Besides naming the kind of catch, this stores the nearest path index for a throw, which the two
// around variants then use. It has to run before them in the same frame.
int Player::GetDeffenceCatchType(Ball& ball) {
    // The catcher's return to the pitcher needs no search of the path, so the stored index is left
    // as it was.
    if (gameManager_->IsStep(GameManager::STEP_MAIN_P30_BALL_RETURN) &&
        ball.paramI_[Ball::PARAMI_MOVE_FROMCHARA] == GameManager::POSITION_CATCHER) {
        return DEFFENCE_CATCHTYPE_CHARA;
    }
    if (gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) {
        return GetTeam().IsCatchMode_FlyToGrounder() ? DEFFENCE_CATCHTYPE_GROUNDER : DEFFENCE_CATCHTYPE_FLY;
    }
    if (!gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P10_CATCH))
        return DEFFENCE_CATCHTYPE_GROUNDER;

    int& nearIndex = paramI_[PARAMI_DEFFENCE_CATCH_NEARINDEX];
    // A throw to a base is measured against the base, and any other throw against where the
    // fielder stands.
    if (ball.paramI_[Ball::PARAMI_MOVE_SETTYPE] == Ball::SETTYPE_BASE) {
        const Vector3D& base = Map::POSITION_BASEPOS[ball.paramI_[Ball::PARAMI_MOVE_GOPOSITION]];
        return FindNearIndex(ball, base, nearIndex) ? DEFFENCE_CATCHTYPE_BASE
                                                    : DEFFENCE_CATCHTYPE_BASE_AROUND;
    }
    return FindNearIndex(ball, pos_, nearIndex) ? DEFFENCE_CATCHTYPE_CHARA : DEFFENCE_CATCHTYPE_CHARA_AROUND;
}

void Player::Proc_instruction_ballCatch() {
    Ball& ball = MatchBall();
    // Once someone holds the ball, nobody goes for it any more.
    if (!ball.havePlayer_.expired()) return;
    switch (GetDeffenceCatchType(ball)) {
        case DEFFENCE_CATCHTYPE_FLY: return Proc_catchBall_fly();
        case DEFFENCE_CATCHTYPE_BASE: return Proc_catchBall_base();
        case DEFFENCE_CATCHTYPE_BASE_AROUND: return Proc_catchBall_baseAround();
        case DEFFENCE_CATCHTYPE_CHARA: return Proc_catchBall_chara();
        case DEFFENCE_CATCHTYPE_CHARA_AROUND: return Proc_catchBall_charaAround();
        case DEFFENCE_CATCHTYPE_GROUNDER: return Proc_catchBall_grounder_ver2();
    }
}

void Player::Proc_catchBall_fly() {
    const Ball& ball = MatchBall();
    // Nothing below happens until he is under the ball.
    if (!RunTo(*this, ball.catchPos_)) return;
    const int timeLeft = ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] - ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    // The cell lets him call only once until it is cleared. Arriving 30 frames before the landing
    // he calls; with 15 left he just gets ready.
    if (timeLeft >= EASY_FLY_TIME && ballHolderP_[BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] == 0) {
        ballHolderP_[BALLHOLDERP_FUKIDASHI_DEFFENCE_FLYOK] = 1;
        Regist_charaFukidashi_player(FUKIDASHI_PLAYER_DEFFENCE_FLYOK);
    }
    TakePose(*this, SEB_CHARA_DEFENCE);
    SetSebF(HIGH_CATCH_CELL);
    FaceAgainst(*this, ball);
}

void Player::Proc_catchBall_base() {
    const Ball& ball = MatchBall();
    if (RunTo(*this, Map::POSITION_BASEPOS[ball.paramI_[Ball::PARAMI_MOVE_GOPOSITION]]))
        Proc_catchBall_chara();
}

void Player::Proc_catchBall_baseAround() {
    const Ball& ball = MatchBall();
    // Comes from the search that GetDeffenceCatchType made just before. With -1 there is no
    // nearest point, and he heads for the ball itself.
    const int nearIndex = paramI_[PARAMI_DEFFENCE_CATCH_NEARINDEX];
    if (RunTo(*this, nearIndex == -1 ? ball.pos_ : ball.movePosData_[nearIndex])) FaceAgainst(*this, ball);
}

void Player::Proc_catchBall_chara() {
    FaceAgainst(*this, MatchBall());
    SetSebF(0);
}

// The movement is the same as at a base; only the index differs, having been measured from his own
// place.
void Player::Proc_catchBall_charaAround() {
    Proc_catchBall_baseAround();
}

// If the ball will come within reach by itself he goes straight at it, otherwise to the point
// where he can cut it off. The goal is put on the ground, as either may lie above it.
void Player::Proc_catchBall_grounder_ver2() {
    const Ball& ball = MatchBall();
    // The target of a slow roller never repeats, so it never settles: he then follows the latest one.
    goalPos_ = OnGround(RollsToHim(*this, ball) ? ball.pos_ : InterceptionPoint(*this, ball));
    Update_deffencePos(goalPos_);
    if (SetMoveParam(goalPos_)) FaceAgainst(*this, ball);
}

void Player::Proc_instruction_ballCatch_pitcherThrow() {
    // He turns only on arrival, so that the direction of his run is not overridden on the way.
    if (RunTo(*this, Map::POSITION_POS[PositionOf(*this)])) ChangeDirect8(DIRECT_RIGHT);
    TakePose(*this, SEB_CHARA_CATCHER);
    SetSebF(0);
}

// During breaks everyone returns to position, and in the main defence step the roles decide. In
// the remaining steps only the main fielder goes for the ball, and the others stand ready.
void Player::Proc_instruction_deffence() {
    if (IsBreakInPlay(gameManager_->GetStep())) {
        Proc_deffence_movePositionPos();
    } else if (gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE)) {
        PlayRole(*this);
    } else if (HasRole(*this, Team::DEFFENCEROLEFLAG_MAIN)) {
        Proc_instruction_ballCatch();
    } else {
        StandReady(*this);
    }
}

}  // namespace game
