// The pieces of the service client that need no server: game-data rows and their encoding, batching, the
// tally's lines, the service texts and the maker's app list.
#include <gtest/gtest.h>

#include "framework/base/byte_array_output_stream.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "framework/online/game_data_record.h"
#include "tests/support/framework/test_app.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/platform/own_process.h"

namespace framework {
namespace {

// Prints a missing value as "(none)", so that a failed comparison tells it from an empty one.
std::string Text(const std::optional<Bytes>& bytes) {
    return bytes ? std::string(bytes->begin(), bytes->end()) : "(none)";
}

// `Add` with a name alone asks for a column to be read, and with a value asks for it to be
// written. A repeated request of the same kind replaces the earlier one, so `s0` is written as 7
// and the row holds two columns.
TEST(GameDataRow, KeepsOneColumnOfEachKindPerNameAndPrefersTheValueRead) {
    GameDataRecord row(12, 0, true);
    row.Add("v0");
    row.Add("v0");
    row.Add("s0", int64_t{5});
    row.Add("s0", int64_t{7});
    EXPECT_EQ(row.GetDataSet().Size(), 2);
    EXPECT_EQ(Text(row.GetData("s0")), "7");
    // Reading `s0` is a column apart from writing it, which makes three. `Acquire` fills the
    // column to be read, and does nothing for a name that was not asked for.
    row.Add("s0");
    row.Acquire("s0", StringEx::GetBytes("9"));
    row.Acquire("never", StringEx::GetBytes("1"));
    EXPECT_EQ(row.GetDataSet().Size(), 3);
    // Both kinds of `s0` now have a value, 7 to write and 9 read, and the one read is returned.
    EXPECT_EQ(row.GetValue("s0"), 9);
    EXPECT_EQ(row.GetValue("missing"), OrvaneBase::NO_VALUE);
    EXPECT_EQ(row.GetString("missing"), std::nullopt);
    EXPECT_EQ(row.ToString(), "userId [-1] friendId [12] number [0]\nget:v0:null\nset:s0:7\nget:s0:9");
}

// `Copy(true)` takes the columns to write and `Copy(false)` those to read. A column named with
// another table, such as `t_user.name`, goes into neither, and the copy of the writes keeps the
// row's insert setting.
TEST(GameDataRow, SplitsIntoItsWritesAndReadsWithoutOtherTables) {
    GameDataRecord row(1, 2, false);
    row.Add("v0", int64_t{1});
    row.Add("t_user.name", "x");
    row.Add("s0");
    const GameDataRecord writes = row.Copy(true);
    const GameDataRecord reads = row.Copy(false);
    ASSERT_EQ(writes.GetDataSet().Size(), 1);
    EXPECT_EQ(writes.GetDataSet()[0].name_.Get(), "v0");
    ASSERT_EQ(reads.GetDataSet().Size(), 1);
    EXPECT_EQ(reads.GetDataSet()[0].name_.Get(), "s0");
    EXPECT_FALSE(writes.IsInsert());
}

// The layout is four-byte numbers, high byte first: user id -1, friend id 3, number 4, one column,
// then the name's length 2 and its letters. A value of null is written as -1 where a length would
// stand. The insert setting is not part of the bytes.
TEST(GameDataRow, PacksAColumnWithoutValueAsMinusOne) {
    GameDataRecord row(3, 4, true);
    row.Add("s1", std::optional<std::string>());
    ByteArrayOutputStream stream;
    row.Pack(stream);
    EXPECT_EQ(stream.ToByteArray(),
              (Bytes{0xff, 0xff, 0xff, 0xff, 0, 0, 0, 3,   0,   0,    0,    4,    0,
                     0,    0,    1,    0,    0, 0, 2, 's', '1', 0xff, 0xff, 0xff, 0xff}));
}

// Type 1 is text, 2 is data, 0 is what goes into a query unquoted, and -1 means the table or
// column is not known. In `t_gamedata` a name that fits no text or data form falls to 0, as `sx`
// does, whereas `t_user` answers -1 for `v0`.
TEST(GameDataColumns, AreTypedByTheirName) {
    const struct {
        const char* table;
        const char* column;
        int type;
    } cases[] = {{"t_gamedata", "s", 1},      {"t_gamedata", "str", 1},  {"t_gamedata", "s0", 1},
                 {"t_gamedata", "upload", 1}, {"t_gamedata", "sx", 0},   {"t_gamedata", "d", 2},
                 {"t_gamedata", "dat_x", 2},  {"t_gamedata", "d1_y", 2}, {"t_gamedata", "v0", 0},
                 {"t_user", "name", 1},       {"t_user", "v0", -1},      {"t_other", "s0", -1}};
    for (const auto& c : cases) EXPECT_EQ(OrvaneBase::GetColumnType(c.table, c.column), c.type) << c.column;
    EXPECT_EQ(OrvaneBase::GetColumnType(std::nullopt, "s0"), -1);
}

// The type found from the name decides the encoding: text is trimmed and quoted with inner quotes
// doubled, type 0 passes through as written, and data gets a leading byte that tells how the rest
// is stored.
TEST(GameDataColumns, QuoteTextsAndCompressDataWhenThatIsShorter) {
    const auto to = [](const char* name, const std::string& value) {
        return Text(OrvaneBase::ToDBValue("t_gamedata", name, StringEx::GetBytes(value)));
    };
    EXPECT_EQ(to("s0", " it's "), "'it''s'");
    // The one call used as a text value here is passed on unquoted, with even its spaces kept; in
    // quotes it would be stored as words.
    EXPECT_EQ(to("s0", " CURRENT_TIMESTAMP() "), " CURRENT_TIMESTAMP() ");
    EXPECT_EQ(to("v0", "v1+1"), "v1+1");
    EXPECT_EQ(OrvaneBase::ToDBValue("t_gamedata", "s0", std::nullopt), std::nullopt);

    // 400 equal bytes shrink, so the value starts with 1 and `FromDBValue` has to unpack it. The
    // single byte 7 would only grow, so it is stored as it is behind a 0.
    const Bytes plain(400, 'a');
    const auto packed = OrvaneBase::ToDBValue("t_gamedata", "d0", plain);
    ASSERT_TRUE(packed && !packed->empty());
    EXPECT_EQ((*packed)[0], 1);
    EXPECT_LT(packed->size(), plain.size());
    EXPECT_EQ(OrvaneBase::FromDBValue("t_gamedata", "d0", packed), plain);
    const Bytes tiny = {7};
    EXPECT_EQ(OrvaneBase::ToDBValue("t_gamedata", "d0", tiny), (Bytes{0, 7}));
}

// Spaces after the commas go. In the conditions `s0=abc` gains quotes because `s0` is text and
// `v0=3` does not; `=x`, which has no column, and the comparison `s0>=b` are left alone.
TEST(GameDataColumns, CleanUpTheirListAndQuoteOnlyTextConditions) {
    EXPECT_EQ(OrvaneBase::CorrectGetGameData("friendid, number, v0"), "friendid,number,v0");
    EXPECT_EQ(OrvaneBase::CorrectWhereGameData("s0=abc, v0=3, =x, s0>=b"), "s0='abc',v0=3,=x,s0>=b");
    EXPECT_EQ(OrvaneBase::CorrectWhereGameData(std::nullopt), std::nullopt);
}

// The batching lists last as long as the process: each run of the test has a process of its own.
TEST(ServiceBatching, RecordsMatchingRequestsOnceAndHandsOutAPreparedAnswerOnce) {
    test::InAProcessOfItsOwn([] {
        TestService service;
        // "%2B" is an encoded plus sign, so the request counts "shop+1".
        const std::string counter = service.MakeUrl("counter.php?values=shop%2B1");
        const std::string other = service.MakeUrl("time.php");
        OrvaneBase::StartConnectBatching(true);
        OrvaneBase::AddConnectBatchingPattern(0, "counter\\.php");
        // While batching is on, a request is noted and no answer is returned for it. The repeat of
        // `counter` is not recorded twice, and `other` matches no pattern, so one request is
        // recorded out of four calls.
        EXPECT_EQ(service.RegistConnectBatching(counter, std::nullopt, true), std::nullopt);
        EXPECT_EQ(service.RegistConnectBatching(counter, std::nullopt, true), std::nullopt);
        EXPECT_EQ(service.RegistConnectBatching(other, std::nullopt, true), std::nullopt);
        EXPECT_EQ(service.RegistConnectBatching(other, std::nullopt, true), std::nullopt);
        EXPECT_EQ(OrvaneBase::GetConnectBatchingRecorded().Size(), 1);
        // The four calls leave three lines in the log, the first marked as recorded and the second
        // as not.
        const Vector<std::string> log = OrvaneBase::GetConnectBatchingLog();
        ASSERT_EQ(log.Size(), 3);
        EXPECT_TRUE(log[0].starts_with("○\t")) << log[0];
        EXPECT_TRUE(log[1].starts_with("×\t")) << log[1];

        // The prepared answer is a whole reply. Its "OK" line is taken off before the caller gets
        // "x", and the answer is used up by that call.
        OrvaneBase::AddConnectBatchingResult(counter, std::nullopt, StringEx::GetBytes("OK\nx"));
        EXPECT_EQ(Text(service.RegistConnectBatching(counter, std::nullopt, true)), "x");
        EXPECT_EQ(service.RegistConnectBatching(counter, std::nullopt, true), std::nullopt) << "used once";
        OrvaneBase::StartConnectBatching(false);
    });
}

// A purchase is tallied only for a user who is logged in: the first call returns false and leaves
// the queue empty. After the login the same call queues one request whose body is a line of nine
// fields.
TEST(ServiceTally, QueuesAPurchaseAsOneLineOfItsFields) {
    TestService service;
    EXPECT_FALSE(service.AddPaymentMoney("P", "A", "X", 100, 1, true)) << "no user id yet";
    EXPECT_EQ(service.GetAsyncConnectNum(), 0);
    service.PretendLogin("u", "1");
    ASSERT_TRUE(service.AddPaymentMoney("P", "A", "X", 100, 1, true));
    const Vector<OrvaneBase::ConnectTask> tasks = service.GetConnectTasks();
    ASSERT_EQ(tasks.Size(), 1);
    // The queued request carries a limit of 15 on its attempts and -1 for the days.
    EXPECT_EQ(tasks[0].countMax_, 15);
    EXPECT_EQ(tasks[0].dayMax_, -1);
    const std::string line = Text(tasks[0].send_);
    const Vector<std::string> fields = StringUtil::Split(line, ",");
    ASSERT_EQ(fields.Size(), 9) << line;
    // The package and the time differ from run to run, so fields 3 and 6 are copied from the line
    // itself and only the other seven are really compared. The order "A" comes before the product
    // "P", the reverse of the call's arguments.
    const Vector<std::string> fixed = {"2", "A", "P", fields[3], "100", "1", fields[6], "X", "1"};
    EXPECT_EQ(fields, fixed) << "mode, order, product, package, amount, action, time, token, mode 2";
    EXPECT_LE(std::stoll(fields[6]), tasks[0].time_) << "the purchase's time, on the game clock";
    EXPECT_NE(OrvaneBase::DecodeUrl(tasks[0].url_.Get()).find("sus=1"), std::string::npos);
    // One save covers the whole test, the refused purchase included.
    EXPECT_EQ(service.saves, 1);
}

// Builds the form that `LoadAppList` reads: the list's date as a number, then its text with the
// length in front.
Bytes AppListBlock(int date, const std::string& text) {
    ByteArrayOutputStream stream;
    StreamUtil::WriteInt(stream, date);
    StreamUtil::WriteString(stream, text);
    return stream.ToByteArray();
}

// The first row holds column numbers and the later rows follow its order. Here 0 is the app id, 1
// the language, 12 the Android date and 2 the name, so "Moon" is found although it is the fourth
// field.
TEST(MakerAppList, ReadsTheColumnsTheHeaderNames) {
    int date = 0;
    const Vector<GameAppli> apps =
        OrvaneBase::LoadAppList(AppListBlock(5, "0,1,12,2,49\n25, JA ,-5,Sun,x\n31,en,-1,Moon,y"), date);
    EXPECT_EQ(date, 5);
    ASSERT_EQ(apps.Size(), 2);
    EXPECT_EQ(apps[0].Pid, 25);
    // Languages are trimmed and put in lower case.
    EXPECT_EQ(apps[0].Language, "ja");
    // A date of -5 is read as 0 and counts as released, while -1 means that the app is not
    // released. A date whose column is absent counts as not released either.
    EXPECT_EQ(apps[0].AndDate, 0);
    EXPECT_TRUE(apps[0].IsReleaseAndroid());
    EXPECT_FALSE(apps[1].IsReleaseAndroid());
    EXPECT_FALSE(apps[1].IsReleaseIOS()) << "no iOS date column";
    EXPECT_EQ(apps[1].Name, "Moon");

    // Without any bytes the list is empty and the date is set to -1, so the 5 from the call before
    // does not linger.
    EXPECT_TRUE(OrvaneBase::LoadAppList({}, date).IsEmpty());
    EXPECT_EQ(date, -1);
    // The three lists fail on an empty last row that has no id, on an id that is not a number, and
    // on the column number 50, one above the 49 accepted earlier.
    for (const std::string& bad : {std::string("0,2\n25,Sun\n"), std::string("0\nx"), std::string("50\n1")}) {
        EXPECT_ANY_THROW(OrvaneBase::LoadAppList(AppListBlock(1, bad), date)) << bad;
    }
    EXPECT_EQ(OrvaneBase::LoadAppList(AppListBlock(1, "2\nSun\n"), date).Size(), 2)
        << "a final line break adds an empty row, which a single text column takes";
}

}  // namespace
}  // namespace framework
