// GameView: the instance, the values that regions read and write, the mark, and the drawing of the forms.
#include "game/ui/game_view.h"

#include <cmath>

#include <string>

#include "framework/app/application.h"
#include "framework/base/j_runtime.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/config.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/ui/game_pad.h"
#include "game/ui/touch_kinds.h"

namespace game {
namespace {

// Draws the top-level picture of the game surface, passes values between touch regions and the top
// form, and keeps the mark on the selected region. Draw runs the forms at the view's scale first,
// then blacks out the rim and adds the debugging overlays in window pixels. Region values pack a
// type and an index into one int; Join builds them, and the Set overloads take them apart and end
// in one that writes to the accessor. The mark functions are static but work on the single
// instance, and do nothing useful until it exists.
constexpr int64_t NO_MARK = -1;

void DrawForms(Graphics& g, const GameView& view) {
    g.SetRenderRect(view.GetX(), view.GetY(), view.GetWidth(), view.GetHeight());
    g.Scale(view.GetScaleRatio());
    // Runs when the function ends, so BlankRim and the overlays that follow in Draw work unscaled
    // and outside the render rectangle.
    const ScopeExit unscale([&g] {
        g.Scale(100);
        g.ClearRenderRect();
    });
    const FontScope font(g, Font());
    FormManager& forms = FormManager::GetInstance();
    forms.Draw(g);
    if (!forms.IsPause()) GameView::AddTouchDebugCMD(g);
}

/// A window that is no whole number of logical pixels has a rim which the forms never fill.
void BlankRim(Graphics& g, const GameView& view) {
    const float scale = view.GetScaleRatio() / 100;
    const auto filled = [&](int pixels) {
        // At a scale of 1.5, a width of 500 holds floor(333.34) = 333 logical pixels, which fill
        // 499 window pixels and leave a rim of 1. The 0.01 guards exact fits: a quotient that
        // float error puts just below 500 would otherwise lose a whole logical pixel.
        return static_cast<int>(std::floor(pixels / scale + 0.01f) * scale);
    };
    const int w = filled(view.GetWidth()), h = filled(view.GetHeight());
    g.SetColor(Graphics::BLACK);
    if (w < view.GetWidth()) g.FillRect(view.GetX() + w, view.GetY(), view.GetWidth() - w, view.GetHeight());
    if (h < view.GetHeight()) g.FillRect(view.GetX(), view.GetY() + h, view.GetWidth(), view.GetHeight() - h);
}

void DrawTouchCross(Graphics& g, const GameView& view) {
    // Touch positions are in logical pixels: 200 at a ratio of 150 lands 300 window pixels from
    // the view's left edge.
    const float x = view.GetX() + view.lastTouchX * view.GetScaleRatio() / 100;
    const float y = view.GetY() + view.lastTouchY * view.GetScaleRatio() / 100;
    g.SetColor(Graphics::RED);
    g.DrawLine(view.GetX(), y, view.GetX() + view.GetWidth(), y);
    g.DrawLine(x, view.GetY(), x, view.GetY() + view.GetHeight());
}

void DrawStatistics(Graphics& g, const GameView& view) {
    constexpr int HEIGHT = 14;
    const auto drawBox = [&](int left, int width, const std::string& text) {
        g.SetColor(Graphics::BLACK);
        g.SetRenderMode(Graphics::OP_ADD, 128, 128);
        g.FillRect(view.GetX() + left, view.GetY(), width, HEIGHT);
        g.SetRenderMode();
        g.SetColor(Graphics::WHITE);
        g.DrawString(text, view.GetX() + left + 1, view.GetY() + 1);
    };
    drawBox(0, HEIGHT, std::to_string(FormManager::GetInstance().GetFps()));
    const std::string memory = std::to_string(JRuntime::GetRuntime().FreeMemory());
    drawBox(HEIGHT + 1, g.StringWidth(memory) + 2, memory);
}

}  // namespace

GameView::GameView() {
    // Needs a current application, so GetInstance must not be called before there is one.
    SetScaleRatio(Require(IApplication::GetCurrentApp()).GetScaleRatio());
}

GameView& GameView::GetInstance() {
    if (!instance_) instance_ = new GameView();
    return *instance_;
}

void GameView::Draw(Graphics& g) {
    DrawForms(g, *this);
    BlankRim(g, *this);
    const GamePad& pad = GamePad::GetInstance();
    if (FormManager::GetInstance().IsPause() || pad.hide_) return;
    if (pad.visibleTouchRange_) DrawTouchCross(g, *this);
    if (Config::SHOW_FPS) DrawStatistics(g, *this);
}

void GameView::AddTouchDebugCMD(Graphics& g) {
    constexpr int WIDTH = 20, HEIGHT = 12, PITCH = 30, FONT_SIZE = 6;
    constexpr struct {
        const char* label;
        int id, value;
    } BUTTONS[] = {{"skip", ID_SKIP, 1 << KEYID_4},
                   {"hide", ID_HIDE, 0},
                   {"hittest", ID_HITTEST, 0},
                   {"capture", ID_CAPTCHA, 0},
                   {"debug", ID_DEBUG, 1 << KEYID_0}};
    if (!Config::DEBUG) return;

    const GamePad& pad = GamePad::GetInstance();
    const bool shown =
        GamePad::debugButtonMode_ != GamePad::DEBUG_BUTTON_HIDE && !pad.hideDebugButton_ && !pad.hide_;
    const OriginScope origin(g, 0, 0, false);
    const FontScope font(g, FONT_SIZE);
    const int y = GetInstance().GetGameHeight() - HEIGHT;
    int x = GetInstance().GetGameWidth();
    for (const auto& button : BUTTONS) {
        // Steps left even when nothing is drawn, so each button keeps its place: in a view 240
        // wide they start at 210, 180, 150, 120 and 90.
        x -= PITCH;
        if (shown) {
            g.SetColor(Graphics::WHITE);
            g.FillRect(x, y, WIDTH, HEIGHT);
            g.SetColor(Graphics::BLACK);
            g.DrawString(button.label, x + WIDTH / 2, y + HEIGHT / 2,
                         Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
        }
        // The hide button keeps its region while the buttons are not shown; otherwise no tap here
        // could bring them back.
        if (shown || button.id == ID_HIDE) {
            AddTouch(g, button.id, x, y, WIDTH, HEIGHT, button.value,
                     TouchOption::Create(TouchOption::FLAG_TOP_PRIORITY));
        }
    }
}

int GameView::GetSideSoftWidth() const {
    constexpr int SOFT_KEY_WIDTH = 82;
    const GamePad& pad = GamePad::GetInstance();
    if (pad.GetMode() != GamePad::MODE_OVERLAP) return 0;
    // Converts the key's width from the pad's scale to the view's: at ratios of 100 and 200 it is
    // 82 * 100 / 200 = 41. The 0.01 keeps the cast from dropping a pixel through float error.
    return static_cast<int>(pad.GetScaleRatio() * SOFT_KEY_WIDTH / GetScaleRatio() + 0.01f);
}

int GameView::GetKey(const TouchComponent& c, int defaultKey) {
    return c.option && !c.option->keys.IsEmpty() ? c.option->keys[0] : defaultKey;
}

bool GameView::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
    // Edges count as inside, so rectangles that merely touch are a hit: 0 + 10 >= 10 holds for one
    // that starts at 10.
    return x1 + w1 >= x2 && x2 + w2 >= x1 && y2 + h2 >= y1 && y1 + h1 >= y2;
}

TouchValueAccessor* GameView::GetTouchValueAccessor() {
    return FormManager::GetInstance().GetTopForm().get();
}

int GameView::Get(int type) {
    TouchValueAccessor* top = GetTouchValueAccessor();
    // With no form on top, reading gives 0, and the matching Set drops the value.
    return top ? Get(*top, type) : 0;
}

int GameView::Get(TouchValueAccessor& va, int type) {
    return va.GetTouchValue(type & VALUE_KIND_MASK, 0);
}

void GameView::Set(int value, const TouchComponent* c) {
    Set(value & VALUE_KIND_MASK, IndexOfValue(value), c);
}

void GameView::Set(int type, int value, const TouchComponent* c) {
    if (TouchValueAccessor* top = GetTouchValueAccessor()) Set(*top, type, value, c);
}

void GameView::Set(TouchValueAccessor& va, int value, const TouchComponent* c) {
    Set(va, value & VALUE_KIND_MASK, IndexOfValue(value), c);
}

void GameView::Set(TouchValueAccessor& va, int type, int value, const TouchComponent* c) {
    // A value without a type bit writes nothing itself, but the region's extra values below are
    // still written. They come last, so one of the same type and index kind is applied after the
    // main value.
    if ((type & VALUE_KIND_MASK) != 0) va.SetTouchValue(type & VALUE_KIND_MASK, value);
    if (!c || !c->option) return;
    for (const int extra : c->option->extendValues)
        va.SetTouchValue(extra & VALUE_KIND_MASK, IndexOfValue(extra));
}

int GameView::Join(int type, int v) {
    const bool isBareNumber = type == IndexOfValue(type);
    // A type may come as a plain number or already in place in the high bits. A plain 3 becomes 3
    // << 16 = 196608, and an index of 5 makes that 196613. Bits of v under the mask are dropped,
    // so it cannot change the type.
    return (isBareNumber ? type << 16 : type & VALUE_KIND_MASK) | (v & ~VALUE_KIND_MASK);
}

void GameView::ClearMarker() {
    if (!instance_) return;
    instance_->markComponentKey_ = NO_MARK;
    instance_->markComponentFrame_ = 0;
    instance_->markShown_ = false;
}

void GameView::SetMarker(int id, int value) {
    if (!instance_) return;
    const int64_t key = TouchComponent::GetKey(id, value);
    // A screen may call this on every draw: the same key leaves the frame count running and
    // markShown_ as it was, so a mark set by a tap is not turned into a shown one.
    if (instance_->markComponentKey_ == key) return;
    instance_->markComponentFrame_ = 0;
    instance_->markComponentKey_ = key;
    instance_->markShown_ = true;
}

bool GameView::CheckMarker(int id, int value) {
    return CheckMarker(TouchComponent::GetKey(id, value));
}

bool GameView::CheckMarker(int64_t key) {
    return instance_ && instance_->markComponentKey_ == key;
}

}  // namespace game
