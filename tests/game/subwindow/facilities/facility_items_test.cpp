// Using items on a placed facility.
#include "game/subwindow/facilities/item_use_sequence.h"
#include "tests/game/subwindow/facilities/facility_windows_fixture.h"

namespace game {
namespace {

class FacilityItems : public FacilityWindows {
protected:
    // Each facility gets a type of its own, so tastes set for one do not carry over to the next.
    // The table is indexed by item kind up to and including the last, hence the + 1, and a taste
    // of 1 leaves the raise unscaled.
    std::shared_ptr<Tenant> PlaceNew(Point address = {2, 2}) {
        TenantData& type = AddType();
        type.itemCombi_ = Vector<int>::Filled(ItemData::XLS_BASEPARAM_TYPE_12_OTHERS + 1, 1);
        return Place(type, address);
    }

    /// The first cell of a window that has not been drawn.
    void PressHalf(int x, int times) {
        // DECIDE also reads where the touch began: on the first cell, x = 29 raises the count and
        // x = 28 lowers it.
        GameView::GetInstance().touchOn_x_ = x;
        GameView::GetInstance().touchOn_y_ = 100;
        for (int i = 0; i < times; ++i) Press({DECIDE});
    }

    void Confirm(SubForm& choice) {
        choice.select_ = facility_kit::SELECTID_BUTTON;
        Press({DECIDE});
    }

    // Lets the use of one kind run out. The key then goes on to the next kind or, after the last,
    // back to the choice.
    void WatchToTheEnd() {
        Wait(150);
        Press({DECIDE});
    }
};

TEST_F(FacilityItems, TheDecideKeyOpensTheChoiceBeforeItemUseIsUnlocked) {
    AddItem(1);
    // Before item use is unlocked, too: only the button that stands for the key waits for that.
    OpenOn(PlaceNew(), SubForm::TYPE_TENANT_INFO);
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
}

TEST_F(FacilityItems, NothingHeldOrNothingChosenIsExplained) {
    ItemData& item = AddItem(0);
    const auto tenant = PlaceNew();
    OpenOn(tenant, SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
    Wait(1);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Runs(AppData::EVENT_NOT_HAVEITEM), 1);

    // One item in stock keeps the choice open this time, but no count was set, so the button
    // answers with a different event.
    Held(item) = item.value1_ = 1;
    Confirm(*OpenOn(tenant, SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER));
    EXPECT_EQ(Runs(AppData::EVENT_NOT_ITEMUSE_SINGLE), 1);
}

TEST_F(FacilityItems, CountsStayWithinTheStockAndKindsAreUsedInTurn) {
    ItemData& first = AddItem(4);
    ItemData& second = AddItem(2);
    const auto tenant = PlaceNew();
    const auto choice = OpenOn(tenant, SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
    // Six presses stop at the stock of 4, and one press on the other half brings the count down to
    // 3. The second kind ends at its full stock of 2, so the sum is 3 + 2 = 5.
    PressHalf(29, 6);
    PressHalf(28, 1);
    choice->select_ = 1;
    PressHalf(60, 1);
    PressHalf(115, 2);
    Confirm(*choice);
    EXPECT_EQ(SubForm::itemUseSum_, 5);
    // Confirming takes only the first kind from the stock, 4 - 3 = 1. The second is taken when its
    // own turn comes.
    EXPECT_EQ(Held(first), 1);
    EXPECT_EQ(Held(second), 2);

    WatchToTheEnd();
    EXPECT_EQ(window_kit::TopWindow()->itemData_, &second);
    WatchToTheEnd();
    EXPECT_EQ(TopType(), SubForm::TYPE_TENANT_ITEM_SELECT_NEWVER);
    EXPECT_EQ(Held(second), 0);
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_ITEMUSE_NUM], 5);
    EXPECT_EQ(tenant->dropItemNum_[first.id_], 3);
}

// A facility's list of loved or hated items overrides its taste for the kind: taste 2 with a hated
// item gives 0.5, not 1.3. An item on both lists counts as loved.
TEST_F(FacilityItems, TheFacilitysTasteScalesTheRaise) {
    const struct {
        int taste;
        bool loved, hated;
        float scale;
    } cases[] = {{1, false, false, 1},
                 {0, false, false, 0.5f},
                 {2, false, false, 1.3f},
                 {2, false, true, 0.5f},
                 {0, true, true, 2}};
    ItemData& item = AddItem(0);
    item.paramUpValue_tenant_[UserData::RESEARCHP_PLAY] = 100;
    int plainRaise = 0, x = 0;
    for (const auto& c : cases) {
        const auto tenant = PlaceNew({++x, 2});
        TenantData& type = tenant->GetType();
        type.itemCombi_[ItemData::XLS_BASEPARAM_TYPE_05_GOODS_LV1] = c.taste;
        if (c.loved) type.itemCombi_data_good_.Add(item.id_);
        if (c.hated) type.itemCombi_data_bad_.Add(item.id_);
        // The use is opened directly, without the choice, so the empty stock does not matter.
        const auto use = std::make_shared<SubForm>(SubForm::TYPE_TENANT_ITEM_ANIME);
        use->tenant_ = tenant;
        use->itemData_ = &item;
        item.value1_ = 1;
        Open(use);
        WatchToTheEnd();

        const int raise = tenant->Get_param(TenantData::TP_PLAY);
        // The first case has scale 1 and sets the measure for the others, so it must stay first.
        // With a raise above 50, the scales lie much further apart than the tolerance of 4.
        if (plainRaise == 0) plainRaise = raise;
        ASSERT_GT(plainRaise, 50);
        EXPECT_NEAR(raise, plainRaise * c.scale, 4) << "case " << x << "; the facility rounds at random";
    }
}

// The interval falls by one for every three further units: 1 to 3 units give 5, 4 gives 4, 7 gives
// 3 and 10 gives 2. It stops there, so 99 units still give 2.
TEST(ItemThrows, ComeFasterTheMoreThereAre) {
    const struct { int units, interval; } cases[] = {{1, 5}, {3, 5}, {4, 4}, {7, 3}, {10, 2}, {99, 2}};
    for (const auto& c : cases) EXPECT_EQ(facility_kit::ItemUseSequence::ThrowInterval(c.units), c.interval);
}

}  // namespace
}  // namespace game
