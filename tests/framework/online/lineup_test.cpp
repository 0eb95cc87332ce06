// The house-advert line-up: its list, its weights, its draw and its show counts.
#include "framework/online/lineup_manager.h"

#include <gtest/gtest.h>

#include "framework/base/string_ex.h"
#include "framework/io/compressor.h"
#include "framework/io/storage.h"
#include "framework/text/language.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/framework/test_service.h"

namespace framework {
namespace {

// The same id stands in `LIST` as a row of its own and inside row 6's ratios, so it decides both
// what is dropped and which weight is read.
constexpr int OWN_PID = 107;

GameAppli App(int pid) {
    GameAppli app;
    app.Pid = pid;
    app.AndDate = 1;
    app.IOSDate = 1;
    return app;
}

// `LoadLineupList` takes the list compressed; the same text as plain bytes would be refused.
Bytes List(const std::string& text) {
    return Compressor::Compress(StringEx::GetBytes(text));
}

/// Five apps that the maker's list knows, 9 that it does not, and the running one.
const std::string LIST =
    "5\tファイブ@http://five.example/@@1@0,10\tFive@http://five.example/en@@1@0,10\n"
    "6\tシックス@org.maker.six@_b@0@0,5&107,50&3,80\n"
    "7\tセブン@https://seven.example/@@0@0,3\n"
    "8\t逃げ@http://x/@../../escape@1@0,10\n"
    "9\t知らない@http://x/@@1@0,10\n"
    "107\t自分@http://self/@@1@0,100";

class LineupTest : public testing::Test {
protected:
    explicit LineupTest(const char* locale = "ja_JP") : app_(locale) {
        app_.folders.AddAsset("lineup.dat",
                              test::PackFile({{"list.bin", List(LIST)}, {"gm5.png", test::PngFile(2, 2)}}));
        app_.Start();
        Config::PID = OWN_PID;
        Language::Init();
        // The running app is in the maker's list too, so its row can only be dropped for its own
        // id, while 9 is left out to be unknown.
        service_.SetAppList({App(5), App(6), App(7), App(8), App(OWN_PID)});
    }

    static Vector<std::string> Explanations(const LineupManager& lineup) {
        Vector<std::string> texts;
        for (const LineupPtr& entry : lineup.GetLineupList()) texts.Add(entry->GetExplain());
        return texts;
    }

    TestApp app_;
    TestService service_;
    LineupManager lineup_;
};

// Rows 8, 9 and 107 each fail for a different reason, and the three that remain keep the order of
// the list.
TEST_F(LineupTest, KeepsOnlyAdvertsThatMayBeShownHere) {
    lineup_.Start(0);
    ASSERT_TRUE(lineup_.LoadLineupList(List(LIST)));
    EXPECT_EQ(Explanations(lineup_), (Vector<std::string>{"ファイブ", "シックス", "セブン"}))
        << "not the unknown app, the running one, nor a banner name that leaves its folder";
    const Vector<LineupPtr>& list = lineup_.GetLineupList();
    EXPECT_EQ(list[0]->GetURL(), "http://five.example/");
    EXPECT_EQ(list[2]->GetURL(), "https://seven.example/") << "a secure address is an address too";
    // The name is "gm", the app id, the row's third field and ".png"; an empty third field gives
    // plain gm5.png.
    EXPECT_EQ(list[1]->GetFileName(), "gm6_b.png");
    EXPECT_EQ(list[0]->GetFileName(), "gm5.png");
    // The field "0,5&107,50&3,80" holds pairs of app id and ratio. The pair for 107 wins over the
    // general one under 0, so 50 and not 5; row 5 has only "0,10" and gets 10.
    EXPECT_EQ(list[1]->GetRatio(), 50) << "the ratio for the running app";
    EXPECT_EQ(list[0]->GetRatio(), 10);
}

// The bad lists end in an empty row, lack a field, have an id that is no number, or leave the
// first text column empty. One bad row refuses the whole list, and the three entries loaded before
// stay.
TEST_F(LineupTest, KeepsTheOldListWhenANewOneIsDamaged) {
    lineup_.Start(0);
    ASSERT_TRUE(lineup_.LoadLineupList(List(LIST)));
    for (const std::string& bad : {LIST + "\n", std::string("5\tx@y@@1"), std::string("x\ta@b@@1@0,1"),
                                   std::string("5\t\tFive@http://f/@@1@0,10")}) {
        EXPECT_FALSE(lineup_.LoadLineupList(List(bad))) << bad;
        EXPECT_EQ(lineup_.GetLineupList().Size(), 3) << bad;
    }
    EXPECT_FALSE(lineup_.LoadLineupList(StringEx::GetBytes("not compressed")));
}

// The list comes from the pack in the assets here, and `Start` takes the number of adverts to
// draw. Only app 5 has a banner, so a draw of one has a single possible outcome.
TEST_F(LineupTest, ShowsOnlyADrawnAdvertWithABannerAndCountsIt) {
    lineup_.Start(1);
    ASSERT_EQ(lineup_.GetShowableLineups().Size(), 1);
    EXPECT_EQ(lineup_.GetShowableLineups()[0]->GetExplain(), "ファイブ") << "the only banner in the pack";
    EXPECT_NE(lineup_.GetShowableLineups()[0]->GetImage(), nullptr);
    // Counts are indexed by app id: the largest id kept is 7, which needs 8 places. The dropped
    // rows 8, 9 and 107 do not lengthen the list.
    EXPECT_EQ(lineup_.GetShowCounts().Size(), 8) << "up to the largest game id listed";
    EXPECT_EQ(lineup_.GetShowCounts()[5], 1);

    // Two adverts are asked for and one banner exists, so the earlier draw stays and is not
    // counted a second time.
    lineup_.Start(2);
    EXPECT_EQ(lineup_.GetShowableLineups()[0]->GetExplain(), "ファイブ")
        << "too few banners: nothing changes";
    EXPECT_EQ(lineup_.GetShowCounts()[5], 1);

    lineup_.Start(0);
    EXPECT_TRUE(lineup_.GetShowableLineups().IsEmpty());
}

// The record is a two-byte number of counts, high byte first, then a signed byte for each. 200
// therefore reads as 200 - 256 = -56 and is written back as 200.
TEST_F(LineupTest, StoresCountsInOneByteEach) {
    lineup_.Load(Bytes{0, 4, 0, 200, 0, 1});
    EXPECT_EQ(lineup_.GetShowCounts(), (Vector<int>{0, -56, 0, 1}));
    EXPECT_EQ(lineup_.Write(), (Bytes{0, 4, 0, 200, 0, 1}));
    lineup_.Load(Bytes{0, 0});
    EXPECT_TRUE(lineup_.GetShowCounts().IsEmpty());
    // Three counts are announced and one byte follows.
    EXPECT_ANY_THROW(lineup_.Load(Bytes{0, 3, 1}));
}

}  // namespace
}  // namespace framework
