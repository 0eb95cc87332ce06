// Lays out the game view, the pad and the banner, and draws them in that order.
#pragma once

#include "framework/app/surface_manager_base.h"
#include "game/forward.h"

namespace game {

class SurfaceManager : public SurfaceManagerBase {
public:
    /// Does nothing the second time.
    static void Setup();
    /// Throws before Setup.
    static SurfaceManager& GetInstance() { return Require(instance_); }

    void AdjustSurfaceLayout() override;
    void Draw(Graphics& g) override;
    void DrawComponents(Graphics& g) override;

    void SetLayoutMode(bool enable) { layoutMode_ = enable; }
    bool IsLayoutMode() const { return layoutMode_; }

    static inline GameView* view_ = nullptr;
    static inline GamePad* gpad_ = nullptr;
    static inline GameBanner* gban_ = nullptr;
    bool wide_ = false;
    bool layoutMode_ = false;  ///< Holds the game view to the height of the logical viewport.

private:
    static inline SurfaceManager* instance_ = nullptr;
};

}  // namespace game
