#pragma once
// What the screens about club members are built from. A small thing is placed by its left edge `x` and the
// middle `mid` of its line, so that a row needs only one y.

#include <functional>
#include <memory>
#include <string>

#include "framework/app/canvas.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game::player_kit {

using namespace window_kit;

constexpr int YELLOW = OpaqueColor(255, 246, 0);
constexpr int SALMON = OpaqueColor(255, 147, 147);
constexpr int BAND_BLUE = OpaqueColor(44, 84, 176);
constexpr int PANEL_BLUE = OpaqueColor(185, 224, 255);
constexpr int EFFECT_BLUE = OpaqueColor(168, 218, 255);
constexpr int GRID_GRAY = OpaqueColor(194, 196, 204);
constexpr int BATTING_TINT = OpaqueColor(255, 212, 211);
constexpr int PITCHING_TINT = OpaqueColor(209, 235, 255);
constexpr int STUDY_TINT = OpaqueColor(219, 255, 196);

/// select_ while the button under a list is chosen in place of a row.
constexpr int SELECT_ROGER = 999;
constexpr int NO_COLOR = 0;
/// The collision bits by which neighbouring regions share the space between them.
constexpr int SHARE_WITH_NEIGHBOURS = 0x8000000;
constexpr int SHARE_WITH_BUTTONS = 0x4000000;

using Paint = std::function<void(int x, int y)>;

struct Area {
    int x, y, w, h;
};

struct Margins {
    int left, right, top, bottom;

    TouchOption* ToOption() const { return TouchOption::Create()->Margin(left, right, top, bottom); }
};

// ---- Opening windows ----

std::shared_ptr<SubForm> WindowAbout(int type, PlayerData* student);
std::shared_ptr<SubForm> CombinationReport(TrainingCombiData& combination);

// ---- Frames ----

struct Pages {
    int shown = 0;
    int count = 1;
    int frame = 0;

    /// Such as " 3/20"; empty for a single page.
    std::string Counter() const;
};

/// Translates a title and puts the counter in place of its <0>.
std::string PagedTitle(const std::string& title, const Pages& pages);

/// Draws the standard window, with arrows when there are pages to turn. While it lives, the origin is the
/// window's top left corner.
class Window {
public:
    Window(Graphics& g, Point size, const std::string& title, Pages pages = {});

    /// Where that corner lies for whatever is drawn outside the window, such as effects.
    static Point Corner(Point size);
    void DrawSemesterIcon(Graphics& g) const;

private:
    const int width_;
    const std::string title_;
    std::optional<OriginScope> origin_;
};

void Fill(Graphics& g, Area area, int color);
/// A tinted area with an edge and clipped corners.
void DrawPanel(Graphics& g, Area area, int color, int edge = GRID_GRAY);
/// A dark panel, for white writing.
void DrawBand(Graphics& g, Area area);
void DrawBox(Graphics& g, Area area);
/// A plate with a white caption.
void DrawCategory(Graphics& g, const std::string& caption, int x, int mid, int width);
void DimView(Graphics& g);

// ---- Words and numbers ----

struct Pen {
    int size = 9;
    int color = BLACK;
    int anchor = LEFT;
    /// The text shrinks to fit this width; 0 for no limit.
    int room = 0;
    int shadow = NO_COLOR;
    /// Centred on its line by its letters' ink, for a row whose mark leaves the words no more room.
    bool byInk = false;
};

int WidthOf(Graphics& g, const std::string& text, const Pen& pen);
/// The font size at which the translated text fits the pen's room.
int SizeToFit(Graphics& g, const std::string& text, const Pen& pen);
/// Translates the text, and answers with its width.
int Write(Graphics& g, const std::string& text, int x, int mid, const Pen& pen = {});
/// A balloon whose tail points left to `x`.
void DrawSpeech(Graphics& g, const std::string& text, int x, int mid, int room);
/// How far right of `x` the speech that DrawSpeech draws there reaches.
int SpeechWidth(Graphics& g, const std::string& text, int room);
/// A balloon over the figure that stands at `feet`.
void DrawBalloon(Graphics& g, const std::string& text, Point feet);
void DrawNumber(Graphics& g, int value, int x, int mid, int anchor, int digits = DIGITS_WHITE);
void DrawDash(Graphics& g, int center, int mid);
void DrawMark(Graphics& g, int img, int x, int mid);
void DrawIcon(Graphics& g, int kind, int index, int x, int mid);
/// "Lv" and the number.
void DrawLevel(Graphics& g, int level, int x, int mid);
/// A dictionary page's name with its verdict beside it, in the middle of a band.
void DrawEntryHeading(Graphics& g, Area band, const std::string& name, bool isNew, const std::string& verdict,
                      bool isGood);

// ---- Input ----

/// The left and right keys turn page_, and wrap around.
void TurnPageByKeys(SubForm& form, int pages);
/// The up and down keys move select_ through the rows and on to the button under them, if there is one.
void MoveCursorByKeys(SubForm& form, int count, int visible, bool hasButton = false);

/// A select button that sets select_ to `index`. It carries the cursor while it is chosen.
void DrawButton(Graphics& g, const SubForm& form, int caption, int index, int x, int y, int width,
                TouchOption* option = nullptr);
/// A touch anywhere holds the decide key down while a show runs, and clicks it once the show is over.
void AddShowTouch(bool isOver);

/// The rows of a scrolled list, with the scroll bar at their right.
struct ListLayout {
    int x, y, width;
    int rows = 7;
    int rowHeight = 18;
    /// Each row's touch region leaves this many pixels free below it.
    int touchGap = 0;
    int collision = 0;

    int Height() const { return rows * rowHeight; }
    /// The first pixel row of the row whose middle is `mid`; a mark on the row's corner hangs from here.
    int RowTop(int mid) const { return mid - (rowHeight - 1) / 2; }
    /// A column from `left` to `right`.
    void Tint(Graphics& g, int left, int right, int color) const;
    void DrawGrid(Graphics& g, Span<int> dividers) const;
    /// The rows in view, without a selection.
    void DrawRows(const SubForm& form, int count, const std::function<void(int index, int mid)>& row) const;
    /// The same with the selection, the touch regions and the scroll bar.
    void DrawChoices(Graphics& g, const SubForm& form, int count,
                     const std::function<void(int index, int mid)>& row) const;
    void DrawScrollBar(Graphics& g, int count, int followingValue = GameView::VALUE_SELECT) const;
};

}  // namespace game::player_kit
