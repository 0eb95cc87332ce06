/*
 * Checks the small questions the rest of the game puts to AppData: the calendar, map tiles, build
 * and language switches, the speed of the clock, event tables, soft keys, resource packs and
 * registration, plus the record key in Settings. Most tests set a field or a static value, ask,
 * and compare with a table that includes the values just outside the valid range. Part of that
 * state is static and outlives a test, so the clock test puts its two values back by hand.
 */
#include "framework/app/canvas.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_string.h"
#include "framework/graphics/graphics.h"
#include "framework/io/config.h"
#include "framework/io/record_store.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"
#include "game/shell/settings.h"
#include "game/state/club/event_data.h"
#include "game/world/mapchip_main.h"
#include "platform/preferences.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using AppDataQueries = GameTest;

// Months count from 0. Seasons change at months 2, 5, 8 and 11, semesters at 3, 8 and 0, so month
// 2 is already season 0 but still semester 2.
TEST_F(AppDataQueries, SeasonsAndSemestersFollowTheMonth) {
    const int seasons[] = {3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3};
    const int semesters[] = {2, 2, 2, 0, 0, 0, 0, 0, 1, 1, 1, 1};
    for (int month = 0; month < 12; ++month) {
        SetDate(1, month);
        EXPECT_EQ(apdat.GetSeason(), seasons[month]) << month;
        EXPECT_EQ(apdat.Get_semesterIndex(), semesters[month]) << month;
    }
    // Without a save there is no date to go by, and the season must fall back to spring instead of
    // reading through the empty pointer.
    apdat.save_.reset();
    EXPECT_EQ(apdat.GetSeason(), AppData::SEASON_SPRING);
}

TEST_F(AppDataQueries, MonthsAreCountedFromTheFirstYear) {
    SetDate(3, 5, 2);
    // Years and months both count from 0, so this is month 41. The third argument of SetDate must
    // not change the result.
    EXPECT_EQ(apdat.Get_monthNum(), 3 * 12 + 5);
}

TEST_F(AppDataQueries, ATileIsFoundOnlyInsideTheMap) {
    // Three columns, two rows.
    for (int y = 0; y < 2; ++y) {
        apdat.mapchipMain_.Add({});
        // The map is stored by row, so it is indexed [y][x], while GetMapchipMain takes x first.
        // Because the map is not square, swapped indices would show: (2, 0) exists and (0, 2) does
        // not.
        for (int x = 0; x < 3; ++x) apdat.mapchipMain_[y].Add(std::make_unique<MapchipMain>(x, y));
    }
    const struct {
        int x, y;
        bool found;
    } cases[] = {{0, 0, true},  {2, 0, true},  {0, 1, true},   {2, 1, true},
                 {3, 0, false}, {0, 2, false}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        const MapchipMain* tile = apdat.GetMapchipMain(c.x, c.y);
        // Compares the addresses, so the answer must be the very tile the map owns. The map is
        // indexed only for tiles that exist.
        EXPECT_EQ(tile, c.found ? apdat.mapchipMain_[c.y][c.x].get() : nullptr) << c.x << "," << c.y;
    }
}

TEST_F(AppDataQueries, SwitchesOfTheScreenTheBuildAndTheLanguage) {
    const test::ValueScope<int> depth(Graphics::DepthBits);
    // One Graphics object serves both depths: IsLowBit must go by the depth at the time of the
    // call, not at the time the screen was made.
    const Graphics screen;
    for (const auto& [bits, low] : {std::pair{16, true}, {24, false}}) {
        Graphics::DepthBits = bits;
        EXPECT_EQ(AppData::IsLowBit(screen), low) << bits;
    }

    const test::ValueScope<int> build(Config::BUILD_TYPE);
    EXPECT_FALSE(AppData::IsAmazon());
    Config::BUILD_TYPE = Config::BUILD_TYPE_AMAZON;
    EXPECT_TRUE(AppData::IsAmazon());

    for (const auto& [language, english] :
         {std::pair{Language::JAPANESE, false}, {Language::ENGLISH, true}}) {
        const framework::LanguageScope scope(language);
        EXPECT_EQ(AppData::IsLanguageEnglish(), english) << language;
    }
}

