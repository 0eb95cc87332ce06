// A column of menu entries under a cursor. It draws them as labelled plates unless told otherwise.
#pragma once

#include <optional>

#include "game/subwindow/core/sub_screen.h"

namespace game {

class VerticalMenu : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Draw(Graphics& g) override;

protected:
    static constexpr int PLATE_PITCH = 29;

    void AddMenu(int menuId) { menus_.Add(menuId); }
    /// One step of input; answers with the MENU_ id that was chosen.
    std::optional<int> FrameMenu();

    virtual int Pitch() const { return PLATE_PITCH; }
    /// The top of the column, from the window's origin.
    virtual int Top(const Graphics& g) const;
    /// `y` is the middle of the entry.
    virtual void DrawEntry(Graphics& g, int index, int y);
    virtual void DrawCursor(Graphics& g, int y);
    /// `opened` is true once the menu has been on the screen for a moment.
    virtual bool WantsDecide(bool /*opened*/) { return DecidePressed(); }
    virtual bool WantsClose() { return BackPressed(); }

    Vector<int> menus_;
};

}  // namespace game
