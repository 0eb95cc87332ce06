/*
 * Turns a catalogue row into a Favour that can be shown without knowing which table it came from.
 * Favour::Of picks the game table by the row's type and the entry by its id, then lets a helper
 * fill in texts, price and state. The result is a snapshot, so a later change to the tables shows
 * only once Of is called again.
 */
#include "game/subwindow/facilities/favour.h"

#include "game/shell/app_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

struct EditorButton {
    const char* name;
    const char* description;
    int menuOpenId;
};

/// By ASSOCIATIONSHOP_OBJDATAID_.
constexpr Array<EditorButton, 2> EDITOR_BUTTONS = {
    {"おすすめ編成ﾎﾞﾀﾝ", "編成画面でおすすめ編成を設定できます",
     UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND},
    {"ﾁｰﾑ編成ﾎﾞﾀﾝ", "編成画面で複数のﾁｰﾑを編成できます", UserData::MENUOPENID_13_PLAYEREDIT_FORMATION}};

// A template because the tables' row types need only share two members: associationShopInfo_, with
// the cost type first and the cost second, and state_, where anything but 0 counts as obtained.
// `held` is not set, so it stays empty.
template <typename Row>
Favour FromTable(const Row& row, const std::string& name, const std::string& description, int prizeType) {
    return {name,           description, prizeType, row.associationShopInfo_[0], row.associationShopInfo_[1],
            row.state_ != 0};
}

// For a build piece `held` gets the count, which may be 0; for other types it stays empty, which
// is not the same as holding none.
Favour FromFacility(const TenantData& type) {
    Favour favour = FromTable(type, type.name_, SubForm::LT("施設を紹介してもらいます"),
                              SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TENANT);
    // The other types keep their new mark in this slot.
    if (type.Check(TenantData::FLAG_BUILD_PIECE)) favour.held = type.paramI_[TenantData::PARAMI_HAVENUM];
    return favour;
}

Favour FromItem(const ItemData& item) {
    Favour favour = FromTable(item, item.name_, SubForm::LT("アイテムを購入します"),
                              SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ITEM);
    // Overrides what FromTable read from state_: an item never appears as obtained, however many
    // are held.
    favour.obtained = false;
    favour.held = item.paramI_[ItemData::PARAMI_HAVENUM];
    return favour;
}

// The buttons have no table row, so both share one constant price, and a menu-open flag in the
// user data tells whether one is obtained.
Favour FromButton(const EditorButton& button) {
    return {SubForm::LT(button.name),
            SubForm::LT(button.description),
            SubForm::ANIME_GETOBJEVENT_PRIZETYPE_ELSE,
            SubForm::ASSOCIATIONSHOP_ELSE_COSTTYPE,
            SubForm::ASSOCIATIONSHOP_ELSE_COSTVALUE,
            UserData::GetInstance().Is_menuOpenFlag(button.menuOpenId)};
}

}  // namespace

Favour Favour::Of(const SubForm::ShopAssociationRow& row) {
    const AppData& apdat = AppData::GetInstance();
    const int id = row.objDataId;
    switch (row.objType) {
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT:
            return FromTable(apdat.tournamentData_[id], SubForm::LT("対戦高校を紹介"),
                             SubForm::LT("対戦高校を紹介してもらいます"),
                             SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TOURNAMENT);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR:
            return FromTable(
                apdat.sponsorData_[id], SubForm::LT("<0>を紹介", apdat.sponsorData_[id].name_),
                SubForm::LT("<0>者を紹介してもらいます", SubForm::LT(SponsorData::DEBUG_SPONSOR_NAME_SHORT)),
                SubForm::ANIME_GETOBJEVENT_PRIZETYPE_SPONSOR);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT: return FromFacility(apdat.tenantData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY:
            return FromTable(apdat.clubActivityData_[id], apdat.clubActivityData_[id].name_,
                             SubForm::LT("校内活動を紹介してもらいます"),
                             SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM: return FromItem(apdat.itemData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TRAINING:
            return FromTable(apdat.trainingData_[id], apdat.trainingData_[id].name_,
                             SubForm::LT("特訓を紹介してもらいます"),
                             SubForm::ANIME_GETOBJEVENT_PRIZETYPE_TRAINING);
        // Takes every type not listed above. Here the id is a place in EDITOR_BUTTONS, so it must
        // be 0 or 1.
        default: return FromButton(EDITOR_BUTTONS[id]);
    }
}

}  // namespace game
