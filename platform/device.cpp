/*
 * Answers questions about the machine from environment variables, /proc, the zone files and system
 * calls, and hands web and mail addresses to the desktop. The platform, data folder, locale and
 * address opener are kept in variables that the setters fill; they have no lock, so set them
 * before other threads ask. A set data folder or locale wins over the environment, and a set
 * opener over the desktop. On the virtual clock the zone and build time are fixed answers,
 * whatever the machine.
 */
#include "platform/device.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/clock.h"
#include "platform/files.h"
#include "platform/printable.h"

namespace platform {
namespace {

constexpr const char* EXECUTABLE = "/proc/self/exe";
constexpr std::string_view ZONE_FOLDER = "/usr/share/zoneinfo/";

RuntimePlatform runtimePlatform = RuntimePlatform::Linux;
std::string dataFolder;
std::optional<Locale> chosenLocale;
std::function<bool(const std::string&)> urlOpener;

std::string Environment(const char* name) {
    // An unset variable gives the same empty text as an empty one, so callers test only for empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string LowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(SDL_tolower(c));
    return text;
}

/// A header value of a mail address: every byte but the unreserved ones as %XX, so that no "&", "?" or
/// line break in the text can start another header.
std::string MailHeaderValue(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    // Unsigned, so that bytes from 128 up give a valid index into HEX: "&" is 0x26 and becomes
    // "%26", and a two-byte letter becomes two such groups.
    for (const unsigned char c : text) {
        if (SDL_isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += HEX[c >> 4];
            encoded += HEX[c & 0xF];
        }
    }
    return encoded;
}

bool HasRealWindow() {
    // SDL names no driver before video is initialised, and a null must not reach the string
    // comparison, so the first test has to stay first.
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetCurrentVideoDriver() != std::string("offscreen");
}

/// The desktop's opener of addresses, which SDL starts without waiting for it: a missing one would
/// otherwise pass for an opened page.
constexpr const char* URL_OPENER = "xdg-open";

bool HasUrlOpener() {
    const std::string path = Environment("PATH");
    // The bound includes the size, so that an empty entry after a trailing colon is still tried;
    // an empty entry means the current folder. For "/bin:" the rounds start at 0 and 5, and 6 ends
    // the loop.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find(':', start), path.size());
        const std::string folder = end > start ? path.substr(start, end - start) : ".";
        if (access((folder + "/" + URL_OPENER).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

bool OpenWithDesktop(const std::string& url) {
    if (!HasUrlOpener()) {
        Device::Log(fmt::format("{} is missing, so nothing was opened", URL_OPENER));
        return false;
    }
    return SDL_OpenURL(url.c_str()) == 0;
}

/// The standard offset in a POSIX zone rule such as "CET-1CEST,..." or "<+0545>-5:45", which counts westward.
int StandardOffsetOf(std::string_view rule) {
    // The name ends at 3 in "CET-1CEST" and at 7 in "<+0545>-5:45", whose bracketed name holds a
    // sign and digits of its own.
    const size_t nameEnd = rule.starts_with('<') ? rule.find('>') + 1 : rule.find_first_of("+-0123456789");
    if (nameEnd >= rule.size()) return 0;
    rule.remove_prefix(nameEnd);
    // The rule counts westward and the result eastward, so "-1" gives 3600000 and "-5:45" gives (5
    // * 3600 + 45 * 60) * 1000 = 20700000.
    const int sign = rule.starts_with('-') ? 1 : -1;
    if (rule.starts_with('-') || rule.starts_with('+')) rule.remove_prefix(1);
    int seconds = 0;
    for (const int unit : {3600, 60, 1}) {
        int count = 0;
        const char* end = std::from_chars(rule.data(), rule.data() + rule.size(), count).ptr;
        rule.remove_prefix(end - rule.data());
        seconds += count * unit;
        // Without a colon the offset is complete; what follows is the daylight saving part, which
        // is left unread.
        if (!rule.starts_with(':')) break;
        rule.remove_prefix(1);
    }
    return sign * seconds * 1000;
}

}  // namespace

RuntimePlatform Device::GetPlatform() {
    return runtimePlatform;
}

void Device::SetPlatform(RuntimePlatform platform) {
    runtimePlatform = platform;
}

std::string Device::GetName() {
    char name[256] = {};
    // The last byte stays zero, so a name that was cut off still ends.
    return gethostname(name, sizeof name - 1) == 0 ? name : MODEL;
}

void Device::SetDataFolder(const std::string& folder) {
    Files::CreateFolder(folder);
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) throw FileError(folder, errno);
    // Stored only after the checks, so a failure leaves the former folder in force. The canonical
    // path is absolute and still holds if the working directory changes.
    dataFolder = std::filesystem::canonical(folder);
}

std::string Device::GetDataFolder() {
    if (!dataFolder.empty()) return dataFolder;
    const std::string dataHome = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as if it were unset.
    return (dataHome.starts_with('/') ? dataHome : Environment("HOME") + "/.local/share") + "/persio";
}

std::string Device::GetCacheFolder() {
    return GetDataFolder() + "/cache";
}

std::string Device::ShortenedPath(const std::string& path) {
    const std::string home = Environment("HOME");
    // The character after the home folder must be a slash, or "/home/me" would also match
    // "/home/melon". A home of "/" or none shortens nothing.
    const bool inHome =
        home.size() > 1 && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/');
    return inHome ? "~" + path.substr(home.size()) : path;
}

std::string Device::GetExecutableFolder() {
    std::error_code ignored;
    return std::filesystem::read_symlink(EXECUTABLE, ignored).parent_path();
}

int64_t Device::GetBuildTime() {
    struct stat status {};
    // The time is the executable file's last modification.
    if (Clock::IsVirtual() || stat(EXECUTABLE, &status) != 0) return -1;
    return int64_t{status.st_mtime} * 1000;
}

Locale Device::GetLocale() {
    if (chosenLocale) return *chosenLocale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const std::string name = Environment(variable); !name.empty()) return ParseLocale(name);
    }
    return ParseLocale("C");
}

void Device::SetLocale(Locale locale) {
    chosenLocale = std::move(locale);
}

Locale Device::ParseLocale(std::string_view name) {
    // Cutting the encoding first lets "C.UTF-8" count as "C". "ja_JP.UTF-8" becomes "ja_JP", then
    // "ja" and "JP"; a bare "ja" has an empty country.
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", "US"};
    const size_t cut = name.find_first_of("_-");
    return {std::string(name.substr(0, cut)), cut == name.npos ? "" : std::string(name.substr(cut + 1))};
}

std::string Device::GetTimeZoneId() {
    if (Clock::IsVirtual()) return "UTC";
    std::string zone = Environment("TZ");
    if (zone.starts_with(':')) zone.erase(0, 1);
    if (zone.empty()) {
        std::error_code ignored;
        zone = std::filesystem::read_symlink("/etc/localtime", ignored);
    }
    constexpr std::string_view FOLDER_END = "zoneinfo/";
    // Turns a link target such as "/usr/share/zoneinfo/Asia/Tokyo" into "Asia/Tokyo". If
    // /etc/localtime is not a link, the text is empty and the answer is "UTC".
    if (const size_t at = zone.find(FOLDER_END); at != zone.npos) zone.erase(0, at + FOLDER_END.size());
    return zone.empty() ? "UTC" : zone;
}

int Device::GetRawUtcOffset(const std::string& zoneId) {
    const std::string path = std::string(ZONE_FOLDER) + zoneId;
    if (!Files::IsContained(zoneId) || !Files::Exists(path)) return 0;
    const auto bytes = Files::Read(path).value_or(std::vector<uint8_t>());
    // A zone file ends with a line that holds its rule for the present.
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with("TZif") || !text.ends_with('\n')) return 0;
    // Without the final line break, the last one left is the one just before the rule.
    text.remove_suffix(1);
    return StandardOffsetOf(text.substr(text.rfind('\n') + 1));
}

