// How a member feels during a club activity: it sets the member's motion, and how often icons pop up.
#pragma once

#include "framework/base/array.h"
#include "game/forward.h"

namespace game {

class ActivityMood {
public:
    enum State {
        SCHOOLACTIVITYANIME_PSTATE_00_FEVER,
        SCHOOLACTIVITYANIME_PSTATE_01_GOOD,
        SCHOOLACTIVITYANIME_PSTATE_02_NORMAL,
        SCHOOLACTIVITYANIME_PSTATE_03_BAD,
        SCHOOLACTIVITYANIME_PSTATE_04_WAIT,
        SCHOOLACTIVITYANIME_PSTATE_MAX
    };
    static constexpr int ENDLESS = -1;

    /// One moment of the cheering animation.
    struct Look {
        int frame = 0;
        int faceFlag = 0;
        int lift = 0;
    };

    /// An applicant is far more likely to fall into a fever, until the first one.
    explicit ActivityMood(bool isApplicant) : applicantBoost_(isApplicant) {}

    void WaitFor(int frames);
    void PickAtRandom();
    void Tick() { ++count_; }
    bool HasEnded() const { return endTime_ != ENDLESS && count_ >= endTime_; }

    /// Icons may pop on the second frame of each loop of the motion.
    bool Is_schoolActivityAnime_effFrame() const;
    /// Per mille.
    int IconRate() const;
    int DrawIconNum() const;
    Look GetLook() const;

private:
    State state_ = SCHOOLACTIVITYANIME_PSTATE_04_WAIT;
    int count_ = 0;
    int endTime_ = ENDLESS;
    bool applicantBoost_;
};

}  // namespace game
