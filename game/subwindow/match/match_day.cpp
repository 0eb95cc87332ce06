/*
 * Reads the booked match from the UserData and GameManager singletons and draws the scenery that
 * the screens around a match share. The functions keep no state of their own, so each call looks
 * up the score, the opponent and the tournament afresh. MatchResult decides the outcome, and
 * through MatchWon it picks the jingle that ContinueFanfare later looks for. The drawing half
 * builds on the brushes of match_kit: DrawAudience stands on the strip that DrawCornerStrip
 * paints, and a bonus row belongs on the card that DrawBonusCard paints first.
 */
#include "game/subwindow/match/match_day.h"

#include "framework/io/sound_base.h"
#include "game/match/game_manager.h"
#include "game/shell/my_config.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/game_util.h"

namespace game::match_kit {
namespace {

// Has no height, since DrawBonusCard fills each stroke one pixel high.
struct Stroke {
    int x, y, w;
};

/// The rules above and below the card's title, from the card's corner.
constexpr Stroke FINISHMATCH_02_BONUS_LINE[] = {{40, 13, 1}, {42, 13, 114}, {157, 13, 1}, {40, 31, 1},
                                                {42, 31, 1}, {44, 31, 110}, {155, 31, 1}, {157, 31, 1}};

// The values are frames of RESRODOVOVI_SEB_SUBWINDOW_STR02, so they cannot be renumbered freely.
enum RecordLabel { LABEL_WINS = 1, LABEL_LOSSES };

void Draw_bonusBox(Graphics& g, int x, int y, int w, int h) {
    AppData& apdat = AppData::GetInstance();
    apdat.FillRect(g, x, y, w, h, WHITE);
    // Insets 0 and 1 make a thick rim and 3 a thin line inside it, with white left between them at
    // 2. Twice the inset comes off each size to keep the rectangles concentric: a width of 198
    // gives 197, 195 and 191.
    for (const int inset : {0, 1, 3}) {
        apdat.DrawRect(g, x + inset, y + inset, w - 1 - 2 * inset, h - 1 - 2 * inset, BONUS_GOLD);
    }
    // The index of a corner is also its frame in the sprite, so the clockwise order from the top
    // left must stay.
    const Array<Point, 4> corners = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    for (int i = 0; i < corners.Size(); ++i)
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_CONNER03, i, corners[i].x, corners[i].y);
}

}  // namespace

TournamentData& MatchTournament() {
    return Require(UserData::GetInstance().Get_matchTournamentData());
}

TeamData& MatchOpponent() {
    return Require(UserData::GetInstance().Get_matchTeamData());
}

int MatchResult() {
    const GameManager& match = GameManager::GetInstance();
    // Counted from the club's side: 3 runs against 5 give -2, a loss.
    const int lead = match.GetScoreSum(CLUB_SIDE) - match.GetScoreSum(OPPONENT_SIDE);
    if (lead == 0) return SubForm::MATCHRESULT_DRAWN;
    return lead > 0 ? SubForm::MATCHRESULT_WON : SubForm::MATCHRESULT_LOST;
}

bool TournamentGoesOn() {
    return MatchTournament().IsTournamentFormal() && !MatchTournament().IsTournamentLastMatch();
}

// A draw gets the sad jingle too, since MatchWon is true for a win alone.
int ResultJingle() {
    return MatchWon() ? RESSOUND_SND_SE_FANFARE_MAE : RESSOUND_SND_JINGLE_SAD_SHORT;
}

void ContinueFanfare() {
    AppData& apdat = AppData::GetInstance();
    // The jingle is found again through the result, so the score must still be the one it was
    // started under. With no sound loaded, nothing happens.
    const SoundBase* jingle = apdat.resSound_ ? apdat.resSound_->GetSound(ResultJingle()) : nullptr;
    if (jingle && jingle->GetState() == SoundBase::PAUSED) apdat.PlayBgm(RESSOUND_SND_BGM_FANFARE_USHIRO);
}

void Test_setMatchResult() {
    constexpr int APPEARANCES = 5;
    const auto& batters = UserData::GetInstance().startMemberData_order_;
    // Only the first batter is looked at: if he is missing or already has records, nobody gets
    // made-up ones.
    if (!MyConfig::DEBUG || !batters[0] || !batters[0]->todayRecord_aryList_.IsEmpty()) return;
    for (PlayerData* batter : batters) {
        for (int i = 0; batter && i < APPEARANCES; ++i) {
            batter->AddTodayRecord(GameUtil::Random(GameManager::BATTERRESULT_MAX), 0);
        }
    }
}

void DimView(Graphics& g, int alpha) {
    // Needs its name: a nameless temporary would be destroyed before FillView runs.
    const ImageExpandScope exact(0);
    FillView(g, Graphics::GetColorOfRGB(0, 0, 0, alpha));
}

