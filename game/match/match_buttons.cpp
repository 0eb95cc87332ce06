// The buttons of live play, and the windows that they and the end of the match open.
#include <algorithm>

#include "framework/graphics/drawn_texts.h"
#include "framework/graphics/seb.h"
#include "game/match/game_manager.h"
#include "game/match/hud_kit.h"
#include "game/match/rodovovi_match_form.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/tournament_data.h"

namespace game {
namespace {

using namespace hud_kit;

/// The frames of the coach's button.
enum CoachLook { COACH_CALM, COACH_PINCH, COACH_CHANCE, COACH_RESERVED };

constexpr Array COACH_LABEL_SHADOWS = {OpaqueColor(26, 119, 241), OpaqueColor(210, 37, 63),
                                       OpaqueColor(192, 127, 0), OpaqueColor(94, 94, 94)};
/// The word over the button, pinch then chance, in Japanese and in English, as the picture reads.
constexpr Array<Array<const char*, 2>, 2> COACH_WORDS = {{{"ピンチ", "DANGER"}, {"チャンス", "CHANCE"}}};
/// Fast forward is slowed by this much while the coach could be called.
constexpr int COACH_SLOW_DOWN = 3;
constexpr int SWITCH_SIZE = 26;
constexpr int SWITCH_STEP = 29;
/// From the switches' left edge to the right edge of the view.
constexpr int SWITCH_INSET = 31;

/// `type` is also the switch's place in the column and its icon.
void DrawSwitch(Graphics& g, int type, int columnTop, bool lit, int look) {
    const int x = ViewWidth() - SWITCH_INSET, y = columnTop + SWITCH_STEP * type;
    g.DrawImage(HudImage(lit ? RESRODOVOVI_IMG_CAMERA_BACK01 : RESRODOVOVI_IMG_CAMERA_BACK00), x, y);
    DrawHudSprite(g, RESRODOVOVI_SEB_CAMERA_OBJ00, RESRODOVOVI_IMG_CAMERA_OBJ00, type, x + 4, y + 4);
    AddButton(g, type, x, y, SWITCH_SIZE, SWITCH_SIZE, lit ? look : 0);
}

/// The top of the column of switches, 89 pixels above the pitcher's card. In a view as narrow as 4:3 the
/// line-score board that comes up between batters reaches under the column and hid two of its switches;
/// there the column ends above the board.
int SwitchColumnTop(int cardTop) {
    constexpr int GAP = 2, COLUMN_HEIGHT = 2 * SWITCH_STEP + SWITCH_SIZE;
    const int top = cardTop - 89;
    const int boardRight = ViewWidth() / 2 + LiveBoardWidth() / 2;
    if (boardRight <= ViewWidth() - SWITCH_INSET) return top;
    return std::min(top, ViewHeight() - LIVE_BOARD_RISE - GAP - COLUMN_HEIGHT);
}

void DrawCameraMode(Graphics& g, bool automatic, int y) {
    Image& balloon = HudImage(RESRODOVOVI_IMG_FUKIDASHI_CAMERAMODE);
    const int x = ViewWidth() - 47;
    g.DrawImage(balloon, x, y);
    SubForm::DrawString2_shadow(g, MyFormBase::LT(automatic ? "オート" : "ﾏﾆｭｱﾙ"), x + balloon.GetWidth() / 2,
                                y + 3, AppData::COLOR_WHITE, OpaqueColor(0, 98, 176), CAPTION_SIZE, CENTER);
}

/// 36 pixels above the foot of the view. In a view as narrow as 4:3 the batter's record line along the foot
/// reaches under the button's left end, which hid its runs batted in; there the button stands on the line.
int CoachButtonTop(int left, int height) {
    const int recordTop = GameManager::GetInstance().GetWindowInfoBaseLeftBtmY(
        GameManager::WINDOWINFO_LEFTBTM_ELEMENTID_RECORD);
    const int recordRight = HudImage(RESRODOVOVI_IMG_INFO_BACK02).GetWidth();
    const int top = ViewHeight() - 36;
    return left < recordRight ? std::min(top, recordTop - height) : top;
}

void DrawCoachButton(Graphics& g, int look) {
    constexpr int WIDTH = 85, HEIGHT = 26, LABEL_WIDTH = 63;
    const ResourceManager& pack = window_kit::DigestPack();
    const int center = ViewWidth() / 2, x = center - WIDTH / 2, y = CoachButtonTop(x, HEIGHT);
    window_kit::DrawSprite(g, pack, RESRODOVOVIDIGEST_SEB_TOUCHBUTTON_BACK,
                           RESRODOVOVIDIGEST_IMG_TOUCHBUTTON_BACK, look, x, y);
    if (look == COACH_RESERVED) {
        SubForm::DrawFukidashi(g, MyFormBase::LT("指示予約中"), center, y - 11);
    } else if (look != COACH_CALM) {
        // The word stands on the button's top edge: set 8 pixels above the edge by its top, it would lie over
        // the edge and up to the label.
        const int frame = look == COACH_CHANCE ? 1 : 0;
        const Seb::Bounds word =
            Require(pack.GetSeb(RESRODOVOVIDIGEST_SEB_SUBWINDOW_DIGEST_STR)).GetBoundingRect(frame);
        const Point at{center + 13, y - word.y - word.h};
        window_kit::DrawSprite(g, pack, RESRODOVOVIDIGEST_SEB_SUBWINDOW_DIGEST_STR,
                               RESRODOVOVIDIGEST_IMG_SUBWINDOW_DIGEST_STR, frame, at.x, at.y);
        framework::DrawnTexts::AddFigure(g, COACH_WORDS[frame][MyFormBase::En()], at.x + word.x,
                                         at.y + word.y, word.w, word.h);
    }
    {
        const ClipScope clip(g, x + 2, y - 3, 20, 23);
        SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, SubForm::WINDOWCHARA_SEB_WALK, 0, 0,
                                  x + 12, y + 25);
    }
    const std::string label = MyFormBase::LT(look == COACH_RESERVED ? "指示予約" : "指示する");
    const int size = FitSize(g, label, CAPTION_SIZE, LABEL_WIDTH);
    SubForm::DrawString2_shadow(g, label, center + (MyFormBase::Jp() ? 5 : 7),
                                y + 9 + (CAPTION_SIZE - size) / 2, AppData::COLOR_WHITE,
                                COACH_LABEL_SHADOWS[look], size, CENTER);
    AddButton(g, GameManager::MATCHINFO_TYPE_COACH_DIRECT, x, y, WIDTH, HEIGHT);
}

void ExplainOnce(int eventId) {
    AppData& apdat = AppData::GetInstance();
    if (!apdat.CheckAlreadyEvent(eventId)) apdat.ExecEvent(eventId);
}

void Click(GameManager& match, int type) {
    const bool menuOpens = !match.IsStep(GameManager::STEP_MAIN_P50_GAMESET_PRIPARE);
    switch (type) {
        case GameManager::MATCHINFO_TYPE_CHANGEMODE:
            match.Change_cameraMoveType(match.IsCameraMoveAuto() ? GameManager::MATCHINFOTYPE_MANUAL
                                                                 : GameManager::MATCHINFOTYPE_AUTO);
            break;
        case GameManager::MATCHINFO_TYPE_PLAYERINFO: {
            int& shown = match.paramI_[GameManager::PARAMI_MATCHINFO_PLAYERINFO_CNT];
            shown = shown == 0 ? GameManager::MATCHINFO_PLAYERINFO_DISPTIME : 0;
            ExplainOnce(AppData::EVENT_INIT_MATCH_BUTTONTOUCH_PLAYERINFO);
            break;
        }
        case GameManager::MATCHINFO_TYPE_MENU_FROM_MATCH:
            if (menuOpens) match.apdat_->Push(std::make_shared<SubForm>(SubForm::TYPE_MATCH_MENU));
            break;
        case GameManager::MATCHINFO_TYPE_MENU_FROM_DIGEST:
            if (!menuOpens) break;
            match.apdat_->Push(std::make_shared<SubForm>(SubForm::TYPE_MATCH_MENU_DIGEST));
            match.Reset_chancePinchFlag();
            break;
        case GameManager::MATCHINFO_TYPE_MOVESCENE_MATCH: match.Proc_moveScene(true); break;
        case GameManager::MATCHINFO_TYPE_MOVESCENE_DIGEST: match.Proc_moveScene(false); break;
        case GameManager::MATCHINFO_TYPE_COACH_DIRECT:
            if (match.Is_matchScene_moveInstructionWindow()) {
                match.Proc_matchScene_moveInstructionWindow();
            } else {
                match.paramI_[GameManager::PARAMI_RESERVE_INSTRUCTION] = 1;
            }
            break;
    }
}

}  // namespace

