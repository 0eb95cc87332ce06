#pragma once

// A ball of a match or of a practice ground. Every flight is simulated to its end as soon as it is set up, so
// that fielders, runners and the rules can plan from the record. Balls are always owned by std::shared_ptr.

#include <memory>

#include "framework/base/array.h"
#include "framework/base/point.h"
#include "framework/base/vector.h"
#include "framework/base/vector3d.h"
#include "game/forward.h"
#include "game/world/command_queue.h"

namespace game {

class Ball : public std::enable_shared_from_this<Ball> {
public:
    static constexpr int PARAMI_MOVECNT = 0;
    static constexpr int PARAMI_UID = 1;
    static constexpr int PARAMI_MOVE_TEAM = 2;
    static constexpr int PARAMI_MOVE_SETTYPE = 3;
    static constexpr int PARAMI_MOVE_FROMCHARA = 4;
    static constexpr int PARAMI_MOVE_GOCHARA = 5;
    static constexpr int PARAMI_MOVE_GOPOSITION = 6;
    static constexpr int PARAMI_MOVE_DIRECT8 = 7;
    static constexpr int PARAMI_MOVE_DIRECT4 = 8;
    static constexpr int PARAMI_MOVEPOS_CNT = 9;
    static constexpr int PARAMI_MOVEPOS_ABLETIME = 10;
    static constexpr int PARAMI_MOVEPOS_BOUNDNUM = 11;
    static constexpr int PARAMI_MOVEPOS_HITMAPCHIPNUM = 12;
    static constexpr int PARAMI_MOVEPOS_FALLTIME = 13;
    static constexpr int PARAMI_MOVEPOS_FALLTIME_CATCH = 14;
    static constexpr int PARAMI_MOVEPOS_MOVETIME = 15;
    static constexpr int PARAMI_MOVEPOS_DEGREEXZ = 16;
    static constexpr int PARAMI_MOVEPOS_DEGREEY = 16;
    static constexpr int PARAMI_MOVEPOS_FENCEOUT_CNT = 17;
    static constexpr int PARAMI_FLAG = 18;
    static constexpr int PARAMI_DISP_THROW_SPEED = 19;
    static constexpr int PARAMI_THROW_DISPCNT = 20;
    static constexpr int PARAMI_THROW_BATTINGFRAME = 21;
    static constexpr int PARAMI_THROW_BATTING_THROWBALLDATA = 22;
    static constexpr int PARAMI_THROW_BATTING_RESULT = 23;
    static constexpr int PARAMI_THROW_BATTING_CORSE = 24;
    static constexpr int PARAMI_THROW_BATTING_STRIKE_SWING = 25;
    static constexpr int PARAMI_THROW_BATTING_DEADBALL = 26;
    static constexpr int PARAMI_THROW_BATTING_BUNT = 27;
    static constexpr int PARAMI_SCRIPT_INSERTINDEX = 28;
    static constexpr int PARAMI_RECORD_RESULTTYPE = 29;
    static constexpr int PARAMI_DEFFENCE_CATCHNUM = 30;
    static constexpr int PARAMI_MAX = 31;

    static constexpr int PARAMF_OLD_DISTOBASE = 0;
    static constexpr int PARAMF_MAX = 1;

    static constexpr int FLAG_MOVEOVER = 1;
    static constexpr int FLAG_HIT_WALL = 2;
    static constexpr int FLAG_NOTDISP = 4;
    static constexpr int FLAG_NOTROTATE = 8;
    static constexpr int FLAG_FOUL = 16;
    static constexpr int FLAG_FOUL_SKIP = 32;
    static constexpr int FLAG_DEFFENCE_INFIELDPLAYER_CATCH = 64;

    // Kinds of throw.
    static constexpr int SETTYPE_STOP = 0;
    static constexpr int SETTYPE_PITCHER_THROW = 1;
    static constexpr int SETTYPE_BASE = 2;
    static constexpr int SETTYPE_CHARA = 3;
    static constexpr int SETTYPE_NONTARGET = 4;

