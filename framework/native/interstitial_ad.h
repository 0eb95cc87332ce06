// A full-screen advert, and the notice shown above everything while one loads.
#pragma once

#include <memory>

namespace platform {
class AdView;
}

namespace framework {

class Graphics;

class InterstitialAd {
public:
    void Dispose() { object_.reset(); }

    /// Draws the notice while `showLoading_` is set. Never throws.
    static void DrawLoading(Graphics& g);

    static inline bool showLoading_ = false;
    std::shared_ptr<platform::AdView> object_;
};

}  // namespace framework
