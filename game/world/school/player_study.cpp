// Player: a lesson in the school building. Three phases of work or dozing, repeated while homework lasts.
#include <algorithm>

#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/study_timing.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// Percent chance that a phase is spent working.
constexpr int SCHOOLSTUDY_STUDY_NORMALRATE = 80;
constexpr int DILIGENCE_PER_PHASE = 33;
/// Weights of a normal, a bad and a good result: with no diligence, and with 100.
constexpr Array<Array<int, 3>, 2> SCHOOLSTUDY_RESULT_DATA = {{40, 60, 0}, {60, 0, 40}};
/// Cleverness by result: {at the easiest practice, at the hardest}.
constexpr Array<Array<int, 2>, 3> CLEVERNESS_GAIN = {{5, 2}, {3, 1}, {7, 3}};
constexpr int HARDEST_PRACTICE = 4;
constexpr int GAIN_WOBBLE_CHANCE = 50;
constexpr int MOST_GAIN = 20;

// Homework, while working and while dozing: updates per unit, and an update's chance in 1000 of an extra one
constexpr Array SCHOOLSTUDY_STUDYTYPE_HOMEWORK_TERM = {30, 65};
constexpr Array HOMEWORK_INSIGHT_RATE = {5, 2};

/// Answers with the student's diligence.
int DrawPhases(Player& walker) {
    int diligence = 0;
    for (int phase = 0; phase < STUDY_PHASES; ++phase) {
        const bool works = Chance(SCHOOLSTUDY_STUDY_NORMALRATE);
        walker.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE1 + phase] =
            works ? Player::SCHOOLSTUDY_STUDYTYPE_NORMAL : Player::SCHOOLSTUDY_STUDYTYPE_SLEEP;
        if (works) diligence += DILIGENCE_PER_PHASE;
    }
    return diligence;
}

int DrawResult(int diligence) {
    Array<int, 3> weights;
    for (int i = 0; i < weights.Size(); ++i) {
        weights[i] = GameUtil::RateConvert(diligence, 0, 100, SCHOOLSTUDY_RESULT_DATA[0][i],
                                           SCHOOLSTUDY_RESULT_DATA[1][i], true);
    }
    return GameUtil::GetAryRateIndex2(weights);
}

int DrawGain(int result, bool hasHomework) {
    int gain = GameUtil::RateConvert(UserData::GetInstance().Get_practice_amountLv(), 0, HARDEST_PRACTICE,
                                     CLEVERNESS_GAIN[result][0], CLEVERNESS_GAIN[result][1], true);
    if (hasHomework) gain *= 2;
    return Chance(GAIN_WOBBLE_CHANCE) ? std::clamp(gain + GameUtil::Random(3) - 1, 0, MOST_GAIN) : gain;
}

/// True when this update finishes the last unit.
bool DoHomework(const Player& walker) {
    const int kind = StudyPhaseKind(walker);
    const int count = walker.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STATECNT];
    const bool insight = GameUtil::Random(1000) < HOMEWORK_INSIGHT_RATE[kind];
    if (!insight && count % SCHOOLSTUDY_STUDYTYPE_HOMEWORK_TERM[kind] != 1) return false;
    return --StudentOf(walker).paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] == 0;
}

}  // namespace

void Player::Init_schoolStudy() {
    Change_schoolStudyState(SCHOOLSTUDY_ANIME_00_WAIT);
    const bool hasHomework = StudentOf(*this).Is_haveHomework();
    const int drawn = DrawResult(DrawPhases(*this));
    const int result = hasHomework ? SCHOOLSTUDY_RESULT_GOOD : drawn;
    schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_RESULT] = result;
    schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_ADDPARAM] = DrawGain(result, hasHomework);
}

bool Player::Update_schoolStudy() {
    const int state = StudyState(*this);
    if (state == SCHOOLSTUDY_ANIME_00_NONE) return false;
    PlayerData& student = StudentOf(*this);
    const int count = ++schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_STATECNT];

    int next = state == SCHOOLSTUDY_ANIME_05_RESULT ? SCHOOLSTUDY_ANIME_00_NONE : state + 1;
    const bool onHomework = student.Is_haveHomework() && IsInStudyPhase(*this);
    if (onHomework && DoHomework(*this)) {
        next = SCHOOLSTUDY_ANIME_04_WAIT;
    } else if (count < StudyStateLength(*this)) {
        return false;
    } else if (onHomework && !IsTime(RodovoviForm::TIMEJUDGE_SELECTABLE_TENANT)) {
        next = SCHOOLSTUDY_ANIME_00_NONE;
    } else if (onHomework && next == SCHOOLSTUDY_ANIME_04_WAIT) {
        DrawPhases(*this);
        next = SCHOOLSTUDY_ANIME_01_PHASE1;
    }
    Change_schoolStudyState(next);
    if (next != SCHOOLSTUDY_ANIME_00_NONE) return false;

    student.Add_paramStatus(PlayerData::PARAM_STATUS_07_CLEVER,
                            schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_ADDPARAM]);
    if (!student.Is_haveHomework()) student.paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM_MAX] = 0;
    return true;
}

void Player::Change_schoolStudyState(int nextState) {
    schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_STATE] = nextState;
    schoolParamI_[SCHOOLPARAMI_SCHOOLSTUDY_STATECNT] = 0;
}

}  // namespace game
