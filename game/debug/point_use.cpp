// The summary of what the whole game offers and asks for in money and in the four school points.
#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/training_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {

namespace {

// Study, sports, play and nature, in the order of the UserData cost kinds. Every points array here
// and the totals at the end of the printout rely on it.
constexpr int POINTS = 4;
constexpr int SHOP_KINDS = 6;

/// Money and the four school points.
struct Costs {
    // Wider than the points because whole tables of prices are summed into it.
    int64_t money = 0;
    Array<int, POINTS> points{};

    /// Adds `amount` of a cost kind; kinds other than money and the points add nothing.
    void Add(int kind, int amount) {
        if (kind == UserData::COSTYTPE_MONEY) {
            // The kinds from COSTYTPE_RP_STUDY to COSTYTPE_RP_NATURE must stay consecutive and
            // number four, because the distance from the first is the index into points.
            money += amount;
        } else if (kind >= UserData::COSTYTPE_RP_STUDY && kind <= UserData::COSTYTPE_RP_NATURE) {
            points[kind - UserData::COSTYTPE_RP_STUDY] += amount;
        }
    }
    void AddPrice(const Vector<int>& shopInfo) {
        // A shop price is a pair of cost kind and amount. A shorter list means the thing has no
        // shop price and adds nothing.
        if (shopInfo.Size() >= 2) Add(shopInfo[0], shopInfo[1]);
    }
    std::string PointList() const {
        return std::to_string(points[0]) + ", " + std::to_string(points[1]) + ", " +
               std::to_string(points[2]) + ", " + std::to_string(points[3]);
    }
};

std::string C(int64_t value) {
    return AppData::CommaSeparate(value);
}

// Finds the shop price for one offer. The kind numbers are the positions inside a ShopOffers, and
// the id is used directly as an index into the matching table. The result refers to the table's
// own list. Kind 5, training, is handled by the default.
const Vector<int>& ShopPrice(const AppData& apdat, int kind, int id) {
    switch (kind) {
        case 0: return apdat.tournamentData_[id].associationShopInfo_;
        case 1: return apdat.sponsorData_[id].associationShopInfo_;
        case 2: return apdat.tenantData_[id].associationShopInfo_;
        case 3: return apdat.clubActivityData_[id].associationShopInfo_;
        case 4: return apdat.itemData_[id].associationShopInfo_;
        default: return apdat.trainingData_[id].associationShopInfo_;
    }
}

}  // namespace

