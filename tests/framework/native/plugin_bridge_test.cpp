/*
 * Checks what the native bridge makes of the answers of a platform plugin, with a fake phone in
 * place of a device. The fixture installs the phone, resets the window and drops remembered
 * answers before a test, and takes these back afterwards, because they live in static state that
 * later tests share. A test then changes a field of the phone or a Config switch, calls the bridge
 * and looks at the result, or at what the phone or the scratch folder received.
 */
#include <gmock/gmock.h>

#include "framework/io/config.h"
#include "framework/native/ad_mob_view.h"
#include "framework/native/display_metrics.h"
#include "framework/native/editor_dialog.h"
#include "framework/native/java_plugin.h"
#include "framework/native/orvane_plugin.h"
#include "framework/native/utc_offset_table.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/plugin.h"
#include "platform/screen.h"
#include "tests/support/framework/config_scope.h"
#include "tests/support/framework/language_scope.h"
#include "tests/support/platform/scratch_data_folder.h"

namespace framework {
namespace {

using namespace std::string_literals;
using platform::Screen;
using Text = std::optional<std::string>;

// A phone whose answers a test can set or count. The bar heights are negative, and the two display
// widths differ, so that a result shows which answer was used and how it was limited.
struct Phone : platform::Plugin {
    Text GetRelease() override { return release; }
    Text GetInstallReferrer() override { return referrer; }
    int GetSystemBarHeight() override { return ++reads, -3; }
    int GetStatusBarHeight() override { return -3; }
    platform::DisplayInfo GetDisplayInfo() override { return {.widthPixels = 1000, .realWidth = 1080}; }
    void ShowToast(const std::string& text, int /*duration*/) override { toasts.push_back(text); }

    // Both start absent, which is how a test gets the bridge's answer for a phone that tells
    // nothing.
    Text release, referrer;
    int reads = 0;
    std::vector<std::string> toasts;
};

class PluginBridge : public testing::Test {
protected:
    PluginBridge() {
        Config::EDITOR = false;
        Config::PRINT = false;
        // The plugin registry takes ownership here, so the fixture must not delete the phone
        // itself.
        platform::Plugin::Install(std::unique_ptr<Phone>(&phone_));
        // The window of a fresh start, whatever an earlier test opened.
        Screen::OnWindowOpened(platform::EngineOptions::DEFAULT_WIDTH,
                               platform::EngineOptions::DEFAULT_HEIGHT);
        // Comes after the new phone is installed and before the metrics are worked out again, so
        // that Update does not start from answers of an earlier phone.
        OrvanePlugin::ForgetDeviceAnswers();
        DisplayMetrics::Update();
    }
    // The next test finds the desktop in a window, and none of the answers that the phone gave.
    ~PluginBridge() override {
        Screen::SetFullscreen(false);
        // Puts back the platform noted before the constructor body ran, since a test may have
        // switched to Android.
        platform::Device::SetPlatform(platform_);
        platform::Plugin::Install(nullptr);
        OrvanePlugin::ForgetDeviceAnswers();
        DisplayMetrics::Update();
    }

