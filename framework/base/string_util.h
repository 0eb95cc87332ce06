// Splitting, replacing, padding and decoding: what every reader of text data needs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

class InputStream;
class JarInflater;

class StringUtil {
public:
    /// n separators give n + 1 pieces, but an empty text gives none. With `escape`, a backslash
    /// protects a separator and every piece passes through Escape.
    static Vector<std::string> Split(std::string_view text, std::string_view sep, bool trim = true,
                                     bool excludeZeroLength = false, bool escape = false);
    static Vector<int> SplitIntegers(std::string_view src, std::string_view sep);
    /// Resolves \t, \n and \\; any other escaped character is dropped with its backslash.
    static std::string Escape(std::string_view text);

    /// Replaces until no occurrence is left, also those that a replacement forms ("&&&&" with "&&"
    /// replaced by "&" gives "&"). When `newStr` contains `oldStr`, inserted text is not searched.
    static std::string Replace(std::string_view value, std::string_view oldStr, std::string_view newStr);
    /// Fills "<0>", "<1>" ... with the translations of the tab-separated `args`.
    static std::string Replace(std::string_view value, std::string_view args);

    /// Pads to `len` UTF-8 bytes: before the text, or after it when `left`. Never cuts.
    static std::string FormatString(std::string_view value, int len, char16_t padding = u' ',
                                    bool left = false);

    /// The untrimmed lines of UTF-8 data; `zeroSkip` drops the empty ones.
    static Vector<std::string> LoadStringArray(InputStream& stream, bool zeroSkip);
    /// The same for an entry of a pack; nothing when the pack has no such entry.
    static std::optional<Vector<std::string>> LoadStringArray(const JarInflater& jar,
                                                              std::string_view fileName,
                                                              bool zeroSkip = false);

    /// Guesses the encoding: "UTF-8" or "Shift_JIS".
    static std::string GetCode(ByteView bytes);
    /// Decodes by the guess, and as UTF-8 when that fails.
    static std::string GetString(ByteView bytes);
};

}  // namespace framework
