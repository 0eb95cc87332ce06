// AppData: the one-line box with the manager peeking out of it, for popups and the build mode's hints.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "framework/base/scope_exit.h"
#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/text/language.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/game_view.h"
#include "game/ui/main_pack.h"
#include "game/world/player.h"

namespace game {
namespace {

// Measures and draws one-line message boxes with the manager at one end. The newer pair fits the
// box to its content: Get_helpMessage_newVer picks a font size and a full width, and
// Draw_helpMessage_newVer calls it again with the same arguments, so that bar and text agree. A
// facility's level-up is laid out by LevelUpLine in both, while other popups show the text given,
// some with a student or an item in front. Draw_helpMessage keeps its box at a fixed width
// instead, moves it clear of panels and shrinks the text to fit.
constexpr int TEXT_COLOR = OpaqueColor(0, 15, 115);
constexpr int COLOR_AFTER_BAR = OpaqueColor(30, 30, 30);
constexpr int LARGEST_FONT = 12;
constexpr int SMALLEST_FONT = 7;
constexpr int BAR_HEIGHT = 19;
constexpr int PICTURE_WIDTH = 17;
/// The room for the text of the fixed box, and for a facility's gains.
constexpr int NARROW_TEXT_WIDTH = 166;

bool ShowsStudent(int popUpId) {
    return popUpId == UserData::POPUPID_ADD_NEWPLAYER2 || popUpId == UserData::POPUPID_PLAYER_LVUP;
}

bool ShowsItem(int popUpId) {
    return popUpId == UserData::POPUPID_GET_ITEM || popUpId == UserData::POPUPID_GET_ITEM_MULTI;
}

void DrawText(Graphics& g, const std::string& text, int x, int y, int fontSize) {
    SubForm::DrawString2_colorAndFontSize(g, text, x, y, TEXT_COLOR, fontSize, Graphics::ANCHOR_LEFT);
}

/// The top of a text in a box whose top is `y`.
int TextTop(int y, int fontSize) {
    // Smaller text moves down by half of what it lost, to stay near the middle of the bar: size 8
    // starts at y + 8, size 12 at y + 6. The division drops halves, so size 11 also starts at y +
    // 6.
    return y + 6 + (LARGEST_FONT - fontSize) / 2;
}

/// A facility's new level, followed by what its bonus and its price have gained.
class LevelUpLine {
public:
    LevelUpLine(Graphics& g, const TenantData& tenant)
        : g_(g),
          bonusType_(tenant.buildBonusType_),
          args_(fmt::format("{}\t{}", tenant.name_, tenant.paramI_[TenantData::PARAMI_LV])),
          bonusGain_(Gain(tenant, bonusType_)),
          priceGain_(Gain(tenant, TenantData::TP_PRICE)) {
        do {
            // Measures the whole line at 12, then one size smaller each time until it fits in 166
            // or the size reaches 7. Size 7 ends the loop without a new measurement, so the width
            // kept is then the one for 8.
            size_.len = HeadingWidth() + GainWidth(bonusGain_) + GainWidth(priceGain_);
        } while (size_.len > NARROW_TEXT_WIDTH && --size_.fontSize > SMALLEST_FONT);
    }

    HelpMessageSize Size() const { return size_; }

    void Draw(int x, int boxTop) const {
        const int y = TextTop(boxTop, size_.fontSize);
        // The level is coloured by tags here, while HeadingWidth measures the same sentence
        // without them. The two texts must stay alike apart from the tags, or the gains that
        // follow will be misplaced.
        DrawText(g_, Language::LT("<0> Lv<co=0064FF><1></co>にｱｯﾌﾟ", args_), x, y, size_.fontSize);
        x += HeadingWidth();
        if (bonusGain_ != 0) {
            const bool isSchoolPoint =
                bonusType_ >= TenantData::TP_STUDY && bonusType_ <= TenantData::TP_NATURE;
            // The icon is chosen by distance from TP_STUDY, so the types up to TP_NATURE must keep
            // the order of the icons; a bonus outside that range passes -1.
            SubForm::Draw_icon(g_, x + 6, y - 3, SubForm::ICON_RESEARCH_EXISTBACK,
                               isSchoolPoint ? bonusType_ - TenantData::TP_STUDY : -1);
            DrawText(g_, GainText(bonusGain_), x + ICON_ROOM, y, size_.fontSize);
        }
        x += GainWidth(bonusGain_);
        if (priceGain_ != 0) {
            SubForm::Draw_icon(g_, x + 6, y - 2, SubForm::ICON_MONEY, 0);
            DrawText(g_, GainText(priceGain_), x + ICON_ROOM, y, size_.fontSize);
        }
    }

private:
    static constexpr int ICON_ROOM = 22;

