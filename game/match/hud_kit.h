#pragma once
// Shorthands for drawing the match's boards, cards and buttons.

#include <string>

#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/image.h"
#include "framework/graphics/seb.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/main_pack.h"
#include "resources/rodovovi_com.h"
#include "resources/rodovovi_digest.h"

namespace game::hud_kit {

constexpr int LEFT = Graphics::ANCHOR_LEFT;
constexpr int CENTER = Graphics::ANCHOR_CENTER;
constexpr int RIGHT = Graphics::ANCHOR_RIGHT;
constexpr int CAPTION_SIZE = 9;
constexpr int NAME_SIZE = 12;
constexpr int SMALLEST_SIZE = 7;
/// A button's touch value is its MATCHINFO_TYPE_ times this, plus the look it has.
constexpr int BUTTON_VALUE_STEP = 10;

int ViewWidth();
int ViewHeight();

/// These two throw when the picture is missing.
Image& HudImage(int img);
Image& DigestImage(int img);

/// A frame of an animation of the main pack, cut from the given picture.
void DrawHudSprite(Graphics& g, int seb, int img, int frame, int x, int y);
/// The size of a frame's first layer.
Point FrameSize(const Seb* seb, int frame);
void DrawDigits(Graphics& g, int sheet, int value, int x, int y, int anchor);

/// The largest font size at which `text` is narrower than `width`, or else `smallest`.
int FitSize(Graphics& g, const std::string& text, int largest, int width, int smallest = SMALLEST_SIZE);
/// Shrinks the text to fit `width`, keeping it in the middle of the line that it would have filled.
void DrawFitted(Graphics& g, const std::string& text, int x, int y, int largest, int width, int anchor,
                int color = Colors::COLOR_WHITE, int smallest = SMALLEST_SIZE);

/// The height at frame `cnt` of a hop of `time` frames; 0 before and after it.
int Hop(int height, int time, int cnt);

/// How many lamps of a GameManager::COUNTIDX_ a board lights.
int LitLamps(const GameManager& match, int countIndex);

/// The margins of a GameManager::MATCHINFO_TYPE_ button.
TouchOption* ButtonOption(int type);
void AddButton(Graphics& g, int type, int x, int y, int w, int h, int look = 0);
/// A plate of the HUD that stands over the scene, as the scoreboard strip does: the tags and balloons of the
/// scene keep off it, as off a title, since it would hide them.
void KeepOffPlate(Graphics& g, int x, int y, int w, int h);
/// The line-score board that comes up over live play between batters: its width, and how far above the foot
/// of the view its top stands once it has slid in.
int LiveBoardWidth();
constexpr int LIVE_BOARD_RISE = 113;
/// The width of the pitcher's card in the bottom right corner of live play, and of the batter's plate in the
/// bottom left after the badge of the batting order.
constexpr int LIVE_CARD_WIDTH = 100;
/// The button in the top right corner that opens the match menu.
void DrawMenuButton(Graphics& g, int type, int touchFlags = 0);

}  // namespace game::hud_kit
