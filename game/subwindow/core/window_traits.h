#pragma once
// What is fixed about each type of window: its soft keys and its place on the view.

#include "game/shell/app_constants.h"

namespace game {

struct WindowTraits {
    int leftSoftLabel = AppConstants::SOFT_NONE;
    int rightSoftLabel = AppConstants::SOFT_NONE;
    /// Lays itself out over the whole view, so it is not centred.
    bool fullView = false;
    /// Pixels below the centred place, so that a tall window leaves the point counters in sight.
    int drop = 0;

    /// A number that is no type has no soft keys.
    static WindowTraits Of(int type);
};

/// The windows that list the club's members, and can be sorted.
bool IsPlayerListType(int type);
bool IsLineUpEditorType(int type);
/// The small windows that put a message or a question over the window that opened them.
bool IsDialogType(int type);
/// The windows that are only read, such as reports and results, with no back key: the decide key closes
/// them and offers no choice.
bool IsClosedByDecideAlone(int type);

}  // namespace game
