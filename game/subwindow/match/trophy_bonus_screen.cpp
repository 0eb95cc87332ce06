// Plays out each trophy that the match earned, and adds its fans, assist points and fame.
#include <algorithm>
#include <cstdint>

#include "framework/graphics/seb.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/trophy_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

// The course of the whole screen, held in screen_. During TROPHIES a second course, TrophyState in
// main_, runs once for each trophy.
enum State { OPENING, TROPHIES, CLOSING };
// The order matters: these values index the table of lengths, are stepped through one by one, and
// are compared with < and > to decide whether an addition has been shown or counted yet. A new
// state needs its length at the same place in the table.
enum TrophyState {
    ANIME_FM_BM_00_WAIT,
    ANIME_FM_BM_01_APPEAR,
    ANIME_FM_BM_02_WAIT,
    ANIME_FM_BM_03_EFFADD_WAIT,
    ANIME_FM_BM_04_CNTANIME,
    ANIME_FM_BM_05_WAIT,
    ANIME_FM_BM_06_DISAPPEAR,
    ANIME_FM_BM_07_WAIT
};

constexpr int AFMB_EFF_H = 8;
constexpr int AFMB_EFF_TIME = 10;
// Frames between the starts of neighbouring rows' hops. The third row starts at 12 and lands at
// 22, which leaves 10 of the state's 32 frames to read the additions.
constexpr int AFMB_EFF_WAIT = 6;
/// Frames of OPENING and of CLOSING.
constexpr int PAUSE_TIME = 10;
/// Frames of each TrophyState.
constexpr Array<int, 8> ANIME_FINISHMATCH_BONUS_MAIN = {5,  20, 12, AFMB_EFF_TIME + AFMB_EFF_WAIT * 2 + 10,
                                                        15, 12, 20, 5};
// A press in a state's first two frames is ignored, so a single tap is less likely to skip two
// states in a row.
constexpr int SKIPPABLE_FROM = 3;
constexpr int HURRIED_STEPS = 4;

constexpr int ROW_PITCH = 17;
/// Where a row's addition stands below the row's top.
constexpr int ADDITION_DY = 1;
/// The rows of the card, in the order of an achievement's additions.
constexpr Array<int, 3> PARAMS = {UserData::TEAMPARAMID_FAN, UserData::TEAMPARAMID_ASSIST,
                                  UserData::TEAMPARAMID_NAMEVALUE};

constexpr int GROUND_Y = 123;
constexpr int CELEBRANT_PITCH = 16;

// Shows one trophy at a time from trophies_. The card works from its own totals_, while the club's
// real figures change in FinishTrophy, when the trophy's animation is over; cutting the animation
// short therefore loses nothing.
class TrophyBonusScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        trophies_ = TrophyData::Set_trophyAchiveList_all();
        // With no trophies the window is replaced at once. Leave sets left_, so Update takes no
        // step, and Draw returns early, since Trophy() would have no entry to refer to.
        if (trophies_.IsEmpty()) return Leave(SubForm::TYPE_FINISHMATCH_04_EXP);
        for (int row = 0; row < PARAMS.Size(); ++row) totals_[row] = udat_.Get_teamParam(PARAMS[row]);
    }

    void Update() override {
        ContinueFanfare();
        // While hurrying, one frame does the work of four. The loop also stops as soon as the
        // window has been replaced. The number of steps is fixed on entry, so those left over when
        // a trophy finishes go to the next one.
        for (int steps = hurrying_ ? HURRIED_STEPS : 1; steps > 0 && !left_; --steps) Step();
    }

    void Draw(Graphics& g) override {
        if (trophies_.IsEmpty()) return;
        const int cx = ViewCenter();
        DrawResultBackdrop(g);
        DrawBonusCard(g, screen_.state == OPENING ? "" : Trophy().title);
        {
            const ClipScope clip(g, cx - 95, 66, 190, 124);
            DrawCelebrants(g);
            for (int row = 0; row < PARAMS.Size(); ++row) DrawRow(g, row, 136 + ROW_PITCH * row);
        }
        if (CanLeave()) SubForm::Draw_btmCursor(g, cx + 88, 185, screen_.count - PAUSE_TIME);
        AddTapToDecide();
    }

