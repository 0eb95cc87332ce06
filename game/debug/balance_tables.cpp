// The balance printouts of club activities, items, dormitory meals, tournaments, sponsors and site
// extensions.
#include <cstdlib>

#include "framework/base/graph.h"
#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/club/event_data.h"
#include "game/state/club/name_value_bonus_data.h"
#include "game/state/club/sponsor_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"

namespace game {

namespace {

using C = ClubActivityData;

constexpr const char* TWICE_BY_LEVEL_UP =
    "■DebugForm Proc_xls_setClubActivityParam() ★★★★★ error 校内活動発見、学園LVUPの配布で2重登録しています";
constexpr const char* TWICE_BY_EVENT =
    "■DebugForm Proc_xls_setClubActivityParam() ★★★★★ error 校内活動発見、ｲﾍﾞﾝﾄﾀﾌﾞで2重登録しています";
// Sizes for reading the marker lists of items and meals: the first five entries belong to the
// level kinds and the next eight to the statuses.
constexpr int KINDS = 5;
constexpr int STATUSES = 8;
constexpr int TENANT_PARAMS = 4;
constexpr int MARKER_STRONG = 2;
constexpr Array<float, 3> MARKER_WEIGHTS = {0.0f, 0.4f, 1.0f};
// Indexed by the combination value, where a lower number is stronger: 0 gives 70 parts, 1 gives 30
// and 2 gives none. The markers above run the other way.
constexpr Array<int, 3> COMBI_PARTS = {70, 30, 0};
constexpr int POINTS = 4;
constexpr int MONEY_SPONSOR_COST = 95000;
/// Experience by item type, the same for all thirteen.
constexpr Array<float, 13> ITEM_EXP_TYPE_RATE = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

/// Activities that always cost the same, by id.
constexpr struct {
    int id;
    int cost;
} FIXED_ACTIVITY_COSTS[] = {{0, 15}, {1, 15}, {4, 20}};

// A marker outside the table weighs nothing instead of reading past its end.
float MarkerWeight(int marker) {
    return marker >= 0 && marker < MARKER_WEIGHTS.Size() ? MARKER_WEIGHTS[marker] : 0.0f;
}

/// One cell per marker: its share of `total` by weight, empty where that share is below 1.
template <int N>
void ShareCells(PrintTable& table, int total, const Vector<int>& markers, int first, Array<int, N>& info,
                Array<float, N>& weights) {
    // The first pass copies the markers, weighs them and finds the sum; the second can only then
    // compute shares. The list must hold at least first + N entries. A total of 20 over markers 2
    // and 1, the rest 0, gives weights 1 and 0.4 and cells 14 and 5; the cut-off fractions are not
    // handed out again.
    float sum = 0;
    for (int j = 0; j < N; ++j) {
        info[j] = markers[first + j];
        weights[j] = MarkerWeight(info[j]);
        sum += weights[j];
    }
    for (int j = 0; j < N; ++j) {
        // Without any weight the N cells are still written, empty, so later columns keep their
        // place.
        if (sum > 0) {
            table.CountCell(static_cast<int>(static_cast<float>(total) * weights[j] / sum));
        } else {
            table.Cell("");
        }
    }
}

// Gathers the sources of one activity first and then names a single one by priority. Sources
// registered more than once go to the log as separate lines, while clashes between kinds of source
// are appended to the returned cell.
std::string ActivityFound(const AppData& apdat, const C& activity, Vector<std::string>& log) {
    Vector<std::string> managers;
    for (const ManagerData& manager : apdat.managerData_) {
        for (const int id : manager.clubActivityDatas_) {
            if (id == activity.id_) {
                managers.Add(manager.GetFullName());
                // One hit per manager is enough, so a manager listing the activity twice is named
                // once.
                break;
            }
        }
    }
    int lvUpType = -1;
    int lvUpRow = 0;
    const auto lvUpMatch = [&](int point, int row) {
        // Each match after the first adds a log line and replaces the earlier one, so the last
        // match is what the cell reports.
        if (lvUpType != -1) log.Add(TWICE_BY_LEVEL_UP);
        lvUpType = point;
        lvUpRow = row;
    };
    for (const SchoolPointLvUpData& level : apdat.schoolPointLvUpData_) {
        // Levels with this flag are left out of the search and cannot cause a double registration.
        if (level.Check(SchoolPointLvUpData::FLAG_NOTCHECK_LVUP)) continue;
        for (int j = 0; j < POINTS; ++j) {
            for (const ScriptLine& line : level.execsScripts_[j]) {
                // The length test comes first because the later conditions read up to the third
                // entry; shorter script lines are ignored.
                if (line.Size() >= 3 && line[0] == EventData::SCR_ASSOCIATION_PRESENT &&
                    line[1] == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY && line[2] == activity.id_)
                    lvUpMatch(j, level.id_);
            }
            // The second way a level can hand out an activity is its shop list. An activity in
            // both the script and the shop list counts as two matches.
            for (const int id : level.shopObjDatas_[j][SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY]) {
                if (id == activity.id_) lvUpMatch(j, level.id_);
            }
        }
    }
    int termTenant = -1;
    for (const ScriptLine& term : activity.termsScript_) {
        // The last matching term wins, and -1 stays as the sign that no facility is required.
        if (term.Size() >= 3 && term[1] == EventData::TERM_TENANT_EXIST) termTenant = term[2];
    }
    int eventRow = -1;
    for (const EventData& event : apdat.eventData_) {
        for (const ScriptLine& line : event.execsScript_) {
            // Unlike the level scripts, three kinds of event command count as handing out the
            // activity.
            const bool hands =
                line.Size() >= 3 && line[1] == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY &&
                line[2] == activity.id_ &&
                (line[0] == EventData::SCR_ASSOCIATION_PRESENT || line[0] == EventData::SCR_GETEVENT_PLAYER ||
                 line[0] == EventData::SCR_GETEVENT_ASSOCIATION);
            if (!hands) continue;
            if (eventRow != -1) log.Add(TWICE_BY_EVENT);
            eventRow = event.id_;
        }
    }
    // Sources of this game besides those: the fame rewards, and the new members' welcome.
    const NameValueBonusData* fameBonus = nullptr;
    for (const NameValueBonusData& bonus : apdat.nameValueBonusData_) {
        const Vector<int>& shop = bonus.shopObjDatas_[SubForm::ASSOCIATIONSHOP_OBJTYPE_CLUBACTIVITY];
        bool hands = shop.Contains(activity.id_);
        for (const ScriptLine& line : bonus.execsScripts_) {
            hands = hands ||
                    (line.Size() >= 3 && line[0] == EventData::SCR_ASSOCIATION_PRESENT &&
                     line[1] == SubForm::ANIME_GETOBJEVENT_PRIZETYPE_CLUBACTIVITY && line[2] == activity.id_);
        }
        // Neither logged nor counted as a clash when several rows match; the last one is kept and
        // used only if no earlier source applies.
        if (hands) fameBonus = &bonus;
    }

    std::string found;
    bool duplicate = false;
    const bool lvUp = lvUpType != -1;
    const bool tenant = termTenant != -1;
    const bool event = eventRow != -1;
    // The initial flag and managers share the first place, so having both is not a clash, and the
    // flag hides the manager names. From here down each branch compares only with the sources
    // ranked below it, as those above have already been ruled out.
    if (activity.Check(C::FLAG_INIT) || !managers.IsEmpty()) {
        if (activity.Check(C::FLAG_INIT)) {
            found = "初期ﾌﾗｸﾞ";
        } else {
            found = "(";
            for (int i = 0; i < managers.Size(); ++i) found += (i > 0 ? ", " : "") + managers[i];
            found += ")";
        }
        duplicate = lvUp || tenant || event;
    } else if (lvUp) {
        found = "学園LVUP LV" + std::to_string(lvUpRow) + ", " + UserData::RESEARCHP_NAME_SHORT[lvUpType];
        duplicate = tenant || event;
    } else if (tenant) {
        const TenantData* type = apdat.tenantData_.Find(termTenant);
        // If the facility row is not found, its id stands in for the name.
        found = "「" + (type ? type->name_ : std::to_string(termTenant)) +
                "」を建設で校長ｼｮｯﾌﾟに追加(廃止するかも)";
        duplicate = event;
    } else if (event) {
        found = "ｲﾍﾞﾝﾄID = " + std::to_string(eventRow);
    } else if (fameBonus) {
        found = "知名度ﾎﾞｰﾅｽ(" + fameBonus->name_ + ")";
    } else if (activity.Check(C::FLAG_SCHOOLYEAR1_WELCOMEPARTY)) {
        found = "新入部員の歓迎";
    } else {
        found = "★★★★★ 設定されてません ★★★★★";
    }
    std::string cell =
        "id:=" + std::to_string(activity.id_) + ", name = " + activity.name_ + ", 発見 = " + found;
    // All collected values are printed, including the -1 of sources that did not match, so the
    // clash can be traced from this one cell.
    if (duplicate) {
        cell += ", ■■■ 重複しています ■■■ ﾏﾈｰｼﾞｬｰ = " + std::to_string(managers.Size()) +
                ", schoolLvUpType = " + std::to_string(lvUpType) +
                ", schoolLvUpDataId = " + std::to_string(lvUpRow) +
                ", termTenantDataId_ = " + std::to_string(termTenant) +
                ", eventId = " + std::to_string(eventRow);
    }
    return cell;
}

}  // namespace

// Registration warnings are added while the discovery cells are built, so they precede the three
// tables in the result.
Vector<std::string> ClubActivityPrintouts() {
    const AppData& apdat = AppData::GetInstance();
    Vector<std::string> log;
    PrintTable discovery("校内情報_発見情報_ﾛｸﾞｱｳﾄ");
    for (const C& activity : apdat.clubActivityData_) {
        discovery.Cell(ActivityFound(apdat, activity, log));
        discovery.EndLine();
    }
    log.Add(discovery.Text());

    PrintTable points("校内情報_4ポイント_ﾛｸﾞｱｳﾄ");
    for (const C& activity : apdat.clubActivityData_) {
        const int total = DesignRate(activity.xlsParam_[C::XLSPARAM_EVA], 10, 50);
        Array<int, POINTS> parts{};
        int sum = 0;
        for (int i = 0; i < POINTS; ++i) {
            const int combi = activity.xlsParam_[C::XLSPARAM_SCHOOLPOINT_COMBI_STUDY + i];
            parts[i] = combi >= 0 && combi < COMBI_PARTS.Size() ? COMBI_PARTS[combi] : 0;
            sum += parts[i];
        }
        // An activity that suits no school point gets none of them.
        for (int i = 0; i < POINTS; ++i) points.Cell(sum > 0 ? total * parts[i] / sum : 0);
        points.EndLine();
    }
    log.Add(points.Text());

    PrintTable costs("校内活動_実行費_ﾛｸﾞｱｳﾄ");
    for (const C& activity : apdat.clubActivityData_) {
        int g = DesignRate(activity.xlsParam_[C::XLSPARAM_EVA], 10, 80);
        // Activities paid in money keep the scaled value. The others vary by up to 1 either way
        // with a minimum of 10, and nature costs are raised by 3 tenths first: 40 becomes 52 and
        // prints as 51 to 53.
        if (activity.costType_ != UserData::COSTYTPE_MONEY) {
            const int h = activity.costType_ == UserData::COSTYTPE_RP_NATURE ? g * 13 / 10 : g;
            g = AppData::ClampMin(h + GameUtil::Random(3) - 1, 10);
        }
        // Placed last so that the listed activities override the scaled and randomised cost.
        for (const auto& fixed : FIXED_ACTIVITY_COSTS) {
            if (fixed.id == activity.id_) g = fixed.cost;
        }
        costs.Cell(g);
        costs.EndLine();
    }
    log.Add(costs.Text());
    return log;
}

// One row per item: five level cells, eight status shares, the recovery rate and four facility
// shares. The form lends its arrays as working space, and they hold the last item's markers and
// weights afterwards.
std::string ItemPrintout(DebugForm& scratch) {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("ｱｲﾃﾑ_ﾛｸﾞｱｳﾄ");
    for (const ItemData& item : apdat.itemData_) {
        const int s = item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_STRENGTH];
        // The item type is used directly as an index, so it must lie between 0 and 12.
        const float rate = ITEM_EXP_TYPE_RATE[item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE]];
        const Vector<int>& player = item.xls_paramUpValue_player_;
        // Cut down to tens after the rate is applied, with 10 as the minimum: 87 becomes 80.
        const int lv = AppData::ClampMin(
            static_cast<int>(static_cast<float>(DesignRate(s, 30, 200)) * rate) / 10 * 10, 10);
        // Only the strong marker earns a level; a weaker one leaves the cell empty.
        for (int j = 0; j < KINDS; ++j) table.Cell(player[j] == MARKER_STRONG ? std::to_string(lv) : "");
        const int k = static_cast<int>(static_cast<float>(DesignRate(s, 5, 20)) * rate);
        // Starts behind the five level kinds, so the item's player list needs thirteen entries.
        ShareCells<STATUSES>(table, k, player, KINDS, scratch.itemParam_specialInfo, scratch.itemParam_w);
        table.CountCell(item.playerRecoverRate_);
        // Facility shares use their own list from index 0 and a wider range, 5 to 31, than the 5
        // to 20 of the player statuses.
        const int kTenant = static_cast<int>(static_cast<float>(DesignRate(s, 5, 31)) * rate);
        ShareCells<TENANT_PARAMS>(table, kTenant, item.xls_paramUpValue_tenant_, 0,
                                  scratch.itemTenantParam_specialInfo, scratch.itemTenantParam_w);
        table.EndLine();
    }
    return table.Text();
}

