// The store screens' shapes: outlines, framed fills, bands, ramps, the load bar, the ad-removal mark,
// commands and the scroll bar.
#include <algorithm>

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

namespace online::store {
namespace {

using game::GameView;

constexpr int BAND = 4;
constexpr int DASH_STEP = 3;
constexpr int BAR_WIDTH = 60;

struct BarRow {
    int r, g, b;
};
constexpr BarRow LOAD_BAR_ROWS[] = {{255, 104, 122}, {255, 25, 51}, {255, 7, 37}, {246, 0, 29}, {169, 33, 0}};
constexpr int LOAD_BAR_BACK = Graphics::GetColorOfRGB(32, 35, 33);

}  // namespace

void BillingForm::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int c) {
    g.SetColor(c);
    g.DrawLine(x1, y1, x2, y2);
}

void BillingForm::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int c) {
    g.SetColor(c);
    for (int x = x1; x < x2; x += DASH_STEP) g.DrawLine(x, y1, x + 1, y2);
}

void BillingForm::DrawRect(Graphics& g, int x, int y, int w, int h, int c) {
    g.SetColor(c);
    g.DrawRect(x, y, w, h);
}

void BillingForm::DrawRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
    DrawRect(g, x, y, w, h, c1);
    DrawRect(g, x + 1, y + 1, w - 2, h - 2, c2);
}

void BillingForm::DrawRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
    DrawRect2(g, x, y, w, h, c1, c2);
    DrawRect(g, x + 2, y + 2, w - 4, h - 4, c3);
}

void BillingForm::FillRect(Graphics& g, int x, int y, int w, int h, int c) {
    g.SetColor(c);
    g.FillRect(x, y, w, h);
}

void BillingForm::FillRect2(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
    g.SetColor(c1);
    g.DrawRect(x, y, w - 1, h - 1);
    FillRect(g, x + 1, y + 1, w - 2, h - 2, c2);
}

void BillingForm::FillRect3(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
    g.SetColor(c1);
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(c2);
    g.DrawRect(x + 1, y + 1, w - 3, h - 3);
    FillRect(g, x + 2, y + 2, w - 4, h - 4, c3);
}

void BillingForm::FillRect4(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3, int c4) {
    g.SetColor(c1);
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(c2);
    g.DrawRect(x + 1, y + 1, w - 3, h - 3);
    g.SetColor(c3);
    g.DrawRect(x + 2, y + 2, w - 5, h - 5);
    FillRect(g, x + 3, y + 3, w - 6, h - 6, c4);
}

void BillingForm::FillRectShadow(Graphics& g, int x, int y, int w, int h, int c1, int c2, int c3) {
    g.SetColor(c1);
    g.DrawRect(x, y, w - 1, h - 1);
    g.SetColor(c2);
    g.DrawLine(x + 1, y + h - 2, x + w - 2, y + h - 2);
    g.DrawLine(x + w - 2, y + 1, x + w - 2, y + h - 2);
    FillRect(g, x + 1, y + 1, w - 3, h - 3, c3);
}

void BillingForm::DrawObi(Graphics& g, int x, int y, int w, int h, int c1, int c2) {
    g.SetColor(c1);
    g.DrawLine(x, y, x + w - 1, y);
    g.DrawLine(x, y + h - 1, x + w - 1, y + h - 1);
    FillRect(g, x, y + 1, w, h - 2, c2);
}

void BillingForm::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h, int sr,
                                int sgr, int sb, int dr, int dgr, int db) {
    if (w < 1 || h < 1) return;
    const float bands = static_cast<float>(h / BAND + 1);
    const float step[3] = {static_cast<float>(dr - sr) / bands, static_cast<float>(dgr - sgr) / bands,
                           static_cast<float>(db - sb) / bands};
    const float behind = static_cast<float>(sy / BAND);
    float colour[3] = {static_cast<float>(sr) + step[0] * behind, static_cast<float>(sgr) + step[1] * behind,
                       static_cast<float>(sb) + step[2] * behind};
    const int end = dy + h;
    int bandHeight = sy % BAND != 0 ? sy % BAND : BAND;
    for (int y = dy; y < end;) {
        for (float& channel : colour) channel = std::clamp(channel, 0.0F, 255.0F);
        g.SetColor(static_cast<int>(colour[0]), static_cast<int>(colour[1]), static_cast<int>(colour[2]));
        const int drawn = std::min(bandHeight, end - y);
        g.FillRect(dx, y, w, drawn);
        y += drawn;
        bandHeight = BAND;
        for (int i = 0; i < 3; ++i) colour[i] += step[i];
    }
}

std::optional<Array<int, 4>> BillingForm::DrawAdOffButtoan(Graphics& g, int dx, int dy, int dw, int dh,
                                                           int frame) {
    try {
        LoadResource();
        const std::lock_guard lock(resMutex_);
        const Seb* seb = resBilling_ ? resBilling_->GetSeb(RESBILLING_SEB_AD_OFF) : nullptr;
        if (!seb) return std::nullopt;
        const Seb::Bounds bounds = seb->GetBoundingRect(frame);
        if (bounds.w < 1 || bounds.h < 1) return std::nullopt;
        // The matrix works in the sprite's own coordinates, so it turns about the sprite's corner.
        const MatrixScope scale(
            g, Matrix::ScaleTemporary(static_cast<float>(dw) / static_cast<float>(bounds.w),
                                      static_cast<float>(dh) / static_cast<float>(bounds.h),
                                      static_cast<float>(bounds.x), static_cast<float>(bounds.y)));
        resBilling_->DrawSeb(g, dx - bounds.x, dy - bounds.y, RESBILLING_SEB_AD_OFF, frame);
        drawAdOffButtoan_result = Array<int, 4>{dx, dy, dw, dh};
        return drawAdOffButtoan_result;
    } catch (const std::exception& e) {
        Log::Info("the ad-removal mark was not drawn", e);
        return std::nullopt;
    }
}

void BillingForm::Draw_loadBar(Graphics& g, int ox, int oy, int cnt, int num) {
    if (num < 1) return;
    FillRect(g, ox - 1, oy - 2, BAR_WIDTH + 2, 10, LOAD_BAR_BACK);
    const int width = cnt * BAR_WIDTH / num;
    for (int row = 0; row < static_cast<int>(std::size(LOAD_BAR_ROWS)); ++row) {
        const BarRow& c = LOAD_BAR_ROWS[row];
        g.SetColor(c.r, c.g, c.b);
        g.FillRect(ox, oy + row, width, 1);
    }
}

Array<int, 4> BillingForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor,
                                       bool active, int margin, bool cursor) {
    const Rectangle r = apdat_->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

void BillingForm::DrawScroll(Graphics& g, const WindowMetrics& wnd, int num, int showMax, int expand,
                             int selectValueType) {
    const int top = wnd[WNDRET_BOX_TOP];
    GameView::AddTouch(g, GameView::ID_VSCROLLBAR, wnd[WNDRET_BOX_RIGHT] + 2, top + 1, 3,
                       expand + wnd[WNDRET_BOX_BOTTOM] - top - 2, GameView::VALUE_SCROLL,
                       TouchOption::Create({num, showMax, selectValueType}));
}

}  // namespace online::store
