// Shows a special training as it runs. value1_ is 1 when the cheer was paid for.
#include <algorithm>

#include "game/state/players/player_personality_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"
#include "game/subwindow/players/training_run.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace player_kit;

using namespace training_ground;

// Shows the run and hands it the decide key. Update passes the key's held and pressed states to
// run_, which moves through its phases and counts, and the window is popped when Frame returns
// true. Draw only reads run_: phase_ picks what is on view, count_ times what belongs to a phase,
// and form_.frame_ times what moves throughout. Members and their table columns both take their
// place from SlotFeet, so each figure stands over its own meters.
constexpr Point SIZE{WINDOW_WIDTH, 193};

// DrawTable reads rows_ from 0 up to this count without asking its size, so the run must supply at
// least seven rows.
constexpr int TRAININGANIME_DISP_ELEMENTNUM = 7;
// The height is seven rows of ROW_HEIGHT plus a pixel of border above and below: 7 * 12 + 2 = 86.
// A change to the row count or the row height has to be carried over here.
constexpr Area TABLE{5, 103, 230, 86};
constexpr int ROW_HEIGHT = 12;
// The inside of the bar. DrawProgress puts the frame one pixel outside it, and DrawBanner keeps
// clear of that frame.
constexpr Area PROGRESS_BAR{178, 27, 50, 3};
/// Pixels left clear between the finish banner and the frame of the progress bar.
constexpr int BANNER_GAP = 2;
constexpr int METER_DIGITS = RESRODOVOVICOM_SEB_NUMBER17;
constexpr int GAIN_DIGITS = RESRODOVOVICOM_SEB_NUMBER16;
/// Pixels kept clear between a gain and the figure of its meter: three, between their dark outlines, read as
/// one crowded figure.
constexpr int GAIN_GAP = 4;

/// The back row comes first.
constexpr struct {
    Point feet;
    int direction;
} CHEERLEADERS[] = {{{70, 72}, Player::DIRECT_DOWN_RIGHT},
                    {{218, 72}, Player::DIRECT_DOWN_LEFT},
                    {{65, 88}, Player::DIRECT_DOWN_RIGHT},
                    {{223, 88}, Player::DIRECT_DOWN_LEFT}};

// Draws one member at the practice. Study has a drawing of its own; every other practice looks up
// the step of its animation for `tick`, and the step supplies pose, directions, gear and jump.
void DrawPractice(Graphics& g, const TrainingData& training, PlayerData& member, Point feet, int tick) {
    if (training.practiceType_ == TrainingData::PRACTICETYPE_STUDY) {
        return Player::Draw_schoolStudy2(g, feet.x, feet.y, tick, member);
    }
    const TrainingData::AnimeStep step = training.Get_training_animeDataAry(tick);
    // Decided by the step and not by the practice, so gear can change in the course of one
    // animation.
    int flags = step[TrainingData::PRACTICE_ANIMEIDX_GLOVEINFO] == 1 ? Player::FLAG_NOTDISP_HELMET
                                                                     : FIGURE_WITHOUT_GEAR;
    if (training.practiceType_ == TrainingData::PRACTICETYPE_GLADCHEER) flags |= Player::FLAG_FACE_GLAD;
    const float jump =
        GameUtil::GetParabolaValue(step[TrainingData::PRACTICE_ANIMEIDX_AY], TrainingData::PRACTICE_JUMP_TIME,
                                   training.Get_training_animeCnt(tick));
    // The shadow stays at the feet while only the figure is lifted by the jump, which is what
    // makes the jump read as height.
    Player::Draw_shadow(g, feet.x, feet.y);
    Player::Draw_subWindow(
        g, feet.x, feet.y - static_cast<int>(jump), member, step[TrainingData::PRACTICE_ANIMEIDX_SEB],
        step[TrainingData::PRACTICE_ANIMEIDX_DIRECT8], step[TrainingData::PRACTICE_ANIMEIDX_DIRECT4],
        step[TrainingData::PRACTICE_ANIMEIDX_ANIMEINDEX], member.IsLeftHandPlayer(), flags);
}

