// The final score. Leaving this screen writes the match into the records; there is no way back from it.
#include <algorithm>
#include <cstdlib>

#include "framework/base/graph.h"
#include "game/match/game_manager.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

enum State { ANIME_FM01_00_WAIT, ANIME_FM01_05_WINLOSE, ANIME_FM01_06_WAIT, ANIME_FM01_07_FUKIDASHI };

/// The frame at which each State ends.
constexpr Array<int, 4> ANIME_FINISHMATCH_01_RESULTMATCH = {10, 18, 23, 43};
/// Frames of the last state before the screen can be left.
constexpr int LINGER_TIME = 43;
constexpr int SPEECH_GROW_TIME = 6;
constexpr int SCORE_DASH_FRAME = 10;
/// By MATCHRESULT_.
constexpr Array<const char*, 3> VERDICTS = {"私達の勝利です！", "私達の敗北です", "引き分けです"};

int ResultOf(int side) {
    const int result = MatchResult();
    if (side == CLUB_SIDE || result == SubForm::MATCHRESULT_DRAWN) return result;
    return MatchWon() ? SubForm::MATCHRESULT_LOST : SubForm::MATCHRESULT_WON;
}

int Outward(int side) {
    return side == CLUB_SIDE ? -1 : 1;
}

// The heading ribbon reaches down to y 34 and the called-game mark is 15 high, so the mark stands below the
// ribbon and the score below the mark, where a smaller ribbon left room for them at y 30 and 43.
constexpr int CALLED_GAME_Y = 36;
constexpr int SCORE_Y = 55;

void DrawScore(Graphics& g, int cx) {
    const GameManager& match = GameManager::GetInstance();
    const int club = match.GetScoreSum(CLUB_SIDE);
    const int opponent = match.GetScoreSum(OPPONENT_SIDE);
    DrawNumber(g, DIGITS_SCORE, club, cx - 19, SCORE_Y, RIGHT);
    GameCommonPack().DrawSeb(g, cx - 17, SCORE_Y, DIGITS_SCORE, SCORE_DASH_FRAME);
    DrawNumber(g, DIGITS_SCORE, opponent, cx + 19, SCORE_Y);
    if (match.Get_inning() + 1 < GameManager::GAME_INNING_NUM &&
        std::abs(club - opponent) >= GameManager::CALLEDGAMESCORE) {
        DrawArtCentered(g, RESRODOVOVI_IMG_STR_CALLEDGAME, cx, CALLED_GAME_Y);
    }
}

void DrawTeamName(Graphics& g, const TeamData& team, int side) {
    constexpr int CENTERED_WIDTH = 94;
    // Fitted so that the name keeps two pixels off the VS mark, which takes 17 pixels on each side of the
    // middle; the Japanese names are short enough to stand as they are.
    constexpr int FIT = 2 * (73 - 17 - 2);
    TextStyle style{.fit = SubForm::Jp() ? 0 : FIT, .anchor = CENTER};
    int fromCenter = 73;
    if (SubForm::Jp() && TextWidth(g, team.Get_name(), style) > CENTERED_WIDTH) {
        style.anchor = side == CLUB_SIDE ? RIGHT : LEFT;
        fromCenter = 26;
    }
    DrawText(g, team.Get_name(), ViewCenter() + Outward(side) * fromCenter, 93, style);
}

class MatchResultScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // The names stay those that the match showed.
        udat_.Set_cpuImg(MatchOpponent(), /*rename=*/false);
        SubForm::Init_subWindowBack(SubForm::SUBWINDOWBACK_RESULT);
    }

    void Update() override {
        ++total_;
        const auto [state, count] = Now();
        const bool jingleDue = state == ANIME_FM01_05_WINLOSE && count == 0;
        const bool fanfareBegun = form_.value1_ != 0;
        if (state == ANIME_FM01_05_WINLOSE && count == 1 && !fanfareBegun) apdat_.PlayJingle(ResultJingle());
        if (state >= ANIME_FM01_05_WINLOSE && count > 0) ContinueFanfare();

        if (!DecidePressed() || jingleDue || recorded_) return;
        if (!CanLeave()) {
            total_ = std::max(total_, ANIME_FINISHMATCH_01_RESULTMATCH[state]);
            return;
        }
        recorded_ = true;
        GameManager::GetInstance().Set_matchEndInfo();
        udat_.Proc_setPracticeBodyImg();
        ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_02_BONUS);
    }

    void Draw(Graphics& g) override {
        const int cx = ViewCenter();
        DrawResultBackdrop(g);
        DrawScore(g, cx);
        DrawTeamStrip(g, cx);
        for (const int side : {CLUB_SIDE, OPPONENT_SIDE}) {
            DrawSide(g, side);
            DrawAudience(g, side, 220);
        }
        DrawAssistAndRecord(g, 203, MatchWon(), MatchResult() == SubForm::MATCHRESULT_LOST);
        DrawVerdict(g, cx);
        if (GameManager::GetInstance().Is_shortInningGame()) {
            DrawWide(g, RESRODOVOVI_IMG_TOMATCH_INNINGBACK, cx - 27, 116, 54, 5);
            DrawText(g, GameManager::GAME_INNING_SHORT_STR, cx, 120,
                     {.color = AppData::COLOR_FUKIDASHI3, .size = 9, .fit = 48, .anchor = CENTER});
        }
        if (CanLeave()) SubForm::Draw_btmCursor(g, cx, 200, Now().count - LINGER_TIME);
        AddTapToDecide();
    }