    static constexpr int COURSE_STRIKE = 0;
    static constexpr int COURSE_BALL = 1;

    static constexpr int BATTINGRESULT_SENDOFFBALL = 0;
    static constexpr int BATTINGRESULT_STRIKE = 1;
    static constexpr int BATTINGRESULT_GROUNDER = 2;
    static constexpr int BATTINGRESULT_HIT = 3;
    static constexpr int BATTINGRESULT_HOMERUN = 4;
    static constexpr int BATTINGRESULT_MAX = 5;

    // Where a batted ball first landed.
    static constexpr int RECORD_RESULTTYPE_NONE = 0;
    static constexpr int RECORD_RESULTTYPE_HOMERUN = 1;
    static constexpr int RECORD_RESULTTYPE_FOUL_CATCH = 2;
    static constexpr int RECORD_RESULTTYPE_FOUL_NOTCATCH = 3;
    static constexpr int RECORD_RESULTTYPE_FIELD = 4;

    static constexpr int SCR_WAIT = 0;
    static constexpr int SCR_PRACTICE_BATTING = 1;

    static constexpr int THROWINFO_DISPTIME = 42;
    /// Frames that the flight record holds.
    static constexpr int MOVEPOSDATA_MAX = 500;
    /// The course value from which a pitch is in the strike zone.
    static constexpr int BATTING_BATTLE_COUNTTERM = 100;
    /// How far around the ball walls are probed.
    static constexpr float reflectMapchip_len = 6.0f;
    /// The height at which a ball is held, and from which it is thrown.
    static constexpr float RELEASE_HEIGHT = 15.0f;

    static inline AppData* apdat_ = nullptr;
    static inline UserData* udat_ = nullptr;

    GameManager* gameManager_ = nullptr;
    SchoolManager* schoolManager_ = nullptr;
    /// The holder; empty while the ball is free.
    std::weak_ptr<Player> havePlayer_;
    /// The last thrower; empty for a batted ball.
    std::weak_ptr<Player> releasePlayer_;
    std::weak_ptr<Team> team_;
    /// Empty for a match ball.
    std::weak_ptr<TAreaGroup> tAreaGroup_;

    Vector3D pos_;
    Vector3D posShadow_;
    Vector3D old_pos_;
    Vector3D old_posShadow_;
    Vector3D startPos_;
    Vector3D goalPos_;
    /// The first bounce of the recorded flight, and where the ball can first be caught around it.
    Vector3D fallPos_;
    Vector3D catchPos_;
    Vector3D v_;
    Vector3D a_;
    Vector3D digestPos_;
    Point address_{};
    Point addressInfo_{};
    /// The position after each frame of the current flight.
    Array<Vector3D, MOVEPOSDATA_MAX> movePosData_{};
    Array<int, PARAMI_MAX> paramI_{};
    Array<float, PARAMF_MAX> paramF_{};
    CommandQueue script_;
    /// Only carried through the save record.
    Vector<Vector<int>> effect_;
    Vector<Vector<int>> fukidashiList_;

    // ---- Life cycle, commands and drawing: ball.cpp ----

    Ball();
    static void Setting();
    void Init();
    void Dispose();
    void Update(bool isMatchForm);
    void HaveBall(Player& player);
    void ReleaseBall(Player& player);

    bool CheckFlag(int flag) const { return (paramI_[PARAMI_FLAG] & flag) != 0; }
    void OnFlag(int flag) { paramI_[PARAMI_FLAG] |= flag; }
    void OffFlag(int flag) { paramI_[PARAMI_FLAG] &= ~flag; }
    void SetMoveOverFlagOn();
    void SetMoveOverFlagOff();
    void SetStartPos(const Vector3D& pos) { startPos_ = pos; }
    void SetGoalPos(const Vector3D& pos) { goalPos_ = pos; }

    void AddScript(QueuedCommand script) {
        Enqueue(script_, paramI_[PARAMI_SCRIPT_INSERTINDEX], std::move(script));
    }
    void ClearScript();
    void Script();
    void AddScript_wait(int wait);
    bool ProcScript_wait(QueuedCommand& script);

