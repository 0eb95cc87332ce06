/*
 * Edits one line of UTF-8 text by whole characters, while the caret is kept as a byte offset. The
 * two stepping functions find where characters start, and typing, deleting and moving the caret go
 * through them, so in well-formed text the caret never lands inside a character. Selection is a
 * single flag over the whole text.
 */
#include "platform/text_field.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Continuation bytes have the form 10xxxxxx; a byte of any other form begins a character.
bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The code point of the UTF-8 character that starts at the front of `character`.
char32_t CodePoint(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    // The lead byte tells how many bytes follow and which of its bits count. For E3 81 82, two
    // follow and the mask 0x0F leaves 3; the loop then makes 0xC1 and finally 0x3042.
    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    char32_t point = trailing == 0 ? lead : lead & (0x3F >> trailing);
    // The size check ends a character that is cut off at the end of the text.
    for (int i = 1; i <= trailing && i < static_cast<int>(character.size()); ++i) {
        point = point << 6 | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    return point;
}

/// Printable ASCII and half-width katakana take one unit of a limit, every other character two.
int Units(std::string_view character) {
    const char32_t point = CodePoint(character);
    return (point >= U' ' && point <= U'~') || (point >= U'\uFF61' && point <= U'\uFF9F') ? 1 : 2;
}

int UnitsOf(std::string_view text) {
    int units = 0;
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        units += Units(text.substr(at, NextCharacter(text, at) - at));
    }
    return units;
}

}  // namespace

size_t NextCharacter(std::string_view text, size_t position) {
    // At the end of the text the position stays put, so loops over the text must test for the end
    // themselves.
    if (position < text.size()) ++position;
    while (position < text.size() && !StartsCharacter(text[position])) ++position;
    return position;
}

size_t PreviousCharacter(std::string_view text, size_t position) {
    if (position > 0) --position;
    while (position > 0 && !StartsCharacter(text[position])) --position;
    return position;
}

TextField::TextField(std::string text, int maxLength)
    : text_(std::move(text)), caret_(text_.size()), maxLength_(maxLength), allSelected_(!text_.empty()) {}

void TextField::ReplaceSelection() {
    // Clearing the flag here lets Insert call this for each character: only the first call empties
    // the text.
    if (!std::exchange(allSelected_, false)) return;
    text_.clear();
    caret_ = 0;
}

void TextField::Insert(std::string_view text) {
    composition_.clear();
    for (size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be dropped as control characters.
        if (static_cast<unsigned char>(text[at]) < ' ') continue;
        ReplaceSelection();
        const auto character = text.substr(at, NextCharacter(text, at) - at);
        // The selected text is already gone, so it does not count. The first character that does
        // not fit ends the insertion: with 4 of 5 units used, a two-unit character stops it even
        // if a one-unit character follows.
        if (maxLength_ > 0 && UnitsOf(text_) + Units(character) > maxLength_) return;
        text_.insert(caret_, character);
        caret_ += character.size();
    }
}

void TextField::SetComposition(std::string text) {
    // Only a non-empty composition replaces the selection; it stays apart from the text and
    // outside the length limit.
    if (!text.empty()) ReplaceSelection();
    composition_ = std::move(text);
}

void TextField::SetText(std::string text) {
    *this = TextField(std::move(text), maxLength_);
}

bool TextField::Edit(KeyCode key) {
    if (allSelected_) {
        switch (key) {
            case KeyCode::LeftArrow:
            case KeyCode::Home: caret_ = 0; break;
            case KeyCode::RightArrow:
            case KeyCode::End: break;
            case KeyCode::Delete:
            case KeyCode::Backspace: ReplaceSelection(); break;
            // Returning before the flag is cleared keeps the selection on keys that are not
            // handled.
            default: return false;
        }
        allSelected_ = false;
        return true;
    }
    // At either end of the text the neighbour equals the caret, so an erase there removes nothing
    // and the key still counts as handled.
    const size_t previous = PreviousCharacter(text_, caret_);
    const size_t next = NextCharacter(text_, caret_);
    switch (key) {
        case KeyCode::LeftArrow: caret_ = previous; return true;
        case KeyCode::RightArrow: caret_ = next; return true;
        case KeyCode::Home: caret_ = 0; return true;
        case KeyCode::End: caret_ = text_.size(); return true;
        case KeyCode::Delete: text_.erase(caret_, next - caret_); return true;
        case KeyCode::Backspace:
            text_.erase(previous, caret_ - previous);
            caret_ = previous;
            return true;
        default: return false;
    }
}

}  // namespace platform
