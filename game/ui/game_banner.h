// The house banner, which may stand in for an advert below the game view. It holds its place in the layout,
// but no screen shows it.
#pragma once

#include <memory>
#include <string>

#include "framework/app/surface_base.h"
#include "framework/base/array.h"
#include "framework/base/j_random.h"
#include "game/forward.h"

namespace game {

class GameBanner : public SurfaceBase {
public:
    static constexpr int NONE = -1;
    static constexpr int BANNER_FRIEND = 0;
    static constexpr int BANNER_AD_OFF = 1;
    /// By banner; those after the first two lead to the maker's site.
    static constexpr Array FILENAMES{"friend_banner_00.png", "ad_off_banner_00.png", "tarvo_banner_00.png",
                                     "tarvo_banner_01.png",  "tarvo_banner_02.png",  "tarvo_banner_03.png",
                                     "tarvo_banner_04.png"};

    static GameBanner& GetInstance();

    /// Changes to another banner, beginning with the friend banner; any failure leaves none.
    void Load();
    void Unload();
    /// On the screen, with no advert in its place.
    bool Visible() const;

    /// The value of the touched region is the banner.
    void OnTouchEvent(const TouchEvent& evt) override;
    void Draw(Graphics&) override {}
    bool IsGameSurface() override { return false; }
    void RotateClear() override {}

    std::shared_ptr<Image> image_;
    int current_ = NONE;
    std::string invitation_;  ///< Composed by a tap on the friend banner.

private:
    bool IsCandidate(int banner, const JarInflater& jar) const;

    static inline GameBanner* instance_ = nullptr;
    JRandom random_;
    std::string friendBanner_;
};

}  // namespace game
