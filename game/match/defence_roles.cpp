// Who fields the ball, who covers each base, who backs up and who relays. The roles last for one frame.
#include "game/match/play_terms.h"
#include "game/match/team.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

// Gives the fielding team its roles for the current frame, stored as flags per position.
// Update_deffenceRole wipes the flags and lets RoleSet choose among three plays from the defence
// step: a fly, a grounder, or a ball already fielded. The matching Assign function then adds the
// flags: for flies and grounders it names a main fielder and works the covers out from his
// position, and for a fielded ball it goes by who is nearest to each base. GetDeffenceRolePlayer
// and GetBaseCoverPlayer read the result back, so they answer for the last update.
constexpr int PITCHER = GameManager::POSITION_PITCHER;
constexpr int CATCHER = GameManager::POSITION_CATCHER;
constexpr int FIRST = GameManager::POSITION_1;
constexpr int SECOND = GameManager::POSITION_2;
constexpr int THIRD = GameManager::POSITION_3;
constexpr int SHORT = GameManager::POSITION_SHORT;
constexpr int LEFT = GameManager::POSITION_LEFT;
constexpr int CENTER = GameManager::POSITION_CENTER;
constexpr int RIGHT = GameManager::POSITION_RIGHT;

/// A fielder who takes the ball this near his base covers it as well.
constexpr float OWN_BASE_REACH = 200;
/// How far the relay man goes out from the base line, in percent of the way to the ball.
constexpr int RELAY_DEPTH = 20;

/// The position that covers each base. It starts as the usual one, with the second baseman at second.
struct Covers {
    // The functions below name just the bases that change and leave the rest to these defaults, so
    // changing a default changes each play that doesn't mention that base.
    int home = CATCHER;
    int first = FIRST;
    int second = SECOND;
    int third = THIRD;
};

// Meant for the two middle infielders: any position other than SECOND gives SECOND.
int OtherMiddleInfielder(int position) {
    return position == SECOND ? SHORT : SECOND;
}

int NearerMiddleInfielder(const Vector3D& pos) {
    return Team::GetNearPositionFrom2Pos(pos, SECOND, SHORT);
}

// Adds flags and removes none, so a fielder can hold a cover together with the main role, as when
// the first baseman takes the ball at his own bag.
void AssignCovers(Team& team, const Covers& covers) {
    team.OnDeffenceRoleFlag(covers.home, Team::DEFFENCEROLEFLAG_BASECOVER_H);
    team.OnDeffenceRoleFlag(covers.first, Team::DEFFENCEROLEFLAG_BASECOVER_1);
    team.OnDeffenceRoleFlag(covers.second, Team::DEFFENCEROLEFLAG_BASECOVER_2);
    team.OnDeffenceRoleFlag(covers.third, Team::DEFFENCEROLEFLAG_BASECOVER_3);
}

// When the excepted position is an infielder's, all three outfielders get the role.
void AssignOtherOutfielders(Team& team, int except, int role) {
    for (const int position : {LEFT, CENTER, RIGHT}) {
        if (position != except) team.OnDeffenceRoleFlag(position, role);
    }
}

void AssignSecondChoice(Team& team, const Vector<std::shared_ptr<Player>>& choices, int role) {
    // With a single candidate there is no second man, and the outfielders get no flag from here
    // either.
    if (choices.Size() < 2) return;
    const int position = PositionOf(*choices[1]);
    team.OnDeffenceRoleFlag(position, role);
    // The main fielder is not excepted. If the left fielder is main and the center fielder second,
    // left and right both receive this flag on top of what they hold.
    AssignOtherOutfielders(team, position, Team::DEFFENCEROLEFLAG_MAINSUB_SUPORT);
}

/// Flies and grounders are played alike in the outfield.
void AssignOutfieldPlay(Team& team, int main, const Vector3D& spot) {
    // A ball to left brings the second baseman to the bag and a ball to right the shortstop; for
    // center the nearer of the two goes. The other one becomes the relay man below, so cover and
    // relay are never the same player.
    const int atSecond = main == LEFT ? SECOND : main == RIGHT ? SHORT : NearerMiddleInfielder(spot);
    AssignCovers(team, {.second = atSecond});
    AssignOtherOutfielders(team, main, Team::DEFFENCEROLEFLAG_SUPORT);
    team.OnDeffenceRoleFlag(OtherMiddleInfielder(atSecond), Team::DEFFENCEROLEFLAG_RELAY);
}

