#include "game/state/club/sponsor_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using Sponsor = GameTest;

SponsorData WithFlag(int flag) {
    return SponsorData("a\tb\tc\td\t0\tBakery\t10\t300\t23\t2\t7\t0,12,50\t0&0\t0\t40\t80\t-1\tBread\t\t\t" +
                       std::to_string(flag));
}

TEST_F(Sponsor, StartsAsItsFlagsSay) {
    const struct {
        int flag;
        const char* saved;
    } cases[] = {{0, "0000 00 00000050 00000000"},
                 {1, "0001 01 00000050 00000000"},
                 {2, "0002 00 00000050 00000000"},
                 {3, "0002 01 00000050 00000000"}};
    for (const auto& c : cases) {
        SponsorData sponsor = WithFlag(c.flag);
        LoadBytes(sponsor, Hex("ffff 01 00000064 00000002"));
        EXPECT_EQ(sponsor.state_, -1);
        sponsor.NewGame();
        EXPECT_EQ(SavedBytes(sponsor), Hex(c.saved)) << c.flag;
    }
}

}  // namespace

}  // namespace game
