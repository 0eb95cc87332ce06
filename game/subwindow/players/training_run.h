#pragma once
// One special training from start to finish. The gains are worked out at the start, shown step by step, and
// written into the members' records only at the end.

#include "framework/base/array.h"
#include "framework/base/vector.h"
#include "game/subwindow/players/training_ground.h"

namespace game {

class TrainingRun {
public:
    enum Phase {
        WAIT,
        AURA_FUKIDASHI,
        WAIT_BEFORE_METER,
        METER,
        FINISHANIME,
        WAIT_BEFORE_COUNT,
        CNTANIME,
        END
    };

    static constexpr int UNTIL_QUEUE_IS_EMPTY = -1;
    /// Steps, by phase.
    static constexpr Array<int, 8> TRAINING_NEWVER_ANIME = {5, 20, 5, UNTIL_QUEUE_IS_EMPTY, 15, 10, 30, 10};
    static constexpr int NOBODY = -1;

    /// What one member gains in one subject.
    struct Gain {
        /// What the member's record will hold more, which is shown and counted up.
        int add = 0;
        /// What the line's figure rises by, which the "+" shows: ball speed's in km/h.
        int figureAdd = 0;
        /// What is handed to the record: experience is scaled by the member's aptitude on its way in.
        int given = 0;
        int shown = 0;
        int uncounted = 0;
        bool announced = false;
        int announcedCnt = 0;
        int level = 0;
        bool levelledUp = false;
    };

    struct Row {
        training_ground::Subject subject;
        Array<Gain, training_ground::SLOT_NUM> gains{};
    };

    /// A member's physical strength in a training that restores it.
    struct Recovery {
        int start = 0;
        int end = 0;
        int shown = 0;
        int percent = 0;
        int max = 1;
    };

    /// Trains the members in the slots at the chosen training. `form` is the window that reports are pushed
    /// over, and `corner` is where its figures' positions count from.
    TrainingRun(SubForm& form, bool cheered, Point corner);

    /// True when the training has just been concluded.
    bool Step(bool decided);
    /// One frame: four steps while the decide key is held, else one. A press acts once, on the first of
    /// them, so that a press during the count-up ends the count-up and leaves its result on view.
    bool Frame(bool held, bool pressed);

    bool IsFinished() const { return phase_ == END && count_ >= TRAINING_NEWVER_ANIME[END]; }
    bool HasAura(int slot) const { return (auraFlags_ >> slot & 1) != 0; }
    bool IsRecovery() const;

    TrainingData& training_;
    const Vector<int> slots_;
    const bool cheered_;
    TrainingCombiData* combination_ = nullptr;
    int speaker_ = NOBODY;
    /// The main subject, then every parameter.
    Vector<Row> rows_;
    Array<Recovery, training_ground::SLOT_NUM> recoveries_{};
    /// The planned length of the meter phase.
    int meterTime_ = 0;
    Phase phase_ = WAIT;
    int count_ = 0;

private:
    /// One entry of the queue that paces the meter phase: a wait, or the row whose gains pop up.
    struct Command {
        int wait = 0;
        int row = NOBODY;
    };

    void FindCombination();
    void GiveAura();
    void PlanGains();
    int GainOf(training_ground::Subject subject, const PlayerData& member, bool aura) const;
    void PlanRecovery(int slot);
    void PlanAnnouncements();
    /// False for an empty main row, and for the row that the main row repeats.
    bool Counts(int row) const;

    void Script();
    void Announce(Row& row);
    void CountUp();
    void ShowRecovery();

    void Conclude();
    void WriteGains();
    void AdvanceCategory();

    SubForm& form_;
    const Point corner_;
    int auraFlags_ = 0;
    Vector<Command> script_;
};

}  // namespace game
