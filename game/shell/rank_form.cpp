/*
 * Shows the best score or the best money together with the school's name, its area and its walking
 * players. The page picks the name and the figure, while the area and the player ids are one set
 * in the system save that both pages share. Set_highScoreWindowInfo puts that set there from the
 * current club, and the draw methods read it back. Update switches the page, closes the form and
 * advances the frame counter behind the walk.
 */
#include "game/shell/rank_form.h"

#include "framework/app/application.h"
#include "framework/app/canvas.h"
#include "framework/app/touch_option.h"
#include "framework/base/log.h"
#include "framework/base/scope_exit.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/shell/form_manager.h"
#include "game/shell/touch_value_kind.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/game_view.h"
#include "game/ui/loop_frame.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_com.h"
#include "resources/rodovovi_event.h"

namespace game {

namespace {

constexpr const char* TITLE = "ハイスコア";
constexpr int TEXT_SIZE = 9;

/// Of the walk's eight directions.
constexpr int FACING_VIEWER = 4;
constexpr int WALK_CYCLE = 16;
constexpr int WALK_STEP = 4;
constexpr int STAFF_POSE = Player::SEB_CHARA_CHEER;

// The page serves as an offset into the saved texts, so PAGE_SCORE and PAGE_MONEY must stay in the
// order of the two high-score names. Page 1 reads SYSSAVES_MONEY_HIGHSCORE_NAME, while 2 would
// already read the name of a save slot.
const std::string& SchoolName(int page) {
    return AppData::GetInstance().sysSave_.strs[AppData::SYSSAVES_HIGHSCORE_NAME + page];
}

}  // namespace

RankForm::RankForm() : MyFormBase(AppData::FORMID_RANK) {}

void RankForm::Set_highScoreWindowInfo() {
    const UserData& udat = UserData::GetInstance();
    Vector<int>& system = AppData::GetInstance().sysSave_.ints;
    system[AppData::SYSSAVEI_CLEARPOINT_AREA] = udat.Get_myArea().id_;
    for (int i = 0; i < UserData::STARTMEMBER_NUM; ++i) {
        // An empty place in the order keeps the id stored before. The entries start as 0 to 8, so
        // DrawTeam finds a player id in each of them.
        if (const PlayerData* member = udat.startMemberData_order_[i]) {
            system[AppData::SYSSAVEI_CLEARPOINT_PDATA00 + i] = member->id_;
        }
    }
}

// InitSystemSaveData stores the placeholder as it stands, but the form LT gives for it counts as
// no record as well.
bool RankForm::HasRecord(int page) {
    return SchoolName(page) != AppData::NO_RECORD_NAME && SchoolName(page) != LT(AppData::NO_RECORD_NAME);
}

// page_ and frame_ are left alone, so a form that is initialised again opens on the page it showed
// last.
bool RankForm::Init() {
    MyFormBase::Init();
    state_ = STATE_TOP;
    SetSoftLabel(AppData::softLabels_[AppData::SOFT_NONE], AppData::softLabels_[AppData::SOFT_MODORU]);
    return true;
}

bool RankForm::Update() {
    Advance(frame_);
    const bool left = canvas_->CheckKeyRepeat(Canvas::KEY_LEFT);
    // With two pages, left and right do the same. An arrow also takes precedence: in an update
    // that sees one, the keys that close the form are not looked at.
    if (left || canvas_->CheckKeyRepeat(Canvas::KEY_RIGHT)) {
        Log::Info(left ? "KEY_LEFT" : "KEY_RIGHT");
        page_ = page_ == PAGE_SCORE ? PAGE_MONEY : PAGE_SCORE;
    } else if (canvas_->CheckKeyPulse(Canvas::KEY_SELECT) || apdat_->IsPushSoftLabel(AppData::SOFT_MODORU)) {
        return formMan_->Pop();
    }
    return true;
}

void RankForm::Draw(Graphics& g) {
    DrawBody(g);
    DrawSoftKeys(g);
}

void RankForm::DrawBody(Graphics& g) {
    // The coordinates below belong to a square of BASE_SIZE, which this centres in the view. A
    // view 80 wider than the square moves the origin 40 to the right. Draw adds the soft keys
    // after this scope has ended.
    const OriginScope origin(g, (view_->GetGameWidth() - IApplication::BASE_SIZE) / 2,
                             (view_->GetGameHeight() - IApplication::BASE_SIZE) / 2, false);
    apdat_->DrawWindow(g, 230, 157, 0, LT(TITLE));
    g.DrawImage(Require(apdat_->resRodovoviEvent_).GetImage(RESRODOVOVIEVENT_IMG_BACK05), 30, 81);
    // The saved ids start as mere defaults, so the players appear only on a page that has a
    // record.
    if (HasRecord(page_)) DrawTeam(g);
    SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_PRESIDENT, STAFF_POSE, 0, 0, 43, 146);
    SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_SECRETARY, STAFF_POSE, 1, 0, 198, 146);
    DrawSchool(g);
    DrawValue(g);
    GameView::AddTouch(GameView::ID_DLGCMD, *TouchOption::Create(TouchOption::FLAG_MIN_PRIORITY));
}

