// The friends screens' own drawing kit: the bonus band, command labels and numbers drawn from a digit sprite
// of the screens' pictures. The boxes, lines and the ramp are ShapeKit's.

#include "framework/graphics/graphics.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"
#include "online/social/friend_form.h"

namespace online::social {

namespace {

/// The digit sprite's frame of the minus sign, where it has one.
constexpr int MINUS_FRAME = 45;

}  // namespace

// The two outer bands are 5 pixels high, with 1 pixel lines inside them and the middle in what
// remains. A height of 20 gives a band at 0 to 4, a line at 5, the middle at 6 to 13, a line at 14
// and a band at 15 to 19. Up to a height of 12 nothing is left for the middle, and below 6 nothing
// is drawn.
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

// Frames 0 to 9 of the sprite must be the digits. The size of the first one stands for all, so
// each digit and the minus sign advance x by the same step. With a width of 10 and a padding of 2,
// -120 takes 12 * 4 - 2 = 46 pixels, and a centred anchor moves x left by 23.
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
    // Finds the highest power of ten in the value: 120 ends with a divisor of 100 and a count of
    // 3, and 0 keeps one digit. Dividing the value instead of multiplying the divisor in the test
    // keeps large values from overflowing.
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
        // A sprite too short to hold the minus frame gets a text sign with a white shadow. Either
        // sign takes the place of one digit, as the total width assumed.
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
    // Goes from the highest digit down, the quotient being the frame number; zeros inside the
    // number are drawn too. The loop ends when the divisor 1 becomes 0.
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
