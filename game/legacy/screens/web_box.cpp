/*
 * Passes the calls of a WebBox on to the platform plugin, turning logical rectangles into device
 * pixels on the way. A WebBox keeps no state of its own, so all instances steer the same web view.
 * Destroying one does not dispose of the view; the owner has to call Dispose. A refused address
 * never reaches the plugin, so LoadUrl then leaves the view as it was.
 */
#include "game/legacy/screens/web_box.h"

#include "framework/base/log.h"
#include "framework/graphics/graphics.h"
#include "game/legacy/screens/page_links.h"
#include "game/ui/game_view.h"
#include "platform/plugin.h"

namespace legacy::screens {
namespace {

constexpr float PERCENT = 100.0f;
/// Lets an edge a hair short of a whole pixel reach it.
constexpr float ROUNDING = 0.01f;

// The scale is a percentage and the result is cut, not rounded: 3 units at 150 give 4.51 and so 4,
// while 14.995 would reach 15.
int Scaled(int units, float scale) {
    return static_cast<int>(static_cast<float>(units) * scale / PERCENT + ROUNDING);
}

}  // namespace

WebBox::WebBox() {
    platform::Plugin::Get().CreateWebBox();
}

std::unique_ptr<WebBox> WebBox::Create() {
    platform::Plugin::Get().CreateWebBox();
    return std::make_unique<WebBox>();
}

// The pixels are worked out at the time of the call, so a later change of scale or view position
// needs another call.
void WebBox::SetViewRect(int x, int y, int width, int height) {
    const game::GameView& view = game::GameView::GetInstance();
    const float scale = view.GetScaleRatio();
    platform::Plugin::Get().SetWebBoxRect(view.GetX() + Scaled(x, scale), view.GetY() + Scaled(y, scale),
                                          Scaled(width, scale), Scaled(height, scale));
}

void WebBox::SetViewRect(const framework::Graphics& g, int x, int y, int width, int height) {
    SetViewRect(x + g.GetOriginX(), y + g.GetOriginY(), width, height);
}

bool WebBox::LoadUrl(const std::string& url) {
    if (!IsWebPageAddress(url)) {
        framework::Log::Info("not a web page, not loaded: " + url);
        return false;
    }
    platform::Plugin::Get().LoadWebBoxUrl(url);
    return true;
}

void WebBox::Dispose() {
    platform::Plugin::Get().DisposeWebBox();
}

bool WebBox::Visible() const {
    return platform::Plugin::Get().IsWebBoxVisible();
}

void WebBox::SetVisible(bool visible) {
    platform::Plugin::Get().SetWebBoxVisible(visible);
}

}  // namespace legacy::screens
