#include "online/maker/web_box_plugin.h"

#include "framework/native/plugin_call.h"

namespace online::maker {

using framework::native::OnUiThread;
using framework::native::ThePlugin;

// The web view has no stand-in off the device, so unlike the other bridges these never test the build.

bool WebBoxPlugin::Create() {
    return OnUiThread([] {
        ThePlugin().CreateWebBox();
        return true;
    });
}

void WebBoxPlugin::SetViewRect(int x, int y, int width, int height) {
    OnUiThread([&] { ThePlugin().SetWebBoxRect(x, y, width, height); });
}

void WebBoxPlugin::LoadUrl(const std::string& url) {
    OnUiThread([&] { ThePlugin().LoadWebBoxUrl(url); });
}

bool WebBoxPlugin::Visible() {
    return OnUiThread([] { return ThePlugin().IsWebBoxVisible(); });
}

void WebBoxPlugin::SetVisible(bool visible) {
    OnUiThread([&] { ThePlugin().SetWebBoxVisible(visible); });
}

void WebBoxPlugin::Dispose() {
    OnUiThread([] { ThePlugin().DisposeWebBox(); });
}

}  // namespace online::maker
