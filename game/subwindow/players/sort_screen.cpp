// The menu of sort keys, beside the player list.
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/screen_kit.h"
#include "game/ui/rodovovi_form.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Array<const char*, SubForm::SORTID_MAX> SORTID_NAME = {
    "打順",     "学年順",   "ﾊﾞｯﾀｰLv順", "打率順", "HR数順",    "投手Lv順",
    "捕手Lv順", "内野Lv順", "外野Lv順",  "体力順", "かしこさ順"};

constexpr int ROW_HEIGHT = 18;
constexpr int RIM = 4;
// Under the top bar's strip, which holds the clock. Eleven rows do not fit between the two bars, so the menu
// reaches a little into the bottom bar, which is bare at its left.
constexpr Area PANEL{60, RodovoviForm::TOPBAR_STRIP_H, 78, SubForm::SORTID_MAX* ROW_HEIGHT + 2 * RIM};

class SortScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { form_.select_ = udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID]; }

    void Update() override {
        MoveCursorByKeys(form_, SORTID_NAME.Size(), SORTID_NAME.Size());
        DrawAllForms();
        if (DecidePressed()) {
            udat_.paramI_[UserData::PARAMI_PLAYERINFOALL_SORTID] = form_.select_;
            form_.Pop();
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const OriginScope origin(g, 0, 0, false);
        Fill(g, {PANEL.x + 2, PANEL.y + 2, PANEL.w - 4, PANEL.h - 4}, BAND_BLUE);
        UserData::Draw_menuBack(g, PANEL.x, PANEL.y, PANEL.w, PANEL.h);
        for (int key = 0; key < SORTID_NAME.Size(); ++key) {
            const Area row{PANEL.x + RIM, PANEL.y + RIM + key * ROW_HEIGHT, PANEL.w - 2 * RIM, ROW_HEIGHT};
            const int mid = row.y + row.h / 2;
            if (key == form_.select_) {
                Fill(g, row, AppData::COLOR_SELECT);
                SubForm::Draw_cursor(g, row.x - 2, mid, form_.frame_);
            }
            GameView::AddTouch(g, GameView::ID_LIST, row.x, row.y, row.w, row.h, GameView::VALUE_SELECT | key,
                               TouchOption::Create(TouchOption::FLAG_MARKER));
            // White would be lost on the selection's colour.
            const bool chosen = key == form_.select_;
            Write(g, SORTID_NAME[key], row.x + 7, mid,
                  {.color = chosen ? NAVY : WHITE,
                   .room = row.w - 8,
                   .shadow = chosen ? NO_COLOR : OpaqueColor(1, 41, 115)});
        }
    }
};

}  // namespace

std::unique_ptr<SubScreen> MakeSortScreen(SubForm& form) {
    return std::make_unique<SortScreen>(form);
}

}  // namespace game
