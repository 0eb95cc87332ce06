// Both schools line up before the first pitch. There is no way back from here: the match must go on to the
// choice of watching mode, which is what puts the starting line-up aside.
#include <cstdlib>

#include "game/match/game_manager.h"
#include "game/state/tournaments/team_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/subwindow/match/match_day.h"
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

using namespace match_kit;

constexpr int FULL_SIZE = 100;
// Each row is a length in frames and the percentage reached halfway through it; a peak of 100 is a
// rest. One round takes 45 + 8 + 2 + 8 = 63 frames.
constexpr Array<Array<int, 2>, 4> PLAYBALL_SCALE_ANIME = {{45, 100}, {8, 120}, {2, 100}, {8, 115}};

void DrawSky(Graphics& g) {
    const Point tile = SizeOf(RESRODOVOVI_IMG_TOMATCH_BACK);
    // The steps are the picture's own size, which must be above zero for the loops to end. Running
    // up to and including the view's size leaves no gap at the right or bottom edge.
    for (int y = 0; y <= ViewHeight(); y += tile.y) {
        for (int x = 0; x <= ViewWidth(); x += tile.x) DrawArt(g, RESRODOVOVI_IMG_TOMATCH_BACK, x, y);
    }
}

void DrawStarters(Graphics& g) {
    constexpr int ABREAST = 3;
    // Counts down so that the rows further up the view are drawn first and those nearer overlap
    // them. Place 4, for example, stands 49 + 16 = 65 pixels from the middle at y 170 - 21 = 149.
    for (int i = UserData::STARTMEMBER_NUM - 1; i >= 0; --i) {
        const int apart = 49 + 16 * (i % ABREAST);
        const int y = 170 - 21 * (i / ABREAST);
        // An empty place in the club's line-up is skipped, while the opponent opposite is still
        // drawn.
        if (PlayerData* member = UserData::GetInstance().startMemberData_order_[i]) {
            DrawOnGround(g, *member, ViewCenter() - apart, y, {.flag = Player::FLAG_NOTDISP_GLOVE});
        }
        DrawOnGround(g, *PlayerData::cpuDataList[i], ViewCenter() + apart, y,
                     {.direct = Player::DIRECT_DOWN_LEFT, .flag = Player::FLAG_NOTDISP_GLOVE});
    }
}

void DrawPlayBall(Graphics& g, int percent) {
    const auto [w, h] = SizeOf(RESRODOVOVI_IMG_TOMATCH_PLAYBALL);
    // Half of the scaled size is taken off the position, so the picture swells around a fixed
    // middle instead of growing to the right and down.
    const Point size{percent * w / FULL_SIZE, percent * h / FULL_SIZE};
    g.DrawScaledImage(GamePack().GetImage(RESRODOVOVI_IMG_TOMATCH_PLAYBALL), ViewCenter() - size.x / 2,
                      141 - size.y / 2, size.x, size.y, 0, 0, w, h);
}

void DrawCorner(Graphics& g, int side, const TeamData& team) {
    constexpr int Y = 202;
    const int x = DrawCornerStrip(g, side, UserData::TEAMPARAMID_TEAMEVA, Y);
    DrawArea(g, team.Get_belongArea(), x + 44, Y - 3);
    DrawStrength(g, team, x + 75, Y - 2);
    DrawAudience(g, side, 219);
}