    static int Gain(const TenantData& tenant, int paramId) {
        const int lv = tenant.paramI_[TenantData::PARAMI_LV];
        // Compares the present level with the one below, so the facility must already have been
        // raised: 12 at level 3 against 9 at level 2 is a gain of 3.
        return tenant.Get_param(paramId, lv) - tenant.Get_param(paramId, lv - 1);
    }
    static std::string GainText(int gain) { return gain >= 1 ? fmt::format("+{}", gain) : ""; }
    int GainWidth(int gain) const {
        return gain >= 1 ? SubForm::Get_strLen(g_, GainText(gain), size_.fontSize) + ICON_ROOM : 0;
    }
    int HeadingWidth() const {
        return SubForm::Get_strLen(g_, Language::LT("<0> Lv<1>にｱｯﾌﾟ", args_), size_.fontSize);
    }

    Graphics& g_;
    // Must stay declared before bonusGain_, whose initializer reads it; members are initialized in
    // the order of declaration.
    int bonusType_;
    std::string args_;
    int bonusGain_;
    int priceGain_;
    HelpMessageSize size_{0, LARGEST_FONT};
};

/// A greeting bust in practice wear.
void DrawStudent(Graphics& g, PlayerData& student, int x, int y) {
    const int outfit = student.paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE];
    student.Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
    // The student is the caller's own record, not a copy, so the outfit it wore has to be put back
    // once the bust is drawn.
    const ScopeExit changeBack([&] { student.Proc_changeBodyImg(outfit); });
    const ClipScope clip(g, x + 8, y + 2, 18, 17);
    Player::Draw_subWindow(
        g, x + 17, y + 24,
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_07_HEY)), 1, student,
        Player::FLAG_FACE_GLAD | Player::FLAG_NOTDISP_HELMET | Player::FLAG_NOTDISP_GLOVE);
}

void DrawManager(Graphics& g, int x, int y, int direct8, bool cheering) {
    const int frame = cheering ? 1 : 0;
    // The figure's position lies below the clip's lower edge, which cuts it off there and makes
    // the manager seem to look out of the bar. Cheering uses frame 1 and sits one pixel lower.
    const ClipScope clip(g, x, y, 40, BAR_HEIGHT);
    UserData::GetInstance().Draw_manager(g, x + 18, y + 23 + frame, direct8,
                                         cheering ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK, frame,
                                         cheering ? Player::FLAG_FACE_GLAD : 0);
}

}  // namespace

std::string AppData::Get_removeColorTagStr(const std::string& text) {
    // Matches a colour of exactly six characters: "Lv<co=0064FF>3</co>" becomes "Lv3". Other tags
    // are left in the text.
    static const std::regex colorTag("<co=......>|</co>");
    return std::regex_replace(text, colorTag, "");
}

HelpMessageSize AppData::Get_helpMessage_newVer(Graphics& g, const std::string& text, int /*charaId*/,
                                                int popUpId, const Vector<int>& intAry) {
    HelpMessageSize size;
    if (popUpId == UserData::POPUPID_TENANT_LVUP && !intAry.IsEmpty()) {
        size = LevelUpLine(g, tenantData_[intAry[0]]).Size();
    } else {
        // Tags take no room on the screen, so they are removed before measuring; the drawing gets
        // the text with its tags.
        const std::string plain = Get_removeColorTagStr(text);
        const int picture = ShowsStudent(popUpId) || ShowsItem(popUpId) ? PICTURE_WIDTH : 0;
        // On a screen narrower than the box at its widest, the text shrinks so that the box stays whole.
        const int onScreen = GameView::GetInstance().GetGameWidth() - POPUPMSG_LEN_LEFTSPACE -
                             POPUPMSG_LEN_RIGHTSPACE - picture;
        size.fontSize = SubForm::Get_strFitLen_fontSize_test(
            g, plain, LARGEST_FONT, std::min(POPUPMSG_WIDTH, onScreen + 1), SMALLEST_FONT);
        size.len = SubForm::Get_strLen(g, plain, size.fontSize) + picture;
    }
    // Up to here len is the content alone; from here it is the width of the whole box, which is
    // how Draw_helpMessage_newVer uses it.
    size.len += POPUPMSG_LEN_LEFTSPACE + POPUPMSG_LEN_RIGHTSPACE;
    return size;
}