private:
    const TrophyData::Achievement& Trophy() const { return trophies_[shown_]; }
    const TrophyData& Row() const { return apdat_.trophyData_[Trophy().dataId]; }
    // The cursor appears under the same condition that lets a press leave the screen.
    bool CanLeave() const { return screen_.state == CLOSING && screen_.count >= PAUSE_TIME; }

    /// A row's total once the trophy shown is added.
    int TotalAfter(int row) const {
        const int most =
            PARAMS[row] == UserData::TEAMPARAMID_ASSIST ? udat_.Get_teamParamAssist_max() : INT32_MAX;
        // Worked in 64 bits so that a sum beyond the range of int is cut to the limit and does not
        // overflow. With a limit of 100, a total of 95 and an addition of 10 show 100; a total of
        // 3 and an addition of -5 show 0.
        return static_cast<int>(std::clamp<int64_t>(int64_t{totals_[row]} + Trophy().add[row], 0, most));
    }

    void Step() {
        const bool pressed = DecidePressed();
        if (screen_.state == TROPHIES) return StepTrophy(pressed);
        // A press that ends the last wait also goes on, so that one tap is enough.
        if (++screen_.count < PAUSE_TIME && pressed) screen_.count = PAUSE_TIME;
        if (screen_.count < PAUSE_TIME) return;
        // The opening goes on by itself after its ten frames, but the closing waits for a press.
        if (screen_.state == OPENING) {
            screen_.Next();
        } else if (pressed) {
            MarkAchievers();
            // The prize screen comes only after a win with no further round to play; a defeat, or
            // a win in the middle of a tournament, goes straight to experience.
            const bool prizeWon = MatchWon() && !TournamentGoesOn();
            Leave(prizeWon ? SubForm::TYPE_FINISHMATCH_03_MATCHBONUS : SubForm::TYPE_FINISHMATCH_04_EXP);
        }
    }

    void StepTrophy(bool pressed) {
        const int length = ANIME_FINISHMATCH_BONUS_MAIN[main_.state];
        // The count is 1 on a state's first step, so the sound plays once as the additions appear.
        if (++main_.count == 1 && main_.state == ANIME_FM_BM_03_EFFADD_WAIT) {
            apdat_.PlaySe(Row().Check(TrophyData::FLAG_POINT_DECRE) ? RESSOUND_SND_SE_MISS
                                                                    : RESSOUND_SND_SE_PURIN_A);
        }
        if (main_.count >= length) return NextTrophyState();
        // The run off the stage is hurried, not cut, so the students never vanish in the middle of
        // it. The hurry lasts through the wait after it, until FinishTrophy.
        if (pressed && main_.state == ANIME_FM_BM_06_DISAPPEAR) {
            hurrying_ = true;
        } else if (pressed && main_.count >= SKIPPABLE_FROM) {
            // The state ends on the next step, not on this one. A frame drawn meanwhile sees a
            // full count, which for the counting state is the exact new total.
            main_.count = length;
        }
    }

    void NextTrophyState() {
        if (main_.state == ANIME_FM_BM_07_WAIT) return FinishTrophy();
        main_.Next();
        // The celebration counts from here.
        if (main_.state == ANIME_FM_BM_02_WAIT) form_.frame_ = 0;
        // Checked just as the state begins, when the celebration is over and the students are
        // about to run off.
        if (main_.state == ANIME_FM_BM_06_DISAPPEAR && MatchWon() &&
            Row().termType_ == TrophyData::TERMTYPE_100_YALE_EXCHANGE) {
            RunEventOnce(AppData::EVENT_INIT_ENEMY_YALE, MatchOpponent().Get_name());
        }
    }

    // Everything here depends on Trophy() and Row(), so shown_ may advance only at the end. After
    // the last trophy it stays where it is, and the closing card still has a title and additions
    // to draw.
    void FinishTrophy() {
        main_.Enter(ANIME_FM_BM_00_WAIT);
        hurrying_ = false;
        for (int row = 0; row < PARAMS.Size(); ++row) {
            // Taken from the card's own total, before the club's figure is changed. The club is
            // then given the whole addition, not the part left after the limit.
            totals_[row] = TotalAfter(row);
            std::optional<int> area;
            // Only fame is credited to an area, that of the opposing team; the other two are added
            // without one.
            if (PARAMS[row] == UserData::TEAMPARAMID_NAMEVALUE) area = MatchOpponent().Get_belongArea();
            udat_.Add_teamParam(PARAMS[row], Trophy().add[row], area);
        }
        if (Row().Check(TrophyData::FLAG_POPULAR_UP)) {
            for (PlayerData* student : Trophy().playerDataList) student->Add_popoular(1);
        }
        if (shown_ + 1 < trophies_.Size()) {
            ++shown_;
        } else {
            screen_.Next();
        }
    }

    // Runs once, when the player leaves the closing state. Trophies whose type entry is -1 are not
    // recorded for the students.
    void MarkAchievers() const {
        for (const TrophyData::Achievement& trophy : trophies_) {
            if (apdat_.trophyData_[trophy.dataId].playerTrophyInfo_[TrophyData::PLAYERTROPHYINFO_TYPE] == -1)
                continue;
            for (PlayerData* student : trophy.playerDataList) student->On_archiveTrophy(trophy.dataId);
        }
    }

    void Leave(int nextType) {
        left_ = true;
        ReplaceWindow(form_, nextType);
    }

    void DrawCelebrants(Graphics& g) const {
        // In these two states nobody is on stage. FinishTrophy returns main_ to the first of them,
        // so the closing card has no celebrants either.
        if (main_.state == ANIME_FM_BM_00_WAIT || main_.state == ANIME_FM_BM_07_WAIT) return;
        const int count = Trophy().playerDataList.Size();
        const int halfWidth = (CELEBRANT_PITCH * count + 4) / 2;
        // The group's half width plus a little more than the clip's half width of 95, so that the
        // whole group starts and ends out of sight.
        const int offstage = halfWidth + 99;
        // Grows from 0 to offstage over the state. Three students give a halfWidth of 26 and an
        // offstage of 125, so after 10 of 20 frames run is 62. The group is then 63 pixels left of
        // its place when arriving, or 62 to the right of it when leaving.
        const int run = offstage * main_.count / ANIME_FINISHMATCH_BONUS_MAIN[main_.state];
        int left = ViewCenter() - halfWidth + 10;
        if (main_.state == ANIME_FM_BM_01_APPEAR) left += run - offstage;
        if (main_.state == ANIME_FM_BM_06_DISAPPEAR) left += run;

        // Whoever is carried comes in front of the bearers.
        const int carried =
            Trophy().gladType == TrophyData::GLADTYPE_CARRY_ON_SHOULDER && count > 0 ? count / 2 : -1;
        for (int i = 0; i < count; ++i) {
            if (i != carried) DrawCelebrant(g, i, left + CELEBRANT_PITCH * i);
        }
        if (carried >= 0) DrawCelebrant(g, carried, left + CELEBRANT_PITCH * carried);
    }

    void DrawCelebrant(Graphics& g, int index, int x) const {
        constexpr int SHOUT_START = 6;
        PlayerData& student = *Trophy().playerDataList[index];
        if (main_.state == ANIME_FM_BM_01_APPEAR || main_.state == ANIME_FM_BM_06_DISAPPEAR) {
            return DrawOnGround(g, student, x, GROUND_Y, {.family = RUN, .frame = StrideFrame(main_.count)});
        }
        // Follows form_.frame_, which restarts when the group has arrived, and not the count of
        // the current state. The poses thus run on smoothly through the waits and the counting.
        const auto pose = TrophyData::Get_trophyBonus_charaAnimeParam(Trophy().gladType, form_.frame_, index,
                                                                      Trophy().playerDataList.Size());
        // The loser of the match wishes the winner luck.
        const bool shouts =
            Trophy().gladType == TrophyData::GLADTYPE_CHEER_FACE_EACH_OTHER && index == (MatchWon() ? 2 : 1);
        x += pose.ax;
        const int y = GROUND_Y + pose.ay;
        // The shadow stays on the ground while the figure may be lifted by the pose.
        Player::Draw_shadow(g, x, GROUND_Y);
        Player::Draw_subWindow(g, x, y, apdat_.charaAnimeData_[pose.charaAnimeDataId], pose.charaAnimeIndex,
                               student,
                               pose.flag | FIGURE_WITHOUT_GEAR | (shouts ? Player::FLAG_SUBWINDOW_YALE : 0));
        if (shouts && form_.frame_ >= SHOUT_START) {
            SubForm::DrawFukidashi(g, "次もがんばれ!", x,
                                   y - 36 + HopOffset(6, 10, form_.frame_ - SHOUT_START));
        }
    }

    int ShownTotal(int row) const {
        if (main_.state < ANIME_FM_BM_04_CNTANIME) return totals_[row];
        if (main_.state > ANIME_FM_BM_04_CNTANIME) return TotalAfter(row);
        // The difference is taken after the limits are applied, so the count ends exactly on the
        // total that follows. From 100 to 130, frame 5 of 15 shows 110.
        const int64_t change = int64_t{TotalAfter(row)} - totals_[row];
        return static_cast<int>(totals_[row] +
                                change * main_.count / ANIME_FINISHMATCH_BONUS_MAIN[main_.state]);
    }

    void DrawRow(Graphics& g, int row, int y) const {
        const int cx = ViewCenter();
        DrawBonusRow(g, y);
        DrawText(g, UserData::TEAMPARAMID_NAME[PARAMS[row]], cx - 65, y + 2,
                 {WHITE, OpaqueColor(127, 127, 127), 9, 50, CENTER});
        UserData::Draw_teamParam(g, cx + 13, y + 1, ShownTotal(row), RIGHT, PARAMS[row],
                                 UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);

        const int add = Trophy().add[row];

        // The digits are chosen by the same sign test as in the drawing below, so the height
        // measured is that of the figures really drawn.
        const Seb& digits =
            Require(Require(apdat_.resRodovoviCom_).GetSeb(add < 0 ? DIGITS_WARNING : DIGITS_NORMAL));
        const int figures = Require(digits.GetSprite(0, 0))[Seb::SP_H];
        if (main_.state == ANIME_FM_BM_03_EFFADD_WAIT) {
            // The additions come one after another: the first row at once, the second from frame
            // 6, the third from frame 12. This also means that the lift is not asked for before a
            // row's hop has begun.
            if (main_.count < AFMB_EFF_WAIT * row) return;
            y -= TrophyAdditionLift(row, main_.count, figures);
        } else if (main_.state < ANIME_FM_BM_03_EFFADD_WAIT && screen_.state != CLOSING) {
            return;
        }
        // The minus form is given the size without its sign. An addition of 0 is drawn in the plus
        // form.
        add < 0 ? apdat_.Draw_minusValue(g, cx + 54, y + ADDITION_DY, -add, DIGITS_WARNING, CENTER)
                : apdat_.Draw_plusValue(g, cx + 54, y + ADDITION_DY, add, DIGITS_NORMAL, CENTER);
    }

    Vector<TrophyData::Achievement> trophies_;
    int shown_ = 0;
    /// By row, before the trophy shown.
    Array<int, 3> totals_{};
    Phase screen_;
    // The TrophyState of the trophy shown; it advances only while screen_ is in TROPHIES.
    Phase main_;
    bool hurrying_ = false;
    // Set once the next window has been asked for, and ends the loop in Update.
    bool left_ = false;
};

}  // namespace

int TrophyAdditionLift(int row, int count, int figureHeight) {
    // The layout's hop of 8 pixels was for figures shorter than ours: a row's addition, rising while the one
    // above had landed, came down over it and over the rule under that row. Ours hop only as high as keeps a
    // line clear between them, and a line clear of that rule.
    const int clearOfFigures = ROW_PITCH - figureHeight - 1;
    const int clearOfRule = ADDITION_DY + ROW_PITCH - BONUS_RULE_DY - 2;
    // The tighter of the two limits applies, but never more than 8 pixels nor less than 0. By the
    // first limit, figures 10 pixels high may hop 17 - 10 - 1 = 6, and figures of 16 or more stay
    // where they are.
    const int height = std::clamp(std::min(clearOfFigures, clearOfRule), 0, AFMB_EFF_H);
    return -HopOffset(height, AFMB_EFF_TIME, count - AFMB_EFF_WAIT * row);
}

std::unique_ptr<SubScreen> MakeTrophyBonusScreen(SubForm& form) {
    return std::make_unique<TrophyBonusScreen>(form);
}

}  // namespace game
