// What the friends screens draw: the nickname, list, search, confirmation, error and explanation screens,
// and the random suggestion's panel. The approval and bonus screens are in friend_form_bonus.cpp.
#include <fmt/format.h>

#include "framework/app/touch_option.h"
#include "framework/base/log.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/ui/game_view.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "online/social/social_text.h"
#include "resources/common.h"
#include "resources/friend.h"

namespace online::social {

using framework::Log;
using framework::TouchOption;
using game::GameView;

namespace {

// The middle of the 240-pixel area that Draw centres in the view. The fixed coordinates of the
// screens below are relative to that area, not to the view.
constexpr int CENTER = 120;
constexpr int COLOR_HINT = Graphics::GetColorOfRGB(166, 167, 179);
constexpr int COLOR_LIGHT_TEXT = Graphics::GetColorOfRGB(207, 245, 255);
constexpr int COLOR_COMMAND = Graphics::GetColorOfRGB(70, 70, 70);
constexpr int COLOR_NOTE = Graphics::GetColorOfRGB(181, 181, 186);

// The list's window is as tall as five rows, with their gaps and an inset above and below, need; a row
// is as tall as a friend's figure.
constexpr int LIST_WINDOW_HEIGHT = 214;
// Five rows and four gaps take 5 * 27 + 4 * 3 = 147 pixels, 155 with both insets; the rest of
// LIST_WINDOW_HEIGHT is left for the heading, the footer and the frame. A change to a row's size
// has to be carried over to the window's height.
constexpr int ROW_HEIGHT = 27;
constexpr int ROW_GAP = 3;
constexpr int ROW_INSET = 4;
/// The second line of a row is smaller, so that both lines stand inside the row's frame.
constexpr int ROW_SUB_FONT_SIZE = 10;
constexpr int COLOR_ROW_FRAME = Graphics::GetColorOfRGB(150, 160, 196);
constexpr int COLOR_ROW_FRIEND = Graphics::GetColorOfRGB(240, 244, 255);
constexpr int COLOR_ROW_REQUEST = Graphics::GetColorOfRGB(255, 239, 196);
constexpr int COLOR_ROW_EMPTY = Graphics::GetColorOfRGB(222, 226, 238);
constexpr int COLOR_ROW_CURSOR = Graphics::GetColorOfRGB(255, 160, 40);
constexpr int COLOR_ROW_NAME = Graphics::GetColorOfRGB(40, 44, 70);
constexpr int COLOR_ROW_SUB = Graphics::GetColorOfRGB(104, 110, 140);

/// "123,456,789": the id read from its end, a comma after every third character.
std::string GroupedId(const std::string& id) {
    std::string grouped;
    int count = 0;
    for (auto c = id.rbegin(); c != id.rend(); ++c) {
        // The comma is put in only when another character follows, so "123456" becomes "123,456"
        // without a comma in front, and "1234567" becomes "1,234,567". An empty id stays empty.
        if (count > 0 && count % 3 == 0) grouped.insert(grouped.begin(), ',');
        grouped.insert(grouped.begin(), *c);
        ++count;
    }
    return grouped;
}

// 135 minutes give "2\t15": the tab separates the arguments for <0> and <1>.
std::string PlayTime(int minutes) {
    return SocialText::LT("ﾌﾟﾚｲ <0>時間<1>分", fmt::format("{}\t{}", minutes / 60, minutes % 60));
}

// Leaves the picture out when it is not loaded. The frame wraps at the animation's length, so a
// running counter can be passed as it is; the max keeps an animation without frames from dividing
// by zero.
void DrawFriendSeb(Graphics& g, int seb, int frame, int x, int y) {
    if (!FriendForm::resFriend_) return;
    if (framework::Seb* animation = FriendForm::resFriend_->GetSeb(seb)) {
        animation->DrawFrame(g, x, y, FriendForm::resFriend_->img,
                             frame % std::max(1, animation->GetMaxFrame()));
    }
}

}  // namespace

// The soft keys come last and outside the origin scope, so they are placed against the view and
// not the centred area.
void FriendForm::Draw(Graphics& g) {
    MyFormBase::Draw(g);
    {
        // In a view 320 wide, x = 0 of a screen lies at (320 - 240) / 2 = 40.
        const framework::OriginScope origin(g, (view_->GetGameWidth() - 240) / 2,
                                            (view_->GetGameHeight() - 240) / 2, false);
        // An exception gives up the rest of this screen for the frame and is logged with the type.
        // The soft keys are still drawn, so the player keeps a way to act.
        try {
            DrawType(g);
        } catch (const std::exception& e) {
            Log::Info(e);
            Log::Info("type_" + std::to_string(type_));
        }
    }
    DrawSoftKeys(g);
}

void FriendForm::DrawType(Graphics& g) {
    // A worker may be changing the data the screens read. Since the touch areas are registered
    // while drawing, leaving here also means that none are registered for this frame.
    if (working_) return;
    switch (type_) {
        case TYPE_INPUT_NAME: return DrawNameScreen(g, false);
        case TYPE_RENAME: return DrawNameScreen(g, true);
        case TYPE_FRIEND_LIST: return DrawList(g);
        case TYPE_SEARCH: return DrawSearch(g);
        // These types differ in their texts and a few details, which DrawConfirmation picks from
        // type_ itself. A new type needs a case here, or its screen stays blank.
        case TYPE_APPLY:
        case TYPE_APPLY_CONFIRM:
        case TYPE_APPROVE:
        case TYPE_REFUSE:
        case TYPE_REFUSE2:
        case TYPE_ERROR_MSG: return DrawConfirmation(g);
        case TYPE_ABOUT_FRIEND: return DrawAbout(g);
        case TYPE_APPROVE2:
        case TYPE_PLAY_BONUS2:
        case TYPE_NEW_FRIEND_BONUS2: return DrawBonusWindow(g);
        case TYPE_PLAY_BONUS1:
        case TYPE_NEW_FRIEND_BONUS1: return DrawBonusBand(g);
        default: return;
    }
}

void FriendForm::DrawPanel(Graphics& g) {
    FillRect2(g, 12, 60, 216, 128, Graphics::GetColorOfRGB(149, 149, 171),
              Graphics::GetColorOfRGB(204, 206, 241));
    // Inset by two pixels on each side of the 216 by 128 rectangle, which leaves its border
    // visible.
    DrawGradation(g, 14, 62, 0, 0, 212, 124, 1, 125, 255, 107, 220, 255);
}

// The caller registers the touch area itself and must use the same y and the same 36, 171 and 24,
// or the area drifts away from the box.
void FriendForm::DrawEntryBox(Graphics& g, int y, const std::string& hint) {
    FillRect2(g, 36, y, 171, 24, Graphics::GetColorOfRGB(184, 184, 184), COLOR_WHITE);
    // The entry is drawn dark: in the hint's grey on our white box it read as a hint still to be replaced.
    g.SetColor(text_.empty() ? COLOR_HINT : COLOR_COMMAND);
    // Only the hint goes through the translation; the player's entry is drawn exactly as held in
    // text_.
    g.DrawString(text_.empty() ? SocialText::LT(hint) : text_, CENTER, y + 6, Graphics::ANCHOR_CENTER);
}

// Cursor position 0 is the entry box and 1 is OK, matching the values of the two touch areas.
void FriendForm::DrawNameScreen(Graphics& g, bool rename) {
    DrawPanel(g);
    if (!rename) {
        // Light, as the lines below: the grey all but vanished on our blue panel.
        g.SetColor(COLOR_LIGHT_TEXT);
        g.DrawString(SocialText::LT("ゲームの前に"), CENTER, 70, Graphics::ANCHOR_CENTER);
    }
    g.SetColor(COLOR_LIGHT_TEXT);
    g.DrawString(SocialText::LT(rename ? "新しいﾆｯｸﾈｰﾑを入力してね" : "あなたのﾆｯｸﾈｰﾑを入力してね"), CENTER,
                 88, Graphics::ANCHOR_CENTER);
    DrawEntryBox(g, 107, "ここをタッチ");
    GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 107, 171, 24, GameView::VALUE_SELECT + 0,
                       TouchOption::Create()->Margin(5, 5, 10, 10));
    // The finger points at the middle of the box's right edge: 36 + 171 = 207 and 107 + 24 / 2 =
    // 119.
    if (select_ == 0 && apdat_->resCom_) apdat_->resCom_->DrawSeb(g, 207, 119, game::RESCOM_SEB_FINGER_L);
    // No note that the nickname can be changed later: nothing in the game leads back to the friend list,
    // where the rename is, once it has closed.
    g.SetColor(COLOR_COMMAND);
    const Rectangle ok =
        DrawCommand(g, SocialText::LT("OK"), CENTER, 163, Graphics::ANCHOR_CENTER, true, 20, select_ == 1);
    GameView::AddTouch(g, GameView::ID_DLGSEL, ok.left, ok.top, ok.Width(), ok.Height(),
                       GameView::VALUE_SELECT + 1, TouchOption::Create()->Margin(40, 40, 10, 20));
    DrawFriendSeb(g, game::RESFRIEND_SEB_OBJ01, 0, 154, 169);
}