void AppData::Draw_helpMessage_newVer(Graphics& g, const std::string& text, int x, int y, int charaId,
                                      int popUpId, const Vector<int>& intAry) {
    const auto [width, fontSize] = Get_helpMessage_newVer(g, text, charaId, popUpId, intAry);
    // The bar's picture is split into two ends of 5 and a middle of 152, 162 pixels in total, so
    // that the ends can keep their shape at any box width.
    Draw_extendImg_yoko(g, MainImage(RESRODOVOVI_IMG_HELP_BAR), x, y + 2, width, BAR_HEIGHT,
                        {0, 0, 5, BAR_HEIGHT}, {5, 0, 152, BAR_HEIGHT}, {157, 0, 5, BAR_HEIGHT});
    g.SetColor(COLOR_AFTER_BAR);

    if (popUpId == UserData::POPUPID_TENANT_LVUP) {
        // Without a facility to name, the bar stays empty and the manager is left out too.
        if (intAry.IsEmpty()) return;
        LevelUpLine(g, tenantData_[intAry[0]]).Draw(x + 8, y);
    } else if (ShowsStudent(popUpId) && !intAry.IsEmpty()) {
        DrawStudent(g, playerData_[intAry[0]], x, y);
        DrawText(g, text, x + 26, TextTop(y, fontSize), fontSize);
    } else if (ShowsItem(popUpId) && !intAry.IsEmpty()) {
        SubForm::Draw_icon(g, x + 8, y + 2, SubForm::ICON_ITEMDATA, itemData_[intAry[0]].id_);
        DrawText(g, text, x + 26, TextTop(y, fontSize), fontSize);
    } else {
        DrawText(g, text, x + POPUPMSG_LEN_LEFTSPACE, TextTop(y, fontSize), fontSize);
    }
    // Placed from the right end, so the manager follows the box's width, and drawn last, so he
    // stands over the text. He cheers for the welcome party popup only.
    DrawManager(g, x + width - POPUPMSG_LEN_RIGHTSPACE + POPUPMSG_LEN_RIGHTSPACE2[0], y,
                Player::DIRECT_DOWN_LEFT, popUpId == UserData::POPUPID_ADD_CLUBACTIVITY_WELCOMEPARTY);
}

void AppData::Draw_helpMessage(Graphics& g, const std::string& text, int at_x, int at_y, int /*charaId*/,
                               int /*popUpId*/, const Vector<int>& /*intAry*/) {
    constexpr int HEIGHT = 18, LEFT_END = 32, MIDDLE = 152, TILE = 108, RIGHT_END = 16, RIGHT_END_SX = 146;
    // In a view too narrow for the line beside the panels at the bottom corners, as the school's status
    // panel in build mode, the line with its manager moves off them by the balloons' rule: it would hide the
    // panel's last row.
    const PointF move = framework::BalloonRoom::MoveClear(
        g, static_cast<float>(at_x), static_cast<float>(at_y), LEFT_END + MIDDLE + RIGHT_END, HEIGHT + 2);
    // Rounds away from zero, so the whole-pixel move is no shorter than the one asked for: 2.3
    // becomes 3 and -2.3 becomes -3.
    const int x = at_x + static_cast<int>(move.x < 0 ? std::floor(move.x) : std::ceil(move.x));
    const int y = at_y + static_cast<int>(move.y < 0 ? std::floor(move.y) : std::ceil(move.y));
    Image* bar = MainImage(RESRODOVOVI_IMG_HELP_BAR);
    g.DrawImage(bar, x, y + 2, 0, 0, LEFT_END, HEIGHT);
    const int middleEnd = std::min(x + LEFT_END + MIDDLE, GameView::GetInstance().GetGameWidth());
    // The last tile is cut to what is left. With x = 0 in a view 240 wide the middle runs from 32
    // to 184: one tile of 108 up to 140, then one of 44. A narrower view ends the middle at its
    // own right edge.
    for (int tileX = x + LEFT_END; tileX < middleEnd; tileX += TILE) {
        g.DrawImage(bar, tileX, y + 2, LEFT_END, 0, std::min(TILE, middleEnd - tileX), HEIGHT);
    }
    g.SetColor(COLOR_AFTER_BAR);
    g.DrawImage(bar, middleEnd, y + 2, RIGHT_END_SX, 0, RIGHT_END, HEIGHT);
    DrawManager(g, x, y, Player::DIRECT_DOWN_RIGHT, false);

    // The size is fitted to the text as it is shown, in whichever language, so that it ends short of the
    // box's right end.
    const std::string shown = MyFormBase::LT(text);
    // Fitting the translated text matters because its length differs between languages. The text
    // starts 30 into the box, so a width of 166 ends at 196, inside the full 32 + 152 + 16 = 200.
    const int fontSize = SubForm::Get_strFitLen_fontSize(g, Get_removeColorTagStr(shown), LARGEST_FONT,
                                                         NARROW_TEXT_WIDTH + 1, SMALLEST_FONT + 1);
    DrawText(g, shown, x + 30, TextTop(y, fontSize), fontSize);
}

}  // namespace game
