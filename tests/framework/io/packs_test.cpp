#include <gtest/gtest.h>

#include <filesystem>

#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/asset_reader.h"
#include "framework/io/config.h"
#include "framework/io/encrypter.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/stream_util.h"
#include "framework/native/display_metrics.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/framework/record_key_scope.h"
#include "tests/support/framework/scratch_folders.h"
#include "tests/support/platform/value_scope.h"

namespace framework {
namespace {

struct Entry {
    std::string name;
    std::string content;
    int flag = 0;
};

Bytes MakePack(const Vector<Entry>& entries) {
    ByteArrayOutputStream names, offsets, sizes, flags, data, pack;
    for (const Entry& entry : entries) {
        StreamUtil::WriteString(names, entry.name);
        StreamUtil::WriteInt(offsets, data.Size());
        StreamUtil::WriteInt(sizes, static_cast<int>(entry.content.size()));
        StreamUtil::WriteByte(flags, entry.flag);
        StreamUtil::WriteString(data, entry.content);
    }
    for (const int word : {0, data.Size(), entries.Size()}) StreamUtil::WriteInt(pack, word);
    for (const auto* part : {&names, &offsets, &sizes, &flags, &data}) pack.Write(part->ToByteArray());
    return pack.ToByteArray();
}

class Packs : public testing::Test {
protected:
    void SetUp() override {
        Config::PRINT = false;
        Config::LANGUAGE = Config::LANGUAGE_ENGLISH;
        AssetReader::ForgetDensity();
    }
    // The next test measures the density it sets.
    void TearDown() override { AssetReader::ForgetDensity(); }

    const LanguageScope english_{Language::ENGLISH};
    const ConfigScope config_;
    const RecordKeyScope recordKey_{};
    const test::ValueScope<float> density_{DisplayMetrics::Get().density, 1.5F};
    ScratchFolders folders_;
};

TEST_F(Packs, FindEntriesWhateverTheirCaseAndPreferTheLanguage) {
    JarInflater pack(
        MakePack({{"A.png", "old"}, {"t.txt", "ja"}, {"English.lproj/t.txt", "english"}, {"a.PNG", "new"}}));
    EXPECT_EQ(pack.GetFiles(), (Vector<std::string>{"a.png", "t.txt", "english.lproj/t.txt"}));
    EXPECT_EQ(pack.GetData(" A.gif "), Ascii("new"));
    EXPECT_EQ(pack.GetData("t.txt"), Ascii("english"));
    EXPECT_EQ(pack.GetSize("t.txt"), 7);
    EXPECT_EQ(pack.GetData("t.inf"), std::nullopt);
    pack.Close();
    EXPECT_FALSE(pack.Exist("t.txt"));
}

TEST_F(Packs, RefuseCompressedEntries) {
    const JarInflater pack(
        MakePack({{"full", "x", JarInflater::FLAG_DEFLATE}, {"empty", "", JarInflater::FLAG_DEFLATE}}));
    EXPECT_THROW(pack.GetData("full"), NotSupportedException);
    EXPECT_EQ(pack.GetData("empty"), Bytes());
}

TEST_F(Packs, RefuseTruncationAndEntriesOutsideTheData) {
    const Bytes sound = MakePack({{"a", "xy"}});
    for (size_t size = 0; size < sound.size(); ++size)
        EXPECT_THROW(JarInflater(Bytes(sound.data(), sound.data() + size)), EOFException) << size;

    const auto withByte = [&](int position, uint8_t value) {
        Bytes damaged = sound;
        damaged[position] = value;
        return JarInflater(damaged);
    };
    constexpr int ENTRY_COUNT = 8, OFFSET = 17, LENGTH_WORD = 26;
    EXPECT_THROW(withByte(ENTRY_COUNT, 0x7F), IOException);
    for (const uint8_t value : {0x7F, 0xFF}) {
        EXPECT_THROW(withByte(OFFSET, value).GetData("a"), std::out_of_range);
        EXPECT_THROW(withByte(LENGTH_WORD, value).GetData("a"), std::out_of_range);
    }
}

TEST_F(Packs, OverADirectoryServeLooseFilesFirst) {
    folders_.AddAsset("res/img.dat.bytes", MakePack({{"a.png", "packed"}, {"b.png", "only packed"}}));
    folders_.AddAsset("res/img/a.png", Ascii("loose"));
    folders_.AddAsset("res/img/list.txt", Ascii("list"));
    const JarInflater pack("res/img");
    EXPECT_EQ(pack.GetData("a.png"), Ascii("loose"));
    EXPECT_EQ(pack.GetData("b.png"), Ascii("only packed"));
    EXPECT_EQ(pack.GetData("list.INF"), Ascii("list"));
    EXPECT_EQ(pack.GetData("a.opt"), std::nullopt);
    EXPECT_FALSE(pack.Exist("b.png"));
    EXPECT_EQ(pack.GetSize("c.png"), -1);
}

TEST_F(Packs, AFileThatMayNotBeReadIsNotTakenForAMissingOne) {
    folders_.AddAsset("res/img/a.png", Ascii("loose"));
    // A link to itself, which the system refuses to follow.
    const std::filesystem::path list = platform::Assets::GetFolder() + "/Data/res/img/list.txt";
    std::filesystem::create_symlink(list.filename(), list);
    const JarInflater pack("res/img");
    EXPECT_NE(pack.GetInputStream("a.png"), nullptr);
    EXPECT_THROW(pack.GetInputStream("list.inf"), platform::FileError);
}

TEST_F(Packs, VariantsGoByDensityThenLanguage) {
    Vector<std::string> expected;
    for (const std::string density :
         {"drawable-hdpi/", "drawable-xhdpi/", "drawable-mdpi/", "drawable-ldpi/", ""}) {
        expected.Add("img/" + density + "English.lproj/a.png");
        expected.Add("img/" + density + "a.png");
    }
    EXPECT_EQ(AssetReader::GetAccessFilesList("img/a.gif"), expected);

    const struct {
        float density;
        int densityClass;
    } cases[] = {{0.75F, 0}, {1, 1}, {1.15F, 1}, {1.5F, 2}, {1.6F, 3}};
    for (const auto& c : cases) EXPECT_EQ(AssetReader::DensityClass(c.density), c.densityClass) << c.density;
}

TEST_F(Packs, OnlyTopLevelDataAssetsAreDeciphered) {
    Encrypter::SetEncryptionKey(Hex("20"));
    AssetReader::SetSecurity({}, true);
    const struct {
        const char *name, *text;
    } cases[] = {{"a.dat", "X"}, {"b.bytes", "X"}, {"sub/a.dat", "x"}, {"c.txt", "x"}, {"save.bytes", "x"}};
    for (const auto& c : cases) {
        folders_.AddAsset(c.name, Ascii("x"));
        EXPECT_EQ(AssetReader::GetData(c.name), Ascii(c.text)) << c.name;
    }
}

TEST_F(Packs, TheFileListAnswersWhetherAnAssetExists) {
    folders_.AddAsset("filelist.txt", Ascii("name.dat.bytes\r\n\nimg/a.png\n"));
    EXPECT_TRUE(AssetReader::Exist("name.dat"));
    EXPECT_TRUE(AssetReader::Exist("img/a.png"));
    EXPECT_FALSE(AssetReader::Exist("img/a.png.bytes"));
    EXPECT_FALSE(AssetReader::Exist("img/A.png"));
    EXPECT_EQ(AssetReader::GetInputStream("name.dat"), nullptr) << "listed, but not there";
}

}  // namespace
}  // namespace framework
