// Fades to and from black.

#include <algorithm>

#include "game/shell/app_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"

namespace game {
namespace {

// Covers the view with a darkness worked out from the frame alone, so it keeps no state of its
// own. The timed types pop themselves once FADE_TIME_V is reached.
class FadeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (!IsTimed()) return;
        DrawAllForms();
        if (form_.frame_ >= SubForm::FADE_TIME_V) form_.Pop();
    }

    void Draw(Graphics& g) override {
        // The clamp lets a fade that outlives FADE_TIME_V hold its last shade. Halfway, progress
        // is 127, which gives a darkness of 127 when darkening and 128 when clearing.
        const int progress = std::clamp(form_.frame_, 0, SubForm::FADE_TIME_V) * 255 / SubForm::FADE_TIME_V;
        const int darkness = Darkens() ? progress : 255 - progress;
        if (darkness == 0) return;
        if (IsTimed()) {
            const RenderModeScope subtract(g, Graphics::OP_SUB, darkness, 255);
            window_kit::FillView(g, AppData::COLOR_WHITE);
        } else {
            window_kit::FillView(g, Graphics::GetColorOfRGB(0, 0, 0, darkness));
        }
    }

private:
    /// The other two types stay until their opener closes them.
    bool IsTimed() const {
        return form_.type_ == SubForm::TYPE_FADEIN || form_.type_ == SubForm::TYPE_FADEOUT;
    }
    // Go by this test and not by the names: TYPE_FADEIN ends in black and TYPE_FADEOUT starts from
    // it.
    bool Darkens() const {
        return form_.type_ == SubForm::TYPE_FADEIN || form_.type_ == SubForm::TYPE_FADE_OUT2;
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeFadeScreen(SubForm& form) {
    return std::make_unique<FadeScreen>(form);
}

}  // namespace game