// The list is a run of slots numbered across the pages up to FRIEND_MAX. A slot holds a friend,
// the first waiting request or nothing, and an empty one offers the search. Input handling has to
// turn a row into a person by the same rule, or a touch opens someone other than the one shown.
void FriendForm::DrawList(Graphics& g) {
    const int minutes = friendData_->GetInt(FriendData::FRISAVEI_MINUTE_MY);
    const std::string heading =
        SocialText::LT("<0>  <1>時間 <2>分",
                       fmt::format("{}\t{}\t{}", friendData_->GetFriendName(), minutes / 60, minutes % 60));
    const WindowMetrics box = DrawWindow(g, 224, LIST_WINDOW_HEIGHT, heading, 6, 4, 22, WNDFLAG_BOX);
    const int left = box[WNDRET_BOX_LEFT];
    const int width = box[WNDRET_BOX_WIDTH];
    const int max = friendData_->FRIEND_MAX;
    const Vector<FriendPtr> friends = friendData_->GetFriendList();
    const Vector<FriendPtr> requests = friendData_->GetApplyList();
    // requests[0] is read for this slot without a check of the list's size, so RequestSlot must
    // name a slot on the pages only while a request is waiting.
    const int requestSlot = RequestSlot();
    // The finger is drawn only while this form is on top, so it does not point into the list from
    // behind a dialog.
    const bool top = apdat_->IsTopForm(this);

    for (int row = 0; row < FRIEND_LIST_MAX; ++row) {
        // Row 2 of page 1 is slot 1 * 5 + 2 = 7. Past the maximum the loop ends, so the last page
        // can be shorter: with a maximum of 12, page 2 shows slots 10 and 11 only.
        const int slot = page_ * FRIEND_LIST_MAX + row;
        if (slot >= max) break;
        // Each row starts 27 + 3 = 30 pixels below the one before, so row 2 lies 4 + 60 = 64
        // pixels under the box's top.
        const int y = box[WNDRET_BOX_TOP] + ROW_INSET + row * (ROW_HEIGHT + ROW_GAP);
        const int x = left + 4;
        const int w = width - 10;
        // A request in slot 0 pushes the friends down by one: slot 1 then shows friend 0. With the
        // request anywhere else the friends keep their own slot numbers, so that slot has to lie
        // behind the last friend, or it would hide one.
        const int friendIndex = requestSlot == 0 ? slot - 1 : slot;
        FriendPtr person;
        bool request = false;
        if (slot == requestSlot) {
            person = requests[0];
            request = true;
        } else if (friendIndex >= 0 && friendIndex < friends.Size()) {
            person = friends[friendIndex];
        }
        // The fill tells what the row holds, while the cursor changes only the frame, so a chosen
        // row can still be recognised as request, friend or empty.
        const int fill = request ? COLOR_ROW_REQUEST : person ? COLOR_ROW_FRIEND : COLOR_ROW_EMPTY;
        FillRect2(g, x, y, w, ROW_HEIGHT, select_ == row ? COLOR_ROW_CURSOR : COLOR_ROW_FRAME, fill);
        if (person) {
            // The figure stands on the row's floor; the mark, placed by its cell's left, beside it.
            if (request) {
                DrawFriendSeb(g, game::RESFRIEND_SEB_EXCLAMATION_MARK00, 0, x, y + ROW_HEIGHT / 2 + 2);
            } else {
                DrawFriendSeb(g, game::RESFRIEND_SEB_STUDENT, 0, x + 12, y + ROW_HEIGHT - 1);
            }
            g.SetColor(COLOR_ROW_NAME);
            g.DrawString(SocialText::LT("<0>さん", person->name_), x + 26, y + 2);
            g.SetColor(COLOR_ROW_SUB);
            // Only the first request gets a row. With three waiting, the row names the first and
            // adds that there are 2 others; a single one needs no count.
            if (request && requests.Size() > 1) {
                g.DrawString(SocialText::LT("他<0>件", std::to_string(requests.Size() - 1)), x + w - 6, y + 2,
                             Graphics::ANCHOR_RIGHT);
            }
            // Has to be matched by BackFontSize below, or the rows and commands that follow would
            // be drawn small as well.
            PushFontSize(g, ROW_SUB_FONT_SIZE);
            g.DrawString(request ? SocialText::LT("から申請があります。") : PlayTime(person->minute_), x + 26,
                         y + 15);
            BackFontSize(g);
        } else {
            g.SetColor(COLOR_ROW_SUB);
            g.DrawString(SocialText::LT("フレンドを探す"), x + w / 2, y + 8, Graphics::ANCHOR_CENTER);
        }
        if (select_ == row && top && apdat_->resCom_) {
            apdat_->resCom_->DrawSeb(g, x + w - 4, y + ROW_HEIGHT / 2, game::RESCOM_SEB_FINGER_L);
        }
        // Empty rows are touchable too, as they lead to the search. The value is the row on the
        // page, not the slot, so page_ is needed to find the person.
        GameView::AddTouch(g, GameView::ID_DLGSEL, x, y, w, ROW_HEIGHT, GameView::VALUE_SELECT + row,
                           TouchOption::Create()->Margin(0, 0, 1, 1));
    }

    g.SetColor(COLOR_BLACK);
    const int footer = GetBoxFooterY(box[WNDRET_BOX_BOTTOM]);
    const char* commands[] = {"ﾌﾚﾝﾄﾞ説明", "IDを教える"};
    for (int i = 0; i < 2; ++i) {
        // Both commands share the cursor row select_ == 5, and select2_ tells them apart. Their
        // touch values instead run on from the rows as 5 and 6, so a touched value cannot simply
        // be copied into select_.
        const bool chosen = select_ == FRIEND_LIST_MAX && select2_ == i;
        const Rectangle r = DrawCommand(g, SocialText::LT(commands[i]), CENTER + (i == 0 ? -52 : 52), footer,
                                        Graphics::ANCHOR_CENTER, chosen, 10, chosen);
        GameView::AddTouch(g, GameView::ID_DLGSEL, r.left, r.top, r.Width(), r.Height(),
                           GameView::VALUE_SELECT + FRIEND_LIST_MAX + i,
                           TouchOption::Create()->Margin(10, 10, 4, 8));
    }
}

