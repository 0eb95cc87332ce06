// Building nested arrays of a given shape.
#pragma once

#include "framework/base/vector.h"

namespace framework {

class JTool {
public:
    /// MakeArray<Vector<Vector<int>>>({2, 3}) is two rows of three zeros. Levels that `counts` does
    /// not reach stay empty.
    template <class T>
    static T MakeArray(const Vector<int>& counts) {
        T array{};
        MakeArrayRecursive(array, counts, 0);
        return array;
    }

private:
    template <class Element>
    static void MakeArrayRecursive(Vector<Element>& array, const Vector<int>& counts, int index) {
        if (index >= counts.Size()) return;
        Element element{};
        if constexpr (requires { MakeArrayRecursive(element, counts, index); }) {
            MakeArrayRecursive(element, counts, index + 1);
        }
        array = Vector<Element>::Filled(counts[index], element);
    }
};

}  // namespace framework
