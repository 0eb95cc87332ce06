// The menu's second view: one of the image atlases that the drawing layer packs, over a checkerboard.
#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas.h"
#include "framework/graphics/image_atlas_manager.h"
#include "game/debug/debug_form.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"

namespace game {

namespace {

constexpr int PICTURE_SIZE = 240;
constexpr int PICTURE_TOP_FROM_BOTTOM = 260;
constexpr int HEADING = 24;
constexpr int FOOTING = 17;
constexpr int SQUARE = 8;
constexpr int ARROW_WINDOW = 230;
constexpr int ARROW_PAGES = 3;

}  // namespace

// The rows and the page row are rebuilt on each call, before the early return, so the menu stays
// complete even when there is no atlas to choose.
bool DebugForm::Update_atlas() {
    TEXT_P0 = Rows();
    TEXT_P0.Add(PageRow());
    const int n = ImageAtlasManager::GetInstance().GetAtlasCount();
    // Without this return the remainders below would divide by zero.
    if (n <= 0) return true;
    // Adding n keeps the left operand from going negative: with 4 atlases, left from 0 gives (0 +
    // 4 - 1) % 4 = 3, and right from 3 gives 8 % 4 = 0.
    if (LeftRepeat()) atlasIndex_ = (atlasIndex_ + n - 1) % n;
    if (RightRepeat()) atlasIndex_ = (atlasIndex_ + n + 1) % n;
    return true;
}

void DebugForm::Draw_atlas(Graphics& g) {
    const int w = view_->GetGameWidth();
    const int h = view_->GetGameHeight();
    const ImageAtlasManager& atlases = ImageAtlasManager::GetInstance();
    const int n = atlases.GetAtlasCount();
    g.SetColor(128, 128, 128);
    g.FillRect(0, 0, w, h);
    g.SetColor(255, 255, 255);
    g.DrawString(LT("アトラスID  << <0>/<1> >>", std::to_string(atlasIndex_) + "\t" + std::to_string(n)), 20,
                 10);
    SubForm::Draw_titleBarArrow(g, ARROW_WINDOW, ARROW_WINDOW, 0, ARROW_PAGES, frame_);

    const ImageAtlas* atlas = n < 1 ? nullptr : atlases.GetAtlas(atlasIndex_);
    // The heading and arrows are already drawn at this point, so an empty atlas list still shows
    // them over the grey background.
    if (!atlas || !atlas->GetImage()) return;
    const Image& image = *atlas->GetImage();
    const int iw = image.GetWidth();
    const int ih = image.GetHeight();
    // A view shorter than the layout shrinks the square to fit between the heading and the figures below.
    const int side = std::min(PICTURE_SIZE, h - HEADING - FOOTING);
    // At a height of 320 the square is 240 high and starts at 60. At 200 it shrinks to 159 and
    // starts at 24, ending at 183, which leaves the 17 of FOOTING free.
    const int top = std::max(HEADING, h - PICTURE_TOP_FROM_BOTTOM);
    // A wide atlas keeps its proportions inside the same square.
    const int dw = iw <= ih ? side * iw / ih : side;
    // A 512 by 256 atlas in a square of 240 is drawn 240 wide and 240 * 256 / 512 = 120 high.
    const int dh = iw <= ih ? side : side * ih / iw;
    // The squares are painted before the image so that its transparent pixels show them. When dw
    // or dh is no multiple of 8, the last squares reach past the image edge.
    for (int r = 0; r < dh; r += SQUARE) {
        for (int x = 0; x < dw; x += SQUARE) {
            const int shade = (r / SQUARE + x / SQUARE) % 2 == 1 ? 240 : 255;
            g.SetColor(shade, shade, shade);
            g.FillRect(x, top + r, SQUARE, SQUARE);
        }
    }
    g.DrawScaledImage(atlas->GetImage().get(), 0, top, dw, dh, 0, 0, iw, ih);

    const ImageAtlas::Info info = atlas->GetAtlasInfo();
    // An atlas reporting no pixels shows 0 percent rather than dividing by zero.
    const int percent = info.totalPixels > 0 ? info.usedPixels * 100 / info.totalPixels : 0;
    // The images counted in the total but not in the atlas; the text for them appears only when
    // there are any.
    const int over = info.totalImages - info.atlasImages;
    g.SetColor(255, 255, 255);
    const std::string sheets = LT("枚");
    const std::string overText = over > 0 ? " over[" + std::to_string(over) + sheets + "]" : "";
    g.DrawString("@" + std::to_string(atlasIndex_) + ", pixel[" + Format(percent, 3) + "%] images[" +
                     std::to_string(info.atlasImages) + "/" + std::to_string(info.totalImages) + sheets +
                     "] " + overText,
                 1, h - 1, Graphics::ANCHOR_BOTTOM);
}

}  // namespace game
