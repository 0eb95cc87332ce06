/*
 * Gathers separate helpers for the boot and title screens, which share no state with one another.
 * The game of catch keeps its whole state in three arrays: SetBallMove plans a flight, and
 * Update_ball plays it and plans the next one itself. One SetBallMove has to come before the first
 * Update_ball, since the path divides by a flight time that starts at 0. The name entry may end
 * after SetName has returned, so its answer travels through a callback.
 */
#include "game/legacy/screens/shell_form_leftovers.h"

#include <algorithm>

#include "framework/app/canvas.h"
#include "framework/app/form_base.h"
#include "framework/base/graph.h"
#include "game/shell/app_data.h"
#include "game/shell/main_panel.h"
#include "game/shell/title_form.h"
#include "game/state/club/streaming_data.h"
#include "game/world/game_util.h"

namespace legacy::screens {
namespace {

constexpr std::array<int, 6> FLAG_TIME{4, 8, 12, 16, 26, 30};
constexpr int SHOTS_AT_FULL_SWING = 15;
constexpr int BOUNCE_EVERY = 5;
constexpr int FLIGHT_FRAMES = 20;
constexpr int BOUNCE_FLIGHT_FRAMES = 26;
constexpr int BOUNCE_FRAMES = 16;
constexpr float ARC_HEIGHT = 30;
constexpr float BOUNCE_HEIGHT = 14;
constexpr int EASING_EDGE = 60;
/// Tells the player when the name cannot be taken.
bool RefuseName(const std::string& text) {
    const auto refusal = game::StreamingData::GetInstance().RefusalOf(text);
    const auto& title = game::AppData::GetInstance().frmTitle_;
    if (refusal && title) title->Push(*refusal);
    // The refusal counts even when there is no title form to show it on.
    return refusal.has_value();
}

}  // namespace

// A negative d runs the range downwards, from 0 to d. For example, t = 5, d = 20 over 60 .. 180
// gives 60 + 5 * 120 / 20 = 90. The d = 0 case returns before the division.
float ClampedMap(float t, float d, float a, float b) {
    if (d > 0) {
        if (t < 0) return a;
        if (t > d) return b;
    } else if (d < 0) {
        if (t > 0) return a;
        if (t < d) return b;
    } else {
        return a;
    }
    return a + t * (b - a) / d;
}

void BootCatchBall::SetBallMove(const framework::Vector3D& startPos, int direct) {
    auto& p = paramI_;
    p[PARAMI_DIRECT] = direct;
    p[PARAMI_MOVECNT] = 0;
    // Counted before the test below, so the first throw is shot 1 and shots 5, 10 and so on
    // bounce. Those take 16 frames to the ground and 26 - 16 = 10 more to the glove.
    ++p[PARAMI_SHOTNUM];
    const bool bounce = p[PARAMI_SHOTNUM] % BOUNCE_EVERY == 0;
    p[PARAMI_IS_SPECIALSHOT] = bounce ? 1 : 0;
    p[PARAMI_MOVETYPE] = bounce ? BALL_MOVETYPE_BOUND : BALL_MOVETYPE_NO_BOUND;
    p[PARAMI_TIME_START_END] = bounce ? BOUNCE_FLIGHT_FRAMES : FLIGHT_FRAMES;
    p[PARAMI_TIME_START_CENTER] = bounce ? BOUNCE_FRAMES : FLIGHT_FRAMES;
    paramF_[PARAMF_HEIGHT] = bounce ? BOUNCE_HEIGHT : ARC_HEIGHT;
    const float endX = direct == TOWARD_CHARA2 ? CHARA2_X : CHARA1_X;
    paramV3_[PARAMV3_START] = startPos;
    paramV3_[PARAMV3_END].Set(endX, GLOVE_Y, 0);
    // The ball meets the ground two thirds of the way across.
    paramV3_[PARAMV3_CENTER].Set(startPos.x_ + (endX - startPos.x_) * 2 / 3, GLOVE_Y + 12, 0);
}

void BootCatchBall::Update_ball() {
    auto& p = paramI_;
    for (const int swing : {PARAMI_SWINGCNT_CHARA1, PARAMI_SWINGCNT_CHARA2})
        if (p[swing] > 0) --p[swing];

    const int n = p[PARAMI_MOVECNT];
    const int T = p[PARAMI_TIME_START_END];
    const int C = p[PARAMI_TIME_START_CENTER];
    const framework::Vector3D& S = paramV3_[PARAMV3_START];
    const framework::Vector3D& M = paramV3_[PARAMV3_CENTER];
    const framework::Vector3D& E = paramV3_[PARAMV3_END];
    framework::Vector3D& pos = paramV3_[PARAMV3_POS];
    const auto arc = [&](int time) {
        // The inner cast cuts the arc to whole pixels. Screen y grows downwards, so subtracting
        // the arc lifts the ball above the straight line.
        return static_cast<float>(
            static_cast<int>(game::GameUtil::GetParabolaValue(paramF_[PARAMF_HEIGHT], time, n)));
    };
    if (p[PARAMI_MOVETYPE] == BALL_MOVETYPE_NO_BOUND) {
        pos.Set(ClampedMap(n, T, S.x_, E.x_), S.y_ + n * ((E.y_ - S.y_) / T) - arc(T), 0);
    } else if (p[PARAMI_MOVETYPE] == BALL_MOVETYPE_BOUND && n <= C) {
        pos.Set(ClampedMap(n, C, S.x_, M.x_), S.y_ + n * ((M.y_ - S.y_) / C) - arc(C), 0);
    } else if (p[PARAMI_MOVETYPE] == BALL_MOVETYPE_BOUND) {
        // The second leg restarts its clock at the bounce: n = 16 still belongs to the first leg,
        // and n = 17 gives t = 1 of d = 10.
        const int t = n - C, d = T - C;
        pos.Set(ClampedMap(t, d, M.x_, E.x_), framework::Graph::Easing(M.y_, E.y_, d, t, EASING_EDGE), 0);
    }

    const int next = ++p[PARAMI_MOVECNT];
    const bool toward2 = p[PARAMI_DIRECT] == TOWARD_CHARA2;
    // The catcher's swing starts one update before the next throw: at 19 of 20 towards figure 2,
    // at 18 towards figure 1, whose throw follows at 19.
    if (next == (toward2 ? T - 1 : T - 2)) {
        p[toward2 ? PARAMI_SWINGCNT_CHARA2 : PARAMI_SWINGCNT_CHARA1] =
            p[PARAMI_SHOTNUM] < SHOTS_AT_FULL_SWING ? CHARA_SWING_TIME : CHARA_SWING_TIME - 1;
    }
    // The new flight starts where the ball is, so it does not jump, and 3 - direction swaps 1 and
    // 2. pos refers into paramV3_, so SetBallMove must not write the PARAMV3_POS slot while it
    // reads startPos.
    if (next >= (toward2 ? T : T - 1)) SetBallMove(pos, 3 - p[PARAMI_DIRECT]);
}

bool IsUse_continueGameData(const game::TitleForm& title) {
    return title.isUse_continueGameData_;
}

void NewGame(game::TitleForm& title) {
    title.NewGame(true);
}

std::optional<std::string> SetName(const std::string& firstName, const std::string& defaultName,
                                   int maxLength, bool /*createWindow*/, framework::FormBase& form,
                                   std::function<void(const std::string&)> onName) {
    if (RefuseName(firstName) || RefuseName(defaultName)) return "";
    // Held by shared pointer because the callback may write the name after this function has
    // returned.
    auto result = std::make_shared<std::optional<std::string>>();
    const std::string left = form.GetLeftSoftLabel(), right = form.GetRightSoftLabel();
    framework::Canvas& canvas = framework::Canvas::GetInstance();
    form.SetSoftLabel("", "");
    canvas.UpdateSoftLabel();
    // Gives the labels back on every way out, an exception included. It holds references, so left
    // and right must be declared before it.
    struct Restore {
        framework::FormBase& form;
        const std::string& left;
        const std::string& right;
        ~Restore() { form.SetSoftLabel(left, right); }
    } restore{form, left, right};
    auto panel = std::make_shared<game::MainPanel>(firstName, defaultName, maxLength);
    // Capturing panel keeps it alive as long as the callback exists. A cancelled or refused name
    // never reaches onName.
    panel->Show(canvas, [panel, result, onName = std::move(onName)](const std::optional<std::string>& name) {
        if (!name) return;
        if (RefuseName(*name)) return;
        *result = *name;
        if (onName) onName(*name);
    });
    return *result;
}

void TitleWalkers::Draw_titleAnime() {
    for (int k = 0; k < COUNT; ++k) zsort_mhobj[k] = {k, ta_data[k][HOBJP_PY]};
    for (int j = 0; j < COUNT - 1; ++j) {
        // Equal rows are not swapped directly, but a swap can carry one past another: y values 5,
        // 5, 3 end as figures 2, 1, 0, where a stable sort would give 2, 0, 1.
        for (int i = COUNT - 1; i > j; --i)
            if (zsort_mhobj[i][1] < zsort_mhobj[j][1]) std::swap(zsort_mhobj[i], zsort_mhobj[j]);
    }
}

int Draw_flag(int frame, int wait, int initAdd) {
    // Until wait has passed the flag rests at the phase initAdd gives. The last threshold is also
    // the cycle length: frame 25, wait 10 and initAdd 0 give t = 15, which is below 16, so step 3.
    const int t = (initAdd + std::max(frame - wait, 0)) % FLAG_TIME.back();
    for (size_t i = 0; i < FLAG_TIME.size(); ++i)
        if (t < FLAG_TIME[i]) return static_cast<int>(i);
    return static_cast<int>(FLAG_TIME.size()) - 1;
}

}  // namespace legacy::screens
