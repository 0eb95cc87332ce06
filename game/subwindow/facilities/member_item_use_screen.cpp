// One kind of item rains on a member, whose gains then count up. They are written when the player goes on.
#include <algorithm>

#include "game/state/players/skill_data.h"
#include "game/subwindow/facilities/item_marks.h"
#include "game/subwindow/facilities/item_use_sequence.h"
#include "game/ui/loop_frame.h"
#include "resources/common.h"

namespace game {
namespace {

using namespace facility_kit;

// The icon is placed by its left edge, 8 px left of the x of 120 that the burst and the feet
// share. That is half of its 16 px cell, so it falls in line with the member.
constexpr Point DROP_START{112, 74};
constexpr Point DROP_END{112, 104};
constexpr Point BURST{120, 110};
constexpr Point FEET{120, 129};
constexpr int DROP_TIME = 10;
/// From the last item's start.
constexpr int RECOVERY_DELAY = 30;
constexpr int LVUP_MARK_TIME = 48;

// How much was gained decides the thanks. Experience counts for less than stats.
constexpr int EXP_PER_POINT = 10;
constexpr int IMPRESSED_POINTS = 50;
constexpr int MOVED_POINTS = 100;

/// One level or stat that the item raises.
struct Row {
    // Tells what id means: the index of a level when true, of a stat when false.
    bool isLevel = false;
    int id = 0;
    /// The stat, or the experience toward the next level.
    int shown = 0;
    // Used by level rows; it stays 0 in a stat's row.
    int shownLevel = 0;
    /// What the item gives, as it is handed to the member.
    int gain = 0;
    /// What the line counts up: the experience the member's aptitude lets him keep, or the stat's gain.
    int kept = 0;
    // The part of kept that is not yet in shown. For a stat, shown + uncounted - kept therefore
    // remains the value before the item: 44 + 6 - 10 = 40.
    int uncounted = 0;
    // Steps left of the level-up mark, 0 when there is none.
    int levelUpFrames = 0;

    /// The gain in the figure that the line shows: km/h for ball speed, as the other windows show it.
    int ShownGain() const { return isLevel ? kept : StatFigureGain(id, shown + uncounted - kept, kept); }
};

// Planned once when the screen is made. Afterwards only shown moves, from start to end.
struct Recovery {
    /// In percent of the maximum.
    int rate = 0;
    // Used as a divisor by the meter, so it must not be 0.
    int max = 1;
    int start = 0;
    int end = 0;
    int shown = 0;
};

// Init works out the gains, Step plays them on the copies in rows_ and recovery_, and Apply hands
// them to the member. Until then the member's own values stay as they were, so the animation can
// be changed without touching what is given.
class MemberItemUseScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // This list fixes the rows and their order. The lists asked for each unit below are
        // matched to it by position, so they need the same raises in the same order.
        for (const ParamUp& raise : item_.Get_paramUpList_player(nullptr)) {
            const int id = raise.paramId;
            rows_.Add(raise.type == ItemData::PARAMUPTYPE_LVPARAM
                          ? Row{true, id, member_.Get_exp(id), member_.Get_lv(id)}
                          : Row{false, id, member_.Get_paramStatus(id)});
        }
        for (int unit = 0; unit < units_; ++unit) {
            const Vector<ParamUp> raises = item_.Get_paramUpList_player(&member_, &item_, unit);
            // Skills are applied to each unit before adding, so rounding happens for each. Three
            // units of 5 experience at 150 percent give 7 each, 21 in all, where 15 at once would
            // give 22.
            for (int i = 0; i < rows_.Size(); ++i) rows_[i].gain += WithSkills(rows_[i], raises[i].value);
        }
        for (Row& row : rows_) {
            row.kept = row.isLevel ? member_.Get_storedExp(row.id, row.gain) : row.gain;
            row.uncounted = row.kept;
        }
    }

    void Update() override {
        // Step may run several times in one update, so it has to advance the animation by exactly
        // one step and must not write to the member.
        if (sequence_.Update([this](bool skip) { Step(skip); })) Apply();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 230, 183, 0, SubForm::LT("アイテム使用中"));
        DrawHeader(g, 60);
        apdat_.DrawBox(g, 9, 76, 231, 220);
        DrawStage(g);
        DrawGains(g);
        sequence_.DrawPrompt(g, 218, 209);
    }

