// SubForm: what the association shop offers. The catalogue is worked out anew whenever it is asked for.

#include <algorithm>

#include "framework/io/bit_util.h"
#include "game/shell/app_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"

namespace game {
namespace {

using Offer = SubForm::ShopAssociationRow;
using Catalogue = Vector<Offer>;

// The comparison below includes this number: at 3 no sponsor is listed through its own terms, at 4
// they can be.
constexpr int FIRST_SPONSOR_SEMESTER = 4;

/// The table row behind an offer.
struct Goods {
    // Null for offers that have no table row, such as the player-edit menu entries.
    const BaseData* row = nullptr;
    int* newMark = nullptr;  ///< Null for goods that carry no mark.
};

// Works for a row type that derives from BaseData and names its mark slot
// PARAMI_SHOPASSOCIATION_NEWMARKINFO. The pointer leads into the row itself, so a write through it
// changes the game's data.
template <typename Row>
Goods GoodsOf(Row& row) {
    return {&row, &row.paramI_[Row::PARAMI_SHOPASSOCIATION_NEWMARKINFO]};
}

// The offer's id is used directly as a position in the table for its kind, so it has to be a valid
// one.
Goods Find(const Offer& offer) {
    const AppData& apdat = AppData::GetInstance();
    const int id = offer.objDataId;
    switch (offer.objType) {
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TOURNAMENT: return GoodsOf(apdat.tournamentData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR: return GoodsOf(apdat.sponsorData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT: {
            // A facility that is owned by the piece keeps its stock in the mark's slot.
            TenantData& type = apdat.tenantData_[id];
            // Without this case, moving a mark would overwrite the number of pieces in stock.
            return type.Check(TenantData::FLAG_BUILD_PIECE) ? Goods{&type} : GoodsOf(type);
        }
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY: return GoodsOf(apdat.clubActivityData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM: return GoodsOf(apdat.itemData_[id]);
        case SubForm::ASSOCIATIONSHOP_OBJTYPE_TRAINING: return GoodsOf(apdat.trainingData_[id]);
        default: return {};
    }
}

/// Items can be bought again and again.
bool IsAcquired(const Offer& offer) {
    const BaseData* row = Find(offer).row;
    // An offer without a row counts as not acquired. The menu entries are therefore withheld by
    // their menu flags in VisitOffers and not here.
    return row && row->state_ != 0 && offer.objType != SubForm::ASSOCIATIONSHOP_OBJTYPE_ITEM;
}

// Needing the done bit means that goods appear once the level-up has been carried out, not as soon
// as the points suffice. Levels flagged as unchecked never get that bit from Check_lvUp, so they
// count as reached from the start.
bool IsReached(const SchoolPointLvUpData& level, int kind) {
    return level.Check(SchoolPointLvUpData::FLAG_NOTCHECK_LVUP) ||
           BitUtil::Check(level.paramI_[SchoolPointLvUpData::PARAMI_FLAG],
                          SchoolPointLvUpData::FLAG_ACT_STUDY << kind);
}

/// The offers of the school's levels, by kind of goods. They come by level, but facilities and activities
/// are first grouped by their school point.
Array<Catalogue, SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX> SchoolLevelOffers() {
    const Table<SchoolPointLvUpData>& levels = AppData::GetInstance().schoolPointLvUpData_;
    Array<Catalogue, SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX> offers;
    for (int level = 0; level < levels.Size(); ++level) {
        for (int kind = 0; kind < UserData::RESEARCHP_MAX; ++kind) {
            if (!IsReached(levels[level], kind)) continue;
            for (int objType = 0; objType < offers.Size(); ++objType) {
                for (const int id : levels[level].shopObjDatas_[kind][objType])
                    offers[objType].Add({objType, id, kind, level});
            }
        }
    }
    // The sort must be stable to keep the levels in order within a point. Offers made as level 1
    // point 2, level 2 point 0, level 3 point 2 become level 2, level 1, level 3.
    for (const int grouped :
         {SubForm::ASSOCIATIONSHOP_OBJTYPE_TENANT, SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY})
        std::ranges::stable_sort(offers[grouped], {}, &Offer::schoolLvRpId);
    return offers;
}

/// Whether an offer stands in the catalogue once however often it is made, or as often.
enum class Listing { Each, Once };

/// Shows `visit` each offer in the catalogue's order, those of goods already acquired and those made twice
/// included, until it answers true.
template <typename Visit>
bool VisitOffers(Visit visit) {
    // Sharing one walk keeps the full list and the yes-or-no questions in agreement, while the
    // latter can stop at the first match. A visitor that answers false throughout sees the whole
    // catalogue.
    const UserData& udat = UserData::GetInstance();
    const AppData& apdat = AppData::GetInstance();
    constexpr int LINE_UP = SubForm::ASSOCIATIONSHOP_OBJTYPE_ELSE;
    if (!udat.Is_menuOpenFlag(UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND) &&
        visit(Offer{LINE_UP, SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_RECOMMAND}, Listing::Each)) {
        return true;
    }
    if (!udat.Is_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION) &&
        visit(Offer{LINE_UP, SubForm::ASSOCIATIONSHOP_OBJDATAID_EDIT_FORMATION}, Listing::Each)) {
        return true;
    }
    const auto levelOffers = SchoolLevelOffers();
    // Within a kind of goods, the school's levels come first, then granted name-value rewards,
    // then sponsors or activities that qualify by their own terms. The list keeps this order.
    for (int objType = 0; objType < SubForm::ASSOCIATIONSHOP_OBJTYPE_MAX; ++objType) {
        for (const Offer& offer : levelOffers[objType]) {
            if (visit(offer, Listing::Each)) return true;
        }
        for (const NameValueBonusData& reward : apdat.nameValueBonusData_) {
            const bool isGranted = BitUtil::Check(reward.paramI_[NameValueBonusData::PARAMI_FLAG],
                                                  NameValueBonusData::FLAG_ACT_LVUP);
            // A reward can be granted and still be kept out of the shop by its own flag.
            if (!isGranted || reward.Check(NameValueBonusData::FLAG_NOT_ASSOCIATIONSHOP)) continue;
            for (const int id : reward.shopObjDatas_[objType]) {
                if (visit(Offer{objType, id}, Listing::Each)) return true;
            }
        }
        if (objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_SPONSOR &&
            udat.paramI_[UserData::PARAMI_SEMESTER_NUM] >= FIRST_SPONSOR_SEMESTER) {
            for (const SponsorData& sponsor : apdat.sponsorData_) {
                if (sponsor.IsFinded() || !apdat.CheckTermScript(sponsor.termsScript_)) continue;
                // Marked Once because the same sponsor may already be listed through a level or a
                // reward.
                if (visit(Offer{objType, sponsor.id_}, Listing::Once)) return true;
            }
        }
        if (objType == SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY) {
            for (const ClubActivityData& activity : apdat.clubActivityData_) {
                // Activities for managers, those that happen a single time, and those already
                // found are not offered through their terms. The terms script is checked last, for
                // the ones that remain.
                const bool isForSale = activity.listUpType_ != ClubActivityData::LISTUPTYPE_MANAGER &&
                                       activity.procType_ != ClubActivityData::PROCTYPE_ONETIMEONLY &&
                                       activity.state_ == ClubActivityData::STATE_UNFINDED;
                if (!isForSale || !apdat.CheckTermScript(activity.termsScript_)) continue;
                if (visit(Offer{objType, activity.id_}, Listing::Once)) return true;
            }
        }
    }
    return false;
}

void MoveNewMarks(int from, int to) {
    // Touches goods in the current catalogue alone, so goods that are not on offer or already
    // acquired keep their mark. Goods listed twice are no problem: after the first change the mark
    // no longer equals `from`.
    for (const Offer& offer : SubForm::Get_shopAssociationList()) {
        int* mark = Find(offer).newMark;
        if (mark && *mark == from) *mark = to;
    }
}

}  // namespace

Vector<SubForm::ShopAssociationRow> SubForm::Get_shopAssociationList() {
    Catalogue catalogue;
    VisitOffers([&](const Offer& offer, Listing listing) {
        const auto isSame = [&](const Offer& listed) {
            return listed.objType == offer.objType && listed.objDataId == offer.objDataId;
        };
        // Once compares with what has been listed so far, which works because such offers come
        // after the level and reward offers of their kind. Each adds the offer even when the same
        // goods are already there.
        if (listing == Listing::Each || std::ranges::none_of(catalogue, isSame)) catalogue.Add(offer);
        return false;
    });
    catalogue.RemoveIf(IsAcquired);
    return catalogue;
}

bool SubForm::IsExist_shopAssociationList() {
    // Ends at the first offer that can still be acquired, without building the list.
    return VisitOffers([](const Offer& offer, Listing) { return !IsAcquired(offer); });
}

bool SubForm::IsNew_shopAssociationListAry(const ShopAssociationRow& row) {
    const int* mark = Find(row).newMark;
    // Goods without a mark, such as facilities owned by the piece, never show as new.
    return mark && *mark == SHOPASSOCIATION_NEWMARK_STATE_LISTUP_NEW;
}

bool SubForm::IsExistNew_shopAssociationList() {
    const UserData& udat = UserData::GetInstance();
    // The office and the shop must both be open before the catalogue is walked, so that no new
    // mark points to a shop the player can't enter yet.
    return udat.Is_menuOpenFlag(UserData::MENUOPENID_05_SCHOOL_OFFICE) && udat.Is_associationShop_open() &&
           VisitOffers([](const Offer& offer, Listing) {
               return !IsAcquired(offer) && IsNew_shopAssociationListAry(offer);
           });
}

// Marks move one way, from not listed to new and from new to listed. As each step changes marks in
// its own starting state alone, goods already listed do not turn new again. Any other update type
// changes nothing.
void SubForm::Update_shopAssociationNewMarkInfo(int updateType) {
    if (updateType == SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUPNEW) {
        MoveNewMarks(SHOPASSOCIATION_NEWMARK_STATE_NOT_LISTUP, SHOPASSOCIATION_NEWMARK_STATE_LISTUP_NEW);
    } else if (updateType == SHOPASSOCIATION_NEWMARK_UPDATETYPE_TO_LISTUP) {
        MoveNewMarks(SHOPASSOCIATION_NEWMARK_STATE_LISTUP_NEW, SHOPASSOCIATION_NEWMARK_STATE_LISTUP);
    }
}

}  // namespace game