void DrawStadium(Graphics& g) {
    DrawArtCentered(g, RESRODOVOVI_IMG_TOMATCH_STADUIM, ViewCenter(),
                    ViewHeight() - SizeOf(RESRODOVOVI_IMG_TOMATCH_STADUIM).y);
}

void DrawResultBackdrop(Graphics& g) {
    SubForm::Draw_subWindowBack(g, SubForm::SUBWINDOWBACK_RESULT);
    DrawStadium(g);
    DrawHeading(g, MatchTournament().Get_name(true), ViewCenter(), 10);
}

void DrawAssist(Graphics& g, int points, int x, int y) {
    UserData::Draw_teamParam(g, x, y, points, LEFT, UserData::TEAMPARAMID_ASSIST,
                             UserData::TEAMPARAM_DRAWTYPE_NOWVALUE);
}

// Any side but CLUB_SIDE counts as the opponent's and sits flush with the right edge. Callers
// place their own art from the returned x, so one set of offsets serves both sides.
int DrawCornerStrip(Graphics& g, int side, int teamParamId, int y) {
    const int img =
        side == CLUB_SIDE ? RESRODOVOVI_IMG_TOMATCH_STRIP_CLUB : RESRODOVOVI_IMG_TOMATCH_STRIP_RIVAL;
    const int x = side == CLUB_SIDE ? 0 : ViewWidth() - SizeOf(img).x;
    DrawArt(g, img, x, y - 3);
    DrawText(g, UserData::TEAMPARAMID_NAME[teamParamId], x + 7, y,
             {WHITE, OpaqueColor(127, 127, 127), 9, 36});
    return x;
}

void DrawAudience(Graphics& g, int side, int y) {
    const int x = DrawCornerStrip(g, side, UserData::TEAMPARAMID_AUDIENCE, y);
    // The side is added to the parameter's index, so the opponent's count must directly follow the
    // club's.
    const int heads = GameManager::GetInstance().paramI_[GameManager::PARAMI_CUSTOMERNUM1 + side];
    AppData::GetInstance().Draw_humanNum(g, x + 90, y, heads, DIGITS_NORMAL, RIGHT);
}

void DrawAssistAndRecord(Graphics& g, int y, int newWins, int newLosses) {
    DrawAssist(g, UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_ASSIST), 5, y - 2);
    const auto count = [&](RecordLabel label, int x, int value) {
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_STR02, label, x, y - 3);
        DrawNumber(g, DIGITS_NORMAL, value, x + 18, y);
    };
    // The record is kept with the opponent, and the new result is added for display only: 4 booked
    // wins and newWins 1 show 5. Once the match is booked, pass 0 or it counts twice.
    count(LABEL_WINS, ViewWidth() - 84, MatchOpponent().paramI_[TeamData::PARAMI_USER_WINNUM] + newWins);
    count(LABEL_LOSSES, ViewWidth() - 42, MatchOpponent().paramI_[TeamData::PARAMI_USER_LOSENUM] + newLosses);
}

void DrawBonusCard(Graphics& g, const std::string& title) {
    // 99 is half the card's width of 198, so the two change together. The title's y of 79 is fixed
    // as well, and falls between the rules at 62 + 13 = 75 and 62 + 31 = 93.
    const Point corner{ViewCenter() - 99, 62};
    Draw_bonusBox(g, corner.x, corner.y, 198, 132);
    g.SetColor(BONUS_GOLD);
    for (const Stroke& line : FINISHMATCH_02_BONUS_LINE)
        g.FillRect(corner.x + line.x, corner.y + line.y, line.w, 1);
    DrawText(g, title, ViewCenter(), 79, {.fit = 185, .anchor = CENTER});
}

void DrawBonusRow(Graphics& g, int y) {
    constexpr int LABEL_WIDTH = 52, HEIGHT = BONUS_RULE_DY, WEDGE_STEPS = 5;
    const int x = ViewCenter() - 93;
    g.SetColor(BONUS_GOLD);
    g.FillRect(x, y, LABEL_WIDTH, HEIGHT);
    g.FillRect(x, y + HEIGHT, 187, 1);
    // Slants the plate's right end with one-pixel columns that all stand on the rule. With HEIGHT
    // 12 they are 10, 8, 6, 4 and 2 pixels high, so a sixth step would have nothing left to fill.
    for (int step = 0; step < WEDGE_STEPS; ++step) {
        const int drop = 2 * (step + 1);
        g.FillRect(x + LABEL_WIDTH + step, y + drop, 1, HEIGHT - drop);
    }
}

}  // namespace game::match_kit
