// Checked access: a missing object or a bad index throws, in every build.
#pragma once

namespace framework {

/// Throws std::out_of_range.
[[noreturn]] void ThrowBadIndex(int index, int size);

/// Throws InvalidOperationException: a list was changed while it was being walked.
[[noreturn]] void ThrowChangedWhileWalked();

/// Throws std::logic_error naming the place that needed the object.
[[noreturn]] void ThrowMissingObject(const char* file, int line);

constexpr int CheckIndex(int index, int size) {
    if (index < 0 || index >= size) ThrowBadIndex(index, size);
    return index;
}

/// What a pointer, smart pointer or optional refers to; throws when it is empty.
template <class Pointer>
constexpr auto& Require(Pointer&& pointer, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
    if (!pointer) ThrowMissingObject(file, line);
    return *pointer;
}

}  // namespace framework
