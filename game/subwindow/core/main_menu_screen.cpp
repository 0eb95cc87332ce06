// The five icons down the left edge of the school map. With value2_ 1, entry value1_ decides itself.

#include <utility>

#include "framework/app/canvas.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/vertical_menu.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

// Draws the map's icon column as a vertical menu and opens what the chosen icon leads to. Init
// adds the entries in table order, so a row's index finds its icon frame in ICONS and its place on
// the screen. Update acts on the entry FrameMenu returns: tournaments and build set pageOpened_,
// which makes the next Update close this menu too, while the player, school and info sub-menus
// leave it standing. A value2_ of 1 lets WantsDecide answer for the player until the first choice
// clears it.
constexpr struct {
    int menuId;
    int iconFrame;
} ICONS[] = {
    {SubForm::MENU_MAIN_TOURNAMENT, 0}, {SubForm::MENU_MAIN_BUILD, 4}, {SubForm::MENU_MAIN_PLAYER, 1},
    {SubForm::MENU_MAIN_SCHOOL, 2},     {SubForm::MENU_MAIN_INFO, 3},
};
// Also an index into SubForm::MENUICON_STR through DrawIcon, so that table needs a label at 5
// besides those for frames 0 to 4.
constexpr int LOCKED_ICON_FRAME = 5;
constexpr int ICON_SIZE = 32;
// Leaves 5 pixels between touch areas of ICON_SIZE 32, so neighbouring rows never overlap.
constexpr int ICON_PITCH = 37;
constexpr int COLUMN_TOP = 26;
constexpr int BEHIND_STRENGTH = 178;

void DrawIcon(Graphics& g, int frame, int y) {
    DrawPicture(g, GamePack(), RESRODOVOVI_IMG_MAINMENU_BACK, 0, y - 14);
    DrawSprite(g, GamePack(), RESRODOVOVI_SEB_MAINMENU_ICON, RESRODOVOVI_IMG_MAINMENU_ICON, frame, 0, y - 15);
    // The frame picks the label, not the row: build is the second row but has frame 4, so its text
    // is MENUICON_STR[4].
    const std::string label = SubForm::LT(SubForm::MENUICON_STR[frame]);
    const int size = SubForm::Get_strFitLen_fontSize(g, label, 10, 30, 7);
    const int x = Require(GamePack().GetImage(RESRODOVOVI_IMG_MAINMENU_ICON)).GetWidth() / 2 - 2;
    // A label set smaller than 10 moves down by half the difference to stay level with the others;
    // size 8 sits one pixel lower.
    SubForm::DrawString2_shadow(g, label, x, y + 8 + (10 - size) / 2, AppData::COLOR_WHITE,
                                OpaqueColor(30, 80, 193), size, Graphics::ANCHOR_CENTER);
}

class MainMenuScreen : public VerticalMenu {
public:
    using VerticalMenu::VerticalMenu;

    void Init() override {
        for (const auto& icon : ICONS) AddMenu(icon.menuId);
        // value1_ is a row of ICONS, 0 to 4, and not a menu id.
        if (form_.value2_ == 1) form_.select_ = form_.value1_;
    }

    void Update() override {
        // The tournament list, the build menu and the word that tournaments are not open yet come up above
        // this menu. Once that has closed, the player is done here: staying would leave the map's clock
        // stopped behind a menu that looks like the map's own icon column, with Back where the system button
        // stands.
        if (std::exchange(pageOpened_, false)) {
            form_.Pop();
            return;
        }
        const std::optional<int> chosen = FrameMenu();
        if (!chosen) return;
        // Cleared before the locked test, so a locked entry uses up the automatic choice as well.
        // Left at 1, it would make WantsDecide say yes again whenever `opened` is true.
        form_.value2_ = 0;
        // A locked icon can still be selected and touched; choosing it does nothing.
        if (SubForm::Is_mainMenuIcon_question(*chosen)) return;
        switch (*chosen) {
            case SubForm::MENU_MAIN_TOURNAMENT: return OpenTournaments();
            case SubForm::MENU_MAIN_BUILD: return OpenBuildMenu();
            case SubForm::MENU_MAIN_PLAYER: return OpenSubMenu(SubForm::TYPE_MENU_PLAYER);
            case SubForm::MENU_MAIN_SCHOOL: return OpenSubMenu(SubForm::TYPE_MENU_SCHOOL);
            case SubForm::MENU_MAIN_INFO: return OpenSubMenu(SubForm::TYPE_MENU_INFO);
        }
    }

