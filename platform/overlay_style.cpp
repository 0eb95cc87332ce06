#include "platform/overlay_style.h"

#include <algorithm>
#include <cmath>

#include "platform/gpu/gpu.h"
#include "platform/screen.h"
#include "platform/text_field.h"

namespace platform {
namespace {

constexpr float UNITS_PER_SHORT_SIDE = 240;
/// Punctuation that should not begin a line.
constexpr std::string_view CLINGING = "。、！？」』）ー｡､｣ﾞﾟ";

/// The letter that begins at `at` when it is one of the three-byte letters of Japanese; zero for any other.
char32_t JapaneseLetterAt(std::string_view text, size_t at) {
    if (at + 3 > text.size() || (static_cast<unsigned char>(text[at]) & 0xF0) != 0xE0) return 0;
    return static_cast<char32_t>(((text[at] & 0x0F) << 12) | ((text[at + 1] & 0x3F) << 6) |
                                 (text[at + 2] & 0x3F));
}

bool IsHiragana(char32_t letter) {
    return letter >= U'ぁ' && letter <= U'ゟ';
}

/// Kanji, katakana and opening brackets: after a hiragana, such a letter most often starts a new word.
bool StartsAWord(char32_t letter) {
    return (letter >= U'一' && letter <= U'鿿') || (letter >= U'ァ' && letter <= U'ヺ') || letter == U'「' ||
           letter == U'『';
}

/// Where a line of Japanese may end best, at or before `end`: just after the last comma or full stop, or
/// before the last word that begins after a hiragana, so that a sentence wider than its line is carried
/// down by its last clause or word and not by its last letter or two. Zero when there is no such place.
size_t LastPhraseBreak(std::string_view paragraph, size_t end) {
    size_t best = 0;
    for (const std::string_view pause : {"、", "。", "､", "｡"}) {
        const size_t at = paragraph.substr(0, end).rfind(pause);
        if (at != paragraph.npos) best = std::max(best, at + pause.size());
    }
    for (size_t at = end; at > best; at = PreviousCharacter(paragraph, at)) {
        if (StartsAWord(JapaneseLetterAt(paragraph, at)) &&
            IsHiragana(JapaneseLetterAt(paragraph, PreviousCharacter(paragraph, at)))) {
            return at;
        }
    }
    return best;
}

}  // namespace

OverlayStyle::OverlayStyle()
    : screenWidth(static_cast<float>(Screen::GetWidth())),
      screenHeight(static_cast<float>(Screen::GetHeight())),
      unit(std::max(1.0f, std::floor(std::min(screenWidth, screenHeight) / UNITS_PER_SHORT_SIDE))),
      fontSize(std::max(11.0f, 10 * unit)),
      lineHeight(fontSize + 4 * unit),
      padding(9 * unit) {}

TextStyle OverlayStyle::Text(const Color& color) const {
    return {.fontSize = static_cast<int>(fontSize), .textColor = color};
}

float OverlayStyle::Measure(std::string_view text) const {
    return text.empty() ? 0 : MeasureText(text, Text()).x;
}

std::vector<std::string> OverlayStyle::Wrap(std::string_view text, float width) const {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::string_view paragraph = text.substr(0, text.find('\n'));
        size_t end = NextCharacter(paragraph, 0);
        while (end < paragraph.size() &&
               Measure(paragraph.substr(0, NextCharacter(paragraph, end))) <= width) {
            end = NextCharacter(paragraph, end);
        }
        if (end < paragraph.size()) {
            const size_t space = paragraph.rfind(' ', end);
            const auto following = paragraph.substr(end, NextCharacter(paragraph, end) - end);
            const size_t phrase = LastPhraseBreak(paragraph, end);
            if (space != paragraph.npos && space > end / 2) {
                end = space;
            } else if (phrase > end / 2) {
                end = phrase;
            } else if (CLINGING.find(following) != CLINGING.npos && PreviousCharacter(paragraph, end) > 0) {
                end = PreviousCharacter(paragraph, end);
            }
        }
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with('\n') || text.starts_with(' ')) text.remove_prefix(1);
    }
    return lines;
}

void OverlayStyle::FillRounded(const Rect& box, const Color& color) const {
    const float innerWidth = box.width - 2 * unit;
    Gpu::FillRect({box.x + unit, box.y, innerWidth, unit}, color);
    Gpu::FillRect({box.x, box.y + unit, box.width, box.height - 2 * unit}, color);
    Gpu::FillRect({box.x + unit, box.y + box.height - unit, innerWidth, unit}, color);
}

void OverlayStyle::DrawPlate(const Rect& box, const Color& face) const {
    FillRounded(box, OUTLINE);
    Gpu::FillRect(Inset(box, unit), face);
}

void OverlayStyle::DrawCentred(std::string_view text, const Rect& box, const Color& color) const {
    const float x = box.x + std::max(0.0f, (box.width - Measure(text)) / 2);
    Gpu::DrawLabel(std::floor(x), std::floor(box.y + (box.height - fontSize) / 2), text, Text(color), &box);
}

}  // namespace platform
