// A figure's speech bubbles: registering, ageing and drawing them.
#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/bubble_lines.h"
#include "game/world/bubble_placement.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/player_records.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

using namespace player_records;

// Stored as the time of each bubble registered here. LifeOf decides whether that time counts or
// the preset's own end does.
constexpr int BUBBLE_FRAMES = 30;

// How far above the given point a bubble is placed, and how far below that its tail ends.
constexpr int RISE_IN_MATCH = 51;
// DrawBalloon gets the tail height, not this one: a point at dy 200 gives a line at 153 and a tail
// at 153 + 19 = 172.
constexpr int RISE_IN_SCHOOL = 47;
// Used in matches and at school alike, unlike the two rises above.
constexpr int RISE_PARAMUP = 48;
constexpr int TAIL_DROP = 19;

// Room beside the name of a raised parameter.
constexpr int ICON_ROOM = 17;
// Taken once per digit, so a two-digit value needs 8 * 2 + 13 = 29 on the right side.
constexpr int DIGIT_ROOM = 8;
constexpr int PLUS_ROOM = 13;

// Gives the counter value at which a bubble is removed. The counter starts at minus the wait, so a
// wait of 10 and a life of 30 keep the bubble in the list for 40 updates, the first 10 of them
// unseen.
int LifeOf(const Vector<int>& bubble) {
    const auto& preset = AppData::EFFECT_DATA[bubble[BUBBLE_KIND]];
    return preset[AppData::ED_TYPE] == AppData::EFTYPE_H_FUKIDASHI ? bubble[BUBBLE_TIME]
                                                                   : preset[AppData::ED_END];
}

Balloon MakeBalloon(const std::string& text) {
    Balloon balloon(text, AppData::COLOR_FUKIDASHI1);
    balloon.SetShadow(true, AppData::COLOR_FUKIDASHI2);
    return balloon;
}

/// The map's picture is drawn at the view's origin and stretched by the zoom, so a view column is a picture
/// column times 100 / zoom.
void DrawBalloon(Graphics& g, Balloon& balloon, float x, float y) {
    const auto& school = AppData::GetInstance().frmRodovovi_;
    // Without the school form there is no menu column or zoom to respect, so the balloon goes to
    // the plain position.
    if (g.IsGUI() || UserData::GetInstance().IsMatchForm() || !school) return balloon.Draw(g, x, y);
    // A column ending at 120 in the view ends at 60 in the picture when the zoom is 200.
    const float columnRight = school->Get_menuColumnRight() * 100.0f / school->scale_;
    // No value means that the speaker stands behind the menu column, and then no bubble is drawn.
    const auto placed = BubbleXBesideMenuColumn(x, balloon.FrameAt(g, x, y).left, columnRight);
    if (!placed) return;
    // Kept inside the view's right edge, then clear of the counters and hints drawn over the map.
    const float toPicture = 100.0f / school->scale_;
    // Only the sideways part of the shift is used here; the height is left to ClearOfHud.
    const float shown = *placed + BubbleShiftIntoView(balloon.FrameAt(g, *placed, y), columnRight,
                                                      school->GetGameWidth() * toPicture, 0)
                                      .x;
    // Measured again because the balloon may have moved since the last frame was taken.
    const framework::RectangleF frame = balloon.FrameAt(g, shown, y);
    const PointF clear =
        school->ClearOfHud({frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top});
    balloon.Draw(g, shown + clear.x, y + clear.y);
}

// The subject and value cells change meaning with the kind: bubble id and line index, tenant and
// string index, or parameter and amount. A kind not listed draws nothing.
void DrawBubble(Graphics& g, int dx, int dy, const Vector<int>& bubble) {
    const int subject = bubble[BUBBLE_SUBJECT];
    const int value = bubble[BUBBLE_VALUE];
    const int lineY = dy - (UserData::GetInstance().IsMatchForm() ? RISE_IN_MATCH : RISE_IN_SCHOOL);
    switch (bubble[BUBBLE_KIND]) {
        case AppData::EFID_H_FUKIDASHI: return Player::Draw_charaFukidasi_cpos(g, dx, lineY, subject, value);
        case AppData::EFID_H_FUKIDASHI_STR:
            // The bubble keeps only indices, so the text is looked up anew at each draw.
            return Player::Draw_charaFukidasi_cpos_str(
                g, dx, lineY, AppData::GetInstance().tenantData_[subject].tenantUseFukidashi_[value]);
        case AppData::EFID_H_FUKIDASHI_PARAMUP:
            return Player::Draw_charaFukidasi_cpos_paramUp(g, dx, dy - RISE_PARAMUP, subject, value);
    }
}

}  // namespace

// With a column ending at 60, a speaker at 70 and a frame starting at 40, the bubble moves 20 to
// the right, to 90. A column edge of 0 or less means no column and leaves the position alone.
std::optional<float> BubbleXBesideMenuColumn(float speakerX, float frameLeft, float columnRight) {
    if (columnRight <= 0) return speakerX;
    if (speakerX < columnRight) return std::nullopt;
    return speakerX + std::max(0.0f, columnRight - frameLeft);
}

// Gives an offset, not a position. For a view from 60 to 300, a frame from 250 to 330 moves by
// -30, but one from 70 to 330 only by -10, as it must not cross the left edge. A frame that fits
// on the right gets no sideways shift, and the vertical shift only goes down.
framework::PointF BubbleShiftIntoView(const framework::RectangleF& frame, float left, float right,
                                      float top) {
    const float dx =
        frame.right > right ? std::max(right - frame.right, std::min(0.0f, left - frame.left)) : 0;
    return {dx, std::max(0.0f, top - frame.top)};
}

Span<const char*> Player::GetFukidashiLines(int fukidashiId) {
    return GetBubbleKind(fukidashiId).lines;
}

