// An achievement of a match, with its bonus and its celebration.
#pragma once

#include <string>

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/state/club/base_data.h"
#include "game/state/tournaments/finished_match.h"

namespace game {

// One row of the trophy table, together with the static steps that turn a finished match into a
// list of earned trophies. Set_trophyAchiveList_all runs each row through
// Set_trophyAchiveList_one, which tests batters, pitchers and team and passes each success to
// Add_trophyAchive. That works out pay, title and celebrants and appends them to trophyAchiveList.
// Get_trophyBonus_charaAnimeParam then gives the pose for a celebration type and frame count and
// uses no stored state.
class TrophyData : public BaseData {
public:
    // The FLAG_ values are single bits and can be combined in flag_.
    static constexpr int FLAG_INIT = 1;
    static constexpr int FLAG_POINT_DECRE = 2;
    static constexpr int FLAG_BATTING_SUCCESS = 4;
    static constexpr int FLAG_POPULAR_UP = 8;
    // The PLAYERTROPHYINFO_ values are positions in playerTrophyInfo_.
    static constexpr int PLAYERTROPHYINFO_TYPE = 0;
    static constexpr int PLAYERTROPHYINFO_POPULAR = 1;
    static constexpr int PLAYERTROPHYINFOTYPE_ONE = 0;
    static constexpr int PLAYERTROPHYINFOTYPE_TEAM = 1;
    /// Bands of the difference in war potential, for a win and for a loss.
    static constexpr Array<Array<int, 3>, 2> TEAMWININFO_TERM = {{0, 50, 150}, {0, -50, -100}};

    // Conditions
    static constexpr int TERMTYPE_00_PLAYER_JOINNUM = 0;
    // The number also decides who is tested: up to 27 a batter, 40 to 47 a pitcher and from 60 on
    // the team. A new type needs a case in the matching function, or it is never earned.
    static constexpr int TERMTYPE_20_BATTER_HAMMERING_AWARD = 20;
    static constexpr int TERMTYPE_21_BATTER_5RBI_ACTIVE = 21;
    static constexpr int TERMTYPE_22_BATTER_CYCLE_HITS = 22;
    static constexpr int TERMTYPE_23_BATTER_GRAND_SLAM = 23;
    static constexpr int TERMTYPE_24_BATTER_6MORE_HITS = 24;
    static constexpr int TERMTYPE_25_BATTER_HOMERUN_FIRST = 25;
    static constexpr int TERMTYPE_26_BATTER_HOMERUN_NUM = 26;
    static constexpr int TERMTYPE_27_BATTER_TOPBATTER_HOMERUN = 27;
    static constexpr int TERMTYPE_40_PITCHER_SHUTOUT_WIN = 40;
    static constexpr int TERMTYPE_41_PITCHER_SHUTOUT_WIN_NO_WALK = 41;
    static constexpr int TERMTYPE_42_PITCHER_NO_HIT_WIN = 42;
    static constexpr int TERMTYPE_43_PITCHER_PERFECT_GAME = 43;
    static constexpr int TERMTYPE_44_PITCHER_WIN_FIRST = 44;
    static constexpr int TERMTYPE_45_PITCHER_3STRIKEOUT_NUM = 45;
    // This type and the next also cover games of more than 27 outs, despite their names.
    static constexpr int TERMTYPE_46_PITCHER_SHUTOUT_WIN_6INNING = 46;
    static constexpr int TERMTYPE_47_PITCHER_NO_HIT_WIN_6INNING = 47;
    // For this type and the next, termTypeIndex_ names the band of TEAMWININFO_TERM that the
    // difference in strength must fall in.
    static constexpr int TERMTYPE_60_TEAM_WIN = 60;
    static constexpr int TERMTYPE_61_TEAM_LOSE = 61;
    static constexpr int TERMTYPE_62_TEAM_CONTINUE_WIN = 62;
    static constexpr int TERMTYPE_63_TEAM_CONTINUE_LOSE = 63;
    static constexpr int TERMTYPE_64_TEAM_TOURNAMENT_VICTORY = 64;
    static constexpr int TERMTYPE_65_TEAM_TOURNAMENT_FIRSTWIN = 65;
    static constexpr int TERMTYPE_66_TEAM_CONTINUE_LOSESTOP = 66;
    static constexpr int TERMTYPE_67_TEAM_REVERSE_WIN = 67;
    static constexpr int TERMTYPE_80_TEAM_STARTMEMBER_HIT = 80;
    static constexpr int TERMTYPE_81_TEAM_CONTINUE_HIT5 = 81;
    static constexpr int TERMTYPE_82_TEAM_HIT20 = 82;
    static constexpr int TERMTYPE_100_YALE_EXCHANGE = 100;

