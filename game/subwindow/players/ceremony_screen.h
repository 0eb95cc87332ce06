#pragma once
// A ceremony in front of the school: the coach says a word, each student takes a turn, and a last message
// waits for the player. Holding the decide key hurries it along.

#include "game/subwindow/players/student_marks.h"

namespace game {

class CeremonyScreen : public SubScreen {
public:
    void Update() final;
    void Draw(Graphics& g) final;

protected:
    enum State { OPENING, GREETING, PAUSE, TURNS, CLOSING };

    struct Programme {
        Point size;
        int bgm;
        const char* title;
        const char* coachLine;
        const char* opening;
        /// Its placeholder is the number of turns.
        const char* closing;
        /// The frames of each step of a turn.
        Span<int> stepTimes;
    };

    static constexpr player_kit::Area STAGE{25, 21, 180, 80};
    static constexpr Point STAGE_MIDDLE{105, 93};
    static constexpr Point SCHOOL_DOOR{115, 73};
    static constexpr int PLATE_MID = 110;

    CeremonyScreen(SubForm& form, const Programme& programme) : SubScreen(form), programme_(programme) {}

    virtual int TurnCount() const = 0;
    /// After each count of the ceremony's clock.
    virtual void Tick() = 0;
    /// The step's time is up; false holds it.
    virtual bool LeaveStep(bool /*decided*/) { return true; }
    /// The screen closes afterwards.
    virtual void Conclude() = 0;

    virtual bool IsManagerWatching() const { return true; }
    virtual bool IsApplauding() const { return state_ == CLOSING && TurnCount() > 0; }
    virtual bool AwaitsKey() const { return IsOver(); }
    /// The student whose turn it is: on the stage, on the name plate, and in the box below.
    virtual void DrawActor(Graphics& g) const = 0;
    virtual void DrawPlate(Graphics& g) const = 0;
    virtual void DrawDetails(Graphics& g) const = 0;

    bool IsOver() const;
    bool IsStepOver() const { return stepCnt_ >= programme_.stepTimes[step_]; }
    /// From `from` to `to` in the course of the step.
    int Along(int from, int to) const;
    Point Along(Point from, Point to) const { return {Along(from.x, to.x), Along(from.y, to.y)}; }

    const Programme& programme_;
    State state_ = OPENING;
    int stateCnt_ = 0;
    int turn_ = 0;
    int step_ = 0;
    int stepCnt_ = 0;

private:
    /// True when the player has confirmed the last message.
    bool Advance(bool decided);
    /// True when the last turn has ended.
    bool AdvanceTurn(bool decided);
    void DrawStage(Graphics& g) const;
};

}  // namespace game
