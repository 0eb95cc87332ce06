// Two sides of equal beginners on a boundless lawn, for staging single plays.
#pragma once

#include "game/match/digest_msg_manager.h"
#include "game/match/play_terms.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"
#include "tests/support/game/figure_fixture.h"

namespace game {

/// The club bats with nobody on base. The ball is in play but lies still at home plate; fielders are in
/// place.
class DiamondTest : public FigureTest {
protected:
    using Match = GameManager;
    // Stands for the batter's box where SetRunners and RunnerFrom take a base.
    static constexpr int BOX = play::NO_BASE;

    // The order matters: the tables and the map are filled before AddSide, which adds rows and
    // asks Map for positions, and the teams must exist before the batter is picked from them.
    DiamondTest() {
        Team::Setting();
        DigestMsgManager::Setting();
        udat.isMatchForm_ = true;
        udat.paramI_[UserData::PARAMI_TEAM_WINNUM] = 1;
        for (CharaAnimeSebData& motion : apdat.charaAnimeSebData_) motion.animeFrame_ = {3, 6, 9, 12, 15, 18};
        for (int facing = 0; facing < 8; ++facing) AddRow(apdat.charaAnimeData_);
        // The address is taken once all eight rows are in, so that adding them cannot move what it
        // points to.
        CharaAnimeData::data_charaAnimeDatas[CharaAnimeData::CHARAANIME_OFFSETID_00_WALK] =
            &apdat.charaAnimeData_[0];
        ThrowBallData& straight = apdat.throwBallData_[0];
        straight.battingBattle_wValue_ = {1, 1, 1, 1};
        straight.controllNeed_wValue_ = {1, 1};
        straight.deadBallRate_ = {0, 0};

        AddRow(apdat.mapchipRodovoviMatchData_).flag_ = MapchipRodovoviMatchData::FLAG_GROUND_MATCH;
        apdat.mapchipMatch_ = MakeTileGrid<MapchipMatch>(40, 40);
        // Set before AddSide and Base ask Map where things are.
        Map::SetBaseAddress({5, 6}, 7);

        for (int side = 0; side < Match::TEAM_NUM; ++side) AddSide(side);
        for (int base = 0; base < Match::BASE_MAX; ++base)
            match.SetInfo_referee(*match.Generate_referee(), base);
        match.ballList_ = {ball};
        ball->pos_ = Base(Match::BASE_HOME);
        match.paramI_[Match::PARAMI_STATE] = Match::STATE_P11_MATCH_MAIN;
        SetPhase(Match::STEP_MAIN_P20_MAIN_DEFFENCE, Match::DEFFENCESTEP_P02_GROUNDER);
        // The offence list holds the batter first and then the runners, so a list of one means
        // empty bases.
        Batting().offencePlayerList_ = {Batting().playerList_[0]};
        // AddSide put him at fielding position 0 like the first player of the other side, so he
        // has to be moved to the box.
        Batter().pos_ = Map::GetPosFromPosition(Match::POSITION2_BATTER_R);
    }

    // Sides are told apart by their index in `teams_`, so the list must be empty when the
    // constructor adds side 0 and then side 1.
    Team& Batting() { return *match.teams_[0]; }
    Team& Fielding() { return *match.teams_[1]; }
    Player& Batter() { return *Batting().playerList_[0]; }
    Player& Fielder(int position) { return *Fielding().deffencePlayerAry_[position]; }

    // A point on the ground, `dx` and `dz` away from the bag; the bag's own height is dropped.
    static Vector3D Base(int base, float dx = 0, float dz = 0) {
        const Vector3D bag = Map::GetPosFromBase(base);
        return {bag.x_ + dx, 0, bag.z_ + dz};
    }

    void SetPhase(int step, int defenceStep) {
        match.ChangeStep(step);
        match.ChangeDeffenceStep(defenceStep);
    }

