// A value given to a variable that outlives a test, such as a switch or a setting, for one scope only.
#pragma once

#include <atomic>
#include <utility>

namespace test {

/// Sets `variable` to `value` and gives it back what it held when the scope ends, so that the next test of
/// the program finds it as a process of its own would.
template <typename T>
class ValueScope {
public:
    template <typename U>
    ValueScope(T& variable, U&& value) : variable_(variable), saved_(variable) {
        variable_ = std::forward<U>(value);
    }
    /// Only restores, for a variable that the scope changes by other means.
    explicit ValueScope(T& variable) : variable_(variable), saved_(variable) {}
    ~ValueScope() { variable_ = std::move(saved_); }
    ValueScope(const ValueScope&) = delete;
    ValueScope& operator=(const ValueScope&) = delete;

private:
    template <typename V>
    struct Held {
        using Type = V;
    };
    template <typename V>
    struct Held<std::atomic<V>> {
        using Type = V;
    };

    T& variable_;
    typename Held<T>::Type saved_;
};

}  // namespace test
