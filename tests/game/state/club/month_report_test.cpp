// The month report's panel over the school map, judged by the pixels it leaves.
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/my_form_base.h"
#include "game/state/club/user_data.h"
#include "game/state/club/year_schedule_data.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using U = UserData;

class MonthReport : public GameTest, public framework::GlScreenTest {
protected:
    MonthReport() {
        StartShippedGame(0);
        LoadFigurePacks();
    }

    Image& Panel() { return *apdat.resRodovovi_->GetImage(RESRODOVOVI_IMG_MONTHREPORT_PANEL); }

    std::vector<int> Report(int state, int count) {
        udat.monthReport_[U::MONTHREPORT_STATE] = state;
        udat.monthReport_[U::MONTHREPORT_STATECNT] = count;
        return PaintedPixels([&](Graphics& g) { udat.Draw_monthReport(g); });
    }

    /// The panel with nothing on it but the schedule page's title for calendar month `month`.
    std::vector<int> TitleOnly(int month) {
        return PaintedPixels([&](Graphics& g) {
            g.DrawImage(Panel(), 0, 2);
            const FontScope font(g, 9);
            g.SetColor(AppData::COLOR_BLACK);
            g.DrawString(MyFormBase::LT("<0>月の予定", month), Panel().GetWidth() / 2, 6,
                         Graphics::ANCHOR_CENTER);
        });
    }

    UserData& udat = UserData::GetInstance();
};

// Shown on its three pages only; the first slides in from 108 to the left, 18 a frame for 6 frames, and the
// last slides back out over its final 6 of 50.
TEST_F(MonthReport, ThePanelShowsOnItsThreePagesAndSlidesInAndOut) {
    Paint([&](Graphics& g) { g.DrawImage(Panel(), 0, 2); });
    const Rectangle panel = Ink();
    ASSERT_GT(panel.Width(), 54);
    const struct {
        int state, count;
        bool shown;
        int x;
    } cases[] = {
        {U::MONTHREPORT_STATE_00_NOTDISP, 0, false, 0},    {U::MONTHREPORT_STATE_01_WAIT, 5, false, 0},
        {U::MONTHREPORT_STATE_99_WAIT, 0, false, 0},       {U::MONTHREPORT_STATE_02_INCOMDE, 3, true, -54},
        {U::MONTHREPORT_STATE_02_INCOMDE, 5, true, -18},   {U::MONTHREPORT_STATE_02_INCOMDE, 6, true, 0},
        {U::MONTHREPORT_STATE_02_INCOMDE, 40, true, 0},    {U::MONTHREPORT_STATE_03_TEAMPARAM, 0, true, 0},
        {U::MONTHREPORT_STATE_03_TEAMPARAM, 49, true, 0},  {U::MONTHREPORT_STATE_04_SCHEDULE, 44, true, 0},
        {U::MONTHREPORT_STATE_04_SCHEDULE, 47, true, -54}, {U::MONTHREPORT_STATE_04_SCHEDULE, 49, true, -90},
    };
    for (const auto& c : cases) {
        Report(c.state, c.count);
        const Rectangle expected =
            c.shown ? Rectangle{std::max(0, panel.left + c.x), panel.top, panel.right + c.x, panel.bottom}
                    : Rectangle();
        EXPECT_EQ(Ink(), expected) << "state " << c.state << " at " << c.count;
    }
}

// The coming month's title and entries: December turns the year over to January's.
TEST_F(MonthReport, TheSchedulePageListsTheComingMonthTurningTheYear) {
    const struct { int month, shown; } cases[] = {{11, 1}, {0, 2}, {5, 7}, {10, 12}};
    for (const auto& c : cases) {
        SetDate(0, c.month);
        apdat.yearScheduleData_.Clear();
        EXPECT_EQ(Report(U::MONTHREPORT_STATE_04_SCHEDULE, 0), TitleOnly(c.shown)) << c.month;

        YearScheduleData& entry = AddRow(apdat.yearScheduleData_);
        entry.name_ = "Festival";
        entry.holdTime_ = 14;
        entry.month_ = c.shown - 1;
        EXPECT_NE(Report(U::MONTHREPORT_STATE_04_SCHEDULE, 0), TitleOnly(c.shown)) << c.month;
        entry.month_ = c.month;
        EXPECT_EQ(Report(U::MONTHREPORT_STATE_04_SCHEDULE, 0), TitleOnly(c.shown)) << c.month;
    }
}

}  // namespace
}  // namespace game
