// UserData: the month report, a three-page panel at the top left of the school map.

#include <algorithm>

#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/club/year_schedule_data.h"
#include "game/subwindow/core/sub_form.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

constexpr int MONTHS = 12;
constexpr int PANEL_TOP = 2;
// How far left of its resting place at x = 0 the panel stands when it is fully out.
constexpr int SLIDE_DISTANCE = 108;
// Three lines, 12 apart. The schedule page spends the first on its title, which leaves room for
// two entries.
constexpr Array<int, 3> ROW_Y = {6, 18, 30};
constexpr int LABEL_X = 5;
constexpr int VALUE_X = 100;
constexpr int FONT_SIZE = 9;

constexpr int INCOME_COLOR = OpaqueColor(0, 31, 255);
constexpr int UPKEEP_COLOR = OpaqueColor(255, 2, 44);

// Ties a team parameter to its two report slots: the value at the last report and the change since
// then.
struct ReportedParam {
    int teamParamId;
    int oldSlot;
    int addSlot;
};

constexpr Array<ReportedParam, 3> REPORTED_PARAMS = {
    {UserData::TEAMPARAMID_FAN, UserData::MONTHREPORT_P2_TEAMPARAM_OLD_FAN,
     UserData::MONTHREPORT_P2_TEAMPARAM_ADD_FAN},
    {UserData::TEAMPARAMID_ASSIST, UserData::MONTHREPORT_P2_TEAMPARAM_OLD_ASSIST,
     UserData::MONTHREPORT_P2_TEAMPARAM_ADD_ASSIST},
    {UserData::TEAMPARAMID_NAMEVALUE, UserData::MONTHREPORT_P2_TEAMPARAM_OLD_NAMEVALUE,
     UserData::MONTHREPORT_P2_TEAMPARAM_ADD_NAMEVALUE},
};

/// The panel slides in at the start of its first page and out at the end of its last.
int PanelX(int state, int count) {
    // On the first page `framesOut` falls from TIME to 0 as the count rises; on the last it stays
    // at or below 0 until TIME frames are left, then climbs to TIME. The clamp holds the panel
    // still in between, and the middle page leaves it at 0.
    constexpr int TIME = UserData::MONTHREPORT_ANIME_MOVETIME;
    int framesOut = 0;
    if (state == UserData::MONTHREPORT_STATE_02_INCOMDE) framesOut = TIME - count;
    if (state == UserData::MONTHREPORT_STATE_04_SCHEDULE)
        framesOut = count - (UserData::MONTHREPORT_ANIME_TIME[state] - TIME);
    // Multiplying before dividing keeps the steps of the slide: halfway out gives -108 / 2 = -54,
    // whereas dividing first would round each partial step to 0.
    return -SLIDE_DISTANCE * std::clamp(framesOut, 0, TIME) / TIME;
}

void DrawLabel(Graphics& g, const std::string& text, int x, int y, int color,
               int anchor = Graphics::ANCHOR_LEFT) {
    const FontScope font(g, FONT_SIZE);
    g.SetColor(color);
    g.DrawString(text, x, y, anchor);
}

void DrawMoneyPage(Graphics& g, const UserData& udat, int x) {
    AppData& apdat = AppData::GetInstance();
    // `amount` is passed without a sign; `isLoss` picks the drawing routine and the digit set that
    // mark a loss.
    const auto drawRow = [&](int row, const char* label, int color, int amount, bool isLoss) {
        DrawLabel(g, MyFormBase::LT(label), x + LABEL_X, ROW_Y[row], color);
        if (isLoss) {
            apdat.Draw_minusMoney(g, x + VALUE_X, ROW_Y[row], amount, RESRODOVOVICOM_SEB_NUMBER12,
                                  Graphics::ANCHOR_RIGHT);
        } else {
            apdat.Draw_money(g, x + VALUE_X, ROW_Y[row], amount, RESRODOVOVICOM_SEB_NUMBER05,
                             Graphics::ANCHOR_RIGHT);
        }
    };
    const int sum = udat.monthReport_[UserData::MONTHREPORT_P1_SUM];
    drawRow(0, "部費", INCOME_COLOR, udat.monthReport_[UserData::MONTHREPORT_P1_INCOME], false);
    drawRow(1, "維持費", UPKEEP_COLOR, udat.monthReport_[UserData::MONTHREPORT_P1_UPKEEP], true);
    // An income of 300 and an upkeep of 500 give a sum of -200, drawn as 200 in the style of a
    // loss. A sum of 0 is drawn as a gain.
    drawRow(2, "合計", AppData::COLOR_BLACK, std::abs(sum), sum < 0);
}

void DrawTeamParamPage(Graphics& g, const UserData& udat, int x) {
    for (int row = 0; row < REPORTED_PARAMS.Size(); ++row) {
        const ReportedParam& param = REPORTED_PARAMS[row];
        UserData::Draw_teamParam(g, x + LABEL_X, ROW_Y[row], 0, Graphics::ANCHOR_LEFT, param.teamParamId,
                                 UserData::TEAMPARAM_DRAWTYPE_NAME, {AppData::COLOR_BLACK, FONT_SIZE});
        // The number shown is the change since the last report, not the present value.
        AppData::GetInstance().Draw_plusValue(g, x + VALUE_X, ROW_Y[row], udat.monthReport_[param.addSlot],
                                              RESRODOVOVICOM_SEB_NUMBER08, Graphics::ANCHOR_RIGHT);
    }
}