    const ConfigScope config_;
    const platform::RuntimePlatform platform_ = platform::Device::GetPlatform();
    // A reference to the object that the constructor hands over, kept so that tests can reach its
    // fields while it is installed.
    Phone& phone_ = *new Phone;
    platform::ScratchDataFolder folder_;
};

TEST(StringLists, DecodeAbsentEmptyAndEscapedItems) {
    // Bars enclose an item and a backslash keeps the next character literal. In the second case
    // the escaped comma stays inside the first item, the pair of bars is an empty text, and the
    // nothing after the last comma is an absent item. The third case ends without a closing bar
    // and still yields its item, and the x outside any bars yields an empty text.
    const struct {
        const char* packed;
        StringList items;
    } cases[] = {
        {"", {std::nullopt}}, {"|ab\\,c|,||,", {"ab,c", "", std::nullopt}}, {"|a\\|", {"a|"}}, {"x", {""}}};
    for (const auto& c : cases) EXPECT_EQ(native::StringUtil::GetStrArray(c.packed), c.items) << c.packed;
    EXPECT_EQ(native::StringUtil::GetStrArray(platform::PackStringList({"山,&@\\|", std::nullopt})),
              (StringList{"山,&@\\|", std::nullopt}));
}

TEST(EditorDialog, DecodesTheProgramsAnswer) {
    // The s suffix keeps the zero byte, which would otherwise end the string at once.
    EXPECT_EQ(native::Dialog::ParseAnswer("\0"s), std::nullopt);
    // A quoted zero byte is an absent item, and the two spaces in a row enclose an empty one. The
    // plus sign and the malformed escapes %zz and %4 come through unchanged.
    EXPECT_EQ(native::Dialog::ParseAnswer("\"\0\" \"abc%20d\"  a+%zz%4"s),
              (StringList{std::nullopt, "abc d", "", "a+%zz%4"}));
}

TEST_F(PluginBridge, SavesReachThePreferenceStore) {
    // With nothing saved the list holds one absent item, the same as decoding an empty packed
    // list.
    EXPECT_EQ(OrvanePlugin::GetPreferenceKeys(), StringList{std::nullopt});
    OrvanePlugin::PutPreference("00001", Bytes{7});
    OrvanePlugin::PutPreference("00002", {});
    EXPECT_EQ(OrvanePlugin::GetPreference("00001"), Bytes{7});
    // An empty value that was saved is told apart from a key that was never saved, which gives
    // nullopt.
    EXPECT_EQ(OrvanePlugin::GetPreference("00002"), Bytes());
    EXPECT_EQ(OrvanePlugin::GetPreference("00003"), std::nullopt);
    EXPECT_EQ(OrvanePlugin::GetPreferenceKeys(), (StringList{"00001", "00002"}));
}

TEST_F(PluginBridge, VersionsKeepOnlyTheirDigits) {
    EXPECT_EQ(OrvanePlugin::GetReleaseNumber(), "7.0");
    phone_.release = "4.4W";
    EXPECT_EQ(OrvanePlugin::GetReleaseNumber(), "4.4");
    // Reading ends at the letter: with the 1 behind it the result would be 4721.
    EXPECT_EQ(OrvanePlugin::ParseEngineVersion("4.7.2a1"), 472);
    EXPECT_EQ(OrvanePlugin::ParseEngineVersion("10.1.0"), 1010);
}

TEST_F(PluginBridge, OnlyTheSystemBarMayBeNegativeAndItIsReadOnce) {
    // The phone says -3, which is raised to the lowest value let through, -2. The status bar below
    // is raised to 0.
    EXPECT_EQ(OrvanePlugin::GetSystemBarHeight(), -2);
    OrvanePlugin::GetSystemBarHeight();
    EXPECT_EQ(phone_.reads, 1);
    EXPECT_EQ(OrvanePlugin::GetStatusBarHeight(), 0);
}

TEST_F(PluginBridge, SizesAndScaleFollowAResizedWindow) {
    OrvanePlugin::UpdateAppSize();
    // The ratio is a percentage, and the tighter side decides: after the resize below, 960 / 240
    // gives 400 and 1200 / 240 gives 500, so the answer is 400.
    EXPECT_EQ(OrvanePlugin::GetScaleRatio(240, 240), 300);
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1280);
    Screen::OnWindowResized(960, 1200);
    OrvanePlugin::UpdateAppSize();
    EXPECT_EQ(OrvanePlugin::GetAppHeight(), 1200);
    EXPECT_EQ(OrvanePlugin::GetScaleRatio(240, 240), 400);
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 960);
}

TEST_F(PluginBridge, AFullScreenPhoneReportsItsRealSize) {
    platform::Device::SetPlatform(platform::RuntimePlatform::Android);
    phone_.release = "4.4";
    DisplayMetrics::Update();
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1000);
    OrvanePlugin::Fullscreen(true);
    DisplayMetrics::Update();
    // The same phone now answers with realWidth in place of widthPixels.
    EXPECT_EQ(DisplayMetrics::WidthPixels(), 1080);
}

TEST_F(PluginBridge, TheFirstMatchingReferrerPairWins) {
    // Names are trimmed, an absent key asks for the whole referrer, and a name with nothing after
    // its equals sign gives an empty text, not an absent one. In "a&b=c" the piece without an
    // equals sign keeps b from being found.
    const struct {
        Text referrer, key, value;
    } cases[] = {
        {"a=1& b =2", "b", "2"}, {"a=1&b=2", {}, "a=1&b=2"}, {"x=&y=2", "x", ""}, {"a=1&a=2", "a", "1"},
        {"a&b=c", "b", {}},      {"abc", "abc", {}},         {{}, "a", {}}};
    for (const auto& c : cases) {
        phone_.referrer = c.referrer;
        // The index of the case is printed on failure, since the key may be absent.
        EXPECT_EQ(OrvanePlugin::GetInstallReferrer(c.key), c.value) << &c - cases;
    }
}

