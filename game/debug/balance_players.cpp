// The player tables of the balance printouts.
#include "game/debug/debug_form.h"
#include "game/debug/printouts.h"
#include "game/shell/app_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/players/player_data.h"
#include "game/state/players/player_personality_data.h"
#include "game/world/game_util.h"

namespace game {

namespace {

using P = PlayerData;
constexpr int KINDS = P::LVPARAMIDX_MAX;
constexpr int STATUSES = 8;
constexpr int CLEVER = 7;
constexpr int BREAKING_BALL = 6;

/// Status weights by level kind: batter, pitcher, catcher, infield, outfield.
constexpr Array<Array<float, STATUSES>, KINDS> SETPLAYERPARAM_LVPARAM = {{
    {0.1f, 0.5f, 0.5f, 0.3f, 0, 0, 0, 0.05f},
    {0.2f, 0.05f, 0.05f, 0.1f, 0.5f, 0.5f, 0.5f, 0.1f},
    {0, 0.1f, 0.3f, 0, 0.05f, 0, 0, 0.3f},
    {0.1f, 0.2f, 0.1f, 0.2f, 0.05f, 0.1f, 0, 0.05f},
    {0.1f, 0.1f, 0.2f, 0.2f, 0.1f, 0.05f, 0, 0.05f},
}};
constexpr Array<float, 3> SPECIAL_INFO_WEIGHT = {0.3f, 0.12f, 0.003f};
/// Batter defence scores by kind and by aptitude good, normal, bad.
constexpr Array<Array<int, 3>, KINDS> DEFENCE_SCORE = {
    {{0, 0, 0}, {-20, 3, 6}, {0, 10, 5}, {10, 15, 5}, {10, 15, 5}}};
/// Parameter aptitude scores by kind and status.
constexpr Array<Array<int, STATUSES>, KINDS> PARAM_SCORE = {{
    {8, 32, 32, 30, 0, 0, 0, 5},
    {24, 3, 3, 5, 50, 50, 50, 10},
    {4, 13, 19, 0, 10, 10, 5, 30},
    {8, 19, 6, 15, 5, 5, 0, 5},
    {0, 9, 19, 20, 15, 5, 0, 5},
}};
// Paired by index with PITCH_THRESHOLDS, so a change to one list needs the same change in the
// other. InitialPitches starts at index 1, so entry 0 is not handed out there.
constexpr Array<const char*, 10> PITCH_NAMES = {"ｽﾄﾚｰﾄ", "ｶｰﾌﾞ",    "ｽﾗｲﾀﾞｰ",    "ﾌｫｰｸ",   "ｼｭｰﾄ",
                                                "ｼﾝｶｰ",  "ｶｯﾄﾎﾞｰﾙ", "ﾁｪﾝｼﾞｱｯﾌﾟ", "ｽﾌﾟﾘｯﾄ", "ﾅｯｸﾙ"};
constexpr Array<int, 10> PITCH_THRESHOLDS = {0, 100, 300, 500, 700, 900, 1100, 2000, 2000, 2000};
// Inclusive: item types 0 to 4 count as food.
constexpr int FOOD_TYPES_END = 4;
constexpr Array<int, KINDS> LEVEL_WEIGHTS = {60, 10, 10, 10, 10};
// These three index both MARKS and the tally of marks in PlayerPrintouts, so their values and the
// order of MARKS belong together.
constexpr int CROSS = 0;
constexpr int BLANK = 1;
constexpr int CIRCLE = 2;
constexpr const char* MARKS[] = {"×", "", "○"};

/// Good is 0, normal 1, bad 2; anything else counts as good.
int Aptitude(const P& player, int kind) {
    const int aptitude = player.Get_deffence_specialInfo(kind);
    return aptitude >= P::DEFFENCE_SPECIALINFO_00_GOOD && aptitude <= P::DEFFENCE_SPECIALINFO_02_BAD
               ? aptitude
               : 0;
}

// A bad aptitude keeps a weight of 0.01 rather than 0, so that kind still has a slight influence.
float AptitudeWeight(const P& player, int kind) {
    constexpr Array<float, 3> WEIGHTS = {1.0f, 0.4f, 0.01f};
    return WEIGHTS[Aptitude(player, kind)];
}

// Most player tables fill cells just for these players but end the line for all of them, which
// keeps line numbers equal to player rows.
bool IsOrdinaryStudent(const P& player) {
    return !player.Is_cpuData() && !player.IsManagerData() && !player.IsPasserData() &&
           !player.Check(P::FLAG_SUBWINDOWCHARA);
}

bool StartsAtNoPosition(const P& player) {
    return player.init_memberParam_[P::INITMEMBERPARAM_DEFFENCE] < 0;
}

/// Fills workI_ and workF_ and answers the sum of the weights.
float ComputeMax(P& player) {
    // Both work lists are replaced first because the weights are summed into them; a second run
    // would otherwise add to the first.
    player.workI_ = Vector<int>::Filled(STATUSES);
    player.workF_ = Vector<float>::Filled(STATUSES);
    for (int d = 0; d < KINDS; ++d) {
        for (int i = 0; i < STATUSES; ++i)
            player.workF_[i] += AptitudeWeight(player, d) * SETPLAYERPARAM_LVPARAM[d][i];
    }
    // Bounded by the list and by STATUSES, so a short list leaves the remaining statuses
    // unchanged. An entry outside the weight table adds nothing.
    for (int i = 0; i < player.xls_status_specialInfo_.Size() && i < STATUSES; ++i) {
        const int info = player.xls_status_specialInfo_[i];
        if (info >= 0 && info < SPECIAL_INFO_WEIGHT.Size()) player.workF_[i] += SPECIAL_INFO_WEIGHT[info];
    }
    float sum = 0;
    for (int i = 0; i < STATUSES; ++i) sum += player.workF_[i];
    for (int j = 0; j < STATUSES; ++j) {
        const float share = static_cast<float>(player.xls_distributePoint_paramStatusMax_) * player.workF_[j];
        // The factor STATUSES makes the distributed points the average value: with 400 points and
        // a weight sum of 4, a weight of 0.5 gives 400 and a weight of 1 gives 800.
        player.workI_[j] = sum > 0 ? static_cast<int>(share * STATUSES / sum) : 0;
    }
    // Rescaled after the split, so the other seven values are unaffected, and workF_ keeps the
    // weight from before the rescaling.
    player.workI_[CLEVER] = CleverForPrint(player.workI_[CLEVER]);
    return sum;
}

// Draws a starting value between two percentages of the maximum, so ComputeMax must have filled
// workI_ first. A maximum of 1000 gives 30 to 70 in the wide case and 10 to 30 otherwise.
int InitialValue(const P& player, int s) {
    const bool wide = StartsAtNoPosition(player) || player.paramI_[P::PARAMI_SCHOOLYEAR] == 2;
    const int e = wide ? 3 : 1;
    const int f = wide ? 7 : 3;
    const int lo = player.workI_[s] * e / 100;
    const int hi = player.workI_[s] * f / 100;
    const int u = GameUtil::Random(100);
    // Dividing by 99 lets a draw of 99 reach hi exactly, while 0 gives lo.
    int value = lo + (hi - lo) * u / 99;
    // The fixed patterns below apply to school year 2 in init_param_, whereas the wide range above
    // looks at paramI_. Orders without a case, and statuses a case does not name, keep the drawn
    // value.
    if (player.init_param_[P::INITPARAM_SCHOOL_YEAR] != 2) return value;
    const int a = P::PARAMRANK_DATA[0];
    const int b = P::PARAMRANK_DATA[1];
    const auto r = [](int n) { return GameUtil::Random(n); };
    switch (player.init_memberParam_[P::INITMEMBERPARAM_ORDER]) {
        case 0:
            if (s == 1) return a + r(10);
            // Subtracting 3 from a draw of 0 to 6 spreads the value by up to 3 on both sides of
            // half the first rank value.
            if (s == 2) return a / 2 + r(7) - 3;
            if (s == 3) return a + 15 + r(10);
            return value;
        case 2:
            if (s == 1) return b + r(10);
            if (s == 2) return a + 15 + r(10);
            return value;
        case 3: return value + r(5) + 3;
        case 4: return s == 2 ? b + r(10) : value;
        case 5:
            if (s == 1 || s == 2) return a / 2 + r(7) - 3;
            if (s == 3) return a + r(10);
            return value;
        default: return value;
    }
}

/// A symbol by score: none below 1, else by a draw against the two bounds.
int DrawMark(int score, int crossBelow, int blankBelow) {
    if (score < 1) return CROSS;
    // The bounds are absolute, so a higher score favours circles. With bounds 25 and 65, a score
    // of 100 gives 25 crosses, 40 blanks and 35 circles in 100, and a score of 25 or less always
    // gives a cross.
    const int r = GameUtil::Random(score);
    return r < crossBelow ? CROSS : r < blankBelow ? BLANK : CIRCLE;
}

Vector<std::string> InitialPitches(const P& player) {
    Vector<std::string> names;
    const int b = player.workI_[BREAKING_BALL];
    // A player with a starting position can get no more than the pitch at index 1; the others may
    // get every pitch their maximum reaches. A value of 650 passes 100, 300 and 500 and so gives
    // three pitches.
    const int last = StartsAtNoPosition(player) ? PITCH_NAMES.Size() - 1 : 1;
    for (int index = 1; index <= last; ++index) {
        if (b >= PITCH_THRESHOLDS[index]) names.Add(PITCH_NAMES[index]);
    }
    return names;
}

}  // namespace

int CleverForPrint(int clever) {
    return GameUtil::RateConvert(clever, 0, 1100, 300, 1200, true);
}

Vector<std::string> PlayerPrintouts() {
    AppData& apdat = AppData::GetInstance();
    PrintTable max("選手_MAXﾊﾟﾗﾒｰﾀ_ﾛｸﾞｱｳﾄ");
    PrintTable ratio("選手_MAXﾊﾟﾗﾒｰﾀ_割合確認", 23);
    // This pass must stay first. It runs ComputeMax for all players, printed or not, and the
    // initial values and pitches below read the workI_ it leaves behind.
    for (P& player : apdat.playerData_) {
        const float sum = ComputeMax(player);
        if (IsOrdinaryStudent(player)) {
            for (int j = 0; j < STATUSES; ++j) {
                max.Cell(player.workI_[j]);
                // Taken from the raw weights, so for CLEVER the percentage does not reflect the
                // rescaling seen in the value beside it.
                const int percent = sum > 0 ? static_cast<int>(player.workF_[j] * 100 / sum) : 0;
                ratio.Cell(std::to_string(player.workI_[j]) + "(" + std::to_string(percent) + "%)");
            }
        }
        max.EndLine();
        ratio.EndLine();
    }

    PrintTable initial("選手_初期ﾊﾟﾗﾒｰﾀ_ﾛｸﾞｱｳﾄ");
    for (const P& player : apdat.playerData_) {
        if (IsOrdinaryStudent(player)) {
            for (int s = 0; s < STATUSES; ++s) initial.Cell(InitialValue(player, s));
        }
        initial.EndLine();
    }

    PrintTable defence("選手_守備の得意情報_ﾊﾞｯﾀｰ_ﾛｸﾞｱｳﾄ");
    for (const P& player : apdat.playerData_) {
        // Scored for all players without the student filter. Normal aptitude throughout gives 0 +
        // 3 + 10 + 15 + 15 = 43, times 3 is 129; good pitching pulls the score down by 60, and a
        // score below 1 ends as a cross.
        int score = 0;
        for (int d = 0; d < KINDS; ++d)
            score += static_cast<int>(3.0f * DEFENCE_SCORE[d][Aptitude(player, d)]);
        defence.Cell(MARKS[DrawMark(score, 25, 65)]);
        defence.EndLine();
    }

    PrintTable params("選手_ﾊﾟﾗﾒｰﾀの得意情報_ﾛｸﾞｱｳﾄ");
    Array<int, 3> marks{};
    for (const P& player : apdat.playerData_) {
        for (int j = 0; j < STATUSES; ++j) {
            int score = 0;
            // Sums the kinds for one status, weighted by aptitude. With good aptitude throughout,
            // status 0 scores 5 * (8 + 24 + 4 + 8 + 0) = 220, so 20 draws in 220 give a cross, 80
            // a blank and 120 a circle.
            for (int d = 0; d < KINDS; ++d) {
                score +=
                    static_cast<int>(AptitudeWeight(player, d) * static_cast<float>(5 * PARAM_SCORE[d][j]));
            }
            const int mark = DrawMark(score, 20, 100);
            ++marks[mark];
            params.Cell(MARKS[mark]);
        }
        params.EndLine();
    }
    // Marks were counted for all players, so the total covers all of them too. Each share is cut
    // to a whole percent, and the three may add up to less than 100.
    const int cells = STATUSES * apdat.playerData_.Size();
    const auto share = [&](int mark) { return std::to_string(cells > 0 ? marks[mark] * 100 / cells : 0); };
    params.AddLine("記号の割合 = " + share(CIRCLE) + "%, " + share(BLANK) + "%, " + share(CROSS) + "%");

    PrintTable pitches("選手_初期習得変化球_ﾛｸﾞｱｳﾄ");
    for (const P& player : apdat.playerData_) {
        if (IsOrdinaryStudent(player)) pitches.Entries(InitialPitches(player));
        pitches.EndLine();
    }

    // Holds pointers into itemData_, so that table must not change while this list is in use.
    Vector<const ItemData*> foods;
    for (const ItemData& item : apdat.itemData_) {
        const int type = item.xls_baseParam_[ItemData::XLS_BASEPARAMIDX_TYPE];
        if (type >= 0 && type <= FOOD_TYPES_END) foods.Add(&item);
    }
    PrintTable food("選手_好物ｱｲﾃﾑ_ﾛｸﾞｱｳﾄ");
    for (const P& player : apdat.playerData_) {
        if (IsOrdinaryStudent(player))
            food.Cell(foods.IsEmpty() ? "" : foods[GameUtil::Random(foods.Size())]->name_);
        food.EndLine();
    }

    PrintTable personality("選手_性格_ﾛｸﾞｱｳﾄ");
    const auto& personalities = apdat.playerPersonalityData_;
    for (const P& player : apdat.playerData_) {
        if (IsOrdinaryStudent(player)) {
            int id = player.init_playerPersonalityDataId_[0];
            // An id of -1 asks for a random personality. If the lookup finds no row, the cell is
            // empty.
            if (id == -1 && personalities.Size() > 0) id = GameUtil::Random(personalities.Size());
            const PlayerPersonalityData* row = personalities.Find(id);
            personality.Cell(row ? row->name_ : "");
        }
        personality.EndLine();
    }

    PrintTable levels("選手_初期LV_ﾛｸﾞｱｳﾄ");
    for (const P& player : apdat.playerData_) {
        if (IsOrdinaryStudent(player)) {
            Array<int, KINDS> level = {1, 1, 1, 1, 1};
            // A copy, because the aptitude bonuses below differ per player. With good aptitude
            // throughout, the batter weight becomes 110 and the other four 60.
            Array<int, KINDS> weights = LEVEL_WEIGHTS;
            for (int d = 0; d < KINDS; ++d) {
                const int aptitude = Aptitude(player, d);
                weights[d] += aptitude == 0 ? 50 : aptitude == 1 ? 20 : 0;
            }
            // Players with a starting position get no extra levels and print five ones. For the
            // others n grows with the distributed points, and since each draw raises one kind by
            // 1, their levels add up to 5 + n.
            const int n = StartsAtNoPosition(player)
                              ? GameUtil::RateConvert(player.xls_distributePoint_paramStatusMax_, 300, 1000,
                                                      0, 50, true)
                              : 0;
            for (int i = 0; i < n; ++i) ++level[GameUtil::GetAryRateIndex2(weights)];
            for (const int lv : level) levels.Cell(lv);
        }
        levels.EndLine();
    }
    // The order here is the order in the log, since the caller prints the texts one after another.
    return {max.Text(),     ratio.Text(), initial.Text(),     defence.Text(), params.Text(),
            pitches.Text(), food.Text(),  personality.Text(), levels.Text()};
}

// Each run refills the work lists and draws again, so the tables based on random draws can differ
// between runs.
void DebugForm::Proc_xls_setPlayerMaxParam() {
    for (const std::string& text : PlayerPrintouts()) LogPrintout(text);
}

}  // namespace game
