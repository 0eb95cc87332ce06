// Every training combination. One that is still unknown can be discovered for sports points.
#include <fmt/format.h>
#include <utility>

#include "game/state/players/player_personality_data.h"
#include "game/state/players/training_combi_data.h"
#include "game/subwindow/core/dialog_screen.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"

namespace game {
namespace {

using namespace player_kit;

constexpr Point SIZE{230, 155};
// Six rows are visible, and the cursor keys in Update are given the same number, so movement and
// display agree.
constexpr ListLayout LIST{.x = 7, .y = 40, .width = 207, .rows = 6};
constexpr int EFFECT_LEFT = 160;

bool IsFound(const TrainingCombiData& combination) {
    return combination.state_ == TrainingCombiData::STATE_FINDED;
}

// An unknown combination hides its personalities and its name, but still shows its effect, so the
// player can judge what a discovery would bring.
void DrawRow(Graphics& g, const TrainingCombiData& combination, int mid) {
    AppData& apdat = AppData::GetInstance();
    int x = 14;
    for (const int personality : combination.combiData_) {
        if (IsFound(combination)) {
            DrawIcon(g, SubForm::ICON_PERSONALITY, apdat.playerPersonalityData_[personality].icon_, x, mid);
        } else {
            DrawMark(g, RESRODOVOVI_IMG_TRAININGCOMBI_UNKNOWN, x, mid);
        }
        x += 16;
    }
    // From the row's own top: any higher, it stood in the row above, over that row's highlight.
    if (combination.new_) SubForm::Draw_newMark(g, LIST.x, LIST.RowTop(mid));
    Write(g, IsFound(combination) ? combination.name_ : "？？？？", 65, mid, {.size = 11, .room = 89});
    DrawPanel(g, {EFFECT_LEFT + 1, mid - 8, 52, 17}, EFFECT_BLUE, EFFECT_BLUE);
    DrawParamIcon(g, combination.Get_add_playerStatusId(), EFFECT_LEFT + 10, mid);
    apdat.Draw_parsent(g, 211, mid - 5, combination.Get_add_playerStatusValue(), DIGITS_NORMAL, RIGHT);
}

class CombinationListScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    // Leaves out the combinations flagged as not in use, so a row number is not an index into
    // trainingCombiData_. The list holds pointers into that container, whose elements must stay
    // where they are while the screen is open.
    void Init() override {
        for (TrainingCombiData& combination : apdat_.trainingCombiData_) {
            if (!combination.Check(TrainingCombiData::FLAG_NOTUSE)) combinations_.Add(&combination);
        }
    }

    void Update() override {
        MoveCursorByKeys(form_, combinations_.Size(), LIST.rows);
        // Exchanging with null takes up a closed page once. If a combination was set there, this
        // list closes as well; with any other result the update carries on below.
        if (const auto page = std::exchange(page_, nullptr); page && page->result_ == COMBINATION_SET) {
            form_.Pop();
            return;
        }
        // While an answer is being taken up, the decide and back keys are not looked at in that
        // update. Anything but yes just drops the question.
        if (const auto question = std::exchange(question_, nullptr)) {
            if (question->result_ == DialogScreen::YES) Discover(Marked());
        } else if (DecidePressed()) {
            // Marked indexes without a check, so an empty list has to be caught here.
            if (!combinations_.IsEmpty()) Pick(Marked());
        } else if (BackPressed()) {
            form_.Pop();
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "特訓相性辞典");
        DrawCategory(g, "性格組み合わせ", LIST.x, 28, EFFECT_LEFT - LIST.x - 1);
        DrawCategory(g, "効果", EFFECT_LEFT, 28, 54);
        DrawBox(g, {4, 37, 213, 113});
        LIST.DrawGrid(g, {EFFECT_LEFT});
        LIST.DrawChoices(g, form_, combinations_.Size(),
                         [&](int index, int mid) { DrawRow(g, *combinations_[index], mid); });
    }

private:
    TrainingCombiData& Marked() const { return *combinations_[form_.select_]; }

    // A known combination opens straight away. An unknown one first asks for its price: <0>
    // becomes the name of the points and <1> the cost.
    void Pick(TrainingCombiData& combination) {
        if (IsFound(combination)) return OpenPage(combination);
        const std::string price =
            fmt::format("{}\t{}", SubForm::LT(UserData::RESEARCHP_NAME_POINT[UserData::RESEARCHP_SPORTS]),
                        combination.discoverCost_);
        question_ = SubForm::MakeDialog(SubForm::LT("<pic=rp21><0><co=0064FF><1></co>で発見します", price),
                                        SubForm::LT("はい\tいいえ"));
        form_.Push(question_);
    }

    // Pays first and changes the state only if that succeeds, so a refused payment leaves the
    // combination unknown and opens nothing.
    void Discover(TrainingCombiData& combination) {
        if (!udat_.CheckPay_costType_value(UserData::COSTYTPE_RP_SPORTS, combination.discoverCost_, true,
                                           true, UserData::RECORD_ID_TOURNAMENT)) {
            return;
        }
        combination.ChangeState(TrainingCombiData::STATE_FINDED);
        // The report is pushed before the page, so it is the first of the two to come up.
        form_.Push(CombinationReport(combination));
        OpenPage(combination);
    }

    // The page is told its combination before it is pushed, and is kept in page_ so that Update
    // can read its result later.
    void OpenPage(TrainingCombiData& combination) {
        page_ = std::make_shared<SubForm>(SubForm::TYPE_TRAININGCOMBI_DICTIONARY);
        page_->trainingCombiData_ = &combination;
        form_.Push(page_);
    }

    Vector<TrainingCombiData*> combinations_;
    // The windows whose answers are awaited
    std::shared_ptr<SubForm> page_;
    // Null while no answer is awaited. Sharing ownership keeps the form alive after it has closed,
    // so its result_ can still be read.
    std::shared_ptr<SubForm> question_;
};

}  // namespace

std::unique_ptr<SubScreen> MakeCombinationListScreen(SubForm& form) {
    return std::make_unique<CombinationListScreen>(form);
}

}  // namespace game
