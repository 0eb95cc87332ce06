/*
 * Checks the records AppDataExtension keeps and the bytes and addresses it builds from them. Most
 * tests act through ext or its static methods and then look into apdat, the effect queues or the
 * returned text. The effect queues and the server addresses are static, so the fixture resets them
 * around each test. The request tests judge only the prepared text or the refusal, and so need no
 * server.
 */
#include <gtest/gtest.h>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "game/legacy/appdata/app_data_extension.h"
#include "game/state/facilities/item_data.h"
#include "game/ui/popup_message.h"
#include "tests/support/framework/byte_literals.h"
#include "tests/support/game/game_fixture.h"

namespace legacy::appdata {
namespace {

using framework::Config;
using framework::Hex;
using game::AppData;
using game::ScreenEffect;

class AppDataRecords : public game::GameTest {
protected:
    // The tests index the queues from 0, so entries left by earlier code would shift their
    // results.
    AppDataRecords() {
        AppData::effect_.Clear();
        AppData::effect_scale_.Clear();
    }
    ~AppDataRecords() override {
        AppData::effect_.Clear();
        AppData::effect_scale_.Clear();
        // A test that sets an address would otherwise hand it to the next one, where calls are
        // expected to fail for lack of it.
        Config::URL_REGIST_SCORE = Config::URL_GET_SCORE = Config::URL_RANKING = AppDataExtension::URL_DAT =
            "";
    }
    void AddPopup(int id, int charaId) {
        game::PopupMessage message;
        message.id = id;
        message.charaId = charaId;
        // The time is the message's position in the list, which lets a test tell two messages of
        // one character apart.
        message.time = apdat.popupMessages_.Size();
        apdat.popupMessages_.Add(message);
    }

    AppDataExtension ext{apdat};
};

TEST_F(AppDataRecords, EffectPresetsQueueTheirRecords) {
    AppDataExtension::AddEffectGetTresure(7, 5);
    AppDataExtension::AddEffectTUp(1, 2, 3);
    AppDataExtension::AddEffectRpUp(100, 120, 1, 30);
    AppDataExtension::AddEffectDecreTired(4, 9, 11, 12);
    // Each preset appends one record, so the indexes below follow the order of the four calls.
    ASSERT_EQ(AppData::effect_.Size(), 4);
    const ScreenEffect& treasure = AppData::effect_[0];
    EXPECT_EQ(treasure.id, 2);
    // The second argument, 5, is stored negated as the starting count.
    EXPECT_EQ(treasure.cnt, -5);
    EXPECT_EQ(treasure.values, framework::Vector<int>{7});
    const ScreenEffect& training = AppData::effect_[1];
    EXPECT_EQ(training.id, 3);
    EXPECT_EQ(training.values, (framework::Vector<int>{2, 3}));
    EXPECT_EQ(training.speed, -4000);
    EXPECT_EQ(training.acceleration, 666);
    const ScreenEffect& research = AppData::effect_[2];
    EXPECT_EQ(research.id, AppData::EFID_GET_RP);
    EXPECT_EQ(std::tuple(research.x, research.y, research.speed, research.acceleration),
              std::tuple(100, 120, -4000, 666));
    EXPECT_EQ(research.values, (framework::Vector<int>{1, 30}));
    EXPECT_EQ(std::tuple(AppData::effect_[3].id, AppData::effect_[3].x, AppData::effect_[3].y),
              std::tuple(7, 11, 12));

    // This variant writes to effect_scale_ instead of effect_. It keeps x as given, stores y times
    // 100 (6 becomes 600) and negates the count, and the last check makes sure that effect_ did
    // not grow.
    ext.AddEffectVStopScale(AppData::EFID_GET_RP, 5, 6, 2, 8);
    ASSERT_EQ(AppData::effect_scale_.Size(), 1);
    const ScreenEffect& scaled = AppData::effect_scale_[0];
    EXPECT_EQ(std::tuple(scaled.x, scaled.y, scaled.cnt), std::tuple(5, 600, -2));
    EXPECT_EQ(scaled.speed, apdat.GetEffectV0(AppData::EFID_GET_RP));
    EXPECT_EQ(AppData::effect_.Size(), 4);
}

TEST_F(AppDataRecords, ScriptRecordsRoundTrip) {
    framework::ByteArrayOutputStream os;
    AppDataExtension::SerializeScripts(os, {{1, 2}, {}});
    // The layout is big-endian 32-bit: the number of scripts, then for each its length and its
    // values. Here that is 2, then 2 with 1 and 2, then 0 for the empty script.
    EXPECT_EQ(os.ToByteArray(), Hex("00000002 00000002 00000001 00000002 00000000"));
    framework::ByteArrayInputStream is(os.ToByteArray());
    const auto scripts = AppDataExtension::DeserializeScripts(is);
    ASSERT_EQ(scripts.Size(), 2);
    EXPECT_EQ(scripts[0], (game::ScriptLine{1, 2}));
    EXPECT_EQ(scripts[1].Size(), 0);

    // An outer count of 0 or -1 reads as an empty list and is not an error.
    for (const char* empty : {"00000000", "FFFFFFFF"}) {
        framework::ByteArrayInputStream none(Hex(empty));
        EXPECT_EQ(AppDataExtension::DeserializeScripts(none).Size(), 0) << empty;
    }
}

TEST_F(AppDataRecords, ScriptRecordsRefuseCountsTheBytesCannotHold) {
    // Counts must be checked against the bytes that remain. 0x40000000 values of four bytes make
    // 2^32, which wraps to 0 in 32-bit arithmetic, so such a product would let the record pass. A
    // length of -1 is refused for a script although the outer count allows it, and the last record
    // promises two scripts but holds one.
    const char* records[] = {"7FFFFFFF 00000000", "00000001 40000000 00000001", "00000001 FFFFFFFF",
                             "00000002 00000001 00000005"};
    for (const char* record : records) {
        framework::ByteArrayInputStream is(Hex(record));
        EXPECT_ANY_THROW(AppDataExtension::DeserializeScripts(is)) << record;
    }
}

// Counting and removal go by message id, while GetPopupMessage goes by character.
TEST_F(AppDataRecords, PopupQueriesScanFromTheNewest) {
    EXPECT_EQ(ext.GetExistPopupNum(3), 0);
    EXPECT_FALSE(ext.ChExistPopup(3));
    AddPopup(3, 10);
    AddPopup(4, 20);
    AddPopup(3, 20);
    AddPopup(3, 30);
    EXPECT_EQ(ext.GetExistPopupNum(3), 3);
    ASSERT_NE(ext.GetPopupMessage(20), nullptr);
    // Character 20 has messages at positions 1 and 2, and the later one wins.
    EXPECT_EQ(ext.GetPopupMessage(20)->time, 2);
    EXPECT_EQ(ext.GetPopupMessage(99), nullptr);
    // No message has id 9, so nothing is removed. Id 3 then takes all three of its messages and
    // leaves the other.
    ext.RemovePopupMessages(9);
    EXPECT_EQ(apdat.popupMessages_.Size(), 4);
    ext.RemovePopupMessages(3);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].id, 4);

