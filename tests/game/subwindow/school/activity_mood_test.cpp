/*
 * Sorts thousands of randomly picked moods by what can be seen of them and compares each group
 * with a table of expected shares, lengths and icon counts. ShapeOf turns a mood into the key of
 * that grouping by ticking a copy, which leaves the caller's mood at its first frame to be timed.
 * A second test covers waiting, which is set by hand instead of drawn.
 */
#include "game/subwindow/school/activity_mood.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "game/world/player.h"

namespace game {
namespace {

// A mood, as the player meets it: how often icons pop (per mille), how long the arms stay up and down in
// one loop of the motion, the face, and how high the member jumps.
using Shape = std::tuple<int, int, int, int, int>;

// Needs a mood that starts with its arms up and lasts into a second loop. The first loop gives the
// two lengths, and the second is used to find the highest lift while the arms are up.
Shape ShapeOf(ActivityMood mood) {
    int up = 0;
    while (mood.GetLook().frame == 1) {
        ++up;
        mood.Tick();
    }
    int down = 0;
    int jump = 0;
    const int face = mood.GetLook().faceFlag;
    // The cap ends the count for a mood whose arms never rise again, such as an endless wait.
    while (mood.GetLook().frame == 0 && down < 100) {
        ++down;
        mood.Tick();
    }
    ActivityMood first = mood;
    for (int t = 0; t < up; ++t, first.Tick()) jump = std::max(jump, std::abs(first.GetLook().lift));
    return {mood.IconRate(), up, down, face, jump};
}

TEST(ActivityMoods, EachMoodHasItsOwnMotionIconsLengthAndShare) {
    struct Row {
        int weight, minLoops, maxLoops, iconRate, minIcons, maxIcons, armsUp, armsDown, face;
        int jump;
    };
    // Fever, good, normal and bad.
    const std::map<Shape, Row> rows = {
        {{800, 12, 10, Player::FLAG_FACE_GLAD, 12}, {5, 3, 9, 800, 1, 3, 12, 10, Player::FLAG_FACE_GLAD, 12}},
        {{225, 4, 4, Player::FLAG_FACE_GLAD, 0}, {22, 11, 26, 225, 1, 2, 4, 4, Player::FLAG_FACE_GLAD, 0}},
        {{90, 6, 6, 0, 0}, {55, 8, 19, 90, 1, 2, 6, 6, 0, 0}},
        {{45, 10, 10, Player::FLAG_FACE_SURPRISE, 0},
         {18, 5, 13, 45, 1, 1, 10, 10, Player::FLAG_FACE_SURPRISE, 0}},
    };
    struct Seen {
        // The minimum starts high and the maximum at zero, so the first pick replaces both.
        int picks = 0, minLoops = 1000, maxLoops = 0, minIcons = 1000, maxIcons = 0;
    };
    std::map<Shape, Seen> seen;
    // At 20000 picks a share of 55 percent strays by about 0.35 points, well inside the 1.5
    // allowed below.
    constexpr int PICKS = 20000;
    for (int i = 0; i < PICKS; ++i) {
        ActivityMood mood(false);
        mood.PickAtRandom();
        const Shape shape = ShapeOf(mood);
        const int loop = std::get<1>(shape) + std::get<2>(shape);
        int length = 0;
        // The longest expected mood is 13 loops of 20 ticks, 260 in all, so the cap is met only by
        // one that fails to end.
        for (; !mood.HasEnded() && length < 1000; ++length) mood.Tick();
        Seen& s = seen[shape];
        ++s.picks;
        EXPECT_EQ(length % loop, 0) << "whole loops only";
        s.minLoops = std::min(s.minLoops, length / loop);
        s.maxLoops = std::max(s.maxLoops, length / loop);
        const int icons = mood.DrawIconNum();
        s.minIcons = std::min(s.minIcons, icons);
        s.maxIcons = std::max(s.maxIcons, icons);
    }
    // An unexpected fifth shape fails here, and a missing one in the loop below.
    ASSERT_EQ(seen.size(), rows.size());
    for (const auto& [shape, row] : rows) {
        ASSERT_TRUE(seen.contains(shape)) << row.iconRate;
        const Seen& s = seen.at(shape);
        EXPECT_NEAR(s.picks * 100.0 / PICKS, row.weight, 1.5) << row.iconRate;
        EXPECT_EQ(s.minLoops, row.minLoops) << row.iconRate;
        EXPECT_EQ(s.maxLoops, row.maxLoops) << row.iconRate;
        EXPECT_EQ(s.minIcons, row.minIcons) << row.iconRate;
        EXPECT_EQ(s.maxIcons, row.maxIcons) << row.iconRate;
    }
}

TEST(ActivityMoods, AWaitHoldsTheArmsDownAndRarelyPopsAnIcon) {
    ActivityMood mood(false);
    mood.WaitFor(7);
    EXPECT_EQ(mood.IconRate(), 30);
    for (int t = 0; t < 7; ++t, mood.Tick()) {
        EXPECT_EQ(mood.GetLook().frame, 0) << t;
        EXPECT_EQ(mood.GetLook().faceFlag, 0) << t;
        EXPECT_FALSE(mood.HasEnded()) << t;
    }
    // The loop ticks after its checks, so the mood is still running at the seventh look and has
    // ended after the seventh tick.
    EXPECT_TRUE(mood.HasEnded());
    // Icons may pop on the second frame of each loop of ten.
    mood.WaitFor(ActivityMood::ENDLESS);
    for (int t = 0; t < 25; ++t, mood.Tick())
        EXPECT_EQ(mood.Is_schoolActivityAnime_effFrame(), t % 10 == 1) << t;
}

}  // namespace
}  // namespace game
