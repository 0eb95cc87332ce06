// Pages 7 to 9 of the menu: the balloon test's title, every skill forced on, and the schools' uniforms.
#include "game/debug/debug_form.h"
#include "game/shell/app_data.h"
#include "game/state/players/skill_data.h"
#include "game/state/tournaments/team_data.h"

namespace game {

namespace {

// Lists the rows of three pages and handles the keys of the last two. Page 8 puts the skill table
// behind two fixed rows, and its Act method subtracts the same offset to find the skill again, so
// the two must change together. The skill switches are written into the shared table, while page 9
// only chooses which team is shown.
constexpr int BALLOON_PAGE_ROWS = 7;
constexpr int TEAM_PAGE_ROWS = 7;
constexpr int FIRST_SKILL_ROW = 2;

std::string Num(int value) {
    return std::to_string(value);
}

}  // namespace

DebugForm::Rows DebugForm::Page7Rows() {
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("バルーンの描画確認"));
    while (rows.Size() < BALLOON_PAGE_ROWS) rows.Add(Entry("xxxxx"));
    return rows;
}

DebugForm::Rows DebugForm::Page8Rows() {
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("スキル全てon", OnOff(ch_skill_allOn_)));
    for (const SkillData& skill : apdat_->skillData_) {
        // The switch may hold -1, which OnOff has no caption for, so it is shown as off.
        const int equip = skill.DEBUG_ISSKILL_EQUIP;
        rows.Add(Entry("ch" + Num(skill.id_) + "_" + LT(skill.name_), OnOff(equip == -1 ? 0 : equip)));
    }
    return rows;
}

DebugForm::Flow DebugForm::Page8Act(int row) {
    if (!LeftRepeat() && !RightRepeat() && !FireRepeat()) return Flow::GoOn;
    if (row == 1) {
        // The old value is kept so that every skill gets the same new state, whatever it was set
        // to on its own row.
        const int was = ch_skill_allOn_;
        ch_skill_allOn_ = 1 - was;
        for (SkillData& skill : apdat_->skillData_) skill.DEBUG_ISSKILL_EQUIP = 1 - was;
    } else if (row >= FIRST_SKILL_ROW && row - FIRST_SKILL_ROW < apdat_->skillData_.Size()) {
        int& equip = apdat_->skillData_[row - FIRST_SKILL_ROW].DEBUG_ISSKILL_EQUIP;
        // A value of -1 counts as off and becomes 1; after that the switch goes between 0 and 1
        // and does not return to -1.
        equip = equip == -1 ? 1 : 1 - equip;
    }
    return Flow::GoOn;
}

DebugForm::Rows DebugForm::Page9Rows() {
    const TeamData& team = apdat_->teamData_[ch_team_];
    Rows rows;
    rows.Add(PageRow());
    rows.Add(Entry("ﾁｰﾑ", Num(team.id_) + "_" + LT(team.Get_name())));
    rows.Add(Entry("imgId", Num(team.xls_bodyImg_)));
    rows.Add(Entry("帽子img", Num(team.xls_hatImg_)));
    rows.Add(Entry("ｸﾞﾛｰﾌﾞimg", Num(team.xls_gloveImg_)));
    rows.Add(Entry("ﾊﾞｯﾄimg", Num(team.xls_batImg_)));
    while (rows.Size() < TEAM_PAGE_ROWS) rows.Add(Entry("xxxxx"));
    return rows;
}

DebugForm::Flow DebugForm::Page9Act(int row) {
    if (row == 1) Wrap(ch_team_, apdat_->teamData_.Size());
    return Flow::GoOn;
}

}  // namespace game