private:
    Recovery PlanRecovery() const {
        const int rate = std::max(units_, 0) * item_.playerRecoverRate_;
        // At least 1, which keeps the range of the clamp below in order and the meter's divisor
        // above 0.
        const int max = std::max(member_.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX], 1);
        const int start = member_.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL];
        // Three units at 10 percent make a rate of 30. With a maximum of 80 and a start of 50 the
        // end is 50 + 24 = 74; from 70 it would stop at 80. The meter begins at start.
        return {rate, max, start, std::clamp(start + rate * max / 100, 1, max), start};
    }

    // Decides the effect, the longer throw phase and the write in Apply alike, so the three agree.
    bool Recovers() const { return recovery_.rate >= 1; }

    int WithSkills(const Row& row, int value) const {
        // The eating skill scales the value first, as a percentage, for levels and stats. A stat
        // then also passes through the member's personal skills, which get the scaled value.
        if (member_.Is_equipSkill(SkillData::EFFTYPE_PERSONAL_EATING))
            value = value * SkillData::Get_skillValue(SkillData::EFFTYPE_PERSONAL_EATING) / 100;
        return row.isLevel ? value : member_.Get_personalSkill_addValue(row.id, value);
    }

    void Step(bool skip) {
        // Counts down before CountUp can set a new mark, so a fresh mark keeps its full time in
        // this step.
        for (Row& row : rows_) row.levelUpFrames = std::max(row.levelUpFrames - 1, 0);
        // Frame 1 occurs once in the phase. Testing the phase alone would start every effect again
        // at each step.
        if (sequence_.GetPhase() == ItemUseSequence::THROW && sequence_.Frame() == 1) Drop();
        if (sequence_.GetPhase() != ItemUseSequence::COUNT) return;
        // The last step of the phase takes whatever is left, so the rows end on their full gain
        // even if the shares did not add up to it.
        for (Row& row : rows_) CountUp(row, skip || sequence_.Frame() >= sequence_.Length());
        // Follows the frame rather than adding shares: from 50 to 74, frame 15 of 30 shows 62.
        recovery_.shown =
            recovery_.start + (recovery_.end - recovery_.start) * sequence_.Frame() / sequence_.Length();
    }

    // Starts the effects of all units at once and spreads them by their waits. With an interval of
    // 4, the third item waits 8 frames and its burst 18, when the item has landed.
    void Drop() const {
        for (int unit = 0; unit < units_; ++unit) {
            const int wait = unit * interval_;
            SubForm::AddEffectIconMove(AppData::EFID_SUBWINDOW_ICON_MOVE, DROP_START.x, DROP_START.y,
                                       DROP_END.x, DROP_END.y, SubForm::ICON_ITEMDATA, item_.id_, wait,
                                       DROP_TIME, 0);
            SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, BURST.x, BURST.y, wait + DROP_TIME, 0);
            SubForm::AddEffectAnime(AppData::EFID_SUBWINDOW_SUB_ITEMUSENUM, 0, 0, wait, 0);
        }
        if (!Recovers()) return;
        const int wait = (units_ - 1) * interval_ + RECOVERY_DELAY;
        SubForm::AddEffectAnime(AppData::EFID_RECOVER_PHYSICAL, DROP_END.x + 8, DROP_END.y + 16, wait, 0);
        SubForm::AddEffectAnime(AppData::EFID_SOUND_SE, 0, 0, wait, RESSOUND_SND_SE_PURIN_A);
    }

    void CountUp(Row& row, bool toTheEnd) {
        // The added 1 makes up for the rounding, so small gains move too and the count fits into
        // the phase. With 30 steps, a gain of 100 goes up by 4 a step and is done in 25, a gain of
        // 10 by 1 in 10.
        const int share =
            toTheEnd ? row.uncounted : std::min(row.kept / sequence_.Length() + 1, row.uncounted);
        row.shown += share;
        row.uncounted -= share;
        // A row at the highest level goes on counting experience but does not level up.
        if (!row.isLevel || row.shownLevel >= PlayerData::LV_MAX2) return;
        const int needed = PlayerData::Get_nextLvUpExp(row.shownLevel);
        if (row.shown < needed) return;
        // The surplus carries over: 95 shown and a share of 10 against 100 needed leave 5 toward
        // the next level.
        row.shown -= needed;
        ++row.shownLevel;
        row.levelUpFrames = LVUP_MARK_TIME;
        apdat_.PlayJingle(RESSOUND_SND_SE_LEVELUP);
    }

    void Apply() {
        for (const Row& row : rows_) {
            if (row.isLevel) {
                // Takes the whole gain; kept serves the count on the screen.
                member_.Add_exp(row.id, row.gain);
            } else {
                member_.Add_paramStatus(row.id, row.gain);
            }
        }
        if (Recovers()) {
            const int max = member_.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX];
            // Gets the full percentage of the maximum, not the clamped difference that the meter
            // showed.
            member_.Add_schoolPhysical(max * recovery_.rate / 100, false);
        }
        member_.Record_itemDropNum(item_, units_);
        // Keeps the number chosen within what is held: 5 chosen with 3 held becomes 3. The record
        // above uses units_, which this does not change.
        item_.value1_ = std::min(item_.value1_, HeldNum(item_));
        form_.Pop();
    }

    const char* Thanks() const {
        int points = 0;
        // Each row is divided by itself, so 9 experience count for nothing. A level's 300 and a
        // stat's 25 make 30 + 25 = 55 points, enough for the middle answer.
        for (const Row& row : rows_) points += row.isLevel ? row.gain / EXP_PER_POINT : row.gain;
        // The member's favorite item earns the warmest thanks whatever it gave.
        if (points >= MOVED_POINTS || member_.favor_itemDataId_ == item_.id_) return "感動した!";
        return points >= IMPRESSED_POINTS ? "すごいね!" : "ありがとう!";
    }

    void DrawHeader(Graphics& g, int y) const {
        constexpr int COUNT_RIGHT = 227;
        DrawHeaderBar(g, 9, y, 222);
        SubForm::Draw_schoolYear(g, 13, y + 2, member_.paramI_[PlayerData::PARAMI_SCHOOLYEAR]);
        DrawHeading(g, member_.GetFullName(), 36, y + 2, 115);
        // The icon stands left of a right-aligned count, so it moves with the digits of both
        // numbers: 3 of 10 takes three. Both are static members of SubForm, which this screen
        // reads but does not set.
        const int digits = AppData::GetFig(SubForm::itemUseNum_) + AppData::GetFig(SubForm::itemUseSum_);
        SubForm::Draw_icon(g, COUNT_RIGHT - 28 - DIGIT_WIDTH * digits, y, SubForm::ICON_ITEMDATA, item_.id_);
        apdat_.Draw_divValue(g, COUNT_RIGHT, y + 3, SubForm::itemUseNum_, SubForm::itemUseSum_, DIGITS_NORMAL,
                             RIGHT, 1);
    }

    void DrawStage(Graphics& g) const {
        DrawImage(g, RESRODOVOVI_IMG_CLUBROOM, 12, 79);
        DrawFigureWithShadow(g, member_, FEET,
                             sequence_.IsFinished() ? Cheering(sequence_.FramesFinished()) : Pose{});
        UserData::Draw_meter(g, FEET.x + 17, FEET.y - 26, UserData::METERTYPE_PITCHERPHYSICAL,
                             recovery_.shown * 100 / recovery_.max);
        // Only the first row's level-up shows above the head. The thanks use the same room and
        // wait until the mark has run out.
        if (const int mark = rows_.IsEmpty() ? 0 : rows_[0].levelUpFrames; mark > 0) {
            CommonPack().DrawSeb(g, FEET.x, FEET.y - 30, RESCOM_SEB_EF_LVUP, LoopFrame(mark, 12, 6));
        } else if (sequence_.IsFinished()) {
            SubForm::DrawFukidashi(g, SubForm::LT(Thanks()), FEET.x, FEET.y - 40);
        }
    }

    void DrawGains(Graphics& g) const {
        constexpr int TOP = 135, HEIGHT = 82, LINE = 18;
        Fill(g, 12, TOP, 216, HEIGHT, PANEL_CYAN);
        // Few rows keep the full 18 px, more are squeezed to fit: four rows get 18, six get 82 / 6
        // = 13. The inner maximum avoids a division by zero when the item raises nothing.
        const int pitch = std::min(LINE, HEIGHT / std::max(rows_.Size(), 1));
        for (int i = 0; i < rows_.Size(); ++i) {
            const Row& row = rows_[i];
            // Centers the block of rows in the panel. Two rows of 18 leave 46 px, so the first
            // middle is 135 + 23 + 9 = 167 and the second 185.
            const int middle = TOP + (HEIGHT - pitch * rows_.Size()) / 2 + pitch * i + pitch / 2;
            row.isLevel ? DrawLevelLine(g, row, middle) : DrawStatLine(g, row, middle);
            sequence_.DrawGain(g, row.ShownGain(), 216, middle - 5);
        }
    }

    void DrawLevelLine(Graphics& g, const Row& row, int middle) const {
        PlayerData::Draw_lvParamStr(g, 20, middle - 6, row.id);
        if (row.id == PlayerData::LVPARAMIDX_BATTER) {
            PlayerData::Draw_paramStatusIcon_mini(g, 44, middle - 5, PlayerData::PARAM_STATUS_01_MEAT);
        } else {
            SubForm::Draw_icon(g, 43, middle - 5, SubForm::ICON_DEFFENCE_SPECIALTY,
                               member_.Get_deffence_specialInfo(row.id));
        }
        // At least 1, as it divides the experience for the meter.
        const int needed = std::max(PlayerData::Get_nextLvUpExp(row.shownLevel), 1);
        DrawImage(g, RESRODOVOVI_IMG_LEVEL_LABEL, 56, middle - 4);
        DrawNumber(g, DIGITS_GOLD, row.shownLevel, 71, middle - 5, LEFT);
        UserData::Draw_meter(g, 90, middle - 4, UserData::METERTYPE_PLAYER_TRAINING, row.shown * 100 / needed,
                             PlayerData::Get_meterColorIndex(TrainingData::PARAMID_LV + row.id));
    }

    static void DrawStatLine(Graphics& g, const Row& row, int middle) {
        // Caps the drawn figure and its meter alone; row.shown may run past the maximum.
        const int value = std::min(row.shown, PlayerData::PARAMSTATUS_MAXVALUE);
        PlayerData::Draw_paramStatusIcon(g, 22, middle - 8, row.id);
        PlayerData::Draw_paramStatusStr(g, 41, middle - 6, row.id,
                                        PlayerData::COLOR_PARAMSTATUS_STR_WHITE_SHADOW, 47);
        UserData::Draw_meter(g, 90, middle - 4, UserData::METERTYPE_PLAYER_TRAINING,
                             PlayerData::Get_barRate_param(value), PlayerData::Get_meterColorIndex(row.id));
        // The speed's unit stands in the room before the gain, clear of the meter.
        DrawStatFigure(g, DIGITS_NORMAL, row.id, value, 173, middle - 5, true);
    }

    PlayerData& member_ = Require(form_.playerData_);
    ItemData& item_ = Require(form_.itemData_);
    // Taken once, because Apply changes value1_ while the effects, the rows and the record all
    // have to mean the same number.
    const int units_ = item_.value1_;
    const int interval_ = ItemUseSequence::ThrowInterval(units_);
    Recovery recovery_ = PlanRecovery();
    // Fields are initialized in the order they are declared, and this one reads units_, interval_
    // and, through Recovers(), recovery_, so it has to come after them. The throw phase lasts 12
    // frames beyond the last landing (10 + 12) or, with recovery, beyond the start of its effect
    // (30 + 12). Three units at an interval of 4 with recovery take 8 + 42 = 50.
    ItemUseSequence sequence_{{10, (units_ - 1) * interval_ + (Recovers() ? 42 : 22), 10, 6, 10, 30, 5}};
    Vector<Row> rows_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMemberItemUseScreen(SubForm& form) {
    return std::make_unique<MemberItemUseScreen>(form);
}

}  // namespace game
