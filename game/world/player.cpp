// A figure's identity, its frame step, its motion and its facing.
#include "game/world/player.h"

#include <fmt/format.h>

#include <cmath>

#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/scene_place.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"
#include "game/world/screen_facing.h"

namespace game {
namespace {

// Built at compile time: the cells start at 0 apart from the three named here, for which 0 would
// be a real position. Init() copies the whole array, so a new parameter with another starting
// value belongs here.
constexpr Array<int, Player::PARAMI_MAX> PARAMI_INITVALUE = [] {
    Array<int, Player::PARAMI_MAX> values{};
    values[Player::PARAMI_SCRIPT_INSERTINDEX] = APPEND_COMMANDS;
    values[Player::PARAMI_DEFFENCE_POSITION] = -1;
    values[Player::PARAMI_DEFFENCE_CATCH_NEARINDEX] = -1;
    return values;
}();

/// Share of the ground velocity that a sliding runner keeps each frame.
constexpr float SLIDING_A_RATE = 0.91f;
/// Below this speed on both axes a figure counts as standing.
constexpr float STANDING_SPEED = 1;
/// A runner keeps this far behind the one ahead.
constexpr int RUNNER_SPACING = 20;

// Switched on again at the start of each frame, so turning one off while a command runs affects
// the rest of that frame only.
constexpr int MOTION_FLAGS = Player::FLAG_NORMALMOVE | Player::FLAG_MOVE_CHANGEDIRECT;
constexpr int GEAR_FLAGS = Player::FLAG_NOTDISP_HELMET | Player::FLAG_NOTDISP_GLOVE;
/// Flags that last for one frame of a match; whatever wants one sets it anew.
constexpr int MATCH_FRAME_FLAGS = Player::FLAG_MOVE_STOPV | Player::FLAG_MOTION_SPEEDUP |
                                  Player::FLAG_SLIDING_FRICTION | Player::FLAG_HIGHTOUCHRUN |
                                  Player::FLAG_NOTDISP_GLOVE;

/// The FLAG_NOTDISP_ bits of the gear that a club member's drill does not call for.
int HiddenGear(const Player& member) {
    // The names say what stays visible while the bits say what is hidden, hence the crossed pairs.
    constexpr int GLOVE_ONLY = Player::FLAG_NOTDISP_HELMET;
    constexpr int HELMET_ONLY = Player::FLAG_NOTDISP_GLOVE;
    const auto area = member.tArea_.lock();
    if (!area) return GEAR_FLAGS;
    switch (area->GetPracticeId()) {
        case TArea::PRACTICE_01_CATCHBALL: return GLOVE_ONLY;
        case TArea::PRACTICE_02_BATTING: return HELMET_ONLY;
        case TArea::PRACTICE_04_KNOCK: {
            // In the knock drill the member at index 0 bats and the others field. Without any
            // groups nobody counts as the knocker.
            const bool isKnocker = !area->tAreaGroupList_.IsEmpty() &&
                                   member.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX] == 0;
            return isKnocker ? HELMET_ONLY : GLOVE_ONLY;
        }
        default: return GEAR_FLAGS;
    }
}

/// -1 when the figure stands on no base.
int LowestBaseUnder(const Player& player) {
    // Bases are tried from 0 upward, so a figure touching two at once is counted on the lower one.
    for (int base = 0; base < GameManager::BASE_MAX; ++base) {
        if (player.IsOnBase(base)) return base;
    }
    return -1;
}

void BeginMemberFrame(Player& member) {
    member.Greet_schoolGate();
    member.Update_addExp();
    // The old gear bits go before the new ones are set; otherwise a member who changes from
    // batting to playing catch would keep the glove hidden as well as the helmet.
    member.OffFlag(GEAR_FLAGS | Player::FLAG_FACE_BOW);
    member.OnFlag(MOTION_FLAGS | HiddenGear(member));
}

void BeginPasserFrame(Player& passer) {
    passer.Greet_schoolGate();
    passer.OnFlag(MOTION_FLAGS);
}

void BeginMatchFrame(Player& player) {
    player.grounderCatchPos_ = player.pos_;
    player.OnFlag(MOTION_FLAGS);
    player.OffFlag(MATCH_FRAME_FLAGS);
    // Has to follow the OffFlag() above, which clears this same flag every frame.
    if (player.gameManager_->IsStep(GameManager::STEP_MAIN_P26_HOMERUN) && player.IsFirstRunner()) {
        player.OnFlag(Player::FLAG_HIGHTOUCHRUN);
    }
    // Measured before the figure moves. The counter reads 1 on the first frame on a base, 2 on the
    // next, and falls to 0 as soon as the figure is on none.
    const int base = LowestBaseUnder(player);
    int& framesOnBase = player.runP_[Player::RUNP_ONBASE_CNT];
    framesOnBase = base == -1 ? 0 : framesOnBase + 1;
    player.runP_[Player::RUNP_PRIMOVE_ONBASEID] = base;
}

// Reached only when the command queue is empty. Each case hands over to one handler, and those
// that queue commands keep the figure from asking again until the queue has run dry.
void FollowInstruction(Player& player) {
    switch (player.GetTeam().GetTeamInstruction(player)) {
        case Team::INSTRUCTION_NONE: return player.SetSebF(0);
        case Team::INSTRUCTION_BALL_CATCH: return player.Proc_instruction_ballCatch();
        case Team::INSTRUCTION_BALL_CATCH_PITCHERTHROW:
            return player.Proc_instruction_ballCatch_pitcherThrow();
        case Team::INSTRUCTION_BALLHOLDER_DECIDE: return player.Proc_instruction_ballHolderDecide();
        case Team::INSTRUCTION_BATTER: return player.Proc_instruction_batter();
        case Team::INSTRUCTION_RUNNER: return player.Proc_instruction_runner();
        case Team::INSTRUCTION_OUT: return player.AddScript_runnerOut();
        case Team::INSTRUCTION_HOMEIN: return player.AddScript_runnerHomeIn();
        case Team::INSTRUCTION_DEFFENCE: return player.Proc_instruction_deffence();
        case Team::INSTRUCTION_TERNCAHNGE: return player.Proc_instruction_ternChange();
    }
}

void FaceAlongMotion(Player& player) {
    const auto direct = GameManager::GetMoveDirect(player.old_pos_, player.pos_);
    // No direction comes back when there is nothing to face, and the figure then keeps its facing.
    if (!direct) return;
    player.ChangeDirect8(Player::DIRECT8_CONVERT[direct->sector8]);
    player.ChangeDirect4(Player::DIRECT4_CONVERT[direct->sector4]);
    player.Proc_setMoveDirect_inSchool();
}

bool IsRunningBases(const Player& player) {
    const auto team = player.team_.lock();
    return team && team->IsOffenceTern() &&
           !player.gameManager_->IsStep(GameManager::STEP_MAIN_P41_TERNCHANGE) && player.IsRunner();
}

// Progress along the base path is updated first, because the spacing test compares progress. If
// the runner has come too close to a team-mate, the step is undone and progress is worked out
// again to agree with the restored position.
void AdvanceOnBasePath(Player& runner) {
    runner.Update_baseProcess();
    if (!runner.IsClosingOnRunner(runner.old_pos_, RUNNER_SPACING)) return;
    runner.pos_ = runner.old_pos_;
    runner.v_ = {};
    runner.Update_baseProcess();
}

void MakeOutsAtBase(Team& fielders, int base) {
    // Proc_out removes records, so the list is walked by index and each record is copied first.
    for (int i = 0; i < fielders.outInfoList_.Size(); ++i) {
        const Team::OutInfo out = fielders.outInfoList_[i];
        if (out.base == base) fielders.Proc_out(out.outType, base, Require(out.player));
    }
}

}  // namespace

