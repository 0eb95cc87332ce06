#pragma once

// What one type of SubForm does and shows.
//
// A screen is a class of its own, in a file of its own, that keeps its lists, tables and animation state to
// itself. To add one, derive from SubScreen and give it a row in its family's table, such as
// facilities/facility_screens.cpp:
//
//     ScreenOf<ShopTopScreen>(SubForm::TYPE_SHOP_TOP),
//
// One class may serve several types and tell them apart by form_.type_.

#include <memory>

#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/subwindow/core/sub_form.h"

namespace game {

class SubScreen {
public:
    /// Runs inside SubForm::Init(), after the opener has filled in the form.
    explicit SubScreen(SubForm& form);
    virtual ~SubScreen() = default;
    SubScreen(const SubScreen&) = delete;
    SubScreen& operator=(const SubScreen&) = delete;

    virtual void Init() {}
    /// Once per frame while the window is on top, after the form has advanced frame_. A screen closes itself
    /// with form_.Pop().
    virtual void Update() {}
    virtual void Draw(Graphics&) {}
    virtual void Finish() {}

    /// The member that touch regions of a GameView::VALUE_ kind read and set, for kinds that only this screen
    /// has; null leaves the kind to the form.
    virtual int* TouchCell(int /*kind*/) { return nullptr; }

protected:
    /// The decide key went down, or a tap stood in for it. True once per press.
    bool DecidePressed() const;
    /// The soft key labelled "back" went down, or the back key did.
    bool BackPressed() const;
    /// Keeps the forms under this window on the screen for the next repaint.
    static void DrawAllForms();

    /// Owns this screen.
    SubForm& form_;
    AppData& apdat_;
    UserData& udat_;
    Canvas& canvas_;
    GameView& view_;
};

/// One row of the screen table.
struct ScreenRow {
    int type;
    std::unique_ptr<SubScreen> (*make)(SubForm& form);
};

template <class Screen>
constexpr ScreenRow ScreenOf(int type) {
    return {type, [](SubForm& form) -> std::unique_ptr<SubScreen> { return std::make_unique<Screen>(form); }};
}

// The rows of each family, defined in the family's own folder.
Vector<ScreenRow> CoreScreens();
Vector<ScreenRow> MatchScreens();
Vector<ScreenRow> PlayerScreens();
Vector<ScreenRow> FacilityScreens();
Vector<ScreenRow> SchoolScreens();

/// The screen of the form's type. A type without a row is reported as a fault, and its window closes.
std::unique_ptr<SubScreen> MakeScreen(SubForm& form);

}  // namespace game
