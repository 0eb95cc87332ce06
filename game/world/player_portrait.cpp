// The name plate above the selected walker, and students drawn in windows without a figure of their own.
#include "framework/graphics/balloon.h"
#include "framework/graphics/graphics.h"
#include "game/state/club/user_data.h"
#include "game/state/players/manager_data.h"
#include "game/state/players/player_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/player.h"

namespace game {
namespace {

constexpr int PLATE_FONT_SIZE = 10;
constexpr int PLATE_HEIGHT = 19;
constexpr int PLATE_PADDING = 14;
/// For the school-year badge and the stamina meter together.
constexpr int PLATE_BADGE_ROOM = 25;
constexpr int PLATE_NAME_SHADOW = OpaqueColor(11, 105, 179);
constexpr AppData::Slice PLATE_LEFT{0, 0, 5, PLATE_HEIGHT};
constexpr AppData::Slice PLATE_CENTRE{5, 0, 86, PLATE_HEIGHT};
constexpr AppData::Slice PLATE_RIGHT{90, 0, 6, PLATE_HEIGHT};
/// Where the balloon that carries the plate is anchored; it sets the plate just above the head.
constexpr PointF CARRIER_ANCHOR{0, 11};

struct NamePlate {
    std::string name;
    /// Passers-by have none.
    std::optional<int> schoolYear;
    /// In percent; only club members have one.
    std::optional<int> stamina;

    int Length(Graphics& g) const {
        return SubForm::Get_strLen(g, name, PLATE_FONT_SIZE) + (schoolYear ? PLATE_BADGE_ROOM : 0) +
               PLATE_PADDING;
    }

