// Presses on the grid in which items are counted out, as the view's dispatch hands them over.
#include "game/ui/game_view.h"
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

class ItemGridTouches : public GlScreenTest, public FacilityWindows {
protected:
    ItemGridTouches() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        // The desktop's view, which the window is laid out in and the regions are held to.
        GameView::GetInstance().SetSize(426, 240);
    }

    std::shared_ptr<SubForm> OpenChoice() {
        TenantData& type = AddType();
        type.itemCombi_ = Vector<int>::Filled(ItemData::XLS_BASEPARAM_TYPE_12_OTHERS + 1, 1);
        const auto choice = OpenOn(Place(type, {2, 2}), SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
        Wait(1);
        return choice;
    }

    /// A repaint with the view's registry open, as the frame's draw step makes it.
    void Repaint(SubForm& window) {
        GameView& view = GameView::GetInstance();
        Paint([&](Graphics& g) {
            view.BeginTouchRegist(g);
            window.Draw(g);
            view.EndTouchRegist(g);
        });
    }

    /// A quick tap on the raising half of the cell of `index`: one dispatch with the finger held, one with it
    /// lifted, each followed by an update.
    void TapRaise(int index) {
        // Inside the cell's right edge, which its reach and the trim with the next cell leave a few pixels
        // beyond the drawn cell.
        constexpr int INSIDE = 12;
        GameView& view = GameView::GetInstance();
        TouchComponent& cell =
            Require(view.GetComponent(GameView::ID_SLIST_4LINE_REPEAT, GameView::VALUE_SELECT | index));
        const auto deliver = [&](std::initializer_list<int> types) {
            for (const int type : types) {
                view.OnTouchEvent({.type = type,
                                   .x = cell.x + cell.width - INSIDE,
                                   .y = cell.y + cell.height / 2,
                                   .component = &cell});
            }
            Wait(1);
        };
        deliver({TouchEvent::TYPE_ENTER, TouchEvent::TYPE_ON, TouchEvent::TYPE_DOWN});
        deliver({TouchEvent::TYPE_CLICK, TouchEvent::TYPE_UP, TouchEvent::TYPE_LEAVE, TouchEvent::TYPE_LOST});
    }
};

TEST_F(ItemGridTouches, TheCellShownSelectedCountsItsFirstTapWhetherOpenedOrReachedByKeys) {
    ItemData& first = AddItem(3);
    ItemData& second = AddItem(3);
    const auto choice = OpenChoice();
    Repaint(*choice);
    TapRaise(0);
    EXPECT_EQ(first.value1_, 1) << "the cell that opens selected, drawn with its halves";
    Repaint(*choice);
    TapRaise(0);
    EXPECT_EQ(first.value1_, 2) << "a tap after one that counted";

    Repaint(*choice);
    TapRaise(1);
    EXPECT_EQ(second.value1_, 0) << "the first tap on another cell selects it";
    EXPECT_EQ(choice->select_, 1);
    Repaint(*choice);
    TapRaise(1);
    EXPECT_EQ(second.value1_, 1);

    // The arrow keys move the selection, and with it the cell that the first tap counts on.
    Press({LEFT});
    Repaint(*choice);
    TapRaise(0);
    EXPECT_EQ(first.value1_, 3) << "the cell that the keys selected";
    EXPECT_EQ(second.value1_, 1);
}

}  // namespace
}  // namespace game