    void Draw(Graphics& g) override {
        VerticalMenu::Draw(g);
        Require(apdat_.frmRodovovi_).Draw_rightBtmInfo(g, form_.frame2_);
    }

private:
    int Pitch() const override { return ICON_PITCH; }
    int Top(const Graphics& g) const override { return VerticalMenu::Top(g) + COLUMN_TOP; }

    bool WantsDecide(bool opened) override {
        return DecidePressed() || canvas_.CheckKeyPulse(Canvas::KEY_RIGHT) || (form_.value2_ == 1 && opened);
    }

    bool WantsClose() override { return BackPressed() || canvas_.CheckKeyPulse(Canvas::KEY_LEFT); }

    void DrawEntry(Graphics& g, int index, int y) override {
        const int menuId = menus_[index];
        {
            // The inner block ends this scope before the new mark is drawn, so the mark stays
            // outside the mode set for a covered menu.
            const RenderModeScope mode(g);
            if (!form_.IsTopForm_subFormType()) g.SetRenderMode(Graphics::OP_REPL, BEHIND_STRENGTH);
            DrawIcon(
                g, SubForm::Is_mainMenuIcon_question(menuId) ? LOCKED_ICON_FRAME : ICONS[index].iconFrame, y);
            // Of the five icons only the tournament one can have a count, and the count gives way
            // to the new mark drawn below.
            SubForm::Draw_menuAbleValue(g, 24, y - 16, menuId);
        }
        // The row travels inside the touch value, joined to VALUE_SELECT by OR, and locked rows
        // are registered too.
        GameView::AddTouch(g, GameView::ID_MAINMENU, 0, y - 14, ICON_SIZE, ICON_SIZE,
                           GameView::VALUE_SELECT | index);
        if (SubForm::Is_menuNewMark(menuId)) SubForm::Draw_newMark(g, 22, y - 13);
    }

    void DrawCursor(Graphics& g, int y) override { SubForm::Draw_cursor(g, ICON_SIZE, y + 2, form_.frame2_); }

    void OpenTournaments() {
        udat_.Off_menuOpenFlag(UserData::MENUOPENID_00_TOURNAMENT, true);
        if (udat_.Is_menuOpenFlag(UserData::MENUOPENID_00_TOURNAMENT)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_TOURNAMENT_LIST));
        } else {
            apdat_.ExecEvent(AppData::EVENT_TUORNAMENT_NOTJOIN_OPENING);
        }
        pageOpened_ = true;
    }

    void OpenBuildMenu() {
        udat_.Off_menuOpenFlag(UserData::MENUOPENID_02_SCHOOL_BUILD, true);
        form_.Push(std::make_shared<SubForm>(SubForm::TYPE_BUILD));
        pageOpened_ = true;
        udat_.Reset_researchSchoolPoint_effect();
    }

    void OpenSubMenu(int type) {
        // Hands over the row's own offset, built from the same numbers as Top and Pitch: the
        // school icon is row 3, so 26 + 3 * 37 = 137.
        form_.Push(std::make_shared<SubForm>(type, ICON_PITCH, COLUMN_TOP + form_.select_ * ICON_PITCH));
    }

    /// What this menu opened for its own entry, not a sub-menu, lies or lay above it.
    bool pageOpened_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMainMenuScreen(SubForm& form) {
    return std::make_unique<MainMenuScreen>(form);
}

}  // namespace game