void DrawScheduleEntry(Graphics& g, const UserData& udat, const YearScheduleData& entry, int x, int y) {
    // Hour 15 shows as 3 on the dial, with the AM/PM mark drawn separately. Hours 0 and 12 both
    // come out as 0.
    constexpr int DIAL_HOURS = 12;
    AppData& apdat = AppData::GetInstance();
    SubForm::Draw_icon(g, x + LABEL_X, y - 3, SubForm::ICON_SCHEDULE, entry.iconIndex_);
    DrawLabel(g, entry.Get_name(), x + 23, y, AppData::COLOR_BLACK);
    Require(apdat.resRodovoviCom_)
        .DrawSeb(g, x + 79, y + 1, RESRODOVOVICOM_SEB_AMPM, udat.Get_timeStrSebF(entry.holdTime_));
    apdat.Draw_clock(g, x + 92, y, entry.holdTime_ % DIAL_HOURS, 0, RESRODOVOVICOM_SEB_NUMBER02,
                     Graphics::ANCHOR_LEFT, false);
}

void DrawSchedulePage(Graphics& g, const UserData& udat, int x, int width) {
    const AppData& apdat = AppData::GetInstance();
    // Months count from 0, so December is 11 and (11 + 1) % 12 = 0 wraps to January. The title
    // adds 1 to print the usual month number.
    const int nextMonth = (apdat.Save().ints[AppData::SAVEI_MONTH] + 1) % MONTHS;
    DrawLabel(g, MyFormBase::LT("<0>月の予定", nextMonth + 1), x + width / 2, ROW_Y[0], AppData::COLOR_BLACK,
              Graphics::ANCHOR_CENTER);
    // Row 0 holds the title. Entries follow in table order, and those beyond the last row are left
    // out.
    int row = 1;
    for (const YearScheduleData& entry : apdat.yearScheduleData_) {
        if (entry.month_ == nextMonth && row < ROW_Y.Size())
            DrawScheduleEntry(g, udat, entry, x, ROW_Y[row++]);
    }
}

}  // namespace

// Call this once per report, while SAVEI_MONTH still names the month to report. The money comes
// from that month's records, and the old team values are replaced on the way, so a second call
// straight after would report a change of 0 for each parameter.
void UserData::Set_monthReport() {
    const auto& month = records_[AppData::GetInstance().Save().ints[AppData::SAVEI_MONTH]];
    monthReport_[MONTHREPORT_P1_INCOME] = month[RECORD_ID_CLUBINCOME].income;
    // The upkeep is kept as a positive expense, which is why the sum subtracts it and its row is
    // always drawn as a loss.
    monthReport_[MONTHREPORT_P1_UPKEEP] = month[RECORD_ID_TENANT].expense;
    monthReport_[MONTHREPORT_P1_SUM] =
        monthReport_[MONTHREPORT_P1_INCOME] - monthReport_[MONTHREPORT_P1_UPKEEP];
    for (const ReportedParam& param : REPORTED_PARAMS) {
        const int value = Get_teamParam(param.teamParamId);
        // The change must be taken before the old value is replaced. With 120 fans at the last
        // report and 150 now, this stores 30 and then keeps 150 for the next one.
        monthReport_[param.addSlot] = value - monthReport_[param.oldSlot];
        monthReport_[param.oldSlot] = value;
    }
}

void UserData::Change_monthReportState(int nextState) {
    monthReport_[MONTHREPORT_STATE] = nextState;
    // The count is the time within the current page, and PanelX measures the slide by it, so it
    // has to restart with each change of state.
    monthReport_[MONTHREPORT_STATECNT] = 0;
}

void UserData::Draw_monthReport(Graphics& g) {
    const int state = monthReport_[MONTHREPORT_STATE];
    // Outside the three page states the report is hidden and nothing is drawn.
    if (state < MONTHREPORT_STATE_02_INCOMDE || state > MONTHREPORT_STATE_04_SCHEDULE) return;

    const int x = PanelX(state, monthReport_[MONTHREPORT_STATECNT]);
    Image& panel =
        Require(Require(AppData::GetInstance().resRodovovi_).GetImage(RESRODOVOVI_IMG_MONTHREPORT_PANEL));
    // The panel goes down first so that the text lands on top of it. The pages get the same `x`
    // and so slide along with it.
    g.DrawImage(panel, x, PANEL_TOP);
    switch (state) {
        case MONTHREPORT_STATE_02_INCOMDE: DrawMoneyPage(g, *this, x); break;
        case MONTHREPORT_STATE_03_TEAMPARAM: DrawTeamParamPage(g, *this, x); break;
        default: DrawSchedulePage(g, *this, x, panel.GetWidth()); break;
    }
}

}  // namespace game
