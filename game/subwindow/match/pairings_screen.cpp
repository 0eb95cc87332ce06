// One round of a bracket: the draw after an accepted invitation, or the scores after the club's match.
#include "game/match/game_manager.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"

namespace game {
namespace {

using namespace match_kit;

using RoundScore = TournamentData::RoundScore;

// Shows one round as rows of two schools, and serves two window types that IsResult tells apart.
// For a result it reads the tournament of the match just played and adds scores, win marks and a
// panel for what comes next; otherwise it reads the form's tournament and shows the bare draw.
// Both go through Round, whose entries 2n and 2n + 1 meet in row n. Deciding leads on to the
// closing screen after a result, and announces the first opponent and closes after a draw.
constexpr int VISIBLE_MATCHES = 6;
constexpr int BOTTOM_Y = 194;

/// Where the things of one side of a line go.
struct Columns {
    // The fields from area to mark are x positions. rank and mark have the same value on each side
    // because DrawSchool draws one or the other there.
    int area, figure, name, score, rank, mark;
    int nameAnchor, scoreAnchor, direct;
};

constexpr Columns LEFT_COLUMNS{2, 29, 47, 111, -12, -12, LEFT, RIGHT, Player::DIRECT_DOWN_RIGHT};
// Mirrors the left side: the name ends at its x instead of beginning there, the score begins at
// its x, and the figure faces the other way.
constexpr Columns RIGHT_COLUMNS{203, 185, 183, 120, 232, 232, RIGHT, LEFT, Player::DIRECT_DOWN_LEFT};

class PairingsScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (!DecidePressed()) {
            // The soft key is read only while decide is not pressed. Its toggle shows only in a
            // result, since the draw has the ranks in view anyway.
            if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) showsRanks_ = !showsRanks_;
        } else if (IsResult()) {
            ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_07_ELSEINFO);
        } else {
            // The club is entry 0, so entry 1 is the school it meets first.
            apdat_.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY_ANNOUNCE_ENEMYINFO2,
                             TeamOf(Round()[1]).Get_areaAndName(true, true, true));
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const int matches = Round().Size() / 2;
        if (IsResult()) SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_RESULT);
        DrawHeadingFitted(g, IsResult() ? "大会結果" : "対戦表", CENTER_X, 16);
        apdat_.DrawWindow(g, 280, 173, 0, "トーナメント");
        apdat_.DrawBox(g, -16, 83, 256, 188);
        const std::string name = Tournament().Get_name(true);
        const int labelWidth = TextWidth(g, name, {.size = 9}) + 20;
        SubForm::Draw_editCategory(g, CENTER_X - labelWidth / 2, 67, name, labelWidth);

        // Stops at six rows or at the end of the round, whichever comes first. Rows are 16 apart,
        // so the sixth begins at 87 + 80 = 167, inside the box that ends at 188.
        for (int i = 0; i < VISIBLE_MATCHES && form_.scrollValue_ + i < matches; ++i) {
            DrawMatch(g, form_.scrollValue_ + i, 87 + 16 * i);
        }
        apdat_.DrawVerticalScroll2(g, 249, 85, 5, 101, form_.scrollValue_, matches - 1, VISIBLE_MATCHES);

        if (!IsResult()) {
            DrawOnlyChoice(g, form_, BOTTOM_Y + 1);
        } else if (MatchWon() && matches > 1) {
            // The next opponent is the winner of the second pairing, which a round of one match lacks.
            DrawNextOpponent(g);
        } else {
            DrawClubStanding(g, 24, BOTTOM_Y);
        }
        AddTapToDecide();
    }