void GameManager::Draw_cameraInfo(Graphics& g) {
    DrawMenuButton(g, MATCHINFO_TYPE_MENU_FROM_MATCH);

    const int top = SwitchColumnTop(GetWindowInfoBaseRightBtmY(WINDOWINFO_RIGHTBTM_ELEMENTID_PLAYER));
    const int speed = GetCameraMoveFastModeValue();
    DrawSwitch(g, MATCHINFO_TYPE_CHANGEMODE, top, IsCameraMoveAuto(), 1);
    DrawSwitch(g, MATCHINFO_TYPE_PLAYERINFO, top, paramI_[PARAMI_MATCHINFO_PLAYERINFO_CNT] > 0, 0);
    DrawSwitch(g, MATCHINFO_TYPE_FASTMODE, top, speed > 1, speed);
    if (paramI_[PARAMI_MATCHINFO_MOVETYPE_DISPINFO_CNT] > 0) DrawCameraMode(g, IsCameraMoveAuto(), top - 19);

    if (Is_matchScene_dispTouchButton()) DrawCoachButton(g, Get_matchScene_touchButtonSebF());
}

void GameManager::Update_matchInfo(int matchInfoType, int touchType) {
    if (touchType == MATCHINFO_TOUCHTYPE_CLICK) return Click(*this, matchInfoType);
    if (matchInfoType != MATCHINFO_TYPE_FASTMODE) return;
    // The first press opens a talk, which would swallow the release.
    const bool pressed = touchType == MATCHINFO_TOUCHTYPE_ON;
    paramI_[PARAMI_MATCHINFO_FASTMODE] =
        pressed && apdat_->CheckAlreadyEvent(AppData::EVENT_INIT_MATCH_BUTTONTOUCH_FAST);
    if (pressed) ExplainOnce(AppData::EVENT_INIT_MATCH_BUTTONTOUCH_FAST);
}

