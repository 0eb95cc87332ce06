// A parameter type for an object that may be absent.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace framework {

/// Borrows an object for the length of a call, however the caller holds it: by value, reference, plain or
/// shared pointer, or not at all.
template <typename T>
class Nullable {
public:
    Nullable(std::nullptr_t) {}
    Nullable(T* object) : object_(object) {}
    Nullable(T& object) : object_(&object) {}
    template <typename U>
    requires std::convertible_to<U*, T*> Nullable(const std::shared_ptr<U>& object) : object_(object.get()) {}

    T* Get() const { return object_; }
    T& operator*() const { return *object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

}  // namespace framework
