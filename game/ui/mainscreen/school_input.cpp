// The main state's step, and the windows that the decide key and the soft keys open from the map.
#include <fmt/format.h>

#include "framework/app/canvas.h"
#include "framework/base/log.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/extend_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/mainscreen/calendar.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/game_camera.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/school/school_manager.h"

namespace game {
namespace {

using calendar::Saved;

constexpr int ERRLINE_MAIN_DONE = 18;
/// Steps at the start of a new game during which facilities ignore the decide key.
constexpr int OPENING_STEPS = 100;

/// The window is pushed already; it reads its subjects when it starts, in the next frame.
SubForm& Open(RodovoviForm& form, int type) {
    const auto window = std::make_shared<SubForm>(type);
    form.Push(window);
    return *window;
}

SubForm& OpenMainMenu(RodovoviForm& form) {
    const auto window = std::make_shared<SubForm>(SubForm::TYPE_MAIN_MENU, 0, 0);
    form.Push(window);
    return *window;
}

void DecideOnFigure(RodovoviForm& form, GameCamera& camera) {
    const auto figure = camera.subPlayer_;
    if (camera.camera_state_ != GameCamera::CAMERASTATE_CHASE) {
        camera.camera_state_ = GameCamera::CAMERASTATE_CHASE;
        form.ChangeState(RodovoviForm::STATE_CAMERA_MOVE_PLAYER);
    } else if (figure->IsCharaTypeSchoolManager()) {
        Open(form, SubForm::TYPE_PLAYER_INFO_MANAGER);
    } else if (figure->IsCharaTypeSchoolTeacher()) {
        Open(form, SubForm::TYPE_PRACTICE_POLICY);
    } else if (!figure->CheckFlag(Player::FLAG_SCHOOL_PASSER)) {
        PlayerData& student = Require(figure->GetPlayerData());
        SubForm& window = Open(form, SubForm::TYPE_PLAYER_INFO);
        window.player_ = figure;
        window.playerData_ = &student;
    }
}

void OpenFacilityWindow(RodovoviForm& form, const std::shared_ptr<Tenant>& facility, TenantData& type) {
    if (type.IsData_school()) {
        Open(form, SubForm::TYPE_SCHOOL_INFO);
    } else if (type.IsData_dormitory()) {
        Open(form, SubForm::TYPE_DORMITORY_INFO).tenant_ = facility;
    } else if (type.IsData_practiceGround()) {
        if (!form.apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO)) {
            form.apdat_->ExecEvent(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO);
        }
        Open(form, SubForm::TYPE_PRACTICE_POLICY).tenant_ = facility;
    } else {
        SubForm& window = Open(form, SubForm::TYPE_TENANT_INFO);
        window.tenant_ = facility;
        window.tenantData_ = &type;
    }
}

bool IsOpening() {
    return Saved(AppData::SAVEI_YEAR) == 0 && Saved(AppData::SAVEI_MONTH) == calendar::APRIL &&
           SchoolManager::GetInstance().paramI_[SchoolManager::PARAMI_STATECNT] <= OPENING_STEPS;
}

/// True when the frame step must end; likewise Decide.
bool DecideOnFacility(RodovoviForm& form, GameCamera& camera) {
    if (!MapMain::IsInMap(GameCamera::camera_address) || IsOpening()) return false;
    const auto facility = camera.subTenant_;
    TenantData& type = Require(facility->GetTenantData());
    // A touch on the waiting items collects them, though the facility can also be levelled up: a tap does
    // what the mark drawn under it offers, and only that.
    if (type.Is_lvUpAble() && camera.subTenantMark_ != SchoolManager::TOUCHMARK_BONUSITEM) {
        type.Proc_lvUp(facility.get());
        return false;
    }
    if (facility->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM] > 0) {
        // The items wait until the manager has explained them.
        if (!form.apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_TENANT_BONUSITEM)) return true;
        camera.cursorCnt_ = GameCamera::CURSOR_MAX;
        facility->Proc_getTenantBonusItem();
        return false;
    }
    if (!camera.subTenant_touchOk_) return false;
    OpenFacilityWindow(form, facility, type);
    return true;
}

