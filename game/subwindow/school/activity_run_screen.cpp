// A club activity in progress: the members play, icons pop out of them, and the school points rise.
#include <algorithm>

#include "framework/base/graph.h"
#include "game/state/players/club_activity_data.h"
#include "game/state/players/skill_data.h"
#include "game/subwindow/school/activity_mood.h"
#include "game/subwindow/school/activity_stage.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace activity_stage;
using namespace school_kit;

// The order is the order of play and gives the index into ANIME_SA_MAIN. Draw and IsCelebrating
// compare steps with >=, so a new step must go in at its proper place, with its length added to
// the array.
enum {
    ANIME_SA_00_WAIT,
    ANIME_SA_01_METERANIME,
    ANIME_SA_015_WAIT,
    ANIME_SA_016_FINISHSTR,
    ANIME_SA_017_WAIT,
    ANIME_SA_02_WAIT,
    ANIME_SA_03_EFFADD_WAIT,
    ANIME_SA_035_WAIT,
    ANIME_SA_04_CNTANIME,
    ANIME_SA_05_WAIT,
};

// The hop of a school point's gain, and the frames from one hop to the next
constexpr int ANIME_SA_EFF_H = 10;
constexpr int ANIME_SA_EFF_TIME = 10;
constexpr int ANIME_SA_EFF_WAIT = 6;
// Length of each step in frames. The hop step lasts 10 + 3 * 6 = 28, enough for four hops that
// start 6 frames apart: the last starts after 18 frames and needs 10.
constexpr Array<int, 10> ANIME_SA_MAIN = {5,  200, 10, 14, 10, 10, ANIME_SA_EFF_TIME + 3 * ANIME_SA_EFF_WAIT,
                                          10, 15,  12};

constexpr int FAST_FORWARD = 3;
constexpr int APPLICANT_ICON_PERCENT = 130;
constexpr int RESULTS_BOX_BOTTOM = 217;

// The defaults describe one megaphone, which is why RollIcon can return {} for it. An item icon
// names only its kind and id and keeps the amount of 1.
struct Icon {
    int kind = SubForm::ICON_ASSIST_MEGAPHONE;
    int data = 0;
    int amount = 1;
};

/// A member's workList_ holds {parameter id, total gain}.
void RecordGain(PlayerData& member, int paramId, int amount) {
    // Adds to an existing entry for the parameter, so a member has at most one entry per parameter
    // added here.
    for (Vector<int>& gain : member.workList_) {
        if (gain[0] != paramId) continue;
        gain[1] += amount;
        return;
    }
    member.workList_.Add({paramId, amount});
}

class ActivityRunScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // The old values are kept for the count-up in DrawSchoolPoint. The gains themselves are
        // added in Conclude.
        for (int k = 0; k < UserData::RESEARCHP_MAX; ++k) before_[k] = udat_.Get_researchSchoolPoint_value(k);
        for (PlayerData* member : members_) {
            moods_.Add(ActivityMood(activity_.applicantList_.Contains(member)));
            Set_schoolActivityAnime_nextPState(moods_.LastElement());
            // Empties the gains of an earlier activity, which RecordGain would otherwise add to.
            // With other bonus types no gains are recorded here and the list is left alone.
            if (activity_.bonus_type_ == ClubActivityData::BONUSITEM_TYPE_PARAMUP) member->workList_.Clear();
        }
    }

    void Update() override {
        if (form_.frame_ == 1) apdat_.PlayBgm(RESSOUND_SND_BGM_UKIUKI);
        const bool held = canvas_.CheckKeyState(Canvas::KEY_SELECT);
        const bool pressed = DecidePressed();
        // While the meter runs, holding the key plays three frames per update, so 200 frames pass
        // in about 67 updates. Moods and icon rolls go through the same steps, so the fast run
        // skips none of them.
        const int steps = held && clock_.step == ANIME_SA_01_METERANIME ? FAST_FORWARD : 1;
        for (int i = 0; i < steps; ++i) {
            // Leaves at once, so that a fast-forward loop can't conclude the activity twice.
            if (Step(pressed)) return Conclude();
        }
    }

    void Draw(Graphics& g) override {
        const bool results = clock_.step >= ANIME_SA_02_WAIT;
        const int boxBottom = results ? RESULTS_BOX_BOTTOM : BOX_BOTTOM;
        DrawStage(g, activity_, boxBottom);
        if (IsCelebrating()) {
            DrawStaff(g, Player::SEB_CHARA_APPLAUSE, cheerCount_, Player::FLAG_FACE_GLAD);
        } else {
            DrawStaff(g, Player::SEB_CHARA_WALK, 0, 0);
        }
        for (int i = 0; i < std::min(CAST_SIZE, members_.Size()); ++i)
            DrawFigureWithShadow(g, *members_[i], CastX(i), GROUND_Y, PoseOf(i));

        if (!results) DrawProgress(g);
        for (int k = 0; results && k < UserData::RESEARCHP_MAX; ++k) DrawSchoolPoint(g, k);
        // Shows the cursor at the two points where the run waits for the player, and not before
        // the step's own time is up.
        if ((clock_.step == ANIME_SA_017_WAIT || clock_.IsLastStep()) && clock_.Overtime() >= 0) {
            SubForm::Draw_btmCursor(g, 224, boxBottom - 9, clock_.Overtime());
        }
        if (clock_.step == ANIME_SA_01_METERANIME) {
            AddHoldToDecide();
        } else {
            AddTapToDecide();
        }
    }

