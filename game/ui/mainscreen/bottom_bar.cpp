// The bar at the foot of the school screen, which describes the selected member or facility.
#include <algorithm>

#include "game/state/club/user_data.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/mainscreen/screen_parts.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"

namespace game {
namespace {

using namespace mainscreen;

constexpr int NAME_SIZE = 11;
constexpr int HEADING_SIZE = 9;
constexpr int SMALLEST_SIZE = 7;
constexpr int WIDE_PLATE = 83;
constexpr int LEVEL_X = -4;
constexpr int TWO_FIGURE_SHIFT = 3;
constexpr int RECOVERY_X = 6;
/// Columns between the recovery mark's left edge and its heart.
constexpr int RECOVERY_INK_INSET = 1;

/// Draws the bar's contents. Positions count from the middle of the view's bottom edge.
class BarPainter {
public:
    // The shifted origin is held as a member, so it covers whatever is drawn through this painter.
    // Upward is negative y, and x is negative in the left half.
    explicit BarPainter(Graphics& g)
        : g_(g),
          apdat_(AppData::GetInstance()),
          udat_(UserData::GetInstance()),
          origin_(g, RodovoviForm::VIEW_W / 2, RodovoviForm::VIEW_H) {}

    void Member(PlayerData& member) {
        Portrait(member);
        if (member.Is_captainData())
            g_.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_CAPTAIN_MARK), -86, -18);
        SubForm::Draw_schoolYear(g_, -81, -15, member.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        FittedName(member.GetFullName(), -57, -15, 70);
        PlaceInLineUp(member);
        PlayerData::Draw_lvParamStr(g_, 52, -14, PlayerData::LVPARAMIDX_BATTER);
        DrawLevelGlyph(g_, 78, -10);
        Number(RESRODOVOVICOM_SEB_NUMBER13, member.Get_lv(PlayerData::LVPARAMIDX_BATTER), 88, -12);
    }

    /// `placed` is null for a type that is about to be built.
    void Facility(const TenantData& type, const Tenant* placed) {
        if (type.IsData_practiceGround()) {
            PracticeGround(type);
        } else if (type.IsData_school()) {
            School(type);
        } else if (type.IsData_dormitory()) {
            Dormitory(type, placed);
        } else {
            Amenity(type, placed);
        }
    }

private:
    void Portrait(PlayerData& member) {
        // The figure is anchored at y 3, below the view's bottom edge, and this clip keeps only
        // the 18 by 16 window that shows in the bar.
        const ClipScope head(g_, -98, -19, 18, 16);
        const auto* pose = CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK);
        Player::Draw_subWindow(g_, -89, 3, Require(pose), 0, member,
                               Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET);
    }

    // The same -1 serves twice: as an order it means that the member is not in the batting
    // line-up, and as a position that there is no fielding icon to draw.
    void PlaceInLineUp(const PlayerData& member) {
        constexpr int BENCH = -1;
        const int order = member.Get_order();
        if (order == BENCH) {
            SubForm::Draw_icon(g_, 14, -17, SubForm::ICON_PLAYER_DEFFENCE_LONG, BENCH);
            return;
        }
        Pictures().DrawSeb(g_, 19, -17, RESRODOVOVI_SEB_BATTINGORDER, 0);
        g_.SetColor(64, 64, 64);
        g_.FillRect(33, -16, 1, 12);
        // The order counts from 0, so the first batter, order 0, is shown as 1.
        apdat_.DrawNumImage(g_, RESRODOVOVICOM_SEB_NUMBER18, order + 1, 24, -13);
        const int position = member.Get_deffenceId();
        if (position != BENCH) SubForm::Draw_icon(g_, 33, -16, SubForm::ICON_PLAYER_DEFFENCE, position);
    }

