// The schools of a tournament in the order of its bracket, the club first.
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/match/match_screens.h"
#include "game/subwindow/match/tournament_kit.h"

namespace game {
namespace {

using namespace match_kit;

constexpr int COLUMNS = 2;
constexpr int ROWS = 8;
constexpr Point CELL{117, 18};

// A list to look at only: deciding and going back both close it, and the drawing starts at the
// form's scroll position.
class EntrantListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // The form must come with a tournament, whose list is taken in the order it has.
    void Init() override { entrants_ = Require(form_.tournamentData_).tournamentJoinDataList_; }

    void Update() override {
        if (DecidePressed() || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override {
        apdat_.DrawWindow(g, 250, 191, 0, "参加校一覧");
        apdat_.DrawBox(g, -1, 72, 242, 225);
        for (int column = 0; column < COLUMNS; ++column) {
            SubForm::Draw_editCategory(g, 74 + CELL.x * column, 57, "総合力", 46);
        }
        for (int cell = 0; cell < COLUMNS * ROWS; ++cell) {
            // Cells are filled row by row: cell 5 is in the second column of the third row, at x
            // 120 and y 112.
            DrawCell(g, cell, 3 + CELL.x * (cell % COLUMNS), 76 + CELL.y * (cell / COLUMNS));
        }
    }

private:
    void DrawCell(Graphics& g, int cell, int x, int y) const {
        apdat_.DrawRect(g, x, y, CELL.x, CELL.y, OpaqueColor(191, 223, 255));
        // The scroll value counts schools, not rows, so scrolled by 2 cell 5 shows entrant 7.
        const int index = form_.scrollValue_ + cell;
        // A place past the end or without a team keeps its empty frame and gets no touch area.
        if (index >= entrants_.Size() || !entrants_[index]) return;
        const TeamData& team = *entrants_[index];
        team.Draw_icon(g, x + 2, y + 2);
        DrawText(g, team.Get_name(), x + 22, y + 5, {.size = 9, .fit = 78});
        DrawStrength(g, team, x + 101, y + 2);
        // The touch value is the cell on the screen, without the scroll value added.
        GameView::AddTouch(g, entrants_.Size() > ROWS ? GameView::ID_SLIST : GameView::ID_LIST, x, y, CELL.x,
                           CELL.y, GameView::VALUE_SELECT | cell,
                           TouchOption::Create(TouchOption::FLAG_MARKER));
    }

    Vector<TeamData*> entrants_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeEntrantListScreen(SubForm& form) {
    return std::make_unique<EntrantListScreen>(form);
}

}  // namespace game
