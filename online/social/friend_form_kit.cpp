// The friends screens' drawing kit: framed and banded boxes, the stepped gradient, command labels and
// numbers drawn from a digit sprite of the screens' pictures.
#include <algorithm>

#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"
#include "online/social/friend_form.h"

namespace online::social {

namespace {

constexpr int BAND_HEIGHT = 4;
/// The digit sprite's frame of the minus sign, where it has one.
constexpr int MINUS_FRAME = 45;

}  // namespace

void FriendForm::FillRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    g.FillRect(x, y, w, h);
}

void FriendForm::DrawRect(Graphics& g, int x, int y, int w, int h, int color) {
    g.SetColor(color);
    g.DrawRect(x, y, w, h);
}

void FriendForm::DrawRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    DrawRect(g, x, y, w, h, color1);
    DrawRect(g, x + 1, y + 1, w - 2, h - 2, color2);
}

void FriendForm::DrawRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRect2(g, x, y, w, h, color1, color2);
    DrawRect(g, x + 2, y + 2, w - 4, h - 4, color3);
}

void FriendForm::FillRect2(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    FillRect(g, x + 1, y + 1, w - 2, h - 2, color2);
}

void FriendForm::FillRect3(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    DrawRect(g, x + 1, y + 1, w - 3, h - 3, color2);
    FillRect(g, x + 2, y + 2, w - 4, h - 4, color3);
}

void FriendForm::FillRect4(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3,
                           int color4) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    DrawRect(g, x + 1, y + 1, w - 3, h - 3, color2);
    DrawRect(g, x + 2, y + 2, w - 5, h - 5, color3);
    FillRect(g, x + 3, y + 3, w - 6, h - 6, color4);
}

void FriendForm::FillRectShadow(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    DrawRect(g, x, y, w - 1, h - 1, color1);
    DrawLine(g, x + 1, y + h - 2, x + w - 2, y + h - 2, color2);
    DrawLine(g, x + w - 2, y + 1, x + w - 2, y + h - 2, color2);
    FillRect(g, x + 1, y + 1, w - 3, h - 3, color3);
}

void FriendForm::DrawObi(Graphics& g, int x, int y, int w, int h, int color1, int color2) {
    FillRect(g, x, y, w, 1, color1);
    FillRect(g, x, y + 1, w, h - 2, color2);
    FillRect(g, x, y + h - 1, w, 1, color1);
}

void FriendForm::DrawBonusObi(Graphics& g, int x, int y, int w, int h, int color1, int color2, int color3) {
    if (h < 6) return;
    FillRect(g, x, y, w, 5, color1);
    if (h >= 7) {
        FillRect(g, x, y + 5, w, 1, color2);
        if (h >= 13) FillRect(g, x, y + 6, w, h - 12, color3);
        FillRect(g, x, y + h - 6, w, 1, color2);
    }
    FillRect(g, x, y + h - 5, w, 5, color1);
}

void FriendForm::DrawLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    g.DrawLine(x1, y1, x2, y2, 1);
}

void FriendForm::DrawDotLine(Graphics& g, int x1, int y1, int x2, int y2, int color) {
    g.SetColor(color);
    for (int x = x1; x < x2; x += 3) g.DrawLine(x, y1, x + 1, y2, 1);
}

void FriendForm::DrawGradation(Graphics& g, int dx, int dy, int /*sx*/, int sy, int w, int h, int sr, int sg,
                               int sb, int dr, int dg, int db) {
    if (w < 1 || h < 1) return;
    const int steps = h / BAND_HEIGHT + 1;
    const double step[3] = {static_cast<double>(dr - sr) / steps, static_cast<double>(dg - sg) / steps,
                            static_cast<double>(db - sb) / steps};
    double colour[3] = {sr + step[0] * (sy / BAND_HEIGHT), sg + step[1] * (sy / BAND_HEIGHT),
                        sb + step[2] * (sy / BAND_HEIGHT)};
    bool first = true;
    for (int y = dy; y < dy + h;) {
        // A component that reaches a limit stays there for the bands that follow.
        for (double& component : colour) component = std::clamp(component, 0.0, 255.0);
        g.SetColor(Graphics::GetColorOfRGB(static_cast<int>(colour[0]), static_cast<int>(colour[1]),
                                           static_cast<int>(colour[2])));
        int band = y + BAND_HEIGHT > dy + h ? dy + h - y : BAND_HEIGHT;
        if (first && sy % BAND_HEIGHT != 0) band = sy % BAND_HEIGHT;
        first = false;
        g.FillRect(dx, y, w, band);
        y += band;
        for (int i = 0; i < 3; ++i) colour[i] += step[i];
    }
}

void FriendForm::DrawNumImage(Graphics& g, int sebId, int64_t value, int x, int y, int padding, int anchor) {
    if (!resFriend_) return;
    framework::Seb* seb = resFriend_->GetSeb(sebId);
    if (!seb) return;
    const auto sprite = seb->GetSprite(0, 0);
    const int w = sprite ? (*sprite)[framework::Seb::SP_W] : 0;
    const int h = sprite ? (*sprite)[framework::Seb::SP_H] : 0;
    const bool negative = value < 0;
    int64_t v = negative ? -value : value;
    int count = 1;
    int64_t divisor = 1;
    while (v / divisor >= 10) {
        divisor *= 10;
        ++count;
    }
    const int total = (padding + w) * (count + (negative ? 1 : 0)) - padding;
    if (anchor & Graphics::ANCHOR_CENTER) {
        x -= total / 2;
    } else if (anchor & Graphics::ANCHOR_RIGHT) {
        x -= total;
    }
    if (anchor & Graphics::ANCHOR_MIDDLE) {
        y -= h / 2;
    } else if (anchor & Graphics::ANCHOR_BOTTOM) {
        y -= h;
    }
    if (negative) {
        if (seb->GetMaxFrame() > MINUS_FRAME) {
            seb->DrawFrame(g, x, y, resFriend_->img, MINUS_FRAME);
        } else {
            g.SetColor(COLOR_WHITE);
            g.DrawString("-", x + 1, y + 1);
            g.SetColor(COLOR_BLACK);
            g.DrawString("-", x, y);
        }
        x += padding + w;
    }
    for (; divisor > 0; divisor /= 10) {
        seb->DrawFrame(g, x, y, resFriend_->img, static_cast<int>(v / divisor));
        v %= divisor;
        x += padding + w;
    }
}

Rectangle FriendForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int anchor, bool active,
                                  int margin, bool cursor) {
    return apdat_->DrawCommand(g, str, x, y, anchor, active, margin, cursor, this, loopCounter_);
}

Rectangle FriendForm::DrawCommand(Graphics& g, const std::string& str, int x, int y, int w, int anchor,
                                  bool active, bool cursor) {
    return apdat_->DrawCommand_fixedWidth(g, nullptr, str, x, y, w, anchor, active, cursor, this,
                                          loopCounter_);
}

}  // namespace online::social
