/*
 * Keeps one member's mood as a state, a frame count and an end time, and derives motion, face and
 * icon chances from a table row per state. WaitFor and PickAtRandom start a mood and reset the
 * count; the owner then calls Tick once per frame and starts the next mood when HasEnded says so.
 * The queries read the current count without changing it, except that DrawIconNum rolls anew on
 * each call.
 */
#include "game/subwindow/school/activity_mood.h"

#include "game/subwindow/school/school_kit.h"
#include "game/world/game_util.h"

namespace game {
namespace {

struct Range {
    int min, max;

    // Dividing by 99 lets the highest roll reach max, but rounding down makes max rare. For {3, 9}
    // a roll of 50 gives 6, 98 gives 8 and only 99 gives 9.
    int Draw() const { return min + (max - min) * GameUtil::Random(100) / 99; }
};

struct MoodRules {
    int weight;
    Range loops;
    int iconRate;
    Range icons;
    // One loop of the motion, in frames
    int armsUpTime;
    int armsDownTime;
    int faceFlag;

    // Used as a divisor, so it must stay above zero. The waiting row has no arms-up time and
    // therefore needs its 10 frames of arms down.
    int LoopLength() const { return armsUpTime + armsDownTime; }
};

// Rows follow the order of State. The weights add up to 100, and waiting has 0, so it is not
// picked at random.
constexpr Array<MoodRules, ActivityMood::SCHOOLACTIVITYANIME_PSTATE_MAX> SCHOOLACTIVITYANIME_PSTATE_DATA = {
    {5, {3, 9}, 800, {1, 3}, 12, 10, Player::FLAG_FACE_GLAD},
    {22, {11, 26}, 225, {1, 2}, 4, 4, Player::FLAG_FACE_GLAD},
    {55, {8, 19}, 90, {1, 2}, 6, 6, 0},
    {18, {5, 13}, 45, {1, 1}, 10, 10, Player::FLAG_FACE_SURPRISE},
    {0, {1, 3}, 30, {1, 1}, 0, 10, 0},
};
constexpr int SCHOOLACTIVITYANIME_PSTATE_FEVER_JUMPHEIGHT = 12;
constexpr int SCHOOLACTIVITYANIME_PSTATE_FEVER_APPLICANTBOOST = 50;

}  // namespace

void ActivityMood::WaitFor(int frames) {
    state_ = SCHOOLACTIVITYANIME_PSTATE_04_WAIT;
    count_ = 0;
    endTime_ = frames;
}

void ActivityMood::PickAtRandom() {
    Array<int, SCHOOLACTIVITYANIME_PSTATE_MAX> weights;
    for (int i = 0; i < weights.Size(); ++i) weights[i] = SCHOOLACTIVITYANIME_PSTATE_DATA[i].weight;
    // Raises fever from 5 in 100 to 55 in 150 for an applicant.
    if (applicantBoost_)
        weights[SCHOOLACTIVITYANIME_PSTATE_00_FEVER] += SCHOOLACTIVITYANIME_PSTATE_FEVER_APPLICANTBOOST;
    state_ = static_cast<State>(GameUtil::GetAryRateIndex2(weights));
    if (state_ == SCHOOLACTIVITYANIME_PSTATE_00_FEVER) applicantBoost_ = false;

    const MoodRules& rules = SCHOOLACTIVITYANIME_PSTATE_DATA[state_];
    count_ = 0;
    // Lasts whole loops, so the motion isn't cut off halfway: 8 loops of the normal mood make 8 *
    // 12 = 96 frames.
    endTime_ = rules.loops.Draw() * rules.LoopLength();
}

bool ActivityMood::Is_schoolActivityAnime_effFrame() const {
    return count_ % SCHOOLACTIVITYANIME_PSTATE_DATA[state_].LoopLength() == 1;
}

int ActivityMood::IconRate() const {
    return SCHOOLACTIVITYANIME_PSTATE_DATA[state_].iconRate;
}

int ActivityMood::DrawIconNum() const {
    return SCHOOLACTIVITYANIME_PSTATE_DATA[state_].icons.Draw();
}

ActivityMood::Look ActivityMood::GetLook() const {
    const MoodRules& rules = SCHOOLACTIVITYANIME_PSTATE_DATA[state_];
    const int t = count_ % rules.LoopLength();
    const bool jumps = state_ == SCHOOLACTIVITYANIME_PSTATE_00_FEVER;
    return {
        t < rules.armsUpTime ? 1 : 0, rules.faceFlag,
        jumps ? window_kit::HopOffset(SCHOOLACTIVITYANIME_PSTATE_FEVER_JUMPHEIGHT, rules.armsUpTime, t) : 0};
}

}  // namespace game
