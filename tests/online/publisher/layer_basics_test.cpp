/*
 * Pins the small services the publisher layer rests on: the event bus, countdown timers, the
 * status machine, the error log and its console, stored server data, conversions and screen
 * placement. Much of this lives in statics or singletons, and events are delivered inside the
 * Notify call, so results can be read right after it. Time is driven by a virtual clock that the
 * tests advance by hand before calling Update. Tests that change global input or screen state put
 * it back at the end.
 */
#include <gtest/gtest.h>

#include "online/publisher/conversions.h"
#include "online/publisher/help_util.h"
#include "online/publisher/ui_place_util.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/screen.h"
#include "platform/threads.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

using EventBus = PublisherTest;

// First delivery: the first handler removes itself and the third and adds a new one, then the
// second runs, which gives "12". The removed third is skipped although its turn had not come, and
// the newcomer waits for the next delivery, which appends "2L".
TEST_F(EventBus, ADeliveryCallsThoseStillListedAtTheirTurn) {
    std::string calls;
    const auto first = EventManager::Subscribe("MonoEvent:MonoQuit");
    const auto second = EventManager::Subscribe("MonoEvent:MonoQuit");
    const auto third = EventManager::Subscribe("MonoEvent:MonoQuit");
    std::shared_ptr<ISubscriber> late;
    first->Handler([&](const EventArguments&) {
        calls += "1";
        first->Unsubscribe();
        third->Unsubscribe();
        late = EventManager::Subscribe("MonoEvent:MonoQuit");
        late->Handler([&](const EventArguments&) { calls += "L"; });
    });
    second->Handler([&](const EventArguments&) { calls += "2"; });
    third->Handler([&](const EventArguments&) { calls += "3"; });
    MonoEventPublisher().NotifyMonoQuit();
    EXPECT_EQ(calls, "12");
    MonoEventPublisher().NotifyMonoQuit();
    EXPECT_EQ(calls, "122L");

    EventManager::Notify("monoevent:monoquit");
    EXPECT_EQ(calls, "122L") << "names match exactly";
    second->Unsubscribe();
    late->Unsubscribe();
    // Removing a subscriber twice must do no harm.
    late->Unsubscribe();
    EXPECT_FALSE(EventManager::HasSubscribers("MonoEvent:MonoQuit"));
    EventManager::Subscribe("MonoEvent:MonoQuit");
    MonoEventPublisher().NotifyMonoQuit();  // a subscriber without a handler is silent
    EXPECT_EQ(calls, "122L");
}

TEST_F(EventBus, AHandlersExceptionEndsTheDeliveryAndReachesTheCaller) {
    int later = 0;
    EventManager::Subscribe("X:Y")->Handler([](const EventArguments&) { throw std::runtime_error("boom"); });
    const auto after = EventManager::Subscribe("X:Y");
    after->Handler([&](const EventArguments&) { ++later; });
    // Notify does not catch, so the exception ends the loop before the second subscriber's turn.
    EXPECT_THROW(EventManager::Notify("X:Y"), std::runtime_error);
    EXPECT_EQ(later, 0);
}

TEST_F(EventBus, ACountdownTicksEachSecondClampsAtZeroAndEndsOnce) {
    platform::Clock::UseVirtual(1);
    CDTiming timer("cd");
    // Despite its name, the field holds the milliseconds still left, not a point in time.
    timer.coolingEndTime = 2500;
    std::vector<int64_t> ticks;
    int ends = 0;
    timer.updateDel = [&](int64_t left) { ticks.push_back(left); };
    // Adds one only when the callback receives exactly zero, so an unclamped -500 would not be
    // counted.
    timer.endDel = [&](int64_t left) { ends += left == 0; };
    // The loop covers 5000 ms in steps of 50. Ticks fall after 1000, 2000 and 3000 ms, leaving
    // 1500, 500 and, clamped from -500, 0. The remaining two seconds must add neither a tick nor a
    // second end.
    for (int frame = 0; frame < 100; ++frame) {
        platform::Clock::Advance(50);
        timer.Update();
    }
    EXPECT_EQ(ticks, (std::vector<int64_t>{1500, 500, 0}));
    EXPECT_EQ(ends, 1);

    CDTiming away;
    away.coolingEndTime = 2500;
    away.endDel = [&](int64_t) { ++ends; };
    // Losing focus changes nothing. Regaining it takes off the 4000 ms spent away, more than the
    // 2500 left, so the timer ends at once without an Update.
    away.OnAppFocus({false, int64_t{4000}});
    EXPECT_EQ(away.coolingEndTime, 2500);
    away.OnAppFocus({true, int64_t{4000}});
    EXPECT_TRUE(away.isEndTiming);
    EXPECT_EQ(ends, 2);
}

