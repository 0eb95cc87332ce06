// What every master-table row has. A row class parses one tab-separated line in `Load`, links rows
// to each other in the static `Setting` once all tables are loaded, and resets its per-save state
// in `NewGame`, which also runs before a save is read.
#pragma once

#include "game/forward.h"

namespace game {

class BaseData {
public:
    /// A row starts unfound. Most tables know only these two states; the others name their own beside the
    /// first, and the tournaments, which come to light in two steps, have a STATE_FINDED of their own.
    static constexpr int STATE_UNFINDED = 0;
    static constexpr int STATE_FINDED = 1;

    bool Check(int bit) const { return (flag_ & bit) != 0; }
    bool IsNew() const { return new_; }

    int id_ = 0;  ///< Equals the row's position in its table.
    int flag_ = 0;
    int state_ = 0;
    int stateCnt_ = 0;
    bool new_ = false;  ///< Became available and the player has not looked at it yet.

protected:
    /// Closes the row and takes its new mark off.
    void ResetState() {
        state_ = STATE_UNFINDED;
        new_ = false;
    }
    void EnterState(int state) {
        state_ = state;
        stateCnt_ = 0;
    }
    /// Like EnterState, and an unfound row that is found gets the new mark.
    void EnterStateMarkingNew(int state) {
        if (state == STATE_FINDED && state_ == STATE_UNFINDED) new_ = true;
        EnterState(state);
    }
};

}  // namespace game
