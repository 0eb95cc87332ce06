// Tenant: the announcements over its roof, the warning that no path leads to it, and the cursor's panel.
#include <algorithm>

#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/rodovovi_form.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"

namespace game {
namespace {

// Draws what a tenant shows above itself: queued announcements, the no-route warning and the
// cursor's panel. Regist_fukidashi puts announcements in fukidashiList_, Update_fukidashi ages the
// front one and drops it when its time is up, and Draw_fukidasi shows that front one alone, so
// they play one after another. The panel keeps no queue; its conditions are tested afresh on each
// draw. Badges and panel are moved out of the school display's way before they are drawn.
constexpr const char* BUILT_TEXT = "建設完了!";
constexpr const char* SPECIAL_CONNER_TEXT = "専門コーナー";
constexpr const char* NO_ROUTE_TEXT = "通路がない…";

/// An announcement moves by a pixel this often.
constexpr int BOB_FRAMES = 4;
/// The captions of the four school points come first.
constexpr int PRACTICE_CAPTION_FRAME = 4;
// These two widths are reserved when a badge is centred and reused as the steps from arrow to icon
// to caption, so the measured row and the drawn row agree.
constexpr int ARROW_WIDTH = 10;
constexpr int ICON_WIDTH = 15;
/// From the point a rise badge is drawn at to the foot of its caption.
constexpr int BADGE_HEIGHT = 20;

constexpr int PANEL_SHADOW_COLOR = OpaqueColor(11, 105, 179);
constexpr int PANEL_NAME_SIZE = 11;
constexpr int PANEL_NAME_WIDTH = 81;
constexpr int PANEL_LABEL_SIZE = 9;
constexpr int PANEL_LABEL_WIDTH = 63;
constexpr int PANEL_SMALLEST_SIZE = 7;
/// Puts the top of the carrying balloon's margin 5 pixels down, where the panel begins.
constexpr int PANEL_CARRIER_Y = 11;

ResourceManager& Pictures() {
    return Require(AppData::GetInstance().resRodovovi_);
}

// Text, colour and shadow are set on each call because the balloon is shared with the no-route
// warning, which leaves its text red.
void Say(Graphics& g, Balloon& balloon, const char* text, Point at) {
    balloon.SetText(text);
    balloon.TextColor = AppData::COLOR_FUKIDASHI1;
    balloon.SetShadow(true, AppData::COLOR_FUKIDASHI2);
    balloon.Draw(g, at.x, at.y);
}

// Measures the first sprite of the caption frame, so that a badge can be centred before anything
// is drawn. It must read the same sheet that DrawCaption draws from.
int CaptionWidth(int frame) {
    const auto sprite = Require(Pictures().GetSeb(RESRODOVOVI_SEB_TENANT_PARAM_CAPTION)).GetSprite(frame, 0);
    return Require(sprite)[Seb::SP_W];
}

void DrawCaption(Graphics& g, int x, int y, int frame) {
    AppData::GetInstance().DrawSeb(g, x, y, Pictures().GetSeb(RESRODOVOVI_SEB_TENANT_PARAM_CAPTION),
                                   Pictures().GetImage(RESRODOVOVI_IMG_TENANT_PARAM_CAPTION), frame);
}

/// Where a badge over a facility stands, `width` wide and reaching `height` below `at`: clear of the display
/// drawn over the map, as the balloons are.
Point ClearOfHud(Point at, int left, int width, int height) {
    const platform::Rect area{static_cast<float>(left), static_cast<float>(at.y), static_cast<float>(width),
                              static_cast<float>(height)};
    // ClearOfSchoolHud gives a shift, not a position, so it is added to the point.
    return at + RodovoviForm::ClearOfSchoolHud(area);
}

void DrawPracticeRise(Graphics& g, Point at, int bob) {
    const int width = CaptionWidth(PRACTICE_CAPTION_FRAME) + ARROW_WIDTH;
    // The shift can change at.x, so the left edge is worked out again from the moved point. With a
    // caption 30 wide the badge is 40 wide; at x 100 the arrow starts at 80 and the caption at 90.
    at = ClearOfHud(at, at.x - width / 2, width, BADGE_HEIGHT);
    const int left = at.x - width / 2;
    g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW), left, at.y + 8 - bob);
    DrawCaption(g, left + ARROW_WIDTH, at.y + 5, PRACTICE_CAPTION_FRAME);
}

