// A game made from the shipped tables and map, for the fuzz targets that load what a game reads.
#pragma once

#include "tests/support/game/game_fixture.h"

namespace fuzz {

class FuzzedGame : public game::GameTest {
public:
    static constexpr int SLOT = 1;

    /// One per process: the game's singletons last as long.
    static FuzzedGame& Get() {
        static FuzzedGame* const game = new FuzzedGame();
        return *game;
    }

    void TestBody() override {}
    game::AppData& Data() { return apdat; }

private:
    FuzzedGame() { StartShippedGame(SLOT); }
};

}  // namespace fuzz