TEST_F(PluginBridge, CapturesAreNamedByTheDate) {
    // Fixes the time, so that the dated names are the same at each run.
    platform::Clock::UseVirtual(0);
    // A bare extension becomes a dated name, {date} is replaced where it stands, and another full
    // name is kept.
    const struct {
        const char *file, *name;
    } cases[] = {
        {"png", "20200401-090000.png"}, {"{date}_a.png", "20200401-090000_a.png"}, {"a.bin", "a.bin"}};
    for (const auto& c : cases) {
        std::string name;
        EXPECT_TRUE(OrvanePlugin::SaveToSd(c.file, Bytes{1}, name));
        EXPECT_EQ(name, c.name);
        EXPECT_TRUE(platform::Files::Exists(folder_.path + "/sd/" + c.name));
    }
}

TEST_F(PluginBridge, ABannerIsMadeOnlyWhenAdvertisingIsOn) {
    AdMobPlugin::Init();
    EXPECT_EQ(AdMobPlugin::CreateAdMobView(2, "unit"), nullptr);
    Config::ADMOB_ENABLE = true;
    AdMobPlugin::Init();
    AdMobView(AdMobPlugin::CreateAdMobView(2, "unit")).Dispose();
    // The list is exact, so it also shows that the refused creation above never reached the phone.
    EXPECT_THAT(phone_.GetNotedCalls(),
                testing::ElementsAre("createTovikADView 2 unit false", "removeAdMobView"));
}

TEST_F(PluginBridge, AToastBreaksItsLinesWhereTheTextMarksThemInEitherLanguage) {
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        const LanguageScope scope(language);
        phone_.toasts.clear();
        OrvanePlugin::ShowNothingOpened(
            "メールソフトを開けませんでした。\n文面をコピーしたので、メールに貼りつけてください。", "", "");
        OrvanePlugin::ShowToast("a<br>b", 1);
        OrvanePlugin::ShowToast("in <si=9>small</si> letters", 1);
        ASSERT_EQ(phone_.toasts.size(), 3U) << language;
        // The wording depends on the language, so the first toast is checked for its line break
        // alone.
        EXPECT_EQ(phone_.toasts[0].find("<br>"), std::string::npos) << phone_.toasts[0];
        EXPECT_NE(phone_.toasts[0].find('\n'), std::string::npos) << phone_.toasts[0];
        EXPECT_EQ(phone_.toasts[1], "a\nb");
        EXPECT_EQ(phone_.toasts[2], "in small letters");
    }
}

TEST_F(PluginBridge, OtherBuildsAnswerWithDefaults) {
    Config::APPLI_TYPE = Config::APPLI_TYPE_IOS;
    OrvanePlugin::PutPreference("00001", Bytes{7});
    EXPECT_THAT(platform::Files::List(folder_.path, true), testing::IsEmpty());
    EXPECT_FALSE(OrvanePlugin::SetClockTime(1, 10));
    EXPECT_EQ(OrvanePlugin::ShowFepPanel("Name", "x", 2, "OK", "Back", 8), (StringList{"x", "x"}));
    EXPECT_ANY_THROW(OrvanePlugin::ShowDialog(0, "Title", "Text", std::nullopt));
    EXPECT_EQ(JavaPlugin::GetDefaultLocale()[1], "JP");
    // Offsets are in milliseconds: -12600000 is minus three and a half hours, and 11220000 below
    // is three hours and seven minutes. Names are case-sensitive, and "asia/tokyo" falls back to
    // 0.
    EXPECT_EQ(JavaPlugin::GetUtcOffset("America/St_Johns"), -12600000);
    EXPECT_EQ(JavaPlugin::GetUtcOffset("Asia/Riyadh87"), 11220000);
    EXPECT_EQ(JavaPlugin::GetUtcOffset("asia/tokyo"), 0);
    EXPECT_EQ(CreateUtcOffsetTable().size(), 623u);
}

}  // namespace
}  // namespace framework
