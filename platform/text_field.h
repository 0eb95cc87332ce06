// One line of UTF-8 text being edited.
#pragma once

#include <string>
#include <string_view>

#include "platform/input.h"

namespace platform {

/// Where the character after, or before, the one at `position` starts.
size_t NextCharacter(std::string_view text, size_t position);
size_t PreviousCharacter(std::string_view text, size_t position);

/// A text given beforehand starts selected whole, so that what the player types or deletes first replaces it,
/// and a move of the caret keeps it for editing.
class TextField {
public:
    /// `maxLength` limits typing, in the units that the name panels count: a character of printable ASCII or
    /// half-width katakana takes one, any other two; 0 for no limit.
    TextField(std::string text, int maxLength);

    /// Inserts at the caret as much as fits, without control characters.
    void Insert(std::string_view text);
    void SetComposition(std::string text);
    void SetText(std::string text);
    /// Moves the caret or deletes; false for a key that does neither.
    bool Edit(KeyCode key);
    /// Selects the whole text again, as a desktop's Control and A does.
    void SelectAll() { allSelected_ = !text_.empty(); }
    bool IsAllSelected() const { return allSelected_; }

    const std::string& GetText() const { return text_; }
    const std::string& GetComposition() const { return composition_; }
    /// In bytes.
    size_t GetCaret() const { return caret_; }

private:
    void ReplaceSelection();

    std::string text_;
    std::string composition_;
    size_t caret_;
    int maxLength_;
    bool allSelected_;
};

}  // namespace platform
