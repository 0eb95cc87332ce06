#pragma once
// The look and the controls that the facility, item, skill and shop windows have in common.

#include <functional>
#include <string>

#include "framework/app/canvas.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/facilities/facility_screens.h"
#include "game/ui/game_view.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game::facility_kit {

using namespace window_kit;

// ---- Text and numbers ----

constexpr int DEEP_BLUE = OpaqueColor(1, 15, 117);
constexpr int PALE_BLUE = OpaqueColor(209, 235, 255);
constexpr int FOOTER_BLUE = OpaqueColor(168, 218, 255);
constexpr int PANEL_CYAN = OpaqueColor(48, 204, 246);
constexpr int SELECTED_CYAN = OpaqueColor(70, 242, 255);

constexpr int DIGITS_DIM = RESRODOVOVICOM_SEB_NUMBER03;

/// Translates the text, which may hold mark-up.
void DrawLabel(Graphics& g, const std::string& text, int x, int y, const LabelStyle& style = {});
/// White with a dark shadow, for bars and bands.
void DrawHeading(Graphics& g, const std::string& text, int x, int y, int room);
int LabelWidth(Graphics& g, const std::string& text, int size);
void DrawNumber(Graphics& g, int digits, int value, int x, int y, int anchor = RIGHT);
/// Ends at `right`.
void DrawMoney(Graphics& g, int amount, int right, int y, int digits = DIGITS_NORMAL);
/// "Lv" and the number in the smallest digits, from `x` on.
void DrawTinyLevel(Graphics& g, int level, int x, int y);
/// The figure that a stat shows in the item windows, as on the students' pages: ball speed as the pitch
/// speed it gives, in km/h, every other stat as it stands.
int StatFigure(int stat, int value);
/// What a raise of `gain` on `value` adds to that figure; the raise itself for a stat shown as it stands.
int StatFigureGain(int stat, int value, int gain);
/// The stat's figure, ending at `right`, with the speed's unit for ball speed; with `unitAfter` the unit
/// follows the digits, which then end at `right` as every other stat's do.
void DrawStatFigure(Graphics& g, int digits, int stat, int value, int right, int y, bool unitAfter = false);

constexpr int PriceDigits(bool affordable) {
    return affordable ? DIGITS_NORMAL : DIGITS_WARNING;
}

// ---- Plates and pictures ----

/// A plate 15 high, with a translated caption or none.
void DrawPlate(Graphics& g, int x, int y, int w, const std::string& caption = {});
/// The dark bar, 16 high, that carries the name of a window's subject.
void DrawHeaderBar(Graphics& g, int x, int y, int w);
/// Draws the band across the bottom of the view, and answers with its top in the window's coordinates.
int DrawBottomBand(Graphics& g);
/// A picture of the main pack.
void DrawImage(Graphics& g, int img, int x, int y);
/// A frame of the main pack.
void DrawFrame(Graphics& g, int seb, int frame, int x, int y);

class HalfTransparent : RenderModeScope {
public:
    explicit HalfTransparent(Graphics& g, bool active = true) : RenderModeScope(g) {
        if (active) g.SetRenderMode(Graphics::OP_ADD, 127, 128);
    }
};

/// A small jump that answers a touch.
class Hop {
public:
    static constexpr int TIME = 4;

    void Start() { framesLeft_ = TIME; }
    void Step() { framesLeft_ -= IsRunning() ? 1 : 0; }
    bool IsRunning() const { return framesLeft_ > 0; }
    int Lift(int height) const;

private:
    int framesLeft_ = 0;
};

// ---- Figures ----

struct Pose {
    int family = CharaAnimeData::CHARAANIME_OFFSETID_00_WALK;
    int frame = 0;
    /// Beside FIGURE_WITHOUT_GEAR.
    int flags = 0;
    int facing = Player::DIRECT_DOWN_LEFT;
};

/// Arms up and down in turn, `count` frames into the cheer.
Pose Cheering(int count);
void DrawFigure(Graphics& g, PlayerData& student, Point feet, const Pose& pose = {});
void DrawFigureWithShadow(Graphics& g, PlayerData& student, Point feet, const Pose& pose = {});
/// The top of a window character, in a square of side `size`.
void DrawCharacterHead(Graphics& g, int winCharaId, int x, int y, int size);
/// The batting order, if any, and the fielding position.
void DrawPlaceInLineUp(Graphics& g, const PlayerData& member, int x, int y);

// ---- Controls ----

/// The value of select_ for a button that stands beside a list.
constexpr int SELECTID_BUTTON = 999;

/// The decide key, which repeats while it is held.
bool DecideRepeated();
/// Moves select_ round the values from `first` to `last` with the up and down keys; true when a key was down.
bool CycleSelection(SubForm& form, int first, int last);
/// Moves select_ through a grid of `count` cells with the arrow keys, and scrolls so that its line is among
/// the `shown` lines in view; `from` is where a cursor that is on no cell starts.
void MoveGridCursor(SubForm& form, int count, int columns, int shown, int from);
/// The button that sets select_ to `index`, with the cursor on it while it is selected.
void DrawButton(Graphics& g, const SubForm& form, int x, int y, int w, int selectStrId, int index,
                TouchOption* option = nullptr);
/// Lets a finger miss by `margin`, and shares overlaps with the regions of `sharedKind`.
TouchOption* Reach(int margin, int sharedKind, int flags = 0);
/// Touching anywhere holds the decide key.
void AddHoldToDecide();

/// The geometry of a list that shows `shown` rows at a time.
struct ListLayout {
    int x, y, w, pitch, shown;
    int touchFlags = TouchOption::FLAG_MARKER;

    int Height() const { return pitch * shown; }
    /// Moves select_ with the up and down keys, and keeps it in view.
    void MoveCursor(SubForm& form, int count) const;
    /// Registers the visible rows and the scroll bar, and calls drawRow(index, y) for each row.
    void Draw(Graphics& g, const SubForm& form, int count,
              const std::function<void(int, int)>& drawRow) const;
};

}  // namespace game::facility_kit