    void PracticeGround(const TenantData& type) {
        PointIcon(type, -99);
        const std::string heading = MyFormBase::LT("練習時間");
        // The plate goes down before its heading, since the text is drawn on top of it.
        Plate(-79, WIDE_PLATE);
        Heading(heading, -75, SubForm::Get_strFitLen_fontSize(g_, heading, HEADING_SIZE, 45, SMALLEST_SIZE));
        // The amount level counts from 0 while the meter is given one more, so the lowest level is
        // passed as 1.
        SubForm::Draw_practicePolicy_meter(g_, -31, -15, 0, udat_.Get_practice_amountLv() + 1);
        Plate(10, WIDE_PLATE, MyFormBase::LT(UserData::PRACTICE_POLICY_NAME[udat_.Get_practice_policyId()]));
    }

    void School(const TenantData& type) {
        SchoolName(type);
        for (int id = 0; id < UserData::RESEARCHP_MAX; ++id) {
            // The research points stand in columns 43 apart: id 0 starts at -62, id 1 at -19.
            // Icon, meter, level glyph and figure all hang from this x.
            const int x = -62 + 43 * id;
            SubForm::Draw_icon(g_, x, -18, SubForm::ICON_RESEARCH_WHITEFRAME, id);
            UserData::Draw_meter(g_, x + 16, -10, UserData::METERTYPE_SCHOOL_POINT,
                                 udat_.Get_researchSchoolPoint_meterRate(id), id);
            DrawLevelGlyph(g_, x + 17, -16);
            // The level is worked out from the points gathered so far, not stored beside them.
            Number(RESRODOVOVICOM_SEB_NUMBER15,
                   udat_.Get_researchSchoolPoint_lv(id, udat_.Get_researchSchoolPoint_value(id)), x + 25,
                   -16);
        }
    }

    /// A long foreign name moves left into the room that a wide view has, or else takes the icon's place.
    void SchoolName(const TenantData& type) {
        constexpr int ROOM = 23, ICON_WIDTH = 16, FULL_BAR = 290;
        // The size is settled first, since the excess is measured at the size that will be drawn.
        const int size = SubForm::Get_strFitLen_fontSize(g_, type.name_, NAME_SIZE, 27, HEADING_SIZE);
        const int excess = SubForm::Get_strLen(g_, type.name_, size) - ROOM;
        const int spare = (RodovoviForm::VIEW_W - FULL_BAR) / 2;
        const bool fits = MyFormBase::Jp() || excess < 0;
        const bool withIcon = fits || excess <= spare;
        // Take a foreign name 30 wide, an excess of 7. In a view 310 wide the spare room is 10, so
        // icon and name both move 7 left, to -111 and -96. In a view 290 wide there is no spare
        // room, so the icon is dropped and the name moves 16 left, to -105, about where the icon
        // would have stood.
        const int shift = fits ? 0 : withIcon ? -excess : -ICON_WIDTH - spare;
        if (withIcon) PointIcon(type, shift - 104);
        Name(type.name_, shift - (MyFormBase::Jp() ? 87 : 89), -16, size);
    }