Player::Player() {
    Init();
}

// Fills the statics shared by all figures; it also creates the portrait figure, which needs the
// constructor and so the two managers.
void Player::Setting() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
    TEMP_DRAW_OBJ = std::make_shared<Player>();
}

// Puts the figure back to a blank state, ids and team included, so SetPlayerId() has to come after
// it and not before. Resetting the weak links does not destroy what they point to.
void Player::Init() {
    gameManager_ = &GameManager::GetInstance();
    schoolManager_ = &SchoolManager::GetInstance();

    pos_ = old_pos_ = goalPos_ = v_ = a_ = grounderCatchPos_ = digestPos_ = savePos_dispInTenant_ = {};
    address_ = addressInfo_ = {};
    paramI_ = PARAMI_INITVALUE;
    paramF_ = {};
    script_.Clear();
    effectList_.Clear();
    fukidashiList_.Clear();
    haveBall_.reset();
    moveSpeedAry_.Clear();

    team_.reset();
    batterP_ = {};
    runP_ = {};
    ballHolderP_ = {};
    refereeP_ = {};
    carP_ = {};

    schoolParamI_ = {};
    group_.reset();
    tenant_.reset();
    tArea_.reset();
    routeData_.Clear();
    useTenantParamList_.Clear();
}

// The row id is stored first because GetPlayerData() at the end reads it to find the row that is
// told its team. The team id is used directly as an index into the manager's teams.
void Player::SetPlayerId(int playerDataId, int teamId, int playerId, int battingOrder) {
    paramI_[PARAMI_PLAYERDATAID] = playerDataId;
    paramI_[PARAMI_TEAMID] = teamId;
    paramI_[PARAMI_PLAYERID] = playerId;
    paramI_[PARAMI_BATTINGORDER] = battingOrder;
    team_ = gameManager_->teams_[teamId];
    GetPlayerData()->SetTeamId(teamId);
}