int GameManager::GetCameraMoveFastModeValue() const {
    const int speed = MATCHINFOFASTMODE_DATA[paramI_[PARAMI_MATCHINFO_FASTMODE]];
    return Is_matchScene_dispTouchButton() ? std::max(speed / COACH_SLOW_DOWN, 1) : speed;
}

bool GameManager::Is_matchScene_dispTouchButton() const {
    return IsState(STATE_P11_MATCH_MAIN) &&
           (GetStep() <= STEP_MAIN_P13_CATCHER_CATCH || IsStep(STEP_MAIN_P20_MAIN_DEFFENCE) ||
            (IsStep(STEP_MAIN_P30_BALL_RETURN) && CheckFlag(FLAG_REMATCH_BATTER)));
}

bool GameManager::Is_matchScene_dispDigestButton() const {
    const bool betweenBatters = IsStep(STEP_MAIN_P41_TERNCHANGE) ||
                                (IsStep(STEP_MAIN_P30_BALL_RETURN) && !CheckFlag(FLAG_REMATCH_BATTER));
    return betweenBatters && !Is_watchModeFullOnly();
}

int GameManager::Get_matchScene_touchButtonSebF() const {
    if (paramI_[PARAMI_RESERVE_INSTRUCTION]) return COACH_RESERVED;
    if (IsUserChance()) return COACH_CHANCE;
    return IsUserPinch() ? COACH_PINCH : COACH_CALM;
}

bool GameManager::Is_matchScene_moveInstructionWindow() const {
    return GetStep() >= STEP_MAIN_P02_BATTER_SETUP && GetStep() <= STEP_MAIN_P11_PITCHER_SETUP;
}

void GameManager::Proc_matchScene_moveInstructionWindow() {
    paramI_[PARAMI_RESERVE_INSTRUCTION] = 0;
    apdat_->Push(std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN,
                                           RodovoviMatchForm::STATE_RODOVOVI));
}

void GameManager::Push_matchResultWindow() {
    const TournamentData& tournament = Require(udat_->Get_matchTournamentData());
    const bool champions = GetScoreSum(0) > GetScoreSum(1) && tournament.IsTournamentFormal() &&
                           tournament.IsTournamentLastMatch();
    apdat_->Push(std::make_shared<SubForm>(champions ? SubForm::TYPE_FINISHMATCH_00_VICTORY
                                                     : SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH));
}

}  // namespace game