// Follows the item table for levels and statuses, but without a rate by type and without facility
// shares.
std::string DormitoryMealPrintout(DebugForm& scratch) {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("寮の食事_ﾛｸﾞｱｳﾄ");
    for (const DormitoryMealData& meal : apdat.dormitoryMealData_) {
        const int s = meal.xls_baseParam_[DormitoryMealData::XLS_BASEPARAMIDX_STRENGTH];
        const Vector<int>& m = meal.xls_paramUpValue_player_;
        const int lv = AppData::ClampMin(DesignRate(s, 30, 200) / 10 * 10, 10);
        for (int j = 0; j < KINDS; ++j) table.Cell(m[j] == MARKER_STRONG ? std::to_string(lv) : "");
        ShareCells<STATUSES>(table, DesignRate(s, 5, 20), m, KINDS, scratch.itemParam_specialInfo,
                             scratch.itemParam_w);
        // The first status marker is used a second time here: it adds 5 per step, so a marker of 2
        // puts 10 on top of the scaled strength.
        table.Cell(DesignRate(s, 1, 15) + 5 * m[KINDS]);
        table.EndLine();
    }
    return table.Text();
}

std::string TournamentPrintout() {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("大会_賞品_ﾛｸﾞｱｳﾄ");
    const auto isNational = [](const TournamentData& t) {
        for (const TournamentData* national :
             {TournamentData::data_summer_tournamet_g3, TournamentData::data_autumn_tournamet_g3,
              TournamentData::data_spring_tournamet_g3}) {
            // The three national tournaments are held as pointers that may be null, and the match
            // is made by id.
            if (national && national->id_ == t.id_) return true;
        }
        return false;
    };
    for (const TournamentData& t : apdat.tournamentData_) {
        // Formal tournaments are settled before the special case, so a formal one gets a flag or
        // trophy whatever its other markings are.
        if (t.IsTournamentFormal()) {
            table.Cell(isNational(t) ? "優勝旗" : "優勝ﾄﾛﾌｨｰ");
        } else if (t.IsSpProc(TournamentData::SPPROCTYPE_CHALLENGER_FIRST)) {
            table.Cell("あめ玉");
        } else {
            // A tournament without an opponent has no prize to draw.
            const TeamData* opponent = DrawnOpponent(t);
            // The prize follows from the opponent's strength. The cell stays empty if there is no
            // opponent or no item is found for it.
            const ItemData* prize =
                opponent ? ItemData::Get_itemData_fromWarPotensial(opponent->Get_warPotential()) : nullptr;
            table.Cell(prize ? prize->name_ : "");
        }
        table.EndLine();
    }
    return table.Text();
}

