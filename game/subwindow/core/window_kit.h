#pragma once
// Shorthands for what nearly every window does: draw from a pack, cover the view, look at the form stack.

#include <memory>
#include <string>

#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/subwindow/core/window_look.h"

namespace game::window_kit {

/// Windows are laid out for a square of this side, which is centred on a larger view.
constexpr int LAYOUT_SIZE = 240;
constexpr int CENTER_X = LAYOUT_SIZE / 2;

ResourceManager& CommonPack();      ///< RESCOM_
ResourceManager& GamePack();        ///< RESRODOVOVI_
ResourceManager& GameCommonPack();  ///< RESRODOVOVICOM_
ResourceManager& DigestPack();      ///< RESRODOVOVIDIGEST_
ResourceManager& EventPack();       ///< RESRODOVOVIEVENT_

void DrawPicture(Graphics& g, const ResourceManager& pack, int img, int x, int y);
/// `x` is the middle of the picture, `y` its top.
void DrawPictureCentered(Graphics& g, const ResourceManager& pack, int img, int x, int y);
/// One frame of an animation, cut from the given picture.
void DrawSprite(Graphics& g, const ResourceManager& pack, int seb, int img, int frame, int x, int y);
void Fill(Graphics& g, int x, int y, int w, int h, int color);
/// Fills the whole game view wherever the origin is, and leaves the colour black. The fill is a window's
/// backdrop: what was drawn before it lies under the window.
void FillView(Graphics& g, int color);

/// The right soft key, which repeats while it is held.
bool BackRepeated();
/// 1 or -1 while the down or the up key repeats, else 0.
int VerticalKeyStep();
/// Scrolls a list that has no cursor with the up and down keys; `shown` of its `count` rows are visible.
void ScrollByKeys(SubForm& form, int count, int shown);

/// For a window whose choices are spread over it, each a region that a tap chooses: the left and right keys
/// move `choice` along a line of `lines`, the up and down keys from line to line, both wrapping. From a
/// choice that no line holds, any arrow goes to the first choice of the first line. Lines are not empty.
void MoveChoiceByKeys(int& choice, const Vector<Vector<int>>& lines);

/// Makes a tap that no other region takes press the decide key.
void AddTapToDecide();

/// How far a hop `height` pixels high and `time` frames long lifts a figure at `frame`: 0 or negative, and
/// 0 before and after the hop.
int HopOffset(int height, int time, int frame);

/// False, and nothing happens, when the event has run before.
bool RunEventOnce(int eventId, const AppData::ScriptArgs& args = {});

/// Null when the form is no SubForm.
std::shared_ptr<SubForm> AsWindow(const std::shared_ptr<FormBase>& form);
/// Null when the top form is no SubForm.
std::shared_ptr<SubForm> TopWindow();

/// Fills <0>, <1>... with the translated arguments in one pass, so that nothing in a name that the player
/// typed is taken for a placeholder.
std::string FillPlaceholders(const std::string& text, const SubForm::TextArgs& args);

}  // namespace game::window_kit