TEST_F(EventBus, ALongFrameCatchesUpOneSecondPerFrame) {
    platform::Clock::UseVirtual(1);
    CDTiming timer;
    timer.coolingEndTime = 10000;
    // A gap of 3500 ms is worked off by one second per Update: 9000, 8000, 7000. The fourth call
    // finds only 500 ms and takes nothing.
    platform::Clock::Advance(3500);
    timer.Update();
    timer.Update();
    EXPECT_EQ(timer.coolingEndTime, 8000);
    timer.Update();
    timer.Update();
    EXPECT_EQ(timer.coolingEndTime, 7000) << "half a second is kept for later";
}

TEST_F(EventBus, TheDataManagerStepsEveryTimerOnceAFrame) {
    platform::Clock::UseVirtual(1);
    GameDataManager manager;
    for (int i = 0; i < 2; ++i) {
        manager.cdTimings.push_back(std::make_shared<CDTiming>());
        manager.cdTimings.back()->coolingEndTime = 2500;
    }
    platform::Clock::Advance(1000);
    manager.Update();
    EXPECT_EQ(manager.cdTimings[0]->coolingEndTime, 1500);
    EXPECT_EQ(manager.cdTimings[1]->coolingEndTime, 1500);
}

using StatusMachine = PublisherTest;

TEST_F(StatusMachine, TheLoginStateSwitchesAtOnceAndOthersWaitPaused) {
    std::vector<std::string> events;
    for (const char* name : {"GameStatus:GameStateInvalid", "GameStatus:GameStateLogin"}) {
        // The returned subscriber is dropped here, so the test relies on the event manager to keep
        // it. The name is captured by value because the loop variable changes.
        EventManager::Subscribe(name)->Handler(
            [&events, name](const EventArguments&) { events.push_back(name); });
    }
    GameStatusManager& machine = GameStatusManager::Instance();
    // Update has to cope with a machine that is not yet initialized.
    machine.Update();
    machine.Initialize();
    machine.SetGameState(GAME_STATE_INVALID);
    EXPECT_FALSE(machine.IsPaused());
    EXPECT_EQ(machine.GetCurrentStatus(), nullptr);
    machine.SetGameState(GAME_STATE_LOGIN);
    EXPECT_EQ(machine.GetCurrentStatus(), &machine.GetLoginStatus());
    // Setting the login state again counts as a full switch: the event is sent a second time and
    // login becomes the last status too.
    machine.SetGameState(GAME_STATE_LOGIN);
    EXPECT_EQ(machine.GetLastStatus(), &machine.GetLoginStatus());
    EXPECT_EQ(events, (std::vector<std::string>{"GameStatus:GameStateInvalid", "GameStatus:GameStateLogin",
                                                "GameStatus:GameStateLogin"}));
    // This state is only noted as the next one. The machine pauses and still reports login as its
    // current state.
    machine.SetGameState(GAME_STATE_ROLE_CREATE);
    EXPECT_TRUE(machine.IsPaused());
    EXPECT_EQ(machine.GetNextGameState(), GAME_STATE_ROLE_CREATE);
    EXPECT_EQ(machine.GetGameState(), GAME_STATE_LOGIN);
    EXPECT_THROW(GameStatusManager(), AssertExpeption) << "one instance only";
}

