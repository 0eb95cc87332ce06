// What every bridge to the native plugin shares: the build-type test and the hop to the UI thread.
#pragma once

#include <type_traits>
#include <utility>

#include "framework/app/application.h"
#include "framework/io/config.h"
#include "platform/plugin.h"

namespace framework::native {

/// The product build. Every other build answers with defaults and never calls the plugin.
inline bool HasPlugin() {
    return Config::APPLI_TYPE == Config::APPLI_TYPE_ANDROID && !Config::EDITOR;
}

inline platform::Plugin& ThePlugin() {
    return platform::Plugin::Get();
}

/// Runs `work` on the UI thread and hands back its result or its exception.
template <class Work>
auto OnUiThread(Work work) {
    IApplication* app = IApplication::GetCurrentApp();
    return !app || app->CheckUiThread() ? work() : app->RunOnUiThread(std::move(work), true);
}

/// Calls a member of the plugin on the UI thread; nothing in a build without it.
template <class Method, class... Args>
void TellPlugin(Method method, const Args&... args) {
    OnUiThread([&] {
        if (HasPlugin()) (ThePlugin().*method)(args...);
    });
}

/// The same for a query, which in a build without the plugin answers `fallback`.
template <class Method, class... Args>
auto AskPlugin(std::invoke_result_t<Method, platform::Plugin&, const Args&...> fallback, Method method,
               const Args&... args) {
    return OnUiThread([&] { return HasPlugin() ? (ThePlugin().*method)(args...) : fallback; });
}

/// The render resolution in percent of the device's.
inline float ResolutionRatio() {
    const IApplication* app = IApplication::GetCurrentApp();
    return app ? app->GetResolutionScaleRatio() : 100;
}

inline int ToRenderPixels(int devicePixels) {
    return static_cast<int>(static_cast<float>(devicePixels) * ResolutionRatio() / 100 + 0.01f);
}

}  // namespace framework::native
