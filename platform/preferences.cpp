/*
 * Stores named values as one file per key, in one folder for raw bytes and another for settings.
 * The key is turned into a file name that can be turned back, and a setting's file starts with a
 * tag naming its type. Reading a setting strips the tag and takes a file with another one as
 * unset; writing skips an unchanged value and first sets aside bytes of another kind. Nothing is
 * cached here, so each call works on the files as they are at that moment.
 */
#include "platform/preferences.h"

#include <fmt/format.h>

#include <charconv>

#include "platform/device.h"
#include "platform/files.h"

namespace platform {
namespace {

constexpr std::string_view STRING_TAG = "string:";
constexpr std::string_view INT_TAG = "int:";
// No other key can get this name, because FileNameOf() otherwise writes '%' only in front of two
// hex digits.
constexpr std::string_view EMPTY_KEY_FILE = "%";

/// A key is its own file name, except for what could leave the folder or hide the file.
std::string FileNameOf(const std::string& key) {
    if (key.empty()) return std::string(EMPTY_KEY_FILE);
    std::string name;
    for (const unsigned char c : key) {
        // A dot is escaped only at the start, where it would hide the file or begin "..": "../a"
        // becomes "%2E.%2Fa". Escaping '%' itself keeps two keys from sharing a name. The
        // character is unsigned so that UTF-8 bytes from 0x80 up don't compare as below ' '.
        const bool escaped = c < ' ' || c == '/' || c == '%' || (c == '.' && name.empty());
        name += escaped ? fmt::format("%{:02X}", c) : std::string(1, static_cast<char>(c));
    }
    return name;
}

// Undoes FileNameOf(), so that GetKeys() can list keys from file names.
std::string KeyOf(const std::string& name) {
    if (name == EMPTY_KEY_FILE) return "";
    std::string key;
    for (size_t i = 0; i < name.size(); ++i) {
        int code = static_cast<unsigned char>(name[i]);
        // Both digits must be there; a '%' too near the end stands for itself. The end pointer may
        // point at the string's terminator, which operator[] permits.
        if (code == '%' && i + 2 < name.size()) {
            std::from_chars(&name[i + 1], &name[i + 3], code, 16);
            i += 2;
        }
        key += static_cast<char>(code);
    }
    return key;
}

std::string BytesFolder() {
    return Device::GetDataFolder() + "/preferences";
}
std::string SettingsFolder() {
    return Device::GetDataFolder() + "/settings";
}
std::string BytesPath(const std::string& key) {
    return BytesFolder() + "/" + FileNameOf(key);
}
std::string SettingPath(const std::string& key) {
    return SettingsFolder() + "/" + FileNameOf(key);
}

/// With `report`, a file that holds no value of its kind is logged.
std::optional<std::string> ReadSetting(const std::string& key, std::string_view tag, bool report = true) {
    const auto bytes = Files::Read(SettingPath(key));
    // A missing file is the normal case of an unset key and is not logged.
    if (!bytes) return std::nullopt;
    const std::string text(bytes->begin(), bytes->end());
    if (!text.starts_with(tag)) {
        if (report) {
            Device::Log(fmt::format("settings/{} does not begin with \"{}\", so the setting counts as unset",
                                    FileNameOf(key), tag));
        }
        return std::nullopt;
    }
    return text.substr(tag.size());
}

/// A file that holds no value of the kind written over it may be the player's only copy of something that
/// went wrong: its bytes go beside it, as "KEY.damaged" (or "KEY.damaged-2" and on, when other bytes hold
/// that name), before the new value takes its place. An empty file has nothing to keep.
void KeepWhatIsNotASetting(const std::string& key, std::string_view tag) {
    const auto bytes = Files::Read(SettingPath(key));
    // The tag is that of the value about to be written, so a file with "int:5" is also set aside
    // when a text is written to its key.
    if (!bytes || bytes->empty() ||
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()).starts_with(tag))
        return;
    for (int copy = 1;; ++copy) {
        const std::string aside = FileNameOf(key) + ".damaged" + (copy == 1 ? "" : fmt::format("-{}", copy));
        const std::string path = SettingsFolder() + "/" + aside;
        const auto held = Files::Read(path);
        // The same bytes are already kept, so writing again adds no second copy. A name held by
        // other bytes is passed over for the next number.
        if (held == bytes) return;
        if (held) continue;
        Files::Write(path, *bytes);
        Device::Log(fmt::format("settings/{} is kept as settings/{} before it is written over",
                                FileNameOf(key), aside));
        return;
    }
}

void WriteSetting(const std::string& key, std::string_view tag, const std::string& value) {
    // A missing file reads as nullopt, which differs from an empty value, so setting "" on a new
    // key still creates its file. Reporting is off because a file of another kind is about to be
    // set aside and logged anyway.
    if (ReadSetting(key, tag, false) == value) return;
    // This must come before the write. If keeping the old bytes throws, the setting's file is
    // still untouched.
    KeepWhatIsNotASetting(key, tag);
    const std::string text = std::string(tag) + value;
    Files::Write(SettingPath(key), std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

void BytePreferences::Put(const std::string& key, std::span<const uint8_t> data) {
    Files::Write(BytesPath(key), data);
}

std::optional<std::vector<uint8_t>> BytePreferences::Get(const std::string& key) {
    return Files::Read(BytesPath(key));
}

bool BytePreferences::Has(const std::string& key) {
    return Files::Exists(BytesPath(key));
}

std::vector<std::string> BytePreferences::GetKeys() {
    std::vector<std::string> keys;
    for (const auto& name : Files::List(BytesFolder())) keys.push_back(KeyOf(name));
    return keys;
}

Preferences::StoredText Preferences::ParseString(std::span<const uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    if (text.starts_with(STRING_TAG)) return {text.substr(STRING_TAG.size()), false};
    // A tag with a letter or two wrong still ends where its colon is; a value never begins within it.
    const size_t tagEnd = text.find_first_of(":\t\n");
    // The tag has 7 characters, so a colon is accepted up to index 8: "strimg:abc" has it at 6 and
    // gives "abc", while "hello world: x" has it at 11 and is returned whole. A tab or line break
    // before the colon also means there is no tag. Both results are marked as damaged.
    const bool misspelt =
        tagEnd != std::string::npos && text[tagEnd] == ':' && tagEnd <= STRING_TAG.size() + 1;
    return {misspelt ? text.substr(tagEnd + 1) : text, true};
}

std::optional<Preferences::StoredText> Preferences::ReadString(const std::string& key) {
    const auto bytes = Files::Read(SettingPath(key));
    if (!bytes) return std::nullopt;
    return ParseString(*bytes);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return ReadSetting(key, STRING_TAG).value_or(fallback);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    WriteSetting(key, STRING_TAG, value);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    // An unset key becomes an empty text, from which from_chars() reads nothing, so `value` keeps
    // the fallback. The same holds for a number too large for an int. Characters after the digits
    // are ignored: "int:12x" gives 12.
    const std::string text = ReadSetting(key, INT_TAG).value_or("");
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void Preferences::SetInt(const std::string& key, int value) {
    WriteSetting(key, INT_TAG, std::to_string(value));
}

bool Preferences::HasKey(const std::string& key) {
    // Looks only for the file, so a key can exist here while GetString() or GetInt() answers the
    // fallback because of its tag.
    return Files::Exists(SettingPath(key));
}

std::string Preferences::FileOf(const std::string& key) {
    return SettingPath(key);
}

void Preferences::DeleteKey(const std::string& key) {
    Files::Remove(SettingPath(key));
}

void Preferences::RemoveUnfinishedWrites() {
    for (const auto& folder : {BytesFolder(), SettingsFolder()}) {
        // A folder with nothing to remove gives 0 and no log line.
        if (const int removed = Files::RemoveUnfinished(folder))
            Device::Log(fmt::format("removed {} unfinished write(s) from {}", removed, folder));
    }
}

}  // namespace platform
