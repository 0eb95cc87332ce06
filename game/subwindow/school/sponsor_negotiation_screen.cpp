// Plays the three attempts of a negotiation, which are decided when the window opens.
#include <algorithm>
#include <optional>

#include "game/state/club/sponsor_data.h"
#include "game/subwindow/school/school_kit.h"
#include "game/subwindow/school/school_screens.h"
#include "game/subwindow/school/sponsor_negotiation.h"
#include "game/subwindow/school/sponsor_stage.h"
#include "game/world/game_util.h"

namespace game {
namespace {

using namespace school_kit;
using namespace sponsor_stage;

// The steps index ANIME_SPONSOR_ONETHROW, and IsIn compares them as ranges, so their order matters
// as well as their number.
enum {
    ANIME_SPONSOR_METERSTEP_00_WAIT,
    ANIME_SPONSOR_METERSTEP_01_HAVE,
    ANIME_SPONSOR_METERSTEP_02_JUMP,
    ANIME_SPONSOR_METERSTEP_03_THROW,
    ANIME_SPONSOR_METERSTEP_04_EFFWAIT,
    ANIME_SPONSOR_METERSTEP_05_ADD,
    ANIME_SPONSOR_METERSTEP_06_CNTANIME,
    ANIME_SPONSOR_METERSTEP_07_WAIT,
};
/// The frame of an attempt at which each of its steps ends.
constexpr Array<int, 8> ANIME_SPONSOR_ONETHROW = {5, 15, 21, 41, 61, 78, 88, 103};
constexpr int ATTEMPT_TIME = ANIME_SPONSOR_ONETHROW[ANIME_SPONSOR_METERSTEP_07_WAIT];

// The three throws must stay consecutive, because the attempt's index is the clock's step less
// ANIME_SPONSOR_01_THROW.
enum {
    ANIME_SPONSOR_00_WAIT,
    ANIME_SPONSOR_01_THROW,
    ANIME_SPONSOR_02_THROW,
    ANIME_SPONSOR_03_THROW,
    ANIME_SPONSOR_04_WAIT,
    ANIME_SPONSOR_05_SCROLL,
    ANIME_SPONSOR_06_WAIT,
};
// Unlike ANIME_SPONSOR_ONETHROW, which holds end frames, this table holds the length of each step.
constexpr Array<int, 7> ANIME_SPONSOR_TIME = {10, ATTEMPT_TIME, ATTEMPT_TIME, ATTEMPT_TIME, 10, 12, 10};

constexpr int ANIME_SPONSOR_METERSTEP_JUMPH = 6;
constexpr int THROW_ARC = 30;
/// The coach's words linger this far into the throw.
constexpr int COMMENT_LINGER = 15;
constexpr int OUTCOME_DROP_TIME = 8;
constexpr int HIT_Y = 129;
constexpr int LINE_Y = 157;
constexpr int FAST_FORWARD = 3;

/// Frame `t` of one step of an attempt.
struct Moment {
    bool IsIn(int first, int last) const { return step >= first && step <= last; }
    // Never quite reaches `to`, as `t` stays below `length`. A feeling that counts from 40 to 70
    // over 10 frames shows 67 on the last of them, and the next step shows the 70.
    int Blend(int from, int to) const { return from + (to - from) * t / length; }

    // Refers into the screen's negotiation_, so a Moment must not outlive the screen.
    const SponsorNegotiation::Attempt& attempt;
    int step;
    int t;
    int length;
};

class SponsorNegotiationScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (form_.frame_ == 1) apdat_.PlayBgm(RESSOUND_SND_BGM_MATCH_B_NORMAL);
        // Holding the key runs several single steps in one frame instead of adding 3 to the count,
        // so Step still passes through each frame, including the one that starts the hit effect.
        const int steps = canvas_.CheckKeyState(Canvas::KEY_SELECT) ? FAST_FORWARD : 1;
        const bool pressed = DecidePressed();
        // Once the sponsor is seen to be won over, there is no suspense left to spoil.
        const bool skip = pressed && ShownFeeling() >= SponsorNegotiation::FEELING_MAX;
        // Before the end a press can at most skip; it closes the scene only in a step that finds
        // the clock run out. Returning at once keeps Conclude from running twice in one frame.
        for (int i = 0; i < steps; ++i) {
            if (Step(skip) && pressed) return Conclude();
        }
    }