    void Dormitory(const TenantData& type, const Tenant* placed) {
        SubForm::Draw_icon(g_, -104, -18, SubForm::ICON_DORMITORY, 0);
        // A dormitory that stands has a name of its own; one about to be built can show only that
        // of its type.
        FittedName(placed ? placed->param_.strs[Tenant::PARAMS_DORMITORY_NAME] : type.name_, -86, -16, 74);
        Plate(-16, 39);
        SubForm::Draw_icon(g_, -14, -17, SubForm::ICON_BTMBAR_COOKING, 0);
        // The meal belongs to the placed dormitory, and the lookup may find none, in which case
        // the plate shows the cooking icon alone.
        const DormitoryMealData* meal =
            placed ? apdat_.dormitoryMealData_.Find(placed->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID00])
                   : nullptr;
        if (meal) SubForm::Draw_icon(g_, 3, -19, SubForm::ICON_DORMITORY_MEAL, meal->icon_);
        // A type not yet built has no upkeep to ask for and passes 0, which Charge shows as the
        // free picture.
        Charge(MyFormBase::LT("維持費"), placed ? placed->Get_dormitory_upKeepCost(false) : 0);
    }

    void Amenity(const TenantData& type, const Tenant* placed) {
        PointIcon(type, -104);
        FittedName(type.name_, -87, -16, 65);
        g_.DrawImage(Pictures().GetImage(RESRODOVOVI_IMG_LEVEL_LABEL), -22, -15);
        // Our figures are wider than the layout's, so a level of two figures starts a little further left and
        // the heart stands a column clear of the level's cells and of the fee's plate.
        const int level = type.paramI_[TenantData::PARAMI_LV];
        const int levelX = level >= 10 ? LEVEL_X - TWO_FIGURE_SHIFT : LEVEL_X;
        apdat_.DrawNumImage(g_, RESRODOVOVICOM_SEB_NUMBER04, level, levelX, -17);
        if (type.recoverPhysicalRate_ != 0) {
            const int levelEnd = levelX + apdat_.NumImageWidth(g_, RESRODOVOVICOM_SEB_NUMBER04, level);
            // The end of the level is the first column after its figures. Level 12 starts at -7;
            // if it is 16 wide it ends at 9, so the icon goes to 9 and its heart to 10, leaving
            // column 9 blank. A number that ends at 4 leaves the icon at its usual 6.
            const int x = std::max(RECOVERY_X, levelEnd + 1 - RECOVERY_INK_INSET);
            SubForm::Draw_icon(g_, x, -19, SubForm::ICON_BTMBAR_RECOVER, 0);
        }
        // A placed facility is asked for its own fee, which may differ from the one that its type
        // starts with.
        Charge(MyFormBase::LT("利用料金"),
               placed ? placed->Get_param(TenantData::TP_PRICE, true) : type.Get_param(TenantData::TP_PRICE));
    }

    // Shared by upkeep and usage fee. An amount is set against the right edge at 103; zero or less
    // shows the free picture in its place.
    void Charge(const std::string& heading, int amount) {
        Plate(24, WIDE_PLATE);
        Heading(heading, 29);
        if (amount > 0) {
            apdat_.Draw_money(g_, 103, -15, amount, RESRODOVOVICOM_SEB_NUMBER05, Graphics::ANCHOR_RIGHT);
        } else {
            CommonPictures().DrawSeb(g_, 86, -15, RESRODOVOVICOM_SEB_NUMBER05, AppData::NUMFRAME_FREE);
        }
    }

    /// The kind of research point that using the facility gives, if any.
    void PointIcon(const TenantData& type, int x) {
        // The difference serves as both research point id and icon frame, so the facility's point
        // types must run on from TP_STUDY in the order of those ids. Any type outside that range
        // draws nothing.
        const int point = type.useGetPointType_ - TenantData::TP_STUDY;
        if (point < 0 || point >= UserData::RESEARCHP_MAX) return;
        SubForm::Draw_icon(g_, x, -18, SubForm::ICON_RESEARCH_EXISTBACK, point);
    }

    void FittedName(const std::string& name, int x, int y, int room) {
        Name(name, x, y, SubForm::Get_strFitLen_fontSize(g_, name, NAME_SIZE, room, SMALLEST_SIZE));
    }

    void Name(const std::string& name, int x, int y, int size) {
        // Smaller text is lowered by half of what it lost, to stay level with full-size names:
        // size 7 drops by (11 - 7) / 2 = 2.
        SubForm::DrawString2_shadow(g_, name, x, y + (NAME_SIZE - size) / 2, OpaqueColor(252, 252, 252),
                                    OpaqueColor(30, 65, 190), size, Graphics::ANCHOR_LEFT);
    }

    void Heading(const std::string& text, int x, int size = HEADING_SIZE) {
        // Centred in the same way as a name: a heading shrunk from 9 to 7 sits one lower, at -14.
        SubForm::DrawString2_shadow(g_, text, x, -15 + (HEADING_SIZE - size) / 2, AppData::COLOR_WHITE,
                                    OpaqueColor(0, 27, 140), size, Graphics::ANCHOR_LEFT);
    }

    // With no text this is a bare backing for headings, icons and figures drawn afterwards.
    void Plate(int x, int width, const std::string& text = {}) {
        SubForm::Draw_editCategory(g_, x, -18, text, width);
    }

    void Number(int digits, int value, int x, int y) {
        apdat_.DrawNumImage(g_, digits, value, x, y, 0, Graphics::ANCHOR_LEFT);
    }

    Graphics& g_;
    AppData& apdat_;
    const UserData& udat_;
    const OriginScope origin_;
};

