/*
 * Plays one special training from the first pose to the results. The constructor settles the
 * outcome in advance: the combination, the aura, every gain and the script of pop-ups. Frame then
 * drives Step through the phases, which change only the figures on show. The students receive
 * their gains when the player confirms the last phase and Conclude runs, so a run abandoned
 * earlier leaves their parameters as they were.
 */
#include "game/subwindow/players/training_run.h"

#include <algorithm>

#include "game/state/facilities/param_up.h"
#include "game/state/players/skill_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/facilities/facility_kit.h"
#include "game/subwindow/players/screen_kit.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace training_ground;

// Out of 1000, so one training in twenty.
constexpr int AURA_PER_MILLE = 50;
/// The step of the count-up at which the stamina meters start to move.
constexpr int RECOVERY_DELAY = 12;

constexpr Array ROW_PARAMS = {PlayerData::PARAM_STATUS_01_MEAT,    PlayerData::PARAM_STATUS_02_POWER,
                              PlayerData::PARAM_STATUS_03_SPEED,   PlayerData::PARAM_STATUS_04_BALLSPEED,
                              PlayerData::PARAM_STATUS_05_CONTROL, PlayerData::PARAM_STATUS_06_BREAKINGBALL,
                              PlayerData::PARAM_STATUS_00_STAMINA, PlayerData::PARAM_STATUS_07_CLEVER};

// For slots taken from `slots_`, which a training needs filled; where a slot may be empty,
// SlotMember is asked instead.
PlayerData& Member(int slot) {
    return Require(SlotMember(slot));
}

int WithCombination(int gain, Subject subject, const TrainingCombiData& combination) {
    // Half as much again, rounded down: 7 becomes 10.
    if (subject.IsLevel()) return gain * 15 / 10;
    if (subject.id != combination.Get_add_playerStatusId()) return gain;
    const int hundredths = gain * (combination.Get_add_playerStatusValue() + 100);
    // The fraction becomes a chance of one more point. A gain of 7 with a bonus of 20 makes 840
    // hundredths: 8 for certain, and 9 in 40 cases of 100. As the result can differ from call to
    // call, it is worked out once and kept in `given`.
    return hundredths / 100 + (GameUtil::Random(100) < hundredths % 100 ? 1 : 0);
}

int HeroSlot() {
    for (int slot = 0; slot < SLOT_NUM; ++slot) {
        if (SlotMember(slot) && SlotMember(slot)->Is_heroData()) return slot;
    }
    return TrainingRun::NOBODY;
}

}  // namespace

TrainingRun::TrainingRun(SubForm& form, bool cheered, Point corner)
    : training_(ChosenTraining()), slots_(ActiveSlots()), cheered_(cheered), form_(form), corner_(corner) {
    // The order counts: PlanGains needs the combination and the aura, and PlanAnnouncements needs
    // the rows that PlanGains makes.
    FindCombination();
    GiveAura();
    PlanGains();
    PlanAnnouncements();
}

bool TrainingRun::IsRecovery() const {
    return training_.recoverValue_ > 0;
}

void TrainingRun::FindCombination() {
    if (!training_.Is_oneTraining()) combination_ = SlotCombination();
    // A combination found earlier still raises the gains; it just isn't reported again.
    if (!combination_ || combination_->state_ != TrainingCombiData::STATE_UNFINDED) return;
    combination_->ChangeState(TrainingCombiData::STATE_FINDED);
    form_.Push(player_kit::CombinationReport(*combination_));
}

void TrainingRun::GiveAura() {
    // A cheer gives the aura to all three, and then nothing is left to chance.
    if (cheered_) {
        // One bit for each slot: (1 << 3) - 1 is 7, which sets bits 0 to 2.
        auraFlags_ = (1 << SLOT_NUM) - 1;
        speaker_ = MIDDLE_SLOT;
        return;
    }
    if (GameUtil::Random(1000) < AURA_PER_MILLE) speaker_ = GameUtil::Random(SLOT_NUM);
    // The very first training shows what an aura is.
    if (AppData::GetInstance().CheckAlreadyEvent(AppData::EVENT_GAMEPLAY_FIRSTENTRY) &&
        UserData::GetInstance().paramI_[UserData::PARAMI_TRAINING_NUM] == 1) {
        // The hero takes precedence over a student already drawn by chance, and the middle slot is
        // the last resort, so this training is certain to have an aura.
        if (HeroSlot() != NOBODY) speaker_ = HeroSlot();
        if (speaker_ == NOBODY) speaker_ = MIDDLE_SLOT;
    }
    if (speaker_ != NOBODY) auraFlags_ = 1 << speaker_;
}

