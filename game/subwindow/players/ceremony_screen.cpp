/*
 * Drives a ceremony through its states on a frame clock, while a subclass supplies the programme,
 * the turns and their drawing. Update calls Advance once or several times per frame; Advance
 * leaves a timed state when its frames are up and hands TURNS to AdvanceTurn, which counts steps
 * within turns. The last state waits for a key, after which Conclude runs and the form is popped.
 * The programme is held by reference and must outlive the screen.
 */
#include "game/subwindow/players/ceremony_screen.h"

#include "game/world/game_util.h"
#include "resources/rodovovi_event.h"

namespace game {
namespace {

using namespace player_kit;

// A marker and not a time: Advance does not compare it, because TURNS ends when AdvanceTurn says
// so.
constexpr int UNTIL_LAST_TURN = -1;
/// Frames, by state.
constexpr Array<int, 5> STATE_TIME = {10, 30, 10, UNTIL_LAST_TURN, 10};
constexpr int HELD_STEPS = 3;
constexpr int BOX_Y = 120;
constexpr Point MANAGER{160, 84};
constexpr Point COACH{178, 90};

}  // namespace

void CeremonyScreen::Update() {
    if (form_.frame_ == 1) apdat_.PlayBgm(programme_.bgm);
    // The key is read once per frame, so while it is held a single press is passed to as many as
    // three steps. The loop stops at the confirmation, which keeps Tick from running on a finished
    // ceremony.
    const int steps = canvas_.CheckKeyState(Canvas::KEY_SELECT) ? HELD_STEPS : 1;
    const bool decided = DecidePressed();
    bool confirmed = false;
    for (int i = 0; i < steps && !confirmed; ++i) confirmed = Advance(decided);
    if (!confirmed && !apdat_.IsPushSoftLabel(AppData::SOFT_SKIP)) return;
    Conclude();
    form_.Pop();
}

// Tick runs after the counters have moved and before the state can change. CLOSING has no
// successor: its counter keeps growing, and from frame 10 on the answer is simply whether the
// player decided.
bool CeremonyScreen::Advance(bool decided) {
    ++stateCnt_;
    if (state_ == TURNS) ++stepCnt_;
    Tick();
    if (state_ == TURNS ? !AdvanceTurn(decided) : stateCnt_ < STATE_TIME[state_]) return false;
    if (state_ == CLOSING) return decided;
    state_ = static_cast<State>(state_ + 1);
    stateCnt_ = 0;
    return false;
}

// LeaveStep is asked only once the step's time is up, and a refusal leaves stepCnt_ growing. With
// 2 turns of 3 steps, the sixth step's end brings turn_ to 2 and returns true. An empty ceremony
// passes at once, but may be drawn before that, hence the check of turn_ in the drawing code.
bool CeremonyScreen::AdvanceTurn(bool decided) {
    if (TurnCount() == 0) return true;
    if (!IsStepOver() || !LeaveStep(decided)) return false;
    stepCnt_ = 0;
    if (++step_ < programme_.stepTimes.Size()) return false;
    step_ = 0;
    return ++turn_ == TurnCount();
}

bool CeremonyScreen::IsOver() const {
    return state_ == CLOSING && stateCnt_ >= STATE_TIME[CLOSING];
}

int CeremonyScreen::Along(int from, int to) const {
    return GameUtil::RateConvert(stepCnt_, 0, programme_.stepTimes[step_], from, to, true);
}

void CeremonyScreen::Draw(Graphics& g) {
    const Point size = programme_.size;
    const Area box{6, BOX_Y, size.x - 12, size.y - BOX_Y - 4};
    const Window window(g, size, programme_.title);
    DrawStage(g);
    DrawBox(g, box);
    if (state_ != TURNS) {
        Write(g, state_ == CLOSING ? SubForm::LT(programme_.closing, TurnCount()) : programme_.opening,
              size.x / 2, box.y + box.h / 2, {.size = 11, .anchor = CENTER, .room = box.w - 24});
    } else if (turn_ < TurnCount()) {
        DrawBand(g, {STAGE.x, PLATE_MID - 8, STAGE.w, 17});
        DrawPlate(g);
        DrawDetails(g);
    }
    if (AwaitsKey()) form_.Draw_btmCursor(g, size.x - 18, size.y - 13);
    AddShowTouch(IsOver());
}

void CeremonyScreen::DrawStage(Graphics& g) const {
    DrawPicture(g, EventPack(), RESRODOVOVIEVENT_IMG_BACK05, STAGE.x, STAGE.y);
    const ClipScope clip(g, STAGE.x + 2, STAGE.y + 2, STAGE.w - 4, STAGE.h - 4);
    const int pose = IsApplauding() ? Player::SEB_CHARA_APPLAUSE : Player::SEB_CHARA_WALK;
    const int frame = IsApplauding() ? 1 - GestureFrame(form_.frame_) : 0;
    if (IsManagerWatching())
        udat_.Draw_manager(g, MANAGER.x, MANAGER.y, Player::DIRECT_DOWN_LEFT, pose, frame, 0);
    udat_.Draw_teacher(g, COACH.x, COACH.y, Player::DIRECT_DOWN_LEFT, pose, frame, 0);
    if (state_ == GREETING) DrawBalloon(g, programme_.coachLine, {COACH.x - 10, COACH.y});
    if (state_ == TURNS && turn_ < TurnCount()) DrawActor(g);
}

}  // namespace game