    void Draw(Graphics& g) override {
        DrawMeeting(g, sponsor_);
        DrawFeeling(g, ShownFeeling(), SponsorX(), BALLOON_Y);
        if (const auto moment = Now()) {
            DrawAttempt(g, *moment);
        } else {
            DrawVisitors(g, GROUND_Y, false, 0);
        }
        if (clock_.step >= ANIME_SPONSOR_05_SCROLL) {
            const ClipScope line(g, 0, LINE_Y, LAYOUT_SIZE, 12);
            // The verdict slides from 145 down to 157, and the clip hides it until it enters its
            // own line.
            DrawText(g, negotiation_.Verdict(), CENTER_X,
                     clock_.Blend(ANIME_SPONSOR_05_SCROLL, LINE_Y - 12, LINE_Y), {.anchor = CENTER});
        }
        DrawProgress(g);
        if (clock_.IsLastStep()) {
            DrawScenePrompt(g, clock_, 216, 204);
        } else {
            AddHoldToDecide();
        }
    }

private:
    /// Nothing before and after the attempts.
    std::optional<Moment> Now() const {
        // At count 50 of a throw, the ends 5, 15, 21 and 41 have passed, so the step is 4 with `t`
        // 9 of 20. The search below needs a count under ATTEMPT_TIME, or it would run off the
        // table; Step lets the clock settle after each change for that reason.
        if (clock_.step < ANIME_SPONSOR_01_THROW || clock_.step > ANIME_SPONSOR_03_THROW) return std::nullopt;
        int step = 0, start = 0;
        while (clock_.count >= ANIME_SPONSOR_ONETHROW[step]) start = ANIME_SPONSOR_ONETHROW[step++];
        return Moment{negotiation_.attempts[clock_.step - ANIME_SPONSOR_01_THROW], step, clock_.count - start,
                      ANIME_SPONSOR_ONETHROW[step] - start};
    }

    // The balloon follows the show and not the result: it keeps the old feeling until the counting
    // step, climbs during it and then holds the new one. Outside the attempts it shows the
    // starting feeling at first and the final one later.
    int ShownFeeling() const {
        const auto moment = Now();
        if (!moment)
            return clock_.step == ANIME_SPONSOR_00_WAIT ? negotiation_.attempts[0].feelingBefore
                                                        : negotiation_.FinalFeeling();
        const SponsorNegotiation::Attempt& attempt = moment->attempt;
        if (moment->step == ANIME_SPONSOR_METERSTEP_06_CNTANIME)
            return moment->Blend(attempt.feelingBefore, attempt.feelingAfter);
        return moment->step < ANIME_SPONSOR_METERSTEP_06_CNTANIME ? attempt.feelingBefore
                                                                  : attempt.feelingAfter;
    }

    /// True once the scene has run out.
    bool Step(bool skip) {
        // Taken before the count moves, so the effect test below looks at the frame that is being
        // left.
        const auto moment = Now();
        // A skip jumps to the end of the current step of an attempt, for instance from 50 to 61,
        // and not to the end of the scene. Outside the attempts it has no effect.
        clock_.count = moment && skip ? ANIME_SPONSOR_ONETHROW[moment->step] : clock_.count + 1;
        if (moment && moment->step == ANIME_SPONSOR_METERSTEP_04_EFFWAIT && moment->t == 1) {
            SubForm::AddEffectAnime(AppData::EFID_WIN_KIRAN_EFF03, SponsorX(), HIT_Y, 0, 0);
        }
        return clock_.Settle();
    }

    void Conclude() {
        int& feeling = sponsor_.paramI_[SponsorData::PARAMI_FEELPT];
        // Has to be worked out before the next line, since `feeling` is a reference to the stored
        // value that is about to be overwritten.
        const int gained = negotiation_.FinalFeeling() - feeling;
        // Written before the windows open, because the reward screen reads the stored feeling to
        // tell whether the sponsor signs. Until this point the sponsor is unchanged.
        feeling = negotiation_.FinalFeeling();
        // Each lands directly above this window, so the reward is seen first.
        Open(SubForm::TYPE_SPONSOR_PARAMUP, gained);
        if (feeling >= SponsorNegotiation::FEELING_MAX) Open(SubForm::TYPE_SPONSOR_CONTRACT, 0);
        form_.Pop();
    }

    // `value1` carries the gained feeling to the reward screen; the contract screen doesn't read
    // it.
    void Open(int type, int value1) {
        auto window = std::make_shared<SubForm>(type, value1);
        window->sponsorData_ = &sponsor_;
        form_.Push(window);
    }

