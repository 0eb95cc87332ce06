#pragma once
// The things that an event can hand to the club: how each is announced, and how it is granted.

#include <string>

#include "game/subwindow/core/sub_form.h"

namespace game {

/// The lines that announce a prize, in the current language. `eventType` is an ANIME_GETOBJEVENT_TYPE_.
Vector<std::string> PrizeLines(int eventType, const SubForm::Prize& prize);

/// Grants the window's prize, and pushes above it any window that follows from that.
void GrantPrize(SubForm& form);

}  // namespace game
