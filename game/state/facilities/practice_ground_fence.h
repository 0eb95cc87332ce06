// The pieces of fence around the small and the large practice ground.
#pragma once

#include "game/state/facilities/footprints.h"
#include "resources/rodovovi.h"

namespace game {

// There are no per-object fields here, so the struct is a scope for two shared lists and needs no
// instance.
struct PracticeGroundFence {
    // Three pieces for each of three images, with the first two numbers staying within 0 to -2 and
    // 0 to 2. None of these pieces has a light image, hence the -1 at the end of each entry.
    static constexpr Array<Footprints::FencePiece, 9> PRACTICEGROUND_FENCEDATA = {
        {0, 0, 1, 9, RESRODOVOVI_IMG_PGROUND_FENCE01, -1},
        {0, 1, 1, 9, RESRODOVOVI_IMG_PGROUND_FENCE01, -1},
        {0, 2, 1, 9, RESRODOVOVI_IMG_PGROUND_FENCE01, -1},
        {0, 2, 0, -9, RESRODOVOVI_IMG_PGROUND_FENCE00, -1},
        {-1, 2, 0, -9, RESRODOVOVI_IMG_PGROUND_FENCE00, -1},
        {-2, 2, 0, -9, RESRODOVOVI_IMG_PGROUND_FENCE00, -1},
        {-2, 2, 3, -10, RESRODOVOVI_IMG_PGROUND_FENCE03, -1},
        {-2, 1, 3, -10, RESRODOVOVI_IMG_PGROUND_FENCE03, -1},
        {-2, 0, 3, -10, RESRODOVOVI_IMG_PGROUND_FENCE03, -1},
    };
    /// The developer menu tunes these while the game runs.
    static inline Array<Footprints::FencePiece, 10> PRACTICEGROUND_FENCEDATA_4 = {
        {0, 0, 2, 0, RESRODOVOVI_IMG_PGROUND_FENCE02, -1},
        {0, 0, 1, 0, RESRODOVOVI_IMG_PGROUND_FENCE01, -1},
        {0, 1, 6, 0, RESRODOVOVI_IMG_PGROUND_FENCE05, RESRODOVOVI_IMG_PGROUND_FENCE05_LIGHT},
        {0, 2, 6, 0, RESRODOVOVI_IMG_PGROUND_FENCE05, RESRODOVOVI_IMG_PGROUND_FENCE05_LIGHT},
        {0, 3, 7, 0, RESRODOVOVI_IMG_PGROUND_FENCE05_END, -1},
        {0, 3, 5, -9, RESRODOVOVI_IMG_PGROUND_FENCE04_END, -1},
        {-1, 3, 4, -9, RESRODOVOVI_IMG_PGROUND_FENCE04, RESRODOVOVI_IMG_PGROUND_FENCE04_LIGHT},
        {-2, 3, 4, -9, RESRODOVOVI_IMG_PGROUND_FENCE04, RESRODOVOVI_IMG_PGROUND_FENCE04_LIGHT},
        {-3, 3, 0, -9, RESRODOVOVI_IMG_PGROUND_FENCE00, -1},
        {-3, 3, 3, -9, RESRODOVOVI_IMG_PGROUND_FENCE03, -1},
    };
};

}  // namespace game
