// Threads that can be interrupted and compared.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace framework {

class JRunnable {
public:
    virtual ~JRunnable() = default;
    virtual void Run() = 0;
};

/// A handle: copies name the same thread, and dropping the last one leaves the thread running.
/// An exception that escapes the work is reported as a fault.
class JThread {
public:
    static constexpr int NORM_PRIORITY = 0;
    static constexpr int MAX_PRIORITY = 1;
    static constexpr int MIN_PRIORITY = 2;

    /// Names no thread.
    JThread() = default;
    explicit JThread(std::function<void()> start);
    explicit JThread(std::shared_ptr<JRunnable> target);

    void Start();
    /// Makes the thread's current or next Sleep throw ThreadInterruptedException.
    void Interrupt();
    /// Started and not yet finished.
    bool IsAlive() const;
    /// Waits for the end. The UI thread must not join a worker that needs it.
    void Join() const;

    static void Sleep(int64_t millis);
    static void Yield() { Sleep(0); }
    static JThread CurrentThread();
    static bool IsCurrentThread(const JThread& thread) { return thread == CurrentThread(); }
    static bool IsCurrentThread(const JThread* thread) { return thread && IsCurrentThread(*thread); }

    explicit operator bool() const { return thread_ != nullptr; }
    bool operator==(const JThread&) const = default;
    bool Equals(const JThread& other) const { return *this == other; }

private:
    struct State;
    static std::shared_ptr<State>& CurrentState();

    std::shared_ptr<State> thread_;
};

}  // namespace framework
