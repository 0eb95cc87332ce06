// What each batter did in the match, or has done this season.
#include <algorithm>

#include "game/match/game_manager.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/record_sheet.h"

namespace game {
namespace {

using namespace match_kit;

using Batters = Span<PlayerData*>;

constexpr int VISIBLE_ROWS = 5;
constexpr int MOST_APPEARANCES = 7;
// The order is tied to the artwork: DrawToday uses the index of a figure as the frame of the
// caption beside it.
constexpr Array<int, 3> TODAYS_FIGURES = {PlayerData::MATCHRECORD_BATTINGNUM, PlayerData::MATCHRECORD_HITNUM,
                                          PlayerData::MATCHRECORD_GETSCORE};

// Adds up one season record over the given batters. A row passes a single batter and the total row
// passes the whole list, so both go through the same code.
int SeasonSum(Batters batters, int recordId) {
    int sum = 0;
    for (const PlayerData* batter : batters) sum += batter->Get_allRecord(recordId);
    return sum;
}

// Divides the club's hits by its at-bats instead of averaging the players' rates, so those who bat
// often weigh more: 2 for 4 and 0 for 6 make 0.2, not 0.25. It covers every member in the save's
// list, whether or not he played today. Without at-bats the result is 0, which avoids a division
// by zero.
float ClubAverage() {
    const Batters members = UserData::GetInstance().playerDataList_;
    const int atBats = SeasonSum(members, PlayerData::ALLRECORD_BATTER_BATTINGNUM);
    return atBats > 0 ? static_cast<float>(SeasonSum(members, PlayerData::ALLRECORD_BATTER_HITNUM)) / atBats
                      : 0;
}

// Sums each figure of today's record over the batters and sets it in columns 39 pixels apart. The
// number is aligned to the right at x and its caption starts one pixel further on, so longer
// numbers grow to the left.
void DrawToday(Graphics& g, Batters batters, int y) {
    for (int i = 0; i < TODAYS_FIGURES.Size(); ++i) {
        int sum = 0;
        for (const PlayerData* batter : batters) sum += batter->todayRecord_[TODAYS_FIGURES[i]];
        const int x = ViewCenter() + 22 + 39 * i;
        DrawNumber(g, DIGITS_BLUE, sum, x, y + 3, RIGHT);
        DrawFrame(g, RESRODOVOVI_SEB_SUBWINDOW_FM_BATTER_STR00, i, x + 1, y + 2);
    }
}

// The average comes from the caller because it cannot be summed like the other figures: a row
// passes the batter's own rate, the total row that of the club.
void DrawSeason(Graphics& g, Batters batters, float average, int y) {
    const int cx = ViewCenter();
    PlayerData::Draw_batterInfo_str(g, cx - 14, y + 2, PlayerData::BATTERINFO_STR_BATTINGRATE_BLUE);
    PlayerData::Draw_batter_battingRate(g, cx + 32, y + 4, average, RIGHT);
    PlayerData::Draw_batterInfo_str(g, cx + 33, y + 2, PlayerData::BATTERINFO_STR_HOMERUN_BLUE);
    DrawNumber(g, DIGITS_WHITE, SeasonSum(batters, PlayerData::ALLRECORD_BATTER_HOMERUNNUM), cx + 56, y + 4);
    PlayerData::Draw_batterInfo_str(g, cx + 78, y + 2, PlayerData::BATTERINFO_STR_BATTINGSCORE_BLUE);
    DrawNumber(g, DIGITS_WHITE, SeasonSum(batters, PlayerData::ALLRECORD_BATTER_GETSCORE), cx + 101, y + 4);
}

void DrawBust(Graphics& g, PlayerData& batter, int x, int y) {
    constexpr Pose STANDING{.flag = Player::FLAG_NOTDISP_HELMET};
    constexpr Pose PROUD{.family = CharaAnimeData::CHARAANIME_OFFSETID_07_HEY,
                         .frame = 1,
                         .flag = Player::FLAG_NOTDISP_HELMET | Player::FLAG_FACE_GLAD};
    // The figure is anchored 22 pixels below the top but the clip is only 15 high, so the lower
    // part of the body is cut off and does not run into the line beneath.
    const ClipScope clip(g, x, y, 17, 15);
    DrawFigure(g, batter, x + 9, y + 22, batter.is_battingSccess_ ? PROUD : STANDING);
}

class BatterResultsScreen : public RecordSheet {
public:
    using RecordSheet::RecordSheet;

    void Init() override {
        Test_setMatchResult();
        batters_ = GameManager::GetInstance().Get_myTeam_joinBatterDataList();
    }

