// School information: income and spending. page2_ switches between the month and the year.
#include "game/subwindow/school/school_info_pages.h"
#include "game/subwindow/school/school_kit.h"
#include "game/ui/touch_effect.h"

namespace game::school_info {
namespace {

using namespace school_kit;

// Draws a table of income and expense for each kind of record, with the total profit beneath, for
// the current month or the whole year. The period comes from the form's page2_: BalanceOf sums the
// stored months that belong to it, and the arrows around the heading send back the other period as
// a touch value. The sums are made afresh at each drawing, so nothing is kept here between frames.
enum { THIS_MONTH, WHOLE_YEAR };

constexpr int LOSS = OpaqueColor(255, 0, 0);

struct Balance {
    int64_t income = 0;
    int64_t expense = 0;
};

Balance BalanceOf(int recordId, int period) {
    const auto& months = UserData::GetInstance().records_;
    Balance balance;
    for (int month = 0; month < months.Size(); ++month) {
        // The year takes in every stored month, and the month only the one whose index is in the
        // save.
        if (period == THIS_MONTH && month != AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH])
            continue;
        balance.income += months[month][recordId].income;
        balance.expense += months[month][recordId].expense;
    }
    return balance;
}

int RowY(int row) {
    return 115 + 15 * row;
}

void DrawRowName(Graphics& g, int row, const char* name) {
    // The first stripe reaches up behind the heading.
    const int overhang = row == 0 ? 25 : 0;
    // Even rows are striped. Row 0's stripe runs from 90 to 130, so it ends exactly where row 1
    // begins.
    if (row % 2 == 0) Fill(g, 15, RowY(row) - overhang, 210, 15 + overhang, STRIPE);
    DrawText(g, name, 22, RowY(row) + 2, {BLACK, 10});
}

// The text is aligned to the right, so x is the right edge of the column.
void DrawAmount(Graphics& g, int64_t amount, int x, int row, int color) {
    DrawText(g, SubForm::YEN(UserData::STR_UNITS_OF_MONEY, amount), x, RowY(row) + 2,
             {color, FONT_NORMAL, RIGHT});
}

void DrawPeriod(Graphics& g, int period) {
    constexpr Array<int, 2> ARROW_X = {67, 158};
    constexpr int Y = 96, ARROW_SIZE = 13;
    AppData::GetInstance().DrawBox(g, 79, 92, 161, 112);
    DrawText(g, period == THIS_MONTH ? "今月の利益" : "年間の利益", CENTER_X, Y,
             {OpaqueColor(54, 166, 214), 12, CENTER});
    // The index picks both the arrow's place and its picture, 0 for the left and 1 for the right.
    // With just two periods, both arrows lead to the same other one.
    for (int frame = 0; frame < ARROW_X.Size(); ++frame) {
        GamePack().DrawSeb(g, ARROW_X[frame], Y, RESRODOVOVI_SEB_PERIOD_ARROW, frame);
        UserData::Draw_touchButton(g, ARROW_X[frame], Y, ARROW_SIZE, ARROW_SIZE,
                                   TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, RESRODOVOVI_IMG_PERIOD_ARROW,
                                   RESRODOVOVI_SEB_PERIOD_ARROW, frame, GameView::ID_TOUCH_BUTTON_KEY_UP,
                                   GameView::VALUE_PAGE2 | (period == THIS_MONTH ? WHOLE_YEAR : THIS_MONTH),
                                   g.GetOriginX(), g.GetOriginY());
    }
}

}  // namespace

void Draw_school_info_p01_income(Graphics& g, const SubForm& form) {
    AppData::GetInstance().DrawBox(g, 12, 87, 228, 208);
    SubForm::Draw_editCategory(g, 19, 71, SubForm::LT("内訳"), 50);
    SubForm::Draw_editCategory(g, 109, 71, SubForm::LT("収入"), 50);
    SubForm::Draw_editCategory(g, 173, 71, SubForm::LT("支出"), 50);

    int64_t profit = 0;
    for (int id = 0; id < UserData::RECORD_ID_END; ++id) {
        const Balance balance = BalanceOf(id, form.page2_);
        DrawRowName(g, id, UserData::RECORD_NAME[id]);
        DrawAmount(g, balance.income, 156, id, NAVY);
        // Expenses are stored as positive amounts. An income of 500 and an expense of 200 show as
        // 500 and -200, and add 300 to the profit.
        DrawAmount(g, -balance.expense, 221, id, LOSS);
        profit += balance.income - balance.expense;
    }
    // RECORD_ID_END is one past the last record, so it also serves as the row number of the total.
    DrawRowName(g, UserData::RECORD_ID_END, "利益");
    DrawAmount(g, profit, 221, UserData::RECORD_ID_END, profit < 0 ? LOSS : NAVY);
    // Drawn last, because the stripe of row 0 would otherwise cover the heading's box.
    DrawPeriod(g, form.page2_);
}

}  // namespace game::school_info
