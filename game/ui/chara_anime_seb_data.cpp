/*
 * Reads the six columns of a row, and Setting then picks out the rows other code needs by flag.
 * Setting keeps pointers into the table, so it must follow loading.
 */
#include "game/ui/chara_anime_seb_data.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"
#include "game/shell/app_data.h"

namespace game {

CharaAnimeSebData::CharaAnimeSebData(const std::string& src) {
    Load(src);
}

void CharaAnimeSebData::Load(const std::string& src) {
    const Vector<std::string> cells = StringUtil::Split(src, "\t");
    id_ = JInteger::ParseInt(cells[0]);
    name_ = cells[1];
    seb_ = JInteger::ParseInt(cells[2]);
    animeFrame_ = StringUtil::SplitIntegers(cells[3], "&");
    animeDataSearch_ = JInteger::ParseInt(cells[4]);
    flag_ = JInteger::ParseInt(cells[5]);
}

void CharaAnimeSebData::Setting() {
    const Table<CharaAnimeSebData>& rows = AppData::GetInstance().charaAnimeSebData_;
    // Where several rows share a flag, the first wins for the throw, the last for the other two.
    data_throwData = rows.FirstWithFlag(FLAG_THROWDATA);
    data_highTouchRunData = rows.LastWithFlag(FLAG_HIGHTOUCHRUN);
    data_swingData = rows.LastWithFlag(FLAG_SWING);
}

}  // namespace game
