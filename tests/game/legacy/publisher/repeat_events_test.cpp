/*
 * Drives the repeating-event manager with made-up frame times and checks when callbacks run, how
 * events are numbered and what a throwing callback leaves behind. No clock is involved: time
 * passes only through the seconds given to DoUpdate, so firings can be stated as update numbers.
 */
#include "game/legacy/publisher/repeat_events.h"

#include <gtest/gtest.h>

namespace legacy::publisher {
namespace {

using Type = RepeateEventManager::EventArgsType;

/// The updates (counted from 1) in which the event fired, over `updates` frames of `frame` seconds.
std::vector<int> Firings(RepeateEventManager& events, int updates, float frame) {
    // The new callbacks hold references to these two locals, so the manager must not be updated
    // again after this function returns.
    std::vector<int> fired;
    int update = 0;
    for (auto& [id, event] : events._mEventArgsList)
        event.MDelegate = [&](const std::string&) { fired.push_back(update); };
    // The loop counts in the captured variable itself, so a callback records the update that is
    // running.
    for (update = 1; update <= updates; ++update) events.DoUpdate(frame);
    return fired;
}

TEST(RepeatingEvents, FireAfterTheirWaitAndPause) {
    const struct {
        float limit, pause;
        Type type;
        int times;
        float frame;
        std::vector<int> fired;
        // Traced for the last row: with frames of 0.5 s the 1.0 s wait ends in update 2, update 3
        // is spent on the 0.5 s pause, and updates 4 and 5 make up the next wait, giving 2, 5, 8.
        // Even a pause of 0 costs one update, hence 1, 3, 5, 7 in the first row. A count of 0
        // still fires once before the event is removed.
        bool gone;
    } cases[] = {
        {0, 0, Type::AwaysRepeat, 0, 0.1f, {1, 3, 5, 7}, false},
        {1.0f, 0, Type::TimesRepeat, 1, 0.25f, {4}, true},
        {0, 0, Type::TimesRepeat, 0, 0.1f, {1}, true},
        {1.0f, 0.5f, Type::TimesRepeat, 3, 0.5f, {2, 5, 8}, true},
    };
    for (const auto& c : cases) {
        RepeateEventManager events;
        const int id = events.Add(
            7, c.limit, c.type, c.times, c.pause, [](const std::string&) {}, "x");
        EXPECT_EQ(Firings(events, 8, c.frame), c.fired) << c.limit << " " << c.times;
        EXPECT_EQ(events._mEventArgsList.contains(id), !c.gone);
    }
}

TEST(RepeatingEvents, NumberTheirEventsInOrderOfAdding) {
    RepeateEventManager events;
    std::string got;
    const auto note = [&](const std::string& text) { got += text; };
    EXPECT_EQ(events.Add(0.0f, note, "a"), 1);
    EXPECT_EQ(events.Add(40, 0.0f, Type::AwaysRepeat, 0, note, "b"), 2);
    EXPECT_EQ(events.Add(40, 0.0f, Type::AwaysRepeat, 0, 0.0f, note, "c"), 3);
    events.DoUpdate(0.1f);
    EXPECT_EQ(got, "abc");
    events.Remove(1);
    // Removing an id that is already gone does nothing.
    events.Remove(1);
    events.DoDestroy();
    EXPECT_TRUE(events._mEventArgsList.empty());
    // The numbering goes on after DoDestroy, so an old id is not handed out again.
    EXPECT_EQ(events.Add(0.0f, note, "d"), 4);
}

TEST(RepeatingEvents, AFailingCallbackLeavesItsEventPausedUncounted) {
    RepeateEventManager events;
    int later = 0;
    events.Add(
        0.0f, [](const std::string&) { throw std::runtime_error("no"); }, "");
    events.Add(
        0.0f, [&](const std::string&) { ++later; }, "");
    // The exception leaves DoUpdate at once, so the second event is not reached in this update.
    EXPECT_THROW(events.DoUpdate(0.1f), std::runtime_error);
    const auto& failed = events._mEventArgsList.at(1);
    EXPECT_TRUE(failed.IsEnabled);
    // The count is raised after the callback returns; a throw therefore leaves it at 0.
    EXPECT_EQ(failed.CurrTimeNum, 0);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace legacy::publisher
