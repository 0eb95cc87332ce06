#pragma once

// Facts about the machine and the program, and the way out to the web browser.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Linux, Windows, Android, IPhone };

/// Nothing on this desktop opens what was asked for, a mail or a page. `copy` is what the player can
/// paste into a program of their own.
class NothingOpensError : public std::runtime_error {
public:
    NothingOpensError(const std::string& what, std::string copy)
        : std::runtime_error(what), copy_(std::move(copy)) {}
    const std::string& Copy() const { return copy_; }

private:
    std::string copy_;
};

struct Locale {
    std::string language;  ///< "ja"
    std::string country;   ///< "JP"; may be empty
};

class Device {
public:
    static constexpr const char* PRODUCT_NAME = "Persio";
    static constexpr const char* PACKAGE_NAME = "net.orvane.persio";
    static constexpr const char* MODEL = "Linux desktop";

    static RuntimePlatform GetPlatform();
    static void SetPlatform(RuntimePlatform platform);
    static std::string GetName();

    /// Creates the folder and checks that it can be written; throws FileError when not.
    static void SetDataFolder(const std::string& folder);
    /// $XDG_DATA_HOME/persio unless set. No trailing slash.
    static std::string GetDataFolder();
    static std::string GetCacheFolder();
    /// The path as its owner would write it, with the home folder as "~".
    static std::string ShortenedPath(const std::string& path);
    static std::string GetExecutableFolder();
    /// When the program was built, in milliseconds since 1970; -1 when unknown.
    static int64_t GetBuildTime();

    /// From LC_ALL, LC_MESSAGES or LANG unless set; "C" is en-US.
    static Locale GetLocale();
    static void SetLocale(Locale locale);
    /// Reads a name such as "ja_JP.UTF-8".
    static Locale ParseLocale(std::string_view name);

    /// "Asia/Tokyo"; "UTC" on the virtual clock, so that runs repeat everywhere.
    static std::string GetTimeZoneId();
    /// Today's standard offset of a zone in milliseconds; 0 for a zone the machine does not know.
    static int GetRawUtcOffset(const std::string& zoneId);

    static int64_t GetFreeMemory();
    static int64_t GetResidentMemory();
    /// Whether a network interface other than the loopback is up.
    static bool IsNetworkReachable();

    /// Opens an http or https address in the player's browser, never through a shell; a market address
    /// is only logged. Anything else, or a desktop without its opener of addresses, gives false.
    static bool OpenUrl(const std::string& url);
    /// Opens the player's mail program on a new mail with this subject and body and no recipient; false
    /// when none could be opened. Without a window the mail is only logged.
    static bool OpenMail(const std::string& subject, const std::string& body);
    /// Receives the accepted addresses, mail ones too, in place of the browser, and answers whether they
    /// opened. Without a window and without an opener they are only logged.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);
    /// Puts the text on the desktop's clipboard, for the player to paste elsewhere; false without a window.
    static bool CopyToClipboard(const std::string& text);

    /// One line on standard error.
    static void Log(std::string_view line);
};

}  // namespace platform