void FriendForm::DrawSearch(Graphics& g) {
    DrawPanel(g);
    g.SetColor(COLOR_LIGHT_TEXT);
    g.DrawString(SocialText::LT("あなたのIDはこちら(ﾀｯﾁしてね)"), CENTER, 70, Graphics::ANCHOR_CENTER);
    FillRect2(g, 36, 85, 171, 24, Graphics::GetColorOfRGB(106, 106, 106),
              Graphics::GetColorOfRGB(152, 152, 152));
    g.SetColor(COLOR_WHITE);
    // The commas are for reading only; the id itself is held without them.
    g.DrawString(GroupedId(friendData_->GetFriendID()), CENTER, 92, Graphics::ANCHOR_CENTER);
    // A touch kind of its own keeps this box apart from the entry box and the search command. It
    // is no cursor position: select_ marks only those two.
    GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 85, 171, 24, VALUE_MAIL + 1,
                       TouchOption::Create()->Margin(40, 40, 10, 10));
    g.SetColor(COLOR_LIGHT_TEXT);
    g.DrawString(SocialText::LT("検索はこちら"), CENTER, 116, Graphics::ANCHOR_CENTER);
    DrawEntryBox(g, 131, "ここに入力");
    GameView::AddTouch(g, GameView::ID_DLGSEL, 36, 131, 171, 24, GameView::VALUE_SELECT + 0,
                       TouchOption::Create()->Margin(5, 5, 20, 5));
    // Hidden while another form lies on top, as in the list.
    if (apdat_->IsTopForm(this) && select_ == 0 && apdat_->resCom_) {
        apdat_->resCom_->DrawSeb(g, 207, 143, game::RESCOM_SEB_FINGER_L);
    }
    g.SetColor(COLOR_COMMAND);
    const Rectangle search =
        DrawCommand(g, SocialText::LT("検索"), CENTER, 163, Graphics::ANCHOR_CENTER, true, 10, select_ == 1);
    GameView::AddTouch(g, GameView::ID_DLGSEL, search.left, search.top, search.Width(), search.Height(),
                       GameView::VALUE_SELECT + 1, TouchOption::Create()->Margin(40, 40, 10, 20));
}

