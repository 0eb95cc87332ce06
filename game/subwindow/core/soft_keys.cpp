// The buttons in the bottom corners of the view that stand for the soft keys.

#include "framework/app/canvas.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/seb.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/shell/online_layer.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/window_kit.h"
#include "game/subwindow/core/window_traits.h"
#include "game/ui/game_view.h"
#include "game/ui/touch_effect.h"
#include "resources/rodovovi.h"

namespace game {
namespace {

using namespace window_kit;

constexpr int CAPTION_SHADOW = OpaqueColor(1, 41, 115);
constexpr int CAPTION_WIDTH = 40;
constexpr int SYMBOL_FRAME_SAVE = 1;
/// Between the raised key and the key under it.
constexpr int RAISED_KEY_GAP = 2;
constexpr int TOUCH_MARGIN = 10;

struct KeyPicture {
    int img = 0;
    int seb = -1;
    int w = 0;
    int h = 0;
};

bool IsLabel(const std::string& str, int softLabel) {
    return str == AppData::softLabels_[softLabel];
}

/// The site key shows label 6, or the name that the publisher gave it; held long on the title, it opens the
/// support screen.
bool IsSiteKey(const std::string& str) {
    if (IsLabel(str, AppData::SOFT_SITE)) return true;
    const OnlineLayer::Options options = OnlineLayer::GetInstance().GetOptions();
    return options.isOpenSite && !options.siteLabel.empty() && str == options.siteLabel;
}

KeyPicture PlainKeyPicture(bool touched) {
    const int img = touched ? RESRODOVOVI_IMG_SOFTKEY_PRESSED : RESRODOVOVI_IMG_SOFTKEY;
    const Image& image = Require(GamePack().GetImage(img));
    return {img, -1, image.GetWidth(), image.GetHeight()};
}

KeyPicture ChangeKeyPicture() {
    const auto sprite = Require(GamePack().GetSeb(RESRODOVOVI_SEB_SOFTKEY_CHANGE)).GetSprite(0, 0);
    return {RESRODOVOVI_IMG_SOFTKEY_CHANGE, RESRODOVOVI_SEB_SOFTKEY_CHANGE, Require(sprite)[Seb::SP_W],
            Require(sprite)[Seb::SP_H]};
}

int KeyTop(int height, bool isChangeKey) {
    return GameView::GetInstance().GetGameHeight() - height - (isChangeKey ? 2 : 4);
}

Point KeyPosition(int index, const KeyPicture& picture, bool isChangeKey) {
    const GameView& view = GameView::GetInstance();
    const int leftX = isChangeKey ? 12 : 3;
    const int y = KeyTop(picture.h, isChangeKey);
    switch (index) {
        case SubForm::SOFTKEY_LEFT: return {leftX, y};
        case SubForm::SOFTKEY_RIGHT: return {view.GetGameWidth() - picture.w - 3, y};
        // It stands on the left key, the taller of its two looks, and so below the rows of a list that fills
        // a narrow view.
        case SubForm::SOFTKEY_RAISED:
            return {leftX, KeyTop(ChangeKeyPicture().h, true) - RAISED_KEY_GAP - picture.h};
        default: return {0, y};
    }
}

int KeyIdOf(int index) {
    if (index == SubForm::SOFTKEY_LEFT) return GameView::KEYID_SOFT1;
    return index == SubForm::SOFTKEY_RIGHT ? GameView::KEYID_SOFT2 : GameView::KEYID_SOFT3;
}

void DrawCaption(Graphics& g, const std::string& str, Point at, int width) {
    if (IsLabel(str, AppData::SOFT_SAVE)) {
        DrawSprite(g, GamePack(), RESRODOVOVI_SEB_SOFTKEY_SYMBOL, RESRODOVOVI_IMG_SOFTKEY_SYMBOL,
                   SYMBOL_FRAME_SAVE, at.x + 5, at.y + 5);
        SubForm::DrawString2_shadow(
            g, Language::TranslateSoftLabel(AppData::softLabels_[AppData::SOFT_SAVE_MINI]), at.x + 23,
            at.y + 8, AppData::COLOR_WHITE, CAPTION_SHADOW, 9, Graphics::ANCHOR_LEFT);
    } else if (IsLabel(str, AppData::SOFT_CHANGE)) {
        DrawPicture(g, GamePack(), RESRODOVOVI_IMG_SOFTKEY_CHANGE_MARK, at.x, at.y);
        SubForm::DrawString_colorAndFontSize(g, SubForm::LT("表示"), at.x + 18, at.y + 16,
                                             AppData::COLOR_WHITE, 7, Graphics::ANCHOR_CENTER);
    } else {
        const std::string caption = Language::TranslateSoftLabel(str);
        const int size = SubForm::Get_strFitLen_fontSize(g, caption, 12, CAPTION_WIDTH + 1, 7);
        SubForm::DrawString2_shadow(g, caption, at.x + width / 2, at.y + (12 - size) / 2 + 6,
                                    AppData::COLOR_WHITE, CAPTION_SHADOW, size, Graphics::ANCHOR_CENTER);
    }
}

}  // namespace

void SubForm::SetSoftlabel() {
    const WindowTraits traits = WindowTraits::Of(type_);
    SetSoftLabel(AppData::softLabels_[traits.leftSoftLabel], AppData::softLabels_[traits.rightSoftLabel]);
}

std::vector<std::pair<int, std::string>> SubForm::ShownSoftKeys() const {
    std::vector<std::pair<int, std::string>> keys;
    for (const int index : {SOFTKEY_LEFT, SOFTKEY_RIGHT}) {
        const Canvas::SoftLabel label = Canvas::GetInstance().GetSoftLabel(index);
        if (label && !label->empty()) keys.emplace_back(index, *label);
    }
    if (type_ == TYPE_SORT || (IsPlayerListType(type_) && IsTopForm_subFormType())) {
        keys.emplace_back(SOFTKEY_RAISED, AppData::softLabels_[AppData::SOFT_SORT]);
    }
    return keys;
}

void SubForm::KeepBalloonsOffSoftKeys(Graphics& g) const {
    if (type_ == TYPE_SAVE) return;
    // The keys are drawn after the body, and a balloon of the body goes by the buttons of the last repaint:
    // in the first repaint of the window it would stand under a key. Their places are known beforehand.
    for (const auto& [index, label] : ShownSoftKeys()) {
        const bool isChangeKey = IsLabel(label, AppData::SOFT_CHANGE);
        const KeyPicture picture = isChangeKey ? ChangeKeyPicture() : PlainKeyPicture(false);
        const Point at = KeyPosition(index, picture, isChangeKey);
        framework::BalloonRoom::KeepOff(g, at.x, at.y, picture.w, picture.h);
    }
}

void SubForm::DrawSoftKeys(Graphics& g) const {
    for (const auto& [index, label] : ShownSoftKeys()) Draw_softLabel(g, index, label, type_);
}

void SubForm::Draw_softLabel(Graphics& g, int softLabelIndex, const std::string& str, int type) {
    if (type == TYPE_SAVE) return;
    const int kind = IsSiteKey(str) ? GameView::ID_TOUCH_TEST : GameView::ID_TOUCH_BUTTON_KEY_UP;
    const int keyId = KeyIdOf(softLabelIndex);
    const bool touched = GameView::GetInstance().CheckTouch(kind, keyId);
    const bool isChangeKey = IsLabel(str, AppData::SOFT_CHANGE);
    const KeyPicture picture = isChangeKey ? ChangeKeyPicture() : PlainKeyPicture(touched);
    const Point at = KeyPosition(softLabelIndex, picture, isChangeKey);

    if (isChangeKey) {
        DrawSprite(g, GamePack(), picture.seb, picture.img, touched, at.x, at.y);
    } else {
        DrawPicture(g, GamePack(), picture.img, at.x, at.y);
    }
    DrawCaption(g, str, at, picture.w);
    // The raised key takes touches first, so its reach stops short of the key under it.
    const int bottomMargin = softLabelIndex == SOFTKEY_RAISED ? RAISED_KEY_GAP - 1 : TOUCH_MARGIN;
    UserData::Draw_touchButton(
        g, at.x, at.y, picture.w, picture.h, TouchEffect::IMGTOUCHRESOURCEID_RODOVOVI, picture.img,
        picture.seb, touched, kind, keyId, g.GetOriginX(), g.GetOriginY(),
        TouchOption::Create()->Margin(TOUCH_MARGIN, TOUCH_MARGIN, TOUCH_MARGIN, bottomMargin));

    if (type == TYPE_PLAYER_EDIT && IsLabel(str, AppData::SOFT_ALL) && PlayerData::Is_existNewMark(true)) {
        Draw_newMark(g, at.x, at.y - 4);
    }
}

}  // namespace game