bool Decide(RodovoviForm& form, GameCamera& camera) {
    if (camera.subPlayer_) {
        try {
            DecideOnFigure(form, camera);
        } catch (const std::exception& error) {
            Log::Info(error);
        }
        return false;
    }
    if (camera.subTenant_) return DecideOnFacility(form, camera);
    ExtendData* site = ExtendData::Get_extendData(GameCamera::camera_address);
    if (site) Open(form, SubForm::TYPE_EXTEND_CONFIRM).extendData_ = site;
    return site != nullptr;
}

std::string ClockText(int hour) {
    const int onDial = hour % calendar::NOON;
    const std::string half = hour >= calendar::NOON ? MyFormBase::LT("午後") : MyFormBase::LT("午前");
    return MyFormBase::LT(
        "<0><1>時", fmt::format("{}\t{}", half, onDial == 0 && !MyFormBase::Jp() ? calendar::NOON : onDial));
}

/// `month` counts from 1.
std::string DateText(int month, int hour) {
    const bool thisMonth = month == Saved(AppData::SAVEI_MONTH) + 1;
    return (thisMonth ? MyFormBase::LT("今月の") : MyFormBase::LT("<0>月の", month)) + ClockText(hour);
}

/// The texts that end in 2 are keys for the other languages, where the round begins a sentence.
std::string RoundText(const TournamentData& tournament) {
    const int played = tournament.paramI_[TournamentData::PARAMI_ROUND];
    switch (tournament.tournamentRoundNum_ - played) {
        case 1: return MyFormBase::LT(MyFormBase::Jp() ? "決勝戦" : "決勝戦2");
        case 2: return MyFormBase::LT(MyFormBase::Jp() ? "準決勝" : "準決勝2");
        default: return MyFormBase::LT("<0>回戦", played + 1);
    }
}

std::string NextMatchText(const TournamentData& tournament, int month, int hour) {
    if (!tournament.IsTournamentFormal()) {
        if (MyFormBase::Jp()) return DateText(month, hour);
        return MyFormBase::LT("大会ｴﾝﾄﾘｰﾀｯﾌﾟ", tournament.Get_name(false)) + DateText(month, hour);
    }
    if (tournament.paramI_[TournamentData::PARAMI_ROUND] > 0) {
        return MyFormBase::LT("<0>は<1>",
                              RoundText(tournament) + "\t" + ClockText(tournament.Get_holdTime()));
    }
    return MyFormBase::LT("<0>は", tournament.Get_name(true)) + DateText(month, hour);
}

/// The opponents say when the match is, and then its details are shown.
void ShowNextMatch(RodovoviForm& form) {
    if (form.udat_->tournamentEntryList_.IsEmpty()) return;
    AppData& apdat = *form.apdat_;
    const TournamentEntry entry = form.udat_->tournamentEntryList_[0];
    TournamentData& tournament = apdat.tournamentData_[entry.dataId];
    const TeamData& opponent = Require(tournament.Get_matchTeamData());
    const int month = tournament.Get_entryInfo(TournamentData::ENTRYINFO_MONTH);
    const int hour = tournament.Get_entryInfo(TournamentData::ENTRYINFO_HOUR);

    const bool formal = tournament.IsTournamentFormal();
    const int greeting =
        formal ? AppData::EVENT_SCHOOL_GREET_ENEMY_TOURNAMENT : AppData::EVENT_SCHOOL_GREET_ENEMY_1MATCH;
    const int manner = SubForm::SPPROCTYPE_CHEER | (formal ? 0 : SubForm::SPPROCTYPE_FACE_GLAD);
    apdat.ExecuteScript(
        apdat.eventData_[greeting].execsScript_, true,
        opponent.Get_areaAndName(true, false, true) + "\t" + NextMatchText(tournament, month, hour), {}, 0,
        SubForm::TALK_CHARATYPE_TEAM, opponent.id_, manner);

    SubForm& window = Open(form, SubForm::TYPE_TOURNAMENT_INFO_CONFIRM);
    window.tournamentData_ = &tournament;
    window.value1_ = month;
    window.value2_ = hour;
    window.value3_ = entry.joinCost;
}

