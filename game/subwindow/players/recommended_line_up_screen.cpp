// Sets how much the recommended line-up cares for batting, defence and growth, and then applies it.
#include <algorithm>

#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

// Edits three weights for the automatic line-up and, on confirmation, stores them and has the
// line-up made. Init copies the current formation's weights into levels_, and taps change that
// copy alone. Apply writes the copy back and starts the line-up; Back drops it, so the stored
// weights stay as they were. The same number in select_ names both a row and a level, and DONE
// lies above all of those numbers.
constexpr Point SIZE{240, 178};
constexpr int LEVELS = 3;
/// The lower values of select_ are the level buttons, row by row.
constexpr int DONE = 10;

// One row of the screen. The weight's cells for the other formations follow firstSetting, so a
// formation's index is added to it.
struct Emphasis {
    const char* name;
    const char* explanation;
    /// The cell of the first formation.
    int firstSetting;
};

// These are indices into EMPHASES and must keep its order.
enum { BATTING, DEFENCE, GROWTH };
constexpr Array<Emphasis, 3> EMPHASES = {
    {"打撃重視", "攻撃力を重視します。", UserData::PARAMI_FORMATION_W_BATTING_A},
    {"守備重視", "守備を堅牢にします。", UserData::PARAMI_FORMATION_W_DEFFENCE_A},
    {"育成重視", "低学年選手を中心にします。", UserData::PARAMI_FORMATION_W_GROW_A}};

PlayerData* FirstFreshman(Span<PlayerData*> students) {
    const auto found = std::ranges::find_if(
        students, [](const PlayerData* student) { return student && SchoolYearOf(*student) == 1; });
    return found == students.end() ? nullptr : *found;
}

class RecommendedLineUpScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        for (int row = 0; row < EMPHASES.Size(); ++row) levels_[row] = Setting(row);
        freshman_ = FirstFreshman(udat_.startMemberData_order_);
        // A first-year among the starters is preferred; the whole club is searched if there is
        // none.
        if (!freshman_) freshman_ = FirstFreshman(udat_.playerDataList_);
        form_.select_ = DONE;
    }

    void Update() override {
        // Nine buttons use the values 0 to 8: select_ 5 means row 1, level 2. DONE is 10 and so
        // changes no level.
        if (form_.select_ < EMPHASES.Size() * LEVELS)
            levels_[form_.select_ / LEVELS] = form_.select_ % LEVELS;
        if (DecidePressed()) {
            if (form_.select_ == DONE) Apply();
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "");
        // The slot's caption follows the title down when the title has to shrink.
        constexpr Pen TITLE{.size = 12, .color = NAVY, .anchor = RIGHT, .room = 56};
        Write(g, "ｵｽｽﾒ編成", 116, 9, TITLE);
        // The smaller caption takes the size the title was shrunk to, and its width then places
        // the formation's mark behind it.
        const int width =
            Write(g, "チーム", 126, 9, {.size = SizeToFit(g, "ｵｽｽﾒ編成", TITLE), .color = NAVY});
        GamePack().DrawSeb(g, 129 + width, 3, RESRODOVOVI_SEB_RECOMMANDEDIT_TEAM, Formation());
        DrawHead(g, 8, 32, [&](int x, int y) {
            SubForm::Draw_windowChara(g, SubForm::WINDOWCHARA_SECRETARY, Player::SEB_CHARA_WALK,
                                      Player::DIRECT_DOWN_RIGHT, 0, x, y);
        });
        DrawSpeech(g, "ｵｽｽﾒ編成の詳細を決めましょう!", 28, 32, 182);
        DrawBox(g, {6, 44, 228, 105});
        for (int row = 0; row < EMPHASES.Size(); ++row) DrawRow(g, row);
        DrawButton(g, form_, SubForm::SELECT_STRID_EDIT03, DONE, 83, 154, 74,
                   Margins{25, 25, 14, 25}.ToOption());
    }

private:
    int Formation() const { return udat_.paramI_[UserData::PARAMI_FORMATION_INDEX]; }
    int& Setting(int row) { return udat_.paramI_[EMPHASES[row].firstSetting + Formation()]; }

    void Apply() {
        // The weights have to be stored first, because the call that makes the line-up receives no
        // arguments and must find them in the user data.
        for (int row = 0; row < EMPHASES.Size(); ++row) Setting(row) = levels_[row];
        udat_.Proc_setRecommandEdit_newVer();
        form_.Pop();
    }

    void DrawRow(Graphics& g, int row) const {
        constexpr int HEIGHT = 33;
        const int top = 47 + row * HEIGHT;
        if (row % 2 == 0) Fill(g, {9, top, 222, HEIGHT}, PANEL_BLUE);
        if (row != GROWTH) {
            GamePack().DrawSeb(g, 14, top + 16, RESRODOVOVI_SEB_PLAYERINFO_TAB, row);
        } else if (freshman_) {
            DrawFace(g, *freshman_, 14, top + 16, Mood::PLEASED);
        }
        DrawCategory(g, EMPHASES[row].name, 38, top + 11, 64);
        Write(g, EMPHASES[row].explanation, 40, top + 26, {.size = 7, .color = NAVY});
        for (int level = 0; level < LEVELS; ++level) {
            const int x = 122 + 40 * level;
            // Frames 0 to 2 are the plain buttons and 3 to 5 the chosen ones, so level 1 shows
            // frame 1, or 4 when chosen.
            GamePack().DrawSeb(g, x, top + 4, RESRODOVOVI_SEB_RECOMMANDEDIT_LEVEL,
                               level == levels_[row] ? LEVELS + level : level);
            // The value sent is the one Update takes apart: row 2, level 1 gives 3 * 2 + 1 = 7.
            GameView::AddTouch(g, GameView::ID_RECT, x, top + 4, 16, 14,
                               GameView::VALUE_SELECT | (LEVELS * row + level),
                               Margins{10, 10, 10, 10}.ToOption());
        }
    }

    /// 0 weighs most.
    Array<int, EMPHASES.Size()> levels_{};
    PlayerData* freshman_ = nullptr;
};

}  // namespace

std::unique_ptr<SubScreen> MakeRecommendedLineUpScreen(SubForm& form) {
    return std::make_unique<RecommendedLineUpScreen>(form);
}

}  // namespace game