    void Update() override {
        if (IsDismissed()) {
            // Dismissing this sheet leads on to the pitchers' results instead of just closing.
            ReplaceWindow(form_, SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER);
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_CHANGE)) {
            // Flips the saved value between 0 and 1 through the reference, so the choice is stored
            // at once.
            ShowsSeason() = 1 - ShowsSeason();
        } else {
            // One row more than there are batters, for the total at the end.
            ScrollByKeys(form_, batters_.Size() + 1, VISIBLE_ROWS);
        }
    }

    void Draw(Graphics& g) override {
        const int cx = ViewCenter();
        const int totalRow = batters_.Size();
        DrawTitle(g, "バッター成績");
        // Row totalRow is the total itself, hence the <= in the test. With 9 batters the rows run
        // from 0 to 9, and scrolled to 5 the sheet shows batters 5 to 8 and then the total.
        for (int i = 0; i < VISIBLE_ROWS && form_.scrollValue_ + i <= totalRow; ++i) {
            const int row = form_.scrollValue_ + i;
            const int y = 48 + 36 * i;
            DrawWide(g, RESRODOVOVI_IMG_EDIT_ORDER_BACK00, cx - 124, y, ROW_WIDTH, ROW_CAP);
            row == totalRow ? DrawTotal(g, cx, y) : DrawBatter(g, row, cx, y);
        }
        apdat_.DrawVerticalScroll2(g, cx + 130, 48, 5, 175, form_.scrollValue_, totalRow, VISIBLE_ROWS);
        DrawPrompt(g, cx + 117, 225);
    }

private:
    /// Kept in the save, from one match to the next.
    int& ShowsSeason() const { return udat_.paramI_[UserData::PARAMI_FINISHMATCH_BATTERRESULT]; }

    void DrawFigures(Graphics& g, Batters batters, float average, int y) const {
        ShowsSeason() ? DrawSeason(g, batters, average, y) : DrawToday(g, batters, y);
    }

    void DrawBatter(Graphics& g, int row, int cx, int y) const {
        PlayerData* batter = batters_[row];
        DrawFrame(g, RESRODOVOVI_SEB_EDIT_ORDER_BACK01, 0, cx - 139, y);
        // Only the first STARTMEMBER_NUM rows carry a batting order number; batters listed after
        // them have none.
        if (row < UserData::STARTMEMBER_NUM) DrawNumber(g, DIGITS_WHITE, row + 1, cx - 134, y + 4);
        SubForm::Draw_icon(g, cx - 123, y + 1, SubForm::ICON_PLAYER_DEFFENCE_LONG, batter->Get_deffenceId());
        DrawBust(g, *batter, cx - 88, y);
        DrawText(g, batter->GetFullName(), cx - 70, y + 3, {.size = 10, .fit = 55});
        DrawFigures(g, {batter}, batter->Get_batter_battingRate(), y);

        DrawWide(g, RESRODOVOVI_IMG_SUBWINDOW_FM_BATTER_BACK, cx - 124, y + 16, ROW_WIDTH, ROW_CAP);
        DrawArt(g, RESRODOVOVI_IMG_SUBWINDOW_FM_BATTER_STR01, cx - 122, y + 18);
        // The line has room for seven results at 32 pixels each, so later appearances are left
        // out. A batter who never came up gets an empty line.
        for (int i = 0; i < std::min(batter->todayRecord_aryList_.Size(), MOST_APPEARANCES); ++i) {
            const int frame = GameManager::BATTERRESULT_SEBF[batter->todayRecord_aryList_[i].result];
            DrawFrame(g, RESRODOVOVI_SEB_BATTINGRECORD_STR, frame, cx - 100 + 32 * i, y + 17);
        }
    }

    void DrawTotal(Graphics& g, int cx, int y) const {
        {
            // The clip gets a block of its own so that it ends before the caption is drawn. It
            // reaches from cx - 116 to cx - 71, and the caption at cx - 70 would otherwise be cut
            // away.
            const ClipScope clip(g, cx - 116, y, 45, 15);
            SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_PRESIDENT, Player::SEB_CHARA_WALK, 0, 0,
                                      cx - 95, y + 22);
            SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK, 0, 0,
                                      cx - 79, y + 22);
        }
        DrawText(g, "合計", cx - 70, y + 3, {.size = 10});
        DrawFigures(g, batters_, ClubAverage(), y);
    }

    // Not owned. The order is that of the match list, and a row number is an index into it.
    Vector<PlayerData*> batters_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeBatterResultsScreen(SubForm& form) {
    return std::make_unique<BatterResultsScreen>(form);
}

}  // namespace game