// The trailing blank in "in " makes the order and number of both events visible in one string.
TEST_F(StatusMachine, TheMainStatusAnnouncesEnteringAndLeaving) {
    std::string seen;
    EventManager::Subscribe("MainStatus:EnterMainView")->Handler([&](const EventArguments&) {
        seen += "in ";
    });
    EventManager::Subscribe("MainStatus:LeaveMainView")->Handler([&](const EventArguments&) {
        seen += "out";
    });
    MainStatus main;
    main.Initialize();
    main.Release();
    EXPECT_EQ(main.GetName(), "MainStatus");
    EXPECT_EQ(seen, "in out");
}

using ErrorLog = PublisherTest;

// The log file is opened lazily. Log leaves the old text in place, the first warning empties the
// file without writing to it, and errors are then appended. The captured log receives all three
// levels, so it is used to check lines that must not reach the file.
TEST_F(ErrorLog, OnlyErrorsReachTheFileWhichEachRunStartsAfresh) {
    const std::string path = Debug::GetWriteLogFilename();
    const std::string old = "last run\n";
    platform::Files::Write(path, std::span(reinterpret_cast<const uint8_t*>(old.data()), old.size()));
    Debug::Log("nothing at all");
    EXPECT_EQ(platform::Files::Read(path)->size(), old.size()) << "a silent trace opens nothing";
    Debug::LogWarning(nullptr);
    EXPECT_TRUE(platform::Files::Read(path)->empty()) << "the first level query truncates it";
    EXPECT_TRUE(log.back().ends_with("] [Warning]  null")) << log.back();
    Debug::LogError();
    // Arguments are written one after another, each behind a blank, and a bool appears as "True".
    Debug::LogError("lost", 7, true);
    // The width 3 pads on the left, so "b" becomes "  b".
    Debug::LogFormat("{0}-{1,3}|", {"a", "b"});
    const auto bytes = platform::Files::Read(path);
    const std::string text(bytes->begin(), bytes->end());
    EXPECT_NE(text.find("] [Error] \n"), std::string::npos) << text;
    EXPECT_NE(text.find("] [Error]  lost 7 True\n"), std::string::npos) << text;
    EXPECT_TRUE(log.back().ends_with("] [Log] a-  b|")) << log.back();
    EXPECT_EQ(text.find("a-"), std::string::npos);
    EXPECT_THROW(Debug::Assert(false, "mRefCount > 0"), AssertExpeption);
}