    void DrawAttempt(Graphics& g, const Moment& now) const {
        const bool holding = now.IsIn(ANIME_SPONSOR_METERSTEP_01_HAVE, ANIME_SPONSOR_METERSTEP_02_JUMP);
        const bool throwing = now.step == ANIME_SPONSOR_METERSTEP_03_THROW;
        // The hop is added to the coach, his words and the prop alike, so they leave the ground
        // together. The manager stays put.
        const int hop = now.step == ANIME_SPONSOR_METERSTEP_02_JUMP
                            ? HopOffset(ANIME_SPONSOR_METERSTEP_JUMPH, now.length, now.t)
                            : 0;
        SubForm::Draw_windowChara(g, MANAGER, Player::SEB_CHARA_WALK, FACING_RIGHT, 0,
                                  CoachX() - FIGURE_PITCH, GROUND_Y);
        SubForm::Draw_windowChara_sebF(g, COACH, holding ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK,
                                       FACING_RIGHT, holding ? 1 : 0, CoachX(), GROUND_Y + hop);
        if (holding || (throwing && now.t < COMMENT_LINGER)) {
            SubForm::DrawFukidashi_height18(
                g, SubForm::LT(SponsorNegotiation::SPONSORANIME_COMMENT[now.attempt.comment]), CoachX(),
                BALLOON_Y + hop, SubForm::CaptionColors{BALLOON_TEXT, BALLOON_SHADOW});
        }

        // Held just above the coach. In the throw it travels to the sponsor while THROW_ARC lifts
        // it on the way; both blends read the old position, because the new point is complete
        // before it is assigned.
        Point prop{CoachX() - 9, GROUND_Y - 31 + hop};
        if (throwing)
            prop = {now.Blend(prop.x, SponsorX() - 9),
                    now.Blend(prop.y, HIT_Y - 20) + HopOffset(THROW_ARC, now.length, now.t)};
        if (holding || throwing)
            SubForm::Draw_icon(g, prop.x, prop.y, SubForm::ICON_SPONSOR_ITEM, now.attempt.act);

        // The gain appears after the hit and bounces for one step, then stands still while the
        // balloon counts. It is the full roll, even where the feeling stops at its cap.
        if (now.IsIn(ANIME_SPONSOR_METERSTEP_05_ADD, ANIME_SPONSOR_METERSTEP_06_CNTANIME)) {
            const int bounce =
                now.step == ANIME_SPONSOR_METERSTEP_05_ADD ? SubForm::Get_hoppingJumpAy(now.t) : 0;
            apdat_.Draw_plusValue(g, SponsorX() + 18, 78 + bounce, now.attempt.gain, DIGITS_NORMAL, RIGHT);
        }
        if (now.IsIn(ANIME_SPONSOR_METERSTEP_01_HAVE, ANIME_SPONSOR_METERSTEP_05_ADD)) {
            DrawText(g, SponsorNegotiation::SPONSORANIME_ACT_STR[now.attempt.act], CENTER_X, LINE_Y,
                     {.anchor = CENTER});
        }
    }

    void DrawProgress(Graphics& g) const {
        constexpr int ICON_SIZE = 20, ICON_Y = 185;
        const int total = negotiation_.attempts.Size() * ATTEMPT_TIME;
        // Counts frames over the attempts alone, 309 in all. The opening wait comes out negative
        // and is raised to 0; frame 50 of the second throw is 153, or 49 percent; the steps after
        // the throws stay at 100.
        const int played =
            std::clamp((clock_.step - ANIME_SPONSOR_01_THROW) * ATTEMPT_TIME + clock_.count, 0, total);
        UserData::Draw_meter(g, 60, 171, UserData::METERTYPE_SCHOOLACTIVITY, played * 100 / total);

        for (int j = 0; j < negotiation_.attempts.Size(); ++j) {
            // An outcome stays hidden until frame 61 of its attempt, when the hit effect's step is
            // over. Later attempts start later still, so the loop can stop at the first one not
            // yet due.
            const int since =
                played - j * ATTEMPT_TIME - ANIME_SPONSOR_ONETHROW[ANIME_SPONSOR_METERSTEP_04_EFFWAIT];
            if (since <= 0) break;
            const int x = 70 + 40 * j;
            // The icon falls from one height above its slot, and the clip lets it show only as it
            // enters.
            const ClipScope slot(g, x, ICON_Y, ICON_SIZE, ICON_SIZE);
            SubForm::Draw_icon(
                g, x, GameUtil::RateConvert(since, 0, OUTCOME_DROP_TIME, ICON_Y - ICON_SIZE, ICON_Y, true),
                SubForm::ICON_SPONSOR_RESULT, negotiation_.attempts[j].outcome);
        }
    }

    SponsorData& sponsor_ = Require(form_.sponsorData_);
    // Built from sponsor_, so it must be declared after it. All chance in the negotiation is spent
    // here, and drawing only replays it.
    const SponsorNegotiation negotiation_{
        sponsor_.paramI_[SponsorData::PARAMI_FEELPT],
        SponsorNegotiation::OddsOf(udat_.Get_teamParam(UserData::TEAMPARAMID_NAMEVALUE),
                                   sponsor_.eva_negoDifficult_)};
    SceneClock clock_{ANIME_SPONSOR_TIME};
};

}  // namespace

std::unique_ptr<SubScreen> MakeSponsorNegotiationScreen(SubForm& form) {
    return std::make_unique<SponsorNegotiationScreen>(form);
}

}  // namespace game