void Player::Regist_charaFukidashi_player(int charaFukidashiId) {
    Regist_charaFukidashi_player(charaFukidashiId, GetBubbleKind(charaFukidashiId).wait);
}

// The line is picked once, so the digest and the bubble use the same one. The digest entry is made
// before the speaking chance is rolled and does not depend on it.
void Player::Regist_charaFukidashi_player(int charaFukidashiId, int wait) {
    const BubbleKind& kind = GetBubbleKind(charaFukidashiId);
    const int line = GameUtil::Random(kind.lines.Size());
    if (kind.inDigest) {
        const bool isOpponent = paramI_[PARAMI_TEAMID] == 1;
        gameManager_->Regist_digestResultMsg_fukidashi(GameManager::DIGESTRESULTMSGFUKIDASHI_CHARA_PLAYER,
                                                       charaFukidashiId, line, 0, this, isOpponent);
    }
    Regist_charaFukidashi(charaFukidashiId, line, wait);
}

// The figure speaks only if the roll succeeds and its list is empty. A bubble still waiting to
// appear also fills the list and blocks a new one.
void Player::Regist_charaFukidashi(int charaFukidashiId, int charaFukidashiIndex, int wait) {
    const bool speaks = GameUtil::Random(BubbleKind::ALWAYS) < GetBubbleKind(charaFukidashiId).rate;
    if (speaks && fukidashiList_.IsEmpty()) {
        AddEffectFukidashi(BUBBLE_FRAMES, charaFukidashiId, charaFukidashiIndex, wait, 0);
    }
}

// Appends without the checks of Regist_charaFukidashi, so bubbles can pile up. The first five
// cells must keep the same order in all three Add functions, since ageing and drawing read them by
// index.
void Player::AddEffectFukidashi(int fukidashiTime, int fukidashiId, int fukidashiIndex, int wait,
                                int jampMode) {
    fukidashiList_.Add(
        {AppData::EFID_H_FUKIDASHI, -wait, fukidashiTime, fukidashiId, fukidashiIndex, jampMode});
}

void Player::AddEffectFukidashiStr(int tenantDataId, int tenantFukidashiStrId, int wait) {
    fukidashiList_.Add(
        {AppData::EFID_H_FUKIDASHI_STR, -wait, BUBBLE_FRAMES, tenantDataId, tenantFukidashiStrId});
}

void Player::AddEffectFukidashiParamUp(int paramStatusId, int upValue, int wait) {
    fukidashiList_.Add({AppData::EFID_H_FUKIDASHI_PARAMUP, -wait, BUBBLE_FRAMES, paramStatusId, upValue});
}

// The wait becomes the bubble's own delay; it does not hold up the commands queued behind it.
void Player::AddScript_fukidashi(int fukidashiId, int wait) {
    AddScript({SCR_FUKIDASHI, fukidashiId, wait});
}

bool Player::ProcScript_fukidashi(QueuedCommand& script) {
    Regist_charaFukidashi_player(script[1], script[2]);
    return true;
}

// Bubbles hidden behind a newer one age too. Removal follows the count, so a bubble with a life of
// 30 is seen at counters 0 to 29.
void Player::Update_fukidashi() {
    for (Vector<int>& bubble : fukidashiList_) ++bubble[BUBBLE_COUNTER];
    fukidashiList_.RemoveIf(
        [](const Vector<int>& bubble) { return bubble[BUBBLE_COUNTER] >= LifeOf(bubble); });
}

// Draws one bubble at most: the newest whose wait is over. An older one stays visible while a
// newer one still has a negative counter.
void Player::Draw_fukidashi(Graphics& g, int dx, int dy) {
    for (int i = fukidashiList_.Size() - 1; i >= 0; --i) {
        if (fukidashiList_[i][BUBBLE_COUNTER] >= 0) return DrawBubble(g, dx, dy, fukidashiList_[i]);
    }
}

// The index must belong to the line list of the same bubble id.
void Player::Draw_charaFukidasi_cpos(Graphics& g, int dx, int dy, int fukidashiId, int fukidashiIndex) {
    Draw_charaFukidasi_cpos_str(g, dx, dy, GetFukidashiLines(fukidashiId)[fukidashiIndex]);
}

void Player::Draw_charaFukidasi_cpos_str(Graphics& g, int dx, int dy, const std::string& str) {
    Balloon balloon = MakeBalloon(str);
    DrawBalloon(g, balloon, dx, dy + TAIL_DROP);
}

void Player::Draw_charaFukidasi_cpos_paramUp(Graphics& g, int dx, int dy, int paramStatusId, int addValue) {
    // Captures copies, since the balloon calls this back later to fill the room reserved on its
    // two sides.
    const auto drawIconAndValue = [=](Graphics& target, float, const RectangleF& left,
                                      const RectangleF& right) {
        PlayerData::Draw_paramStatusIcon(target, static_cast<int>(left.left), static_cast<int>(left.top) - 3,
                                         paramStatusId);
        // Anchored at the right edge, so longer numbers grow to the left, into the room set aside
        // per digit.
        AppData::GetInstance().Draw_plusValue(target, static_cast<int>(right.right),
                                              static_cast<int>(right.top) - 1, addValue,
                                              RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
    };
    Balloon balloon = MakeBalloon(PlayerData::PARAM_STATUS_NAME_SHORT[paramStatusId]);
    // Must come before DrawBalloon, which measures and draws the balloon.
    balloon.SetSpace(ICON_ROOM, DIGIT_ROOM * AppData::GetFig(addValue) + PLUS_ROOM, 0, 0, drawIconAndValue);
    DrawBalloon(g, balloon, dx, dy + TAIL_DROP);
}

}  // namespace game
