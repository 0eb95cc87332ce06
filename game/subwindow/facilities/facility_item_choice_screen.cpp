// Which items to use on a placed facility.
#include "game/state/facilities/tenant.h"
#include "game/subwindow/facilities/facility_header.h"
#include "game/subwindow/facilities/item_picker.h"

namespace game {
namespace {

using namespace facility_kit;

// Handed to the picker as a function pointer, so its signature has to match what the picker's
// layout expects.
void DrawMarks(Graphics& g, const ItemData& item) {
    DrawFacilityRaises(g, item, ItemPicker::CELL.x - 1, 3);
}

class FacilityItemChoiceScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { picker_.Init(); }

    void Update() override {
        // Comes before the keys: when the picker hands over a use, it is opened and the rest of
        // the frame is skipped, so no key press can alter the choice in between.
        if (const auto use = picker_.TakeNextUse(SubForm::TYPE_TENANT_ITEM_ANIME)) {
            // The form from the picker lacks the facility until this line, and the item use screen
            // requires one as soon as it is constructed.
            use->tenant_ = form_.tenant_;
            form_.Push(use);
            return;
        }
        picker_.Step();
        if (DecideRepeated()) {
            picker_.Decide();
        } else if (BackRepeated()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 270, 179, 0, SubForm::LT("どのｱｲﾃﾑを使いますか？"));
        DrawFacilityHeader(g, Require(form_.tenant_).GetType(), 0, 63, 235);
        picker_.Draw(g);
    }

private:
    ItemPicker picker_{form_, {{0, 81}, 4, DrawMarks}};
};

}  // namespace

std::unique_ptr<SubScreen> MakeFacilityItemChoiceScreen(SubForm& form) {
    return std::make_unique<FacilityItemChoiceScreen>(form);
}

}  // namespace game
