/*
 * Loads the areas, finds the special rows among them, and turns distance into fame and war
 * potential into a rank. The rank estimate counts the schools, finds the strongest rival, builds a
 * ladder of thresholds from both and places the club between two rungs. Setting has to run after
 * the table is loaded and before a rank for the whole country is asked for, because the rival
 * search then needs the world row.
 */
#include "game/state/tournaments/area_data.h"

#include <algorithm>

#include "framework/base/string_util.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/world/game_util.h"

namespace game {
namespace {

constexpr int WHOLE_COUNTRY = -1;
constexpr float FARTHEST_DISTANCE = 15;
constexpr float FARTHEST_FAME_FACTOR = 30;

// Columns of AREAORDER_DATA
constexpr int SCHOOL_SHARE = 0;
constexpr int FIXED_RANK = 1;
constexpr int POTENTIAL_SHARE = 2;
constexpr int NO_SHARE = -1;
constexpr int BAND_COUNT = AreaData::AREAORDER_DATA.Size();

/// The rank of a club that has reached a war potential.
struct Band {
    int threshold = 0;
    int rank = 0;
};

int CountSchools(int areaId) {
    int schools = 0;
    for (const AreaData& area : AppData::GetInstance().areaData_) {
        // For the whole country every row adds its number, special rows included.
        if (areaId == WHOLE_COUNTRY || area.id_ == areaId) schools += area.schoolNum_;
    }
    return schools;
}

int StrongestRival(int areaId) {
    int strongest = 0;
    for (const TeamData& team : AppData::GetInstance().teamData_) {
        const int home = team.Get_belongArea();
        // The whole country means every team whose home is not the world area, so foreign teams do
        // not raise the thresholds.
        const bool inside =
            areaId == WHOLE_COUNTRY ? home != Require(AreaData::data_worldArea).id_ : home == areaId;
        if (inside && !team.Is_myTeamData()) strongest = std::max(strongest, team.Get_warPotential());
    }
    return strongest;
}

Array<Band, BAND_COUNT> RankingBands(int schools, int strongestRival) {
    Array<Band, BAND_COUNT> bands;
    // Runs from the strongest band down, because a share of the schools may not give a better rank
    // than the band above it. With 40 schools, 10 percent would be rank 4, but the next band is
    // fixed at 10, so it becomes 10; 30 percent gives 12. The last row must have a fixed rank, as
    // it has no band after it.
    for (int i = BAND_COUNT - 1; i >= 0; --i) {
        const auto& row = AreaData::AREAORDER_DATA[i];
        bands[i].threshold = row[POTENTIAL_SHARE] * strongestRival / 100;
        bands[i].rank = row[SCHOOL_SHARE] == NO_SHARE
                            ? row[FIXED_RANK]
                            : std::max(row[SCHOOL_SHARE] * schools / 100, bands[i + 1].rank);
    }
    return bands;
}

}  // namespace

AreaData::AreaData(const std::string& src) {
    Load(src);
}

void AreaData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    dis_ = line.NextInts();
    newGame_dispRank_ = line.NextInt();
    newGame_comment_ = line.NextText();
    schoolNum_ = line.NextInt();
    entryBandIndex_ = line.NextInt();
    team_warPotentialDistribute_ = line.NextInts();
    nameStr_en = line.NextText();
    flag_ = line.NextInt();
}

void AreaData::Setting() {
    const Table<AreaData>& areas = AppData::GetInstance().areaData_;
    data_allArea = areas.LastWithFlag(FLAG_AREA_ALL);
    data_worldArea = areas.LastWithFlag(FLAG_AREA_WORLD);
    data_userArea = areas.LastWithFlag(FLAG_AREA_USERAREA);
}

void AreaData::ChangeState(int state) {
    // Unlike trainings and combinations, an area gets no new mark.
    EnterState(state);
}

int AreaData::Get_nameValueDisRate_value(const AreaData& toAreaData, int baseNameValue) const {
    const float distance = dis_[toAreaData.id_];
    // The factor grows from 1 at distance 0 to 30 at distance 15, so a base of 10 becomes 300
    // there.
    return static_cast<int>(baseNameValue * GameUtil::RateConvert(distance, 0.0f, FARTHEST_DISTANCE, 1.0f,
                                                                  FARTHEST_FAME_FACTOR, true));
}

// With 40 schools and a best rival of 200, the bands include rank 28 at 60 and rank 20 at 90. A
// club at 75 lies halfway between them and gets rank 24.
int AreaData::Get_order(int areaId) {
    const int schools = CountSchools(areaId);
    const auto bands = RankingBands(schools, StrongestRival(areaId));
    const int club = UserData::GetInstance().Get_myTeamData().Get_warPotential();

    // Stops at the last band at the latest, so bands[next] stays valid for a club stronger than
    // all thresholds.
    int next = 0;
    while (next < BAND_COUNT - 1 && club >= bands[next].threshold) ++next;
    const Band from = next == 0 ? Band{0, schools} : bands[next - 1];
    const Band to = bands[next];
    // Equal thresholds, as when there is no rival strength, leave no span to interpolate over.
    if (from.threshold == to.threshold) return from.rank;
    return GameUtil::RateConvert(club, from.threshold, to.threshold, from.rank, to.rank, true);
}

int AreaData::Resolve(int areaId) {
    // The null check lets ids pass unchanged while no placeholder row is known.
    const bool isPlaceholder = data_userArea && areaId == data_userArea->id_;
    return isPlaceholder ? UserData::GetInstance().paramI_[UserData::PARAMI_TOURNAMENT_AREA] : areaId;
}

std::string AreaData::WithAreaName(const std::string& text) {
    const std::string name = UserData::GetInstance().Get_tournamentAreaStr();
    return StringUtil::Replace(StringUtil::Replace(text, Language::LT("<ｴﾘｱ>"), name), Language::LT("<area>"),
                               name);
}

std::string UserData::Get_tournamentAreaStr() const {
    return Get_myArea().name_;
}

}  // namespace game
