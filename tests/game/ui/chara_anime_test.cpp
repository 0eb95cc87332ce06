/*
 * Checks that tab-separated animation rows are parsed part by part and can be looked up again. The
 * first test adds its rows, runs both Setting calls and only then looks rows up by family, while
 * the second maps a running count to a frame of the swing.
 */
#include "game/shell/master_rows.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using CharaAnime = GameTest;

TEST_F(CharaAnime, RowsAreReadPartByPartAndTheLastClaimsAFamily) {
    const std::string parts =
        "\t1\t0&1\t2&3\t0&0\t0&0\t0&0"
        "\t1\t0&0\t4&5\t0&0\t-9&-8\t1&1"
        "\t0\t0\t0\t0\t0\t0"
        "\t2\t0&0\t0&0\t0&0\t0&0\t0&0"
        "\t1\t0&0\t0&0\t0&0\t0&0\t6&7";
    AddRows(apdat.charaAnimeData_,
            {"0\twalk\t0\t0" + parts + "\t3\t\t0", "1\trun\t2\t5" + parts + "\t3\t\t0"});
    AddRows(apdat.charaAnimeSebData_, {"0\ta\t10\t4&8\t0\t18", "1\tb\t11\t4\t2\t18"});
    CharaAnimeData::Setting();
    CharaAnimeSebData::Setting();

    // Both rows end in family 3, so the lookup has to answer with the later one, id 1.
    const CharaAnimeData& row = Require(CharaAnimeData::Get_charaAnimeData(3));
    EXPECT_EQ(std::tie(row.id_, row.charaAnimeSebDataId_, row.direct_), std::make_tuple(1, 2, 5));
    EXPECT_EQ(row.GetFrameNum(), 2);
    EXPECT_EQ(row.head_[CharaAnimeData::PIDX_OY], (Vector<int>{-9, -8}));
    EXPECT_EQ(row.bat_[CharaAnimeData::PIDX_OZ], (Vector<int>{6, 7}));
    EXPECT_FALSE(row.isUseGlove_);
    EXPECT_EQ(row.GetCharaAnimeSebData(1).seb_, 11);
    EXPECT_EQ(CharaAnimeData::Get_charaAnimeData(0), nullptr);
    EXPECT_EQ(CharaAnimeSebData::data_throwData->id_, 0);
    EXPECT_EQ(CharaAnimeSebData::data_swingData->id_, 1);
}

TEST_F(CharaAnime, TheSwingInAWindowLoopsThroughItsFrames) {
    // A count below 0 gives frame 0, and after 46 the swing starts over at 0.
    for (const auto& [count, frame] : {std::pair{-1, 0}, {26, 0}, {27, 1}, {28, 2}, {46, 3}, {47, 0}}) {
        EXPECT_EQ(
            CharaAnimeData::Get_subWindowAnimeIndex(CharaAnimeData::CHARAANIME_OFFSETID_13_SWING1, count),
            frame);
    }
}

}  // namespace
}  // namespace game