int64_t Device::GetFreeMemory() {
    return int64_t{sysconf(_SC_AVPHYS_PAGES)} * sysconf(_SC_PAGESIZE);
}

int64_t Device::GetResidentMemory() {
    int64_t totalPages = 0, residentPages = 0;
    // The file counts in pages, total first and resident second; if it cannot be read, the result
    // is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

bool Device::IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // An interface is listed once for each of its addresses, which does no harm here. This
        // tells nothing about whether a given server answers.
        reachable |= (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return reachable;
}

bool Device::OpenUrl(const std::string& url) {
    // Used only to compare the scheme; the address itself goes out unchanged, since case can
    // matter in its path.
    const std::string lower = LowerCase(url);
    const bool isWeb = lower.starts_with("http://") || lower.starts_with("https://");
    if (!isWeb && !lower.starts_with("market://")) return false;
    // Unsigned, or bytes of UTF-8 text could pass for control characters and be refused.
    if (std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) return false;

    if (urlOpener) {
        return urlOpener(url);
    } else if (isWeb && HasRealWindow()) {
        return OpenWithDesktop(url);
    } else {
        // A query may carry a login token.
        Log("not opened: " + url.substr(0, url.find('?')));
    }
    // An address that was only logged counts as opened, so callers see no failure in a run without
    // a window.
    return true;
}

bool Device::OpenMail(const std::string& subject, const std::string& body) {
    const std::string url = "mailto:?subject=" + MailHeaderValue(subject) + "&body=" + MailHeaderValue(body);
    if (urlOpener) {
        return urlOpener(url);
    } else if (HasRealWindow()) {
        return OpenWithDesktop(url);
    } else {
        // The body is left out of the log.
        Log("no mail opened: " + subject);
    }
    return true;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener = std::move(opener);
}

bool Device::CopyToClipboard(const std::string& text) {
    return HasRealWindow() && SDL_SetClipboardText(text.c_str()) == 0;
}

void Device::Log(std::string_view line) {
    const std::string text = Printable(line, true);
    // The text is an argument rather than the format, so a percent sign in it prints as it is.
    std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace platform