// Without a friend_ the name is empty and the play time is 0, so the dialog still draws.
void FriendForm::DrawFriendHeader(Graphics& g, int top) {
    g.SetColor(COLOR_BLACK);
    g.DrawString(SocialText::LT("<0>さん", friend_ ? friend_->name_ : ""), CENTER, top + 11,
                 Graphics::ANCHOR_CENTER);
    g.DrawString(PlayTime(friend_ ? friend_->minute_ : 0), CENTER, top + 27, Graphics::ANCHOR_CENTER);
}

// The switch fills in a layout for the type, and the code after it draws the common parts, with
// the exceptions tested one by one.
void FriendForm::DrawConfirmation(Graphics& g) {
    struct Layout {
        int width, side, title;
        const char* titleText;
        const char* note;
        const char* command0;
        const char* command1;
    };
    // The defaults leave the note and the commands null. The code that draws those does not test
    // for null, so a type without them must return before it, as the error form does.
    Layout layout{212, 5, 0, "確認", nullptr, nullptr, nullptr};
    switch (type_) {
        case TYPE_APPLY:
            layout = {212, 5, 0, "確認", "承認まで時間がかかります", "申請する", "やめる"};
            break;
        case TYPE_APPLY_CONFIRM:
            layout = {232, 4, 0, "報告", "許可されるまでお待ちください", "友達に知らせよう", "閉じる"};
            break;
        case TYPE_APPROVE:
            layout = {212, 5, 0, "確認", "反映まで時間がかかります", "承認する", "拒否する"};
            break;
        case TYPE_REFUSE:
            layout = {212,
                      5,
                      0,
                      "確認",
                      "※相手には通知されません※",
                      friend_ && friend_->state_ == Friend::STATE_FRIEND ? "削除する" : "拒否する",
                      "もどる"};
            break;
        case TYPE_REFUSE2:
            layout = {212, 5, 0, "確認", "※相手には通知されません※", "削除する", "もどる"};
            break;
        case TYPE_ERROR_MSG: layout = {212, 5, 0, "報告", nullptr, nullptr, nullptr}; break;
        default: break;
    }
    const WindowMetrics box =
        DrawWindow(g, layout.width, 118, SocialText::LT(layout.titleText), layout.side, 6, 7, WNDFLAG_BOX);
    const int L = box[WNDRET_BOX_LEFT];
    const int R = box[WNDRET_BOX_RIGHT];
    const int T = box[WNDRET_BOX_TOP];
    const int B = box[WNDRET_BOX_BOTTOM];
    const int BW = box[WNDRET_BOX_WIDTH];
    // The report of a sent request has no warning marks; its window is wider and its lines are
    // drawn separately below.
    if (type_ != TYPE_APPLY_CONFIRM) {
        DrawFriendSeb(g, game::RESFRIEND_SEB_EXCLAMATION_MARK00, 0, L + 13, T + 13);
        DrawFriendSeb(g, game::RESFRIEND_SEB_EXCLAMATION_MARK00, 0, R - 34, T + 13);
    }
    if (type_ == TYPE_APPLY || type_ == TYPE_APPROVE || type_ == TYPE_REFUSE) DrawFriendHeader(g, T);
    if (type_ == TYPE_APPLY_CONFIRM) {
        g.SetColor(COLOR_BLACK);
        g.DrawString(LF(",,+16"), SocialText::LT("<0>さん", friend_ ? friend_->name_ : ""), CENTER, T + 11,
                     Graphics::ANCHOR_CENTER);
        g.DrawString(LF(",,-16"), SocialText::LT("に申請しました。"), CENTER, T + 27,
                     Graphics::ANCHOR_CENTER);
    }
    if (type_ == TYPE_REFUSE2) {
        framework::TextLayout::Draw(
            g, SocialText::LT("<0>さん<br>を削除しますか?", friend_ ? friend_->name_ : ""), 30, T + 11, 180,
            28, Graphics::GetColorOfRGB(55, 55, 55), 4, Graphics::ANCHOR_CENTER | Graphics::ANCHOR_MIDDLE);
    }
    if (type_ == TYPE_ERROR_MSG) {
        // The main message was laid out before drawing, and text_ carries the second, smaller
        // line. This form offers no choice, so it registers one touch without a rectangle and
        // returns before the null note and commands.
        textLay_.Draw(g, L + 34, T + 8);
        g.SetColor(COLOR_NOTE);
        g.DrawString(LF("10,,+1"), text_, CENTER, T + 61, Graphics::ANCHOR_CENTER);
        GameView::AddTouch(GameView::ID_DLGCMD);
        return;
    }
    g.SetColor(COLOR_NOTE);
    g.DrawString(SocialText::LT(layout.note), CENTER, T + 46, Graphics::ANCHOR_CENTER);
    const bool shifted = type_ == TYPE_APPLY_CONFIRM;
    // The commands sit near the thirds of the box, moved outwards: with BW = 210, at L + 70 - 16 =
    // L + 54 and L + 140 + 16 = L + 156. For TYPE_APPLY_CONFIRM both move 8 pixels to the right,
    // which leaves more room for its longer first label and keeps their distance.
    const int x0 = L + BW / 3 - (shifted ? 8 : 16);
    const int x1 = L + 2 * BW / 3 + (shifted ? 24 : 16);
    g.SetColor(COLOR_BLACK);
    const char* commands[] = {layout.command0, layout.command1};
    const int xs[] = {x0, x1};
    for (int i = 0; i < 2; ++i) {
        // The index is the cursor position and the touch value at once, so the order of the two
        // arrays fixes what select_ means on these screens.
        const Rectangle r = DrawCommand(g, SocialText::LT(commands[i]), xs[i], B - 19,
                                        Graphics::ANCHOR_CENTER, select_ == i, 10, select_ == i);
        GameView::AddTouch(g, GameView::ID_DLGSEL, r.left, r.top, r.Width(), r.Height(),
                           GameView::VALUE_SELECT + i, TouchOption::Create()->Margin(20, 20, 10, 10));
    }
}