TEST_F(ErrorLog, TheLastRunThatLoggedAnythingIsKeptBesideThisRunsLog) {
    // "(none)" tells a missing file from an empty one, a difference the checks below depend on.
    const auto text = [](const std::string& path) {
        const auto bytes = platform::Files::Read(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
    };
    const std::string current = Debug::GetWriteLogFilename(), previous = Debug::GetPreviousLogFilename();
    // One call plays a whole run: Reset forgets the open file, and the warning opens it again
    // without adding text. LogError is left out when there are no arguments, because even an empty
    // call writes an error line.
    const auto run = [](auto... objects) {
        Debug::Reset();
        Debug::LogWarning("a start");
        if constexpr (sizeof...(objects) > 0) Debug::LogError(objects...);
    };
    run("the store was damaged");
    EXPECT_EQ(text(previous), "(none)") << "a first run has no last run";
    run();
    EXPECT_NE(text(previous).find("[Error]  the store was damaged\n"), std::string::npos) << text(previous);
    EXPECT_EQ(text(current), "");
    // The run before this one left an empty log, so the kept copy must still be that of the
    // damaged store.
    run();
    EXPECT_NE(text(previous).find("the store was damaged"), std::string::npos)
        << "a run that logged nothing does not push it out";
    run("a later fault");
    // Only now does the later fault, logged by the previous run, replace the older copy.
    run();
    EXPECT_EQ(text(previous).find("the store was damaged"), std::string::npos);
    EXPECT_NE(text(previous).find("a later fault"), std::string::npos);
}

TEST_F(ErrorLog, LinesFromWorkersArriveWholeAndOneAtATime) {
    constexpr int WORKERS = 4, LINES = 200;
    platform::Threads::ForEachAtOnce(WORKERS, [](int worker) {
        for (int i = 0; i < LINES; ++i) Debug::LogError("worker", worker);
    });
    int lines = 0;
    // Each captured line counts once at most, so two messages merged into one line, or one torn
    // apart, would bring the total below 800.
    for (const std::string& line : log) lines += line.find("] [Error]  worker ") != std::string::npos;
    EXPECT_EQ(lines, WORKERS * LINES);
}

TEST_F(ErrorLog, TheConsolePagesBy25AndFollowsTheNewestAtTheEnd) {
    QKConsole console;
    console.PageUp();
    EXPECT_EQ(console.m_lastEntry, 0);
    console.m_logs.resize(60);
    // The value -1 means following the newest entry, and paging down from there stays put.
    console.m_lastEntry = -1;
    console.PageDown();
    console.LineDown();
    EXPECT_EQ(console.m_lastEntry, -1);
    // Paging up from the newest of 60 entries starts at index 59, and 59 - 25 = 34.
    console.PageUp();
    EXPECT_EQ(console.m_lastEntry, 34);
    console.LineUp();
    EXPECT_EQ(console.m_lastEntry, 33);
    console.m_lastEntry = 59;
    // Stepping past the last index, 59, returns to following instead of stopping at 60.
    console.LineDown();
    EXPECT_EQ(console.m_lastEntry, -1);
}

TEST_F(ErrorLog, TheConsoleComponentPagesOneStepAFrameWithTheKeys) {
    auto& object = platform::SceneObject::Create("Debug");
    object.AddChild("Console");
    auto& debug = object.AddComponent<QKDebug>();
    EXPECT_TRUE(debug.m_console.m_logs.empty());
    EXPECT_EQ(debug.m_console.m_lastEntry, -1);
    debug.m_console.m_logs.resize(60);

    using platform::Input;
    using platform::KeyCode;
    // The key has to be injected before Sample, since Update sees the input as it was last
    // sampled.
    const auto frame = [&](KeyCode key, bool down) {
        Input::InjectKey(key, down);
        Input::Sample(0.05f);
        debug.Update();
    };
    frame(KeyCode::BackQuote, true);
    EXPECT_EQ(debug.m_console.m_lastEntry, -1);
    frame(KeyCode::PageUp, true);
    EXPECT_EQ(debug.m_console.m_lastEntry, 34);
    // Page Up held is no new press, and Page Down wins over a held arrow.
    frame(KeyCode::UpArrow, true);
    EXPECT_EQ(debug.m_console.m_lastEntry, 33);
    // No new sample is taken, yet the held arrow moves one more line, from 33 to 32.
    debug.Update();
    EXPECT_EQ(debug.m_console.m_lastEntry, 32);
    // 32 + 25 = 57; had the arrow that is still held counted as well, the result would be 56.
    frame(KeyCode::PageDown, true);
    EXPECT_EQ(debug.m_console.m_lastEntry, 57);
    Input::ReleaseAll();
}

using ServerData = PublisherTest;

struct LoginReply {
    // The virtual destructor makes the type polymorphic, so an object behind a base pointer can be
    // told apart by its real type.
    virtual ~LoginReply() = default;
    int code = 0;
};
struct SpecialLoginReply : LoginReply {};
struct HeartbeatReply {};

TEST_F(ServerData, EachTypeKeepsItsLatestObjectInThePlaceOfItsFirst) {
    auto first = std::make_shared<LoginReply>();
    auto second = std::make_shared<LoginReply>();
    second->code = 2;
    GameDataManager::SetServerData(first);
    GameDataManager::SetServerData(std::make_shared<HeartbeatReply>());
    GameDataManager::SetServerData(second);
    // A null pointer neither adds an entry nor replaces the heartbeat already stored.
    GameDataManager::SetServerData(std::shared_ptr<HeartbeatReply>());
    EXPECT_EQ(GameDataManager::ServerDataCount(), 2u);
    EXPECT_EQ(GameDataManager::GetServerData<LoginReply>()->code, 2);
    // The static type is the base, but the object is filed under its real type. It becomes a third
    // entry, and the plain reply keeps its code 2.
    GameDataManager::SetServerData(std::shared_ptr<LoginReply>(std::make_shared<SpecialLoginReply>()));
    EXPECT_EQ(GameDataManager::ServerDataCount(), 3u) << "only the exact type matches";
    EXPECT_EQ(GameDataManager::GetServerData<LoginReply>()->code, 2);
}

TEST_F(ServerData, ReadyAtOnceWithoutUpgradesAndAReleaseTooManyFails) {
    CreateGlobalScript();
    Frame();
    EXPECT_TRUE(Globals::Instance().MGameDataManager->hasInit);
    RefCountObject loader;
    loader.AddRef();
    loader.ReleaseRef();
    // The count is already back at 0, and the failed release must not push it to -1.
    EXPECT_THROW(loader.ReleaseRef(), AssertExpeption);
    EXPECT_EQ(loader.RefCount(), 0);
}

TEST(SmallUtilities, ConvertAsTheirRulesSay) {
    EXPECT_EQ(DataHelper::GetMD5HashFromByteArry(framework::Bytes{}), "1B2M2Y8AsgTpgAmY7PhCfg==");
    // An absent array gives an empty text, whereas an array of zero bytes is still hashed.
    EXPECT_EQ(DataHelper::GetMD5HashFromByteArry(std::nullopt), "");
    EXPECT_EQ(PathUtil::UnifyPath("\\Data\\Slot\\"), "data/slot");
    EXPECT_EQ(PathUtil::UnifyPathNoLower("\\Data\\Slot\\"), "Data/Slot");
    // The parts are joined with a slash and lower-cased, but the slash ending the first part is
    // kept, hence the double one.
    EXPECT_EQ(PathUtil::CombinePath({"A/", "B"}), "a//b");
    EXPECT_EQ(PathUtil::CombinePath({}), "");
    // True puts the low byte first, false the high byte.
    EXPECT_EQ(TypeConvertUtil::shortToBytes(0x1234, true), (std::array<uint8_t, 2>{0x34, 0x12}));
    EXPECT_EQ(TypeConvertUtil::shortToBytes(0x1234, false), (std::array<uint8_t, 2>{0x12, 0x34}));
    EXPECT_EQ(TypeConvertUtil::intToBytes(0x01020304, true), (std::array<uint8_t, 4>{4, 3, 2, 1}));
    const struct {
        std::optional<std::string> text;
        int value;
    } numbers[] = {{" 42 ", 42}, {"-7", -7}, {"12a", 9}, {"2147483648", 9}, {"", 9}, {std::nullopt, 9}};
    for (const auto& n : numbers)
        EXPECT_EQ(StrParser::ParseDecInt(n.text, 9), n.value) << n.text.value_or("none");
    EXPECT_EQ(StrParser::ParseStr(std::nullopt, "d"), "d");
    // Unlike an absent text, an empty one is a value and does not take the default.
    EXPECT_EQ(StrParser::ParseStr("", "d"), "");
}

TEST(SmallUtilities, PathsFromTheRootMatchOnlyALowerCaseFirstPart) {
    platform::SceneObject root("Root");
    platform::SceneObject& child = root.AddChild("Panel").AddChild("Button");
    // The object is named "Root", yet the path must say "root". Later parts keep their case, and
    // backslashes or outer separators are tolerated.
    EXPECT_EQ(ObjectUtil::GetTransFromRoot(root, "root"), &root);
    EXPECT_EQ(ObjectUtil::GetTransFromRoot(root, "\\root\\Panel\\Button\\"), &child);
    EXPECT_EQ(ObjectUtil::GetTransFromRoot(root, "Root/Panel"), nullptr);
    EXPECT_EQ(ObjectUtil::GetTransFromRoot(root, "root/Missing"), nullptr);
}

TEST(TimeTexts, ServerTimesReadInTheLocalZoneAndSpansInMilliseconds) {
    // A repeatable run keeps its clock in UTC.
    platform::Clock::UseVirtual(1);
    EXPECT_EQ(HelpUtil::JsTime2CSharp(0), "1970-01-01 00:00:00");
    // One millisecond before the epoch rounds down to the previous second; cutting towards zero
    // would show 00:00:00.
    EXPECT_EQ(HelpUtil::JsTime2CSharp(-1), "1969-12-31 23:59:59");
    EXPECT_EQ(HelpUtil::JsTime2CSharp(1700000000123), "2023-11-14 22:13:20");

    platform::Clock::UseVirtual(1);
    const int64_t now = platform::Clock::NowMillis();
    EXPECT_EQ(HelpUtil::GetTimeSpan(now - 1500), 1500);
    EXPECT_EQ(HelpUtil::GetTimeSpan(now + 1500), -1500);
    // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold, so the span comes
    // out one lower.
    EXPECT_EQ(HelpUtil::GetTimeSpan(now - 16777217), 16777216) << "in the steps a float holds";
    // Half of INT64_MIN keeps the subtraction itself within 64 bits; the huge span is then capped
    // at the largest int.
    EXPECT_EQ(HelpUtil::GetTimeSpan(INT64_MIN / 2), INT32_MAX) << "the first focus, from the year 1";
}

TEST(Placement, ElementsKeepToTheirCornerWhateverTheScreen) {
    const int width = platform::Screen::GetWidth();
    const int height = platform::Screen::GetHeight();
    // Positions are measured from the screen's centre. At 960 x 640 the left edge is -480, and
    // half the width, 50, plus the margin of 10 gives -420; at the top, 320 - 25 - 20 = 275. Other
    // screens scale by the smaller ratio to 960 x 640: 1920 x 1080 gives 1.6875 rather than 2, and
    // 1280 x 1280 gives 4/3 rather than 2.
    const struct {
        int w, h;
        EZUIPlaceUtil::EPlaceType type;
        float x, y, scaleX;
    } cases[] = {
        {960, 640, EZUIPlaceUtil::LeftTop, -420, 275, 1},
        {960, 640, EZUIPlaceUtil::RightBottom, 420, -275, 1},
        {1920, 1080, EZUIPlaceUtil::BeyondLeftTop, -1072.84375f, 540 - 50 * 1.6875f / 2 - 20 * 1.6875f,
         1.6875f},
        {960, 640, EZUIPlaceUtil::Left, 0, 0, 1},
        {1280, 1280, EZUIPlaceUtil::StrethHorizontal, 7, 50 * 4.0f / 3 / 2 + 20 * 4.0f / 3 - 640,
         1280 / 960.0f},
    };
    for (const auto& c : cases) {
        platform::Screen::SetResolution(c.w, c.h);
        platform::SceneObject element("element");
        // Distinct start values show which axes are left alone: z stays 9 throughout, and the
        // horizontal stretch keeps x at 7.
        element.localPosition = {7, 8, 9};
        auto& place = element.AddComponent<EZUIPlaceUtil>();
        place.size = {100, 50};
        place.place = {c.type, {10, 20}};
        place.Start();
        EXPECT_NEAR(element.localPosition.x, c.x, 0.01) << c.type;
        EXPECT_NEAR(element.localPosition.y, c.y, 0.01) << c.type;
        EXPECT_EQ(element.localPosition.z, 9) << c.type;
        EXPECT_NEAR(element.localScale.x, c.scaleX, 0.0001) << c.type;
    }
    // The resolution is global, so the size read at the top is restored for later tests.
    platform::Screen::SetResolution(width, height);
}

}  // namespace
}  // namespace online::publisher