Covers InfieldFlyCovers(int main, const Vector3D& landing) {
    const auto ownOr = [&](int standIn) {
        return Team::IsFlyCatchAndBaseCover(landing, main) ? main : standIn;
    };
    switch (main) {
        case PITCHER: return {.second = NearerMiddleInfielder(landing)};
        case CATCHER: return {.home = ownOr(PITCHER)};
        // The second baseman may be called over to first, so the shortstop takes second whether or
        // not that happens.
        case FIRST: return {.first = ownOr(SECOND), .second = SHORT};
        case SECOND: return {.second = SHORT};
        case THIRD: return {.third = ownOr(SHORT)};
        // The shortstop ends up here as well: the usual covers already have the second baseman at
        // second.
        default: return {};
    }
}

Covers InfieldGrounderCovers(const Player& fielder, const Vector3D& spot) {
    const int main = PositionOf(fielder);
    const auto ownOrPitcher = [main](const Vector3D& pos) {
        return Team::IsGrounderCatchAndBaseCover(pos, main) ? main : PITCHER;
    };
    switch (main) {
        // The nearer middle infielder is left free because AssignGrounderRoles sends him to
        // support the pitcher. Both places measure from fielder.pos_, so they agree on who that
        // is.
        case PITCHER: return {.second = OtherMiddleInfielder(NearerMiddleInfielder(fielder.pos_))};
        case CATCHER:
            // Home is judged by where the ball fell, not by the spot passed in, while second goes
            // to the middle infielder farther from the catcher.
            return {.home = ownOrPitcher(MatchBall().fallPos_),
                    .second = Team::GetFarPositionFrom2Pos(fielder.pos_, SECOND, SHORT)};
        case FIRST: return {.first = ownOrPitcher(spot), .second = SHORT};
        case SECOND: return {.second = SHORT};
        case THIRD: return {.third = ownOrPitcher(spot)};
        default: return {};
    }
}

void AssignFlyRoles(Team& team) {
    const Vector3D landing = MatchBall().fallPos_;
    const auto choices = team.GetNearPlayerListFromPos(landing);
    // The first candidate takes the ball, so the list must not be empty.
    const int main = PositionOf(*choices[0]);
    team.OnDeffenceRoleFlag(main, Team::DEFFENCEROLEFLAG_MAIN);
    if (choices[0]->IsInFieldPlayer()) {
        AssignCovers(team, InfieldFlyCovers(main, landing));
    } else {
        AssignOutfieldPlay(team, main, landing);
    }
    // Runs for infield and outfield flies alike, after the covers, and adds to what they set.
    AssignSecondChoice(team, choices, Team::DEFFENCEROLEFLAG_SUPORT);
}

void AssignGrounderRoles(Team& team) {
    const auto choices = team.GetGrounderBall_NearPlayer_ver2_field();
    const Player& fielder = *choices[0];
    team.OnDeffenceRoleFlag(PositionOf(fielder), Team::DEFFENCEROLEFLAG_MAIN);
    // A grounder that reaches an outfielder is played like a fly to him, and this return skips the
    // second choice that flies and infield grounders get.
    if (!fielder.IsInFieldPlayer())
        return AssignOutfieldPlay(team, PositionOf(fielder), fielder.grounderCatchPos_);

    // Once someone holds the ball the planned catching spot is out of date, so the covers are
    // judged from where the fielder stands.
    const bool isHeld = !MatchBall().havePlayer_.expired();
    AssignCovers(team, InfieldGrounderCovers(fielder, isHeld ? fielder.pos_ : fielder.grounderCatchPos_));
    if (fielder.IsPitcher())
        team.OnDeffenceRoleFlag(NearerMiddleInfielder(fielder.pos_), Team::DEFFENCEROLEFLAG_SUPORT);
    // The second baseman backs up the first baseman, which is why the covers for this play use the
    // pitcher and the shortstop instead of him.
    if (fielder.IsFirst()) team.OnDeffenceRoleFlag(SECOND, Team::DEFFENCEROLEFLAG_SUPORT);
    AssignSecondChoice(team, choices, Team::DEFFENCEROLEFLAG_MAINSUB);
}

/// Once the ball is fielded each base goes to whoever is nearest, the most valuable base first.
void AssignFieldedRoles(Team& team) {
    Array<bool, Team::PLAYER_NUM> isTaken;
    // The order decides who goes where: a fielder nearest to both home and third is given home,
    // and third falls to the next in its own list.
    for (const int base :
         {GameManager::BASE_HOME, GameManager::BASE_3, GameManager::BASE_2, GameManager::BASE_1}) {
        for (const auto& fielder : team.GetBaseNearList(base)) {
            // Tests and marks in one go. A fielder who already has a base is passed over, and a
            // free one is marked before his flag is set.
            if (std::exchange(isTaken[PositionOf(*fielder)], true)) continue;
            team.OnDeffenceRoleFlag(PositionOf(*fielder), BASE_COVER_ROLES[base]);
            break;
        }
    }
    // While the ball is inside the area IsInField tests, no relay man is named.
    if (team.gameManager_->IsInField(MatchBall().pos_)) return;
    const bool secondCovers = team.CheckDeffenceRoleFlag(SECOND, Team::DEFFENCEROLEFLAG_BASECOVER_2);
    // Second may have gone to neither middle infielder; then the second baseman relays. Whoever is
    // chosen may also be covering another base.
    team.OnDeffenceRoleFlag(secondCovers ? SHORT : SECOND, Team::DEFFENCEROLEFLAG_RELAY);
}