    // Celebrations
    static constexpr int GLADP_TYPE = 0;
    // The most figures that celebrate. A small squad gives fewer.
    static constexpr int GLADP_NUM = 1;
    static constexpr int GLADP_SELECTMETHOD = 2;
    // Draws from the shuffled squad, with no place kept for the achiever.
    static constexpr int GLADPSELECTMETHOD_MATCHJOIN = 0;
    static constexpr int GLADPSELECTMETHOD_PLAYER = 1;
    static constexpr int GLADTYPE_CHEER = 0;
    static constexpr int GLADTYPE_ROTATE = 1;
    static constexpr int GLADTYPE_CRY = 2;
    static constexpr int GLADTYPE_CARRY_ON_SHOULDER = 3;
    // Batting and pitching play once and hold their last pose, while rotating and carrying repeat.
    static constexpr int GLADTYPE_BATTING = 4;
    static constexpr int GLADTYPE_PITCHING = 5;
    static constexpr int GLADTYPE_CHEER_FACE_EACH_OTHER = 6;
    static constexpr int ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_FIRST_WAIT = 5;
    // Must equal the length of the middle step of the CENTER table, because the height is worked
    // out from the frames spent in that step.
    static constexpr int ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_JUMPTIME = 15;
    static constexpr int ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_JUMPHEIGHT = 25;
    static constexpr int ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_LAST_WAIT = 5;
    /// Steps {frames, direction, animation frame}.
    static constexpr Array<Array<int, 3>, 9> ANIME_FMB_CHARA_ROTATE = {
        {6, 0, 0}, {6, 0, 1}, {6, 0, 0}, {6, 0, 1}, {3, 0, 0}, {2, 2, 1}, {2, 3, 1}, {2, 1, 1}, {2, 0, 1}};
    /// Steps {frames, animation family, animation frame}, as are the three tables that follow.
    static constexpr Array<Array<int, 3>, 3> ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_SIDE = {
        {5, 6, 1}, {10, 5, 1}, {10, 6, 1}};
    // Lasts 5 + 15 + 5 = 25 frames, as the SIDE table does with 5 + 10 + 10. The loops must stay
    // equally long, or the tossed figure drifts out of time with those who toss. The middle step
    // is the one in the air.
    static constexpr Array<Array<int, 3>, 3> ANIME_FMB_CHARA_CARRY_ON_SHOULDERS_CENTER = {
        {5, 4, 0}, {15, 4, 1}, {5, 4, 0}};
    // The last step begins at frame 5 + 20 + 1 + 2 = 28 and is held from then on, so its own
    // length is not read.
    static constexpr Array<Array<int, 3>, 5> ANIME_FMB_CHARA_BATTING = {
        {5, 0, 0}, {20, 13, 0}, {1, 13, 1}, {2, 13, 2}, {20, 13, 3}};
    // Has the same timing as the batting table, with another animation family.
    static constexpr Array<Array<int, 3>, 5> ANIME_FMB_CHARA_PITCHING = {
        {5, 0, 0}, {20, 12, 0}, {1, 12, 1}, {2, 12, 2}, {20, 12, 3}};

    /// A trophy earned in the last match.
    struct Achievement {
        Array<int, 3> add{};  ///< Fans, assist and name value, as paid.
        int gladType = GLADTYPE_CHEER;
        int dataId = 0;
        std::string title;
        Vector<PlayerData*> playerDataList;  ///< Those who celebrate.
    };

    /// The pose of one celebrating figure.
    struct CharaAnimeParam {
        // The id of the animation family's row plus the direction, so a family's directions must
        // have consecutive ids.
        int charaAnimeDataId = 0;
        int charaAnimeIndex = 0;
        // Shift towards the centre: positive for a figure on the left, negative for one on the
        // right.
        int ax = 0;
        // Negative while a tossed figure is in the air, 0 otherwise.
        int ay = 0;
        int flag = 0;
    };

    TrophyData() = default;
    explicit TrophyData(const std::string& src);
    void Load(const std::string& src);

    /// Call once after a match, while the match engine still holds its results.
    static Vector<Achievement> Set_trophyAchiveList_all();
    // Takes the match as an argument, so the same rules can run without reading the engine.
    static Vector<Achievement> Set_trophyAchiveList_all(const FinishedMatch& match);
    void Set_trophyAchiveList_one(const FinishedMatch& match) const;
    static void Add_trophyAchive(const TrophyData& trophyData, PlayerData* playerData,
                                 const FinishedMatch& match);
    /// The TERMTYPE_ of the shutout that was thrown; 0 or -1 for none.
    static int Get_pitcherMatchResult_trophyType(const FinishedMatch& match);
    std::string Get_message() const;
    std::string Get_message_playerWindow() const;
    static CharaAnimeParam Get_trophyBonus_charaAnimeParam(int gladType, int cnt, int charaIndex,
                                                           int charaNum);

    // Shared by the whole program and replaced at each evaluation. The entries hold plain pointers
    // to players, who must outlive them.
    static inline Vector<Achievement> trophyAchiveList;

    std::string message_;
    std::string message_playerWindow_;
    int termType_ = 0;
    // The band of strength, read only for TERMTYPE_60 and TERMTYPE_61.
    int termTypeIndex_ = 0;
    // The milestone or streak length, for the types that compare with one.
    int termValue_ = 0;
    // Compared only for TERMTYPE_64, where the last match of this one tournament must be won.
    int tournamentDataId_ = 0;
    // Indexed by GLADP_TYPE, GLADP_NUM and GLADP_SELECTMETHOD.
    Vector<int> gladP_;
    Vector<int> bonus_;  ///< Fans, assist, name value.
    Vector<int> playerTrophyInfo_;
};

}  // namespace game