PlayerData* Player::GetPlayerData() const {
    return &AppData::GetInstance().playerData_[paramI_[PARAMI_PLAYERDATAID]];
}

TeamData* Player::GetTeamData() const {
    return GetTeam().GetTeamData();
}

std::string Player::Get_debug_playerInfo(const std::string& firstMsg) const {
    return fmt::format("{} name = {}, order = {}, position = {}", firstMsg, GetPlayerData()->GetFullName(),
                       paramI_[PARAMI_BATTINGORDER], GetMyPositionNameKana());
}

// Decided by the player row and not by the character type, so the row id must already be set.
bool Player::IsPasser() const {
    return GetPlayerData()->IsPasserData();
}

bool Player::IsLeftHandPlayer() const {
    return GetPlayerData()->IsLeftHandPlayer();
}

// The order matters: Update_common() renews the flags, the command or instruction then sets the
// velocity, and Move() applies it. The tile address is taken after the move, and collisions come
// last, when the position is known.
void Player::Update() {
    Update_common();
    if (script_.IsEmpty()) {
        FollowInstruction(*this);
    } else {
        Script();
    }
    if (CheckFlag(FLAG_NORMALMOVE)) Move();
    address_ = GameCamera::ConvertGlobalToAddress(pos_);
    addressInfo_ = GameCamera::ConvertGlobalToAddressInfo(pos_);
    Proc_moveAfter();
    Collision_chara();
}

void Player::Update_common() {
    ++paramI_[PARAMI_SEBCNT];
    ++runP_[RUNP_STATECNT];
    Update_fukidashi();
    Update_effect();
    OnFlag(FLAG_ANIME);
    OffFlag(FLAG_FACE_GLAD);

    // Members, passers-by and match players get different preparation; another kind, such as an
    // umpire, gets just the shared steps above.
    if (IsCharaTypeSchoolPlayer()) {
        BeginMemberFrame(*this);
    } else if (IsCharaTypeSchoolPasser()) {
        BeginPasserFrame(*this);
    } else if (IsCharaTypePlayer()) {
        BeginMatchFrame(*this);
    }
}

