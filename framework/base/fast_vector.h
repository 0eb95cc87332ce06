// The list of pools and per-frame buffers.
#pragma once

#include "framework/base/vector.h"

namespace framework {

/// A Vector that lets its user choose whether emptying it gives the storage back.
template <class T>
class FastVector : public Vector<T> {
public:
    using Vector<T>::Vector;

    void RemoveAllElements() { *this = FastVector(); }
    /// A list that is rebuilt every frame allocates only when it outgrows its largest size so far.
    void RemoveAllElementsKeep() { Vector<T>::Clear(); }
};

}  // namespace framework
