// The searches that pick a fielder for a ball or a base. Ties go to the lower position unless said otherwise.
#include <algorithm>
#include <optional>

#include "game/match/play_terms.h"

namespace game {
namespace {

using namespace play;

/// Positions from `first` to `last`.
struct Positions {
    // Both ends are included. ALL_NINE relies on the position numbers running without a gap from
    // the pitcher to right field.
    int first, last;
};
constexpr Positions INFIELD = {GameManager::POSITION_PITCHER, GameManager::POSITION_SHORT};
constexpr Positions OUTFIELD = {GameManager::POSITION_LEFT, GameManager::POSITION_RIGHT};
constexpr Positions ALL_NINE = {INFIELD.first, OUTFIELD.last};

// Frames of the ball's path that are searched from the present one; the search ends sooner where
// the path's usable data ends.
constexpr int LOOK_AHEAD = 50;
/// A fielder is still sent for a grounder that he would miss by this many frames.
constexpr int TOLERATED_DELAY = 10;
/// A fly is caught only by a fielder who is under it this many frames early.
constexpr int SETTLING_TIME = 3;

// Good for comparing distances only, as no root is taken.
float SquaredDistance(const Vector3D& a, const Vector3D& b) {
    const Vector3D way = GameUtil::Sub(a, b);
    return GameUtil::Dot(way, way);
}

/// The index from `first` to `last` whose point is nearest to `pos`.
template <class PointOf>
int NearestIndex(int first, int last, const Vector3D& pos, PointOf pointOf) {
    int nearest = first;
    for (int index = first + 1; index <= last; ++index) {
        if (Distance(pointOf(index), pos) < Distance(pointOf(nearest), pos)) nearest = index;
    }
    return nearest;
}

// Measures from where the fielders stand now, not from the spots of their positions. Each position
// in the range is expected to be filled.
std::shared_ptr<Player> Nearest(const Team& team, Positions among, const Vector3D& pos) {
    const auto placeOf = [&](int position) { return Require(team.deffencePlayerAry_[position]).pos_; };
    return team.deffencePlayerAry_[NearestIndex(among.first, among.last, pos, placeOf)];
}

/// Follows the ball to the first low point of its path for which `rate` accepts a fielder's frames to spare,
/// and sends the fielder with the best rating there.
template <class Rate>
std::shared_ptr<Player> FindInterceptor(const Team& team, Positions among, Rate rate) {
    const Ball& ball = MatchBall();
    const int now = ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    const int end = std::min(now + LOOK_AHEAD, ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME]);
    for (int frame = now; frame < end; ++frame) {
        const Vector3D& point = ball.movePosData_[frame];
        // The ball is still too high to be caught here, however early a fielder could arrive.
        if (point.y_ > Player::BALL_CATCH_ABLE_HEIGHT) continue;

        std::shared_ptr<Player> best;
        std::optional<int> bestRating;
        for (int position = among.first; position <= among.last; ++position) {
            const auto& fielder = team.deffencePlayerAry_[position];
            // The frames to spare are the ball's time to this point less the fielder's. If the
            // ball needs 30 frames and he needs 34, he has -4, which PreferEarliest accepts and
            // PreferJustInTime refuses.
            const std::optional<int> rating = rate(frame - now - FramesTo(Require(fielder), point));
            // An empty optional compares below every number, so this skips a refused fielder as
            // well as a worse one. It also skips an equal rating, which leaves a tie with the
            // lower position.
            if (rating <= bestRating) continue;
            best = fielder;
            bestRating = rating;
        }
        // Nobody was accepted for this frame, so a later point is tried. The first point with a
        // taker wins, even if a later one would give a better rating.
        if (!best) continue;
        // A side effect callers depend on: the chosen fielder remembers the meeting point.
        // Fielders picked by Nearest do not have it updated.
        best->grounderCatchPos_ = point;
        return best;
    }
    return nullptr;
}

// Rates by time to spare: with 12 and 5 frames, the fielder with 12 wins. Lateness is allowed down
// to -10.
std::optional<int> PreferEarliest(int spare) {
    return spare >= -TOLERATED_DELAY ? std::optional(spare) : std::nullopt;
}

// Negates the time to spare, so the smallest wins: 12 and 5 become -12 and -5, and -5 is the
// higher. A late fielder is refused.
std::optional<int> PreferJustInTime(int spare) {
    return spare >= 0 ? std::optional(-spare) : std::nullopt;
}

/// An infielder has the nearest outfielder behind him as second choice.
Vector<std::shared_ptr<Player>> NearestWithBackUp(const Team& team, Positions among, const Vector3D& pos) {
    const auto first = Nearest(team, among, pos);
    if (first->IsOutFieldPlayer()) return {first};
    return {first, Nearest(team, OUTFIELD, pos)};
}

}  // namespace

// A player who holds the ball is the sole answer, whatever pos is. Otherwise a point within the
// infield's radius is left to the infielders, with an outfielder as backup.
Vector<std::shared_ptr<Player>> Team::GetNearPlayerListFromPos(const Vector3D& pos) {
    if (const auto holder = MatchBall().havePlayer_.lock()) return {holder};
    return NearestWithBackUp(*this, gameManager_->IsInField(pos) ? INFIELD : ALL_NINE, pos);
}