// Walks the game's data tables, not the player's progress, and returns the finished text without
// logging it. The sums are gathered first and the lines written afterwards, since the totals
// combine several tables.
std::string PointUsePrintout() {
    const AppData& apdat = AppData::GetInstance();
    int64_t prizes = 0;
    int64_t joins = 0;
    for (const TournamentData& t : apdat.tournamentData_) {
        // Only the prize for winning counts, so the sum is what a club earns by winning each
        // tournament once.
        prizes += t.prize_[TournamentData::PRIZE_VICTORY];
        joins += t.GetJoinCost();
    }
    int64_t builds = 0;
    Array<int, POINTS> earning{};
    for (const TenantData& type : apdat.tenantData_) {
        // Added before the check below, so roads, gates and the other skipped types still count
        // towards the building cost but not among the facilities that earn points.
        builds += type.GetBuildCost();
        if (type.type_ == TenantData::TYPE_ROAD || type.IsData_practiceGround() || type.IsData_dormitory() ||
            type.IsData_gate() || type.IsData_school())
            continue;
        const int point = type.useGetPointType_ - TenantData::TP_STUDY;
        // Counts facilities, not points. Types that earn none of the four fall outside 0 to 3 and
        // are left out.
        if (point >= 0 && point < POINTS) ++earning[point];
    }
    int trainingSum = 0;
    for (const TrainingData& training : apdat.trainingData_) trainingSum += training.GetCost();
    const int trainings = apdat.trainingData_.Size();
    // Whole-number division drops the remainder, so 250 over 3 trainings gives 83. An empty table
    // gives 0 instead of dividing by zero.
    const int trainingAverage = trainings > 0 ? trainingSum / trainings : 0;
    int64_t extensions = 0;
    for (const ExtendData& extension : apdat.extendData_) extensions += extension.cost_;

    Array<int, SHOP_KINDS> shopCount{};
    Costs shop;
    for (const SchoolPointLvUpData& level : apdat.schoolPointLvUpData_) {
        for (const ShopOffers& offers : level.shopObjDatas_) {
            for (int kind = 0; kind < SHOP_KINDS; ++kind) {
                for (const int id : offers[kind]) {
                    // Counts offers, not distinct things: an id offered at two levels is counted
                    // twice and its price added twice.
                    ++shopCount[kind];
                    shop.AddPrice(ShopPrice(apdat, kind, id));
                }
            }
        }
    }
    // Of the offers tied to these bonuses only kind 0, tournaments, is read.
    for (const NameValueBonusData& bonus : apdat.nameValueBonusData_) {
        for (const int id : bonus.shopObjDatas_[0]) {
            ++shopCount[0];
            shop.AddPrice(ShopPrice(apdat, 0, id));
        }
    }
    // Sponsors also add their shop price straight from their own table. The shop line of the
    // printout matches this by adding the number of sponsors to the offers counted above.
    for (const SponsorData& sponsor : apdat.sponsorData_) shop.AddPrice(sponsor.associationShopInfo_);

    Costs sponsors;
    // This is what a sponsor itself costs, kept apart from the shop price above; both enter the
    // totals.
    for (const SponsorData& sponsor : apdat.sponsorData_) sponsors.Add(sponsor.costType_, sponsor.cost_);
    Costs activities;
    for (const ClubActivityData& activity : apdat.clubActivityData_)
        activities.Add(activity.costType_, activity.Get_cost());
    // Training is missing from this sum and from pointCost, and shows up only as an average on its
    // own line.
    const int64_t moneyCost = shop.money + builds + joins + extensions + sponsors.money + activities.money;
    const auto pointCost = [&](int i) { return shop.points[i] + sponsors.points[i] + activities.points[i]; };
    const int nS = apdat.sponsorData_.Size();

    std::string text = "■xls_ﾎﾟｲﾝﾄの使い道_ﾛｸﾞｱｳﾄ ------------------------------\n";
    const auto line = [&](const std::string& content) { text += content + "\n"; };
    line("大会：" + std::to_string(apdat.tournamentData_.Size()) + ", 賞金総額 = " + C(prizes) +
         "円, 参加費総額 = " + C(joins) + "円, 差 = " + C(prizes - joins) + "円");
    line("建設：" + std::to_string(apdat.tenantData_.Size()) + ", 建設費総額 = " + C(builds) +
         "円, 4ﾎﾟｲﾝﾄ獲得施設 = (" + std::to_string(earning[0]) + ", " + std::to_string(earning[1]) + ", " +
         std::to_string(earning[2]) + ", " + std::to_string(earning[3]) + ")");
    line("特訓：" + std::to_string(trainings) + ", 平均費用(ｽﾎﾟｰﾂ) = " + std::to_string(trainingAverage) +
         "（※ｽﾎﾟｰﾂﾎﾟｲﾝﾄを大量に使用)");
    line("拡張：" + std::to_string(apdat.extendData_.Size()) + ", 費用 = " + C(extensions) + "円");
    line("校長ｼｮｯﾌﾟ：大会 = " + std::to_string(shopCount[0]) +
         ", ｽﾎﾟﾝｻｰ = " + std::to_string(nS + shopCount[1]) + ", 施設 = " + std::to_string(shopCount[2]) +
         ", 校内活動 = " + std::to_string(shopCount[3]) + ", ｱｲﾃﾑ = " + std::to_string(shopCount[4]) +
         ", 特訓 = " + std::to_string(shopCount[5]));
    line("校長ｼｮｯﾌﾟ：費用_お金 = " + C(shop.money) + "円, 費用_4ﾎﾟｲﾝﾄ = (" + shop.PointList() + ")");
    line("ｽﾎﾟﾝｻｰ：" + std::to_string(nS) + ", 費用_お金 = " + C(sponsors.money) + "円, 費用_4ﾎﾟｲﾝﾄ = (" +
         sponsors.PointList() + ")");
    line("校内活動：" + std::to_string(apdat.clubActivityData_.Size()) +
         ", 費用_お金 = " + C(activities.money) + "円, 費用_4ﾎﾟｲﾝﾄ = (" + activities.PointList() + ")");
    line("");
    line("合計");
    line("獲得_お金：" + C(prizes) + "円＋部費（年3回）");
    line("費用_お金：" + C(moneyCost) + "円＋毎月の維持費");
    line("費用_勉強point：" + C(pointCost(0)));
    line("費用_ｽﾎﾟｰﾂpoint：" + C(pointCost(1)) + "（主に特訓）");
    line("費用_遊びpoint：" + C(pointCost(2)));
    line("費用_自然point：" + C(pointCost(3)));
    line("");
    line("※メモ");
    line("・校内活動が繰り返し実行できるので、学校4ﾎﾟｲﾝﾄは余ったら繰り返し実行してもらいましょう");
    return text;
}

void DebugForm::Proc_xls_logout_pointUse() {
    LogPrintout(PointUsePrintout());
}

}  // namespace game
