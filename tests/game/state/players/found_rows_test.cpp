/*
 * Checks which rows of three tables count as found when a new game starts. AfterNewGame builds a
 * row from its table line, loads an earlier game's bytes over it, starts a new game and returns
 * what would then be saved.
 */
#include "game/state/players/face_img_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_personality_data.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using FoundRows = GameTest;

template <typename Row>
Bytes AfterNewGame(const std::string& line, const char* earlierGame) {
    Row row(line);
    LoadBytes(row, Hex(earlierGame));
    row.NewGame();
    return SavedBytes(row);
}

TEST_F(FoundRows, ANewGameKeepsOnlyWhatTheTableFlags) {
    const char* found = "0001 01 00000003";
    const std::string manager = "0\tMori\tAoi\t1\t4\t1&2\t3\tHi&Bye\t\t";
    EXPECT_EQ(AfterNewGame<ManagerData>(manager + "0", found), Hex("0000 00 00000001"));
    // Only the last column differs from the line above. The fields after the state are reset
    // either way, the last one to 1 here but to 0 for a personality.
    EXPECT_EQ(AfterNewGame<ManagerData>(manager + "2", found), Hex("0001 00 00000001"));

    const std::string personality = "0\tCalm\t3\tNever hurries\t1\tcalm\t";
    // The flag that counts differs by table: 2 is enough for a manager, but a personality needs 4.
    EXPECT_EQ(AfterNewGame<PlayerPersonalityData>(personality + "2", found), Hex("0000 00 00000000"));
    EXPECT_EQ(AfterNewGame<PlayerPersonalityData>(personality + "4", found), Hex("0001 00 00000000"));

    const std::string face = "0\tboy\t5\t0\t-1\t0\t";
    EXPECT_EQ(AfterNewGame<FaceImgData>(face + "2", "0001"), Hex("0000"));
    // The earlier game had not found this face, so the 1 can only come from the table's flag.
    EXPECT_EQ(AfterNewGame<FaceImgData>(face + "8", "0000"), Hex("0001"));
}

}  // namespace

}  // namespace game
