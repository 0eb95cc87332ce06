// The last stop before the first pitch: check the line-up, then watch live or as a digest. It cannot be left
// without a choice, since the line-up is put aside here for after the match.
#include <utility>

#include "game/match/game_manager.h"
#include "game/match/rodovovi_match_form.h"
#include "game/shell/form_manager.h"
#include "game/shell/my_config.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

// Stored in form_.select_, and also the numbers of the buttons.
enum Choice { CHECK_LINE_UP, WATCH_FULL, WATCH_DIGEST };
// Stored in form_.page_. Nothing here leads back from CHEERING to CHOOSING; it ends with the start
// of the match.
enum Page { CHOOSING, CHEERING };

constexpr int TOMATCH_SELECTMODE_FULL_ADD_ASSIST = 5;
constexpr int FINAL_ADD_ASSIST = 7;
constexpr int PAUSE_AFTER_CHEER = 20;

// The bonus for watching in full: 7 in the last match of a formal tournament, otherwise 5, also
// when there is no tournament. Both the button and Cheer ask here, so the number shown is the
// number granted.
int Get_toMatch_selectMode_fullAddAssist() {
    const TournamentData* tournament = UserData::GetInstance().Get_matchTournamentData();
    const bool isFinal =
        tournament && tournament->IsTournamentFormal() && tournament->IsTournamentLastMatch();
    return isFinal ? FINAL_ADD_ASSIST : TOMATCH_SELECTMODE_FULL_ADD_ASSIST;
}

// Tells whether a match form is already among the open forms. The answer decides if an edited
// line-up must be rebuilt at once, and if StartMatch switches that form or moves to a new one.
bool IsMatchFormOpen() {
    const FormManager& forms = FormManager::GetInstance();
    for (int i = 0; i < forms.GetFormsNum(); ++i) {
        if (forms.GetForm(i)->GetId() == RodovoviMatchForm::FORM_ID) return true;
    }
    return false;
}

class WatchModeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Deals first with a return from the line-up editor, then with the choice, and last with the
    // button pressed. While the cheering runs, keys and decisions are ignored.
    void Update() override {
        // A match not yet under way has no sides to rebuild: its start makes them from the line-up as edited.
        if (std::exchange(editing_, false) && IsMatchFormOpen())
            GameManager::GetInstance().Update_p00_reStart_fromStartEdit();
        if (!IsCheering()) MoveChoiceByKeys(form_.select_, {{CHECK_LINE_UP}, {WATCH_FULL}, {WATCH_DIGEST}});
        // Restarts the cheerleader's animation when the choice moves. It has to follow the key
        // handling, or the change would be noticed a frame late.
        if (std::exchange(lastSelect_, form_.select_) != form_.select_) form_.frame2_ = 0;
        if (IsCheering()) return Cheer();
        if (!DecidePressed()) return;
        switch (form_.select_) {
            case CHECK_LINE_UP:
                OpenWindow(form_, SubForm::TYPE_PLAYER_EDIT);
                // Picked up and cleared by the next Update, whether or not a match form is open.
                editing_ = true;
                break;
            case WATCH_FULL:
                form_.page_ = CHEERING;
                // Cheer times itself by this counter, so it must start from zero.
                form_.frame_ = 0;
                break;
            case WATCH_DIGEST: StartMatch(WATCH_DIGEST); break;
        }
    }

    void Draw(Graphics& g) override {
        const int cx = ViewCenter();
        Draw_toMatch_02_match(g, false, 0);
        // Dims only the match scene behind; everything drawn after it keeps its full colours.
        DimView(g, HALF_DIM);
        DrawHeading(g, MatchTournament().Get_name(true), cx, 26);
        DrawStartingPitcher(g, cx);
        DrawLineUpButton(g, cx);
        DrawModeButtons(g, cx);
    }

