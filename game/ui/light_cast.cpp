/*
 * Finds the two rows of a light-to-colour table between which a light level falls and mixes their
 * channels in whole numbers; levels beyond the table take its end rows.
 */
#include "game/ui/light_cast.h"

#include "framework/graphics/graphics.h"

namespace game {
namespace {

struct Cast {
    int light, r, g, b;
};

/// From daylight down to the darkest night; between two rows the colour is mixed by the light.
constexpr Cast CASTS[] = {
    {255, 255, 255, 255},
    {200, 255, 228, 190},
    {150, 158, 190, 255},
    {100, 140, 170, 255},
};

int Mix(int from, int to, int step, int steps) {
    return from + (to - from) * step / steps;
}

}  // namespace

int LightCast(int light) {
    const Cast* upper = &CASTS[0];
    // Taking daylight here also keeps the loop from matching the first row against itself, where
    // steps would be 0 and Mix would divide by it.
    if (light >= upper->light) return framework::Graphics::GetColorOfRGB(upper->r, upper->g, upper->b);
    for (const Cast& lower : CASTS) {
        if (light >= lower.light) {
            const int steps = upper->light - lower.light;
            const int step = upper->light - light;
            // Light 175 lies halfway from 200 to 150: step 25 of 50 gives 207, 209, 222.
            return framework::Graphics::GetColorOfRGB(Mix(upper->r, lower.r, step, steps),
                                                      Mix(upper->g, lower.g, step, steps),
                                                      Mix(upper->b, lower.b, step, steps));
        }
        upper = &lower;
    }
    return framework::Graphics::GetColorOfRGB(upper->r, upper->g, upper->b);
}

}  // namespace game
