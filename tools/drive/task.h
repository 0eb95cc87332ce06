// Work that spans frames, written as straight-line code. A coroutine is what lets a command go on while
// the game sits inside a blocking dialog.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace drive {

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// Starts when called and runs until it waits for a frame; `co_await` gives its result or its exception.
/// Take parameters by value unless they outlive the task.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle task) noexcept { return task.promise().caller; }
    };

    struct promise_type : TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return handle_.done(); }
    void await_suspend(std::coroutine_handle<> caller) { handle_.promise().caller = caller; }
    T await_resume() {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
        return handle_.promise().Take();
    }

private:
    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace drive
