// The animated friends screens: the approval done, and the bonus offers and their results, timed by the
// form's frame counter.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/graph.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/graphics/text_layout.h"
#include "game/shell/app_data.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "online/social/friend_data.h"
#include "online/social/friend_form.h"
#include "online/social/social_text.h"
#include "resources/friend.h"
#include "resources/rodovovi_com.h"

namespace online::social {

using framework::Graph;
using framework::TextLayout;
using framework::TouchOption;
using game::AppData;
using game::GameView;
using game::RodovoviForm;

namespace {

// Both panels of the band hand this to Graph::Easing, so the two slide in with the same motion.
constexpr int EASING_EDGE = 80;
// The band opens in steps of this length: frames 0 to 7 show the band alone, 8 to 15 slide the
// heading in, 16 to 23 slide the lower panel in. Three steps make 24, which is
// PLAY_BONUS_END_FRAME, where the commands appear. Change the two together, or the commands show
// up on a panel that is still moving.
constexpr int SLIDE_FRAMES = 8;
constexpr int JUMP_FROM = 30;
// The burst runs from JUMP_FROM to this frame inclusive. With four updates to a picture, (30 - 30)
// / 4 = 0 up to (45 - 30) / 4 = 3, so pictures 0 to 3 are each held for four updates.
constexpr int BURST_LAST = 45;
constexpr int BURST_FRAME_UPDATES = 4;

// Null when the pictures are not loaded, which lets the helpers below leave a picture out instead
// of failing.
framework::Seb* FriendSeb(int seb) {
    return FriendForm::resFriend_ ? FriendForm::resFriend_->GetSeb(seb) : nullptr;
}

// At least 1 even without pictures, because the callers use the result as a divisor in f % n.
int FrameCount(int seb) {
    const framework::Seb* animation = FriendSeb(seb);
    return animation ? std::max(1, animation->GetMaxFrame()) : 1;
}

// The frame wraps at the animation's own length, so callers may pass a counter that keeps growing.
// The frame must not be negative, as % would keep the sign.
void DrawFrame(Graphics& g, int seb, int frame, int x, int y) {
    if (framework::Seb* animation = FriendSeb(seb)) {
        animation->DrawFrame(g, x, y, FriendForm::resFriend_->img,
                             frame % std::max(1, animation->GetMaxFrame()));
    }
}

// Unlike DrawFrame this takes no frame number; the resource manager's own drawing settles which
// frame is shown.
void DrawCurrent(Graphics& g, int seb, int x, int y) {
    if (FriendForm::resFriend_ && FriendSeb(seb)) FriendForm::resFriend_->DrawSeb(g, x, y, seb);
}

}  // namespace

// Draws nothing when there is no save data or the quality setting is 0, so a screen must stay
// readable without the dimming.
void FriendForm::DrawDimming(Graphics& g) {
    if (!apdat_->save_ || apdat_->Save().ints[AppData::SAVEI_QUALITY] == 0) return;
    // The weights 48 and 207 add up to 255, so the black is mixed into the picture behind instead
    // of covering it. The scope ends with the method, and what follows is drawn normally.
    const framework::RenderModeScope blend(g, Graphics::OP_ADD, 48, 207);
    // Draw has moved the origin to the centred 240-pixel area; it goes back to the corner here so
    // that the fill covers the whole view.
    const framework::OriginScope origin(g, 0, 0, false);
    g.SetColor(COLOR_BLACK);
    g.FillRect(0, 0, RodovoviForm::VIEW_W, RodovoviForm::VIEW_H);
}

// Serves three types: the finished approval and the two bonus results. The approval has its own
// window size and a footer line, but no dimming and no tickets.
void FriendForm::DrawBonusWindow(Graphics& g) {
    const bool approval = type_ == TYPE_APPROVE2;
    if (!approval) DrawDimming(g);
    const WindowMetrics box =
        approval ? DrawWindow(g, 212, 132, SocialText::LT("フレンドの承認"), 5, 6, 21, WNDFLAG_BOX)
                 : DrawWindow(g, 214, 118, SocialText::LT("報告"), 6, 4, 7, WNDFLAG_BOX);
    const int L = box[WNDRET_BOX_LEFT];
    const int T = box[WNDRET_BOX_TOP];
    const int B = box[WNDRET_BOX_BOTTOM];
    const int f = frame_;
    DrawFrame(g, game::RESFRIEND_SEB_FOUNDATION, 0, L + 4, T + 6);
    // The figure holds picture 0 until frame 30 and then follows the form's counter, wrapped by
    // DrawFrame.
    DrawFrame(g, game::RESFRIEND_SEB_JUMP_ASSIST01, f < JUMP_FROM ? 0 : f, L + 46, T + 70);
    if (!approval) {
        DrawCurrent(g, game::RESFRIEND_SEB_TICKET, L + 14, T + 15);
        // A play bonus shows the amount kept in value1_; a new friend shows the fixed bonus for
        // one friend.
        const int count = type_ == TYPE_PLAY_BONUS2 ? value1_ : friendData_->PLAY_NEW_FRIEND_BONUS;
        DrawNumImage(g, game::RESFRIEND_SEB_NUM_TICKET, count, L + 42, T + 18, 0, Graphics::ANCHOR_CENTER);
        DrawFrame(g, game::RESFRIEND_SEB_GET, 0, L + 53, T + 18);
    }
    if (f >= JUMP_FROM && f <= BURST_LAST) {
        DrawFrame(g, game::RESFRIEND_SEB_EFFECT00, (f - JUMP_FROM) / BURST_FRAME_UPDATES,
                  approval ? L + 46 : L + 22, T + 23);
    }
    DrawFrame(g, game::RESFRIEND_SEB_EXCLAMATION_MARK00, 0, L + 94, T + 13);
    if (approval) {
        g.SetColor(Graphics::GetColorOfRGB(0, 128, 255));
        g.DrawString(SocialText::LT("フレンド増加"), L + 124, T + 19, Graphics::ANCHOR_LEFT);
    } else {
        g.SetColor(COLOR_AQUA);
        g.DrawString(LF("10,,+1"), SocialText::LT("ﾌﾚﾝﾄﾞﾎﾞｰﾅｽGET"), L + 120, T + 19, Graphics::ANCHOR_LEFT);
    }

    std::string message;
    int x = L + 88;
    int width = 120;
    int anchor = Jp() ? Graphics::ANCHOR_LEFT : Graphics::ANCHOR_CENTER;
    if (type_ == TYPE_APPROVE2) {
        // A missing friend_ gives an empty name, here and in the new-friend message below.
        message =
            SocialText::LT("<co=0070FF><0>さん</co><br>を承認しました。", friend_ ? friend_->name_ : "");
        x = L + 102;
        width = 100;
    } else if (type_ == TYPE_PLAY_BONUS2) {
        message =
            SocialText::LT("<co=0070FF>チケット<0>枚</co><br>入手できました。", std::to_string(value1_));
        anchor = Graphics::ANCHOR_CENTER;
    } else {
        message = SocialText::LT("<co=0,128,255><0></co>さんが<br>ﾌﾚﾝﾄﾞになりました!",
                                 friend_ ? friend_->name_ : "");
    }
    // The clip grows by a pixel a frame, so the message is uncovered from the top and the 30-pixel
    // text area is open by frame 30, just as the figure starts to jump. The cap 199 - T ends the
    // clip at T + 41 + 199 - T = 240, the bottom of the drawing area.
    g.SetClip(0, T + 41, 240, std::min(199 - T, f));
    TextLayout::Draw(g, message, x, T + 41, width, 30, COLOR_BLACK, 4, anchor);
    // Must come before the footer, which lies outside the message's clip and would be cut away.
    g.ClearClip();

    if (approval) {
        g.SetColor(COLOR_BLACK);
        g.DrawString(SocialText::LT("ｹﾞｰﾑを進めるとﾎﾞｰﾅｽがあるかも"), 120, GetBoxFooterY(B),
                     Graphics::ANCHOR_CENTER);
    }
    // Registered without a rectangle, since this window draws no command of its own to touch.
    GameView::AddTouch(GameView::ID_DLGCMD);
}

// The returns on the frame counter cut the drawing short while the band is still opening, so each
// later part can count on the earlier ones being in place.
void FriendForm::DrawBonusBand(Graphics& g) {
    DrawDimming(g);
    const int oy = g.GetOriginY();
    // Keeps the vertical origin but sets the horizontal one to 0, so that the band and its panels
    // are placed across the full view width and not the 240-pixel area.
    const framework::OriginScope origin(g, 0, oy, false);
    const int V = RodovoviForm::VIEW_W;
    const int yc = (240 - oy) / 2;
    const int f = frame_;
    {
        const framework::RenderModeScope blend(g, Graphics::OP_ADD, 192, 63);
        // The height grows 13 a frame: 65 at frame 5, then held at 66. In a view 240 wide the
        // width grows by 180 / 4 = 45 a frame and is full at frame 6. Both are 0 at frame 0.
        const int hb = std::min(13 * f, 66);
        const int wb = std::min(f * ((V - 60) / 4), V);
        DrawBonusObi(g, 0, yc - hb / 2, wb, hb, Graphics::GetColorOfRGB(241, 178, 50),
                     Graphics::GetColorOfRGB(234, 215, 12), Graphics::GetColorOfRGB(246, 222, 12));
    }
    if (f < SLIDE_FRAMES) return;

    const bool play = type_ == TYPE_PLAY_BONUS1;
    // Starts at minus its own width, just off the left edge, and ends centred. The elapsed count
    // goes on past SLIDE_FRAMES while the screen is open, so the panel relies on Easing holding
    // its end value.
    const int x1 = Graph::Easing(-153, (V - 153) / 2, SLIDE_FRAMES, f - SLIDE_FRAMES, EASING_EDGE);
    FillRect3(g, x1, yc - 39, 153, 19, Graphics::GetColorOfRGB(255, 210, 25),
              Graphics::GetColorOfRGB(255, 224, 72), Graphics::GetColorOfRGB(255, 250, 226));
    g.SetColor(COLOR_BLACK);
    if (play) {
        g.DrawString(
            LF("10,,+1"),
            SocialText::LT("ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ(<0>分毎)", std::to_string(friendData_->PLAY_BONUS_INTERVAL_MINUTE)),
            x1 + 76, yc - 36, Graphics::ANCHOR_CENTER);
    } else {
        g.DrawString(SocialText::LT("ﾌﾚﾝﾄﾞﾎﾞｰﾅｽ"), x1 + 76, yc - 36, Graphics::ANCHOR_CENTER);
    }
    if (f < 2 * SLIDE_FRAMES) return;

    const int x2 = Graph::Easing(-204, (V - 204) / 2, SLIDE_FRAMES, f - 2 * SLIDE_FRAMES, EASING_EDGE);
    FillRect2(g, x2, yc - 16, 204, 54, Graphics::GetColorOfRGB(7, 56, 158),
              Graphics::GetColorOfRGB(206, 217, 152));
    DrawGradation(g, x2 + 2, yc - 14, 0, 0, 200, 50, 114, 142, 176, 80, 86, 155);
    // The figures stand at yc + 41, five pixels below the clip's bottom at yc + 36, so the panel's
    // edge cuts off their feet.
    g.SetClip(x2 + 2, yc - 14, 200, 50);
    if (f < PLAY_BONUS_END_FRAME) {
        // One length, taken from one animation, restarts both figures together.
        const int n = FrameCount(game::RESFRIEND_SEB_TALK_ASSIST00R);
        DrawFrame(g, game::RESFRIEND_SEB_TALK_ASSIST01R, f % n, x2 + 16, yc + 41);
        DrawFrame(g, game::RESFRIEND_SEB_TALK_ASSIST00D, f % n, x2 + 190, yc + 41);
    } else {
        const int n = FrameCount(game::RESFRIEND_SEB_CLAP_ASSIST00R);
        // Counted from the frame where clapping takes over, so that it begins with its first
        // picture.
        DrawFrame(g, game::RESFRIEND_SEB_CLAP_ASSIST01R, (f - PLAY_BONUS_END_FRAME) % n, x2 + 16, yc + 41);
        DrawFrame(g, game::RESFRIEND_SEB_CLAP_ASSIST00D, (f - PLAY_BONUS_END_FRAME) % n, x2 + 190, yc + 41);
    }
    g.ClearClip();

    const int diff = friendData_->GetInt(FriendData::FRISAVEI_MINUTE_DIFF);
    const int newFriends = friendData_->GetNewFriendList().Size();
    if (play) {
        // The two arguments go in one string with a tab between them: 125 minutes give "2\t5",
        // which fills <0> with 2 and <1> with 5.
        TextLayout::Draw(LF("10,,+1"), g,
                         SocialText::LT("ﾌﾚﾝﾄﾞから <co=254,233,1><0></co>時間<co=254,233,1><1></co>分 取得",
                                        fmt::format("{}\t{}", diff / 60, diff % 60)),
                         x2 + 102, yc - 11, COLOR_WHITE, Graphics::ANCHOR_CENTER);
    } else {
        TextLayout::Draw(
            g, SocialText::LT("フレンドが<co=254,233,1><0>人</co>増えました!", std::to_string(newFriends)),
            x2 + 102, yc - 11, COLOR_WHITE, Graphics::ANCHOR_CENTER);
    }
    DrawCurrent(g, game::RESFRIEND_SEB_TICKET, x2 + 59, yc + 2);
    if (play) {
        apdat_->DrawNumImage(g, game::RESRODOVOVICOM_SEB_NUMBER18, "", friendData_->GetPlayBonus(), "",
                             x2 + 87, yc + 5, 0, Graphics::ANCHOR_CENTER);
    } else {
        // Widened before the multiplication, so the product of friends and bonus is not limited to
        // the range of int.
        DrawNumImage(g, game::RESFRIEND_SEB_NUM_TICKET,
                     int64_t{newFriends} * friendData_->PLAY_NEW_FRIEND_BONUS, x2 + 87, yc + 5, 0,
                     Graphics::ANCHOR_CENTER);
    }
    DrawFrame(g, game::RESFRIEND_SEB_GET, 0, x2 + 98, yc + 4);
    if (play && friendData_->GetPlayBonus() >= friendData_->PLAY_BONUS_MAX) {
        g.SetColor(COLOR_WHITE);
        g.DrawString(LF("10,,+1"), SocialText::LT("(最大)"), x2 + 133, yc + 5, Graphics::ANCHOR_LEFT);
    }
    // The touch areas are registered below this line, so neither command can be touched before the
    // panels have settled.
    if (f < PLAY_BONUS_END_FRAME) return;
    g.SetColor(COLOR_WHITE);
    const Rectangle claim = DrawCommand(g, SocialText::LT("受け取る"), x2 + 67, yc + 21,
                                        Graphics::ANCHOR_CENTER, select_ == 0, 10, select_ == 0);
    // The touch area comes from the rectangle DrawCommand returns and so follows the width of the
    // translated label. The values + 0 and + 1 are the numbers select_ is compared with. The
    // margins of the two commands mirror each other, with the smaller one on the side where they
    // meet.
    GameView::AddTouch(g, GameView::ID_DLGSEL, claim.left, claim.top, claim.Width(), claim.Height(),
                       GameView::VALUE_SELECT + 0, TouchOption::Create()->Margin(20, 10, 15, 15));
    const Rectangle later = DrawCommand(g, SocialText::LT("また次回"), x2 + 139, yc + 21,
                                        Graphics::ANCHOR_CENTER, select_ == 1, 10, select_ == 1);
    GameView::AddTouch(g, GameView::ID_DLGSEL, later.left, later.top, later.Width(), later.Height(),
                       GameView::VALUE_SELECT + 1, TouchOption::Create()->Margin(10, 20, 15, 15));
}

}  // namespace online::social
