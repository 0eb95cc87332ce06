#pragma once

// Small conversions of the publisher layer: digest text, paths, scene lookups by path, bytes of numbers and
// tolerant number parsing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/bytes.h"

namespace platform {
class SceneObject;
}

namespace online::publisher {

class DataHelper {
public:
    /// The MD5 digest in Base64 (24 characters); the empty text for none.
    static std::string GetMD5HashFromByteArry(const std::optional<framework::Bytes>& bytes);
};

class PathUtil {
public:
    /// Lower case, '\' made '/', and no '/' at either end.
    static std::string UnifyPath(const std::string& path);
    static std::string UnifyPathNoLower(const std::string& path);
    /// Each part followed by '/', then unified; separators already in the parts are kept.
    static std::string CombinePath(const std::vector<std::optional<std::string>>& parts);
};

class ObjectUtil {
public:
    /// The node at a path that begins with the root's name in lower case, or null.
    static platform::SceneObject* GetTransFromRoot(platform::SceneObject& root, const std::string& path);
};

class TypeConvertUtil {
public:
    /// Low byte first when `littleEndian`.
    static std::array<uint8_t, 2> shortToBytes(int16_t value, bool littleEndian);
    static std::array<uint8_t, 4> intToBytes(int32_t value, bool littleEndian);
};

class StrParser {
public:
    static constexpr char splitter = ',';
    static constexpr const char* spcChars[5][2] = {
        {"#quot#", "\""}, {"#lt#", "<"}, {"#gt#", ">"}, {"#amp#", "&"}, {"#apos#", "'"}};

    static std::string ParseStr(const std::optional<std::string>& text, const std::string& defaultValue);
    /// A 32-bit decimal with blanks around and a sign allowed; the default for anything else.
    static int ParseDecInt(const std::optional<std::string>& text, int defaultValue);
    /// The same, throwing std::invalid_argument where ParseDecInt gives the default.
    static int ParseDecIntStrict(const std::string& text);
};

}  // namespace online::publisher