// An empty main row keeps its place in the table but gets no label. A level subject has to return
// before the last two calls, since its id counts in another list than PARAM_STATUS_NAME.
void DrawRowLabel(Graphics& g, Subject subject, int mid) {
    if (subject.IsNone()) return;
    if (subject.IsLevel()) return PlayerData::Draw_lvParamStr_andExp(g, 9, mid - 5, subject.id, LEFT);
    PlayerData::Draw_paramStatusIcon_mini(g, 8, mid - 4, subject.id);
    Write(g, PlayerData::PARAM_STATUS_NAME[subject.id], 19, mid, {.color = NAVY, .room = 38});
}

// Draws one cell: the meter, the figure on its right and the gain on its left. `center` is the
// middle of the member's column and `mid` that of the row. The run does the counting up in
// gain.shown, so the cell merely follows it.
void DrawGain(Graphics& g, Subject subject, const TrainingRun::Gain& gain, const PlayerData& member,
              int center, int mid) {
    // Experience is measured against what gain.level needs for the next level, so the bar's full
    // length changes with the level. A parameter has a fixed scale.
    const int fill = subject.IsLevel() ? PlayerData::Get_barRate_param(
                                             gain.shown, {0, PlayerData::Get_nextLvUpExp(gain.level)})
                                       : PlayerData::Get_barRate_param(gain.shown);
    UserData::Draw_meter(g, center - 25, mid - 3, UserData::METERTYPE_PLAYER_TRAINING, fill,
                         PlayerData::Get_meterColorIndex(subject.type, subject.id));
    if (subject.IsLevel()) {
        // The batter level is not looked up among the member's defence aptitudes; it gets the
        // normal mark.
        const int aptitude = subject.id == PlayerData::LVPARAMIDX_BATTER
                                 ? PlayerData::DEFFENCE_SPECIALINFO_01_NORMAL
                                 : member.Get_deffence_specialInfo(subject.id);
        DrawIcon(g, SubForm::ICON_DEFFENCE_SPECIALTY, aptitude, center + 2, mid + 1);
        DrawNumber(g, gain.level, center + 26, mid, RIGHT, DIGITS_LEVEL);
    } else if (subject.id == PlayerData::PARAM_STATUS_04_BALLSPEED) {
        // In the meter's own figures, as the others: the tiny ones stood no taller than the small letters of
        // its unit, and its 0 read as an o. The speed and its unit take most of the meter, so while the gain
        // stands at the meter's left a speed that would come closer to it than GAIN_GAP takes the narrower
        // figures of the same height: in the usual ones "+1" stood against the 114 of 114km/h.
        AppData& apdat = AppData::GetInstance();
        // The same condition as the early return below, turned round. The two must agree, or the
        // speed would make room for a gain that isn't drawn, or run into one that is.
        const bool gainShown = gain.figureAdd > 0 && gain.announced;
        // The "+" is reckoned as wide as a 0. With digits five pixels wide, "+1" would take 5 + 5
        // + 4 = 14, which leaves the speed 38 of the 52 pixels.
        const int gainWidth = gainShown ? apdat.NumImageWidth(g, GAIN_DIGITS, gain.figureAdd) +
                                              apdat.NumImageWidth(g, GAIN_DIGITS, 0) + GAIN_GAP
                                        : 0;
        apdat.Draw_speedValue(g, center + 26, mid - 3, PlayerData::Get_ballSpeed_fromParam(gain.shown),
                              METER_DIGITS, RIGHT, 52 - gainWidth);
    } else {
        DrawNumber(g, gain.shown, center + 26, mid + 1, RIGHT, METER_DIGITS);
    }
    if (gain.figureAdd <= 0 || !gain.announced) return;
    // At rest the gain stands on the meter's rows, its top on the meter's top, and hops above it: two pixels
    // higher, it stood over the meter's top rim and into the row above.
    const int hop = static_cast<int>(GameUtil::GetParabolaValue(3, 6, gain.announcedCnt));
    AppData::GetInstance().Draw_plusValue(g, center - 26, mid - 3 - hop, gain.figureAdd, GAIN_DIGITS, LEFT,
                                          AppData::NUMFRAME_PLUS, 0);
}

class TrainingRunScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        // An uncheered run leaves the music as it is. After a cheered one, the preparing window
        // decides on its own first frame whether this music goes on.
        if (form_.frame_ == 1 && run_.cheered_) apdat_.PlayBgm(RESSOUND_SND_BGM_MATCH_B_NORMAL);
        if (run_.Frame(canvas_.CheckKeyState(Canvas::KEY_SELECT), DecidePressed())) form_.Pop();
    }

    // Later calls paint over earlier ones: the ground lies under the cheerleaders, they under the
    // members, and the banner comes after the table.
    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "特別練習");
        DrawGround(g);
        if (run_.cheered_) DrawCheerleaders(g);
        for (const int slot : run_.slots_) DrawMember(g, slot);
        DrawProgress(g);
        if (run_.combination_) DrawCombination(g, *run_.combination_);
        if (run_.training_.Is_oneTraining()) DrawOnlookers(g);
        DrawTable(g);
        // Relies on the order of Phase: the comparison takes in the finish and every phase after
        // it, so the banner stays up to the end.
        if (run_.phase_ >= TrainingRun::FINISHANIME) DrawBanner(g);
        if (run_.IsFinished()) {
            // IsFinished holds from the moment count_ reaches the length of END, so the difference
            // starts the cursor's animation at 0 and is never negative.
            SubForm::Draw_btmCursor(g, 222, 92,
                                    run_.count_ - TrainingRun::TRAINING_NEWVER_ANIME[TrainingRun::END]);
        }
        AddShowTouch(run_.IsFinished());
    }