void TrainingRun::PlanGains() {
    // Row 0 is added even when the training has no main subject, because Counts compares the other
    // rows with it. If the main subject is cleverness or stamina, it appears a second time among
    // the rows below.
    rows_.Add({MainSubject(training_)});
    for (const int param : ROW_PARAMS) rows_.Add({{ParamUpTypes::PARAMUPTYPE_STATUSPARAM, param}});
    for (Row& row : rows_) {
        if (row.subject.IsNone()) continue;
        for (const int slot : slots_) {
            const PlayerData& member = Member(slot);
            const int id = row.subject.id;
            Gain& gain = row.gains[slot];
            gain.shown = row.subject.IsLevel() ? member.Get_exp(id) : member.Get_paramStatus(id);
            if (row.subject.IsLevel()) gain.level = member.Get_lv(id);
            gain.given = GainOf(row.subject, member, HasAura(slot));
            // For levels, the experience to count up on screen may differ from the amount given,
            // so the two are kept apart: `add` drives the display and `given` is what WriteGains
            // hands over.
            gain.add = gain.uncounted =
                row.subject.IsLevel() ? member.Get_storedExp(id, gain.given) : gain.given;
            gain.figureAdd =
                row.subject.IsLevel() ? gain.add : facility_kit::StatFigureGain(id, gain.shown, gain.add);
        }
    }
    if (!IsRecovery()) return;
    for (const int slot : slots_) PlanRecovery(slot);
}

// Each step rounds down, so their order affects the result. A level gain of 7 with a combination
// becomes 10, a skill value of 120 makes it 12, and a tired student gets 6.
int TrainingRun::GainOf(Subject subject, const PlayerData& member, bool aura) const {
    int gain = training_.Get_training_paramUpValue(subject.type, subject.id, &member, aura);
    if (combination_) gain = WithCombination(gain, subject, *combination_);
    if (member.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_GOOD_WORKER)) {
        gain = gain * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_GOOD_WORKER) / 100;
    }
    if (!subject.IsLevel()) gain = member.Get_personalSkill_addValue(subject.id, gain);
    return member.Is_tired(false) ? gain / 2 : gain;
}

void TrainingRun::PlanRecovery(int slot) {
    const PlayerData& member = Member(slot);
    Recovery& recovery = recoveries_[slot];
    // An aura restores half as much again: 30 percent becomes 45.
    recovery.percent = HasAura(slot) ? training_.recoverValue_ * 3 / 2 : training_.recoverValue_;
    // At least 1, since the clamp below needs its upper bound to be no lower than its lower one.
    // With a start of 40, a maximum of 120 and 45 percent, the end is 40 + 54 = 94.
    recovery.max = std::max(member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX], 1);
    recovery.start = recovery.shown = member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL];
    recovery.end = std::clamp(recovery.start + recovery.percent * recovery.max / 100, 1, recovery.max);
}

// Leaves out an empty main row and the later row that repeats the main subject. Without this, such
// a gain would be announced and written twice.
bool TrainingRun::Counts(int row) const {
    return row == 0 ? !rows_[0].subject.IsNone() : rows_[row].subject != rows_[0].subject;
}

