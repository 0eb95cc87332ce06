// TrainingData: what the students are seen doing while a training runs.
#include "game/state/players/training_data.h"
#include "game/world/player.h"

namespace game {
namespace {

using Step = TrainingData::AnimeStep;
using Steps = SmallList<Step, 12>;

/// A motion, the way it faces, and whether the figure wears its glove.
struct Motion {
    int seb;
    int direct8;
    int direct4;
    // Off unless a motion asks for it, as throwing and fielding do.
    bool glove = false;

    constexpr Step At(int frame, int time, int jumpHeight = 0) const {
        // The order is that of AnimeStep's entries, with the time before the frame, unlike the
        // parameters. The PRACTICE_ANIMEIDX_ constants index into it.
        return {seb, direct8, direct4, time, frame, glove, jumpHeight};
    }

    /// Frames 0, 1, 2... for the given times, `rounds` times over.
    constexpr Steps Play(Span<int> times, int rounds = 1) const {
        // Times {4, 4} over two rounds give the frames 0, 1, 0, 1. Steps holds twelve entries at
        // most, and four times over three rounds already fill it.
        Steps steps;
        for (int i = 0; i < rounds * times.Size(); ++i)
            steps.Add(At(i % times.Size(), times[i % times.Size()]));
        return steps;
    }
};

// Works on its own copy of the steps, so SPRINT can begin two different animations.
constexpr Steps Then(Steps steps, const Step& last) {
    steps.Add(last);
    return steps;
}

constexpr int LEFT = Player::DIRECT_DOWN_LEFT;
constexpr int RIGHT = Player::DIRECT_DOWN_RIGHT;
// The two directions differ here: plain right among the eight, down right among the four.
constexpr Motion SWING = {Player::SEB_CHARA_SWING1, Player::DIRECT_RIGHT, RIGHT};
constexpr Motion BUNT = {Player::SEB_CHARA_BUNT, Player::DIRECT_RIGHT, RIGHT};
constexpr Motion RUN = {Player::SEB_CHARA_RUN, LEFT, LEFT};
constexpr Motion SLIDE = {Player::SEB_CHARA_SLIDING, LEFT, LEFT};
constexpr Motion CHEER = {Player::SEB_CHARA_CHEER, LEFT, LEFT};
constexpr Motion THROW = {Player::SEB_CHARA_THROW, LEFT, LEFT, true};
constexpr Motion FIELD_LEFT = {Player::SEB_CHARA_DEFENCE, LEFT, LEFT, true};
constexpr Motion FIELD_RIGHT = {Player::SEB_CHARA_DEFENCE, RIGHT, RIGHT, true};
// Two rounds of four steps, which leaves room for the closing step that Then adds.
constexpr Steps SPRINT = RUN.Play({2, 2, 2, 2}, 2);

/// By PRACTICETYPE_.
constexpr Array<Steps, 11> PRACTICE_ANIME_DATA = {
    SWING.Play({7, 1, 1, 15}),
    RUN.Play({4, 4, 4, 4}, 2),
    THROW.Play({7, 2, 2, 15}),
    Steps{FIELD_LEFT.At(0, 15), FIELD_LEFT.At(1, 4), FIELD_LEFT.At(0, 6), FIELD_RIGHT.At(0, 15),
          FIELD_RIGHT.At(1, 4), FIELD_RIGHT.At(0, 6)},
    Then(SPRINT, SLIDE.At(0, 18)),
    Then(SWING.Play({10, 1}), BUNT.At(1, 20)),
    SWING.Play({2, 1, 1, 4}, 3),
    THROW.Play({2, 2, 2, 4}, 3),
    Then(SPRINT, CHEER.At(1, TrainingData::PRACTICE_JUMP_TIME, TrainingData::PRACTICE_JUMP_H)),
    RUN.Play({52}),
    CHEER.Play({8, 8}, 3),
};

// Where an animation stands at a given update.
struct Moment {
    Step step;
    int tick;  ///< Within the step.
};

Moment MomentOf(const TrainingData& training, int updateCnt) {
    // The practice type is used directly as an index, so it must be one of the eleven rows.
    const Steps& steps = PRACTICE_ANIME_DATA[training.practiceType_];
    const int sumTime = training.Get_training_animeSumTime();
    // The remainder makes the animation loop. A sum of zero would mean dividing by zero, so it
    // stays at the first step.
    int tick = sumTime > 0 ? updateCnt % sumTime : 0;
    int index = 0;
    // Uses up whole steps until the rest fits into one. For times of 7, 1, 1 and 15, update 32
    // leaves 8 of the 24; taking off 7 and 1 gives step 2 at tick 0. As the tick starts below the
    // sum, the index can't run past the last step.
    while (tick >= steps[index][TrainingData::PRACTICE_ANIMEIDX_TIME])
        tick -= steps[index++][TrainingData::PRACTICE_ANIMEIDX_TIME];
    return {steps[index], tick};
}

}  // namespace

// The length of one loop, in the same unit as `updateCnt`.
int TrainingData::Get_training_animeSumTime() const {
    int sum = 0;
    for (const Step& step : PRACTICE_ANIME_DATA[practiceType_]) sum += step[PRACTICE_ANIMEIDX_TIME];
    return sum;
}

TrainingData::AnimeStep TrainingData::Get_training_animeDataAry(int updateCnt) const {
    return MomentOf(*this, updateCnt).step;
}

// Counts from 0 again at the start of each step, not of the whole animation.
int TrainingData::Get_training_animeCnt(int updateCnt) const {
    return MomentOf(*this, updateCnt).tick;
}

// Picks one entry of the current step; the index is one of PRACTICE_ANIMEIDX_.
int TrainingData::Get_training_animeData(int practiceAnimeIndex, int updateCnt) const {
    return Get_training_animeDataAry(updateCnt)[practiceAnimeIndex];
}

}  // namespace game
