/*
 * Reads one calendar entry from a line of the data table, field by field in a fixed order, and
 * builds its shown name on request.
 */
#include "game/state/club/year_schedule_data.h"

#include "framework/base/string_util.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"

namespace game {

YearScheduleData::YearScheduleData(const std::string& src) {
    Load(src);
}

void YearScheduleData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    name_ = line.NextText();
    // The table counts months from 1: a 4 is stored as 3, April.
    month_ = line.NextInt() - 1;
    iconIndex_ = line.NextInt();
    type_ = line.NextInt();
    holdTime_ = line.NextInt();
    flag_ = line.NextInt();
}

std::string YearScheduleData::Get_name() const {
    const std::string area = UserData::GetInstance().Get_tournamentAreaStr();
    std::string name = name_;
    // Works on a copy, so name_ keeps its marker and the next call picks up a changed area.
    for (const char* placeholder : {"<ｴﾘｱ>", "<area>"})
        name = StringUtil::Replace(name, MyFormBase::LT(placeholder), area);
    return name;
}

}  // namespace game