private:
    bool IsResult() const { return form_.type_ == SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT; }
    const TournamentData& Tournament() const {
        // For a draw, whoever opens the window must have set form_.tournamentData_ beforehand.
        return IsResult() ? MatchTournament() : Require(form_.tournamentData_);
    }
    const TeamData& TeamOf(const RoundScore& entry) const { return apdat_.teamData_[entry.team]; }

    /// The club comes first, and each two schools make a match.
    const Vector<RoundScore>& Round() const {
        // A draw is shown from round 0, whatever round the tournament's parameter holds.
        const int round = IsResult() ? Tournament().paramI_[TournamentData::PARAMI_ROUND] : 0;
        return Tournament().tournamentJoinDataList_round_intAry_[round];
    }

    void DrawMatch(Graphics& g, int match, int y) const {
        // Copies, so that the scores put in below change only what is drawn and not the
        // tournament's own list.
        RoundScore left = Round()[2 * match];
        RoundScore right = Round()[2 * match + 1];
        // The club's row takes its score from the match just played. Testing the left school is
        // enough, because the club comes first in the round.
        if (IsResult() && TeamOf(left).Is_myTeamData()) {
            left.score = GameManager::GetInstance().GetScoreSum(CLUB_SIDE);
            right.score = GameManager::GetInstance().GetScoreSum(OPPONENT_SIDE);
        }
        DrawSchool(g, left, LEFT_COLUMNS, left.score > right.score, y);
        // The two conditions are opposites, so exactly one side counts as the winner; equal scores
        // go to the right one. DrawNextOpponent breaks a tie the same way.
        DrawSchool(g, right, RIGHT_COLUMNS, left.score <= right.score, y);
        if (IsResult()) {
            GameCommonPack().DrawSeb(g, 112, y + 3, DIGITS_BLUE, AppData::NUMFRAME_MINUS);
        } else {
            DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_STR02, 0, 108, y + 1);
        }
    }

    void DrawSchool(Graphics& g, const RoundScore& entry, const Columns& columns, bool won, int y) const {
        const TeamData& team = TeamOf(entry);
        Pose pose;
        // In a draw the pose keeps its defaults and won is ignored, as there are no scores to
        // judge by yet.
        if (IsResult()) {
            pose = {
                .family = won ? CHEER : WALK,
                .frame = won,
                .flag = FIGURE_WITHOUT_GEAR | (won ? Player::FLAG_FACE_GLAD : Player::FLAG_FACE_SURPRISE)};
            DrawNumber(g, DIGITS_BLUE, entry.score, columns.score, y + 3, columns.scoreAnchor);
        }
        DrawArea(g, team.Get_belongArea(), columns.area, y);
        team.Draw_icon(g, columns.figure, y, FigureAnimation(pose.family, columns.direct).id_, pose.frame,
                       pose.flag);
        // A score of two digits reaches further towards the name, which is then squeezed into 44
        // pixels instead of 52.
        DrawText(g, team.Get_name2(), columns.name, y + 3,
                 {.color = team.Is_myTeamData() ? AppData::COLOR_BLUE : BLACK,
                  .fit = IsResult() && entry.score >= 10 ? 44 : 52,
                  .anchor = columns.nameAnchor});
        if (IsResult() && !showsRanks_) {
            DrawFrame(g, RESRODOVOVI_SEB_WINLOSE_MARK, won ? 0 : 1, columns.mark, y + 2);
        } else {
            DrawStrength(g, team, columns.rank, y + 1);
        }
    }

    void DrawNextOpponent(Graphics& g) const {
        // Entries 2 and 3 are the second pairing, so the round needs at least four schools. With
        // scores 5 and 3 entry 2 is shown, with 3 and 5 entry 3. The stored scores serve here,
        // since the club did not play in this pairing.
        const TeamData& team = TeamOf(Round()[Round()[2].score > Round()[3].score ? 2 : 3]);
        DrawPanel(g, RESRODOVOVI_IMG_EDIT_CARD_RED, 14, BOTTOM_Y - 2, 212, 23);
        DrawText(g, "次の相手", 46, BOTTOM_Y + 5, {OpaqueColor(255, 224, 82), NAME_SHADOW, 9, 54, CENTER});
        team.Draw_icon(g, 76, BOTTOM_Y + 2);
        DrawArea(g, team.Get_belongArea(), 96, BOTTOM_Y + 2);
        DrawText(g, team.Get_name2(), 128, BOTTOM_Y + 4, {.color = WHITE, .fit = 70});
        DrawStrength(g, team, 204, BOTTOM_Y + 3);
    }

    bool showsRanks_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakePairingsScreen(SubForm& form) {
    return std::make_unique<PairingsScreen>(form);
}

}  // namespace game
