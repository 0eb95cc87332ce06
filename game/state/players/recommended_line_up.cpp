// UserData: the starting nine and batting order that the game proposes.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/lib.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/recommended_line_up.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

using Students = Vector<PlayerData*>;
constexpr int NINE = UserData::STARTMEMBER_NUM;

/// Each position takes the best student left, so the ones that matter most come first.
constexpr Array<int, NINE> FILLING_ORDER = {
    GameManager::POSITION_PITCHER, GameManager::POSITION_CATCHER, GameManager::POSITION_2,
    GameManager::POSITION_CENTER,  GameManager::POSITION_SHORT,   GameManager::POSITION_RIGHT,
    GameManager::POSITION_1,       GameManager::POSITION_LEFT,    GameManager::POSITION_3};

// What a good aptitude adds and a bad one takes away.
constexpr int APTITUDE_POINTS = 100;
// Used only by TopScore. Being twice the normal bonus, it puts the top score above what the same
// defence earns in PositionScore.
constexpr int TOP_APTITUDE_POINTS = 200;
/// Being a first-year counts for this percentage of the club's top score.
constexpr int GROWTH_PERCENT = 70;

// The rows of the formation weight table, in its order.
enum WeightRow { BATTING, DEFENCE, GROWTH };
// The columns of the batting order table. The first three are weights; RANK is the turn in which a
// place gets to choose its batter.
enum OrderColumn { MEET, POWER, SPEED, RANK };

// The three weights of the club's formation in use, read once and then applied to each student and
// position.
struct Preferences {
    float batting;
    float defence;
    float growth;
    // Kept beside its weight because PositionScore needs the level itself, as a column of the
    // growth table.
    int growthLevel;
};

Preferences PreferencesOf(const UserData& club) {
    // Each setting has one entry per formation, side by side from `firstSlot`. With formation 2 in
    // use, the entry two places after the first is read.
    const auto level = [&](int firstSlot) {
        return club.paramI_[firstSlot + club.paramI_[UserData::PARAMI_FORMATION_INDEX]];
    };
    const auto& weights = UserData::RECOMMANDEDIT_W_FORMATION_NEWVER;
    const int growthLevel = level(UserData::PARAMI_FORMATION_W_GROW_A);
    return {weights[BATTING][level(UserData::PARAMI_FORMATION_W_BATTING_A)],
            weights[DEFENCE][level(UserData::PARAMI_FORMATION_W_DEFFENCE_A)], weights[GROWTH][growthLevel],
            growthLevel};
}

bool CanRecommend(const Students& members) {
    // ChooseFielders takes nine students off the list without checking that any are left, so fewer
    // than nine must be turned away here.
    return members.Size() >= NINE && std::ranges::all_of(members, [](const PlayerData* member) {
               const int year = member->paramI_[PlayerData::PARAMI_SCHOOLYEAR];
               // PositionScore uses the year minus one as a row, so a single student with a year
               // outside this range rules out the whole proposal.
               return year >= 1 && year <= PlayerData::SCHOOLYEAR_MAX;
           });
}

// A level that evaluates to 400 scores 500 with a good aptitude and 300 with a bad one, at 100
// points. The result isn't clamped and may fall below zero.
int DefenceScore(const PlayerData& student, int lvParamIndex, int aptitudePoints) {
    const int score = PlayerData::Convert_lvToEva(student.Get_lv(lvParamIndex));
    switch (student.Get_deffence_specialInfo(lvParamIndex)) {
        case PlayerData::DEFFENCE_SPECIALINFO_00_GOOD: return score + aptitudePoints;
        case PlayerData::DEFFENCE_SPECIALINFO_02_BAD: return score - aptitudePoints;
        default: return score;
    }
}

// The best batting or defence score found among the members, and at least 0. PositionScore
// measures growth against it, which keeps youth in proportion to how strong the club is.
int TopScore(const Students& members) {
    int top = 0;
    for (const PlayerData* member : members) {
        top = std::max(top, member->Get_evaParamStatus_batter());
        // Starts at the pitcher's entry, so the levels before it don't count as defence.
        for (int index = PlayerData::LVPARAMIDX_DE_PITCHER; index < PlayerData::LVPARAMIDX_MAX; ++index) {
            top = std::max(top, DefenceScore(*member, index, TOP_APTITUDE_POINTS));
        }
    }
    return top;
}

int PositionScore(const PlayerData& student, int position, const Preferences& weights, int topScore) {
    const int youth = UserData::RECOMMANDEDIT_GROW_DATA[student.paramI_[PlayerData::PARAMI_SCHOOLYEAR] - 1]
                                                       [weights.growthLevel];
    // With a top score of 800 the full share is 560, and a table value of 500 per mille makes that
    // 280. Multiplying before dividing keeps the integer steps from losing the small values.
    const int growth = std::clamp(topScore * GROWTH_PERCENT / 100 * youth / 1000, 0, PlayerData::EVA_MAX);
    const int defence =
        DefenceScore(student, PlayerData::Get_lvParamId_fromDeffenceId(position), APTITUDE_POINTS);
    // A weighted mean. With weights of 2 for defence and 1 each for batting and growth, scores of
    // 500, 300 and 280 give 1580 / 4 = 395. The weights must not add up to zero.
    const float sum = weights.defence * static_cast<float>(defence) +
                      weights.batting * static_cast<float>(student.Get_evaParamStatus_batter()) +
                      weights.growth * static_cast<float>(growth);
    return static_cast<int>(sum / (weights.batting + weights.defence + weights.growth));
}