TEST_F(AppDataQueries, AMonthTakesFourThousandFrames) {
    // Holds only while FRAME_TIME1 is 108, which is what a setting of 200 seconds gives in the
    // next test.
    EXPECT_EQ(AppData::FRAME_TIME1 * 4000, 432000);
}

TEST_F(AppDataQueries, TheLengthOfAMonthSetsTheClockUnitsOfAFrame) {
    const int daySecond = AppData::DAY_SECOND1, frameTime = AppData::FRAME_TIME1;
    // Seconds times units is always 21600 in these rows: 21600 / 240 = 90 and 21600 / 200 = 108. A
    // longer month means fewer units for each frame.
    const struct { int seconds, units; } cases[] = {{240, 90}, {200, 108}, {1, 21600}};
    for (const auto& c : cases) {
        AppData::Set_daySeconde(c.seconds);
        EXPECT_EQ(AppData::DAY_SECOND1, c.seconds);
        EXPECT_EQ(AppData::FRAME_TIME1, c.units) << c.seconds;
    }
    // Zero and negative lengths are refused before anything is stored, so the length is still the
    // 1 set by the last row above.
    for (const int seconds : {0, -1}) {
        EXPECT_THROW(AppData::Set_daySeconde(seconds), ArgumentException) << seconds;
        EXPECT_EQ(AppData::DAY_SECOND1, 1) << seconds;
    }
    // These are static and shared with other tests; the one above depends on FRAME_TIME1. The
    // checks before this point are EXPECTs, which do not leave the test early when they fail.
    AppData::DAY_SECOND1 = daySecond;
    AppData::FRAME_TIME1 = frameTime;
}

TEST_F(AppDataQueries, EventsStandAtTheirIdsAndTheLaterOfTwoWins) {
    // Builds events with the given ids and numbers them from 1 in flag_, in the order they were
    // added, so that a test can tell which of two events with the same id was kept.
    const auto events = [](std::initializer_list<int> ids) {
        Vector<std::unique_ptr<EventData>> list;
        for (const int id : ids) {
            list.Add(std::make_unique<EventData>());
            list.LastElement()->id_ = id;
            list.LastElement()->flag_ = list.Size();
        }
        return AppData::AdjustDataList(std::move(list));
    };
    const Table<EventData> table = events({5, 2, 0, 2});
    // The table reaches up to the largest id, 5, and so has 6 places. Ids nobody uses stay null,
    // and id 2 holds the fourth event, not the second.
    EXPECT_EQ(table.Size(), 6);
    EXPECT_EQ(table.Find(1), nullptr);
    EXPECT_EQ(table[2].flag_, 4);
    // An empty list still gives a table with one place, as if the largest id were 0.
    EXPECT_EQ(events({}).Size(), 1);
    EXPECT_THROW(events({-1}), std::out_of_range);
}

TEST_F(AppDataQueries, ASoftKeyAnswersOnceAndOnlyForItsOwnLabel) {
    Canvas& canvas = Canvas::GetInstance();
    canvas.DecideKeyState();  // a frame without keys lets go of any key held since an earlier test
    // The order matters: the label is set and taken over, then the key is clicked, and
    // DecideKeyState makes the click count for this frame.
    canvas.SetSoftLabel("", "戻る");
    canvas.UpdateSoftLabel();
    canvas.KeyClick(Canvas::KEY_SOFT2);
    canvas.DecideKeyState();
    // Asking for another label must not use up the press, or the next line would fail. The right
    // label uses it up, so a second question in the same frame gets no.
    EXPECT_FALSE(apdat.IsPushSoftLabel(AppData::SOFT_END));
    EXPECT_TRUE(apdat.IsPushSoftLabel(AppData::SOFT_MODORU));
    EXPECT_FALSE(apdat.IsPushSoftLabel(AppData::SOFT_MODORU));
}

