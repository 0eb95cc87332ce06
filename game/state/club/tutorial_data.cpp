#include "game/state/club/tutorial_data.h"

#include <algorithm>

#include "framework/graphics/balloon_room.h"
#include "framework/graphics/graphics_scopes.h"
#include "framework/io/resource_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/table_line.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/player.h"
#include "resources/common.h"
#include "resources/rodovovi.h"
#include "resources/sound.h"

namespace game {
namespace {

constexpr int SLIDE_OUT_START = TutorialData::TUTORIAL_POPUP_DISAPPEAR_ANIME[0];
constexpr int SLIDE_OUT_END = TutorialData::TUTORIAL_POPUP_DISAPPEAR_ANIME[1];
constexpr int POPUP_TOP = RodovoviForm::TOPBAR_H + 16;
constexpr int ASSIST_REWARD = 1;

constexpr int FONT_SIZE = 10;
constexpr int TEXT_COLOR = OpaqueColor(0, 15, 115);
constexpr int FRAME_HEIGHT = 19;
constexpr int SPARKLE_FRAMES = 3;
constexpr int SPARKLE_FRAME_TIME = 3;

bool IsUnderWay(const TutorialData& step) {
    const int state = step.paramI_[TutorialData::PARAMI_STATE];
    return state == TutorialData::STATE_DISP || state == TutorialData::STATE_DISAPPEAR;
}

/// Puts the hint `progress` of `time` frames along its way in from the right edge.
void Slide(TutorialData& step, int progress, int time) {
    const int shown = TutorialData::TUTORIAL_POPUP_WIDTH * std::clamp(progress, 0, time) / time;
    step.shownWidth_ = shown;
    step.paramI_[TutorialData::PARAMI_PX] = GameView::GetInstance().GetGameWidth() - shown;
    step.paramI_[TutorialData::PARAMI_PY] = POPUP_TOP;
}

void AwaitDiscovery(TutorialData& step) {
    const AppData& apdat = AppData::GetInstance();
    if (!apdat.CheckTermScript(step.termsScript_discover_)) return;
    step.ChangeState(TutorialData::STATE_DISP);
    step.paramI_[TutorialData::PARAMI_STATECNT] = -step.delayTime_;
    Slide(step, 0, TutorialData::TUTORIAL_POPUP_MOVETIME);
    // A player who has already done it needs no hint.
    if (apdat.CheckTermScript(step.termsScript_finish_)) step.ChangeState(TutorialData::STATE_FINISH);
}

void AwaitGoal(TutorialData& step, int count) {
    AppData& apdat = AppData::GetInstance();
    Slide(step, count, TutorialData::TUTORIAL_POPUP_MOVETIME);
    if (count == 1) step.Chime(RESSOUND_SND_SE_DECIDE);
    if (!apdat.CheckTermScript(step.termsScript_finish_)) return;
    step.ChangeState(TutorialData::STATE_DISAPPEAR);
    step.Chime(RESSOUND_SND_SE_KIRAN2);
    UserData::GetInstance().Add_teamParam(UserData::TEAMPARAMID_ASSIST, ASSIST_REWARD);
}

void Leave(TutorialData& step, int count) {
    Slide(step, SLIDE_OUT_END - count, SLIDE_OUT_END - SLIDE_OUT_START);
    if (count >= SLIDE_OUT_END) step.ChangeState(TutorialData::STATE_FINISH);
}

/// The width that the frame gives the text.
int HintWidth(Graphics& g, const std::string& text) {
    // The text would end where the manager's hair begins, so the frame is that much wider and the text
    // starts that much further left.
    constexpr int GAP_TO_MANAGER = 4;
    const FontScope font(g, FONT_SIZE);
    return g.StringWidth(text) + GAP_TO_MANAGER;
}

void DrawHint(Graphics& g, const std::string& text, int width, int x, int y) {
    AppData& apdat = AppData::GetInstance();
    const FontScope font(g, FONT_SIZE);
    apdat.Draw_extendImg_yoko(g, Require(apdat.resRodovovi_).GetImage(RESRODOVOVI_IMG_TUTORIAL_FRAME),
                              x - width + 210, y + 3, width + 39, FRAME_HEIGHT, {0, 0, 16, 17},
                              {16, 0, 138, 17}, {154, 0, 6, 17});
    g.SetColor(TEXT_COLOR);
    g.DrawString(text, x - width + 230, y + 7, Graphics::ANCHOR_LEFT);
}

/// The manager looks out of the frame's right end.
void DrawManager(Graphics& g, int x, int y, bool cheers) {
    const ClipScope clip(g, x + 220, y - 1, 40, FRAME_HEIGHT);
    UserData& udat = UserData::GetInstance();
    if (cheers) {
        udat.Draw_manager(g, x + 238, y + 23, Player::DIRECT_DOWN_LEFT, Player::SEB_CHARA_CHEER, 1,
                          Player::FLAG_FACE_GLAD);
    } else {
        udat.Draw_manager(g, x + 238, y + 22, Player::DIRECT_DOWN_LEFT, Player::SEB_CHARA_WALK, 0, 0);
    }
}

void DrawReward(Graphics& g, int x, int y, int count) {
    SubForm::Draw_icon(g, x + 233, y - 3, SubForm::ICON_ASSIST_MEGAPHONE, 0);
    const int frame = count / SPARKLE_FRAME_TIME;
    if (frame >= SPARKLE_FRAMES) return;
    AppData& apdat = AppData::GetInstance();
    const ResourceManager& common = Require(apdat.resCom_);
    apdat.DrawSeb(g, x + 237, y + 11, common.GetSeb(RESCOM_SEB_EFFECT01),
                  common.GetImage(RESCOM_IMG_EFFECT01), frame);
}

/// From the frame's left end and the manager's hair, above the frame, to the view's edge and the frame's
/// foot, with the frame's anchor at (x, y).
platform::Rect Area(int width, int x, int y) {
    constexpr int TOP = -1, BOTTOM = 3 + FRAME_HEIGHT;
    const int left = x - width + 210;
    return {static_cast<float>(left), static_cast<float>(y + TOP),
            static_cast<float>(GameView::GetInstance().GetGameWidth() - left),
            static_cast<float>(BOTTOM - TOP)};
}

// The view is wider than the windows, so a window opened over the map stands beside the hint or over part of
// it: a hint cut by its edge, or peeking out beside it, waits out of sight until it closes.
bool IsCovered(Graphics& g, int width, int x, int y) {
    constexpr int MANAGER_RIGHT = 260;
    const platform::Rect area = Area(width, x, y);
    return framework::BalloonRoom::IsUnderWindow(g, area.x, area.y, x + MANAGER_RIGHT - area.x, area.height);
}

}  // namespace

TutorialData::TutorialData(const std::string& src) {
    Load(src);
}

void TutorialData::Load(const std::string& src) {
    TableLine line(src);
    id_ = line.NextInt();
    explain_ = line.NextText();
    termsScript_discover_ = line.NextScript();
    termsScript_finish_ = line.NextScript();
    delayTime_ = line.NextInt();
    saveDataVer_ = line.NextInt();
    flag_ = line.NextInt();
}

void TutorialData::Init() {
    paramI_ = {};
    shownWidth_.reset();
    chimeDue_.reset();
}

void TutorialData::NewGame() {
    Init();
}

void TutorialData::ChangeState(int state) {
    paramI_[PARAMI_STATE] = state;
    paramI_[PARAMI_STATECNT] = 0;
}

void TutorialData::Serialize(OutputStream& os) const {
    WriteInts(os, paramI_);
}

void TutorialData::Deserialize(InputStream& is) {
    ReadInts(is, paramI_);
    shownWidth_.reset();
}

void TutorialData::Update_tutorial() {
    Table<TutorialData>& steps = AppData::GetInstance().tutorialData_;
    // A hint keeps the screen until it is done. A step before it in the table that comes up meanwhile waits,
    // as the steps after it do: put first, it would push the hint aside unfinished, and the hint would come
    // back after it naming a step that the player had done while it was away.
    const TutorialData* current = nullptr;
    for (const TutorialData& step : steps) {
        if (step.Check(FLAG_NOTUSE) || !IsUnderWay(step)) continue;
        current = &step;
        break;
    }
    for (TutorialData& step : steps) {
        if (step.Check(FLAG_NOTUSE)) continue;
        if (current && &step != current) {
            // Waiting, its count runs on, as that of every step an update reaches.
            ++step.paramI_[PARAMI_STATECNT];
            continue;
        }
        current = nullptr;
        const int count = ++step.paramI_[PARAMI_STATECNT];
        switch (step.paramI_[PARAMI_STATE]) {
            case STATE_NONE: AwaitDiscovery(step); break;
            case STATE_DISP: AwaitGoal(step, count); break;
            case STATE_DISAPPEAR: Leave(step, count); break;
            default: break;
        }
        if (!IsUnderWay(step)) step.chimeDue_.reset();
        step.PlayDueChime();
        if (IsUnderWay(step)) return;
    }
}

void TutorialData::Chime(int sound) {
    chimeDue_ = sound;
    PlayDueChime();
}

// A hint that a window hides chimes once it comes out; one done and gone meanwhile, never.
void TutorialData::PlayDueChime() {
    if (!chimeDue_ || coveredAtRest_) return;
    AppData::GetInstance().PlaySe(*chimeDue_);
    chimeDue_.reset();
}

bool TutorialData::IsExist_tutorial() {
    for (const TutorialData& step : AppData::GetInstance().tutorialData_) {
        if (IsUnderWay(step) && step.paramI_[PARAMI_STATECNT] >= 0) return true;
    }
    return false;
}

void TutorialData::Draw_tutorialAll(Graphics& g) {
    for (TutorialData& step : AppData::GetInstance().tutorialData_) {
        if (!IsUnderWay(step)) continue;
        step.Draw_tutorial(g);
        return;
    }
}

bool TutorialData::IsMoving_tutorial() {
    for (const TutorialData& step : AppData::GetInstance().tutorialData_) {
        if (!IsUnderWay(step)) continue;
        const int count = step.paramI_[PARAMI_STATECNT];
        if (step.paramI_[PARAMI_STATE] == STATE_DISP) return count < TUTORIAL_POPUP_MOVETIME;
        return count > SLIDE_OUT_START;
    }
    return false;
}

int TutorialData::GetX() const {
    return shownWidth_ ? GameView::GetInstance().GetGameWidth() - *shownWidth_ : paramI_[PARAMI_PX];
}

void TutorialData::Draw_tutorial(Graphics& g) {
    const int x = GetX();
    const int y = paramI_[PARAMI_PY];
    const bool isDone = paramI_[PARAMI_STATE] == STATE_DISAPPEAR;
    const int width = HintWidth(g, explain_);
    const platform::Rect area = Area(width, x, y);
    // Where it comes to rest, so that it is known hidden before it begins to come in.
    coveredAtRest_ = IsCovered(g, width, GameView::GetInstance().GetGameWidth() - TUTORIAL_POPUP_WIDTH, y);
    if (IsCovered(g, width, x, y)) return;
    framework::BalloonRoom::NoteBubble(g, area.x, area.y, area.width, area.height);
    DrawHint(g, explain_, width, x, y);
    DrawManager(g, x, y, isDone);
    if (const auto& school = AppData::GetInstance().frmRodovovi_) school->CoverMap(g, area);
    if (isDone) DrawReward(g, x, y, paramI_[PARAMI_STATECNT]);
}

}  // namespace game
