// The screen table's rows for the build menu, dormitories, items, skills and shops.
#include "game/subwindow/facilities/facility_screens.h"

namespace game {
namespace {

// The table holds one maker per window type, so the choice between the two shelves is made here,
// when the screen is built. The form's value1_ must already hold the shop type by then; every
// value but SHOPTYPE_ASSOCIATION gets the ordinary shelf.
std::unique_ptr<SubScreen> MakeShelfOfShopType(SubForm& form) {
    return form.value1_ == SubForm::SHOPTYPE_ASSOCIATION ? MakeAssociationShopScreen(form)
                                                         : MakeShopShelfScreen(form);
}

}  // namespace

// Both association room types lead to the same maker, which is handed nothing but the form to tell
// them apart by.
Vector<ScreenRow> FacilityScreens() {
    return {
        {SubForm::TYPE_BUILD, MakeBuildMenuScreen},
        {SubForm::TYPE_TENANT_INFO, MakeFacilityInfoScreen},
        {SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER, MakeFacilityItemChoiceScreen},
        {SubForm::TYPE_TENANT_ITEM_ANIME, MakeFacilityItemUseScreen},
        {SubForm::TYPE_ITEM_SELECT, MakeMemberItemChoiceScreen},
        {SubForm::TYPE_ITEM_ANIME, MakeMemberItemUseScreen},
        {SubForm::TYPE_SKILL_TOP, MakeSkillOverviewScreen},
        {SubForm::TYPE_SKILL_SELECT, MakeSkillChoiceScreen},
        {SubForm::TYPE_DORMITORY_LIST, MakeDormitoryListScreen},
        {SubForm::TYPE_DORMITORY_INFO, MakeDormitoryScreen},
        {SubForm::TYPE_DORMITORY_ITEM_SELECT, MakeDormitorySlotScreen},
        {SubForm::TYPE_SHOP_TOP, MakeShopCounterScreen},
        {SubForm::TYPE_SHOP_SELECT, MakeShelfOfShopType},
        {SubForm::TYPE_ASSOCIATION_ROOM, MakeOfficeScreen},
        {SubForm::TYPE_ASSOCIATION_ROOM_FROMEVENT, MakeOfficeScreen},
    };
}

}  // namespace game