// Init hands the opponent to Set_cpuImg before anything is drawn, Update waits for the decide
// press, and Draw passes the form's frame on as the clock of the pulsing sign.
class MatchIntroScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override { udat_.Set_cpuImg(Require(udat_.Get_matchTeamData())); }

    void Update() override {
        // Tied to a single frame, so that the music is not started again on every update.
        if (form_.frame_ == 1) apdat_.PlayBgm(RESSOUND_SND_BGM_MATCH_PRE);
        if (!DecidePressed()) return;
        // The order matters: the watch mode event is tried first, and if that call returns true,
        // neither the inning test nor the nine-inning event is reached.
        if (!RunEventOnce(AppData::EVENT_INIT_SUBWINDOW_WATCHMODE_SELECT) &&
            !GameManager::GetInstance().Is_shortInningGame()) {
            RunEventOnce(AppData::EVENT_INIT_9INNING_MATCH);
        }
        // Stays last, because it closes the form that this screen belongs to.
        ReplaceWindow(form_, SubForm::TYPE_TOMATCH_03_SELECTMODE);
    }

    void Draw(Graphics& g) override {
        Draw_toMatch_02_match(g, true, form_.frame_);
        AddTapToDecide();
    }
};

}  // namespace

// Also serves as the backdrop of the mode choice, with isTop false; the frame is then ignored and
// the sign stands still at full size. A match must be booked, or MatchOpponent throws.
void Draw_toMatch_02_match(Graphics& g, bool isTop, int frame) {
    GameManager& match = GameManager::GetInstance();
    const int cx = ViewCenter();
    DrawSky(g);
    DrawStadium(g);
    match.Draw_scoreBoardInfo(g, cx, 0, false);
    // The mode choice draws its own heading, and its pitcher's card and cheer meter would stand over the
    // stadium's plate and cut its name, so both plates are the intro's alone.
    if (isTop) {
        DrawHeading(g, MatchTournament().Get_name(true), cx, 26);
        DrawArtCentered(g, RESRODOVOVI_IMG_TOMATCH_STADIUMNAMEBACK, cx, 57);
        DrawText(g, MatchTournament().stadiumName_, cx, 67,
                 {.color = OpaqueColor(255, 224, 82), .size = 10, .fit = 124, .anchor = CENTER});
    }
    DrawStarters(g);
    if (match.Is_shortInningGame()) {
        DrawArtCentered(g, RESRODOVOVI_IMG_TOMATCH_INNINGBACK, cx, 91);
        DrawText(g, GameManager::GAME_INNING_SHORT_STR, cx, 94,
                 {OpaqueColor(10, 0, 149), OpaqueColor(169, 169, 169), SubForm::Jp() ? 11 : 10, 54, CENTER});
    }
    DrawPlayBall(g, isTop ? SubForm::Get_scaleValue_animeAry(PLAYBALL_SCALE_ANIME, frame) : FULL_SIZE);

    DrawCorner(g, CLUB_SIDE, UserData::GetInstance().Get_myTeamData());
    DrawCorner(g, OPPONENT_SIDE, MatchOpponent());
    // The match is still to be played, so nothing is added to the booked record.
    DrawAssistAndRecord(g, 185, 0, 0);
}

// Swells from 100 to a row's peak and back in a straight line, and repeats after the last row.
// With PLAYBALL_SCALE_ANIME, cnt 47 is step 2 of the second row: half is 4, so 100 + 2 * 20 / 4 =
// 110, and cnt 49 reaches 120. cnt must not be negative.
int SubForm::Get_scaleValue_animeAry(Span<Array<int, 2>> animeAry, int cnt) {
    int total = 0;
    for (const auto& row : animeAry) total += row[0];
    // Keeps an empty table from dividing by zero in the remainder below.
    if (total <= 0) return FULL_SIZE;
    int step = cnt % total;
    for (const auto& row : animeAry) {
        const int length = row[0], peak = row[1];
        if (step < length) {
            const int half = length / 2;
            // A row of one frame has no halfway point to divide by, so it rests at full size.
            return half == 0 ? FULL_SIZE
                             : FULL_SIZE + (half - std::abs(step - half)) * (peak - FULL_SIZE) / half;
        }
        step -= length;
    }
    return FULL_SIZE;
}

std::unique_ptr<SubScreen> MakeMatchIntroScreen(SubForm& form) {
    return std::make_unique<MatchIntroScreen>(form);
}

}  // namespace game