void DrawParamRise(Graphics& g, Point at, int bob, int tenantParamId) {
    // Turns the parameter id into a number counted from TENANTPARAM_STUDY, which picks both the
    // icon and the caption frame. Ids below that start fall to 0.
    const int kind = std::max(tenantParamId - Tenant::TENANTPARAM_STUDY, 0);
    const int width = CaptionWidth(kind) + ARROW_WIDTH + ICON_WIDTH;
    at = ClearOfHud(at, at.x - width / 2, width, BADGE_HEIGHT);
    const int left = at.x - width / 2;
    g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_SUBWINDOW_UPARROW), left, at.y + 8 + bob);
    SubForm::Draw_icon(g, left + ARROW_WIDTH, at.y + 7, SubForm::ICON_RESEARCH_EXISTBACK, kind);
    DrawCaption(g, left + ARROW_WIDTH + ICON_WIDTH, at.y + 7, kind);
}

void DrawLevelUp(Graphics& g, Point at, int cnt) {
    // Each entry is the count at which its frame ends, and the last frame stays on however high
    // the count goes. With ends of 4, 8 and 12, counts 0 to 3 give frame 0, count 4 gives frame 1
    // and count 9 gives frame 2.
    const auto& ends = Tenant::FUKIDASHI_EFF_TEFF_LVUP_TIME;
    int frame = 0;
    while (frame < ends.Size() - 1 && cnt >= ends[frame]) ++frame;
    AppData& apdat = AppData::GetInstance();
    const auto badge = apdat.resCom_->GetSeb(RESCOM_SEB_TENANT_LVUP);
    if (!badge) return;
    const Seb::Bounds box = badge->GetBoundingRect(frame);
    // The box is measured from the badge's drawing point, so box.y is added to get the top edge
    // that is tested and taken off again for drawing. With at.y 100 and box.y -30, the tested top
    // is 72, and an unmoved badge is drawn at 102.
    const Point top = ClearOfHud(at + Point{0, 2 + box.y}, at.x + box.x, box.w, box.h);
    apdat.DrawSeb(g, top.x, top.y - box.y, badge, apdat.resCom_->GetImage(RESCOM_IMG_TENANT_LVUP), frame);
}

// The cursor's panel

bool ShowsPanel(const Tenant& tenant) {
    const AppData& apdat = AppData::GetInstance();
    const GameCamera& camera = GameCamera::GetInstance();
    // Compares unique ids, so only the tenant under the cursor goes on to draw a panel.
    if (!camera.subTenant_ || camera.subTenant_->GetUId() != tenant.GetUId()) return false;
    const TenantData& type = tenant.GetType();
    if (type.IsData_practiceGround() || type.IsData_school() || type.IsData_dormitory()) return false;
    if (!apdat.frmRodovovi_ || !apdat.IsTopForm(apdat.frmRodovovi_.get())) return false;
    // A neighbour's panel would cover the spot being chosen and its price.
    if (apdat.frmRodovovi_->state_ == RodovoviForm::STATE_BUILD) return false;
    // The counter is set when a tenant's type levels up in TenantData::Proc_lvUp, and the panel
    // stays hidden until it is back at 0.
    return camera.Is_drawAbleCursor() &&
           SchoolManager::GetInstance().paramI_[SchoolManager::PARAMI_TENANT_LVUP_NOTDISPINFO_CNT] == 0;
}