    void Draw_insert(Graphics& g, bool isDigest);
    /// These two serve the developer overlays.
    static void Draw(Graphics& g, int ox, int oy, int cnt);
    void Disp_debugMsg(Graphics& g, int ox, int oy) const;

    // ---- Saving: ball_save.cpp ----

    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    void Deserialize_final();

    // ---- Throws, flight and collisions: ball_throw.cpp, ball_flight.cpp ----

    /// `throwBallInfo` is indexed by Player::THROWBALLINFO_; `isExistGap` lets the throw stray.
    void SetMoveParam(Player& havePlayer, Span<int> throwBallInfo, bool isExistGap);
    /// One frame of flight. While recording, true means that the record ends here.
    bool Move(bool isRecord);
    void Record_movePosData();
    void Reflect_mapchip(bool isRecord);
    /// The tile whose wall the ball touches, or null.
    MapchipMatch* GetHitMapchipMatch() const;
    void Update_boundNum(bool isRecord, bool isHitReflectMapchip);
    void Proc_moveFenceOut();
    void Proc_moveCorrection_homePos();
    void Proc_ballMoveOver();
    void Proc_digestSkip();
    void Collision_chara();

    // ---- The outcome of a pitch: pitch_outcome.cpp ----

    void Proc_setBattingResult(Player& batterPlayer, Player& pitcherPlayer);
    ThrowBallData* GetThrowBallData() const;
    bool Is_deadBallThrow() const;
    /// GameManager::COUNTTYPE_STRIKE or COUNTTYPE_BALL.
    int Get_battingBattle_countType() const;
    bool IsCourseStrike() const;
    bool IsCourseBall() const;
    bool IsLinerMove() const;
    void Set_recordResultType();
    void Reset_recordResultType();
    void Draw_recordResultType(Graphics& g);

    // ---- The batted ball: batted_ball.cpp ----

    /// A fly's arc is from 1 to 2.3 times as high as the first plan's.
    static constexpr Array<float, 2> BASEMOVE_HEIGHTRATE = {1, 2.3f};
    /// The last is the launch angle, in degrees, at which a fly differs from the first plan in full.
    static constexpr Array<int, 2> DEGREE_Y_AROUND = {-180, 180};
    // The first plan of the last batted ball, and the fly's second one: landing point, arc height, frames.
    static inline Vector3D firstAdjustGoalPos;
    static inline float firstAdjustHeight = 0;
    static inline int firstAdjustMoveTime = 0;
    static inline float nextAdjustHeight = 0;
    static inline int nextAdjustMoveTime = 0;

    void SetMoveParam_batting(Player& battingPlayer);
    /// Landing point, launch angle and a low arc towards it.
    void Set_moveParam_battingBase(Player& battingPlayer);
    /// Plans a fly again, shorter, higher and slower; nothing for a ball that leaves the bat level or lower.
    void Set_moveParam_battingNext(Player& battingPlayer);

    // ---- On the practice ground: world/school/practice_ball.cpp ----

    bool Move_school(bool isRecord);
    void Collision_school();
    void Update_boundNum_school(bool isRecord);
    void SetMoveParam_school(Player& havePlayer, const Vector3D& targetPos, int practiceId);
    void SetMoveParam_batting_school(float powerLen, int degree_xz, int degree_y, int moveTime);
    void AddScript_practice_batting(int tAreaId, int tAreaGroupId);
    bool ProcScript_practice_batting(QueuedCommand& script);

    // ---- Snapshots for the digest: match_snapshot.cpp ----

    void SerializeMatchData(OutputStream& os) const;
    void DeserializeMatchData(InputStream& is);

private:
    // Read by Deserialize() and resolved by Deserialize_final(); -1 for none.
    int deserializeFinal_havePlayer_schoolId = -1;
    int deserializeFinal_releasePlayer_schoolId = -1;
    int deserializeFinal_teamId = -1;
    int deserializeFinal_tArea_uid = -1;
    int deserializeFinal_tAreaGroup_id = -1;
};

}  // namespace game
