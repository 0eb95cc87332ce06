// A pitch is decided as it leaves the hand; swing, call and flight only act out what is written here.
#include "framework/graphics/graphics_scopes.h"
#include "game/match/pitch_odds.h"
#include "game/match/play_terms.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/players/player_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"
#include "game/world/mapchip_match.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace play;

// Indexed by the record type, as is the colour table below; both must keep the order of
// Ball::RECORD_RESULTTYPE_.
constexpr Array<const char*, 5> RECORD_RESULTTYPE_NAME = {"NONE", "HOMERUN", "FOUL_CATCH", "FOUL_NOTCATCH",
                                                          "FIELD"};
constexpr Array<int, 5> RECORD_RESULTTYPE_COLOR = {
    Graphics::GetColorOfRGB(120, 120, 120), Graphics::GetColorOfRGB(255, 0, 0),
    Graphics::GetColorOfRGB(255, 255, 0), Graphics::GetColorOfRGB(0, 0, 255),
    Graphics::GetColorOfRGB(0, 255, 0)};
constexpr int RECORD_RESULTTYPE_Y = 140;

/// How far behind home plate, on either axis, a landing still counts as on the field.
constexpr float BEHIND_HOME_MARGIN = 12;

// The rate is per thousand, not per hundred, and the pitcher's control places it between the two
// values of the pitch.
bool HitsTheBatter(const PlayerData& pitcher, const ThrowBallData& pitch) {
    const int control = pitcher.Get_evaParamStatus(PlayerData::PARAM_STATUS_05_CONTROL);
    return GameUtil::Random(1000) < ByEva(control, pitch.deadBallRate_[0], pitch.deadBallRate_[1]);
}

int FoulLanding(const Vector3D& pos) {
    const Point address = GameCamera::ConvertGlobalToAddress(pos);
    // Must come before the tile is fetched, since a foul may land outside the map. NONE leaves the
    // record open, so a later call can still decide it.
    if (!Map::IsInMap(address)) return Ball::RECORD_RESULTTYPE_NONE;
    // The ground as loaded, not the fence that may stand on it or the pattern that it is mown in.
    const MapchipMatch& tile = Map::GetMapchip(address);
    const auto& ground =
        AppData::GetInstance().mapchipRodovoviMatchData_[tile.paramI_[MapchipMatch::PARAMI_DATAID_BASE]];
    return ground.Check(MapchipRodovoviMatchData::FLAG_GROUND_MATCH) ? Ball::RECORD_RESULTTYPE_FOUL_CATCH
                                                                     : Ball::RECORD_RESULTTYPE_FOUL_NOTCATCH;
}

// The order of the tests decides: foul comes first, so a ball beyond the fence in foul ground is
// no home run. A home run may have bounced once; from the second bounce on, the same spot is
// judged as field or nothing.
int Landing(const GameManager& match, const Vector3D& pos, int bounces) {
    if (match.IsFoul(pos, bounces)) return FoulLanding(pos);
    if (match.IsHomeRun(pos) && bounces < 2) return Ball::RECORD_RESULTTYPE_HOMERUN;
    const Vector3D fromHome = GameUtil::Sub(pos, Map::GetPosFromBase(GameManager::BASE_HOME));
    // Both axes must pass: with a margin of 12, a landing at x -10 and z 30 is on the field, one
    // at x -13 is not.
    const bool isOnField = fromHome.x_ >= -BEHIND_HOME_MARGIN && fromHome.z_ >= -BEHIND_HOME_MARGIN;
    return isOnField ? Ball::RECORD_RESULTTYPE_FIELD : Ball::RECORD_RESULTTYPE_NONE;
}

}  // namespace

