// The bridge to the plug-in's web view laid over the game screen. Each call runs on the UI thread, and
// a caller on another thread waits for it.
#pragma once

#include <string>

namespace online::maker {

class WebBoxPlugin {
public:
    /// The plug-in class that holds the web view.
    static constexpr const char* CLASS_NAME = "plugin.WebBox";

    /// True once the plug-in has returned.
    static bool Create();
    /// In device pixels.
    static void SetViewRect(int x, int y, int width, int height);
    static void LoadUrl(const std::string& url);
    static bool Visible();
    static void SetVisible(bool visible);
    static void Dispose();
};

}  // namespace online::maker
