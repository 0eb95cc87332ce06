// A formal tournament or a practice match, with its bracket. Each group names the file that holds its bodies.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"
#include "game/state/tournaments/finished_match.h"
#include "game/state/tournaments/tournament_entry.h"

namespace game {

class TournamentData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_VICTORY = 2;
    static constexpr int FLAG_NOT_USE = 4;
    static constexpr int FLAG_ASSOCIATION_SPONSORED = 8;
    static constexpr int FLAG_TROPHY_WINFIRST = 16;
    static constexpr int FLAG_TROPHY_VICTORY = 32;
    static constexpr int FLAG_DRAW = 64;
    static constexpr int STATE_FINDED_INIT = 1;
    static constexpr int STATE_FINDED = 2;
    static constexpr int STATE_WAITING = 3;
    static constexpr int SPPROCTYPE_SUMMER_TOURNAMENT_G1 = 1;
    static constexpr int SPPROCTYPE_SUMMER_TOURNAMENT_G2 = 2;
    static constexpr int SPPROCTYPE_SUMMER_TOURNAMENT_G3 = 4;
    static constexpr int SPPROCTYPE_AUTUMN_TOURNAMENT_G1 = 8;
    static constexpr int SPPROCTYPE_AUTUMN_TOURNAMENT_G2 = 16;
    static constexpr int SPPROCTYPE_AUTUMN_TOURNAMENT_G3 = 32;
    static constexpr int SPPROCTYPE_SPRING_TOURNAMENT_G3 = 64;
    static constexpr int SPPROCTYPE_WORLD_TOURNAMENT = 128;
    static constexpr int SPPROCTYPE_ORVANE_TOURNAMENT = 256;
    static constexpr int SPPROCTYPE_CHALLENGER_FIRST = 1024;
    static constexpr int SPPROCTYPE_WORLD_LEVEL = SPPROCTYPE_WORLD_TOURNAMENT | SPPROCTYPE_ORVANE_TOURNAMENT;
    static constexpr int SPPROCTYPE_ANY_G1 =
        SPPROCTYPE_SUMMER_TOURNAMENT_G1 | SPPROCTYPE_AUTUMN_TOURNAMENT_G1;
    static constexpr int SPPROCTYPE_ANY_G2 =
        SPPROCTYPE_SUMMER_TOURNAMENT_G2 | SPPROCTYPE_AUTUMN_TOURNAMENT_G2;
    static constexpr int SPPROCTYPE_ANY_G3 =
        SPPROCTYPE_SUMMER_TOURNAMENT_G3 | SPPROCTYPE_AUTUMN_TOURNAMENT_G3 | SPPROCTYPE_SPRING_TOURNAMENT_G3;

    static constexpr int TROPHY_INIT = 0;
    static constexpr int TROPHY_JOIN = 1;
    static constexpr int TROPHY_COPPER = 2;
    static constexpr int TROPHY_SILVER = 3;
    static constexpr int TROPHY_GOLD = 4;
    static constexpr int JOININFO_NOTJOIN = 0;
    static constexpr int JOININFO_LOSE = 1;
    static constexpr int JOININFO_LOSE_LASTMATCH = 2;
    static constexpr int JOININFO_VICTORY = 3;
    static constexpr int SEMESTERREPORT_FLAG_WIN_FIRST = 1;
    static constexpr int SEMESTERREPORT_FLAG_WIN_TOURNAMENT = 2;
    static constexpr int TOURNAMENT_INNINGNUM_TYPE_ALL9 = 0;
    static constexpr int TOURNAMENT_INNINGNUM_TYPE_SHORT = 1;
    static constexpr int TOURNAMENT_INNINGNUM_TYPE_SHORT_NOTLAST = 2;
    static constexpr int PRIZE_VICTORY = 0;
    static constexpr int PRIZE_WIN = 1;
    static constexpr int ENTRYINFO_YEAR = 0;
    static constexpr int ENTRYINFO_MONTH = 1;
    static constexpr int ENTRYINFO_HOUR = 2;
    static constexpr int ENTRYINFO_JOINCOST = 3;
    static constexpr int ENTRYINFO_MAX = 4;
    static constexpr Array<const char*, 4> DEBUG_TOUNAMENT_SCRIPT_CHECK_STR = {
        "初優勝スクリプト", "２回目以降の優勝スクリプト", "初めて_ﾄｰﾅﾒﾝﾄ制で決勝以外の勝利",
        "２回目以降_ﾄｰﾅﾒﾝﾄ制で決勝以外の勝利"};

