#pragma once
// The look and the controls that the school's windows have in common.

#include <string>

#include "framework/app/canvas.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/school/scene_clock.h"
#include "game/ui/game_view.h"
#include "game/ui/loop_frame.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game::school_kit {

using namespace window_kit;

// ---- Text and numbers ----

constexpr int STRIPE = OpaqueColor(185, 224, 255);
constexpr int PALE_STRIPE = OpaqueColor(209, 235, 255);
constexpr int LABEL_SHADOW = OpaqueColor(0, 27, 140);

/// Translates the text, which may hold mark-up.
void DrawText(Graphics& g, const std::string& text, int x, int y, const LabelStyle& style = {});
int TextWidth(Graphics& g, const std::string& text, int size);
void DrawNumber(Graphics& g, int digits, int64_t value, int x, int y, int anchor = LEFT);
/// A plus sign and the value, in the smallest digits.
void DrawTinyGain(Graphics& g, int value, int x, int y, int anchor);
/// How wide `DrawTinyGain` draws `value`: its plus sign and its digits.
int TinyGainWidth(Graphics& g, int value);
/// "Lv" and the number, from `x` on.
void DrawLevel(Graphics& g, int level, int x, int y);
/// The megaphone meter with the club's assist points.
void DrawAssistPoints(Graphics& g, int x, int y, int anchor = LEFT);
/// The mark-up for the small picture of a kind of research point.
inline std::string ResearchMark(int researchId) {
    return "<pic=rp2" + std::to_string(researchId) + ">";
}
/// The meter colour of each school point.
constexpr Array<int, UserData::RESEARCHP_MAX> SCHOOL_POINT_METER_ROW = {3, 1, 8, 2};

// ---- Costs ----

/// For drawing: a shortage is not counted, since the screens ask on every repaint.
bool CanPay(int costType, int cost);
/// The same, but a shortage is counted and explained to the player.
bool CanPayOrExplain(int costType, int cost);
bool PayOrExplain(int costType, int cost);

// ---- Controls ----

/// Moves select_ among `count` rows with the up and down keys; `shown` of them are visible at a time.
void MoveCursorByKeys(SubForm& form, int count, int shown);
/// Moves select_ between two buttons with the left and right keys.
void ChooseButtonByKeys(SubForm& form);
/// The index after the last visible row.
int VisibleEnd(const SubForm& form, int count, int shown);
/// With `marked`, the first tap selects the row and the second one decides.
void AddRowTouch(Graphics& g, int x, int y, int w, int h, int index, bool scrolls, bool marked = false);
void DrawScrollBar(Graphics& g, const SubForm& form, int x, int y, int h, int count, int shown);
/// Touching the screen holds the decide key.
void AddHoldToDecide();

constexpr int LONE_BUTTON_X = 84;
/// The button that sets select_ to `index`, with the cursor on it while it is selected.
void DrawButton(Graphics& g, const SubForm& form, int x, int y, int selectStrId, int index,
                TouchOption* option = nullptr);
constexpr int BUTTON_YES = 0;
constexpr int BUTTON_NO = 1;
void DrawYesNoButtons(Graphics& g, const SubForm& form, int y);
/// The blinking mark of a scene that waits for a tap, and the region that takes the tap.
void DrawScenePrompt(Graphics& g, const SceneClock& clock, int x, int y);

// ---- Figures and what they say ----

constexpr int COACH = SubForm::WINDOWCHARA_PRESIDENT;
constexpr int MANAGER = SubForm::WINDOWCHARA_SECRETARY;
constexpr int PRINCIPAL = SubForm::WINDOWCHARA_ASSOCIATION;
constexpr int FACING_RIGHT = Player::DIRECT_DOWN_RIGHT;
constexpr int FACING_LEFT = Player::DIRECT_DOWN_LEFT;
constexpr int STANDING = CharaAnimeData::CHARAANIME_OFFSETID_00_WALK;
constexpr int CHEERING = CharaAnimeData::CHARAANIME_OFFSETID_05_CHEER;
/// Pixels between figures that stand side by side.
constexpr int FIGURE_PITCH = 18;

struct Pose {
    int family = STANDING;
    int frame = 0;
    /// Beside FIGURE_WITHOUT_GEAR.
    int flags = 0;
    int facing = FACING_LEFT;
    /// Moves the figure, but not its shadow.
    int lift = 0;
};

void DrawFigure(Graphics& g, PlayerData& student, int x, int y, const Pose& pose = {});
void DrawFigureWithShadow(Graphics& g, PlayerData& student, int x, int y, const Pose& pose = {});
/// Arms up for six frames, then down for six.
constexpr int CheerFrame(int count) {
    return 1 - GestureFrame(count);
}

/// The left edge of an event's stage, which is centred in its window.
int StageLeft();
/// The manager and the coach at the left of the stage, and glad when `cheering`.
void DrawOnlookers(Graphics& g, int y, bool cheering, int frame);
void DrawPrincipal(Graphics& g, int x, int y, bool applauding, int count);
/// A balloon above a figure on a stage.
void DrawSpeech(Graphics& g, const std::string& text, int x, int y);
/// A balloon beside a portrait, `padding` wider than its text.
void DrawRemark(Graphics& g, const std::string& text, int x, int y, int padding, int size = FONT_SMALL);

}  // namespace game::school_kit