    // An absent script or text is stored as an empty one, so readers of the buffer need no null
    // check.
    ext.AddPopupScriptBuffer(std::nullopt, 5, std::nullopt);
    ASSERT_EQ(ext.PopupScriptBuffer().size(), 1u);
    EXPECT_TRUE(ext.PopupScriptBuffer()[0].script.empty());
    EXPECT_EQ(ext.PopupScriptBuffer()[0].popId, 5);
    EXPECT_EQ(ext.PopupScriptBuffer()[0].popMsg, "");
}

// The two inserts differ only in the last flag, and the stored records must be equal.
TEST_F(AppDataRecords, SceneObjectsIgnoreDark) {
    ext.clearZSortObjects(0);
    ext.InsertGameObject(1, 2, 3, 4, 5, 6, 7, true);
    ext.InsertGameObject(1, 2, 3, 4, 5, 6, 7, false);
    const auto& list = apdat.gameObjects_[0];
    ASSERT_EQ(list.Size(), 2);
    const auto record = [](const game::SceneObject& o) {
        return std::tuple(o.type, o.id, o.depth, o.img, o.seb, o.frame, o.x, o.y, o.scale, o.alpha);
    };
    EXPECT_EQ(record(list[0]), record(list[1]));
    EXPECT_EQ(list[0].img, -1);
    ext.clearZSortObjects(0);
    EXPECT_EQ(apdat.gameObjects_[0].Size(), 0);
    // An index without a list throws instead of being ignored.
    EXPECT_ANY_THROW(ext.clearZSortObjects(1));
}

// All three scores are set to different values before the first is read, so two sharing a slot
// would show the later value.
TEST_F(AppDataRecords, HighScoresStayInTheirOwnSlots) {
    ext.SetNbWinHighScore(7);
    ext.SetNbWinNetHighScore(42);
    ext.SetNetHighScore(3);
    EXPECT_EQ(ext.GetNbWinNetHighScore(), 42);
    EXPECT_EQ(ext.GetNbWinHighScore(), 7);
    EXPECT_EQ(apdat.GetNetHighScore(), 3);
}

