#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/base/string_util.h"
#include "online/net/crypt_helper.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/support/online/publisher_fixture.h"

namespace online::publisher {
namespace {

class SettingsFile : public PublisherTest {
protected:
    std::vector<std::string> Lines() const {
        const auto bytes = platform::Files::Read(GameDefines::ConfigFilePath());
        std::vector<std::string> lines;
        std::string line;
        for (const uint8_t byte : bytes.value_or(std::vector<uint8_t>())) {
            if (byte == '\n') {
                lines.push_back(line);
                line.clear();
            } else {
                line += static_cast<char>(byte);
            }
        }
        EXPECT_TRUE(line.empty()) << "every line ends with a line feed";
        return lines;
    }
    void WriteFile(const std::string& text) {
        platform::Files::Write(GameDefines::ConfigFilePath(),
                               std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

TEST_F(SettingsFile, FreshStartWritesFifteenDefaultLinesAfterOneWarning) {
    CreateGlobalScript();
    Frame();
    EXPECT_TRUE(Logged("Open config file failed, Exception:"));
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 15u);
    const std::vector<std::string> expected = {"4",  "True", "False", "",      "<password>",
                                               "",   "1",    "1",     "False", "50",
                                               "50", "0",    "True",  "True",  "True"};
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 4) continue;
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
    EXPECT_EQ(lines[4].size(), 24u);
    EXPECT_EQ(net::CryptHelper::AESDecrypt(lines[4]), "");
}

TEST_F(SettingsFile, TheLanguageButtonShowsOnlyWhenItsSettingTurnsNoLanguageFromOff) {
    const struct {
        const char* setting;
        bool hidden;
    } cases[] = {{nullptr, true}, {"0", false}, {"1", true}};
    for (const auto& c : cases) {
        if (c.setting) {
            platform::Preferences::SetString(PublisherHosts::NO_LANGUAGE_FROM, c.setting);
        } else {
            platform::Preferences::DeleteKey(PublisherHosts::NO_LANGUAGE_FROM);
        }
        GameDefines::Reset();
        EXPECT_EQ(GameDefines::NoLanguageFrom, c.hidden) << (c.setting ? c.setting : "unset");
    }
    platform::Preferences::DeleteKey(PublisherHosts::NO_LANGUAGE_FROM);
    GameDefines::Reset();
}

TEST_F(SettingsFile, ReadsBackWhatItWrote) {
    GameDefines::Setting_IsGuest = true;
    GameDefines::Setting_LoginName = "coach";
    GameDefines::Setting_LoginPass = "ボール123";
    GameDefines::Setting_MusicVol = 7;
    GameDefines::Setting_ChattingAutoScroll = false;
    GameDefines::WriteConfigFile();
    GameDefines::Reset();
    GameDefines::ReadConfigFile();
    EXPECT_TRUE(GameDefines::Setting_IsGuest);
    EXPECT_EQ(GameDefines::Setting_LoginName, "coach");
    EXPECT_EQ(GameDefines::Setting_LoginPass, "ボール123");
    EXPECT_EQ(GameDefines::Setting_MusicVol, 7);
    EXPECT_FALSE(GameDefines::Setting_ChattingAutoScroll);
    EXPECT_FALSE(Logged("Open config file failed"));
}

TEST_F(SettingsFile, OlderVersionsLeaveTheirMissingLinesAlone) {
    const std::string twelve =
        "False\nTrue\nname\n" + net::CryptHelper::AESEncrypt("pw") + "\n2\n3\n0\nTrue\n9\n8\n1\n";
    const struct {
        const char* version;
        const char* rest;
        bool skip, shake, scroll;
    } cases[] = {
        {"1", "", true, true, true},
        {"3", "False\nFalse\n", false, false, true},
        {"9", "False\nFalse\nFalse\nextra\n", false, false, false},
    };
    for (const auto& c : cases) {
        GameDefines::Reset();
        WriteFile(std::string(c.version) + "\n" + twelve + c.rest);
        GameDefines::ReadConfigFile();
        EXPECT_EQ(GameDefines::Setting_LoginPass, "pw") << c.version;
        EXPECT_EQ(GameDefines::Setting_Language, 1) << c.version;
        EXPECT_EQ(GameDefines::Setting_SkipCopyCameraTrack, c.skip) << c.version;
        EXPECT_EQ(GameDefines::Setting_ShakeEnable, c.shake) << c.version;
        EXPECT_EQ(GameDefines::Setting_ChattingAutoScroll, c.scroll) << c.version;
    }
    EXPECT_FALSE(Logged("Open config file failed"));
}

TEST_F(SettingsFile, ADamagedLineKeepsWhatCameBeforeIt) {
    WriteFile("4\ntrue\nFALSE\nname\n" + net::CryptHelper::AESEncrypt("") + "\nlg\n1\n3\nTRUE\nloud\n20\n");
    GameDefines::ReadConfigFile();
    EXPECT_TRUE(GameDefines::Setting_IsAutoLogin);
    EXPECT_FALSE(GameDefines::Setting_IsGuest);
    EXPECT_EQ(GameDefines::Setting_ScreenQuality, 3);
    EXPECT_TRUE(GameDefines::Setting_Gravity);
    EXPECT_EQ(GameDefines::Setting_MusicVol, 50) << "line 10 is not a number";
    EXPECT_EQ(GameDefines::Setting_SoundVol, 50) << "nothing after it is read";
    EXPECT_TRUE(Logged("Open config file failed, Exception:"));
}

TEST_F(SettingsFile, OnlyAFileThatIsThereButUnreadableCountsAsDamaged) {
    GameDefines::WriteConfigFile();
    const auto good = platform::Files::Read(GameDefines::ConfigFilePath()).value();
    const std::string whole(good.begin(), good.end());
    const struct {
        const char* name;
        std::optional<std::string> text;
        bool damaged;
    } cases[] = {
        {"missing", std::nullopt, false},
        {"whole", whole, false},
        {"cut short", whole.substr(0, whole.size() / 2), true},
        {"emptied", "", true},
        {"a flag misspelt", "4\nTrue\nFalsy\n", true},
        {"the password garbled", "4\nTrue\nFalse\n\n@@@@\n", true},
    };
    for (const auto& c : cases) {
        platform::Files::Remove(GameDefines::ConfigFilePath());
        if (c.text) WriteFile(*c.text);
        GameDefines::ReadConfigFile();
        EXPECT_EQ(GameDefines::configFileWasDamaged, c.damaged) << c.name;
    }
}

TEST_F(SettingsFile, ADamagedFileIsKeptAsideBeforeTheNextWriteAndAWholeOneIsNot) {
    const std::string path = GameDefines::ConfigFilePath();
    const std::string kept = path + ".damaged";
    const std::string damaged = "4\nTrue\nFalsy\n";
    WriteFile(damaged);
    GameDefines::ReadConfigFile();
    GameDefines::Setting_MusicVol = 70;
    GameDefines::WriteConfigFile();
    const auto copy = platform::Files::Read(kept);
    ASSERT_TRUE(copy) << "the damaged settings were written over without a copy";
    EXPECT_EQ(std::string(copy->begin(), copy->end()), damaged);
    EXPECT_EQ(Lines()[9], "70") << "the new settings are written all the same";

    // Read whole since, the file has nothing to keep: no other copy appears.
    platform::Files::Remove(kept);
    WriteFile(damaged);
    GameDefines::ReadConfigFile();
    GameDefines::WriteConfigFile();
    GameDefines::ReadConfigFile();
    platform::Files::Remove(kept);
    GameDefines::WriteConfigFile();
    EXPECT_FALSE(platform::Files::Exists(kept));
    EXPECT_FALSE(platform::Files::Exists(kept + "-1"));
}

TEST_F(SettingsFile, AFileTheSystemRefusesIsNotDamagedAndIsLeftUnwritten) {
    GameDefines::Setting_MusicVol = 80;
    GameDefines::WriteConfigFile();
    const std::string path = GameDefines::ConfigFilePath();
    // A link to itself: the system refuses to open it, for root too.
    platform::Files::Remove(path);
    ASSERT_EQ(symlink(path.c_str(), path.c_str()), 0);

    GameDefines::Setting_MusicVol = 50;
    GameDefines::ReadConfigFile();
    EXPECT_TRUE(GameDefines::configFileWasUnreadable);
    EXPECT_FALSE(GameDefines::configFileWasDamaged);
    EXPECT_EQ(GameDefines::Setting_MusicVol, 50) << "the defaults stand in";

    GameDefines::WriteConfigFile();
    struct stat link {};
    ASSERT_EQ(lstat(path.c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode)) << "a write would put the defaults over the player's settings";
    platform::Files::Remove(path);
}

TEST_F(SettingsFile, ALineBreakInATextIsRefusedAndTheOldFileStays) {
    GameDefines::Setting_LoginName = "coach";
    GameDefines::WriteConfigFile();
    const auto before = Lines();
    GameDefines::Setting_LoginName = "coach\nTrue";
    GameDefines::WriteConfigFile();
    EXPECT_TRUE(Logged("Write config file failed, Exception:"));
    EXPECT_EQ(Lines(), before);
}

TEST_F(SettingsFile, OnlyTheOwnerCanReadItAndTheKeyIsASetting) {
    GameDefines::Setting_LoginPass = "secret";
    GameDefines::WriteConfigFile();
    struct stat status {};
    ASSERT_EQ(stat(GameDefines::ConfigFilePath().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 077, 0u);

    const std::string defaultLine = Lines()[4];
    platform::Preferences::SetString("SETTINGS_CIPHER_KEY", "abcdefghijklmnop");
    GameDefines::WriteConfigFile();
    EXPECT_NE(Lines()[4], defaultLine);
    GameDefines::Setting_LoginPass.clear();
    GameDefines::ReadConfigFile();
    EXPECT_EQ(GameDefines::Setting_LoginPass, "secret");
}

TEST_F(SettingsFile, BundlesComeFromTheResourceServerUnlessLocalOnesAreChosen) {
    GameDefines::Reset();
    EXPECT_NE(GameDefines::GetUrlBase(), GameDefines::LOCAL_URL_BASE);
    EXPECT_TRUE(GameDefines::GetUrlBase().starts_with(GameDefines::RESOURCE_URL_BASE));
}

TEST_F(SettingsFile, LocalBundlesComeFromTheDeveloperFolderEverywhere) {
    GameDefines::m_bundleType = GameDefines::BUNDLE_LOCAL;
    EXPECT_EQ(GameDefines::GetUrlBase(), GameDefines::LOCAL_URL_BASE);
    EXPECT_FALSE(GameDefines::InNoUsingWebPath("WordConfig"));
}

}  // namespace
}  // namespace online::publisher
