#pragma once

// One side of a match: its nine figures, batting order, fielding roles, running plans and outs. Teams are
// always owned by std::shared_ptr. Look-ups answer null when nobody matches.

#include <memory>
#include <optional>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"

namespace game {

class Team : public std::enable_shared_from_this<Team> {
public:
    static constexpr int PLAYER_NUM = 9;

    static constexpr int PARAMI_TEAMID = 0;
    static constexpr int PARAMI_DATAID = 1;
    static constexpr int PARAMI_FLYOUTGET = 2;
    static constexpr int PARAMI_BATTERCALL_INDEX = 3;
    static constexpr int PARAMI_ARRIVETIME_BASE_H = 4;
    static constexpr int PARAMI_ARRIVETIME_BASE_1 = 5;
    static constexpr int PARAMI_ARRIVETIME_BASE_2 = 6;
    static constexpr int PARAMI_ARRIVETIME_BASE_3 = 7;
    static constexpr int PARAMI_MATCH_HITNUM = 8;
    static constexpr int PARAMI_MATCH_ERRORNUM = 9;
    static constexpr int PARAMI_MATCH_HITNUM_DISP = 10;
    static constexpr int PARAMI_MATCH_ERRORNUM_DISP = 11;
    static constexpr int PARAMI_MATCH_CONTINUEHITNUM = 12;
    static constexpr int PARAMI_MATCH_CONTINUEHITNUM_DISPCNT = 13;
    static constexpr int PARAMI_MATCH_CONTINUEHITNUM_RECORD = 14;
    static constexpr int PARAMI_STEALBASE_SUCCESS_NUM = 15;
    static constexpr int PARAMI_STEALBASE_FAIL_NUM = 16;
    static constexpr int PARAMI_MAX = 17;

    // What a figure with an empty command queue does in this frame.
    static constexpr int INSTRUCTION_NONE = 0;
    static constexpr int INSTRUCTION_BALL_CATCH = 1;
    static constexpr int INSTRUCTION_BALL_CATCH_PITCHERTHROW = 2;
    static constexpr int INSTRUCTION_BALLHOLDER_DECIDE = 3;
    static constexpr int INSTRUCTION_BATTER = 4;
    static constexpr int INSTRUCTION_RUNNER = 5;
    static constexpr int INSTRUCTION_OUT = 6;
    static constexpr int INSTRUCTION_HOMEIN = 7;
    static constexpr int INSTRUCTION_DEFFENCE = 8;
    static constexpr int INSTRUCTION_TERNCAHNGE = 9;

    static constexpr int DEFFENCEROLEFLAG_MAIN = 1;
    static constexpr int DEFFENCEROLEFLAG_BASECOVER_1 = 2;
    static constexpr int DEFFENCEROLEFLAG_BASECOVER_2 = 4;
    static constexpr int DEFFENCEROLEFLAG_BASECOVER_3 = 8;
    static constexpr int DEFFENCEROLEFLAG_BASECOVER_H = 16;
    static constexpr int DEFFENCEROLEFLAG_SUPORT = 32;
    static constexpr int DEFFENCEROLEFLAG_RELAY = 64;
    static constexpr int DEFFENCEROLEFLAG_WAITING = 128;
    static constexpr int DEFFENCEROLEFLAG_CHEER = 256;
    static constexpr int DEFFENCEROLEFLAG_MAINSUB = 512;
    static constexpr int DEFFENCEROLEFLAG_MAINSUB_SUPORT = 1024;
    static constexpr int DEFFENCEROLEFLAG_NUMMAX = 11;

    static constexpr int TEAMDEFFENCEROLE_FLY = 0;
    static constexpr int TEAMDEFFENCEROLE_GROUNDER = 1;
    static constexpr int TEAMDEFFENCEROLE_CATCH = 2;
    static constexpr int TEAMDEFFENCEROLE_NOPLAY = 3;