void FriendForm::DrawAbout(Graphics& g) {
    const WindowMetrics box =
        DrawWindow(g, 224, 173, SocialText::LT("フレンドについて"), 10, 5, 25, WNDFLAG_BOX);
    const int L = box[WNDRET_BOX_LEFT];
    const int R = box[WNDRET_BOX_RIGHT];
    const int T = box[WNDRET_BOX_TOP];
    const int B = box[WNDRET_BOX_BOTTOM];
    // The box is drawn this much above its bottom metric, and the explanation's area is taller than the box
    // that shows, so the text is centred on what shows: laid out from the box's top, the middle-anchored
    // seven lines of the Japanese reach the bottom frame.
    constexpr int BOX_LIFT = 12;
    // The offset goes negative when the visible box is lower than the text area: with T = 60 and B
    // = 180 it is (180 - 12 - 60 - 128) / 2 = -10, so the area starts above the box while its
    // middle stays on the box's middle.
    textLay_.Draw(g, L, T + (B - BOX_LIFT - T - ABOUT_HEIGHT) / 2);
    DrawFriendSeb(g, game::RESFRIEND_SEB_TALK_ASSIST01R, loopCounter_, L + 17, B - 5);
    DrawFriendSeb(g, game::RESFRIEND_SEB_TALK_ASSIST00D, loopCounter_, R - 17, B - 5);
    g.SetColor(COLOR_BLACK);
    // The returned rectangle is not needed: closing is the only action, so the touch below is
    // registered without one, at the lowest priority.
    DrawCommand(g, SocialText::LT("閉じる"), CENTER, GetBoxFooterY(B), Graphics::ANCHOR_CENTER, true, 10,
                true);
    GameView::AddTouch(GameView::ID_DLGCMD, *TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

std::optional<Rectangle> FriendForm::DrawRandomFriend(Graphics& g, int center, int top) {
    // This method is static and may run before any friends form exists, so it loads the pictures
    // itself. Calling it on every draw is fine, as the loading happens once.
    LoadResource();
    const FriendData* data = FriendData::GetInstance();
    const FriendPtr suggestion = data ? data->GetRandomFriend() : nullptr;
    // Checked before anything is drawn, so an empty result means that the caller's screen is
    // untouched and there is nothing to touch.
    if (!resFriend_ || !suggestion) return std::nullopt;
    {
        // Only the background is blended, with weights adding up to 255. The block ends the scope
        // so that the frame, texts and figures are drawn solid.
        const framework::RenderModeScope blend(g, Graphics::OP_ADD, 200, 55);
        DrawGradation(g, center - 74, top + 1, 0, 0, 148, 51, 99, 84, 149, 159, 128, 186);
    }
    DrawRect(g, center - 75, top, 148, 51, Graphics::GetColorOfRGB(92, 50, 104));
    g.SetColor(COLOR_WHITE);
    g.DrawString(SocialText::LT("<0>さん", suggestion->name_), center, top + 4, Graphics::ANCHOR_CENTER);
    g.DrawString(PlayTime(suggestion->minute_), center, top + 20, Graphics::ANCHOR_CENTER);
    g.SetColor(Graphics::GetColorOfRGB(85, 50, 16));
    g.DrawStringBold(SocialText::LT("申請してみる"), center, top + 37, Graphics::GetColorOfRGB(255, 246, 222),
                     Graphics::ANCHOR_CENTER);
    // The two students use different frames of one animation and stand at top + 50, just inside
    // the panel's lower edge.
    DrawFriendSeb(g, game::RESFRIEND_SEB_STUDENT, 2, center - 71, top + 50);
    DrawFriendSeb(g, game::RESFRIEND_SEB_STUDENT, 1, center + 54, top + 50);
    DrawFriendSeb(g, game::RESFRIEND_SEB_TRIAL, 0, center - 33, top - 11);
    // Built from edges, not from a width and height. It reaches slightly past the 148 by 51 frame
    // on the right and at the bottom.
    return Rectangle(center - 75, top, center + 75, top + 53);
}

}  // namespace online::social
