// The process's memory.
#pragma once

#include <cstdint>

namespace framework {

class JRuntime {
public:
    static JRuntime& GetRuntime();

    /// In bytes.
    int64_t FreeMemory() const;
    /// There is no collector; this hands freed heap pages back to the system.
    void Gc() const;
};

}  // namespace framework