// Values are percent-encoded byte by byte, with a space as %20, and an absent value drops its
// whole parameter. The "&" and "=" inside "a&b=c" must be escaped, or they would split it into
// further parameters.
TEST_F(AppDataRecords, ScoreAddressesEncodeTheirValues) {
    apdat.sysSave_.strs[AppData::SYSSAVES_USER_ID] = "u 1";
    Config::URL_REGIST_SCORE = "http://maker.test/regist_score.php?pid=25";
    EXPECT_EQ(ext.CgiRegistScoreURL("a&b=c", std::nullopt, "2"),
              "http://maker.test/regist_score.php?pid=25&ver=100&userid=u%201&m=a%26b%3Dc&r=2");
    Config::URL_RANKING = "http://maker.test/ranking.php?pid=25";
    EXPECT_EQ(ext.CgiRankingURL("1", std::nullopt, "\xE3\x81\x82"),
              "http://maker.test/ranking.php?pid=25&ver=100&userid=u%201&m=1&p=%E3%81%82");
    // No address, no request.
    EXPECT_THROW(ext.CgiGetScore("1"), framework::InvalidOperationException);
    // The address comes back empty, but the query has been prepared and can still be read. Its
    // user id stands before the version, the reverse of the two addresses above.
    EXPECT_EQ(ext.CgiGetMyRankingURL("1", "2", std::nullopt), "");
    EXPECT_EQ(ext.LastPreparedQuery(), "&userid=u%201&ver=100&m=1&r=2");
    EXPECT_THROW(ext.CgiGetMyRanking("1", "2", "3"), framework::InvalidOperationException);
    EXPECT_THROW(ext.Post("", "f", "0", "d", {}), framework::InvalidOperationException);
    // The date is put in parentheses before encoding, so 2024/1 becomes (2024/1) and then
    // %282024%2F1%29.
    EXPECT_EQ(AppDataExtension::PostURL("http://h/up.php?x=1", "a b", "1", "2024/1"),
              "http://h/up.php?x=1&file=a%20b&index=1&date=%282024%2F1%29");
}

// Without URL_DAT the download is refused. Once it is set, folder and file are encoded separately,
// so a slash inside the folder becomes %2F and adds no path level.
TEST_F(AppDataRecords, DataFilesStayInsideTheirFolder) {
    EXPECT_THROW(AppDataExtension::PhpDlFile(std::nullopt, "a"), framework::InvalidOperationException);
    AppDataExtension::URL_DAT = "http://maker.test/dat/";
    EXPECT_EQ(AppDataExtension::PhpDlFileURL(std::nullopt, "a"), "http://maker.test/dat/a.dat");
    EXPECT_EQ(AppDataExtension::PhpDlFileURL("d", "a"), "http://maker.test/dat/d/a.dat");
    EXPECT_EQ(AppDataExtension::PhpDlFileURL("d/e", "a?b"), "http://maker.test/dat/d%2Fe/a%3Fb.dat");
    // Two dots in a row are refused anywhere in either part, even in "a..", which names no parent
    // folder.
    for (const auto& [dir, file] : {std::pair<std::optional<std::string>, std::string>{"..", "a"},
                                    {std::nullopt, "../a"},
                                    {"d/../..", "a"},
                                    {"d", "a.."}}) {
        EXPECT_THROW(AppDataExtension::PhpDlFileURL(dir, file), framework::ArgumentException) << file;
    }
}

// Both report calls return false even after preparing a query, so the result cannot tell success
// from failure and LastPreparedQuery is what gets checked.
TEST_F(AppDataRecords, ReportsPrepareTheirValuesAndSendNothing) {
    EXPECT_TRUE(ext.GetItemBuyLogData().Size() == 0);
    for (int i = 0; i < 41; ++i) AddRow(apdat.itemData_);
    apdat.itemData_[12].paramI_[game::ItemData::PARAMI_BUYNUM] = 3;
    apdat.itemData_[40].paramI_[game::ItemData::PARAMI_BUYNUM] = 1;
    // Only rows with a purchase are listed, as index and number: rows 12 and 40 give 12|3,40|1
    // before encoding. Row 40 is the last, so the scan has to reach the end.
    const auto bought = ext.GetItemBuyLogData();
    ASSERT_EQ(bought.Size(), 2);
    EXPECT_FALSE(ext.CgiRegistItemBuy(&bought));
    apdat.sysSave_.strs[AppData::SYSSAVES_USER_ID] = "7";
    EXPECT_FALSE(ext.CgiRegistItemBuy(&bought));
    EXPECT_EQ(ext.LastPreparedQuery(), "&userid=7&ver=100&num=2&values=12%7C3%2C40%7C1&key=");
    const framework::Vector<const game::ItemData*> none;
    EXPECT_FALSE(ext.CgiRegistItemBuy(&none));

    // Unlike the item report, zeros stay in the list, and num counts all three entries.
    EXPECT_FALSE(ext.CgiRegistCoinUse(std::vector<int>{5, 0, 7}));
    EXPECT_EQ(ext.LastPreparedQuery(), "&userid=7&ver=100&num=3&values=5%2C0%2C7&key=");
    EXPECT_FALSE(ext.CgiRegistCoinUse(std::vector<int>{}));
    EXPECT_FALSE(ext.CgiRegistCoinUse(std::nullopt));
}

}  // namespace
}  // namespace legacy::appdata