void Player::Move() {
    // Kept for the facing, which comes from the difference, and for AdvanceOnBasePath(), which may
    // go back to it.
    old_pos_ = pos_;
    const bool isSliding = CheckFlag(FLAG_SLIDING_FRICTION);
    // Friction comes before the step, so a velocity of 10 moves the figure 6 units, or 9.1 while
    // sliding.
    v_.x_ *= isSliding ? SLIDING_A_RATE : MOVE_A_RATE.x_;
    v_.y_ += a_.y_;
    v_.z_ *= isSliding ? SLIDING_A_RATE : MOVE_A_RATE.z_;
    pos_.Add(v_);
    // Landing clears the fall and the acceleration together, so the next jump has to set both
    // anew.
    if (pos_.y_ < 0) a_.y_ = v_.y_ = pos_.y_ = 0;

    // Leaving here, or at the next line, also skips the FLAG_MOVE_STOPV reset below, so the
    // remaining velocity carries into the next frame.
    if (std::abs(v_.x_) < STANDING_SPEED && std::abs(v_.z_) < STANDING_SPEED) return;
    if (!IsSeb(SEB_CHARA_WALK) && !IsSeb(SEB_CHARA_RUN)) return;
    // Facing is settled before the runner may be put back; afterwards the two positions would be
    // equal and give no direction.
    if (CheckFlag(FLAG_MOVE_CHANGEDIRECT)) FaceAlongMotion(*this);
    if (IsRunningBases(*this)) AdvanceOnBasePath(*this);
    if (CheckFlag(FLAG_MOVE_STOPV)) v_ = {};
}

void Player::Proc_moveAfter() {
    Team& team = GetTeam();
    if (!team.IsDeffenceTern()) return;
    // A fielder who holds the ball while on a base completes the outs that are recorded for that
    // base.
    if (!haveBall_.expired()) {
        if (const int base = LowestBaseUnder(*this); base != -1) MakeOutsAtBase(team, base);
    }
    if (gameManager_->IsStep(GameManager::STEP_MAIN_P20_MAIN_DEFFENCE)) Reflect_mapchip();
}

// Restarts the counter even when the set is the same, so calling it every frame would freeze the
// animation.
void Player::ChangeSeb(int seb) {
    paramI_[PARAMI_SEB] = seb;
    paramI_[PARAMI_SEBCNT] = 0;
}

void Player::SetSebF(int animeFrame) {
    // An entry holds the tick at which its cell ends, so cell n starts one tick after entry n - 1:
    // with ends {2, 4, 6, 8}, cell 2 starts at 5. Cell 0 has no entry before it. ChangeSeb() must
    // come first, as it zeroes this counter.
    paramI_[PARAMI_SEBCNT] = animeFrame == 0 ? 0 : GetCharaAnimeSebData()->animeFrame_[animeFrame - 1] + 1;
}

void Player::ChangeDirect8(int direct8) {
    // A passer-by has only four facings, so the request is ignored and the four-way value used,
    // which is also a valid eight-way one.
    paramI_[PARAMI_DIRECT8] = IsPasser() ? paramI_[PARAMI_DIRECT4] : direct8;
}

void Player::ChangeDirect4(int direct4) {
    paramI_[PARAMI_DIRECT4] = direct4;
    if (IsPasser()) paramI_[PARAMI_DIRECT8] = direct4;
}

// Heights are dropped first, and two equal ground points leave the facing alone. For the four-way
// value an angle of 50 gives (50 + 45) / 90 = 1, down right; 350 gives 4, which % 4 wraps to 0, up
// right.
void Player::SetDirectFrom2Pos(const Vector3D& fromPos, const Vector3D& toPos) {
    const auto angle = FacingAngle(OnGround(fromPos), OnGround(toPos));
    if (!angle) return;
    ChangeDirect8(DIRECT8_CONVERT[FacingSector8(*angle)]);
    // Unlike the quadrants of a walking figure, these are centred on the screen's axes.
    ChangeDirect4(DIRECT4_CONVERT[(*angle + 45) / 90 % 4]);
}

}  // namespace game
