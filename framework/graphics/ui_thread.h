// Textures, typefaces and audio belong to the UI thread.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/threads.h"

namespace framework {

/// Has the application run `work` on the UI thread and waits for it; its exception reaches the caller.
void HandToUiThread(const std::function<void()>& work);

/// The result of `work`, run on the UI thread. Costs next to nothing when called there.
template <class Work>
std::invoke_result_t<Work&> OnUiThread(Work work) {
    if (platform::Threads::IsMainThread()) return work();
    if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
        HandToUiThread(work);
    } else {
        std::invoke_result_t<Work&> result{};
        HandToUiThread([&] { result = work(); });
        return result;
    }
}

}  // namespace framework
