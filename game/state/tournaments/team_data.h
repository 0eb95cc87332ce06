// A school's team, the club's own included, and the quick match between two computer teams.
#pragma once

#include <optional>
#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/club/script.h"

namespace game {

class TeamData : public BaseData {
public:
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_TEAMDATA_HERO = 2;
    static constexpr int FLAG_TEAMDATA_ORVANE = 4;
    /// The school's pitcher throws, and bats, left-handed.
    static constexpr int FLAG_TEAMDATA_LEFTY_ACE = 8;
    static constexpr int PARAMI_USER_WINNUM = 0;
    static constexpr int PARAMI_USER_LOSENUM = 1;
    static constexpr int PARAMI_WAR_POTENTIAL = 2;
    static constexpr int PARAMI_BODYIMG = 3;
    static constexpr int PARAMI_HATIMG = 4;
    static constexpr int PARAMI_GLOVEIMG = 5;
    static constexpr int PARAMI_BATIMG = 6;
    static constexpr int PARAMI_BASE_CUSTOMERNUM = 7;
    static constexpr int PARAMI_MAX = 8;
    static constexpr int PARAMS_NAME = 0;
    static constexpr int PARAMS_NAME2 = 1;
    static constexpr int PARAMS_MAX = 2;
    static constexpr int WARPOTENTIAL_DISTRIBUTE_IDX_BATTING = 0;
    static constexpr int WARPOTENTIAL_DISTRIBUTE_IDX_PITCHER = 1;
    static constexpr int WARPOTENTIAL_DISTRIBUTE_IDX_DEFFENCE = 2;
    static constexpr int BRETIDX_WIN = 0;
    static constexpr int BRETIDX_DRAW = 1;
    static constexpr int BRETIDX_LOSE = 2;
    static constexpr int BRETIDX_END = 3;

    // Matches between computer teams
    static constexpr int CPU_BATTER_EVA = 0;
    static constexpr int CPU_BATTER_BATTINGNUM = 1;
    static constexpr int CPU_BATTER_HITNUM = 2;
    static constexpr int CPU_BATTER_HRNUM = 3;
    static constexpr int CPU_BATTER_SCORE = 4;
    static constexpr int CPU_BATTER_MAX = 5;
    static constexpr int CPU_PITCHER_EVA = 0;
    static constexpr int CPU_PITCHER_DEFFENCE_EVA = 1;
    static constexpr int CPU_PITCHER_OUTNUM = 2;
    static constexpr int CPU_PITCHER_LOST_SCORE = 3;
    static constexpr int CPU_PITCHER_MAX = 4;
    static constexpr int CPU_RESULT_MY_SCORE = 0;
    static constexpr int CPU_RESULT_ENEMY_SCORE = 1;
    static constexpr int CPU_RESULT_WINNUM = 2;
    static constexpr int CPU_RESULT_LOSENUM = 3;
    static constexpr int CPU_RESULT_MAX = 4;
    /// Weights of the runs brought home, from 0.
    static constexpr Array<int, 4> CPUBATTLE_HIT_SCORE_RATE = {80, 14, 5, 1};
    static constexpr Array<int, 5> CPUBATTLE_HOMERUN_SCORE_RATE = {0, 55, 25, 15, 3};
    /// {hit factor, home-run factor} by batting place.
    static constexpr Array<Array<float, 2>, 9> CAPUBATTLE_ORDER_INFO = {
        {1.1f, 0.5f}, {1.05f, 0.1f}, {1.3f, 1.0f}, {1.1f, 1.15f}, {0.8f, 1.3f},
        {0.7f, 0.6f}, {0.8f, 1.0f},  {0.6f, 0.2f}, {0.4f, 0.6f}};

    TeamData() = default;
    explicit TeamData(const std::string& src);
    void Load(const std::string& src);
    static void Setting();
    void Init();
    void NewGame();
    void ChangeState(int state);
    void Serialize(OutputStream& os) const;
    void Deserialize(InputStream& is);

    /// The own school's names are the player's once typed. The table's own are no name of the player's: a
    /// school left with them, or given them again, shows them in the language of the tables.
    void Set_name(const std::string& name);
    void Set_name2(const std::string& name);
    std::string Get_name() const;
    /// The short name.
    std::string Get_name2() const;
    /// The name that the player gave the own school, or "" while it has the table's.
    std::string Get_playersName() const { return paramS_[PARAMS_NAME].value_or(""); }
    /// The name that the table gives the school, in the language of the tables.
    const std::string& Get_tableName() const { return tableNames_[PARAMS_NAME]; }
    /// Whether `name` is the table's name or short name (`which`) in the language of the tables or in any
    /// other that the game ships, as a save made in another language holds it.
    bool Is_tableName(int which, const std::string& name) const;
    /// Takes this school's two names from its row in the same table in another language.
    void Add_tableNames(const std::string& src);
    bool Is_myTeamData() const;
    int Get_belongArea() const;
    int Get_warPotential() const { return paramI_[PARAMI_WAR_POTENTIAL]; }
    void Add_warPotential(int add);
    std::string Get_areaAndName(bool abridgementUserArea, bool blueColor, bool isTalkForm) const;
    void Draw_icon(Graphics& g, int ox, int oy) const;
    void Draw_icon(Graphics& g, int ox, int oy, int clipH) const;
    void Draw_icon(Graphics& g, int ox, int oy, int charaAnimeDataId, int charaAnimeIndex, int flag) const;
    // Matches between computer teams: cpu_match.cpp
    void Init_cpuData();
    /// Leaves the score in the cpu_result_ of the teams.
    static void Proc_cpuBattle(TeamData& teamData1, TeamData& teamData2);

    static inline TeamData* data_heroTeamData = nullptr;

    // Table columns
    std::string name_;
    std::string name2_;
    int xls_bodyImg_ = 0;
    Vector<int> faceImgDataIds_;
    int xls_hatImg_ = 0;
    int xls_gloveImg_ = 0;
    int xls_batImg_ = 0;
    int nameDataId_ = 0;
    std::string homeTownName_;
    int stadium_ = 0;
    int xls_warPotential_ = 0;
    Vector<int> xls_warPotential_distribute_;
    Vector<int> learnThrowBallData_;
    int xls_baseCustomerNum_ = 0;
    int xls_baseAssistValue_ = 0;
    int xls_belongArea_ = 0;
    Script execsScript_;
    int weaknessRate_ = 0;

    // Saved state
    Array<int, PARAMI_MAX> paramI_{};
    Array<std::optional<std::string>, PARAMS_MAX> paramS_{};
    Array<Array<int, CPU_BATTER_MAX>, 9> cpu_batter_{};  ///< By batting place.
    Array<int, CPU_PITCHER_MAX> cpu_pitcher_{};
    Array<int, CPU_RESULT_MAX> cpu_result_{};
    /// Its players' family and given names by batting place, drawn the first time the club meets them so that
    /// a player keeps the name that goes with their record; a place with empty names has not been met yet.
    /// They have a save block of their own, which older saves lack.
    Vector<Array<std::string, 2>> cpuNames_;

    /// The names of every school, in table order.
    static void Serialize_cpuNames(OutputStream& os);
    static void Deserialize_cpuNames(InputStream& is);

private:
    void SetPlayersName(int which, const std::string& name);

    /// The table's two names, which the player's own replace in name_ and name2_ for one game.
    Array<std::string, PARAMS_MAX> tableNames_{};
    /// The same names in the other languages.
    Array<Vector<std::string>, PARAMS_MAX> otherTableNames_{};
};

}  // namespace game