// Each gain pops up towards the end of one loop of the practice.
void TrainingRun::PlanAnnouncements() {
    const int loopTime = training_.Get_training_animeSumTime();
    const int popUpTime = AppData::EFFECT_DATA[AppData::EFID_SUBWINDOW_TRAINING_PARAMUP][AppData::ED_END];
    for (int row = 0; row < rows_.Size(); ++row) {
        const Subject subject = rows_[row].subject;
        // Goes by the training's own value, without student or aura, so the same rows are
        // announced for everyone.
        if (!Counts(row) ||
            training_.Get_training_paramUpValue(subject.type, subject.id, nullptr, false) == 0)
            continue;
        // The pop-up starts early enough to finish with the loop: for a loop of 60 and a pop-up of
        // 20, wait 40, announce, wait 20.
        script_.Add({.wait = loopTime - popUpTime});
        script_.Add({.row = row});
        script_.Add({.wait = popUpTime});
        meterTime_ += loopTime;
    }
}

bool TrainingRun::Step(bool decided) {
    ++count_;
    const int length = TRAINING_NEWVER_ANIME[phase_];
    for (Row& row : rows_) {
        for (Gain& gain : row.gains) ++gain.announcedCnt;
    }
    if (phase_ == METER) Script();
    if (phase_ == CNTANIME) {
        CountUp();
        if (IsRecovery()) ShowRecovery();
    }

    if (length == UNTIL_QUEUE_IS_EMPTY ? !script_.IsEmpty() : count_ < length) {
        // Deciding moves the counter to the end rather than changing phase at once. The next step
        // passes the length, and CountUp and ShowRecovery then jump to their final figures. The
        // phase that waits for the script can't be cut short this way.
        if (decided && length != UNTIL_QUEUE_IS_EMPTY) count_ = length;
        return false;
    }
    // Once its length has passed, the last phase waits for the player. Conclude isn't guarded
    // against a second call, so stepping must stop when this returns true.
    if (phase_ == END) {
        if (decided) Conclude();
        return decided;
    }
    // Without a speaker the phase after WAIT has nobody to show and is passed over. The other
    // moves rely on the order of the Phase values.
    phase_ = phase_ == WAIT && speaker_ == NOBODY ? METER : static_cast<Phase>(phase_ + 1);
    count_ = 0;
    return false;
}

bool TrainingRun::Frame(bool held, bool pressed) {
    constexpr int HELD_STEPS = 4;
    for (int i = 0; i < (held ? HELD_STEPS : 1); ++i) {
        // A held key runs four steps a frame, but a press counts for the first alone, so one press
        // can't both cut a phase short and confirm the next.
        if (Step(pressed && i == 0)) return true;
    }
    return false;
}

void TrainingRun::Script() {
    if (script_.IsEmpty()) return;
    Command& command = script_.FirstElement();
    if (command.row != NOBODY) Announce(rows_[command.row]);
    // Each step takes one from the first command's wait, so a wait of 5 lasts five steps.
    // `command` refers into the queue and must not be used after the removal.
    if (--command.wait < 1) script_.RemoveElementAt(0);
}

void TrainingRun::Announce(Row& row) {
    constexpr Point OVERHEAD{0, -30};
    for (const int slot : slots_) {
        const Point at = corner_ + SlotFeet(slot) + OVERHEAD;
        Gain& gain = row.gains[slot];
        SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_TRAINING_PARAMUP, at.x, at.y, 0, row.subject.type,
                                row.subject.id, gain.figureAdd);
        gain.announced = true;
        gain.announcedCnt = 0;
    }
    AppData::GetInstance().PlaySe(RESSOUND_SND_SE_KIRAN2);
}

void TrainingRun::CountUp() {
    const int length = TRAINING_NEWVER_ANIME[CNTANIME];
    for (Row& row : rows_) {
        for (const int slot : slots_) {
            Gain& gain = row.gains[slot];
            const int step =
                count_ >= length ? gain.uncounted : std::min(gain.add / length + 1, gain.uncounted);
            gain.shown += step;
            gain.uncounted -= step;
            if (!row.subject.IsLevel()) {
                gain.shown = std::min(gain.shown, PlayerData::PARAMSTATUS_MAXVALUE);
            } else if (const int needed = PlayerData::Get_nextLvUpExp(gain.level);
                       gain.shown >= needed && gain.level < PlayerData::LV_MAX2) {
                // The shown experience counts from the start of the current level, so what the
                // level cost is taken off. At LV_MAX2 it stays as it is.
                gain.shown -= needed;
                ++gain.level;
                gain.levelledUp = true;
                AppData::GetInstance().PlayJingle(RESSOUND_SND_SE_LEVELUP);
            }
        }
    }
}