    // Slots of paramI_
    static constexpr int PARAMI_VICTORY_NUM = 0;
    static constexpr int PARAMI_MATCH_WINNUM = 1;
    static constexpr int PARAMI_MATCH_LOSENUM = 2;
    static constexpr int PARAMI_SEMESTERREPORT_FLAG = 3;
    static constexpr int PARAMI_TROPHY = 4;
    static constexpr int PARAMI_THISYEAR_JOININFO = 5;
    static constexpr int PARAMI_THISYEAR_APSTENTION = 6;
    static constexpr int PARAMI_SCHEDULE_NEW = 7;
    static constexpr int PARAMI_ROUND = 8;
    static constexpr int PARAMI_ROUND_EVENT = 9;
    static constexpr int PARAMI_SHOPASSOCIATION_NEWMARKINFO = 10;
    static constexpr int PARAMI_JOINABLE_NUM = 11;
    static constexpr int PARAMI_PRIZE_ITEMDATAID = 12;
    static constexpr int PARAMI_MATCH_MONTHINFO = 13;
    static constexpr int PARAMI_ENTRYHOUR = 14;
    static constexpr int PARAMI_MAX = 15;
    static constexpr Array<int, 15> PARAMI_INITVALUE = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0};

    /// A school in one round of the bracket.
    struct RoundScore {
        int team = 0;
        int score = 0;
    };

    // The row: tournament_data.cpp
    TournamentData() = default;
    explicit TournamentData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);
    bool IsSpProc(int spProcType) const { return (spProcType_ & spProcType) != 0; }
    static bool IsExistNew(int matchForm);
    static void RemoveNew(int matchForm);
    static bool Is_existScheduleNew();
    static void Remove_scheduleNew();
    /// Without `round`, the round named is the club's current one.
    std::string Get_name(bool includeRoundNum, std::optional<int> round = {}) const;
    std::string Get_name_short(bool includeRoundNum, std::optional<int> round = {}) const;
    std::string Get_roundNumStr() const;
    std::string Get_roundNumStr(int roundNum) const;
    std::string Get_winMatch_titleStr() const;
    bool IsTournamentFormal() const { return tournamentRoundNum_ > 1; }
    bool IsTournamentLastMatch() const;
    bool IsTournamentPriLastMatch() const;
    int GetJoinCost() const { return joinCost_; }
    int GetTournamentMatchForm() const { return matchForm_; }
    StadiumData& GetStadiumData() const;
    TeamData* Get_matchTeamData() const;
    int Get_entryInfo(int entryInfo_index) const;
    int Get_holdTime() const;
    int Get_prizeItemDataId() const { return paramI_[PARAMI_PRIZE_ITEMDATAID]; }
    int Get_abstentionDecreFunNum() const;
    /// The grade of a practice match's opponent, on the scale every other screen grades a school by.
    int Get_rankIndex(int rankIndex = -1) const;
    bool Is_trophy_winFirst() const;
    void Set_trophy(int trophy);
    void Set_thisYearJoinInfo(int joinInfo);
    void Refresh_semesterReportFlag() { paramI_[PARAMI_SEMESTERREPORT_FLAG] = 0; }
    void Achieve_semesterReposrt_winTournament();
    void Proc_update_prizeItemDataId();
    void Draw_icon(Graphics& g, int ox, int oy) const;

    // Who may enter, and drawing the field: entrants.cpp
    static bool Check_joinAble(bool notJoinEvent, const TournamentEntry& entryInfo);
    bool Is_forceJoinTournament() const;
    int Get_belongArea() const;
    void Proc_setTournamentJoinDataList2();
    /// Throws unless the school table fills every bracket, whichever area the player chooses.
    static void CheckFields();

    // A simpler draw of the club's own opponents, on which no flow of the game relies: former_draw.cpp
    void Proc_setTournamentJoinDataList();
    void Proc_setMatchTeamData();

    // The bracket: bracket.cpp
    void Proc_initTournamentBattle();
    void Proc_startTournamentBattle();
    /// A win plays one round; a loss plays all that remain.
    void Proc_updateTournamentBattle(bool isWin);
    /// The same with a given score for the club's pair, in place of the match engine's.
    void Proc_updateTournamentBattle(bool isWin, MatchScore score);
    void Set_matchTeamData(int index, TeamData* teamData);
    void Ch_tournamentEnemyData();
    static void Ch_tournamentEnemyDataAll();
    void Add_entryInfo(int year, int month, int hour, int joinCost);
    void Remove_entryInfo(int month, int hour);
    static void Proc_updateEntryHour();
    static void Logout_tounamentJoinInfoAll();
    void Logout_tounamentJoinInfo() const;

    // Special rows, found by Setting
    static inline TournamentData* data_summer_tournamet_g1 = nullptr;
    static inline TournamentData* data_summer_tournamet_g2 = nullptr;
    static inline TournamentData* data_summer_tournamet_g3 = nullptr;
    static inline TournamentData* data_autumn_tournamet_g1 = nullptr;
    static inline TournamentData* data_autumn_tournamet_g2 = nullptr;
    static inline TournamentData* data_autumn_tournamet_g3 = nullptr;
    static inline TournamentData* data_spring_tournamet_g3 = nullptr;
    static inline TournamentData* data_world_tournamet = nullptr;
    static inline TournamentData* data_orvane_tournamet = nullptr;
    static inline TournamentData* data_challenger_first = nullptr;

    // Table columns
    std::string name_;
    std::string name_short_;
    int tournamentIndex_ = 0;
    int spProcType_ = 0;
    Vector<int> xls_matchTeamDatas_;  ///< Fixed opponents by round; empty when the field is drawn.
    int tournamentRoundNum_ = 0;      ///< 1 for a practice match.
    int tournamentListUpValue_ = 0;
    Vector<int> hold_month_;  ///< 1 to 12.
    int xls_hold_time_ = 0;
    int tournamentInningNumType_ = 0;
    Vector<int> prize_;
    int xls_prizeItemDataId_ = -1;
    int joinCost_ = 0;
    Vector<int> associationShopInfo_;  ///< {cost type, price}
    int xls_belongArea_ = 0;
    int dispRank_ = 0;
    int addClubIncome_ = 0;
    int matchForm_ = 0;
    int coatType_ = 0;
    int coatAroundMapchipDataId_ = 0;
    int stadiumDataId_ = 0;
    std::string stadiumName_;
    int winTermGameNum_ = 0;
    Script execsScript_victory_first_;
    Script execsScript_victory_second_;
    Script execsScript_win_first_;
    Script execsScript_win_second_;
    int trophy_ = 0;
    std::string explain_;

    // Saved state
    Array<int, PARAMI_MAX> paramI_ = PARAMI_INITVALUE;
    Vector<TeamData*> matchTeamData_;           ///< The club's opponent, by round.
    Vector<TeamData*> tournamentJoinDataList_;  ///< The field, the club first.
    Vector<Vector<TeamData*>>
        tournamentJoinDataList_round_;  ///< Each list holds the winners of the one before.
    Vector<Vector<RoundScore>> tournamentJoinDataList_round_intAry_;
    Vector<Array<int, ENTRYINFO_MAX>> entryInfoList_;
};

}  // namespace game