void OpenMenuPage(RodovoviForm& form, int page) {
    if (SubForm::Is_mainMenuIcon_question(form.Get_menuIdList()[page])) return;
    SubForm& menu = OpenMainMenu(form);
    menu.value1_ = page;
    menu.value2_ = 1;
}

}  // namespace

bool RodovoviForm::Update_main() {
    if (stateCnt_ == 1) SetAllDraw();
    // The player's click comes first. A window that school life or an event opened in the step that read a
    // press, or while the finger is down on a button, would take the press from the button it went down on,
    // and the click would be lost with nothing to show for it: until the click is answered the school and
    // its events wait, and so does the clock.
    const bool answering = IsAnsweringClick();
    if (!answering) {
        SchoolManager::GetInstance().Update_main();
        MapMain::UpdateMapGround();
        if (Update_chEvent()) return true;
    }

    GameCamera& camera = GameCamera::GetInstance();
    const Vector3D& cursor = GameCamera::camera_cursor_pos;
    camera.Collision_everyFrame(static_cast<int>(cursor.x_), static_cast<int>(cursor.y_), camera.subPlayer_);

    if (!std::exchange(keysHandled_, true)) {
        const bool softKey =
            canvas_->CheckKeyRepeat(Canvas::KEY_SOFT1) || canvas_->CheckKeyRepeat(Canvas::KEY_SOFT2);
        // A menu icon or the match strip clicks the decide key as it is lifted, together with its soft key:
        // the tap is the button's, and leaves what the cursor has picked on the map alone.
        if (canvas_->CheckKeyRepeat(Canvas::KEY_SELECT) && !softKey) {
            if (Decide(*this, camera)) return true;
        } else if (softKey) {
            Proc_pushSoftKey();
            return true;
        }
    }
    errLine_ = ERRLINE_MAIN_DONE;
    return answering;
}

bool RodovoviForm::IsAnsweringClick() const {
    const bool softKey =
        canvas_ && (canvas_->CheckKeyRepeat(Canvas::KEY_SOFT1) || canvas_->CheckKeyRepeat(Canvas::KEY_SOFT2));
    // A finger on the map itself may be dragging it, which time does not wait for.
    return softKey || (view_ && (view_->BeginsTouch() || view_->HoldsPressBesides(GameView::ID_CAMERA)));
}

void RodovoviForm::Proc_pushSoftKey() {
    const int touched = std::exchange(mainMenu_, MAINMENU_00_MATCH);
    switch (touched) {
        case MAINMENU_00_MATCH:
            Proc_pushSoftKey2(canvas_->CheckKeyRepeat(Canvas::KEY_SOFT1) ? Canvas::SOFT_KEY_1
                                                                         : Canvas::SOFT_KEY_2);
            break;
        case MAINMENU_05_SOFTKEY1: Proc_pushSoftKey2(Canvas::SOFT_KEY_1); break;
        case MAINMENU_06_SOFTKEY2: Proc_pushSoftKey2(Canvas::SOFT_KEY_2); break;
        case MAINMENU_07_TOURNAMENTINFO: ShowNextMatch(*this); break;
        default:
            if (touched >= MAINMENU_08_MENU_0 && touched <= MAINMENU_08_MENU_4) {
                OpenMenuPage(*this, touched - MAINMENU_08_MENU_0);
            }
    }
}

void RodovoviForm::Proc_pushSoftKey2(int softKeyIndex) {
    switch (GetSoftLabels(state_)[softKeyIndex]) {
        case AppData::SOFT_SAVE: Open(*this, SubForm::TYPE_SAVE); break;
        case AppData::SOFT_MENU_MINI: OpenMainMenu(*this); break;
        case AppData::SOFT_SYSTEM: Open(*this, SubForm::TYPE_SCHOOL_MENU); break;
    }
}

Vector<int> RodovoviForm::Get_menuIdList() const {
    return {SubForm::MENU_MAIN_TOURNAMENT, SubForm::MENU_MAIN_BUILD, SubForm::MENU_MAIN_PLAYER,
            SubForm::MENU_MAIN_SCHOOL, SubForm::MENU_MAIN_INFO};
}

}  // namespace game
