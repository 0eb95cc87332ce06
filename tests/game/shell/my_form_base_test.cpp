/*
 * Checks how the base form turns numbers, money, dates and message templates into Japanese or
 * English text, and how touch values reach the stored options. The text helpers follow the
 * language set in Language, and the templates also need the translate table loaded for it. The
 * touch tests write through SetTouchValue, then compare GetTouchValue with the saved cells or the
 * sound player.
 */
#include "game/shell/my_form_base.h"

#include "framework/base/exceptions.h"
#include "framework/io/config.h"
#include "framework/io/sound_player.h"
#include "framework/text/language.h"
#include "game/ui/rodovovi_form.h"
#include "game/ui/touch_ids.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using FormHelpers = GameTest;

// Groups of three are counted from the right, so -100 must not become -,100. INT64_MIN has no
// positive counterpart in an int64_t, so plain negation before formatting would overflow.
TEST_F(FormHelpers, CommasGroupTheDigitsButNeverFollowTheSign) {
    const struct {
        int64_t value;
        const char* text;
    } cases[] = {{0, "0"},
                 {999, "999"},
                 {1000, "1,000"},
                 {1234567, "1,234,567"},
                 {-100, "-100"},
                 {-1000, "-1,000"},
                 {INT64_MIN, "-9,223,372,036,854,775,808"}};
    for (const auto& c : cases) EXPECT_EQ(MyFormBase::Comma(c.value), c.text);
}

TEST_F(FormHelpers, MoneyHasItsUnitByLanguage) {
    EXPECT_EQ(MyFormBase::YEN("円", 1200), "1,200円");
    EXPECT_EQ(MyFormBase::YEN("円", 1200, false), "1200円");
    Language::language_ = Language::priorityLanguage_ = Language::ENGLISH;
    // The false that dropped the comma in Japanese does not do so in English: 1200 still gets its
    // comma, and the unit passed in gives way to Ｇ.
    EXPECT_EQ(MyFormBase::YEN("円", 1200, false), "1,200Ｇ");
    // The English texts that name the unit themselves agree with it.
    Language::LoadTranslateTable();
    EXPECT_EQ(MyFormBase::LT("<0>円", "1,200"), "1,200Ｇ");
    EXPECT_EQ("1,200" + MyFormBase::LT("円"), "1,200Ｇ");
}

// Year and month count from 0, so 6 and 11 read as year 7, month 12. Japanese pads a one-digit
// number to two columns with a space; English does not.
TEST_F(FormHelpers, AGameDateKeepsItsColumnsInJapaneseAndNamesItsYearAndMonthInEnglish) {
    const struct {
        int language, year, month;
        const char* text;
    } cases[] = {{Language::JAPANESE, 0, 4, " 1年 5月"},
                 {Language::JAPANESE, 6, 11, " 7年12月"},
                 {Language::ENGLISH, 0, 4, "Year 1, Month 5"},
                 {Language::ENGLISH, 10, 11, "Year 11, Month 12"}};
    for (const auto& c : cases) {
        Language::language_ = Language::priorityLanguage_ = c.language;
        Language::LoadTranslateTable();
        EXPECT_EQ(MyFormBase::DateText(c.year, c.month), c.text) << c.language;
    }
}

TEST_F(FormHelpers, OnlyLT2DropsEmptyArguments) {
    EXPECT_EQ(MyFormBase::LT("<0>,<1>,<2>", "A\t\tB"), "A,,B");
    // The tabs give three arguments: A, nothing and B. LT2 skips the empty one, so B moves up to
    // <1>, and <2> finds no argument and stays in the text.
    EXPECT_EQ(MyFormBase::LT2("<0>,<1>,<2>", "A\t\tB"), "A,B,<2>");
}

// Each option that a touch can change is kept in its own cell of the game save or of the system save.
TEST_F(FormHelpers, EachOptionTouchValueReadsAndSetsItsOwnStoredCell) {
    apdat.frmRodovovi_ = std::make_shared<RodovoviForm>();
    apdat.resSound_ = CountedSounds();
    MyFormBase form(AppData::FORMID_DEBUG);
    const struct {
        int kind;
        int& stored;
    } cases[] = {
        {TouchIds::VALUE_QUALITY, apdat.Save().ints[AppData::SAVEI_QUALITY]},
        {TouchIds::VALUE_GAMESPEED, apdat.Save().ints[AppData::SAVEI_GAME_SPEED]},
        {TouchIds::VALUE_SHOTINFO, apdat.Save().ints[AppData::SAVEI_SHOTINFO]},
        {TouchIds::VALUE_BGM_VOLUME, apdat.sysSave_.ints[AppData::SYSSAVEI_BGM_LEVEL]},
        {TouchIds::VALUE_SE_VOLUME, apdat.sysSave_.ints[AppData::SYSSAVEI_SE_LEVEL]},
        {TouchIds::VALUE_CURRENCY, apdat.sysSave_.ints[AppData::SYSSAVEI_CURRENCY]},
    };
    for (const auto& c : cases) c.stored = 0;
    apdat.sysSave_.ints[AppData::SYSSAVEI_SCREEN_ORIENTATION] = 0;
    int value = 0;
    // All the options are written, with 1 to 6, before any is read back, so two kinds sharing a
    // cell would show a wrong value. The low bits, here 3, must not change which cell is chosen.
    for (const auto& c : cases) form.SetTouchValue(c.kind | 3, ++value);
    value = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(c.stored, ++value) << std::hex << c.kind;
        EXPECT_EQ(form.GetTouchValue(c.kind | 3, 0), value) << std::hex << c.kind;
    }
    EXPECT_EQ(apdat.sysSave_.ints[AppData::SYSSAVEI_SCREEN_ORIENTATION], 0);
}

TEST_F(FormHelpers, TheMusicLevelSetsTheVolumeAndZeroMutes) {
    MyFormBase form(AppData::FORMID_DEBUG);
    const SoundPlayer& player = SoundPlayer::GetInstance();
    form.SetTouchValue(TouchIds::VALUE_BGM_VOLUME | 9, 5);
    EXPECT_EQ(form.GetTouchValue(TouchIds::VALUE_BGM_VOLUME, 0), 5);
    EXPECT_EQ(player.volume_[SoundBase::TYPE_MUSIC], 255);
    EXPECT_FALSE(player.mute_[SoundBase::TYPE_MUSIC]);
    form.SetTouchValue(TouchIds::VALUE_BGM_VOLUME, 0);
    EXPECT_TRUE(player.mute_[SoundBase::TYPE_MUSIC]);
}

TEST_F(FormHelpers, AForeignTouchValueIsRefusedOnlyByStrictBuilds) {
    MyFormBase form(AppData::FORMID_DEBUG);
    EXPECT_EQ(form.GetTouchValue(TouchIds::VALUE_SELMENU, 0), 0);
    Config::PRINT = true;
    EXPECT_THROW(form.GetTouchValue(TouchIds::VALUE_SELMENU, 0), ArgumentException);
    EXPECT_THROW(form.SetTouchValue(TouchIds::VALUE_SELMENU, 0), ArgumentException);
    // The setter lets this kind through even in strict mode.
    EXPECT_NO_THROW(form.SetTouchValue(TouchIds::VALUE_EDIT_FTYPE, 0));
}

}  // namespace
}  // namespace game
