// Under the address sanitizer, the leak check at exit takes what Mesa's software driver keeps in its own
// globals for lost once the last window has unloaded the driver. Keeping the driver loaded for the whole
// process leaves those globals in sight, so that only real leaks are reported.
#include <dlfcn.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr const char* SOFTWARE_DRIVER = "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so";

// Loaded before main runs the tests; a machine without the driver simply has nothing to keep.
[[maybe_unused]] void* const kept = dlopen(SOFTWARE_DRIVER, RTLD_LAZY | RTLD_NODELETE);
#endif

}  // namespace
