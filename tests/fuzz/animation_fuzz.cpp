// Reads arbitrary sprite animations and asks every frame for its sprites and bounds, mirrored and not.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/graphics/seb.h"
#include "framework/io/jar_inflater.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

// The frame count comes from the input, so this cap keeps a huge one from stalling the run.
constexpr int FRAMES_ASKED = 64;

/// A few animations of each shipped pack.
fuzz::Seeds ShippedAnimations() {
    constexpr int PER_PACK = 4;
    fuzz::Seeds seeds;
    const std::string folder = platform::Assets::GetFolder() + "/Data";
    for (const std::string& name : platform::Files::List(folder)) {
        if (!name.ends_with(".dat")) continue;
        try {
            const framework::JarInflater pack(*platform::Files::Read(folder + "/" + name));
            int taken = 0;
            for (const std::string& entry : pack.GetFiles()) {
                // The counter moves only for .seb entries, because && stops before it for others.
                // It is already raised when the name is built, so a pack's seeds end in -1 to -4.
                if (entry.ends_with(".seb") && taken++ < PER_PACK)
                    seeds.push_back({name + "-" + std::to_string(taken), *pack.GetData(entry)});
            }
        } catch (const std::exception&) {
        }
    }
    return seeds;
}

}  // namespace

// Exceptions are an accepted answer to malformed bytes and end the input quietly. Only crashes,
// hangs and sanitizer reports count as findings.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteSeedsOnce(ShippedAnimations);
    try {
        framework::Seb animation(framework::ByteView(data, size));
        animation.SetCacheSize(2);
        for (const bool mirrored : {false, true}) {
            animation.Reverse(mirrored, mirrored);
            animation.GetBoundingRect();
            for (int frame = 0; frame < std::min(animation.GetMaxFrame(), FRAMES_ASKED); ++frame) {
                animation.GetSprites(frame);
                animation.GetBoundingRect(frame);
                animation.Frame();
            }
        }
        // Copies the animation after it has been used, then asks for frame 0 even if the animation
        // has no frames and the loop above asked for none.
        framework::Seb copy(animation);
        copy.GetSprites(0);
    } catch (const std::exception&) {
    }
    return 0;
}