void DrawStrip(Graphics& g, int top) {
    constexpr int H = RodovoviForm::BTMBAR_H;
    const ImageExpandScope exact(0);
    // The picture is 290 columns wide, cut into two ends of 5 and a middle of 280, so the ends can
    // keep their shape when the view has another width.
    AppData::GetInstance().Draw_extendImg_yoko(g, CommonPictures().GetImage(RESRODOVOVICOM_IMG_BTMBAR), 0,
                                               top, RodovoviForm::VIEW_W, H, {0, 0, 5, H}, {5, 0, 280, H},
                                               {285, 0, 5, H});
}

/// While removing, or picking what to move, the chosen type is only left over from the last build.
bool IsPlacing() {
    const int mode = TenantData::tenantBuildMode;
    // The comparison relies on the building modes coming first in the enum, up to TBMODE_B_ROAD2.
    // A new mode put among them would count as placing.
    return mode <= TenantData::TBMODE_B_ROAD2 || mode == TenantData::TBMODE_M_TENANT2;
}

/// The facility being moved, which still stands at its old place until it is put down. Its fee and upkeep
/// go with it, so the bar shows those rather than the bare type's.
const Tenant* BeingMoved() {
    if (TenantData::tenantBuildMode != TenantData::TBMODE_M_TENANT2) return nullptr;
    const MapchipMain* tile = AppData::GetInstance().GetMapchipMain(TenantData::firstSelectAddress);
    // The tile still owns the facility, so the pointer is good for this draw and must not be kept.
    return tile ? tile->tenant_.get() : nullptr;
}

}  // namespace

// The bar stands at the same height for whatever type is asked for.
int RodovoviForm::GetOyBtmBar(int /*type*/) const {
    return VIEW_H - BTMBAR_H;
}

void RodovoviForm::Draw_btmBar(Graphics& g) {
    if (!IsTopForm()) return;
    const int top = GetOyBtmBar(BTMBAR_TYPE_CHARADATA);
    // The soft keys stand within the bar, so it covers them too.
    CoverMap(g, {0, static_cast<float>(top), static_cast<float>(VIEW_W), BTMBAR_H}, ClearTo::ABOVE);
    DrawStrip(g, top);
    const GameCamera& camera = GameCamera::GetInstance();
    BarPainter bar(g);
    // A selected player comes before build mode, and build mode before a selected facility. The
    // branches do not fall through, so a selected character who is not a school player leaves the
    // bar empty even if a facility is selected too.
    if (camera.subPlayer_) {
        if (camera.subPlayer_->IsCharaTypeSchoolPlayer())
            bar.Member(Require(camera.subPlayer_->GetPlayerData()));
    } else if (state_ == STATE_BUILD && IsPlacing()) {
        if (const auto* type = apdat_->tenantData_.Find(TenantData::tenantBuildId))
            bar.Facility(*type, BeingMoved());
    } else if (camera.subTenant_) {
        // The selected facility may have no type to describe; the strip then stays blank.
        if (const auto* type = camera.subTenant_->GetTenantData())
            bar.Facility(*type, camera.subTenant_.get());
    }
}

}  // namespace game