    static constexpr int OUTYPE_FLYOUT = 0;
    static constexpr int OUTYPE_FORCEOUT_BASE_GROUNDER = 1;
    static constexpr int OUTYPE_FORCEOUT_BASE_FLY = 2;
    static constexpr int OUTYPE_TOUCHOUT = 3;
    static constexpr int OUTYPE_BUNT_FAILE = 4;
    static constexpr int OUTYPE_STRIKEOUT = 5;

    /// An out that the fielders could make in the current play.
    struct OutInfo {
        int outType = OUTYPE_FLYOUT;
        /// Where the out is made; -1 for no base.
        int base = -1;
        std::shared_ptr<Player> player;
    };

    static inline AppData* apdat_ = nullptr;
    static inline UserData* udat_ = nullptr;

    GameManager* gameManager_ = nullptr;
    Array<int, PARAMI_MAX> paramI_{};
    Vector<std::shared_ptr<Player>> playerList_;
    Array<std::shared_ptr<Player>, PLAYER_NUM> battingOrderPlayerAry_;
    /// By GameManager::POSITION_.
    Array<std::shared_ptr<Player>, PLAYER_NUM> deffencePlayerAry_;
    Array<int, PLAYER_NUM> deffenceRoleFlag_{};
    /// The batter, then the runners from the hindmost to the foremost.
    Vector<std::shared_ptr<Player>> offencePlayerList_;
    /// offencePlayerList_ as it stood before the pitch.
    Vector<std::shared_ptr<Player>> offencePlayerList_save_;
    /// The batters of this half-inning, latest first.
    Vector<std::shared_ptr<Player>> digestBatterList_;
    /// Rebuilt every frame while the side fields.
    Vector<OutInfo> outInfoList_;
    /// Everyone who has pitched or been in the line-up, in order of appearance.
    Vector<PlayerData*> joinPitcherDataList_;
    Vector<PlayerData*> joinBatterDataList_;

    // ---- Line-up, batting order and sides: team.cpp ----

    static void Setting();
    void Init(int teamId, int teamDataId);
    void StartMatch();
    void Init_battingOrder_and_deffence(bool isMyTeam);
    void SetDeffencePosition(Player& player, int positionId);
    void FaceFieldFromBench(Player& player) const;
    TeamData* GetTeamData() const;

    std::shared_ptr<Player> Get_batterCallPlayer() const;
    std::shared_ptr<Player> SetBatter(bool call);
    void Start_batting();
    void Start_batting_reMatch();
    void Proc_setNextBatterIndex();
    std::shared_ptr<Player> GetBatter() const;
    std::shared_ptr<Player> GetPitcher() const;
    std::shared_ptr<Player> GetCatcher() const;
    std::shared_ptr<Player> GetPlayerFormPlayerId(int playerId) const;
    void Join_batterData(PlayerData* playerData);
    void Join_pitcherData(PlayerData* playerData);
    void Add_matchHitNum();
    void Add_matchErrorNum();
    void Test_setRunner(int baseId);

    bool IsOffenceTern() const;
    bool IsDeffenceTern() const;
    void InitOffenceTern();
    void ChangeInningTern();
    bool IsUserTeam() const { return paramI_[PARAMI_TEAMID] == 0; }
    bool IsMyTeam() const { return IsUserTeam(); }
    Team& GetEnemyTeam() const;
    bool Is_pinch() const;
    bool Is_chance() const;

    // ---- The frame: team_update.cpp ----

    void Update();
    int GetTeamInstruction(Player& player);

    // ---- Fielding roles: defence_roles.cpp, fielder_choice.cpp ----