void TrainingRun::ShowRecovery() {
    for (const int slot : slots_) {
        const Point at = corner_ + SlotFeet(slot);
        // The counter is 1 for a single step of the phase, so the effect and the sound start once.
        if (count_ == 1) SubForm::AddEffectAnime(AppData::EFID_RECOVER_PHYSICAL, at.x, at.y, 0, 0);
        Recovery& recovery = recoveries_[slot];
        const int span = TRAINING_NEWVER_ANIME[CNTANIME] - RECOVERY_DELAY;
        // Stays at 0 for the first 12 steps and is held at `span` when the phase is cut short, so
        // the meter ends exactly at `end`. From 40 to 94, halfway shows 67.
        const int done = std::clamp(count_ - RECOVERY_DELAY, 0, span);
        recovery.shown = recovery.start + (recovery.end - recovery.start) * done / span;
    }
    if (count_ == 1) SubForm::AddEffectAnime(AppData::EFID_SOUND_SE, 0, 0, 0, RESSOUND_SND_SE_PURIN_A);
}

void TrainingRun::Conclude() {
    WriteGains();
    for (const int slot : slots_) Member(slot).Add_schoolPhysical(-training_.addTried_, false);
    // May already make the next level's training the chosen one, so the code below must keep to
    // `training_` and not ask ChosenTraining again.
    AdvanceCategory();
    for (const int slot : slots_) {
        PlayerData& member = Member(slot);
        ++member.trainingCategoryActNum_[training_.categoryIndex_];
        training_.Proc_learnSkill(member, HasAura(slot));
        training_.Proc_learnThrowBall(member, HasAura(slot));
        if (const int percent = recoveries_[slot].percent; percent > 0) {
            // The meter only displayed the recovery; this is where the student receives it, after
            // the effort of the training has been taken off.
            member.Add_schoolPhysical(member.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] * percent / 100,
                                      false);
        }
    }
}

void TrainingRun::WriteGains() {
    for (int index = 0; index < rows_.Size(); ++index) {
        if (!Counts(index)) continue;
        const Row& row = rows_[index];
        for (const int slot : slots_) {
            if (row.subject.IsLevel()) {
                Member(slot).Add_exp(row.subject.id, row.gains[slot].given);
            } else {
                Member(slot).Add_paramStatus(row.subject.id, row.gains[slot].given);
            }
        }
    }
}

void TrainingRun::AdvanceCategory() {
    UserData& udat = UserData::GetInstance();
    auto& category = udat.trainingP_[training_.categoryIndex_];
    const int done = ++category[UserData::TRAININGP_ACTNUM];
    // With 8 trainings to a level, the eighth raises it and the count starts again from 0. An
    // endless training goes on counting without rising.
    if (training_.categoryLvUpNum_ == TrainingData::TRAINING_LVUPNUM_INFINITY ||
        done < training_.categoryLvUpNum_)
        return;
    const int level = ++category[UserData::TRAININGP_LV];
    category[UserData::TRAININGP_ACTNUM] = 0;
    for (TrainingData& next : AppData::GetInstance().trainingData_) {
        // Only the first training of the new level is opened and reported. If the table has none,
        // the level has still gone up, but no report appears and the chosen training stays.
        if (next.categoryLv_ != level || next.categoryIndex_ != training_.categoryIndex_) continue;
        next.ChangeState(TrainingData::STATE_FINDED);
        const auto report = std::make_shared<SubForm>(SubForm::TYPE_REPORT);
        report->reportId_ = SubForm::REPORT_TRAINING_LVUP;
        report->trainingData_ = &next;
        form_.Push(report);
        // Makes the new training the current choice, so the training list opens with it marked.
        udat.paramI_[UserData::PARAMI_TRAINING_DATA] = next.id_;
        return;
    }
}

}  // namespace game
