/*
 * Reads the line-up archive, which holds two skin images, a text of records and numbered icons,
 * into one shared set of tables. Parsing a record throws on bad input, but Load swallows such
 * failures and leaves no tables, so callers test Get. Tables that did load are kept until Forget,
 * which the fixture calls around each archive test. The archives are built on the fly in scratch
 * folders.
 */
#include "game/legacy/screens/app_lineup_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/base/exceptions.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "tests/support/framework/resource_files.h"
#include "tests/support/framework/scratch_folders.h"

namespace legacy::screens {
namespace {

using Catalogue = AppLineupCatalogue;

framework::Bytes Text(std::string_view text) {
    return framework::Bytes(text.begin(), text.end());
}

class AppLineupArchive : public testing::Test {
protected:
    // The tables are static; with old ones still held, Load would not look at the archive a test
    // ships.
    AppLineupArchive() { Catalogue::Forget(); }
    ~AppLineupArchive() override {
        Catalogue::Forget();
        platform::Assets::SetFolder(shippedAssets_);
    }
    /// An archive with both skins, the record text and the icons named.
    void Ship(std::string_view records, std::vector<int> icons) const {
        std::vector<std::pair<std::string, framework::Bytes>> entries{
            {"lineup_window.png", test::PngFile(320, 320)},
            {"lineup_parts.png", test::PngFile(512, 240)},
            {"lineup.txt", Text(records)},
        };
        for (const int icon : icons)
            entries.emplace_back(std::to_string(icon) + ".png", test::PngFile(54, 54));
        folders_.AddAsset("lineup.dat", test::PackFile(entries));
    }
    void Unship() const { std::filesystem::remove(platform::Assets::GetFolder() + "/Data/lineup.dat"); }

    // Declared ahead of the scratch folders because members are initialised in this order, and the
    // asset folder has to be noted before a test changes it.
    const std::string shippedAssets_ = platform::Assets::GetFolder();
    const framework::ScratchFolders folders_;
};

TEST(AppLineupRecord, ReadsItsFieldsAndFillsTheProductNumber) {
    // Three fields are enough; the explanation and the address are then empty.
    const Catalogue::LineupObj three("4\t2\t77");
    EXPECT_EQ(three.icon_, 4);
    EXPECT_EQ(three.action_, Catalogue::ACTION_DOWNLOAD);
    EXPECT_EQ(three.gameId_, 77);
    EXPECT_EQ(three.explain_, "");
    EXPECT_EQ(three.url_, "");
    const std::string pid = std::to_string(framework::Config::PID);
    // Fields are trimmed, a sixth is ignored, and both "<pid>" marks in the address are filled in.
    // The markup in the explanation stays as it is.
    const Catalogue::LineupObj five(" 1 \t 1\t0\t <c=red>Hi</c> \thttp://x/<pid>/a?p=<pid>\textra");
    EXPECT_EQ(five.explain_, "<c=red>Hi</c>");
    EXPECT_EQ(five.url_, "http://x/" + pid + "/a?p=" + pid);
    EXPECT_EQ(Catalogue::LineupObj("1\t0\t0\ttext\thttp://plain").url_, "http://plain");
    // In turn: no fields, too few fields, an icon that is no number, a negative icon, and an
    // action beyond the known ones.
    for (const char* bad : {"", "1\t2", "a\t0\t0", "-1\t0\t0", "1\t3\t0"})
        EXPECT_THROW(Catalogue::LineupObj{bad}, framework::FormatException) << bad;
}

TEST_F(AppLineupArchive, LoadsEachIconOnceAndKeepsTheTables) {
    Ship("\n 3\t1\t0\tone\n<br>\n3\t2\t9\ttwo \n", {3});
    Catalogue::Load();
    ASSERT_TRUE(Catalogue::Get());
    const auto& tables = *Catalogue::Get();
    ASSERT_EQ(tables.lineup_.size(), 2u);
    EXPECT_EQ(tables.lineup_[1].explain_, "two");
    // Icons are stored at their own number, so icon 3 needs four places and the unused ones stay
    // null. Both records share that one image.
    ASSERT_EQ(tables.icons_.size(), 4u);
    EXPECT_FALSE(tables.icons_[0] || tables.icons_[1] || tables.icons_[2]);
    ASSERT_TRUE(tables.icons_[3]);
    EXPECT_EQ(tables.icons_[3]->GetWidth(), 54);
    EXPECT_EQ(tables.images_[Catalogue::IMG_PRT]->GetWidth(), 512);

    Unship();
    Catalogue::Load();
    // With the archive gone, the same address shows that the second Load kept the tables and did
    // not build new ones.
    EXPECT_EQ(&*Catalogue::Get(), &tables);
}

TEST_F(AppLineupArchive, KeepsNoHalfReadTables) {
    const struct {
        const char* records;
        std::vector<int> icons;
    } cases[] = {
        {"1\t0\t0<br>", {1}},         // the empty record after a final "<br>"
        {"1\t0\t0<br>2\t0\t0", {1}},  // a missing icon
        {"1\tx\t0", {1}},
    };
    // The catalogue is not forgotten between rounds: a failed Load leaves nothing behind, so the
    // next one tries afresh.
    for (const auto& c : cases) {
        Ship(c.records, c.icons);
        Catalogue::Load();
        EXPECT_FALSE(Catalogue::Get()) << c.records;
    }
    Unship();
    Catalogue::Load();
    EXPECT_FALSE(Catalogue::Get());
    Ship("", {});
    Catalogue::Load();
    ASSERT_TRUE(Catalogue::Get());
    // Wholly empty text means no records and loads well, although an empty record after a
    // separator fails the load.
    EXPECT_TRUE(Catalogue::Get()->lineup_.empty());
}

}  // namespace
}  // namespace legacy::screens
