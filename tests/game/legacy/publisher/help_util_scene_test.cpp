/*
 * Checks scene helpers with plain values: float comparison, the point where a line leaves a
 * rectangle, touch queries with no finger down, and static calls passed on to the installed device
 * activity. The last test swaps in a fake activity that counts calls, and compares the count with
 * the captured log.
 */
#include "game/legacy/publisher/help_util_scene.h"

#include <gtest/gtest.h>

#include "game/legacy/publisher/plain_log.h"
#include "platform/input.h"

namespace legacy::publisher {
namespace {

TEST(HelpUtilScene, ComparesFloatsWithinATenThousandth) {
    // The differences, 0.00005 and 0.0002, lie on either side of the tolerance.
    EXPECT_TRUE(HelpUtilScene::FloatEquals(1.0f, 1.00005f));
    EXPECT_FALSE(HelpUtilScene::FloatEquals(1.0f, 1.0002f));
}

TEST(HelpUtilScene, FindsWhereALineFromTheCentreLeavesTheRectangle) {
    const Rect square{0, 0, 10, 10};
    // A row holds the two ends, whether the border is crossed, and the expected point. For (5,5)
    // to (6,25) the top is reached after 5 of 20 units in y, so x is 5 + 5/20 = 5.25. For (5,5) to
    // (-10,0) the left edge comes after 5 of 15 units in x, so y is 5 - 5/3 = 3.33.
    const struct {
        Vec3 a, b;
        bool crosses;
        Vec3 point;
    } cases[] = {
        {{5, 5, 0}, {20, 5, 0}, true, {10, 5, 0}},  // horizontal
        {{5, 5, 0}, {-20, 5, 0}, true, {0, 5, 0}},
        {{5, 5, 0}, {5, -20, 0}, true, {5, 0, 0}},  // vertical
        {{5, 5, 0}, {5, 30, 0}, true, {5, 10, 0}},
        {{5, 5, 0}, {20, 20, 0}, true, {10, 10, 0}},  // not steeper than the ratio: the right edge
        {{5, 5, 0}, {6, 25, 0}, true, {5.25f, 10, 0}},
        {{5, 5, 0}, {6, -15, 0}, true, {5.25f, 0, 0}},
        {{5, 5, 0}, {-10, 0, 0}, true, {0, 3.3333333f, 0}},
        {{1, 1, 0}, {2, 2, 0}, false, {0, 0, 0}},    // both inside
        {{20, 1, 0}, {30, 2, 0}, false, {0, 0, 0}},  // both outside
    };
    for (const auto& c : cases) {
        // Starting from nines shows that the point is overwritten with zeros even when nothing is
        // crossed.
        Vec3 point{9, 9, 9};
        EXPECT_EQ(HelpUtilScene::Intersect(square, c.a, c.b, point), c.crosses) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(point.x, c.point.x, 1e-4) << c.b.x << "," << c.b.y;
        EXPECT_NEAR(point.y, c.point.y, 1e-4) << c.b.x << "," << c.b.y;
        EXPECT_EQ(point.z, 0);
    }
}

TEST(HelpUtilScene, WithoutAFingerDownNothingIsPressed) {
    // Touches are shared by the whole process, so a finger left down elsewhere would make the
    // checks below meaningless.
    ASSERT_TRUE(platform::Input::GetTouches().empty()) << "a touch was left down before the test";
    EXPECT_FALSE(HelpUtilScene::GetButtonState(true));
    EXPECT_FALSE(HelpUtilScene::GetButtonState(false));
    EXPECT_EQ(HelpUtilScene::GetButtonPosition(), (Vec3{}));
}

/// A device with one class and one static method.
struct DeviceClasses : platform::Activity {
    void Call(const std::string&, const std::vector<platform::ActivityArgument>&) override {}
    std::optional<std::string> CallStatic(const std::string& className, const std::string& method,
                                          const std::vector<platform::ActivityArgument>&) override {
        // An unknown class or method throws before the counter moves, like a call that fails on
        // the device.
        if (className != "org.example.Tools" || method != "vibrate") throw std::invalid_argument(method);
        ++calls;
        return std::nullopt;
    }
    int calls = 0;
};

TEST(NativeCalls, LogsOnlyACallThatWentThrough) {
    auto classes = std::make_unique<DeviceClasses>();
    // The reference is taken before ownership moves to the platform, so the counter can still be
    // read.
    DeviceClasses& device = *classes;
    platform::Activity::Install(std::move(classes));
    const PlainLogCapture plain;
    HelpUtilScene::AndroidNativeCallStatic("org.example.Tools", "vibrate", {});
    EXPECT_EQ(device.calls, 1);
    // The exception reaches the caller and leaves no log line, hence the single line expected
    // below.
    EXPECT_THROW(HelpUtilScene::AndroidNativeCallStatic("org.example.Tools", "missing", {}), std::exception);
    EXPECT_EQ(plain.Lines(), std::vector<std::string>{"org.example.Tools Method [vibrate] called"});
    // Removes the fake so that later tests do not call into it.
    platform::Activity::Install(nullptr);
}

}  // namespace
}  // namespace legacy::publisher
