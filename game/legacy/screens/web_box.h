// A web page shown inside the game screen, in a rectangle of the game's logical coordinates, over the
// device's one web view.
#pragma once

#include <memory>
#include <string>

namespace framework {
class Graphics;
}

namespace legacy::screens {

class WebBox {
public:
    /// Asks the device for its web view.
    WebBox();
    /// Asks for the web view twice, once here and once in the constructor, as the device expects.
    static std::unique_ptr<WebBox> Create();

    /// A logical rectangle, with no drawing origin.
    void SetViewRect(int x, int y, int width, int height);
    /// A logical rectangle drawn through `g`, whose origin is added.
    void SetViewRect(const framework::Graphics& g, int x, int y, int width, int height);
    /// Only an http or https address without control characters is loaded; false for any other.
    bool LoadUrl(const std::string& url);
    void Dispose();
    bool Visible() const;
    void SetVisible(bool visible);
};

}  // namespace legacy::screens
