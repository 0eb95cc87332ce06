// Texts that the menu's rows cut from the game's tables, and the other small rules of its rows.
#pragma once

#include <string>

namespace game {

/// The first ten characters of the first text of a talk record, less its last character when shorter.
/// A record without a first text gives the empty text.
std::string TalkExcerpt(const std::string& talkRecord);

/// Up to fifteen characters from the eleventh on of an event message's first text, never its last one.
/// A text of ten characters or fewer gives the empty text.
std::string EventMsgExcerpt(const std::string& eventMsg);

/// The target month of the fast-forward row after left and right; it never falls below `now`.
int StepVirtualMonth(int target, int now, bool left, bool right);

/// A volume level 0 to 5 after left, then right.
int StepVolumeLevel(int level, bool left, bool right);

/// The selection of an override row: -1 is none; from none either key picks entry 0, and stepping
/// off either end of the table of `size` gives none again.
int StepOverride(int value, int size, bool left, bool right);

}  // namespace game
