/*
 * Checks cool-down timings, which a manager keeps by name and which count down when the
 * application regains focus. BeginCDTiming subscribes a timing to the focus event; each
 * notification with focus then subtracts the time spent away and calls the report or end callback.
 */
#include "game/legacy/publisher/cool_down_timings.h"

#include <gtest/gtest.h>

#include "tests/support/online/publisher_fixture.h"

namespace legacy::publisher {
namespace {

using online::publisher::MonoEventPublisher;

class CoolDownTimingsTest : public online::publisher::PublisherTest {
protected:
    static constexpr const char* FOCUS = "MonoEvent:MonoFocus";
    static std::shared_ptr<CDTiming> Timing(const std::string& name) {
        return std::make_shared<CDTiming>(name);
    }
};

TEST_F(CoolDownTimingsTest, OneTimingPerNameWhateverItsLetterCase) {
    GameDataManager manager;
    const auto first = Timing("Daily"), other = Timing("weekly"), replacement = Timing("DAILY");
    CoolDownTimings::AddCDTiming(manager, first);
    CoolDownTimings::AddCDTiming(manager, other);
    CoolDownTimings::AddCDTiming(manager, replacement);
    // Adding a name that exists in another letter case removes the old timing and appends the new
    // one, so the replacement comes last.
    EXPECT_EQ(CoolDownTimings::GetCDTimings(manager), (std::vector{other, replacement}));
    EXPECT_EQ(CoolDownTimings::EventName(*replacement), "daily");
    // Removal goes by object and not by name: "Daily" is no longer in the list, and the timing
    // that took its name must stay.
    CoolDownTimings::RemoveCDTiming(manager, first);
    EXPECT_EQ(CoolDownTimings::GetCDTimings(manager).size(), 2u);
    CoolDownTimings::RemoveCDTiming(manager, other);
    EXPECT_EQ(CoolDownTimings::GetCDTimings(manager), (std::vector{replacement}));
}

TEST_F(CoolDownTimingsTest, TimeWithoutFocusIsTakenOffOnceHoweverOftenTheTimingStarts) {
    const auto timing = Timing("t");
    std::vector<int64_t> reports;
    int ends = 0;
    const auto report = [&reports](int64_t left) { reports.push_back(left); };
    CoolDownTimings::BeginCDTiming(timing, 90'000, report, [&ends](int64_t) { ++ends; });
    // A second start must not subscribe again. Otherwise 30,000 would be taken off twice, leaving
    // 30,000 instead of 60,000.
    CoolDownTimings::BeginCDTiming(timing, 90'000, report, [&ends](int64_t) { ++ends; });
    MonoEventPublisher().NotifyMonoFocus(true, 30'000);
    EXPECT_EQ(timing->coolingEndTime, 60'000);
    EXPECT_EQ(reports, (std::vector<int64_t>{60'000}));

    // Losing focus subtracts nothing; the time counts when focus returns.
    MonoEventPublisher().NotifyMonoFocus(false, 30'000);
    EXPECT_EQ(timing->coolingEndTime, 60'000);
    MonoEventPublisher().NotifyMonoFocus(true, 90'000);
    // 60,000 - 90,000 would be negative, so the rest stops at 0 and the end callback runs once.
    EXPECT_EQ(timing->coolingEndTime, 0);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(timing->isEndTiming);

    CoolDownTimings::ActiveCDTiming(*timing, 5'000);
    EXPECT_FALSE(timing->isEndTiming);
    EXPECT_EQ(timing->coolingEndTime, 5'000);
    MonoEventPublisher().NotifyMonoFocus(true, 1'000);
    EXPECT_EQ(timing->coolingEndTime, 4'000);
}

TEST_F(CoolDownTimingsTest, ATimingThatIsGoneIsNeverCalledAndLeavesTheBus) {
    auto timing = Timing("t");
    CoolDownTimings::BeginCDTiming(timing, 10'000, nullptr, nullptr);
    // This is the last owner, so the subscription must not keep the timing alive.
    timing.reset();
    MonoEventPublisher().NotifyMonoFocus(true, 1'000);
    EXPECT_FALSE(online::publisher::EventManager::HasSubscribers(FOCUS));
}

}  // namespace
}  // namespace legacy::publisher
