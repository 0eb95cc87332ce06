// A special corner's row: its columns and what a save keeps of it.
#include "game/state/facilities/special_conner_data.h"
#include "framework/base/exceptions.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using Conner = SpecialConnerData;
using ConnerRow = GameTest;

// Columns: id, name, the three member types, the bonus by facility parameter, flags.
TEST_F(ConnerRow, ReadsEachColumnIntoItsPlaceAndNeedsThreeSlots) {
    const Conner conner("5\tReading nook\t3&8&-1\t0&0&4&0&2\t2");
    EXPECT_EQ(conner.id_, 5);
    EXPECT_EQ(conner.name_, "Reading nook");
    EXPECT_EQ(conner.tenant_, (Vector<int>{3, 8, -1}));
    EXPECT_EQ(conner.tenantEffValue_, (Vector<int>{0, 0, 4, 0, 2}));
    EXPECT_EQ(conner.flag_, Conner::FLAG_NOT_USE);
    for (const char* line : {"5\tPair\t3&8\t0\t0", "5\tFour\t3&8&2&1\t0\t0"})
        EXPECT_THROW(Conner{line}, FormatException) << line;
}

// A row is its state in 32 bits, its new mark and the slots matched: 9 bytes.
TEST_F(ConnerRow, KeepsItsDiscoveryAcrossASave) {
    AddRows(apdat.specialConnerData_, {"0\tNook\t3&8&-1\t0\t0"});
    Conner& conner = apdat.specialConnerData_[0];
    conner.NewGame();
    EXPECT_FALSE(Conner::IsExistNew());
    conner.ChangeState(Conner::STATE_FINDED);
    EXPECT_TRUE(Conner::IsExistNew()) << "the menu marks the dictionary";
    conner.paramI_[Conner::PARAMI_CHECKVALUE] = 3;
    const Bytes saved = SavedBytes(conner);
    EXPECT_EQ(saved, (Bytes{0, 0, 0, 1, 1, 0, 0, 0, 3}));

    Conner loaded("0\tNook\t3&8&-1\t0\t0");
    loaded.NewGame();
    LoadBytes(loaded, saved);
    EXPECT_EQ(loaded.state_, Conner::STATE_FINDED);
    EXPECT_TRUE(loaded.IsNew());
    EXPECT_EQ(loaded.paramI_[Conner::PARAMI_CHECKVALUE], 3);

    Conner::RemoveNew();
    EXPECT_FALSE(Conner::IsExistNew());
}

TEST_F(ConnerRow, IsFoundAtTheStartOfAGameOnlyWhenItsRowSaysSo) {
    const struct {
        int flag, state;
    } cases[] = {{0, Conner::STATE_UNFINDED},
                 {Conner::FLAG_INIT, Conner::STATE_FINDED},
                 {Conner::FLAG_NOT_USE, Conner::STATE_UNFINDED}};
    for (const auto& c : cases) {
        Conner conner("0\tNook\t3&8&-1\t0\t" + std::to_string(c.flag));
        conner.ChangeState(Conner::STATE_FINDED);
        conner.NewGame();
        EXPECT_EQ(conner.state_, c.state) << c.flag;
        EXPECT_FALSE(conner.IsNew()) << c.flag;
    }
}

}  // namespace
}  // namespace game