void RankForm::DrawTeam(Graphics& g) {
    constexpr int LOOK =
        Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET | Player::FLAG_BODYIMG_MATCH_UNIFORM;
    const int walk =
        Require(CharaAnimeData::Get_charaAnimeData(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK)).id_;
    for (int i = 0; i < UserData::STARTMEMBER_NUM; ++i) {
        // A reference into the shared player table, not a copy: what is changed here for drawing
        // would show elsewhere.
        PlayerData& member =
            apdat_->playerData_[apdat_->sysSave_.ints[AppData::SYSSAVEI_CLEARPOINT_PDATA00 + i]];
        // Until a game begins, a student has not put on the face that the table gives him.
        const int face = member.paramI_[PlayerData::PARAMI_IMG_FACEIMG_DATAID];
        // Set up before the face is changed, so that the old one returns at the end of each pass,
        // even when drawing throws.
        const ScopeExit restore([&] { member.SetFaceImgDataId(face); });
        if (!apdat_->save_ && member.faceImgDataId_ >= 0) member.SetFaceImgDataId(member.faceImgDataId_);

        // Players stand 15 apart, the first at 60 and the ninth at 60 + 15 * 8 = 180.
        const Point feet{60 + 15 * i, 145};
        Player::Draw_shadow(g, feet.x, feet.y);
        // The direction is added to the walk's id, so its directions have to be consecutive
        // entries of charaAnimeData_.
        Player::Draw_subWindow(g, feet.x, feet.y, apdat_->charaAnimeData_[walk + FACING_VIEWER],
                               LoopFrame(frame_, WALK_CYCLE, WALK_STEP), member, LOOK);
    }
}

void RankForm::DrawSchool(Graphics& g) {
    const bool hasRecord = HasRecord(page_);
    // The box is drawn in both cases. Without a record it carries the placeholder itself;
    // otherwise it stays empty for the icon and name drawn over it.
    SubForm::Draw_editCategory(g, 68, 166, hasRecord ? "" : LT(AppData::NO_RECORD_NAME), 105);
    if (!hasRecord) return;

    SubForm::Draw_icon(g, 73, 166, SubForm::ICON_AREASTR,
                       apdat_->sysSave_.ints[AppData::SYSSAVEI_CLEARPOINT_AREA]);
    // A name in smaller letters moves down by half the difference to stay centred: size 7 gives (9
    // - 7) / 2 = 1, so it is drawn at 170 instead of 169.
    const int size = SubForm::Get_strFitLen_fontSize(g, SchoolName(page_), TEXT_SIZE, 64, 7);
    SubForm::DrawString_colorAndFontSize(g, SchoolName(page_), 108, 169 + (TEXT_SIZE - size) / 2,
                                         AppData::COLOR_WHITE, size, Graphics::ANCHOR_LEFT);
}

void RankForm::DrawValue(Graphics& g) {
    // The source strip is cut into a left end of 5, a middle of 62 and a right end of 5 to make a
    // bubble 157 wide.
    apdat_->Draw_extendImg_yoko(g,
                                Require(apdat_->resRodovovi_).GetImage(RESRODOVOVI_IMG_SUBWINDOW_FUKIDASHI00),
                                42, 184, 157, 15, {0, 0, 5, 15}, {5, 0, 62, 15}, {67, 0, 5, 15});
    SubForm::DrawString_colorAndFontSize(g, LT(TITLE), 49, 187, AppData::COLOR_FUKIDASHI3, TEXT_SIZE,
                                         Graphics::ANCHOR_LEFT);
    if (page_ == PAGE_MONEY) {
        apdat_->Draw_money(g, 192, 186, apdat_->GetMoneyHighScore(), RESRODOVOVICOM_SEB_NUMBER05,
                           Graphics::ANCHOR_RIGHT);
    } else {
        apdat_->Draw_scoreValue(g, 192, 186, apdat_->GetHighScore(), RESRODOVOVICOM_SEB_NUMBER05,
                                Graphics::ANCHOR_RIGHT);
    }
}

// The bits outside VALUE_KIND_MASK are dropped before the comparison. Kinds other than the page go
// to the base class, here and in SetTouchValue.
int RankForm::GetTouchValue(int type, int index) {
    return (type & VALUE_KIND_MASK) == GameView::VALUE_PAGE ? page_ : MyFormBase::GetTouchValue(type, index);
}

void RankForm::SetTouchValue(int type, int value) {
    if ((type & VALUE_KIND_MASK) == GameView::VALUE_PAGE) {
        // SchoolName uses this value as an offset, so it has to be PAGE_SCORE or PAGE_MONEY.
        page_ = value;
    } else {
        MyFormBase::SetTouchValue(type, value);
    }
}

std::string RankForm::ToString() const {
    return "RankForm:" + std::to_string(state_);
}

}  // namespace game
