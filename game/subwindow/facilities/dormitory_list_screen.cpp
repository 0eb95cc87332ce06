// All dormitories, with their residents on one page and their cost on the other.
#include "game/subwindow/facilities/dormitories.h"

namespace game {
namespace {

using namespace facility_kit;

enum Page { RESIDENTS, COST, PAGES };

constexpr Point WINDOW{240, 146};
constexpr ListLayout LIST{9, 97, 214, 20, 5, 0};

class DormitoryListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        LIST.MoveCursor(form_, dormitories_.Size());
        if (DecidePressed()) {
            // Without dormitories there is no row that select_ could stand for, so the press is
            // ignored before the list is indexed.
            if (dormitories_.IsEmpty()) return;
            const auto page = std::make_shared<SubForm>(SubForm::TYPE_DORMITORY_INFO);
            // DormitoryScreen looks up its form's tenant_ in its own list to choose the page it
            // opens on.
            page->tenant_ = dormitories_[form_.select_];
            form_.Push(page);
        } else if (BackRepeated()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, WINDOW.x, WINDOW.y, 0, SubForm::LT("部員寮一覧 <0>/2", form_.page_ + 1));
        SubForm::Draw_titleBarArrow(g, WINDOW.x, WINDOW.y, form_.page_, PAGES, form_.frame_);
        DrawPlate(g, 117, 79, 32, "食事");
        DrawPlate(g, 153, 79, 70, form_.page_ == RESIDENTS ? "部員" : "費用/月");
        apdat_.DrawBox(g, LIST.x - 3, LIST.y - 3, LIST.x + LIST.w + 3, LIST.y + LIST.Height() + 3);
        LIST.Draw(g, form_, dormitories_.Size(), [&](int index, int y) { DrawRow(g, index, y); });
    }

private:
    void DrawRow(Graphics& g, int index, int y) const {
        Tenant& dormitory = *dormitories_[index];
        if (index == form_.select_) Fill(g, LIST.x, y, LIST.w, LIST.pitch, AppData::COLOR_SELECT);
        SubForm::Draw_icon(g, 13, y + 2, SubForm::ICON_DORMITORY, 0);
        DrawLabel(g, NameOf(dormitory), 32, y + 4, {.color = NAVY, .room = 86});
        SubForm::Draw_icon(g, 125, y + 2, SubForm::ICON_DORMITORY_MEAL, MealOf(dormitory).icon_);
        // The cost page ends the row here; what follows draws the residents.
        if (form_.page_ == COST) return DrawMoney(g, dormitory.Get_dormitory_upKeepCost(false), 219, y + 5);

        for (int room = 0; room < Tenant::DORMITORY_ROOM_NUM; ++room) {
            PlayerData* resident = dormitory.dormitoryPlayerDatas_[room];
            if (!resident) continue;
            // The place depends on the room number, so an empty room leaves a gap: room 2 is at
            // 156 + 30 = 186 whoever lives in room 1.
            const int x = 156 + 15 * room;
            // The clip covers 18 pixels from y + 1 and ends at y + 19, while the feet stand at y +
            // 25, so the lower part of the figure is cut off.
            const ClipScope head(g, x, y + 1, 18, 18);
            DrawFigure(g, *resident, {x + 9, y + 25});
        }
    }

    // Collected once when the screen is made; the shared pointers keep the dormitories alive as
    // long as the screen.
    const Vector<std::shared_ptr<Tenant>> dormitories_ = Dormitories();
};

}  // namespace

std::unique_ptr<SubScreen> MakeDormitoryListScreen(SubForm& form) {
    return std::make_unique<DormitoryListScreen>(form);
}

}  // namespace game
