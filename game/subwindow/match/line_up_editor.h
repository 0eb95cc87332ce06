#pragma once

// What the bench list sees of the line-up screen that opened it:
// dynamic_cast<LineUpEditor*>(form_.opener_.lock()->GetScreen()).

#include "game/forward.h"

namespace game {

class LineUpEditor {
public:
    static constexpr int EDITSTATE_TOP = 0;
    static constexpr int EDITSTATE_MOVE = 1;
    static constexpr int EDITSTATE_ORDER = 2;
    static constexpr int EDITSTATE_DEFFENCE = 3;

    virtual ~LineUpEditor() = default;

    /// The panel being shown, an EDITSTATE_.
    virtual int GetEditState() const = 0;
    /// The batting-order row or fielding position that was chosen first.
    virtual int GetFirstChoice() const = 0;
    /// Moves the cursor of the fielding panel.
    virtual void SetDeffenceChoice(int positionId) = 0;
    /// Brings a bench member in for the one at `select1` of that panel.
    virtual void Proc_edit_memberChange(int editState, int select1, PlayerData& bench_playerData) = 0;
};

}  // namespace game
