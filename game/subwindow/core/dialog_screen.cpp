#include "game/subwindow/core/dialog_screen.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/app/touch_option.h"
#include "framework/base/string_util.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/core_screens.h"
#include "game/subwindow/core/window_kit.h"
#include "game/ui/game_view.h"

namespace game {
namespace {

constexpr int BUTTON_PITCH = 102;
constexpr int BUTTON_PADDING = 10;
constexpr int MIN_CAPTION_ROOM = 63;
/// A button's touch region reaches this far to each side, so that a tap anywhere near picks the closest.
constexpr int BUTTON_REACH = 100;
constexpr int BUTTON_Y = 164;
/// The button's picture starts a pixel above its place.
constexpr int BUTTON_TOP = BUTTON_Y - 1, BUTTON_HEIGHT = 21;

std::string YesNoButtons() {
    return SubForm::LT("はい\tいいえ");
}

}  // namespace

std::shared_ptr<SubForm> DialogScreen::MakeCarefulQuestion(const std::string& text) {
    return SubForm::MakeDialog(SubForm::LT(text), YesNoButtons(), NO);
}

void DialogScreen::Update() {
    const int count = form_.selectButtons_.Size();
    if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) {
        form_.select_ = (form_.select_ + 1) % count;
    } else if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) {
        form_.select_ = (count + form_.select_ - 1) % count;
    } else if (DecidePressed()) {
        form_.result_ = form_.select_;
        Close();
        if (form_.type_ == SubForm::TYPE_NO_MYMENU && form_.result_ == YES)
            Canvas::OpenBrowser(AppData::SITE_URL);
    } else if (BackPressed()) {
        Close();
    }
}

void DialogScreen::Close() {
    SubForm::goCoinShop_Install_ = false;
    form_.Pop();
}

void DialogScreen::Draw(Graphics& g) {
    DrawMessage(g);
    DrawButtons(g);
}

void DialogScreen::DrawMessage(Graphics& g) {
    constexpr Rectangle BOX{16, 102, 223, 160};
    // The text is centred a pixel above the box's middle and kept a pixel inside its three-pixel frame: a
    // message of four lines is set smaller rather than run over the frame, and a long line wraps before a
    // side, where at 205 pixels from x 17 it ran onto the frame.
    constexpr int FRAME = 3, TEXT_TOP = BOX.top + FRAME, TEXT_HEIGHT = BOX.Height() - 2 * FRAME - 2;
    constexpr int TEXT_LEFT = BOX.left + FRAME + 1, TEXT_WIDTH = BOX.Width() - 2 * (FRAME + 1);
    form_.err_line = 205;
    apdat_.DrawWindow(g, 230, 110, 0, SubForm::LT("メッセージ"));
    apdat_.DrawBox(g, BOX.left, BOX.top, BOX.right, BOX.bottom);
    TextLayout::Draw(g, form_.text_, TEXT_LEFT, TEXT_TOP, TEXT_WIDTH, TEXT_HEIGHT, AppData::COLOR_BLACK, 4,
                     Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    form_.err_line = 206;
}

void DialogScreen::DrawButtons(Graphics& g) {
    const Vector<std::string>& captions = form_.selectButtons_;
    int room = MIN_CAPTION_ROOM;
    for (const std::string& caption : captions)
        room = std::max(room, static_cast<int>(g.font_.StringWidthF(caption)) + 2);
    const int width = room + BUTTON_PADDING;
    const int firstX = window_kit::CENTER_X - width / 2 - (captions.Size() - 1) * BUTTON_PITCH / 2;
    const bool compact = SubForm::goCoinShop_Install_;

    for (int i = 0; i < captions.Size(); ++i) {
        const int x = firstX + BUTTON_PITCH * i;
        UserData::Draw_selectButton(g, x, BUTTON_Y, width, SubForm::LT(captions[i]), i == form_.select_);
        // Each button's region is a column over the message as well. The selected button, orange with the
        // hand, answers a tap on its picture, which the marker frames; a tap in another column, or over the
        // message in its own while there is a choice, only selects, so that no stray tap answers a question.
        TouchOption* const marker =
            TouchOption::Create(TouchOption::FLAG_MARKER)->Arg({x, BUTTON_TOP, width, BUTTON_HEIGHT});
        GameView::AddTouch(g, GameView::ID_DLGSEL, x - BUTTON_REACH, compact ? 151 : 64,
                           width + 2 * BUTTON_REACH, compact ? 43 : 217, GameView::VALUE_SELECT | i, marker);
        if (i == form_.select_) SubForm::Draw_cursor(g, x, BUTTON_Y + 9, form_.frame_);
    }
    form_.err_line = 207;
}

void SubForm::InitDialog(const std::string& text, const std::string& buttons) {
    x_ = 0;
    y_ = 0;
    select_ = 0;
    text_ = text;
    selectButtons_ = StringUtil::Split(buttons.empty() ? LT("了解") : buttons, "\t");
}

std::shared_ptr<SubForm> SubForm::MakeDialog(const std::string& text, const std::string& buttons,
                                             int defaultSelect) {
    auto form = std::make_shared<SubForm>(TYPE_DIALOG);
    form->InitDialog(text, buttons);
    form->select_ = defaultSelect;
    return form;
}

std::shared_ptr<SubForm> SubForm::MakeNoMymenu(const std::string& text) {
    auto form = MakeDialog(text, YesNoButtons());
    form->type_ = TYPE_NO_MYMENU;
    return form;
}

std::unique_ptr<SubScreen> MakeDialogScreen(SubForm& form) {
    return std::make_unique<DialogScreen>(form);
}

}  // namespace game