private:
    void DrawCheerleaders(Graphics& g) const {
        for (const auto& [feet, direction] : CHEERLEADERS) {
            // A constant 0 holds the cheerleaders still once the run is finished.
            UserData::Draw_cheerAnime(g, feet.x, feet.y, UserData::CHEER_CHARAID_WOMAN, direction,
                                      run_.IsFinished() ? 0 : form_.frame_, UserData::CHEER_ANIME_SEBF2);
        }
    }

    void DrawMember(Graphics& g, int slot) const {
        PlayerData& member = Require(SlotMember(slot));
        const Point feet = SlotFeet(slot);
        if (run_.HasAura(slot)) {
            Player::Draw_aura(g, feet.x, feet.y, form_.frame_, false,
                              run_.cheered_ ? PlayerData::AURAID_BLUE : PlayerData::AURAID_RED);
        }
        // The practice moves only during the meter phase. Before and after it, tick 0 holds the
        // animation's first step.
        DrawPractice(g, run_.training_, member, feet, run_.phase_ == TrainingRun::METER ? run_.count_ : 0);
        DrawSweat(g, member, feet, form_.frame_, Player::DIRECT_DOWN_RIGHT);
        if (run_.IsRecovery()) {
            const TrainingRun::Recovery& recovery = run_.recoveries_[slot];
            // Multiplied before dividing, as integer division would otherwise drop the fraction:
            // 45 of 60 gives 75, not 0. Recovery::max starts at 1, so an unplanned entry doesn't
            // divide by zero.
            UserData::Draw_meter(g, feet.x + 13, feet.y - 12, UserData::METERTYPE_PHYSICAL_MINI,
                                 recovery.shown * 100 / recovery.max);
        }
        // With nobody to speak, speaker_ is NOBODY, -1, which equals no slot, so neither balloon
        // needs a further test.
        if (slot == run_.speaker_ && run_.phase_ == TrainingRun::AURA_FUKIDASHI)
            DrawBalloon(g, "がんばるぞ!", feet);
        if (slot == run_.speaker_ && run_.IsFinished()) DrawBalloon(g, "かんぺき!", feet);
        // Row 0 is the main subject, and only its level-up is marked over the member.
        if (run_.rows_[0].gains[slot].levelledUp) {
            GamePack().DrawSeb(g, feet.x, feet.y + 7, RESRODOVOVI_SEB_EFFECT_LVUP,
                               GestureFrame(form_.frame_));
        }
    }

    // Empty before the meter phase, in proportion during it and full afterwards. With a planned
    // length of 120, count 30 fills 30 * 50 / 120 = 12 pixels. The cap keeps a phase that outlasts
    // its plan inside the frame, and the test of meterTime_ keeps out a division by zero.
    void DrawProgress(Graphics& g) const {
        const Area& bar = PROGRESS_BAR;
        int filled = run_.phase_ > TrainingRun::METER ? bar.w : 0;
        if (run_.phase_ == TrainingRun::METER && run_.meterTime_ > 0) {
            filled = std::min(run_.count_ * bar.w / run_.meterTime_, bar.w);
        }
        DrawPanel(g, {bar.x - 1, bar.y - 1, bar.w + 2, bar.h + 2}, NAVY, WHITE);
        if (filled > 0) Fill(g, {bar.x, bar.y, filled, bar.h}, YELLOW);
    }

    void DrawCombination(Graphics& g, const TrainingCombiData& combination) const {
        DrawBand(g, {6, 48, 45, 51});
        // Each entry is an index into playerPersonalityData_, and the icons stand 14 pixels apart.
        for (int i = 0; i < combination.combiData_.Size(); ++i) {
            DrawIcon(g, SubForm::ICON_PERSONALITY,
                     apdat_.playerPersonalityData_[combination.combiData_[i]].icon_, 7 + 14 * i, 60);
        }
        Write(g, PlayerData::PARAM_STATUS_NAME[combination.Get_add_playerStatusId()], 29, 76,
              {.color = WHITE, .anchor = CENTER, .room = 42});
        apdat_.Draw_parsent(g, 40, 85, combination.Get_add_playerStatusValue(), DIGITS_GOLD, RIGHT);
        DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, 40, 89 + GestureFrame(form_.frame_));
    }

    void DrawOnlookers(Graphics& g) const {
        const bool cheering = run_.phase_ == TrainingRun::AURA_FUKIDASHI;
        // The cheer takes count_ and so begins with the phase; outside it the staff member holds
        // frame 0.
        DrawStaff(g, cheering ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK, cheering ? run_.count_ : 0);
        if (run_.IsFinished()) DrawBalloon(g, "おみごと!", SlotFeet(2));
    }

    void DrawTable(Graphics& g) const {
        DrawPanel(g, TABLE, WHITE);
        for (int index = 0; index < TRAININGANIME_DISP_ELEMENTNUM; ++index) {
            const TrainingRun::Row& row = run_.rows_[index];
            const int top = TABLE.y + 1 + index * ROW_HEIGHT;
            const int mid = top + 5;
            if (index % 2 == 0) Fill(g, {TABLE.x + 1, top, TABLE.w - 2, ROW_HEIGHT}, PITCHING_TINT);
            DrawRowLabel(g, row.subject, mid);
            for (int slot = 0; slot < SLOT_NUM; ++slot) {
                const int center = SlotFeet(slot).x;
                // gains has an entry for every slot, but only those in slots_ take part. The
                // others get an empty meter, so that Require isn't asked for a member who may not
                // be there and the columns stay complete.
                if (!row.subject.IsNone() && run_.slots_.Contains(slot)) {
                    DrawGain(g, row.subject, row.gains[slot], Require(SlotMember(slot)), center, mid);
                } else {
                    UserData::Draw_meter(g, center - 25, mid - 3, UserData::METERTYPE_PLAYER_TRAINING, 0);
                }
            }
        }
    }

    /// Over the middle member, moved left as far as it takes to leave the progress bar in view.
    void DrawBanner(Graphics& g) const {
        constexpr int RISE = 14, TOP = 23;
        const int time = TrainingRun::TRAINING_NEWVER_ANIME[TrainingRun::FINISHANIME];
        // The banner climbs RISE pixels over the phase and then rests: at count 5 of 15 it has
        // risen 5 * 14 / 15 = 4. The clip hides whatever is still below the band, so it seems to
        // come out of its lower edge.
        const int risen = run_.phase_ == TrainingRun::FINISHANIME ? run_.count_ * RISE / time : RISE;
        const Image* banner = GamePack().GetImage(RESRODOVOVI_IMG_SUBWINDOW_TRAINING_FINISH);
        const int width = banner ? banner->GetWidth() : 0;
        // The furthest right that the centre may stand. Taking width - width / 2 gives the larger
        // half of an odd width: 81 pixels need 41, so the centre stops at 178 - 1 - 2 - 41 = 134.
        const int clearOfBar = PROGRESS_BAR.x - 1 - BANNER_GAP - (width - width / 2);
        const ClipScope band(g, 0, TOP, SIZE.x, 25);
        DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_TRAINING_FINISH,
                            std::min(SlotFeet(MIDDLE_SLOT).x, clearOfBar), TOP + 2 + RISE - risen);
    }

    // Built together with the screen, so form_.value1_ must be set before that. The corner comes
    // from the same SIZE as the window, which keeps the run's positions in step with what is drawn
    // here.
    TrainingRun run_{form_, form_.value1_ == 1, Window::Corner(SIZE)};
};

}  // namespace

std::unique_ptr<SubScreen> MakeTrainingRunScreen(SubForm& form) {
    return std::make_unique<TrainingRunScreen>(form);
}

}  // namespace game