    void Draw(Graphics& g, int centreX, int y, int length) const {
        // Not under the display's bars, banners and menu column, which would cut the name and hide the meter;
        // the plate moves whole, with its tail. The carrier's drawing counts from where it is anchored, and
        // the map's pixels from its top.
        const platform::Rect area{static_cast<float>(centreX - length / 2), y - 45 + CARRIER_ANCHOR.y,
                                  static_cast<float>(length), PLATE_HEIGHT};
        const Point clear = RodovoviForm::ClearOfSchoolHud(area);
        centreX += clear.x;
        y += clear.y;
        const int x = centreX - length / 2;
        AppData::GetInstance().Draw_extendImg_yoko(g, MainImage(RESRODOVOVI_IMG_CURSORINFO_BACK00), x, y - 45,
                                                   length, PLATE_HEIGHT, PLATE_LEFT, PLATE_CENTRE,
                                                   PLATE_RIGHT);
        g.DrawImage(MainImage(RESRODOVOVI_IMG_CURSORINFO_FUKIDASHI), centreX - 2, y - 27);
        if (schoolYear) SubForm::Draw_schoolYear(g, x + 3, y - 42, *schoolYear);
        SubForm::DrawString2_shadow(g, name, x + (schoolYear ? 24 : 7), y - 41, AppData::COLOR_WHITE,
                                    PLATE_NAME_SHADOW, PLATE_FONT_SIZE, Graphics::ANCHOR_LEFT);
        if (stamina)
            UserData::Draw_meter(g, x + length - 13, y - 43, UserData::METERTYPE_PHYSICAL_MINI, *stamina);
    }
};

NamePlate PlateOf(const Player& walker) {
    if (walker.IsCharaTypeSchoolManager()) {
        const ManagerData& manager = UserData::GetInstance().Get_managerData();
        return {manager.GetFullName(), manager.paramI_[ManagerData::PARAMI_SCHOOLYEAR], {}};
    }
    if (walker.IsCharaTypeSchoolTeacher()) return {MyFormBase::LT("監督"), {}, {}};
    // The text table has this word in the plural, for the school's head count.
    if (walker.IsCharaTypeSchoolPasser())
        return {MyFormBase::En() ? "Student" : MyFormBase::LT("生徒"), {}, {}};
    const PlayerData& member = *walker.GetPlayerData();
    return {member.GetFullName(), member.paramI_[PlayerData::PARAMI_SCHOOLYEAR],
            member.Get_physicalRate(false)};
}

/// The walker that the school map's cursor rests on, or null.
const Player* SelectedWalker() {
    const AppData& apdat = AppData::GetInstance();
    const GameCamera& camera = Require(apdat.camera);
    const Player* picked = camera.subPlayer_.get();
    if (!picked || !camera.Is_drawAbleCursor() || apdat.GetTopFormId() != AppData::FORMID_RODOVOVI)
        return nullptr;
    return picked->IsCharaTypeSchoolPlayer() || picked->IsCharaTypeSchoolPasser() ? picked : nullptr;
}

/// Makes the portrait figure stand for a student, and leaves both as they were.
class PortraitSitting {
public:
    PortraitSitting(PlayerData& student, int flag) : student_(student) {
        const bool inSchoolUniform = (flag & Player::FLAG_BODYIMG_TYPE_SEIFUKU) != 0;
        student.Proc_changeBodyImg(inSchoolUniform ? PlayerData::CHANGEBODYIMG_TYPE_SCHOOL
                                                   : PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
        const bool inPracticeWear = !inSchoolUniform && (!UserData::GetInstance().IsMatchForm() ||
                                                         (flag & Player::FLAG_BODYIMG_PRACTICE_WEAR) != 0);
        if (inPracticeWear && (flag & Player::FLAG_BODYIMG_MATCH_UNIFORM) == 0) {
            figure_.paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_PLAYER;
        }
        figure_.paramI_[Player::PARAMI_PLAYERDATAID] = student.id_;
        figure_.paramI_[Player::PARAMI_FLAG] = flag;
    }
    ~PortraitSitting() {
        figure_.paramI_[Player::PARAMI_PLAYERDATAID] = studentId_;
        figure_.paramI_[Player::PARAMI_FLAG] = flags_;
        figure_.paramI_[Player::PARAMI_CHARATYPE] = charaType_;
        student_.Proc_changeBodyImg(outfit_);
    }
    PortraitSitting(const PortraitSitting&) = delete;
    PortraitSitting& operator=(const PortraitSitting&) = delete;

    Player& Figure() const { return figure_; }

private:
    PlayerData& student_;
    Player& figure_ = Require(Player::TEMP_DRAW_OBJ);
    const int outfit_ = student_.paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE];
    const int studentId_ = figure_.paramI_[Player::PARAMI_PLAYERDATAID];
    const int flags_ = figure_.paramI_[Player::PARAMI_FLAG];
    const int charaType_ = figure_.paramI_[Player::PARAMI_CHARATYPE];
};

}  // namespace

void Player::Draw_cursorInfo(Graphics& g, int ox, int oy) {
    const Player* selected = SelectedWalker();
    if (!selected || selected->paramI_[PARAMI_SCHOOLID] != paramI_[PARAMI_SCHOOLID]) return;

    // A frameless balloon carries the plate, because balloons are drawn above the finished map and stay sharp
    // at any zoom. That may be after this call, so the drawing keeps its own copy of everything.
    const NamePlate plate = PlateOf(*selected);
    const int length = plate.Length(g);
    Balloon carrier("", AppData::COLOR_FUKIDASHI1);
    carrier.Seb = nullptr;
    carrier.SetSpace(0, 0, 0, 0, [=](Graphics& target, float, const RectangleF& left, const RectangleF&) {
        target.ClearClip();
        plate.Draw(target, ox + static_cast<int>(left.right), oy + static_cast<int>(left.top), length);
    });
    carrier.Draw(g, CARRIER_ANCHOR.x, CARRIER_ANCHOR.y);
}

void Player::Draw_subWindow(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame,
                            PlayerData& playerData, int flag) {
    PortraitSitting(playerData, flag).Figure().Draw(g, ox, oy, charaAnimeData, frame);
}

void Player::Draw_subWindow(Graphics& g, int ox, int oy, PlayerData& playerData, int seb, int direct8,
                            int direct4, int frame, bool isLeftHandPlayer, int flag) {
    const CharaAnimeSebData& set = *GetCharaAnimeSebData(seb, false, isLeftHandPlayer);
    if (const CharaAnimeData* anime = GetCharaAnimeData(set, direct8, direct4)) {
        Draw_subWindow(g, ox, oy, *anime, frame, playerData, flag);
    }
}

void Player::Draw_subWindow(Graphics& g, int ox, int oy, const CharaAnimeData& charaAnimeData, int frame) {
    Draw_subWindow(g, ox, oy, charaAnimeData, frame, AppData::GetInstance().playerData_[0], 0);
}

void Player::Set_passerParam(int bodyImg, int faceImgDataId) {
    Player& figure = Require(TEMP_DRAW_OBJ);
    figure.schoolParamI_[SCHOOLPARAMI_PASSER_BODY_IMG] = bodyImg;
    figure.schoolParamI_[SCHOOLPARAMI_PASSER_FACEIMG_DATAID] = faceImgDataId;
}

}  // namespace game