TEST_F(AppDataQueries, EachPackRecordGoesToItsOwnSlot) {
    using Slot = std::unique_ptr<ResourceManager> AppData::*;
    const struct {
        int record;
        Slot slot;
    } cases[] = {
        {1, &AppData::resCom_},
        {5, &AppData::resRodovovi_},
        {6, &AppData::resRodovoviBody_},
        {7, &AppData::resRodovoviHead_},
        {8, &AppData::resRodovoviHelmet_},
        {9, &AppData::resRodovoviGlove_},
        {10, &AppData::resRodovoviBat_},
        {11, &AppData::resMapChipRodovoviMatch_},
        {12, &AppData::resMapChipMain_},
        {13, &AppData::resMapChipRodovoviEquipment_},
        {15, &AppData::resRodovoviReferee_},
        {16, &AppData::resRodovoviDigest_},
        {17, &AppData::resRodovoviCom_},
        {18, &AppData::resRodovoviHumanBody_},
        {19, &AppData::resRodovoviEvent_},
    };
    for (const auto& c : cases) {
        auto pack = std::make_unique<ResourceManager>();
        // The address is noted before the move, because pack is empty afterwards.
        const ResourceManager* stored = pack.get();
        apdat.SetResourceManager(c.record, std::move(pack));
        EXPECT_EQ((apdat.*c.slot).get(), stored) << c.record;
        EXPECT_EQ(apdat.GetResourceManager(c.record), stored) << c.record;
    }
}

TEST_F(AppDataQueries, APackWithoutASlotIsRefused) {
    // The test record, the master tables, the title, the sound and the maps are read without a slot.
    for (const int record : {0, 2, 3, 4, 14, 20, -1}) {
        EXPECT_THROW(apdat.SetResourceManager(record, nullptr), Exception) << record;
        EXPECT_EQ(apdat.GetResourceManager(record), nullptr) << record;
    }
}

TEST_F(AppDataQueries, RegistrationIsAnsweredLocallyWhileSwitchedOff) {
    EXPECT_EQ(JString::New(apdat.CgiRegist("-1", "0")), "1<br>100");
    Config::PORTAL_SITE_ID = "AB12";
    // The site id is read when the address is built and appears as sid; the first argument ends up
    // as cm.
    EXPECT_EQ(apdat.CgiRegistURL("-1", std::nullopt), "regist.php?uid=1&sid=AB12&pid=107&ver=100&cm=-1");
}

TEST_F(AppDataQueries, ThereIsNoUserIdUntilOneIsStored) {
    EXPECT_EQ(apdat.GetNetUserId(), std::nullopt);
    apdat.sysSave_.strs[AppData::SYSSAVES_USER_ID] = "abc";
    EXPECT_EQ(apdat.GetNetUserId(), "abc");
}

TEST_F(AppDataQueries, TheRecordKeyCanBeReplacedByASetting) {
    // The setting is eleven hexadecimal words of 4 bytes each, 44 bytes in all, with the lowest
    // byte first: 04030201 becomes 1, 2, 3, 4, and FF000000 puts 0xFF in the very last byte.
    platform::Preferences::SetString("RECORD_KEY", "04030201 0 0 0 0 0 0 0 0 0 FF000000");
    Bytes expected(44);
    // The temporary Bytes lives until the end of this statement, so its iterator stays valid for
    // the copy.
    std::copy_n(Bytes{1, 2, 3, 4}.begin(), 4, expected.begin());
    expected.back() = 0xFF;
    EXPECT_EQ(Settings::RecordKey(), expected);

    // Two words do not make a whole key. It must be refused, not filled up with zeros.
    platform::Preferences::SetString("RECORD_KEY", "1 2");
    EXPECT_THROW(Settings::RecordKey(), FormatException);
}

}  // namespace
}  // namespace game