    /// Replaces the runners; `bases` ascend, and BOX sets the batter running.
    void SetRunners(const Vector<int>& bases) {
        // Drops the earlier runners but keeps the batter, who is always the first entry.
        Batting().offencePlayerList_.SetSize(1);
        Batter().runP_ = {};
        for (const int base : bases) {
            Player& runner = RunnerFrom(base);
            runner.runP_ = {};
            // The batter is in the list already, so BOX must not add him again: {BOX, 1} leaves
            // players 0 and 1 in it.
            if (base != BOX) Batting().offencePlayerList_.Add(runner.shared_from_this());
            runner.ChangeRunState(Player::RUNPSTATE_RUNNER);
            runner.Reset_goBaseInfo();
            // The batter starts from the box, so he gets no base to start from and keeps his
            // position.
            if (base == BOX) continue;
            runner.runP_[Player::RUNP_BASE_START] = runner.runP_[Player::RUNP_BASE_ARRIVE] = base;
            runner.pos_ = Base(base);
        }
    }

    // The runner on a base is the batting side's player of the same number, so base 2 gives player
    // 2; BOX is raised to 0, the batter.
    Player& RunnerFrom(int base) { return *Batting().playerList_[std::max(base, 0)]; }

    /// Records a flight that goes from `from` in equal steps.
    void SetPath(Vector3D from, const Vector3D& step, int frames) {
        ball->pos_ = from;
        ball->paramI_[Ball::PARAMI_MOVEPOS_CNT] = 0;
        ball->paramI_[Ball::PARAMI_MOVEPOS_ABLETIME] = frames;
        // Stores before it steps, so entry 0 is the start and the last entry is frames - 1 steps
        // away: from x = 0 with a step of 2, five frames record 0, 2, 4, 6 and 8.
        for (int frame = 0; frame < frames; ++frame, from.Add(step)) ball->movePosData_[frame] = from;
    }

    // Makes the ball catchable just where and when it lands. Only the defence step changes, and
    // neither the ball's position nor its recorded path is touched; SetPath does that.
    void SetFly(const Vector3D& landing, int frames) {
        match.ChangeDeffenceStep(Match::DEFFENCESTEP_P01_FLY);
        ball->fallPos_ = ball->catchPos_ = landing;
        ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = ball->paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] =
            frames;
    }

    /// Up to 500 a parameter is its own evaluation.
    static void SetParams(const Player& player, int value) {
        player.GetPlayerData()->paramStatus_.Fill(value);
    }

    /// 0 gives a defence evaluation of 0; PlayerConstants::LV_MAX2 one of 1000.
    static void SetDefenceLevel(const Player& player, int level) {
        for (auto& lv : player.GetPlayerData()->lvParam_) lv[PlayerData::LVPARAMIDX2_LV] = level;
    }

    // Uses one fixed slot, so a second call for the same player replaces the first skill.
    void Equip(const Player& player, int effType, int value = 100) {
        player.GetPlayerData()->skillSlot_[1] = AddSkill(effType, value).id_;
    }

    // The match is shared by the whole process, while the ball is new for each test. Both are
    // initialized before the constructor's body, which already uses them.
    GameManager& match = GameManager::GetInstance();
    const std::shared_ptr<Ball> ball = std::make_shared<Ball>();

private:
    void AddSide(int side) {
        const auto team = std::make_shared<Team>();
        match.teams_.Add(team);
        team->Init(side, AddRow(apdat.teamData_).id_);
        // One number serves as list index, place in the batting order and defence position, so
        // player 3 bats at index 3 and stands at position 3. This holds for both sides, whichever
        // is batting.
        for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) {
            PlayerData& member = AddStudent();
            member.throwBallAryList_ = {{0, 100}};
            member.Set_matchPhysical();
            const auto player = std::make_shared<Player>();
            player->SetPlayerId(member.id_, side, slot, slot);
            player->Set_moveSpeedAry();
            player->pos_ = Map::GetPosFromPosition(slot);
            team->playerList_.Add(player);
            team->battingOrderPlayerAry_[slot] = player;
            team->SetDeffencePosition(*player, slot);
        }
    }
};

}  // namespace game
