// A balloon of the digest's feed on a real screen, to compare the speaker beside it with his own drawing.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "game/match/digest_msg.h"
#include "tests/support/framework/gl_screen.h"

namespace game {

class BalloonScreenTest : public framework::GlScreenTest {
protected:
    /// The balloons' top centre, and their width in Japanese.
    static constexpr int OX = 120, OY = 40, WIDTH = 116;

    using Portrait = std::function<void(Graphics& g, int balloonLeft)>;

    std::vector<uint32_t> Pixels() const {
        std::vector<uint32_t> all;
        for (const auto& pixel : picture_.pixels) all.push_back(pixel.ToArgb());
        return all;
    }

    /// `msg` shows its speaker as `portrait` draws him over `nobody`, the same balloon with no speaker, cut
    /// to what lies from 4 left of the balloon to 1 short of its right end and no lower than `shownHeight`.
    void ExpectSpeaker(const DigestMsg& msg, const DigestMsg& nobody, int shownHeight,
                       const Portrait& portrait) {
        Paint([&](Graphics& g) { nobody.Draw(g, OX, OY); });
        const auto alone = Pixels();
        Paint([&](Graphics& g) { msg.Draw(g, OX, OY); });
        const auto drawn = Pixels();
        ASSERT_FALSE(drawn == alone) << "the speaker shows";
        const int left = OX - WIDTH / 2;
        Paint([&](Graphics& g) {
            nobody.Draw(g, OX, OY);
            const framework::ClipScope clip(g, left - 4, OY, WIDTH + 3, shownHeight);
            portrait(g, left);
        });
        EXPECT_TRUE(drawn == Pixels());
    }
};

}  // namespace game