int RoleSet(Team& team) {
    switch (team.gameManager_->GetDeffenceStep()) {
        case GameManager::DEFFENCESTEP_P02_GROUNDER:
        case GameManager::DEFFENCESTEP_P03_GROUNDER_OUTFIELD: return Team::TEAMDEFFENCEROLE_GROUNDER;
        case GameManager::DEFFENCESTEP_P10_CATCH:
            // The catch step still counts as a grounder while the ball carries FLAG_MOVEOVER, so
            // the bases are not yet shared out by distance.
            return MatchBall().CheckFlag(Ball::FLAG_MOVEOVER) ? Team::TEAMDEFFENCEROLE_GROUNDER
                                                              : Team::TEAMDEFFENCEROLE_CATCH;
        default:
            return team.IsCatchMode_FlyToGrounder() ? Team::TEAMDEFFENCEROLE_GROUNDER
                                                    : Team::TEAMDEFFENCEROLE_FLY;
    }
}

}  // namespace

void Team::Update_deffenceRole() {
    // Returns before the flags are cleared, so the roles of the previous frame stay in place once
    // a home run ball is gone.
    if (IsHomeRunBallGone()) return;
    // The assigning functions only add flags, so without this a fielder would keep roles from
    // earlier frames.
    deffenceRoleFlag_.Fill(0);
    SetTeamDeffenceRole(RoleSet(*this));
}

void Team::SetTeamDeffenceRole(int teamDeffenceRole) {
    switch (teamDeffenceRole) {
        case TEAMDEFFENCEROLE_FLY: return AssignFlyRoles(*this);
        case TEAMDEFFENCEROLE_GROUNDER: return AssignGrounderRoles(*this);
        case TEAMDEFFENCEROLE_CATCH: return AssignFieldedRoles(*this);
    }
}

// The lowest position holding the flag wins. For a role shared by several, such as the
// outfielders' support, the others are not reported; null means that nobody has it.
std::shared_ptr<Player> Team::GetDeffenceRolePlayer(int deffenceRoleFlag) const {
    for (int position = 0; position < PLAYER_NUM; ++position) {
        if (CheckDeffenceRoleFlag(position, deffenceRoleFlag)) return deffencePlayerAry_[position];
    }
    return nullptr;
}

std::shared_ptr<Player> Team::GetBaseCoverPlayer(int baseId) const {
    // The id indexes BASE_COVER_ROLES, so it has to be checked before the lookup.
    if (baseId < 0 || baseId >= GameManager::BASE_MAX) return nullptr;
    return GetDeffenceRolePlayer(BASE_COVER_ROLES[baseId]);
}

// Finds where the line from home to the ball crosses a base line, then goes 20 percent of the
// remaining way towards the ball. With the crossing at z 1000 and the ball at z 3000, the relay
// man stands at 1000 + 2000 * 20 / 100 = 1400. The height is set to 0.
Vector3D Team::GetRelayPos(int relayPositionId, const Vector3D& ballPos) const {
    // The second baseman works from the line between first and second, anyone else from the one
    // between second and third. fromBase + 1 relies on the base ids being consecutive.
    const int fromBase = relayPositionId == SECOND ? GameManager::BASE_1 : GameManager::BASE_2;
    const Vector3D onLine =
        GameUtil::GetCrossPoint(Map::GetPosFromBase(fromBase), Map::GetPosFromBase(fromBase + 1),
                                Map::GetPosFromBase(GameManager::BASE_HOME), ballPos);
    return {onLine.x_ + (ballPos.x_ - onLine.x_) * RELAY_DEPTH / 100, 0,
            onLine.z_ + (ballPos.z_ - onLine.z_) * RELAY_DEPTH / 100};
}

bool Team::IsFlyCatchAndBaseCover(const Vector3D& ballFallPos, int positionId) {
    // Indexed by position, not by base, so the fielder's own position id picks his base. A ball
    // exactly 200 away no longer counts.
    return Distance(ballFallPos, Map::POSITION_BASEPOS[positionId]) < OWN_BASE_REACH;
}

bool Team::IsGrounderCatchAndBaseCover(const Vector3D& ballCatchPos, int positionId) {
    return IsFlyCatchAndBaseCover(ballCatchPos, positionId);
}

}  // namespace game
