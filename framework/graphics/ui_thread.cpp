/*
 * Passes work to the current application, which must exist when a call is made.
 */
#include "framework/graphics/ui_thread.h"

#include "framework/app/application.h"
#include "framework/base/require.h"

namespace framework {

void HandToUiThread(const std::function<void()>& work) {
    Require(IApplication::GetCurrentApp()).RunOnUiThread(work, true);
}

}  // namespace framework
