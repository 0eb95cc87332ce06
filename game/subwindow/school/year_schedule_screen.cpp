// The school year's events, month by month. value1_ is a YEARSCHEDULE_DISPTYPE_, value2_ the semester.
#include "game/state/club/year_schedule_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"

namespace game {
namespace {

using namespace school_kit;

constexpr int SHOWN_ROWS = 8;
constexpr int ROW_HEIGHT = 16;

/// Each semester's months; 0 is January.
constexpr Array<SmallList<int, 5>, 3> SEMESTER_MONTHS = {{3, 4, 5, 6, 7}, {8, 9, 10, 11}, {0, 1, 2}};

// One line of the list is either a semester heading, an event of a month, or a month without
// events, whose `event` stays null.
struct ScheduleRow {
    /// Not 0 in the heading of a semester.
    int semester = 0;
    // Also 0, the number of January, in a heading, so test `semester` before reading it.
    int month = 0;
    bool firstOfMonth = false;
    const YearScheduleData* event = nullptr;
};

class YearScheduleScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Lays out the list once: each chosen semester gives a heading, then its months in order. Any
    // display type but the semester one lists all three semesters.
    void Init() override {
        for (int semester = 1; semester <= SEMESTER_MONTHS.Size(); ++semester) {
            if (form_.value1_ == SubForm::YEARSCHEDULE_DISPTYPE_SEMESTER && semester != form_.value2_)
                continue;
            rows_.Add({semester});
            for (const int month : SEMESTER_MONTHS[semester - 1]) AddMonth(month);
        }
    }

    void Update() override {
        ScrollByKeys(form_, rows_.Size(), SHOWN_ROWS);
        if (DecidePressed() || BackRepeated()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 173, 0, Title());
        apdat_.DrawBox(g, 12, 71, 223, 207);
        for (int i = form_.scrollValue_; i < VisibleEnd(form_, rows_.Size(), SHOWN_ROWS); ++i) {
            const int line = i - form_.scrollValue_;
            const int y = 74 + ROW_HEIGHT * line;
            // Headings must leave the loop here: their month of 0 would otherwise match the
            // current month in January and be highlighted.
            if (rows_[i].semester != 0) {
                DrawHeading(g, rows_[i].semester, y);
                continue;
            }
            if (rows_[i].month == apdat_.Save().ints[AppData::SAVEI_MONTH]) Highlight(g, line, y);
            // The touch area carries the row's index in the whole list, not its line on the
            // screen, so it stays right after scrolling.
            AddRowTouch(g, 16, y + 3, 203, ROW_HEIGHT, i, true);
            DrawEntry(g, rows_[i], y);
        }
        DrawScrollBar(g, form_, 226, 72, 134, rows_.Size(), SHOWN_ROWS);
    }

private:
    // Adds a row for each event of the month, in table order. The rows keep pointers into the
    // table, so it must not be rebuilt while the screen is open.
    void AddMonth(int month) {
        const int first = rows_.Size();
        for (const YearScheduleData& event : apdat_.yearScheduleData_) {
            if (event.month_ == month) rows_.Add({0, month, rows_.Size() == first, &event});
        }
        // A month without events still gets one row, so that its number appears.
        if (rows_.Size() == first) rows_.Add({0, month, true});
    }

    std::string Title() const {
        switch (form_.value1_) {
            case SubForm::YEARSCHEDULE_DISPTYPE_YEAR: return SubForm::LT("年間行事予定");
            case SubForm::YEARSCHEDULE_DISPTYPE_SEMESTER: return SubForm::LT("<0>学期の予定", form_.value2_);
            default: return "";
        }
    }

    /// The first and the last line reach the edge of the box.
    static void Highlight(Graphics& g, int line, int y) {
        const bool outer = line == 0 || line == SHOWN_ROWS - 1;
        Fill(g, 15, line == 0 ? y : y + 1, 205, outer ? ROW_HEIGHT + 1 : ROW_HEIGHT,
             OpaqueColor(84, 201, 255));
    }

    static void DrawHeading(Graphics& g, int semester, int y) {
        constexpr const char* RULE = "───────";
        // Places both rules evenly about x = 118, leaving 14 pixels on each side for the icon. A
        // rule 70 wide gives a reach of 84: the left one runs from 34 to 104, the right one from
        // 132 to 202.
        const int reach = TextWidth(g, RULE, FONT_NORMAL) + 14;
        SubForm::Draw_icon(g, 110, y, SubForm::ICON_SEMESTER, semester - 1);
        DrawText(g, RULE, 118 - reach, y + 3, {NAVY});
        DrawText(g, RULE, 118 + reach, y + 3, {NAVY, FONT_NORMAL, RIGHT});
    }

    static void DrawEntry(Graphics& g, const ScheduleRow& row, int y) {
        constexpr int MONTH_FRAME = 11;
        if (row.firstOfMonth) {
            DrawNumber(g, RESRODOVOVICOM_SEB_NUMBER19, row.month + 1, 32, y + 3, RIGHT);
            DrawSprite(g, GameCommonPack(), RESRODOVOVICOM_SEB_NUMBER19, RESRODOVOVICOM_IMG_NUMBER19,
                       MONTH_FRAME, 33, y + 4);
        }
        if (!row.event) return;
        SubForm::Draw_icon(g, 44, y + 1, SubForm::ICON_SCHEDULE, row.event->iconIndex_);
        DrawText(g, row.event->Get_name(), 63, y + 4, {.room = 156});
    }

    Vector<ScheduleRow> rows_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeYearScheduleScreen(SubForm& form) {
    return std::make_unique<YearScheduleScreen>(form);
}

}  // namespace game