void DrawPanelContents(Graphics& g, Point corner, const TenantData& type, int practiceEffect) {
    const auto [x, y] = corner;
    if (type.EarnsResearchPoint()) {
        SubForm::Draw_icon(g, x + 2, y + 2, SubForm::ICON_RESEARCH_EXISTBACK,
                           type.useGetPointType_ - TenantData::TP_STUDY);
    }
    // A long name gets a smaller font, and half the lost size is added to y to keep it centred in
    // the row: at size 7 instead of 11 it moves down 2 pixels.
    const int nameSize = SubForm::Get_strFitLen_fontSize(g, type.name_, PANEL_NAME_SIZE, PANEL_NAME_WIDTH,
                                                         PANEL_SMALLEST_SIZE);
    SubForm::DrawString2_shadow(g, type.name_, x + 17, y + 4 + (PANEL_NAME_SIZE - nameSize) / 2,
                                AppData::COLOR_WHITE, PANEL_SHADOW_COLOR, nameSize, Graphics::ANCHOR_DEFAULT);

    SubForm::Draw_icon(g, x + 5, y + 18, SubForm::ICON_ASSIST_MEGAPHONE, 0);
    const std::string label = MyFormBase::LT(Tenant::RODOVOVIASSIST_STR);
    const bool english = MyFormBase::En();
    // Only the English label is fitted to the width. Other languages keep size 9, which makes the
    // vertical correction 0.
    const int labelSize = english ? SubForm::Get_strFitLen_fontSize(g, label, PANEL_LABEL_SIZE,
                                                                    PANEL_LABEL_WIDTH, PANEL_SMALLEST_SIZE)
                                  : PANEL_LABEL_SIZE;
    SubForm::DrawString_colorAndFontSize(g, label, x + (english ? 16 : 17),
                                         y + 19 + (PANEL_LABEL_SIZE - labelSize) / 2, AppData::COLOR_WHITE,
                                         labelSize, Graphics::ANCHOR_DEFAULT);
    // Anchored on the right, so a longer number grows towards the label and its last digit stays
    // in place.
    AppData::GetInstance().DrawNumImage(g, RESRODOVOVICOM_SEB_NUMBER13, practiceEffect, x + 98, y + 19, 0,
                                        Graphics::ANCHOR_RIGHT);
}

}  // namespace

void Tenant::Regist_fukidashi(int type, int value) {
    for (const Fukidashi& queued : fukidashiList_) {
        // A repeat of a waiting announcement is dropped. Parameter rises also compare the value,
        // so rises of parameters 3 and 5 both queue, while a second rise of 3 does not.
        if (queued.type == type && (type != FUKIDASHITYPE_TENANTPARAMUP || queued.value1 == value)) return;
    }
    fukidashiList_.Add({.type = type, .value1 = value});
}

void Tenant::Update_fukidashi() {
    if (fukidashiList_.IsEmpty()) return;
    Fukidashi& first = fukidashiList_[0];
    // Only the front entry is counted; those behind it keep their full time. An end time of 60
    // removes it on the 60th call. The reference points into the list, so nothing may use it after
    // the removal.
    if (++first.cnt >= TF_END_TIME[first.type]) fukidashiList_.RemoveElementAt(0);
}

