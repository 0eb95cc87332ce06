// The match's life cycle, its balls and its sides.
#include "game/match/game_manager.h"

#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/match/ball.h"
#include "game/match/digest_msg_manager.h"
#include "game/match/match_rules.h"
#include "game/shell/app_data.h"
#include "game/shell/my_config.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/map.h"

namespace game {
namespace {

using namespace rules;

// Update_common counts before the state's handler runs, so the state lasts exactly 40 steps,
// numbered 1 to 40.
constexpr int PLAYBALL_STEPS = 40;

int UidOf(const Ball& ball) {
    return ball.paramI_[Ball::PARAMI_UID];
}

void MakeTeam(GameManager& match, int side) {
    // The slot must already exist, so teams_ is sized before the first call. The team is stored
    // before its Init runs, so code that Init reaches can already find it through the manager.
    match.teams_[side] = std::make_shared<Team>();
    match.teams_[side]->Init(side, Require(match.udat_->Get_matchTeamDatas()[side]).id_);
}

/// From `middle - spread` up to, but not including, `middle + spread`.
int DrawAround(int middle, int spread) {
    // With middle 100 and spread 20 this is 80 plus a draw below 40, so 80 to 119. A spread of 0,
    // which small crowds give after truncation, skips the draw and returns the middle itself.
    return spread > 0 ? middle - spread + GameUtil::Random(2 * spread) : middle;
}

/// A strong opponent draws a bigger crowd, and many fans make its size steadier.
int DrawClubCrowd(const UserData& udat, const TeamData& opponent) {
    constexpr int SMALLEST = 20, ASSIST_PER_SPECTATOR = 5;
    constexpr int STRONGEST = 1000, MOST_FANS = 5000;
    const int fans = udat.Get_teamParam(UserData::TEAMPARAMID_FAN);
    const int base = fans + udat.Get_sumAssist() / ASSIST_PER_SPECTATOR;
    const int war = opponent.Get_warPotential();
    // The line meets both limits without a jump: 0.8 at a war potential of 0, 1.65 at 500 and 2.5
    // at 1000. Multiplying by 1.7f first keeps the division in floating point.
    const float appeal = war < 0 ? 0.8f : war > STRONGEST ? 2.5f : war * 1.7f / STRONGEST + 0.8f;
    // Falls from 0.1 with no fans to 0.05 with 5000, so 2500 fans give 0.075.
    const float spreadRate = fans < 0 ? 0.1f : fans > MOST_FANS ? 0.05f : fans * -0.05f / MOST_FANS + 0.1f;
    // The minimum holds for the middle of the draw, not for its result: a crowd of 20 with a rate
    // of 0.1 can still come out as 18.
    const int crowd = std::max(static_cast<int>(base * appeal), SMALLEST);
    return DrawAround(crowd, static_cast<int>(crowd * spreadRate));
}

void LaunchFireworks(GameManager& match) {
    constexpr int COUNT = 3, CELLS_APART = 3;
    constexpr int COLUMNS = 10, ROWS = 8;
    constexpr Point CELL{16, 10};
    constexpr int FIRST_WAIT = 10, INTERVAL = 12, TIME = 10;
    // The grid is 160 by 80 pixels, so it is centred across the view and reaches from 60 above the
    // middle to 20 below it.
    const Point corner{match.view_->GetGameWidth() / 2 - 80, match.view_->GetGameHeight() / 2 - 60};
    int wait = FIRST_WAIT;
    // Cells are numbered row by row. Cell 23 is column 3, row 2, and its firework goes to the
    // cell's centre, 56 right of the corner and 25 below it. The waits run 10, 22, 34, so the
    // bursts follow one another.
    for (const int cell : GameUtil::Get_notOverLapPosList({}, COLUMNS, ROWS, COUNT, CELLS_APART)) {
        match.Add_gameManager_effect(GameManager::GAMEMANAGER_EFFID_FIREWORK, wait, TIME,
                                     corner.x + CELL.x * (cell % COLUMNS) + CELL.x / 2,
                                     corner.y + CELL.y * (cell / COLUMNS) + CELL.y / 2);
        wait += INTERVAL;
    }
    if (match.IsDigest()) {
        match.apdat_->PlaySe(RESSOUND_SND_JINGLE_HAPPY_SHORT);
    } else {
        match.apdat_->PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
    }
}

void UpdateLogo(GameManager& match) {
    const int shownFor = ++match.paramI_[GameManager::PARAMI_DISPLOGO_STATECNT];
    if (match.paramI_[GameManager::PARAMI_DISPLOGO_STATE] != GameManager::DISPLOGOSTATE_DISP) return;
    const int logo = match.paramI_[GameManager::PARAMI_DISPLOGO_INDEX];
    // Testing for exactly 1 launches the fireworks once per showing. Effects are updated before
    // the logo within a step, so these get their first update in the next one.
    if (logo == GameManager::DISPLOGOIDX_HOMERUN && shownFor == 1) LaunchFireworks(match);
    if (shownFor >= GameManager::DISPLOGOTIME[logo])
        match.ChangeDispLogState(GameManager::DISPLOGOSTATE_NONE);
}

void UpdateHudCounters(GameManager& match) {
    auto& param = match.paramI_;
    if (match.Is_matchScene_dispTouchButton()) ++param[GameManager::PARAMI_COACHDIRECT_CNT];
    int& slide = param[GameManager::PARAMI_MATCHINFO_PLAYERINFO_UPDOWNCNT];
    const int towards = param[GameManager::PARAMI_MATCHINFO_PLAYERINFO_CNT] >= 1 ? 1 : -1;
    // Moves one step at a time between 0 and 5 and turns round from wherever it is: a panel at 3
    // whose display count has run out goes to 2, without a jump.
    slide = std::clamp(slide + towards, 0, GameManager::PLAYERINFO_UPDOWN_TIME);
    int& caption = param[GameManager::PARAMI_MATCHINFO_MOVETYPE_DISPINFO_CNT];
    if (caption > 0) --caption;
}

}  // namespace

namespace rules {

void FillStands(GameManager& match, TeamData& opponent) {
    constexpr float CROWD_SPREAD_RATE = 0.2f;
    constexpr int CHEER_SPREAD = 20, CHEER_MAX = 100;
    constexpr int GROWTH_DIVISOR = 5, LEAST_GROWTH = 20;
    // A reference into the opponent's data, so the growth at the end is stored there and shapes
    // the next draw. With 200 against our 300 it grows by 40; with 60 a fifth would be 12, so it
    // grows by 20. Equal crowds leave it alone.
    int& following = opponent.paramI_[TeamData::PARAMI_BASE_CUSTOMERNUM];
    const int ours = DrawClubCrowd(*match.udat_, opponent);
    const int theirs = DrawAround(following, static_cast<int>(following * CROWD_SPREAD_RATE));
    match.paramI_[GameManager::PARAMI_CUSTOMERNUM1] = ours;
    match.paramI_[GameManager::PARAMI_CUSTOMERNUM2] = theirs;
    // The draw can leave the scale at either end, hence the clamp: a base of 95 draws 75 to 114,
    // and anything above 100 becomes 100.
    match.paramI_[GameManager::PARAMI_ASSISTVALUE2] =
        std::clamp(DrawAround(opponent.xls_baseAssistValue_, CHEER_SPREAD), 0, CHEER_MAX);
    // A school that was outnumbered brings more people next time.
    if (theirs < ours) following += std::max(theirs / GROWTH_DIVISOR, LEAST_GROWTH);
}

}  // namespace rules

GameManager& GameManager::GetInstance() {
    if (!instance) {
        // Init makes a ball, which asks for the manager, so the pointer is published first.
        instance = new GameManager;
        instance->Init();
    }
    return *instance;
}

// Runs again at the start of each match, not just once, so state that must not leak into the next
// match has to be reset here. lineUpChanges_ and wallClock_ are not touched and carry over.
void GameManager::Init() {
    apdat_ = &AppData::GetInstance();
    udat_ = &UserData::GetInstance();
    canvas_ = &Canvas::GetInstance();
    view_ = &GameView::GetInstance();
    digestMsgManager_ = &DigestMsgManager::GetInstance();

    paramI_ = {};
    // Clearing paramI_ also wiped the insert position that AddScript passes on, so it has to be
    // set again after the line above.
    paramI_[PARAMI_SCRIPT_INSERTINDEX] = APPEND_COMMANDS;
    script_.Clear();
    teams_.Clear();
    ballList_.Clear();
    refereeList_.Clear();
    carList_.Clear();

    isBaseOn_ = {};
    count_ = {};
    score_ = {};
    stockScoreList_.Clear();
    batterResultP_ = {};

    digestP_ = {};
    digestBall_ = std::make_shared<Ball>();
    digestResultMsgList_.Clear();
    digestResultMsgListStock_.Clear();
    bin_matchData_ = {};
    battingDispRecord_ = {};
    battingDispRecord_ballPos_ = {};
    // GetPlayer takes -1 as nobody, whereas the zero left by the clearing could match a real
    // player. Just the first frame is marked.
    for (auto& figure : battingDispRecord_[0]) figure[BATTINGRECORD_ARY_PLAYERID] = -1;
    effP_ = {};
    digestEffList_.Clear();
    gameManager_effect_.Clear();

    // These come after paramI_ and digestP_ are cleared, since the states they set live there.
    ChangeState(STATE_P00_START);
    ChangeDispLogState(DISPLOGOSTATE_NONE);
    ChangeDigestState(DIGESTSTATE_P00_START);
    digestMsgManager_->Init();
}

void GameManager::Update() {
    Script();
    // A command still waiting freezes the whole step: no counters, balls, umpires or state
    // handlers run. When the last wait ends inside Script, the same step carries on from here.
    if (!script_.IsEmpty()) return;
    Update_common();

    switch (paramI_[PARAMI_STATE]) {
        case STATE_P00_START: Update_p00_start(); break;
        case STATE_P02_STADIUM: Update_p02_stadium(); break;
        case STATE_P04_PRESTART:
            StartMatch();
            ChangeState(STATE_P10_PLAYBALL);
            break;
        case STATE_P10_PLAYBALL:
            if (Update_p10_playball()) ChangeState(STATE_P11_MATCH_MAIN);
            break;
        case STATE_P11_MATCH_MAIN: Update_p11_matchMain(); break;
        case STATE_P50_MINIGAME_INIT: Update_p50_miniGame_init(); break;
        case STATE_P51_MINIGAME_MAIN: Update_p51_miniGame_main(); break;
        case STATE_P60_CHFENCE_INIT: Update_p60_chFence_init(); break;
        case STATE_P61_CHFENCE_MAIN: Update_p61_chFence_main(); break;
    }
}

void GameManager::Update_common() {
    // ChangeState sets this to 0 and it is raised before the handler runs, so a handler sees 1 in
    // its first step.
    ++paramI_[PARAMI_STATECNT];
    ++paramI_[PARAMI_STEPCNT];
    ++paramI_[PARAMI_BALL_RELEASECNT];
    Update_gameManager_effect();
    UpdateHudCounters(*this);
    UpdateLogo(*this);
    // Walks a copy, so a ball's update may add to or clear ballList_. The copy keeps removed balls
    // alive until the loop ends, and a ball added meanwhile waits for the next step.
    for (const auto& ball : Vector(ballList_)) ball->Update(true);
    for (const auto& umpire : refereeList_) umpire->Update_referee();
    Update_playerInfo();
}

// Entering any state also restarts the pitch cycle's step. The stadium's set-up runs last, at once
// and not in the next step, so values it sets are not overwritten here.
void GameManager::ChangeState(int state) {
    paramI_[PARAMI_STATE] = state;
    paramI_[PARAMI_STATECNT] = 0;
    ChangeStep(STEP_MAIN_P000_INIT_MATCH);
    if (state == STATE_P02_STADIUM) Init_p02_stadium();
}

void GameManager::Update_p00_start() {
    // Must come first: it empties teams_ and clears paramI_, which would wipe the sides and the
    // crowd numbers set below.
    Init();
    CreateMap();
    GameCamera::camera_pos = Get_cameraInitPos();

    teams_.SetSize(TEAM_NUM);
    MakeTeam(*this, CLUB);
    MakeTeam(*this, OPPONENT);
    // Both sides exist before either one starts, so a team's start can look up its opponent.
    for (const auto& team : teams_) team->StartMatch();
    FillStands(*this, Require(teams_[OPPONENT]->GetTeamData()));

    Set_gameInningNum();
    Init_assistCheer();
    apdat_->RemoveEffect();
    // The fence check wins if both test modes are on.
    if (MyConfig::DEBUG_GAMEMODE_CHECK_FENCE) {
        ChangeState(STATE_P60_CHFENCE_INIT);
    } else if (MyConfig::DEBUG_GAMEMODE_MINIGAME) {
        ChangeState(STATE_P50_MINIGAME_INIT);
    } else {
        ChangeState(MyConfig::DEBUG_GAMEMODE_NOT_STADIUM ? STATE_P04_PRESTART : STATE_P02_STADIUM);
    }
}

void GameManager::Update_p00_reStart_fromStartEdit() {
    // Replaces the club's side alone. The opponent, the crowd and the score stay as
    // Update_p00_start left them.
    MakeTeam(*this, CLUB);
    Get_userTeam().StartMatch();
}

void GameManager::CreateMap() {
    Map::GameStart();
}

void GameManager::StartMatch() {
    for (int base = 0; base < BASE_MAX; ++base) SetInfo_referee(*Generate_referee(), base);
    Proc_changeOffence();
    Set_positionPos();
    // Covers every entry in playerData_, whether or not it is in today's line-up.
    for (PlayerData& student : apdat_->playerData_) {
        student.todayRecord_ = {};
        student.todayRecord_aryList_.Clear();
        // The digest's card shows this copy until the player first bats today, not an earlier match's.
        student.Update_digestParam();
    }
}

void GameManager::Set_positionPos() {
    for (const auto& team : teams_) {
        team->Test_setPositionPos();
        team->Test_setInitParam_sebAndDirect();
    }
    // The first ball made is the one GetBall returns as the match ball. The pitcher is handed its
    // number, not a pointer, and ballList_ keeps the ball alive.
    Require(GetDeffenceTeam().GetPitcher()).AddScript_catchBall(UidOf(*Generate_ball()));
}

bool GameManager::Update_p10_playball() {
    if (paramI_[PARAMI_STATECNT] == 1) {
        digestMsgManager_->AddMsg_referee(DigestMsgManager::DIGESTMSGTYPE_REFEREE_PLAYBALL);
        Call_referee(Player::REFEREECALL_PLAYBALL, Map::GetPosFromBase(BASE_HOME));
    }
    return paramI_[PARAMI_STATECNT] >= PLAYBALL_STEPS;
}

void GameManager::Script() {
    while (!script_.IsEmpty()) {
        QueuedCommand& command = *script_.FirstElement();
        // Only the front command is looked at. A command other than a wait stays there and holds
        // up Update until other code removes it.
        if (command[0] != SCR_WAIT || !ProcScript_wait(command)) return;
        // Going round again lets the next wait start counting in the step that ended this one.
        // `command` refers to the removed element and must not be used after this.
        script_.RemoveElementAt(0);
    }
}

void GameManager::AddScript_wait(int wait) {
    AddScript({SCR_WAIT, wait});
}

bool GameManager::ProcScript_wait(QueuedCommand& script) {
    // A wait of 3 goes 2, 1, 0 and ends in its third step, so it holds the match for two. A wait
    // of 1 or less holds nothing up.
    return --script[1] < 1;
}

std::shared_ptr<Ball> GameManager::Generate_ball() {
    const auto ball = std::make_shared<Ball>();
    // The number is picked before the ball joins the list; otherwise its own default number would
    // count as taken.
    ball->paramI_[Ball::PARAMI_UID] = FirstFreeNumber(ballList_, UidOf);
    ballList_.Add(ball);
    return ball;
}

std::shared_ptr<Ball> GameManager::GetBall() const {
    return ballList_.IsEmpty() ? nullptr : ballList_.FirstElement();
}

std::shared_ptr<Ball> GameManager::GetBallFromUid(int ballUid) const {
    for (const auto& ball : ballList_) {
        if (UidOf(*ball) == ballUid) return ball;
    }
    Log::Info(fmt::format(
        "■GameManager GetBallFromUid() ★★★ error ballUidのballが見つかりません ballUid = {}", ballUid));
    // A number kept after RemoveAllBall ends up here, so callers have to handle null.
    return nullptr;
}

void GameManager::RemoveAllBall() {
    // Drops the list's share alone; a ball that someone else still holds lives on, but can no
    // longer be found by number.
    ballList_.Clear();
}

Team& GameManager::GetOffenceTeam(bool isDigest) const {
    // The value for the half-inning is itself the side's index in teams_, so no conversion is
    // needed.
    return Require(teams_[Get_inningTern(isDigest)]);
}

Team& GameManager::GetDeffenceTeam(bool isDigest) const {
    return Require(teams_[OtherSide(Get_inningTern(isDigest))]);
}

Team& GameManager::Get_userTeam() const {
    return Require(teams_[CLUB]);
}

std::shared_ptr<Player> GameManager::GetPlayer(int teamId, int playerId) const {
    // -1 stands for nobody and is answered before teams_ is touched. Any other teamId must be a
    // valid side.
    if (teamId == -1 || playerId == -1) return nullptr;
    for (const auto& figure : Require(teams_[teamId]).playerList_) {
        if (figure->paramI_[Player::PARAMI_PLAYERID] == playerId) return figure;
    }
    return nullptr;
}

bool GameManager::IsMyOffenceTern(bool isDigest) const {
    return Get_inningTern(isDigest) == CLUB;
}

bool GameManager::Is_playerOffence(const Player& player) const {
    // Uses the live half-inning, never the digest's. Outside a match this and Is_playerDeffence
    // are both false, so one is not the opposite of the other.
    return udat_->IsMatchForm() && SideOf(player) == Get_inningTern();
}

bool GameManager::Is_playerDeffence(const Player& player) const {
    return udat_->IsMatchForm() && SideOf(player) == OtherSide(Get_inningTern());
}

void GameManager::Proc_changeOffence() {
    // Acts on the side at bat now, so when the sides change the half-inning must be switched
    // before this call.
    GetOffenceTeam().InitOffenceTern();
}

}  // namespace game
