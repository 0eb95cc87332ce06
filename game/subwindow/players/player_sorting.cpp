// SubForm: the one order in which every screen shows the club's members.
#include "game/shell/lib.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

// Reorders a list of members in place, by one figure or by the line-up. SortValue turns a sort id
// into the integer to compare, and Sort_playerList uses it for each id but SORTID_ORDER. That id
// splits the list into starters and bench, sorts the bench through a second call by school year,
// and joins the two. The entries are dereferenced unchecked, so the list must hold no null.
int SortValue(const PlayerData& student, int sortId) {
    switch (sortId) {
        case SubForm::SORTID_SCHOOLYEAR: return student.paramI_[PlayerData::PARAMI_SCHOOLYEAR];
        case SubForm::SORTID_LV_BATTER: return student.Get_lv(PlayerData::LVPARAMIDX_BATTER);
        case SubForm::SORTID_BATTER_BATTINGRATE:
            // Scaled before the cut to int, so a rate of 0.3125 compares as 312; rates that agree
            // to three decimals count as equal.
            return static_cast<int>(student.Get_batter_battingRate() * 1000);
        case SubForm::SORTID_BATTER_HR: return student.Get_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM);
        case SubForm::SORTID_LV_DE_PITCHER: return student.Get_lv(PlayerData::LVPARAMIDX_DE_PITCHER);
        case SubForm::SORTID_LV_DE_CATCHER: return student.Get_lv(PlayerData::LVPARAMIDX_DE_CATCHER);
        case SubForm::SORTID_LV_DE_INFIELD: return student.Get_lv(PlayerData::LVPARAMIDX_DE_INFIELD);
        case SubForm::SORTID_LV_DE_OUTFIELD: return student.Get_lv(PlayerData::LVPARAMIDX_DE_OUTFIELD);
        case SubForm::SORTID_PHYSICAL: return student.Get_paramStatus(PlayerData::PARAM_STATUS_00_STAMINA);
        case SubForm::SORTID_CLEVER: return student.Get_paramStatus(PlayerData::PARAM_STATUS_07_CLEVER);
        // An unlisted id gives all members the same key.
        default: return 0;
    }
}

}  // namespace

void SubForm::Sort_playerList(Vector<PlayerData*>& ary, int sortId) {
    if (sortId != SORTID_ORDER) {
        Lib::Sort(true, ary, [sortId](const PlayerData* student) { return SortValue(*student, sortId); });
        return;
    }
    Vector<PlayerData*> starters, bench;
    // A defence id of -1 marks a member without a position, who goes to the bench.
    for (PlayerData* student : ary) (student->Get_deffenceId() != -1 ? starters : bench).Add(student);
    // The nested call takes the branch above, so the recursion ends after one level.
    Sort_playerList(bench, SORTID_SCHOOLYEAR);
    // Starters go in ascending batting order, unlike the other sorts, which put the highest value
    // first.
    ary = Lib::Sort(false, starters, [](const PlayerData* student) { return student->Get_order(); });
    for (PlayerData* student : bench) ary.Add(student);
}

}  // namespace game
