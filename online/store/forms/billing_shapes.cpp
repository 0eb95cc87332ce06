// The store screens' own shapes: the load bar, the ad-removal mark, commands and the scroll bar. The boxes,
// lines and the ramp are ShapeKit's.

#include "framework/app/touch_option.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/matrix.h"
#include "framework/graphics/rectangle.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"
#include "online/store/forms/billing_form.h"
#include "resources/billing.h"

namespace online::store {
namespace {

using game::GameView;

constexpr int BAR_WIDTH = 60;

struct BarRow {
    int r, g, b;
};
// One entry per pixel row, from top to bottom, so the number of entries is also the height of the
// bar's fill.
constexpr BarRow LOAD_BAR_ROWS[] = {{255, 104, 122}, {255, 25, 51}, {255, 7, 37}, {246, 0, 29}, {169, 33, 0}};
constexpr int LOAD_BAR_BACK = Graphics::GetColorOfRGB(32, 35, 33);

}  // namespace

// Stretches the sprite's bounding box to dw by dh. A missing pack or sprite, or an exception, is
// reported as nothing, so callers need no handling of their own.
std::optional<Array<int, 4>> BillingForm::DrawAdOffButtoan(Graphics& g, int dx, int dy, int dw, int dh,
                                                           int frame) {
    try {
        LoadResource();
        const std::lock_guard lock(resMutex_);
        const Seb* seb = resBilling_ ? resBilling_->GetSeb(game::RESBILLING_SEB_AD_OFF) : nullptr;
        if (!seb) return std::nullopt;
        const Seb::Bounds bounds = seb->GetBoundingRect(frame);
        // An empty box is turned away because the scale below divides by its width and height.
        if (bounds.w < 1 || bounds.h < 1) return std::nullopt;
        // The matrix works in the sprite's own coordinates, so it turns about the sprite's corner.
        const MatrixScope scale(
            g, Matrix::ScaleTemporary(static_cast<float>(dw) / static_cast<float>(bounds.w),
                                      static_cast<float>(dh) / static_cast<float>(bounds.h),
                                      static_cast<float>(bounds.x), static_cast<float>(bounds.y)));
        // Subtracting the box's offset puts its corner on (dx, dy): with bounds.x = -10 and dx =
        // 50 the sprite is drawn at 60, and its left edge falls on 50.
        resBilling_->DrawSeb(g, dx - bounds.x, dy - bounds.y, game::RESBILLING_SEB_AD_OFF, frame);
        // Stored only after a successful draw, so after a failure it still holds the previous
        // rectangle.
        drawAdOffButtoan_result = Array<int, 4>{dx, dy, dw, dh};
        return drawAdOffButtoan_result;
    } catch (const std::exception& e) {
        Log::Info("the ad-removal mark was not drawn", e);
        return std::nullopt;
    }
}

// cnt is not clamped, so callers keep it from 0 to num. A num below 1 draws nothing, which also
// avoids dividing by zero.
void BillingForm::Draw_loadBar(Graphics& g, int ox, int oy, int cnt, int num) {
    if (num < 1) return;
    FillRect(g, ox - 1, oy - 2, BAR_WIDTH + 2, 10, LOAD_BAR_BACK);
    // Multiplies before dividing to keep the integer precision: 25 of 50 gives 25 * 60 / 50 = 30
    // pixels.
    const int width = cnt * BAR_WIDTH / num;
    for (int row = 0; row < static_cast<int>(std::size(LOAD_BAR_ROWS)); ++row) {
        const BarRow& c = LOAD_BAR_ROWS[row];
        g.SetColor(c.r, c.g, c.b);
        g.FillRect(ox, oy + row, width, 1);
    }
}

// Turns the edges returned by the shared drawing into position and size, the form that AddTouch
// takes.
Array<int, 4> BillingForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor,
                                       bool active, int margin, bool cursor) {
    const Rectangle r = apdat_->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// For a box from 60 to 190 with expand 0, the area starts at 61 and is 128 high, one pixel short
// of the box at both ends.
void BillingForm::DrawScroll(Graphics& g, const WindowMetrics& wnd, int num, int showMax, int expand,
                             int selectValueType) {
    const int top = wnd[WNDRET_BOX_TOP];
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, wnd[WNDRET_BOX_RIGHT] + 2, top + 1, 3,
                       expand + wnd[WNDRET_BOX_BOTTOM] - top - 2, GameView::VALUE_SCROLL,
                       TouchOption::Create({num, showMax, selectValueType}));
}

}  // namespace online::store