private:
    int Gain(int k) const { return activity_.addParam_schoolPoint_[k]; }
    bool IsCelebrating() const { return clock_.step >= ANIME_SA_03_EFFADD_WAIT; }

    /// True when the player has ended the run.
    bool Step(bool pressed) {
        // Taken before the clock moves, so a press is judged by the step in which it was made,
        // even after Skip.
        const int phase = clock_.step;
        ++clock_.count;
        for (int i = 0; i < members_.Size(); ++i) StepMember(i);
        if (clock_.IsAt(ANIME_SA_02_WAIT, 1)) apdat_.PlayJingle(RESSOUND_SND_JINGLE_HAPPY_SHORT);
        if (IsCelebrating()) ++cheerCount_;
        if (phase == ANIME_SA_03_EFFADD_WAIT) SkipEmptyGain();

        // The meter can be sped up but not skipped, as its frames are where icons are rolled. The
        // last step is left out because a press there ends the run through the return below.
        if (pressed && phase != ANIME_SA_01_METERANIME && phase != ANIME_SA_02_WAIT && !clock_.IsLastStep())
            clock_.Skip();
        // Without a press Settle isn't reached, so the finish sign stays until the player reacts.
        if (phase == ANIME_SA_017_WAIT && !pressed) return false;
        return clock_.Settle() && pressed;
    }

    void StepMember(int index) {
        ActivityMood& mood = moods_[index];
        mood.Tick();
        if (clock_.step == ANIME_SA_01_METERANIME && mood.Is_schoolActivityAnime_effFrame() &&
            GameUtil::Random(1000) < IconRate(index)) {
            PopIcons(index);
        }
        // Checked after the icon roll, so the last frame of a mood still counts for that mood.
        if (mood.HasEnded()) Set_schoolActivityAnime_nextPState(mood);
    }

    void Set_schoolActivityAnime_nextPState(ActivityMood& mood) const {
        constexpr int START_SPREAD = 30;
        switch (clock_.step) {
            // Waits for the first step's 5 frames plus 1 to 30 more, so the members don't all
            // start moving on the same frame.
            case ANIME_SA_00_WAIT: return mood.WaitFor(clock_.Length() + 1 + GameUtil::Random(START_SPREAD));
            case ANIME_SA_01_METERANIME: return mood.PickAtRandom();
            // Once the meter is full no new mood is picked: members finish the current one and
            // then wait without end.
            default: return mood.WaitFor(ActivityMood::ENDLESS);
        }
    }

    // The result is a chance in 1000 per loop of the motion. With a multiplier of 100, a normal
    // mood gives 90, and an applicant 90 * 130 / 100 = 117. An applicant in a fever reaches 1040,
    // which means an icon on every loop. The division rounds down at each stage.
    int IconRate(int index) const {
        constexpr int SKILL = SkillData::EFFTYPE_PERSONAL_PLAYBOY;
        int rate = activity_.bonus_iconAppearMulti_ * moods_[index].IconRate() / 100;
        if (members_[index]->Is_equipSkill(SKILL)) rate = rate * SkillData::Get_skillValue(SKILL) / 100;
        if (activity_.applicantList_.Contains(members_[index])) rate = rate * APPLICANT_ICON_PERCENT / 100;
        return rate;
    }

    Icon RollIcon() const {
        // The megaphone is rolled first, so the activity's own bonus gets only the remaining
        // share. Bonus types without a case here give a megaphone too.
        if (GameUtil::Random(100) < activity_.bonus_megaphoneRate_) return {};
        switch (activity_.bonus_type_) {
            case ClubActivityData::BONUSITEM_TYPE_PARAMUP: {
                const int paramId = activity_.Get_bonusInfo().dataId;
                return {SubForm::ICON_PLAYER_STATUS, paramId,
                        Graph::Easing(1, 3, 99, GameUtil::Random(100), 20)};
            }
            case ClubActivityData::BONUSITEM_TYPE_ITEM:
                return {SubForm::ICON_ITEMDATA, activity_.Get_bonusInfo().dataId};
            default: return {};
        }
    }

    void PopIcons(int index) {
        int wait = 0;
        for (int left = moods_[index].DrawIconNum(); left > 0; --left) {
            const Icon icon = RollIcon();
            if (index < CAST_SIZE) {
                ShowIcon(index, icon, wait);
                // Spaces one member's icons 2 to 5 frames apart, so they don't cover each other or
                // sound at once.
                wait += 2 + GameUtil::Random(4);
            } else if (icon.kind != SubForm::ICON_PLAYER_STATUS) {
                continue;  // Those off stage grow, but find nothing.
            }
            icons_.Add({icon.kind, icon.data});
            // Assist points count as soon as the icon is rolled. Gains and items are only noted
            // here and passed on to the summary form.
            if (icon.kind == SubForm::ICON_ASSIST_MEGAPHONE)
                udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
            if (icon.kind == SubForm::ICON_PLAYER_STATUS)
                RecordGain(*members_[index], icon.data, icon.amount);
        }
    }

    void ShowIcon(int index, const Icon& icon, int wait) const {
        const bool megaphone = icon.kind == SubForm::ICON_ASSIST_MEGAPHONE;
        const Point from = megaphone ? Point{3, -18} : Point{0, -20};
        // Adds the member's current lift, so an icon from someone in mid-jump starts above the
        // raised head. The sound below gets the same wait and plays together with the icon.
        SubForm::AddEffectVStop(AppData::EFID_SUBWINDOW_ICON, CastX(index) + from.x,
                                GROUND_Y + PoseOf(index).lift + from.y, wait, icon.kind, icon.data,
                                icon.amount);
        SubForm::AddEffectAnime(AppData::EFID_SOUND_SE, 0, 0, wait,
                                megaphone ? RESSOUND_SND_SE_DECIDE : RESSOUND_SND_SE_KIRAN2);
    }

    /// A school point without a gain takes no time, beyond letting the hop before it land.
    void SkipEmptyGain() {
        // Finds the school point whose 6-frame slot is running and moves the count to the slot's
        // end if it has no gain. With no gain for the first point, count 1 becomes 6 and the next
        // frame starts the second. After a point with a gain, the skip waits until t is 4, because
        // the earlier hop takes 10 frames and overlaps this slot by 4.
        for (int k = 0; k < UserData::RESEARCHP_MAX; ++k) {
            const int t = clock_.count - ANIME_SA_EFF_WAIT * k;
            if (t < 1 || t >= ANIME_SA_EFF_WAIT) continue;
            const bool landing = k > 0 && Gain(k - 1) > 0 && t < ANIME_SA_EFF_TIME - ANIME_SA_EFF_WAIT;
            if (Gain(k) == 0 && !landing) clock_.count += ANIME_SA_EFF_WAIT - t;
            return;
        }
    }

    // Adds the gains to the real school points and hands members and icons to the summary. The
    // copying comes before Pop because members_ refers to this form's own list.
    void Conclude() {
        for (int k = 0; k < UserData::RESEARCHP_MAX; ++k)
            udat_.Add_researchSchoolPoint(k, UserData::RESEARCHSCHOOLP_IDX_VALUE, Gain(k));
        auto summary = std::make_shared<SubForm>(SubForm::TYPE_SCHOOLACTIVITY_AFTER);
        summary->clubActivityData_ = form_.clubActivityData_;
        summary->playerDataList_ = members_;
        summary->schoolActivity_anime_getIconObj = icons_;
        form_.Push(summary);
        form_.Pop();
    }

    Pose PoseOf(int index) const {
        // All celebrating members share cheerCount_ and cheer in step, whereas during the meter
        // each follows their own mood.
        if (IsCelebrating()) return {CHEERING, CheerFrame(cheerCount_), Player::FLAG_FACE_GLAD};
        if (clock_.step != ANIME_SA_01_METERANIME) return {};
        const ActivityMood::Look look = moods_[index].GetLook();
        return {CHEERING, look.frame, look.faceFlag, FACING_LEFT, look.lift};
    }

    void DrawProgress(Graphics& g) const {
        DrawText(g, SubForm::LT("<0>を実行中", activity_.name_), CENTER_X, 156,
                 {.anchor = CENTER, .room = 217});
        UserData::Draw_meter(g, 60, 174, UserData::METERTYPE_SCHOOLACTIVITY,
                             clock_.Blend(ANIME_SA_01_METERANIME, 0, 100));
        if (clock_.step < ANIME_SA_016_FINISHSTR) return;
        // The finish sign slides down 14 pixels into place, and the clip hides what is still above
        // 171.
        const ClipScope slot(g, 0, 171, LAYOUT_SIZE, 20);
        DrawPictureCentered(g, GamePack(), RESRODOVOVI_IMG_SUBWINDOW_TRAINING_FINISH, CENTER_X,
                            clock_.Blend(ANIME_SA_016_FINISHSTR, 157, 171));
    }

    void DrawSchoolPoint(Graphics& g, int k) const {
        const int y = 149 + 16 * k;
        const int x = SubForm::Jp() ? 45 : 47;
        // Adds in 64 bits and caps the sum, since a value close to the int limit would overflow
        // when the gain is added.
        const int after = static_cast<int>(std::min<int64_t>(int64_t{before_[k]} + Gain(k), INT32_MAX));
        const int value = clock_.Blend(ANIME_SA_04_CNTANIME, before_[k], after);
        // Level and meter are worked out from the counting value, so they rise together with it
        // and can pass a level on the way.
        const int level = udat_.Get_researchSchoolPoint_lv(k, value);
        // Two pixels between the name and the level, and room for a two-digit level before the meter.
        constexpr int LEVEL_X = 48, METER_X = 73;
        SubForm::Draw_icon(g, 46, y, SubForm::ICON_RESEARCH_EXISTBACK, k);
        DrawText(g, UserData::RESEARCHP_NAME_SHORT[k], 63, y + 4, {.size = FONT_SMALL, .room = x - 17});
        DrawLevel(g, level, x + LEVEL_X, y + 3);
        UserData::Draw_meter(g, x + METER_X, y + 1, UserData::METERTYPE_PLAYERSTATUS2_SHORT,
                             udat_.Get_researchSchoolPoint_meterRate(k, value, level),
                             SCHOOL_POINT_METER_ROW[k]);

        // Each point's hop starts 6 frames after the one above: the third one, k = 2, first
        // appears at count 13. In later steps t is fixed at the end of the hop, so the gain stays
        // at rest.
        const int t =
            clock_.step == ANIME_SA_03_EFFADD_WAIT ? clock_.count - ANIME_SA_EFF_WAIT * k : ANIME_SA_EFF_TIME;
        if (IsCelebrating() && Gain(k) > 0 && t >= 1) {
            apdat_.Draw_plusValue(g, x + 121, y + 1 + HopOffset(ANIME_SA_EFF_H, ANIME_SA_EFF_TIME, t),
                                  Gain(k), DIGITS_NORMAL, LEFT);
        }
    }

    const ClubActivityData& activity_ = Require(form_.clubActivityData_);
    // A reference to the form's list, so the form must hold its members before the screen is
    // built. moods_ runs parallel to it by index, so the list must not change during the run.
    const Vector<PlayerData*>& members_ = form_.playerDataList_;
    /// One for each member.
    Vector<ActivityMood> moods_;
    Vector<SubForm::ActivityIcon> icons_;
    Array<int, UserData::RESEARCHP_MAX> before_;
    SceneClock clock_{ANIME_SA_MAIN};
    int cheerCount_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakeActivityRunScreen(SubForm& form) {
    return std::make_unique<ActivityRunScreen>(form);
}

}  // namespace game
