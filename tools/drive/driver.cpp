/*
 * Plays a script coroutine in step with the engine's frames. The input actions inject their events
 * when called and hand back a task that waits until the game has taken them in. Every wait comes
 * down to NextFrame, which parks the coroutine in waiting_; the frame hook that Run installs
 * resumes it after the frame. There is one such slot, so only one coroutine may wait at a time.
 * FrameWatchdog reads the frame count from its own thread, hence the atomics.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/drawn_texts.h"
#include "framework/text/language.h"
#include "platform/fault.h"
#include "platform/gpu/gpu.h"
#include "platform/overlay.h"

namespace drive {
namespace {

using Clock = std::chrono::steady_clock;
using platform::Engine;
using platform::Input;
using platform::MouseButton;

/// A language list names Japanese in Japanese.
constexpr const char* JAPANESE_OWN_NAME = "日本語";

/// Kana and kanji; symbols such as the middle dot also serve in English.
bool IsJapanese(char16_t c) {
    // The first range ends at U+30FA, just before the middle dot U+30FB; the last begins at
    // U+FF66, just after the half-width dot.
    return (c >= u'ぁ' && c <= u'ヺ') || (c >= u'一' && c <= u'\u9FFF') || (c >= u'ｦ' && c <= u'ﾟ');
}

bool HasJapanese(const std::string& text) {
    // No Japanese letter is ASCII, as most texts of the English game are.
    constexpr auto ascii = [](char c) { return static_cast<unsigned char>(c) < 0x80; };
    if (std::all_of(text.begin(), text.end(), ascii)) return false;
    const std::u16string units = framework::StringEx::ToUtf16(text);
    return std::any_of(units.begin(), units.end(), IsJapanese);
}

void PointAt(PointF at) {
    Input::InjectMouseMove(at.x * PixelScale(), at.y * PixelScale());
}

}  // namespace

void Driver::Run(platform::Application& application, const std::function<Task<>()>& play) {
    // A coroutine lambda reaches its captures through the closure object, so that object needs a
    // name here: it has to outlive every suspension of the task.
    const auto playThenQuit = [&]() -> Task<> {
        co_await Wait(1);
        try {
            co_await play();
        } catch (const std::exception& e) {
            platform::ReportFault(std::string("exception in the driver: ") + e.what());
        }
        Engine::Quit();
    };
    const Task<> playing = playThenQuit();

    framework::DrawnTexts::SetEnabled(true);
    // The time is taken before the driver's own work and the start set again after it, so neither
    // language check nor script counts. The counters change before the task is resumed, which then
    // sees the new frame.
    Engine::SetFrameHook([this] {
        if (recordFrameTime_) {
            platform::Gpu::Finish();
            recordFrameTime_(std::chrono::duration<double, std::milli>(Clock::now() - frameStart_).count());
        }
        ++frames_;
        ended_ = Engine::IsQuitRequested();
        CheckLanguage();
        ResumeWaiting();
        frameStart_ = Clock::now();
    });
    Engine::Run(application);
    Engine::SetFrameHook(nullptr);
    // With ended_ set NextFrame no longer suspends, so a task still parked runs to its end in this
    // last resume.
    ended_ = true;
    ResumeWaiting();
}

void Driver::TimeFrames(std::function<void(double milliseconds)> record) {
    recordFrameTime_ = std::move(record);
}

void Driver::ResumeWaiting() {
    // The slot is emptied first, since the resumed task may park itself again before resume()
    // returns.
    if (waiting_) std::exchange(waiting_, nullptr).resume();
}

void Driver::CheckLanguage() const {
    if (!framework::Language::English()) return;
    for (const Text& shown : VisibleTexts()) {
        if (!HasJapanese(shown.text)) continue;
        std::string rest = framework::StringUtil::Replace(shown.text, JAPANESE_OWN_NAME, "");
        for (const std::string& typed : typed_) rest = framework::StringUtil::Replace(rest, typed, "");
        if (HasJapanese(rest)) platform::ReportFault("Japanese text drawn in English: " + shown.text);
    }
}

FrameWatchdog::FrameWatchdog(const Driver& driver, std::chrono::seconds limit)
    : thread_([&driver, limit](const std::stop_token& stop) {
          constexpr auto CHECK_TIME = std::chrono::seconds(1);
          std::mutex mutex;
          std::condition_variable_any wakeUp;
          int64_t frames = driver.GetFrames();
          auto since = Clock::now();
          std::unique_lock lock(mutex);
          // The predicate is never true, so this sleeps a second at a time but wakes at once when
          // the jthread is asked to stop.
          while (!wakeUp.wait_for(lock, stop, CHECK_TIME, [] { return false; }) && !stop.stop_requested()) {
              const int64_t now = driver.GetFrames();
              if (now != frames || driver.HasEnded()) {
                  frames = now;
                  since = Clock::now();
              } else if (Clock::now() - since > limit) {
                  // The count is of frames that returned: after 41 the stuck one is 42.
                  platform::ReportFault(
                      fmt::format("frame {} has not returned after {} s", frames + 1,
                                  std::chrono::duration_cast<std::chrono::seconds>(limit).count()));
                  std::_Exit(EXIT_FAILURE);
              }
          }
      }) {}

Task<> Driver::Wait(int frames) {
    for (int i = 0; i < frames && !ended_; ++i) {
        NextFrame next{*this};
        co_await next;
    }
}

Task<bool> Driver::WaitUntil(std::function<bool()> condition, int limit) {
    // The condition is tested first, so limit 2 means two frames and three tests, and after the
    // end it still gets one last look.
    for (int i = 0; !condition(); ++i) {
        if (i == limit || ended_) co_return false;
        co_await Wait(1);
    }
    co_return true;
}

Task<> Driver::WaitText(std::string part) {
    const std::function<bool()> isShown = [&] { return IsShown(part); };
    const bool shown = co_await WaitUntil(isShown);
    if (!shown) throw CommandError(fmt::format("\"{}\" did not appear", part));
}

/// The game samples input in one frame and dispatches it in the next.
Task<> Driver::Settle() {
    while (Input::HasPendingEvents() && !ended_) co_await Wait(1);
    co_await Wait(1);
}

Task<> Driver::Down(PointF at) {
    PointAt(at);
    Input::InjectMouseButton(MouseButton::Left, true);
    return Settle();
}

Task<> Driver::Move(PointF to) {
    PointAt(to);
    return Settle();
}

Task<> Driver::Up() {
    Input::InjectMouseButton(MouseButton::Left, false);
    return Settle();
}

Task<> Driver::Tap(PointF at) {
    PointAt(at);
    // Press and release are both queued before a frame passes; Up's task waits for the two
    // together.
    Input::InjectMouseButton(MouseButton::Left, true);
    return Up();
}

Task<> Driver::TapText(std::string part) {
    const auto found = FindTappableText(part);
    if (!found) throw CommandError(fmt::format("\"{}\" is not on the screen", part));
    return Tap(found->box.Centre());
}

Task<> Driver::Wheel(int notches) {
    Input::InjectWheel(notches);
    return Settle();
}

Task<> Driver::Key(platform::KeyCode key) {
    Input::InjectKey(key, true);
    Input::InjectKey(key, false);
    return Settle();
}

Task<> Driver::Type(std::string text) {
    if (!platform::Overlay::TypeAndConfirm(text)) throw CommandError("no text panel is open");
    // Noted before the next frame is drawn, or CheckLanguage would report the player's own words.
    if (HasJapanese(text)) typed_.push_back(text);
    return Settle();
}

}  // namespace drive