void Tenant::Draw_fukidasi(Graphics& g) {
    if (fukidashiList_.IsEmpty()) return;
    // Hides the announcement while a building spot is being chosen. Update_fukidashi makes no such
    // test, so its time is not held back here.
    if (Require(AppData::GetInstance().frmRodovovi_).state_ == RodovoviForm::STATE_BUILD) return;
    const Fukidashi& first = fukidashiList_[0];
    const Point at = GameCamera::ConvertScreenToCamera(GetPictureSpos());
    // Alternates between 0 and 1: counts 0 to 3 give 0, 4 to 7 give 1, 8 to 11 give 0 again.
    const int bob = first.cnt / BOB_FRAMES % 2;
    switch (first.type) {
        case FUKIDASHITYPE_OPEN: return Say(g, *balloon_, BUILT_TEXT, at + Point{0, 20 + bob});
        case FUKIDASHITYPE_SPECIALCONNER:
            return Say(g, *balloon_, SPECIAL_CONNER_TEXT, at + Point{0, 20 + bob});
        case FUKIDASHITYPE_PRACTICEUP: return DrawPracticeRise(g, at, bob);
        case FUKIDASHITYPE_TENANTPARAMUP: return DrawParamRise(g, at, bob, first.value1);
        // Takes the raw count instead of the bob, since the badge picks its animation frame from
        // it.
        case FUKIDASHITYPE_LVUP: return DrawLevelUp(g, at, first.cnt);
    }
}

void Tenant::Draw_fukidashi(Graphics& g, int ox, int oy, int tenantFukidashiId) {
    const Point at{ox, oy + 19};
    if (tenantFukidashiId != TENANT_FUKIDASHI_00_NOTROUTE) return Say(g, *balloon_, "", at);
    balloon_->SetText(NO_ROUTE_TEXT);
    balloon_->TextColor = AppData::COLOR_RED;
    balloon_->Draw(g, at.x, at.y);
}

void Tenant::Draw_cursorInfo(Graphics& g) {
    if (!ShowsPanel(*this)) return;
    const TenantData& type = GetType();
    const Point anchor = GameCamera::ConvertScreenToCamera(campus::ScreenPos(address_) +
                                                           Point{MapMain::STEP_W / 2, MapMain::STEP_H / 2});
    const Point offset = type.Get_drawOffsetPos(GetInversion());
    const int practiceEffect = Get_practiceEffValue(UserData::GetInstance().Get_practice_amountLv());

    // A frameless balloon carries the panel, since balloons are drawn after the zoomed map, with sharp text.
    Balloon carrier("", AppData::COLOR_FUKIDASHI1);
    carrier.Seb = nullptr;
    // The position and the effect value are copied, because the drawing can come later than this
    // method's own calculations. The type is taken by reference to its table row, not to a local.
    carrier.SetSpace(0, 0, 0, 0, [=, &type](Graphics& g, float, const RectangleF& left, const RectangleF&) {
        const ClipScope clip(g);
        g.ClearClip();
        Image& panel = Require(Pictures().GetImage(RESRODOVOVI_IMG_CURSORINFO_BACK01));
        Point at = anchor + Point{static_cast<int>(left.right), static_cast<int>(left.top)};
        // Centres the panel on the anchor plus the type's offset: a panel 120 wide at x 200 with
        // no offset starts at 140.
        Point corner = at + offset - Point{panel.GetWidth() / 2, 0};
        // Not under the display's bars, banners and menu column, which would cut the facility's name; the
        // panel moves whole, with its tail. The carrier's drawing counts from where it is anchored, and the
        // map's pixels from its top.
        const platform::Rect area{
            static_cast<float>(corner.x), static_cast<float>(corner.y + PANEL_CARRIER_Y),
            static_cast<float>(panel.GetWidth()), static_cast<float>(panel.GetHeight())};
        const Point clear = RodovoviForm::ClearOfSchoolHud(area);
        // Only x is passed on to the tail's point, since the tail takes its height from the
        // corner, which is moved in full below.
        at.x += clear.x;
        corner += clear;
        g.DrawImage(panel, corner.x, corner.y);
        // The tail's x leaves out the type's offset, so it stays at the anchor when the panel sits
        // 15 pixels to one side.
        g.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_CURSORINFO_FUKIDASHI), at.x - 2, corner.y + 30);
        DrawPanelContents(g, corner, type, practiceEffect);
    });
    // Drawn at x 0 because the callback adds the anchor itself. The y must stay the same constant
    // that the callback adds to its tested area.
    carrier.Draw(g, 0, PANEL_CARRIER_Y);
}

}  // namespace game
