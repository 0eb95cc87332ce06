#include "game/debug/widest_values.h"

#include "framework/base/string_ex.h"
#include "game/shell/app_data.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"

namespace game {
namespace {

/// Seven figures of money; the counts that a long game reaches.
constexpr int64_t WIDEST_MONEY = 9'999'999;
constexpr int WIDEST_INCOME = 9'999'999;
constexpr int WIDEST_COUNT = 9'999;

/// How wide a name reads: a full-width letter takes the room of two narrow ones.
int Room(const std::string& name) {
    int room = 0;
    for (const char16_t unit : framework::StringEx::ToUtf16(name))
        room += unit < 0x80 || (unit >= 0xFF61 && unit <= 0xFF9F) ? 1 : 2;
    return room;
}

/// The longest school name of the tables, in the language shown.
std::string WidestSchoolName() {
    std::string widest;
    for (const TeamData& team : AppData::GetInstance().teamData_) {
        if (team.Is_myTeamData()) continue;
        const std::string name = MyFormBase::LT(team.Get_name());
        if (Room(name) > Room(widest)) widest = name;
    }
    return widest;
}

}  // namespace

std::string SetWidestValues() {
    AppData& apdat = AppData::GetInstance();
    UserData& udat = UserData::GetInstance();
    apdat.Save().lngs[AppData::SAVEL_MONEY] = WIDEST_MONEY;
    udat.paramI_[UserData::PARAMI_CLUBINCOME_TOTAL] = WIDEST_INCOME;
    for (const int param : {UserData::TEAMPARAMID_FAN, UserData::TEAMPARAMID_NAMEVALUE}) {
        udat.Add_teamParam(param, WIDEST_COUNT - udat.Get_teamParam(param));
    }
    const std::string name = WidestSchoolName();
    apdat.Save().strs[AppData::SAVES_NAME] = name;
    udat.Get_myTeamData().Set_name(name);
    // A booked opponent takes it too, for the match's boards, which show both schools side by side.
    if (TeamData* opponent = udat.Get_matchTeamData()) opponent->Set_name(name);
    return name;
}

}  // namespace game
