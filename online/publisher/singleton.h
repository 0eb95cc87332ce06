#pragma once

// The single-instance base of the publisher layer's hub and status machine.

#include <memory>

#include "online/publisher/debug.h"

namespace online::publisher {

/// T needs a constructor without arguments. A second T made directly fails the base's check.
template <class T>
class Singleton {
public:
    static T& Instance() {
        if (!_instance || CallNum == 0) {
            CallNum = 1;
            _instance.reset(new T());
        }
        return *_instance;
    }
    /// Null until the first Instance.
    static T* Existing() { return _instance.get(); }
    /// Drops the instance, so that the next Instance makes a new one; for a fresh start in tests.
    static void Forget() {
        CallNum = 0;
        _instance.reset();
    }

protected:
    Singleton() { Debug::Assert(_instance == nullptr, "Singleton can only has one instance."); }

private:
    static inline int CallNum = 0;
    static inline std::unique_ptr<T> _instance;
};

}  // namespace online::publisher