    void Update_deffenceRole();
    void SetTeamDeffenceRole(int teamDeffenceRole);
    void OnDeffenceRoleFlag(int positionId, int flag) { deffenceRoleFlag_[positionId] |= flag; }
    void OffDeffenceRoleFlag(int positionId, int flag) { deffenceRoleFlag_[positionId] &= ~flag; }
    bool CheckDeffenceRoleFlag(int positionId, int flag) const {
        return (deffenceRoleFlag_[positionId] & flag) != 0;
    }
    std::shared_ptr<Player> GetDeffenceRolePlayer(int deffenceRoleFlag) const;
    std::shared_ptr<Player> GetBaseCoverPlayer(int baseId) const;
    /// The first and the second choice of fielder.
    Vector<std::shared_ptr<Player>> GetNearPlayerListFromPos(const Vector3D& pos);
    Vector<std::shared_ptr<Player>> GetGrounderBall_NearPlayer_ver2_field();
    std::shared_ptr<Player> GetGrounderBall_NearPlayer();
    /// All nine, nearest to the base first.
    Vector<std::shared_ptr<Player>> GetBaseNearList(int baseId) const;
    bool IsCatchMode_FlyToGrounder();

    Vector3D GetRelayPos(int relayPositionId, const Vector3D& ballPos) const;
    static bool IsFlyCatchAndBaseCover(const Vector3D& ballFallPos, int positionId);
    static bool IsGrounderCatchAndBaseCover(const Vector3D& ballCatchPos, int positionId);
    static int GetNearPositionFrom2Pos(const Vector3D& pos, int positionId1, int positionId2);
    static int GetFarPositionFrom2Pos(const Vector3D& pos, int positionId1, int positionId2);
    int GetNearCharaPosFrom2Pos(const Vector3D& pos, int positionId1, int positionId2) const;
    int GetNearPosition(const Vector3D& pos, bool isBasePosition) const;
    static int GetNearBase(const Vector3D& pos);

    // ---- Taking the field: team_positions.cpp ----

    static Vector3D GetDeffencePositionPos(int positionId);
    void SetPositionPos(Player& player, int positionId);
    void Test_setPositionPos();
    void Test_setInitParam_sebAndDirect();
    void SetDeffenceMainStartWait();
    bool IsFinish_ternChangeMove(int stepValue) const;

    // ---- The runners' plans: running_plan.cpp ----

    void Update_runningPlan();
    void Update_runningPlan_fourBall();
    void Update_allRunnerGoTime();
    void Update_stealBaseAct();
    bool IsFinishFourBallRun() const;
    bool IsRunnerAllOnBase() const;
    bool IsExistStartBaseRunner(int startBase) const;
    std::shared_ptr<Player> GetStartBaseRunner(int startBase) const;
    bool ChArriveBase(int startBase, int goalBase) const;
    std::shared_ptr<Player> GetFirstRunner() const;
    std::shared_ptr<Player> GetRunner(int baseId) const;
    bool IsExist_stealBaseRunner() const;
    /// The planned point in hundredths of a base from home plate, 0 to 400.
    static int GetProcessValue(int goBaseId, int startBaseId, int baseProcess);

    // ---- Outs and runs: team_outs.cpp ----

    void Update_outInfo();
    void Update_baseArriveTime();
    /// Removes out records: a caller that walks outInfoList_ walks a copy.
    void Proc_out(int outType, int baseId, Player& player);
    void Proc_outPlayer(Player& player);
    void Proc_homeIn(Player& player);
    void AddOutInfo(int outType, int baseId, Player& player);
    /// The first force out that is still possible.
    std::optional<OutInfo> GetThrowOutTarget_outInfo() const;
    int GetForceOutBase(const Player& player) const;
    bool IsForceOut(int baseId, const Player& player) const;
    std::shared_ptr<Player> GetForceOutPlayer(int baseId) const;
    bool IsFlyOutGet() const { return paramI_[PARAMI_FLYOUTGET] == 1; }

    // ---- Drawing: match_scene.cpp ----

    void Draw(Graphics& g);

    // ---- Snapshots for the digest: match_snapshot.cpp ----

    void SerializeMatchData(OutputStream& os) const;
    void DeserializeMatchData(InputStream& is);
};

}  // namespace game