// The same kind of weighted mean, with the weights of the batting place, so `order` must be a
// valid row of the table.
int BattingScore(const PlayerData& student, int order) {
    const auto& weights = UserData::RECOMMANDEDIT_ORDER_RATE[order];
    const auto eva = [&](int id) { return static_cast<float>(student.Get_evaParamStatus(id)); };
    const float sum = weights[MEET] * eva(PlayerData::PARAM_STATUS_01_MEAT) +
                      weights[POWER] * eva(PlayerData::PARAM_STATUS_02_POWER) +
                      weights[SPEED] * eva(PlayerData::PARAM_STATUS_03_SPEED);
    return static_cast<int>(sum / (weights[MEET] + weights[POWER] + weights[SPEED]));
}

void SortBestFirst(Students& students, auto score) {
    // The score is worked out once per student and kept in `value1_`, where the sort reads it. The
    // field is shared scratch space: the next sort overwrites it, so it must not be relied on
    // afterwards.
    for (PlayerData* student : students) student->value1_ = score(*student);
    Lib::Sort(true, students, [](const PlayerData* student) { return student->value1_; });
}

/// The nine, in FILLING_ORDER.
Students ChooseFielders(Students candidates, const Preferences& weights) {
    // Taken from all the candidates before anyone is picked, so growth is measured on the same
    // scale for all nine positions.
    const int topScore = TopScore(candidates);
    Students nine;
    for (const int position : FILLING_ORDER) {
        SortBestFirst(candidates, [&](const PlayerData& student) {
            return PositionScore(student, position, weights, topScore);
        });
        nine.Add(candidates[0]);
        // A chosen student leaves the list and can't be given a second position. The rest are
        // scored afresh for the next one.
        candidates.RemoveElementAt(0);
    }
    return nine;
}

// Goes through the ranks from 1 to 9 and lets the place with that rank choose. If the fourth place
// has rank 1, it picks from all nine, and the place with rank 2 from the eight left. A place whose
// rank is outside 1 to 9 would get nobody.
UserData::StartMembers ChooseBattingOrder(const Students& nine) {
    UserData::StartMembers batters;
    for (int rank = 1; rank <= NINE; ++rank) {
        for (int order = 0; order < NINE; ++order) {
            if (static_cast<int>(UserData::RECOMMANDEDIT_ORDER_RATE[order][RANK]) != rank) continue;
            // All nine are sorted before the placed ones drop out, which decides how ties fall.
            Students ranking = nine;
            SortBestFirst(ranking, [&](const PlayerData& student) { return BattingScore(student, order); });
            // PlaceIn gives -1 for a student who has no batting place yet; the others are dropped.
            ranking.RemoveIf([&](const PlayerData* student) { return student->PlaceIn(batters) != -1; });
            batters[order] = ranking[0];
        }
    }
    return batters;
}

}  // namespace

int RecommendedBattingScore(const PlayerData& student, int order) {
    return BattingScore(student, order);
}

// Works out the formation's weights on each call. The caller supplies the top score, so comparing
// students is only fair with the same one for all.
int RecommendedPositionScore(const UserData& club, const PlayerData& student, int position, int topScore) {
    return PositionScore(student, position, PreferencesOf(club), topScore);
}

void UserData::Proc_setRecommandEdit() {
    AppData::GetInstance().Push(std::make_shared<SubForm>(SubForm::TYPE_RECOMMAND_EDIT));
}

void UserData::Proc_setRecommandEdit_newVer() {
    Off_menuOpenFlag(MENUOPENID_12_PLAYEREDIT_RECOMMAND, true);
    // With too few students or an unusable school year, the usual filling of the line-up takes
    // over and no recommendation event is sent.
    if (!CanRecommend(playerDataList_)) return Replenish_matchStartMember();

    const Students nine = ChooseFielders(playerDataList_, PreferencesOf(*this));
    const StartMembers batters = ChooseBattingOrder(nine);
    // The fielder at index i was chosen for the position at index i of FILLING_ORDER, so the two
    // must be walked together. PlaceIn turns the same student into a batting place.
    for (int i = 0; i < NINE; ++i) Set_startMember(nine[i], FILLING_ORDER[i], nine[i]->PlaceIn(batters));
    // Sent only after all nine are set, so that listeners find the finished line-up.
    AppData::GetInstance().ExecEvent(AppData::EVENT_SET_RECOMMEND_MEMBER);
}

}  // namespace game
