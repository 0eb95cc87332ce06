/*
 * Gives access to the process's memory through one shared object.
 */
#include "framework/base/j_runtime.h"

#include <malloc.h>

#include "framework/native/java_plugin.h"

namespace framework {

namespace {

// Initialised at compile time, so other static initialisers can already use it.
constinit JRuntime instance;

}  // namespace

JRuntime& JRuntime::GetRuntime() {
    return instance;
}

int64_t JRuntime::FreeMemory() const {
    return JavaPlugin::FreeMemory();
}

void JRuntime::Gc() const {
    malloc_trim(0);
}

}  // namespace framework