Vector<std::shared_ptr<Player>> Team::GetGrounderBall_NearPlayer_ver2_field() {
    const Ball& ball = MatchBall();
    if (const auto holder = ball.havePlayer_.lock()) return {holder};

    Vector<std::shared_ptr<Player>> choices;
    const bool isInField = gameManager_->IsInField(ball.pos_);
    // Near home just the infielders compete for the first choice; farther out, all nine do.
    const auto first = FindInterceptor(*this, isInField ? INFIELD : ALL_NINE, PreferEarliest);
    if (first) choices.Add(first);
    if (isInField || (first && first->IsOutFieldPlayer())) {
        if (const auto second = FindInterceptor(*this, OUTFIELD, PreferEarliest)) choices.Add(second);
    }
    // With no meeting point found, the choice falls back on distance to the ball's present
    // position.
    return choices.IsEmpty() ? NearestWithBackUp(*this, ALL_NINE, ball.pos_) : choices;
}

// Gives a single fielder and allows no lateness, unlike the list above. The nearest one goes if
// nobody can be in time.
std::shared_ptr<Player> Team::GetGrounderBall_NearPlayer() {
    const Ball& ball = MatchBall();
    if (const auto holder = ball.havePlayer_.lock()) return holder;
    const auto interceptor = FindInterceptor(*this, ALL_NINE, PreferJustInTime);
    return interceptor ? interceptor : Nearest(*this, ALL_NINE, ball.pos_);
}

Vector<std::shared_ptr<Player>> Team::GetBaseNearList(int baseId) const {
    Array<int, PLAYER_NUM> positions;
    Array<float, PLAYER_NUM> distances;
    for (int position = 0; position < PLAYER_NUM; ++position) {
        positions[position] = position;
        // Measured once beforehand, since the sort compares the same fielders repeatedly. The
        // array stays indexed by position while `positions` is reordered.
        distances[position] = DistanceToBase(Require(deffencePlayerAry_[position]).pos_, baseId);
    }
    ExchangeSort(positions, [&](int a, int b) { return distances[a] < distances[b]; });

    Vector<std::shared_ptr<Player>> fielders;
    for (const int position : positions) fielders.Add(deffencePlayerAry_[position]);
    return fielders;
}

// Tells whether a fly will drop before the nearest fielder can settle under it. With 20 frames
// left, a fielder who needs 18 is too late, because 20 < 18 + 3; one who needs 17 still makes it,
// because 20 < 20 is false.
bool Team::IsCatchMode_FlyToGrounder() {
    if (!gameManager_->IsDeffenceStep(GameManager::DEFFENCESTEP_P01_FLY)) return false;
    const Ball& ball = MatchBall();
    const Player& fielder = *Nearest(*this, ALL_NINE, ball.catchPos_);
    // He is already at the spot, so the time left no longer matters.
    if (Distance(fielder.pos_, ball.catchPos_) < Player::MOVE_GOAL_LEN) return false;
    const int timeLeft =
        ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] - ball.paramI_[Ball::PARAMI_MOVEPOS_CNT];
    return timeLeft < FramesTo(fielder, ball.catchPos_) + SETTLING_TIME;
}

// These three give a tie to the second position.

int Team::GetNearPositionFrom2Pos(const Vector3D& pos, int positionId1, int positionId2) {
    // Compares the fixed spots of the two positions, whoever stands there; GetNearCharaPosFrom2Pos
    // compares the players themselves.
    return SquaredDistance(pos, Map::POSITION_POS[positionId1]) <
                   SquaredDistance(pos, Map::POSITION_POS[positionId2])
               ? positionId1
               : positionId2;
}

int Team::GetFarPositionFrom2Pos(const Vector3D& pos, int positionId1, int positionId2) {
    return SquaredDistance(pos, Map::POSITION_POS[positionId1]) >
                   SquaredDistance(pos, Map::POSITION_POS[positionId2])
               ? positionId1
               : positionId2;
}

int Team::GetNearCharaPosFrom2Pos(const Vector3D& pos, int positionId1, int positionId2) const {
    const auto distance = [&](int position) {
        return SquaredDistance(pos, Require(deffencePlayerAry_[position]).pos_);
    };
    return distance(positionId1) < distance(positionId2) ? positionId1 : positionId2;
}

// With isBasePosition the positions' fixed spots are compared, otherwise the fielders' present
// places.
int Team::GetNearPosition(const Vector3D& pos, bool isBasePosition) const {
    if (!isBasePosition) return PositionOf(*Nearest(*this, ALL_NINE, pos));
    return NearestIndex(ALL_NINE.first, ALL_NINE.last, pos, Map::GetPosFromPosition);
}

// Home counts as a base here and wins a tie, being the first index.
int Team::GetNearBase(const Vector3D& pos) {
    return NearestIndex(GameManager::BASE_HOME, GameManager::BASE_3, pos, Map::GetPosFromBase);
}

}  // namespace game
