// The option buttons under the line-up editor's panels. Other windows show them as pictures.
#include "game/subwindow/match/line_up_screen.h"
#include "game/ui/touch_effect.h"

namespace game {
namespace {

using namespace match_kit;

// Draws the option buttons from a table and lets the player tap them in the line-up editor.
// Draw_edit_optionButton finds the row of BUTTONS for a type and draws it either as a plain
// picture or as a live button. A live one stays hidden until its menu is open, shows whether it is
// held and may carry a new mark. It takes touches only while the top window's screen is a
// LineUpEditor. In both cases the frame comes first and the row's own function draws the face over
// it.
constexpr int MARGIN = 25;
/// Leaves the lowest rows of the batting order their own touches.
constexpr int MARGIN_UNDER_ROWS = 10;
// Stands in menuOpenId for a button without a menu flag. It is tested for before each flag lookup,
// so it is never used as an id.
constexpr int ALWAYS_OPEN = -1;

// Captions are centred on the face of our buttons, which have a border of three pixels above it and a bevel
// of four below.

void DrawRecommendFace(Graphics& g, int x, int y) {
    SubForm::Draw_icon(g, x + 9, y + 1, SubForm::ICON_PLAYERINFO, 0);
    DrawText(g, SubForm::Jp() ? "オススメ" : "ｵｽｽﾒ編成ﾎﾞﾀﾝ", x + 18, y + 17,
             {WHITE, BUTTON_SHADOW, 7, 31, CENTER});
}

void DrawFormationFace(Graphics& g, int x, int y) {
    // The mark's frame follows the club's formation index, so the button shows the formation in
    // use.
    DrawFrame(g, RESRODOVOVI_SEB_FORMATION_MARK,
              UserData::GetInstance().paramI_[UserData::PARAMI_FORMATION_INDEX], x + 6, y + 2);
    DrawText(g, "チーム変更", x + (SubForm::Jp() ? 26 : 24), y + 6, {WHITE, BUTTON_SHADOW, 9, 54});
}

void DrawPlayerListFace(Graphics& g, int x, int y) {
    DrawText(g, "選手一覧", x + 27, y + 6, {WHITE, BUTTON_SHADOW, 9, 50, CENTER});
}

void DrawBenchFace(Graphics& g, int x, int y) {
    DrawArt(g, RESRODOVOVI_IMG_EDIT_BENCH_ICON, x + 6, y + 5);
    DrawText(g, "ﾍﾞﾝﾁ", x + (SubForm::Jp() ? 23 : 22), y + 4, {WHITE, BUTTON_SHADOW, 12, 30});
}

struct OptionButton {
    int type;
    int img;
    int seb;
    Point size;
    int menuOpenId;
    void (*drawFace)(Graphics& g, int x, int y);
};

// The player list and the bench share frame, size and opening rule, and differ only in type and
// face.
constexpr OptionButton BUTTONS[] = {
    {SubForm::EDIT_OPTIONBUTTON_TYPE_RECOMMAND, RESRODOVOVI_IMG_EDIT_BUTTON_RECOMMAND,
     RESRODOVOVI_SEB_EDIT_BUTTON_RECOMMAND, SubForm::EDIT_OPTIONBUTTON_RECT_RECOMMAND,
     UserData::MENUOPENID_12_PLAYEREDIT_RECOMMAND, DrawRecommendFace},
    {SubForm::EDIT_OPTIONBUTTON_TYPE_FORMATION, RESRODOVOVI_IMG_EDIT_BUTTON_WIDE,
     RESRODOVOVI_SEB_EDIT_BUTTON_WIDE, SubForm::EDIT_OPTIONBUTTON_RECT_FORMATION,
     UserData::MENUOPENID_13_PLAYEREDIT_FORMATION, DrawFormationFace},
    {SubForm::EDIT_OPTIONBUTTON_TYPE_PLAYERALL, RESRODOVOVI_IMG_EDIT_BUTTON, RESRODOVOVI_SEB_EDIT_BUTTON,
     SubForm::EDIT_OPTIONBUTTON_RECT_PLAYERALL, ALWAYS_OPEN, DrawPlayerListFace},
    {SubForm::EDIT_OPTIONBUTTON_TYPE_BENCH, RESRODOVOVI_IMG_EDIT_BUTTON, RESRODOVOVI_SEB_EDIT_BUTTON,
     SubForm::EDIT_OPTIONBUTTON_RECT_PLAYERALL, ALWAYS_OPEN, DrawBenchFace},
};

void DrawButton(Graphics& g, const OptionButton& button, int x, int y, bool pressed) {
    // The flag serves as the frame number: 0 at rest, 1 while held.
    DrawFrame(g, button.seb, pressed, x, y);
    button.drawFace(g, x, y);
}

void DrawLiveButton(Graphics& g, const OptionButton& button, int x, int y, int value) {
    const UserData& udat = UserData::GetInstance();
    const bool alwaysOpen = button.menuOpenId == ALWAYS_OPEN;
    // With false the call tells whether the menu is open. Further down, true asks the same id
    // about the new mark.
    if (!alwaysOpen && !udat.Is_menuOpenFlag(button.menuOpenId, false)) return;

    // Looks the button up by the id and value that it is registered with below, so the two calls
    // must agree on both.
    const bool pressed = GameView::GetInstance().CheckTouch(GameView::ID_TOUCH_BUTTON, value);
    DrawButton(g, button, x, y, pressed);
    if (alwaysOpen ? PlayerData::Is_existNewMark(true) : udat.Is_menuOpenFlag(button.menuOpenId, true)) {
        SubForm::Draw_newMark(g, x - 2, y - 4);
    }

    const auto top = TopWindow();
    // Null when there is no top window or its screen is not a line-up editor. The button has been
    // drawn by then, and only its touch region is left out.
    const auto* editor = top ? dynamic_cast<const LineUpEditor*>(top->GetScreen()) : nullptr;
    if (!editor) return;
    const int above = editor->GetEditState() == LineUpEditor::EDITSTATE_ORDER ? MARGIN_UNDER_ROWS : MARGIN;
    UserData::Draw_touchButton(g, x, y, button.size.x, button.size.y,
                               TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, button.img, button.seb, pressed,
                               GameView::ID_TOUCH_BUTTON, value, g.GetOriginX(), g.GetOriginY(),
                               TouchOption::Create()->Margin(MARGIN, MARGIN, above, MARGIN));
}

}  // namespace

void SubForm::Draw_edit_optionButton(Graphics& g, int ox, int oy, int optionType, int gameValue,
                                     bool isDrawEvent) {
    for (const OptionButton& button : BUTTONS) {
        if (button.type != optionType) continue;
        // The picture form skips the check for an open menu and ignores gameValue, so it shows
        // even a button whose menu is still closed. A type that is not in the table draws nothing.
        isDrawEvent ? DrawButton(g, button, ox, oy, false) : DrawLiveButton(g, button, ox, oy, gameValue);
    }
}

}  // namespace game
