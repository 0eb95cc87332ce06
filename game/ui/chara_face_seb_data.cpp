/*
 * Fills a head pose from the first four cells of a tab-separated row: id, name, sheet number and
 * flags; all four must be present.
 */
#include "game/ui/chara_face_seb_data.h"

#include "framework/base/j_integer.h"
#include "framework/base/string_util.h"

namespace game {

CharaFaceSebData::CharaFaceSebData(const std::string& src) {
    Load(src);
}

void CharaFaceSebData::Load(const std::string& src) {
    const Vector<std::string> cells = StringUtil::Split(src, "\t");
    id_ = JInteger::ParseInt(cells[0]);
    name_ = cells[1];
    seb_ = JInteger::ParseInt(cells[2]);
    flag_ = JInteger::ParseInt(cells[3]);
}

}  // namespace game
