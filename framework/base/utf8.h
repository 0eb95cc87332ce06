// Single characters to and from UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace framework {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

/// Takes the first character off a non-empty text; an invalid sequence gives REPLACEMENT_CHARACTER.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t code);
/// Whether every byte belongs to a well-formed character; a written U+FFFD is one.
bool IsUtf8(std::string_view text);
/// Letters as a reader counts them: a letter and the marks that combine with it are one ("é" written as an
/// "e" and an acute is one letter, as the precomposed "é" is).
int CountLetters(std::string_view text);

}  // namespace framework
