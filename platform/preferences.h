#pragma once

// The two stores of named values in the data folder. Each keeps one file per key, named by the key and
// written atomically, so a value is on disk when the call returns. Failures throw FileError. Any thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

/// Byte values under preferences/. The saves live here. An empty value differs from a missing one.
class BytePreferences {
public:
    static void Put(const std::string& key, std::span<const uint8_t> data);
    static std::optional<std::vector<uint8_t>> Get(const std::string& key);
    static bool Has(const std::string& key);
    static std::vector<std::string> GetKeys();
};

/// Texts and numbers under settings/. A value of another type reads as missing.
class Preferences {
public:
    /// A text setting as its file holds it.
    struct StoredText {
        std::string value;
        /// The file does not begin with the tag of a text. `value` is then what follows a misspelt tag, the
        /// first ':' of the file's opening letters, or else the whole file.
        bool damaged = false;
    };

    static std::string GetString(const std::string& key, const std::string& fallback = "");
    /// Nothing when the key has no file; a damaged file is told apart from a missing one.
    static std::optional<StoredText> ReadString(const std::string& key);
    /// The reading of a text setting's file, whatever its bytes.
    static StoredText ParseString(std::span<const uint8_t> bytes);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// The whole path of the key's file, for telling a person which file to mend.
    static std::string FileOf(const std::string& key);

    /// Clears from both stores what writes cut off by a crash left behind; for the start of the program.
    static void RemoveUnfinishedWrites();
};

}  // namespace platform
