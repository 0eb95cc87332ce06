// The school-team tables of the balance printouts.
#include "framework/base/graph.h"
#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"

namespace game {

namespace {

constexpr int PITCHES = 10;
// DrawPitches counts the entries from index 1 on that wp reaches, and the count is its number of
// draws. With wp 700 the entries 0, 150, 350 and 600 are reached, so there are four draws; at 2000
// the last three count together and the number goes from six to nine.
constexpr Array<int, PITCHES> PITCH_THRESHOLDS = {0, 0, 150, 350, 600, 900, 1400, 2000, 2000, 2000};
constexpr const char* LAST_PITCH_NAME = "ﾅｯｸﾙ";
constexpr int SPLIT_SPREAD = 40;
constexpr int SPLIT_FLOOR = 10;
constexpr int FEW_SPECTATORS_BELOW = 500;
constexpr int MANY_SPECTATORS_FROM = 1000;

struct Candidate {
    int pitch;
    int weight;
};

/// Pitch types drawn by weight; the draws stop once no weight is left.
Vector<std::string> DrawPitches(int wp) {
    const AppData& apdat = AppData::GetInstance();
    int k = 0;
    for (int l = 1; l < PITCHES; ++l) k += wp >= PITCH_THRESHOLDS[l] ? 1 : 0;
    const int pool = AppData::ClampMin(GameUtil::RateConvert(wp, 0, 500, 6, 8, true), k);
    Vector<Candidate> candidates;
    for (int j = 0; j < pool && j < PITCHES; ++j) {
        // Index 0 gets weight 0, so it stays in the list without ever being drawn.
        candidates.Add({j, j == 0 ? 0 : GameUtil::RateConvert(wp, 0, 1000, 10, 20, true)});
    }
    Vector<std::string> names;
    for (int draw = 0; draw < k; ++draw) {
        int sum = 0;
        for (const Candidate& c : candidates) sum += c.weight;
        if (sum <= 0) break;
        int r = GameUtil::Random(sum);
        // With weights 0, 10, 10 and r = 12, index 0 leaves 12, index 1 leaves 2, and index 2 is
        // taken because 10 > 2. The drawn entry is removed, so a team gets no pitch twice.
        for (int i = 0; i < candidates.Size(); ++i) {
            if (candidates[i].weight > r) {
                names.Add(apdat.throwBallData_[candidates[i].pitch].name_);
                candidates.RemoveElementAt(i);
                break;
            }
            r -= candidates[i].weight;
        }
    }
    return names;
}

}  // namespace

int SpectatorsFor(int warPotential) {
    if (warPotential < FEW_SPECTATORS_BELOW)
        return Graph::Easing(1, 2000, FEW_SPECTATORS_BELOW, warPotential, -70);
    // The literals 500 and 1000 below repeat the two limits, so a change to either constant has to
    // be made there as well.
    if (warPotential <= MANY_SPECTATORS_FROM)
        return GameUtil::RateConvert(warPotential, 500, 1000, 2000, 30000, false);
    return 30000;
}

Vector<std::string> TeamPrintouts() {
    const AppData& apdat = AppData::GetInstance();
    const int teams = apdat.teamData_.Size();
    PrintTable pitches("ﾁｰﾑ_変化球_ﾛｸﾞｱｳﾄ");
    for (const TeamData& team : apdat.teamData_) {
        Vector<std::string> names = DrawPitches(team.Get_warPotential());
        // The extra name goes to the team whose id is one below the team count, after its drawn
        // names.
        if (team.id_ == teams - 1) names.Add(LAST_PITCH_NAME);
        pitches.Entries(names);
        pitches.EndLine();
    }
    PrintTable split("ﾁｰﾑ_戦力値の配分_ﾛｸﾞｱｳﾄ");
    for (const TeamData& team : apdat.teamData_) {
        const AreaData& area = apdat.areaData_[team.Get_belongArea()];
        for (int j = 0; j < area.team_warPotentialDistribute_.Size(); ++j) {
            // A share of 100 with a roll of 30 becomes 100 + 30 - 20 = 110, and in the first
            // column 121. The floor comes last, so a share pushed below zero prints as 10.
            int v = area.team_warPotentialDistribute_[j] + GameUtil::Random(SPLIT_SPREAD) - SPLIT_SPREAD / 2;
            if (j == 0) v = v * 110 / 100;
            split.Cell(AppData::ClampMin(v, SPLIT_FLOOR));
        }
        split.EndLine();
    }
    PrintTable spectators("ﾁｰﾑ_観客数_ﾛｸﾞｱｳﾄ");
    for (const TeamData& team : apdat.teamData_) {
        spectators.Cell(SpectatorsFor(team.Get_warPotential()));
        spectators.EndLine();
    }
    return {pitches.Text(), split.Text(), spectators.Text()};
}

void DebugForm::Proc_xls_setTeamMaxParam() {
    for (const std::string& text : TeamPrintouts()) LogPrintout(text);
}

}  // namespace game
