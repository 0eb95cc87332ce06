// Retypes a student's surname and given name. Backing out undoes every change of the visit.
#include "game/shell/main_panel.h"
#include "game/state/club/streaming_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{216, 112};
// Limits both what the panel lets the player type and what AcceptName() stores.
constexpr int MAX_LENGTH = 6;

// Ties a stored name to the getter that displays it. Reading for display and for the panel goes
// through shown, and writing goes through text.
struct NamePart {
    std::string PlayerData::*text;
    std::string (PlayerData::*shown)() const;
    const char* japaneseLabel;
    const char* label;
    const char* prompt;
};

// The index of a part is also its value of select_ and its row in the window.
constexpr Array<NamePart, 2> PARTS = {{
    {&PlayerData::name1_, &PlayerData::GetName1, "苗字", "名前変更1", "選手の苗字(全角3文字)"},
    {&PlayerData::name2_, &PlayerData::GetName2, "名前", "名前変更2", "選手の名前(全角3文字)"},
}};
/// The value of select_ after those of the parts.
constexpr int DONE = PARTS.Size();

// Runs when the panel answers. The entered name is dropped if nothing changed, refused with a
// window that says so, or stored in the student at once.
void AcceptName(SubForm& form, const NamePart& part, const std::string& entered) {
    PlayerData& student = Require(form.playerData_);
    // The panel offers the name as this language reads it, which for a game saved in the other language
    // is not what the save holds: taken back unchanged, it leaves the saved name as it was.
    if (entered == (student.*part.shown)()) return;
    // A refused name opens the refusal's window and leaves the student as it was. The length test
    // comes second, and a name that fails it is dropped without a window.
    if (const auto refusal = StreamingData::GetInstance().RefusalOf(entered)) {
        form.Push(*refusal);
    } else if (!SubForm::Proc_en_chStrLen(entered, MAX_LENGTH)) {
        student.*part.text = entered;
    }
}

// Names are written to the student as soon as they are entered, not when the window is confirmed.
// Confirming therefore just closes it, while backing out writes the two remembered names back.
class NameChangeScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        MoveCursorByKeys(form_, DONE + 1, DONE + 1);
        if (DecidePressed()) {
            if (form_.select_ < DONE) Ask(PARTS[form_.select_]);
            if (form_.select_ == DONE) form_.Pop();
        } else if (BackPressed()) {
            // Puts back the stored texts directly, without the checks for entered names.
            student_.name1_ = oldName1_;
            student_.name2_ = oldName2_;
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        DimView(g);
        const Window window(g, SIZE, "名前変更");
        DrawPanel(g, {8, 26, 46, 52}, PANEL_BLUE);
        DrawSchoolYear(g, SchoolYearOf(student_), 21, 35);
        DrawStudent(g, student_, {31, 71},
                    {CharaAnimeData::CHARAANIME_OFFSETID_08_HEYRUN, StrideFrame(form_.frame_),
                     Player::FLAG_BODYIMG_MATCH_UNIFORM, Player::DIRECT_DOWN_LEFT});
        DrawBox(g, {58, 26, 150, 52});
        for (int i = 0; i < PARTS.Size(); ++i) DrawPart(g, i);
        // The touch margins of button and fields overlap: the lower field ends at y 68 and reaches
        // to 93 with its margin, past the button's top at 86. The added ID_LIST bit names the
        // fields' touches among those the button may share its place with.
        TouchOption* option =
            Margins{25, 25, 25, 25}.ToOption()->Collision(SHARE_WITH_BUTTONS | 1 << GameView::ID_LIST);
        DrawButton(g, form_, SubForm::SELECT_STRID_EDIT03, DONE, 71, 86, 74, option);
    }

private:
    // Opens the text panel with the name as displayed. The answer arrives later, through the
    // callback.
    void Ask(const NamePart& part) {
        panel_ =
            std::make_shared<game::MainPanel>(SubForm::LT(part.prompt), (student_.*part.shown)(), MAX_LENGTH);
        panel_->Show(canvas_,
                     [weak = form_.weak_from_this(), part](const std::optional<std::string>& entered) {
                         const auto form = AsWindow(weak.lock());
                         if (form && entered) AcceptName(*form, part, *entered);
                     });
    }

    // Rows are 17 apart and 15 high, which leaves a gap of two pixels. The name starts at a fixed
    // x in Japanese and is centred otherwise.
    void DrawPart(Graphics& g, int index) const {
        const NamePart& part = PARTS[index];
        const Area field{68, 36 + 17 * index, 132, 15};
        const int mid = field.y + field.h / 2;
        const bool japanese = SubForm::Jp();
        Fill(g, field, OpaqueColor(125, 243, 255));
        DrawCategory(g, japanese ? part.japaneseLabel : part.label, field.x, mid, 52);
        Write(g, (student_.*part.shown)(), japanese ? 126 : 160, mid,
              {.size = 11, .color = NAVY, .anchor = japanese ? LEFT : CENTER, .room = 74});
        // The touch carries the part's index for select_, the same value that the keys move.
        GameView::AddTouch(g, GameView::ID_LIST, field.x, field.y, field.w, field.h,
                           GameView::VALUE_SELECT | index,
                           Margins{25, 25, 25, 25}.ToOption()->Flag(TouchOption::FLAG_MARKER |
                                                                    TouchOption::FLAG_TOUCH_LIGHT));
        if (form_.select_ == index) SubForm::Draw_cursor(g, field.x - 3, mid, form_.frame_);
    }

    // Must stay ahead of the two old names: members are initialised in the order of declaration,
    // and both read from student_.
    PlayerData& student_ = Require(form_.playerData_);
    const std::string oldName1_ = student_.name1_;
    const std::string oldName2_ = student_.name2_;
    // A member, so that the panel outlives the call to Ask() that opens it.
    std::shared_ptr<game::MainPanel> panel_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeNameChangeScreen(SubForm& form) {
    return std::make_unique<NameChangeScreen>(form);
}

}  // namespace game
