// Sets how hard the club practises (page_) and at what (page2_), above a summary of its strength.
#include <fmt/format.h>

#include "framework/base/graph.h"
#include "framework/base/string_util.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

// Lets the player turn two settings, amount and content of practice, and stores each change at
// once while the window stays open. The form's page_ and page2_ hold what is wanted and udat_ what
// is stored; arrows and keys alter the former, and Update copies a difference across and lets the
// coach react. Init must therefore load the pages from the stored values before the first Update.
// Closing compares the pages with the values at opening to decide which messages to post. The
// lower half draws three rank panels from the team's current figures.
constexpr Point SIZE{300, 192};
constexpr int AMOUNT_LEVELS = UserData::PRACTICE_AMOUNTLV_NAME.Size();
// Also the divisor of the gauge, so there must be at least two levels.
constexpr int HARDEST = AMOUNT_LEVELS - 1;
constexpr int POLICIES = UserData::PRACTICE_POLICY_NAME.Size();
constexpr int REACTION_TIME = 3;
// Frames after opening during which a changed rank shows its mark.
constexpr int CHANGE_MARK_TIME = 30;

/// The values of select_: the arrows that were touched last.
enum Setting { AMOUNT, POLICY };
enum TimeMeter { PRACTICE_TIME, STUDY_TIME };

constexpr int RANK_PANEL_Y = 121;
constexpr int RANK_PANEL_WIDTH = 94;

/// Easy-going, ordinary or strained.
int FaceOf(int amountLv) {
    // With five levels, for example, level 0 gives face 0, levels 1 to 3 give face 1 and level 4
    // gives face 2.
    if (amountLv == 0) return 0;
    return amountLv == HARDEST ? 2 : 1;
}

// The name is translated first, so that the colour tags stay out of the text that is looked up.
std::string Highlighted(const char* name) {
    return "<co=0064FF>" + SubForm::LT(name) + "</co>";
}

/// The middle of a line in a rank panel.
constexpr int PanelLine(int line) {
    return RANK_PANEL_Y + 23 + 12 * line;
}

// The caption starts 4 pixels inside the panel and the value ends 6 pixels before its right edge:
// for x = 6 that is 10 and 94.
void DrawRecordLine(Graphics& g, int x, int line, Record::Kind kind, float value) {
    Record::DrawCaption(g, kind, x + 4, PanelLine(line) + 1);
    Record::DrawValue(g, kind, value, x + RANK_PANEL_WIDTH - 6, PanelLine(line) + 1, RIGHT);
}

class PracticePolicyScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // With the pages equal to the stored values, the first Update sees no difference, so
        // opening the screen neither stores anything nor plays the sound.
        form_.page_ = startAmountLv_;
        form_.page2_ = startPolicyId_;
        RunEventOnce(AppData::EVENT_PRACTICE_POLICY_SEEN);
    }

    void Update() override {
        // Counted down before new input is read, so a reaction that starts in this frame keeps its
        // full length.
        if (reactionTime_ > 0) --reactionTime_;
        MoveChoiceByKeys(form_.select_, {{AMOUNT}, {POLICY}});
        // Runs after the choice has moved, so that left and right act on the setting chosen in
        // this same frame.
        TurnChosenSettingByKeys();
        // Taps on the arrows and key presses both end up as a page that differs from the stored
        // value, so this one comparison serves both.
        if (form_.page_ != udat_.Get_practice_amountLv()) ChangeAmount(form_.page_);
        if (form_.page2_ != udat_.Get_practice_policyId()) {
            udat_.Set_practice_pollicyId(form_.page2_);
            React();
        }
        // A decide press has no action of its own here, but it keeps Back from being looked at in
        // that frame.
        if (!DecidePressed() && BackPressed()) Close();
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "練習方針");
        DrawGround(g);
        DrawAmount(g);
        DrawPolicy(g);
        DrawBatting(g, 6);
        DrawPitching(g, 103);
        DrawDefence(g, 200);
    }

