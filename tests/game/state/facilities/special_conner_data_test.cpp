// A special corner's row: its columns, what a save keeps of it, and its cell in the dictionary.
#include <vector>

#include "framework/base/exceptions.h"
#include "game/state/facilities/special_conner_data.h"
#include "game/subwindow/core/sub_form.h"
#include "resources/rodovovi_com.h"
#include "tests/support/framework/gl_screen.h"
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

class ConnerCell : public ::framework::GlScreenTest, public GameTest {
protected:
    ConnerCell() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM})
            LoadShippedPack(pack);
    }

    std::vector<int> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }
};

// The cell of the dictionary is 46 wide: the money icon at its left, one pixel low, and "+0" ending at its
// right.
TEST_F(ConnerCell, StandsRightOfLeftOfOrCentredOnItsPoint) {
    constexpr int X = 100, Y = 60, WIDTH = 46;
    const Conner conner("0\tNook\t3&8&-1\t0&0&5\t0");
    EXPECT_EQ(conner.Get_bonus_tenantParamValue(), 0);
    const struct {
        int anchor, left;
    } cases[] = {
        {Graphics::ANCHOR_LEFT, X}, {Graphics::ANCHOR_CENTER, X - 23}, {Graphics::ANCHOR_RIGHT, X - WIDTH}};
    for (const auto& c : cases) {
        const auto drawn = Picture([&](Graphics& g) { conner.Draw_bonusInfo(g, X, Y, c.anchor); });
        const auto ink = Ink();
        EXPECT_GE(ink.left, c.left) << c.anchor;
        // A number anchored at its right ends on the pixel of its anchor.
        EXPECT_LE(ink.right, c.left + WIDTH + 1) << c.anchor;
        const auto expected = Picture([&](Graphics& g) {
            SubForm::Draw_icon(g, c.left, Y + 1, SubForm::ICON_MONEY, 0);
            apdat.Draw_plusMoney(g, c.left + WIDTH, Y, 0, RESRODOVOVICOM_SEB_NUMBER05,
                                 Graphics::ANCHOR_RIGHT);
        });
        EXPECT_TRUE(drawn == expected) << c.anchor;
    }
}

}  // namespace
}  // namespace game
