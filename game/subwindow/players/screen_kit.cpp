/*
 * Supplies the drawing and input helpers that the screens in player_kit share, from panels, texts
 * and icons to paged titles and scrolled lists. Text passes through one route: it is translated,
 * stripped of colour tags for measuring, fitted to the pen's room, and then drawn with its tags,
 * so measured and drawn widths agree. Drawing reads the form's select_, scrollValue_ and frame_,
 * while the key helpers change select_ and page_. Touch regions carry a row's or button's index in
 * their value, the same index that is compared with select_. A Window has to stay alive while its
 * contents are drawn, because it holds the shifted origin.
 */
#include "game/subwindow/players/screen_kit.h"

#include <fmt/format.h>

#include <algorithm>

#include "framework/base/string_util.h"
#include "framework/graphics/drawn_texts.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"

namespace game::player_kit {
namespace {

constexpr int SMALLEST_FONT = 7;
constexpr int BUTTON_HEIGHT = 18;

// Expects text that has already been through Plain, since colour tags would count towards the
// width. A room of 0 returns the pen's size untouched.
int FittedSize(Graphics& g, const std::string& plain, const Pen& pen) {
    if (pen.room == 0) return pen.size;
    return SubForm::Get_strFitLen_fontSize(g, plain, pen.size, pen.room, SMALLEST_FONT);
}

// Translation comes first because the tags to be removed may stand in the translated text. The
// result is for measuring; Write hands the tagged text to the drawing call.
std::string Plain(const std::string& text) {
    return AppData::Get_removeColorTagStr(SubForm::LT(text));
}

// DrawIcon takes half of this off the line's middle, so a rank icon, 12 high, starts 6 pixels
// above it. A kind not listed counts as 15 high.
int IconHeight(int kind) {
    switch (kind) {
        case SubForm::ICON_DEFFENCE_SPECIALTY: return 10;
        case SubForm::ICON_SKILL:
        case SubForm::ICON_RANK: return 12;
        case SubForm::ICON_ITEMDATA:
        case SubForm::ICON_DORMITORY:
        case SubForm::ICON_DORMITORY_MEAL:
        case SubForm::ICON_SPONSOR:
        case SubForm::ICON_SEMESTER: return 16;
        default: return 15;
    }
}

// Adding count before the remainder keeps the step back from going negative: from 0 of 5 it gives
// (0 + 5 - 1) % 5 = 4. The count must be at least 1, or the remainder divides by zero. The back
// key wins when both report a press.
int Stepped(int index, int count, int backKey, int forwardKey) {
    const Canvas& canvas = Canvas::GetInstance();
    if (canvas.CheckKeyRepeat(backKey)) return (index + count - 1) % count;
    return canvas.CheckKeyRepeat(forwardKey) ? (index + 1) % count : index;
}

constexpr int SPEECH_TAIL = 4, SPEECH_PADDING = 4;

// SpeechWidth and DrawSpeech both take their pen from here, so the size measured is the size
// drawn.
Pen SpeechPen(int room) {
    return {.color = AppData::COLOR_FUKIDASHI1, .room = room, .shadow = AppData::COLOR_FUKIDASHI2};
}

}  // namespace

// The window keeps the bare pointer, so the student has to outlive it.
std::shared_ptr<SubForm> WindowAbout(int type, PlayerData* student) {
    auto window = std::make_shared<SubForm>(type);
    window->playerData_ = student;
    return window;
}

// The report stores the address of the caller's object, not a copy, so the combination must stay
// in place while the report is open.
std::shared_ptr<SubForm> CombinationReport(TrainingCombiData& combination) {
    auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
    report->reportId_ = SubForm::REPORT_DISCOVER_TRACOMBI;
    report->trainingCombiData_ = &combination;
    return report;
}

// shown counts from 0, hence the + 1. The leading space parts the counter from the title, so a
// title needs none before its <0>.
std::string Pages::Counter() const {
    return count > 1 ? fmt::format(" {}/{}", shown + 1, count) : "";
}

// The title is translated before the counter goes in, so that the lookup uses the same text on
// each page.
std::string PagedTitle(const std::string& title, const Pages& pages) {
    return StringUtil::Replace(SubForm::LT(title), "<0>", pages.Counter());
}

Window::Window(Graphics& g, Point size, const std::string& title, Pages pages)
    : width_(size.x), title_(title) {
    AppData::GetInstance().DrawWindow(g, size.x, size.y, 0, title);
    if (pages.count > 1)
        SubForm::Draw_titleBarArrow(g, size.x, size.y, pages.shown, pages.count, pages.frame);
    // Moved last, because the window and its arrows are given sizes but no corner, and so must be
    // drawn under the caller's origin. The optional is what lets the scope begin here instead of
    // in the initialiser list.
    origin_.emplace(g, Corner(size).x, Corner(size).y);
}

// Centres the window across the view, and down it between the top bar's lower edge and
// LAYOUT_SIZE. A window of 230 by 172 begins 115 left of and 86 above that centre.
Point Window::Corner(Point size) {
    return {CENTER_X - size.x / 2, (RodovoviForm::TOPBAR_H + LAYOUT_SIZE) / 2 - size.y / 2};
}

// Works out where the centred title begins and sets the icon 19 pixels before it: in a window 230
// wide, an 80 pixel title begins at 75 and the icon at 56. Semester numbers count from 1 and icons
// from 0.
void Window::DrawSemesterIcon(Graphics& g) const {
    const int titleLeft = (width_ - WidthOf(g, title_, {.size = 12, .room = 133})) / 2;
    DrawIcon(g, SubForm::ICON_SEMESTER, UserData::GetInstance().Get_semesterNumber() - 1, titleLeft - 19, 9);
}

void Fill(Graphics& g, Area area, int color) {
    AppData::GetInstance().FillRect(g, area.x, area.y, area.w, area.h, color);
}

// The two edge fills form a cross that leaves the four corner pixels bare. For an area of 10 by 6
// they cover 8 by 6 and 10 by 4, and the last fill colours the inner 8 by 4.
void DrawPanel(Graphics& g, Area area, int color, int edge) {
    framework::DrawnTexts::AddFrame(g, area.x, area.y, area.w, area.h);
    Fill(g, {area.x + 1, area.y, area.w - 2, area.h}, edge);
    Fill(g, {area.x, area.y + 1, area.w, area.h - 2}, edge);
    Fill(g, {area.x + 1, area.y + 1, area.w - 2, area.h - 2}, color);
}

void DrawBand(Graphics& g, Area area) {
    DrawPanel(g, area, BAND_BLUE, OpaqueColor(22, 38, 98));
    Fill(g, {area.x + 2, area.y + 1, area.w - 4, 1}, OpaqueColor(84, 132, 222));
}

// The call beneath takes two corners, not a size: {6, 22, 218, 120} becomes 6, 22 and 224, 142.
void DrawBox(Graphics& g, Area area) {
    AppData::GetInstance().DrawBox(g, area.x, area.y, area.x + area.w, area.y + area.h);
}

void DrawCategory(Graphics& g, const std::string& caption, int x, int mid, int width) {
    SubForm::Draw_editCategory(g, x, mid - 7, SubForm::LT(caption), width);
}

void DimView(Graphics& g) {
    FillView(g, Graphics::GetColorOfRGB(0, 0, 0, 76));
}

int WidthOf(Graphics& g, const std::string& text, const Pen& pen) {
    const std::string plain = Plain(text);
    return SubForm::Get_strLen(g, plain, FittedSize(g, plain, pen));
}

int SizeToFit(Graphics& g, const std::string& text, const Pen& pen) {
    return FittedSize(g, Plain(text), pen);
}

// Size and width come from the plain text, the drawing from the tagged one. The returned width
// equals WidthOf for the same text and pen, with any shrinking included.
int Write(Graphics& g, const std::string& text, int x, int mid, const Pen& pen) {
    const std::string plain = Plain(text);
    const int size = FittedSize(g, plain, pen);
    const int top = pen.byInk ? SubForm::Get_strInkCentredTop(g, plain, size, mid) : mid - size / 2;
    if (pen.shadow == NO_COLOR) {
        SubForm::DrawString2_colorAndFontSize(g, SubForm::LT(text), x, top, pen.color, size, pen.anchor);
    } else {
        SubForm::DrawString2_shadow(g, SubForm::LT(text), x, top, pen.color, pen.shadow, size, pen.anchor);
    }
    return SubForm::Get_strLen(g, plain, size);
}

int SpeechWidth(Graphics& g, const std::string& text, int room) {
    return SPEECH_TAIL + WidthOf(g, text, SpeechPen(room)) + 2 * SPEECH_PADDING;
}

// The panel goes first and the tail over it. The tail's columns are 1, 3, 5, 7 and 9 pixels high
// with white 1, 3, 5 and 7 inside; the last falls on the panel's left edge and opens it, so that
// tail and body join without a line between them.
void DrawSpeech(Graphics& g, const std::string& text, int x, int mid, int room) {
    constexpr int TAIL = SPEECH_TAIL, PADDING = SPEECH_PADDING, EDGE = OpaqueColor(96, 110, 150);
    const Pen pen = SpeechPen(room);
    DrawPanel(g, {x + TAIL, mid - 8, WidthOf(g, text, pen) + 2 * PADDING, 17}, WHITE, EDGE);
    for (int i = 0; i <= TAIL; ++i) {
        Fill(g, {x + i, mid - i, 1, 2 * i + 1}, EDGE);
        if (i > 0) Fill(g, {x + i, mid - i + 1, 1, 2 * i - 1}, WHITE);
    }
    Write(g, text, x + TAIL + PADDING, mid, pen);
}

void DrawBalloon(Graphics& g, const std::string& text, Point feet) {
    SubForm::DrawFukidashi(g, text, feet.x, feet.y - 37);
}

void DrawNumber(Graphics& g, int value, int x, int mid, int anchor, int digits) {
    AppData::GetInstance().DrawNumImage(g, digits, value, x, mid - 4, 0, anchor);
}

void DrawDash(Graphics& g, int center, int mid) {
    AppData::GetInstance().Draw_hyphen(g, center, mid - 3, DIGITS_NORMAL, CENTER);
}

void DrawMark(Graphics& g, int img, int x, int mid) {
    // An image that MainImage does not deliver is skipped, and the rest of the screen is still
    // drawn.
    if (Image* picture = MainImage(img)) g.DrawImage(picture, x, mid - picture->GetHeight() / 2);
}

void DrawIcon(Graphics& g, int kind, int index, int x, int mid) {
    SubForm::Draw_icon(g, x, mid - IconHeight(kind) / 2, kind, index);
}

void DrawLevel(Graphics& g, int level, int x, int mid) {
    DrawMark(g, RESRODOVOVI_IMG_LEVEL_LABEL, x, mid);
    DrawNumber(g, level, x + 15, mid, LEFT, DIGITS_LEVEL);
}

void DrawEntryHeading(Graphics& g, Area band, const std::string& name, bool isNew, const std::string& verdict,
                      bool isGood) {
    constexpr int GAP = 6, NARROWEST = 68;
    const Pen namePen{.size = 11, .color = WHITE, .room = 110};
    const Pen verdictPen{.color = isGood ? YELLOW : SALMON, .anchor = RIGHT};
    // Name and verdict are centred as one block. Widths of 40 and 14 make 60 with the gap, which
    // is raised to 68; in a band 200 wide from x 0 the block runs from 66 to 134. The new mark is
    // left out of the sum, so it does not shift the heading.
    const int width = std::max(WidthOf(g, name, namePen) + GAP + WidthOf(g, verdict, verdictPen), NARROWEST);
    const int left = band.x + (band.w - width) / 2;
    const int mid = band.y + band.h / 2;
    DrawBand(g, band);
    if (isNew) DrawMark(g, RESRODOVOVI_IMG_NEW_MARK, left - 22, mid);
    Write(g, name, left, mid, namePen);
    Write(g, verdict, left + width, mid, verdictPen);
}

void TurnPageByKeys(SubForm& form, int pages) {
    form.page_ = Stepped(form.page_, pages, Canvas::KEY_LEFT, Canvas::KEY_RIGHT);
}

// The button counts as one more row after the last. With 3 rows, down from row 2 gives 3, stored
// as SELECT_ROGER; the next press clamps 999 to 3 and wraps to row 0. An empty list returns early,
// which also keeps Stepped from a count of zero.
void MoveCursorByKeys(SubForm& form, int count, int visible, bool hasButton) {
    if (count == 0) return;
    const int from = std::min(form.select_, count);
    const int to = Stepped(from, hasButton ? count + 1 : count, Canvas::KEY_UP, Canvas::KEY_DOWN);
    if (to == from) return;
    form.select_ = to == count ? SELECT_ROGER : to;
    // The button has no place in the scrolled rows, so reaching it leaves the scroll as it is.
    if (to < count) form.ScrollUpdate(count, visible);
}

// The current origin is passed along with the position, so this must be called while the window's
// origin is in force.
void DrawButton(Graphics& g, const SubForm& form, int caption, int index, int x, int y, int width,
                TouchOption* option) {
    const bool chosen = form.select_ == index;
    UserData::Draw_selectButton_touch(g, x, y, width, BUTTON_HEIGHT, caption, chosen,
                                      GameView::ID_TOUCH_BUTTON2, GameView::VALUE_SELECT | index,
                                      g.GetOriginX(), g.GetOriginY(), option);
    if (chosen) SubForm::Draw_cursor(g, x - 2, y + BUTTON_HEIGHT / 2, form.frame_);
}

void AddShowTouch(bool isOver) {
    if (isOver) return AddTapToDecide();
    GameView::AddTouch(GameView::ID_KEYPRESS, GameView::VALUE_KEY | GameView::KEYID_SELECT);
}

void ListLayout::Tint(Graphics& g, int left, int right, int color) const {
    Fill(g, {left, y, right - left, Height()}, color);
}

// Each line takes the last pixel row of the row above it, y + 17 for the first at a height of 18.
// Dividers are x positions under the current origin, not offsets from the list's left edge.
void ListLayout::DrawGrid(Graphics& g, Span<int> dividers) const {
    for (int row = 1; row < rows; ++row) Fill(g, {x, y + row * rowHeight - 1, width, 1}, GRID_GRAY);
    for (const int divider : dividers) Fill(g, {divider, y, 1, Height()}, GRID_GRAY);
}

// The callback receives the index in the whole list, not the place on screen. With 7 rows, 8
// entries and a scroll of 3 it runs for entries 3 to 7 and leaves two rows empty.
void ListLayout::DrawRows(const SubForm& form, int count,
                          const std::function<void(int index, int mid)>& row) const {
    for (int i = 0; i < rows && form.scrollValue_ + i < count; ++i) {
        row(form.scrollValue_ + i, y + i * rowHeight + (rowHeight - 1) / 2);
    }
}

// The highlight lies under the row's contents and the cursor over them. It is one pixel shorter
// than the row, which spares the grid line that DrawGrid puts there.
void ListLayout::DrawChoices(Graphics& g, const SubForm& form, int count,
                             const std::function<void(int index, int mid)>& row) const {
    DrawRows(form, count, [&](int index, int mid) {
        const int top = RowTop(mid);
        if (index == form.select_) Fill(g, {x, top, width, rowHeight - 1}, AppData::COLOR_SELECT);
        GameView::AddTouch(g, count > rows ? GameView::ID_SLIST : GameView::ID_LIST, x, top, width,
                           rowHeight - touchGap, GameView::VALUE_SELECT | index,
                           TouchOption::Create(TouchOption::FLAG_MARKER)->Collision(collision));
        row(index, mid);
        if (index == form.select_) SubForm::Draw_cursor(g, x - 3, mid, form.frame_);
    });
    DrawScrollBar(g, count);
}

// The bar stands outside the list's width, 6 pixels off and 5 wide, so a window needs 11 pixels
// free to the right of the rows.
void ListLayout::DrawScrollBar(Graphics& g, int count, int followingValue) const {
    AppData::GetInstance().DrawVerticalScroll2(g, x + width + 6, y, 5, Height(), 0, count - 1, rows,
                                               followingValue);
}

}  // namespace game::player_kit