private:
    /// The left and right keys do what the chosen setting's arrows do. A tap on an arrow clicks that key as
    /// well, in the same frame, so the step is taken from the setting as stored, not as the tap left it.
    void TurnChosenSettingByKeys() {
        const bool isAmount = form_.select_ == AMOUNT;
        const int count = isAmount ? AMOUNT_LEVELS : POLICIES;
        const int stored = isAmount ? udat_.Get_practice_amountLv() : udat_.Get_practice_policyId();
        int step = 0;
        // One step back is written as count - 1 so that the sum never goes negative: with five
        // values, stored 0 gives (0 + 4) % 5 = 4. If both keys report in one frame, right wins.
        if (canvas_.CheckKeyRepeat(Canvas::KEY_LEFT)) step = count - 1;
        if (canvas_.CheckKeyRepeat(Canvas::KEY_RIGHT)) step = 1;
        if (step != 0) (isAmount ? form_.page_ : form_.page2_) = (stored + step) % count;
    }

    void ChangeAmount(int level) {
        // Stored before the events below are run, so they find the new level in place.
        udat_.Set_practice_amountLv(level);
        const char* name = UserData::PRACTICE_AMOUNTLV_NAME[level];
        if (level == HARDEST) RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO_LVMAX, name);
        if (level == 0) RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO_LVMIN, name);
        React();
    }

    void React() {
        // A change during a running reaction plays the sound but does not prolong the gesture. Set
        // to 3 in Update, the counter is drawn at 3, 2 and 1 and reaches 0 in the fourth frame.
        if (reactionTime_ == 0) reactionTime_ = REACTION_TIME;
        apdat_.PlaySe(RESSOUND_SND_SE_DECIDE);
    }

    void Close() {
        // Runs on each close, whether or not a setting was changed. The settings themselves are
        // already stored by now.
        udat_.Set_practice_rank();
        // Compared with the value at opening, not with the last step: going from 1 to 2 and back
        // to 1 posts no message.
        if (form_.page_ != startAmountLv_) {
            apdat_.AddPopupMessage(UserData::POPUPID_PRACTICE_AMOUNT,
                                   fmt::format("<pic=ppFace{}>\t{}", FaceOf(form_.page_),
                                               Highlighted(UserData::PRACTICE_AMOUNTLV_NAME[form_.page_])));
        }
        if (form_.page2_ != startPolicyId_) {
            apdat_.AddPopupMessage(UserData::POPUPID_PRACTICE_POLICY,
                                   Highlighted(UserData::PRACTICE_POLICY_NAME[form_.page2_]));
        }
        form_.Pop();
    }

    void DrawGround(Graphics& g) const {
        constexpr int MID = 29;
        // Asks for the effect at the level now shown. A form without a facility gets -1, which is
        // drawn as a dash instead of a number.
        const int effect = form_.tenant_ ? form_.tenant_->Get_practiceEffValue(form_.page_) : -1;
        DrawBand(g, {6, 21, 288, 17});
        Write(g, Require(TenantData::data_practiceGround).name_, 12, MID,
              {.size = 11, .color = WHITE, .room = 170});
        Write(g, "練習効果", 256, MID, {.color = YELLOW, .anchor = RIGHT});
        if (effect == -1) return DrawDash(g, 275, MID);
        DrawNumber(g, effect, 275, MID, CENTER, DIGITS_LEVEL);
    }

    /// They turn the setting's page, and wrap around.
    void DrawArrows(Graphics& g, Setting setting, int left, int right, int mid) const {
        const bool isAmount = setting == AMOUNT;
        const int count = isAmount ? AMOUNT_LEVELS : POLICIES;
        const int shown = isAmount ? form_.page_ : form_.page2_;
        // Each arrow carries the page it leads to, already wrapped. With five pages and page 0
        // shown, the left arrow carries 4 and the right one 1, so a tap needs no further
        // arithmetic.
        for (const bool isLeft : {true, false}) {
            SubForm::Draw_arrowButton(g, isLeft ? left : right, mid - 7,
                                      (shown + (isLeft ? count - 1 : 1)) % count, isLeft, setting, 15, 15, 15,
                                      15, false, GameView::ID_TOUCH_BUTTON_KEY_UP,
                                      isAmount ? GameView::VALUE_PAGE : GameView::VALUE_PAGE2);
        }
        // The cursor marks the setting that the left and right keys act on, and disappears while
        // another form lies on top.
        if (form_.select_ == setting && form_.IsTopForm_subFormType())
            SubForm::Draw_cursor(g, left - 5, mid, form_.frame_);
    }

    void DrawAmount(Graphics& g) const {
        constexpr int GAUGE_X = 50, GAUGE_MID = 72, GAUGE_LENGTH = 50;
        const int level = form_.page_;
        // Multiplied before dividing, since level / HARDEST alone would be 0 below the top level.
        // With HARDEST at 4, level 1 gives 50 + 2 + 12 = 64.
        const int markerX = GAUGE_X + 2 + GAUGE_LENGTH * level / HARDEST;
        DrawPanel(g, {6, 40, 142, 79}, WHITE);
        DrawCategory(g, "練習量", 9, 50, 48);
        DrawSpeech(g, UserData::PRACTICE_AMOUNTLV_NAME[level], 60, 51, 70);
        UserData::Draw_meter(g, GAUGE_X, GAUGE_MID - 3, UserData::METERTYPE_STUDY_LONG,
                             level * 100 / HARDEST);
        GamePack().DrawSeb(g, markerX, GAUGE_MID, RESRODOVOVI_SEB_PRACTICEPOLICY_FACE, FaceOf(level));
        DrawArrows(g, AMOUNT, 24, 115, GAUGE_MID);

        Fill(g, {7, 84, 140, 34}, PITCHING_TINT);
        DrawFace(g, udat_.Get_captainData(), 14, 93);
        Write(g, "練習時間", 36, 93, {.color = NAVY, .room = 68});
        // The two meters trade against each other: practice gets level + 1 and study AMOUNT_LEVELS
        // - level, so their sum stays the same and neither drops to 0. With five levels, level 1
        // shows 2 and 4.
        SubForm::Draw_practicePolicy_meter(g, 107, 89, PRACTICE_TIME, level + 1);
        DrawParamIcon(g, PlayerData::PARAM_STATUS_07_CLEVER, 22, 109);
        Write(g, "勉強時間", 36, 109, {.color = NAVY, .room = 68});
        SubForm::Draw_practicePolicy_meter(g, 107, 105, STUDY_TIME, AMOUNT_LEVELS - level);
    }

    void DrawPolicy(Graphics& g) const {
        DrawPanel(g, {152, 40, 142, 79}, WHITE);
        DrawCategory(g, "練習内容", 155, 50, 48);
        Write(g, UserData::PRACTICE_POLICY_NAME[form_.page2_], 225, 72,
              {.size = 12, .color = NAVY, .anchor = CENTER, .room = 73});
        DrawArrows(g, POLICY, 167, 268, 72);

        Fill(g, {153, 84, 140, 34}, PITCHING_TINT);
        int mid = 95;
        // Translated before it is split, so each language sets its own line breaks. Lines stand at
        // y 95 and 107 in a strip that ends at 118, which leaves room for two.
        for (const std::string& line :
             StringUtil::Split(SubForm::LT(UserData::PRACTICE_POLICY_EXPLAIN[form_.page2_]), "\n")) {
            Write(g, line, 158, mid, {.room = 108});
            mid += 12;
        }
        // The coach shows the second frame of the gesture while reactionTime_ runs.
        SubForm::Draw_windowChara_sebF(g, SubForm::WINDOWCHARA_PRESIDENT, Player::SEB_CHARA_TEACH,
                                       Player::DIRECT_DOWN_LEFT, reactionTime_ > 0 ? 1 : 0, 279, 114);
    }

    /// `remembered` is the cell with the rank at the last visit.
    void DrawRankPanel(Graphics& g, int x, const char* title, int tint, int figure, int remembered) const {
        constexpr int MID = RANK_PANEL_Y + 8;
        const int rank = udat_.Get_teamParam_matchInfo(figure);
        // A rank of 4 after a remembered 3 gives +1 and the arrow that moves with the gesture; a
        // negative change gives the other mark, which stands still.
        const int change = rank - udat_.paramI_[remembered];
        DrawPanel(g, {x, RANK_PANEL_Y, RANK_PANEL_WIDTH, 68}, tint);
        DrawBand(g, {x, RANK_PANEL_Y, RANK_PANEL_WIDTH, 17});
        Write(g, title, x + 5, MID, {.color = WHITE, .room = 60});
        DrawIcon(g, SubForm::ICON_RANK, rank, x + 77, MID);
        // Tested after the rank itself is drawn, so only the mark is left out once the time is
        // over or when nothing changed.
        if (change == 0 || form_.frame_ >= CHANGE_MARK_TIME) return;
        if (change < 0) return DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW01, x + 66, MID);
        DrawMark(g, RESRODOVOVI_IMG_SUBWINDOW_UPARROW, x + 66, MID - GestureFrame(form_.frame_));
    }

    int AverageLevel(int lvParamIndex) const {
        return udat_.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_LV, lvParamIndex);
    }

    void DrawBatting(Graphics& g, int x) const {
        DrawRankPanel(g, x, "打撃ﾗﾝｸ", BATTING_TINT, UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK,
                      UserData::PARAMI_PRACTICE_RANK_BATTING);
        DrawLevelLabel(g, PlayerData::LVPARAMIDX_BATTER, x + 4, PanelLine(0));
        DrawLevel(g, AverageLevel(PlayerData::LVPARAMIDX_BATTER), x + 59, PanelLine(0));
        DrawRecordLine(g, x, 1, Record::AVERAGE, udat_.Get_teamParam_battingRate());
        DrawRecordLine(g, x, 2, Record::HOME_RUNS,
                       udat_.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_HR));
        DrawRecordLine(g, x, 3, Record::RUNS,
                       udat_.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGSCORE));
    }

    void DrawPitching(Graphics& g, int x) const {
        // May be null when nobody pitches. The panel then keeps its layout, with no face, level 0
        // and records of 0.
        PlayerData* pitcher = udat_.Get_pitcherData();
        DrawRankPanel(g, x, "投手ﾗﾝｸ", PITCHING_TINT, UserData::TEAMPARAM_MATCHINFO_PITCHER_RANK,
                      UserData::PARAMI_PRACTICE_RANK_PITCHER);
        DrawLevelLabel(g, PlayerData::LVPARAMIDX_DE_PITCHER, x + 4, PanelLine(0));
        if (pitcher) DrawFace(g, *pitcher, x + 38, PanelLine(0) + 2);
        DrawLevel(g, pitcher ? pitcher->Get_lv(PlayerData::LVPARAMIDX_DE_PITCHER) : 0, x + 59, PanelLine(0));
        int line = 1;
        for (const Record::Kind kind : {Record::EARNED_RUNS, Record::WINS, Record::LOSSES}) {
            DrawRecordLine(g, x, line++, kind, pitcher ? Record::Of(*pitcher, kind) : 0);
        }
    }

    void DrawDefence(Graphics& g, int x) const {
        constexpr int TOP_RANK = 6, TOP_RANK_LEVEL = 54, EDGING = 60;
        DrawRankPanel(g, x, "守備ﾗﾝｸ", STUDY_TINT, UserData::TEAMPARAM_MATCHINFO_DEFFENCE_RANK,
                      UserData::PARAMI_PRACTICE_RANK_DEFFENCE);
        // Relies on the catcher's index being followed by the other defence kinds up to
        // LVPARAMIDX_MAX. Rows stand 16 pixels apart from y 147, so a third one at 179 still fits
        // the panel.
        for (int kind = PlayerData::LVPARAMIDX_DE_CATCHER; kind < PlayerData::LVPARAMIDX_MAX; ++kind) {
            const int mid = RANK_PANEL_Y + 26 + 16 * (kind - PlayerData::LVPARAMIDX_DE_CATCHER);
            const int level = AverageLevel(kind);
            DrawLevelLabel(g, kind, x + 4, mid);
            DrawLevel(g, level, x + 38, mid);
            // A single kind has no stored rank, so its icon is derived from the average level,
            // over a range from 0 to rank 6 with level 54 as its end.
            DrawIcon(g, SubForm::ICON_RANK, Graph::Easing(0, TOP_RANK, TOP_RANK_LEVEL, level, EDGING), x + 77,
                     mid);
        }
    }

    // Both start values are read when the screen is constructed, before Init and before any change
    // is stored, which is what lets Close tell whether something changed.
    const int startAmountLv_ = udat_.Get_practice_amountLv();
    const int startPolicyId_ = udat_.Get_practice_policyId();
    /// Frames for which the coach still answers a change.
    int reactionTime_ = 0;
};

}  // namespace

std::unique_ptr<SubScreen> MakePracticePolicyScreen(SubForm& form) {
    return std::make_unique<PracticePolicyScreen>(form);
}

}  // namespace game