std::string SponsorPrintout() {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("ｽﾎﾟﾝｻｰ_交渉費_ﾛｸﾞｱｳﾄ");
    const int last = apdat.sponsorData_.Size() - 1;
    for (const SponsorData& sponsor : apdat.sponsorData_) {
        // Sponsors paid in money all cost this fixed amount; just the other kinds are scaled by
        // their evaluation.
        int v = MONEY_SPONSOR_COST;
        if (sponsor.costType_ != UserData::COSTYTPE_MONEY) {
            int a = DesignRate(sponsor.xls_editEva_, 7, 50);
            // Half as much again for nature points: 20 becomes 30, and the random step then gives
            // 29 to 31.
            if (sponsor.costType_ == UserData::COSTYTPE_RP_NATURE) a = a * 15 / 10;
            v = AppData::ClampMin(a + GameUtil::Random(3) - 1, 7);
        }
        // Compares the id, not the position, with the last index. That sponsor's cost is rounded
        // to the nearest ten, with 5 going up: 47 becomes 50 and 44 becomes 40.
        if (sponsor.id_ == last) v = v % 10 > 4 ? (v / 10 + 1) * 10 : v / 10 * 10;
        table.Cell(v);
        table.EndLine();
    }
    return table.Text();
}

std::string ExtendPrintout() {
    const AppData& apdat = AppData::GetInstance();
    PrintTable table("拡張_費用_ﾛｸﾞｱｳﾄ");
    for (const ExtendData& extension : apdat.extendData_) {
        // The absolute offset makes extensions at the same distance on opposite sides cost the
        // same.
        const int ex = Graph::Easing(100, 2000, 20, std::abs(extension.addressOffset2_.x), 100);
        const int ey = Graph::Easing(100, 2000, 20, std::abs(extension.addressOffset2_.y), 100);
        // Evaluated from left to right, so the whole product is cut to hundreds: a 2 by 3
        // extension with ex + ey of 225 gives 1350 and prints 1300.
        table.Cell(extension.extendW_ * extension.extendH_ * (ex + ey) / 100 * 100);
        table.EndLine();
    }
    return table.Text();
}

void DebugForm::Proc_xls_clubActivityParam() {
    for (const std::string& entry : ClubActivityPrintouts()) LogPrintout(entry);
}

void DebugForm::Proc_xls_setItemParam() {
    LogPrintout(ItemPrintout(*this));
}

void DebugForm::Proc_xls_setDormitoryMealParam() {
    LogPrintout(DormitoryMealPrintout(*this));
}

void DebugForm::Proc_xls_setTournamentParam() {
    LogPrintout(TournamentPrintout());
}

void DebugForm::Proc_xls_setSponsorParam() {
    LogPrintout(SponsorPrintout());
}

void DebugForm::Proc_xls_setExtendParam() {
    LogPrintout(ExtendPrintout());
}

}  // namespace game