// Fills every PARAMI_THROW_BATTING_ value that the queries below read, so it must run before them
// for each pitch. An outcome is drawn even when the batter is hit, so callers have to ask
// Is_deadBallThrow separately.
void Ball::Proc_setBattingResult(Player& batterPlayer, Player& pitcherPlayer) {
    PlayerData& pitcher = *pitcherPlayer.GetPlayerData();
    const ThrowBallData& pitch = pitcher.GetBattingThrowBallData(pitcherPlayer, false);
    const int course = pitcher.GetPitcherCorseValue(pitch);
    const bool isDeadBall = HitsTheBatter(pitcher, pitch);
    // A pitch that hits the batter is never a bunt, so its odds are weighed without the bunt
    // adjustments.
    const bool isBunt = !isDeadBall && batterPlayer.GetPlayerData()->IsActBunt(batterPlayer);

    const PitchOdds odds(batterPlayer, pitcherPlayer, pitch, course, isBunt);
    const PitchOdds::Weights weights = odds.OutcomeWeights();
    paramI_[PARAMI_THROW_BATTING_THROWBALLDATA] = pitch.id_;
    // The weights are indexed by outcome, so the index drawn is itself the BATTINGRESULT_ value.
    paramI_[PARAMI_THROW_BATTING_RESULT] = GameUtil::GetAryRateIndex2(weights);
    paramI_[PARAMI_THROW_BATTING_CORSE] = course;
    paramI_[PARAMI_THROW_BATTING_STRIKE_SWING] = Chance(odds.StrikeSwingRate());
    paramI_[PARAMI_THROW_BATTING_DEADBALL] = isDeadBall;
    paramI_[PARAMI_THROW_BATTING_BUNT] = isBunt;
    odds.WriteToLog(weights);
}

// The stored id doubles as the index into the shared table, so entries must sit at the position of
// their id. The pointer refers into AppData and is not the caller's to delete.
ThrowBallData* Ball::GetThrowBallData() const {
    return &AppData::GetInstance().throwBallData_[paramI_[PARAMI_THROW_BATTING_THROWBALLDATA]];
}

bool Ball::Is_deadBallThrow() const {
    return paramI_[PARAMI_THROW_BATTING_DEADBALL] == 1;
}

int Ball::Get_battingBattle_countType() const {
    const int outcome = paramI_[PARAMI_THROW_BATTING_RESULT];
    if (outcome == BATTINGRESULT_SENDOFFBALL) return GameManager::COUNTTYPE_BALL;
    // A strike outcome counts as one wherever the pitch went, for instance after a swing at a
    // ball. Grounders, hits and home runs go by the course alone, and a course exactly at the
    // limit is a strike.
    const bool isStrike =
        outcome == BATTINGRESULT_STRIKE || paramI_[PARAMI_THROW_BATTING_CORSE] >= BATTING_BATTLE_COUNTTERM;
    return isStrike ? GameManager::COUNTTYPE_STRIKE : GameManager::COUNTTYPE_BALL;
}

bool Ball::IsCourseStrike() const {
    return Get_battingBattle_countType() == GameManager::COUNTTYPE_STRIKE;
}

bool Ball::IsCourseBall() const {
    return !IsCourseStrike();
}

bool Ball::IsLinerMove() const {
    return paramI_[PARAMI_MOVEPOS_DEGREEY] < 0;
}

void Ball::Set_recordResultType() {
    int& record = paramI_[PARAMI_RECORD_RESULTTYPE];
    // The first real result stays: later calls change nothing until Reset_recordResultType clears
    // it, while a NONE from Landing is tried again on the next call.
    if (record == RECORD_RESULTTYPE_NONE)
        record = Landing(*gameManager_, pos_, paramI_[PARAMI_MOVEPOS_BOUNDNUM]);
}

void Ball::Reset_recordResultType() {
    paramI_[PARAMI_RECORD_RESULTTYPE] = RECORD_RESULTTYPE_NONE;
}

void Ball::Draw_recordResultType(Graphics& g) {
    if (!MyConfig::DEBUG_CHMODE_MATCH_DISP_BALL_RECORD_RESULT) return;
    const int record = paramI_[PARAMI_RECORD_RESULTTYPE];
    // Has to be a named object: a temporary would end with this statement, before the text is
    // drawn.
    const ColorScope color(g, RECORD_RESULTTYPE_COLOR[record]);
    g.DrawStringBold(RECORD_RESULTTYPE_NAME[record], GameView::GetInstance().GetGameWidth() / 2,
                     RECORD_RESULTTYPE_Y, AppData::COLOR_WHITE, Graphics::ANCHOR_RIGHT);
}

}  // namespace game