private:
    Phase Now() const { return PhaseAt(ANIME_FINISHMATCH_01_RESULTMATCH, total_); }
    bool CanLeave() const { return Now().state == ANIME_FM01_07_FUKIDASHI && Now().count >= LINGER_TIME; }

    void DrawTeamStrip(Graphics& g, int cx) const {
        apdat_.FillRect(g, cx - 145, 89, 290, 2, WHITE);
        apdat_.FillRect(g, cx - 144, 90, 288, 2, OpaqueColor(0, 47, 92));
        DrawWide(g, RESRODOVOVI_IMG_SUBWINDOW_TITLEBACK, cx - 145, 91, 290, 12);
        DrawTeamName(g, udat_.Get_myTeamData(), CLUB_SIDE);
        DrawTeamName(g, MatchOpponent(), OPPONENT_SIDE);
        DrawArtCentered(g, RESRODOVOVI_IMG_VERSUS, cx, 94);
    }

    void DrawSide(Graphics& g, int side) const {
        constexpr int FIGURES = 6, CHEER_CYCLE = 32, JUMP_START = 18;
        // Our figures are 30 high and jump 10, so they stand 7 lower than 145 to keep their heads off the
        // team strip, which ends at y 110.
        constexpr int FIGURES_Y = 152;
        const auto [state, count] = Now();
        Pose pose{.direct = side == CLUB_SIDE ? Player::DIRECT_DOWN_RIGHT : Player::DIRECT_DOWN_LEFT};
        int rise = 0;
        if (state == ANIME_FM01_07_FUKIDASHI && ResultOf(side) == SubForm::MATCHRESULT_WON) {
            const int inAir = count % CHEER_CYCLE - JUMP_START;
            pose.family = CHEER;
            pose.frame = inAir >= 0;
            if (inAir >= 0) pose.flag |= Player::FLAG_FACE_GLAD;
            rise = HopOffset(10, CHEER_CYCLE - JUMP_START, inAir);
        } else if (state == ANIME_FM01_07_FUKIDASHI) {
            pose.flag |= Player::FLAG_FACE_SURPRISE;
        }
        for (int i = 0; i < FIGURES; ++i) {
            PlayerData* student =
                side == CLUB_SIDE ? udat_.startMemberData_order_[i] : PlayerData::cpuDataList[i];
            if (student)
                DrawOnGround(g, *student, ViewCenter() + Outward(side) * (48 + 16 * i), FIGURES_Y, pose,
                             rise);
        }

        if (state < ANIME_FM01_05_WINLOSE) return;
        const int drop = state == ANIME_FM01_05_WINLOSE ? Graph::Easing(10, 0, 8, count, 80) : 0;
        // Our stamps, 40 wide and 21 high, would cover the ends of the team strip and the names at y 105, so
        // they stand above the strip, beside the score.
        constexpr int STAMP_Y = 72;
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_FM_WINLOSE, ResultOf(side), ViewCenter() + Outward(side) * 114,
                  STAMP_Y + drop);
    }

    void DrawVerdict(Graphics& g, int cx) const {
        const auto [state, count] = Now();
        const int spoken = state == ANIME_FM01_07_FUKIDASHI ? count - SPEECH_GROW_TIME : -1;
        if (state == ANIME_FM01_07_FUKIDASHI) {
            const std::string verdict = VERDICTS[MatchResult()];
            const int width = TextWidth(g, verdict, SpeechStyle(10)) + 20;
            DrawSpeechBar(g, cx - 54, 164, width * std::min(count, SPEECH_GROW_TIME) / SPEECH_GROW_TIME);
            if (spoken >= 0) DrawText(g, verdict, cx - 43, 166, SpeechStyle(10));
        }
        const bool cheering = MatchWon() && spoken >= 0;
        udat_.Draw_manager(g, cx - 63, 181, Player::DIRECT_DOWN_RIGHT,
                           cheering ? Player::SEB_CHARA_CHEER : Player::SEB_CHARA_WALK,
                           cheering ? GestureFrame(spoken) : 0, 0);
        DrawCheerleader(g, UserData::CHEER_CHARAID_WOMAN, Player::DIRECT_DOWN_LEFT, cheering ? spoken : 0,
                        cx + 63, 181);
    }

    int total_ = 0;
    bool recorded_ = false;
};

}  // namespace

std::unique_ptr<SubScreen> MakeMatchResultScreen(SubForm& form) {
    return std::make_unique<MatchResultScreen>(form);
}

}  // namespace game
