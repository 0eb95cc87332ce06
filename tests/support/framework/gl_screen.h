// A real GL screen without a window, for tests that look at the pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/canvas.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/graphics/image_atlas_manager.h"
#include "framework/graphics/offscreen.h"
#include "framework/native/orvane_plugin.h"
#include "platform/engine.h"
#include "platform/gpu/camera.h"
#include "platform/gpu/gpu.h"
#include "tests/support/framework/idle_application.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/platform/scratch_data_folder.h"
#include "tests/support/platform/value_scope.h"

namespace framework {

class GlScreenTest : public virtual testing::Test {
protected:
    using Painter = std::function<void(Graphics&)>;
    static constexpr int SIZE = 240;

    GlScreenTest() {
        platform::Engine::Open(
            {.width = SIZE, .height = SIZE, .display = platform::Display::Offscreen, .sound = false});
        // The application's size is read once, and a test before may have had another screen or none.
        OrvanePlugin::ResetResolution();
        application_.emplace();
        Graphics::DepthBits = Offscreen::DepthBits = 24;
    }
    /// An atlas a test made is gone with it, so that the next one finds atlases as a fresh start does.
    ~GlScreenTest() override {
        ImageAtlasManager::GetInstance().Dispose();
        platform::Engine::Close();
    }

    /// Runs one frame, which starts black, and keeps its picture.
    void Paint(const Painter& paint) {
        platform::Gpu::BeginFrame(SIZE, SIZE);
        platform::CameraList::LateUpdate();
        platform::CameraList::RenderAll();
        Graphics::InitGUIGroup();
        Graphics& g = *Canvas::GetInstance().BeginPaint();
        g.GLClear(true, true, true, Graphics::BLACK);
        paint(g);
        Canvas::GetInstance().EndPaint();
        Graphics::EndGUIGroup();
        picture_ = platform::Gpu::ReadScreen();
    }

    /// Every pixel of one painted frame, row by row, for comparing two pictures whole.
    std::vector<int> PaintedPixels(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }

    /// 0xRRGGBB.
    int At(int x, int y) const { return static_cast<int>(picture_.At(x, y).ToArgb() & 0xFFFFFF); }

    /// Allows for the rounding of blending.
    testing::AssertionResult Shows(int x, int y, int rgb) const {
        for (const int shift : {0, 8, 16}) {
            if (std::abs((At(x, y) >> shift & 0xFF) - (rgb >> shift & 0xFF)) <= 2) continue;
            return testing::AssertionFailure()
                   << (testing::Message() << std::hex << At(x, y) << " is not " << rgb);
        }
        return testing::AssertionSuccess();
    }

    /// The box round all that is not black.
    Rectangle Ink() const {
        return InkWhere([](int rgb) { return rgb != 0; });
    }

    /// The box round the pixels whose 0xRRGGBB `wanted` accepts.
    Rectangle InkWhere(const std::function<bool(int rgb)>& wanted) const {
        Rectangle box(SIZE, SIZE, 0, 0);
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) {
                if (!wanted(At(x, y))) continue;
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
            }
        }
        return box.Width() > 0 ? box : Rectangle();
    }

    /// The top-left corner of the picture in the letters of `Picture`.
    std::vector<std::string> Letters(int width, int height) const {
        std::vector<std::string> rows(height, std::string(width, '?'));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                for (const auto& [letter, color] : PALETTE) {
                    if (letter != 'h' && At(x, y) == (color & 0xFFFFFF)) rows[y][x] = letter;
                }
            }
        }
        return rows;
    }

    /// R, G, B and W are opaque, h is half-transparent white, and a dot is clear.
    static std::shared_ptr<Image> Picture(const std::vector<std::string>& rows) {
        std::vector<int> pixels;
        for (const std::string& row : rows) {
            for (const char letter : row) {
                pixels.push_back(std::ranges::find(PALETTE, letter, &std::pair<char, int>::first)->second);
            }
        }
        const int width = static_cast<int>(rows[0].size());
        const int height = static_cast<int>(rows.size());
        auto image = Image::CreateImage(width, height, Image::Format::ARGB32);
        image->SetARGBPixels(0, 0, width, height, pixels);
        return image;
    }

    platform::Bitmap picture_;

private:
    static constexpr std::pair<char, int> PALETTE[] = {{'R', Graphics::RED},   {'G', Graphics::LIME},
                                                       {'B', Graphics::BLUE},  {'W', Graphics::WHITE},
                                                       {'h', int(0x80FFFFFF)}, {'.', 0}};

    platform::ScratchDataFolder folder_;
    const LanguageScope language_;
    const RecordKeyScope recordKey_{};
    const test::ValueScope<int> graphicsDepth_{Graphics::DepthBits};
    const test::ValueScope<int> offscreenDepth_{Offscreen::DepthBits};
    std::optional<IdleApplication> application_;
};

inline void PrintTo(const Rectangle& r, std::ostream* out) {
    *out << r.left << "," << r.top << " to " << r.right << "," << r.bottom;
}

}  // namespace framework
