// The facility tables of the balance printouts. The draw-order table also stores its values in the rows,
// which the build menu then sorts by.
#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"

namespace game {

namespace {

using T = TenantData;

// Positions in xls_setParam_. The compatibilities take four places in a row starting at
// FIRST_COMPATIBILITY, that is 3 to 6.
constexpr int GRADE = 0;
constexpr int CLASS = 1;
constexpr int MAIN_POINT = 2;
constexpr int FIRST_COMPATIBILITY = 3;
constexpr int POINTS = 4;

struct ClassShift {
    int params;  ///< Added to half the grade.
    int costs;   ///< Added to 0.35 of the grade.
    int feeRate;
};
constexpr ClassShift CLASS_SHIFTS[] = {{0, 0, 20}, {250, 325, 25}, {500, 650, 30}};

// Classes 1 and 2 take the first and second row; any other value, including 0, takes the third.
const ClassShift& ShiftOf(const T& type) {
    const int c = type.xls_setParam_[CLASS];
    return CLASS_SHIFTS[c == 1 ? 0 : c == 2 ? 1 : 2];
}

// Cuts toward zero rather than rounding: 47 becomes 40. Hundreds works the same way.
int Tens(int x) {
    return x / 10 * 10;
}

int Hundreds(int x) {
    return x / 100 * 100;
}

bool IsRoad(const T& type) {
    return type.type_ == T::TYPE_ROAD;
}

// A grade of 100 in class 2 gives 50 + 250 = 300, the input to the DesignRate calls for the
// parameter cells.
int ForParams(const T& type) {
    return static_cast<int>(static_cast<float>(type.xls_setParam_[GRADE]) * 0.5f + ShiftOf(type).params);
}

// A grade of 200 in class 3 gives 70 + 650 = 720. Build cost and usage fee both start from this
// number.
int ForCosts(const T& type) {
    return static_cast<int>(static_cast<float>(type.xls_setParam_[GRADE]) * 0.35f + ShiftOf(type).costs);
}

// Writes one row of twelve cells and adds one check line. The compatibilities and weights live in
// static members of DebugForm, so each call overwrites those of the previous facility.
void ParamCells(PrintTable& table, const T& type, Vector<std::string>& checkLines) {
    auto& compatibility = DebugForm::setTenantParam_comatibility;
    auto& weights = DebugForm::setTenantParam_4pointW;
    for (int i = 0; i < POINTS; ++i) compatibility[i] = type.xls_setParam_[FIRST_COMPATIBILITY + i];
    // The result indexes weights directly, so the stored main point must be TP_STUDY or one of the
    // three values after it.
    const int mainPoint = type.xls_setParam_[MAIN_POINT] - T::TP_STUDY;
    const int h = ForParams(type);
    const bool priced = type.Check(T::FLAG_PRICE_TYPE);
    table.Cell(priced ? std::to_string(Tens(DesignRate(h, 40, 300))) : "");
    table.Cell(priced ? std::to_string(Tens(DesignRate(h, 300, 1000))) : "");
    const int roadDivisor = IsRoad(type) ? 2 : 1;
    // A road's value is halved before the cut to tens, so 150 prints as 70, not 75.
    table.Cell(Tens(DesignRate(h, 30, 200) / roadDivisor));
    table.Cell(Tens(DesignRate(h, 200, 1800) / roadDivisor));

    // The weights are shared and built up by addition, so they must be cleared before each
    // facility.
    weights = {};
    checkLines.Add("■DebugForm 施設のﾊﾟﾗﾒｰﾀのログアウト name = " + type.name_ +
                   ", xls_mainResearchPType = " + std::to_string(mainPoint));
    weights[mainPoint] += 0.5f;
    for (int i = 0; i < POINTS; ++i)
        weights[i] += compatibility[i] == 0 ? 1.0f : compatibility[i] == 1 ? 0.3f : 0;
    float sum = 0;
    for (const float w : weights) sum += w;
    // The scaled grade is split by weight. With main point 0 and compatibilities 0, 2, 2, 0 the
    // weights are 1.5, 0, 0, 1; an n of 50 then gives 30, 0, 0 and 20.
    const int n = DesignRate(type.xls_setParam_[GRADE], 10, 70);
    for (int k = 0; k < POINTS; ++k) {
        const int v = sum > 0 ? static_cast<int>(static_cast<float>(n) * weights[k] / sum) : 0;
        int p = v;
        // A road gets a fifth of its share, and the extra 1 saves small shares of a point with
        // compatibility 0: 3 / 5 would be 0 but becomes 1, while 12 becomes 2.
        if (IsRoad(type)) p = v / 5 + (v >= -4 && v <= 4 && compatibility[k] == 0 ? 1 : 0);
        table.Cell(p >= 1 ? std::to_string(p) : "");
        table.Cell(p >= 1 ? std::to_string(3 * p) : "");
    }
}

// The steps depend on their order: the road's tenth and the nature discount come first, a build
// piece then drops to 0, and the minimum applies last, so a build piece still prints 100. A road
// scaled to 4560 gives 456 and prints 400.
int BuildCost(const T& type) {
    int cost = DesignRate(ForCosts(type), 1500, 36000);
    if (IsRoad(type)) cost /= 10;
    if (type.mapchipPattern_ == 0 && type.buildCategory_ == 0 && type.buildBonusType_ == T::TP_NATURE)
        cost = cost * 80 / 100;
    if (type.Check(T::FLAG_BUILD_PIECE)) cost = 0;
    return AppData::ClampMin(Hundreds(cost), 100);
}

// Dormitories and practice grounds are placed relative to the first row, so that row must already
// hold its new order when they are computed.
int DrawOrder(const T& type, const T& first) {
    if (type.IsData_dormitory()) return first.buildCategoryOrder_ + 2;
    if (type.IsData_practiceGround()) return first.buildCategoryOrder_ + 1;
    // Bonus type weighs most, then class, then grade: class 1, bonus type 3 and grade 250 give
    // 111250 for a building and 11250 for a road. A grade of 1000 or more would run into the next
    // class.
    int d = type.xls_setParam_[CLASS] * 1000 + type.buildBonusType_ * 10000 + type.xls_setParam_[GRADE] +
            (IsRoad(type) ? -20000 : 80000);
    if (type.id_ == 0) d -= 10;
    return d;
}

}  // namespace

Vector<std::string> TenantPrintouts() {
    AppData& apdat = AppData::GetInstance();
    Vector<std::string> log;
    PrintTable params("施設_ﾊﾟﾗﾒｰﾀ_ﾛｸﾞｱｳﾄ");
    for (const T& type : apdat.tenantData_) {
        ParamCells(params, type, log);
        params.EndLine();
    }
    log.Add(params.Text());
    // The discovery table receives the log itself and is built before its text is appended, so
    // lines it adds come ahead of the table.
    log.Add(TenantDiscoveryTable(log));

    PrintTable cost("施設_建設ｺｽﾄ_ﾛｸﾞｱｳﾄ");
    PrintTable surcharge("施設_建設ｺｽﾄ_上乗せ補正_ﾛｸﾞｱｳﾄ");
    for (const T& type : apdat.tenantData_) {
        cost.Cell(BuildCost(type));
        cost.EndLine();
        surcharge.Cell(IsRoad(type) ? 0 : type.Check(T::FLAG_NOTDISP_NOTROUTE) ? 10 : 30);
        surcharge.EndLine();
    }

    PrintTable order("施設_描画順番_ﾛｸﾞｱｳﾄ");
    for (T& type : apdat.tenantData_) {
        // Stored row by row from the front, which gives row 0 its value before a later row reads
        // it through DrawOrder.
        type.buildCategoryOrder_ = DrawOrder(type, apdat.tenantData_[0]);
        order.Cell(type.buildCategoryOrder_);
        order.EndLine();
    }

    PrintTable shop("施設_校長ｼｮｯﾌﾟ費用type_ﾛｸﾞｱｳﾄ");
    constexpr const char* SHOP_TYPES[] = {"勉強(1)", "ｽﾎﾟｰﾂ(2)", "遊び(3)", "自然(4)"};
    for (const T& type : apdat.tenantData_) {
        const int bonus = type.buildBonusType_ - T::TP_STUDY;
        shop.Cell(bonus >= 0 && bonus < POINTS ? SHOP_TYPES[bonus] : "");
        shop.EndLine();
    }

    PrintTable fee("施設_利用料金_ﾛｸﾞｱｳﾄ");
    for (const T& type : apdat.tenantData_) {
        int value = DesignRate(ForCosts(type), 80, 300);
        if (type.buildBonusType_ == T::TP_NATURE) value = value * 70 / 100;
        if (type.buildBonusType_ == T::TP_PLAY) value = value * 120 / 100;
        if (!type.Check(T::FLAG_PRICE_TYPE)) value = 0;
        // A facility without the price flag was set to 0 above and leaves an empty line, so the
        // lines still match the facility rows.
        if (value >= 1) {
            fee.Cell(Tens(value));
            // Integer steps from left to right make a multiple of ten: a value of 137 at rate 20
            // gives 2740 / 100 = 27, then 270.
            fee.Cell(value * ShiftOf(type).feeRate / 100 * 10);
        }
        fee.EndLine();
    }
    for (const PrintTable* table : {&cost, &surcharge, &order, &shop, &fee}) log.Add(table->Text());
    return log;
}

void DebugForm::Proc_xls_setTenantParam() {
    for (const std::string& entry : TenantPrintouts()) LogPrintout(entry);
}

}  // namespace game
