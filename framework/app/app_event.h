// Application events, delivered to the forms from the top of the stack down.
#pragma once

#include <string>

#include "framework/base/vector.h"

namespace framework {

enum class AppEventType {
    Hidden,   ///< the application went to the background
    Sleep,    ///< never sent
    Browser,  ///< a browser is being opened; the argument is its address
    Exit,     ///< the application ends
    Resume,   ///< the application came back
};

struct AppEvent {
    AppEventType Type;
    Vector<std::string> Args = {};
};

}  // namespace framework