private:
    bool IsCheering() const { return form_.page_ == CHEERING; }

    // Hands out the bonus one point at a time, each with its effect, then starts the match in
    // full.
    void Cheer() {
        const int points = Get_toMatch_selectMode_fullAddAssist();
        // The larger bonus ticks faster, so both take about as long: 5 points end at frame 36, 7
        // points at frame 38.
        const int interval = points <= TOMATCH_SELECTMODE_FULL_ADD_ASSIST ? 4 : 3;
        const int elapsed = form_.frame_ - 1;
        // With 5 points, one falls at frames 1, 5, 9, 13 and 17. At frame 21 the second test
        // fails, 20 / 4 = 5, and no sixth is given.
        if (elapsed % interval == 0 && elapsed / interval < points) {
            AddAssistEffect(ViewCenter() + 79, 160, 0);
            udat_.Add_teamParam(UserData::TEAMPARAMID_ASSIST, 1);
        }
        // Frame 4 * 4 + 20 = 36 for 5 points, 19 frames after the last one. The equality makes the
        // start happen once.
        if (form_.frame_ == interval * (points - 1) + PAUSE_AFTER_CHEER) StartMatch(WATCH_FULL);
    }

    // Two ways into the match: if its form is already open, that form changes state and this
    // window closes; if not, the choice is left in MyConfig and the match form becomes the current
    // one.
    void StartMatch(Choice mode) {
        GameManager& match = GameManager::GetInstance();
        const bool digest = mode == WATCH_DIGEST;
        if (IsMatchFormOpen()) {
            Require(apdat_.frmRodovoviMatch_)
                .ChangeState(digest ? RodovoviMatchForm::STATE_DIGEST : RodovoviMatchForm::STATE_RODOVOVI);
            form_.Pop();
        } else {
            // Set before the form changes, so the choice is in place when the match form takes
            // over.
            MyConfig::DEBUG_GAMEMODE_DIGEST = digest;
            FormManager::GetInstance().ChangeCurrentForm(apdat_.frmRodovoviMatch_, false);
        }
        // The places look the wrong way round, and neither chooses anything: live play picks its music by
        // the situation, and the digest changes it only at a new inning.
        match.Proc_matchChangeBgm(digest ? GameManager::CHANGEBGMPLACE_SCENE_TO_FULL
                                         : GameManager::CHANGEBGMPLACE_SCENE_TO_DIGEST);
        if (!digest) match.paramI_[GameManager::PARAMI_WATCHMODE_START_FULL] = 1;
        // Done for both modes and both ways in, after any editing of the line-up is over.
        udat_.Save_startMemberList();
    }

    void DrawStartingPitcher(Graphics& g, int cx) const {
        SubForm::Draw_editCategory(g, cx - 65, 55, "先発投手", 58);
        DrawAssist(g, udat_.Get_teamParam(UserData::TEAMPARAMID_ASSIST), cx + 25, 58);
        apdat_.DrawBox(g, cx - 65, 72, cx + 65, 133);
        PlayerData* pitcher = udat_.Get_pitcherData();
        // Without a pitcher the heading, the assist value and the empty box remain.
        if (!pitcher) return;
        // The stride follows the form's frame counter, so he runs on the spot.
        DrawOnGround(g, *pitcher, cx - 50, 106,
                     {.family = RUN, .frame = StrideFrame(form_.frame_), .flag = 0});
        DrawText(g, pitcher->GetFullName(), cx - 34, 79, {.fit = 78});
        PlayerData::Draw_lvParamStr(g, cx - 34, 94, PlayerData::LVPARAMIDX_DE_PITCHER);
        DrawArt(g, RESRODOVOVI_IMG_LEVEL_MARK, cx - 10, 97);
        DrawNumber(g, DIGITS_LEVEL, pitcher->Get_lv(PlayerData::LVPARAMIDX_DE_PITCHER), cx, 95);
        UserData::Draw_meter(g, cx + 45, 79, UserData::METERTYPE_PITCHERPHYSICAL,
                             pitcher->Get_physicalRate(true));
    }

    // A plain button, 63 wide, until the formation menu is open. Then it grows to 79, and its
    // label is drawn separately, left of the centre, to make room for the formation's mark. Either
    // way it stays centred on cx.
    void DrawLineUpButton(Graphics& g, int cx) const {
        constexpr int Y = 109, NO_LABEL = SubForm::SELECT_STRID_BUILD00;
        if (!udat_.Is_menuOpenFlag(UserData::MENUOPENID_13_PLAYEREDIT_FORMATION)) {
            return DrawChoice(g, form_, CHECK_LINE_UP, SubForm::SELECT_STRID_TOMATCH00, cx - 31, Y, 63,
                              !IsCheering());
        }
        DrawChoice(g, form_, CHECK_LINE_UP, NO_LABEL, cx - 39, Y, 79, !IsCheering());
        DrawText(g, SubForm::SELECT_STR_DATA[SubForm::SELECT_STRID_TOMATCH00], cx - 7, Y + 3,
                 {WHITE, BUTTON_SHADOW, 11, 52, CENTER});
        DrawFrame(g, RESRODOVOVI_SEB_FORMATION_MARK, udat_.paramI_[UserData::PARAMI_FORMATION_INDEX], cx + 21,
                  Y);
    }

    void DrawModeButtons(Graphics& g, int cx) const {
        constexpr int WIDTH = 138;
        const int x = cx - WIDTH / 2;
        DrawChoice(g, form_, WATCH_FULL, SubForm::SELECT_STRID_TOMATCH01, x, 151, WIDTH, !IsCheering());
        // She moves only while her button is chosen; otherwise frame 0 holds her still.
        DrawCheerleader(g, UserData::CHEER_CHARAID_WOMAN, 0, form_.select_ == WATCH_FULL ? form_.frame2_ : 0,
                        cx - 56, 167);
        SubForm::Draw_icon(g, cx + 38, 155, SubForm::ICON_ASSIST_MEGAPHONE, 0);
        apdat_.Draw_plusValue(g, cx + 49, 155, Get_toMatch_selectMode_fullAddAssist(), DIGITS_NORMAL, LEFT,
                              AppData::NUMFRAME_PLUS, 0);
        DrawChoice(g, form_, WATCH_DIGEST, SubForm::SELECT_STRID_TOMATCH02, x, 179, WIDTH, !IsCheering());
        // The button's icon cell is 18 pixels square at its left end, one pixel above it. Our icon of that
        // kind is the thumb of the player cards, so the button has a fast-forward mark of its own, in the
        // cell's middle.
        constexpr int ICON_CELL = 18;
        const Point icon = SizeOf(RESRODOVOVI_IMG_TOMATCH_DIGEST_ICON);
        // Half of the space left over goes on each side: an icon 12 wide would start 3 pixels into
        // the cell.
        DrawArt(g, RESRODOVOVI_IMG_TOMATCH_DIGEST_ICON, x + (ICON_CELL - icon.x) / 2,
                178 + (ICON_CELL - icon.y) / 2);
    }

    // The choice as of the last Update, kept only to notice a change.
    int lastSelect_ = CHECK_LINE_UP;
    // True from opening the line-up editor until the next Update.
    bool editing_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeWatchModeScreen(SubForm& form) {
    return std::make_unique<WatchModeScreen>(form);
}

}  // namespace game
