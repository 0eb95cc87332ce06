// The special trainings on offer, with what the marked one raises.
#include <algorithm>

#include "game/state/facilities/item_data.h"
#include "game/state/players/throw_ball_data.h"
#include "game/subwindow/players/player_screens.h"
#include "game/subwindow/players/student_marks.h"
#include "game/subwindow/players/training_ground.h"

namespace game {
namespace {

using namespace player_kit;

using namespace training_ground;

constexpr Point SIZE{288, 168};
// Five rows of 15 fill y 41 to 116, and the box that Draw puts round them leaves 3 pixels on each
// side. A change here needs the box changed too.
constexpr ListLayout LIST{.x = 9, .y = 41, .width = 262, .rows = 5, .rowHeight = 15};

// Both the order on screen and the list of names that GainNamePen measures. Two rows of four
// cells, 70 x 20 each, take 280 x 40 of the window.
constexpr Array<Array<int, 4>, 2> GAIN_GRID = {
    {PlayerData::PARAM_STATUS_00_STAMINA, PlayerData::PARAM_STATUS_01_MEAT, PlayerData::PARAM_STATUS_02_POWER,
     PlayerData::PARAM_STATUS_03_SPEED},
    {PlayerData::PARAM_STATUS_07_CLEVER, PlayerData::PARAM_STATUS_04_BALLSPEED,
     PlayerData::PARAM_STATUS_05_CONTROL, PlayerData::PARAM_STATUS_06_BREAKINGBALL}};
/// The least gain that lights each step of a cell's meter.
constexpr Array<int, 5> GAIN_STEPS = {1, 3, 6, 9, 12};

bool IsFound(const TrainingData& training) {
    return training.state_ == TrainingData::STATE_FINDED;
}

/// The trainings whose item is held, the current one of each category, and those outside the categories.
Vector<TrainingData*> TrainingsOnOffer() {
    // The order of the three passes is the order of the list. The result points into the shared
    // table rather than holding trainings of its own, so ChosenTraining can be looked up in it by
    // address.
    const auto& table = AppData::GetInstance().trainingData_;
    const auto& categories = UserData::GetInstance().trainingP_;
    Vector<TrainingData*> offer;
    for (TrainingData& training : table) {
        const ItemData* item = training.Get_trainingItemData();
        // Holding the item is the whole condition here; whether the training has been found isn't
        // asked.
        if (item && item->paramI_[ItemData::PARAMI_HAVENUM] != 0) offer.Add(&training);
    }
    for (int category = 0; category < categories.Size(); ++category) {
        for (TrainingData& training : table) {
            // Item trainings are left to the pass above, so that none is listed twice.
            if (training.Check(TrainingData::FLAG_TRAINING_ITEM) || !IsFound(training)) continue;
            if (training.categoryIndex_ != category) continue;
            // Only the training at the category's present level qualifies: at level 3 those of
            // levels 1 and 2 are gone from the list. The `break` keeps it to one for each
            // category.
            if (training.categoryLv_ != categories[category][UserData::TRAININGP_LV]) continue;
            offer.Add(&training);
            break;
        }
    }
    for (TrainingData& training : table) {
        const bool standsAlone = training.Check(TrainingData::FLAG_TRAINING_LISTUP_NOTCATEGORY);
        // A training with this flag may already be in the list through its item or its category,
        // hence the check for duplicates.
        if (standsAlone && IsFound(training) && !offer.Contains(&training)) offer.Add(&training);
    }
    return offer;
}

int CategoryProgress(const TrainingData& training) {
    // Also keeps the division below from a zero divisor. A training with no count to reach shows a
    // full meter.
    if (training.categoryLvUpNum_ <= 0) return 100;
    const int done = UserData::GetInstance().trainingP_[training.categoryIndex_][UserData::TRAININGP_ACTNUM];
    // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: 3 of 8
    // makes 37.
    return done * 100 / training.categoryLvUpNum_;
}

void DrawRow(Graphics& g, const TrainingData& training, int mid) {
    training.Draw_icon(g, 13, mid - 7);
    // Trainings whose main subject is cleverness or stamina, or that have none, leave this column
    // blank.
    if (const Subject subject = MainSubject(training); subject.IsLevel())
        DrawLevelLabel(g, subject.id, 31, mid);
    // Eleven pixels of letters in a row of fifteen have just room between the lines of the mark's frame:
    // centred by their line, the tails of g, p and y hung into its lower line.
    Write(g, training.name_, 56, mid, {.size = 11, .room = 110, .byInk = true});
    if (training.new_) DrawMark(g, RESRODOVOVI_IMG_NEW_MARK, 167, mid);
    DrawNumber(g, training.categoryLv_, 198, mid, CENTER, DIGITS_LEVEL);
    // Item trainings show no progress; DrawCost gives the number of items held in place of a
    // price.
    if (!training.Check(TrainingData::FLAG_TRAINING_ITEM)) {
        UserData::Draw_meter(g, 205, mid - 1, UserData::METERTYPE_TRAINING_LV, CategoryProgress(training));
    }
    DrawCost(g, training, 269, mid);
}

/// The grid's names share one size, the largest at which the longest of them fits its cell.
Pen GainNamePen(Graphics& g) {
    // The room follows from DrawGains: a name starts at 17 in its cell and the meter at 49, which
    // leaves 30 pixels and a small gap.
    constexpr int LARGEST = 9, SMALLEST = 7, ROOM = 30;
    int size = LARGEST;
    for (const auto& row : GAIN_GRID) {
        for (const int param : row) {
            const std::string name = SubForm::LT(PlayerData::PARAM_STATUS_NAME[param]);
            size = std::min(size, SubForm::Get_strFitLen_fontSize(g, name, LARGEST, ROOM, SMALLEST));
        }
    }
    return {.size = size, .color = NAVY};
}

void DrawGains(Graphics& g, const TrainingData& training) {
    constexpr Area FIRST_CELL{4, 123, 70, 20};
    const Pen namePen = GainNamePen(g);
    for (int row = 0; row < GAIN_GRID.Size(); ++row) {
        for (int column = 0; column < GAIN_GRID[row].Size(); ++column) {
            const int param = GAIN_GRID[row][column];
            const int x = FIRST_CELL.x + column * FIRST_CELL.w;
            const int y = FIRST_CELL.y + row * FIRST_CELL.h;
            // Without a student or an aura this is the training's own value, not what a particular
            // student will get.
            const int gain = training.Get_training_paramUpValue(ParamUpTypes::PARAMUPTYPE_STATUSPARAM, param,
                                                                nullptr, false);
            // Counts the thresholds reached: a gain of 7 passes 1, 3 and 6 and lights three steps,
            // 0 lights none, and 12 or more lights all five.
            const auto steps = std::ranges::count_if(GAIN_STEPS, [gain](int least) { return gain >= least; });
            Fill(g, {x, y, FIRST_CELL.w, FIRST_CELL.h}, (row + column) % 2 == 0 ? PANEL_BLUE : PITCHING_TINT);
            DrawParamIcon(g, param, x + 8, y + 10);
            Write(g, PlayerData::PARAM_STATUS_NAME[param], x + 17, y + 10, namePen);
            UserData::Draw_meter(g, x + 49, y + 4, UserData::METERTYPE_TRAINING_UP, static_cast<int>(steps));
        }
    }
}

class TrainingChoiceScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Init() override {
        // If the training chosen last is no longer on offer, the negative index becomes the first
        // row.
        form_.select_ = std::max(trainings_.IndexOf(&ChosenTraining()), 0);
        // Scrolls just far enough to bring the mark into view on the last row: index 7 gives 7 - 4
        // = 3, and indices up to 4 need no scrolling.
        form_.scrollValue_ = std::max(form_.select_ - (LIST.rows - 1), 0);
    }

    void Update() override {
        // The cursor moves before the keys below are read, so a decision in the same frame takes
        // the row just reached.
        MoveCursorByKeys(form_, trainings_.Size(), LIST.rows);
        if (DecidePressed()) {
            // An empty list leaves nothing to index, so deciding then does nothing.
            if (!trainings_.IsEmpty()) Choose(*trainings_[form_.select_]);
        } else if (canvas_.CheckKeyRepeat(Canvas::KEY_SOFT2)) {
            Close();
        } else if (apdat_.IsPushSoftLabel(AppData::SOFT_EXPLAIN)) {
            form_.Push(std::make_shared<SubForm>(SubForm::TYPE_PLAYER_EXPLAIN));
        }
    }

    void Draw(Graphics& g) override {
        const Window window(g, SIZE, "特別練習一覧");
        DrawCategory(g, "名前", 9, 29, 178);
        DrawCategory(g, "", 189, 29, 37);
        DrawMark(g, RESRODOVOVI_IMG_WND_LV01, 200, 29);
        DrawCategory(g, "消費", 228, 29, 43);
        DrawBox(g, {6, 38, 268, 81});
        LIST.DrawChoices(g, form_, trainings_.Size(),
                         [&](int index, int mid) { DrawRow(g, *trainings_[index], mid); });
        if (!trainings_.IsEmpty()) DrawGains(g, *trainings_[form_.select_]);
    }

private:
    void Choose(const TrainingData& training) {
        // When the cost can't be met the choice is dropped and the list stays open.
        if (!udat_.CheckPay_costType_value(training.costType_, training.cost_, true, false,
                                           UserData::RECORD_ID_ELSE))
            return;
        // ChosenTraining uses this id as an index into the training table, which is how the choice
        // reaches the other training screens.
        udat_.paramI_[UserData::PARAMI_TRAINING_DATA] = training.id_;
        if (const ThrowBallData* pitch = training.Get_throwBallData()) {
            RunEventOnce(AppData::EVENT_INIT_TRAINING_SELECT_BREAKBALL, training.name_ + "\t" + pitch->name_);
        }
        Close();
    }

    // Both ways out, choosing and cancelling, come through here, so the marks for new trainings
    // are dealt with either way.
    void Close() {
        TrainingData::RemoveNew();
        form_.Pop();
    }

    // Gathered once, when the screen is made and before Init looks for the chosen training. The
    // cursor is an index into this list, so the list must not change while the screen is open.
    const Vector<TrainingData*> trainings_ = TrainingsOnOffer();
};

}  // namespace

std::unique_ptr<SubScreen> MakeTrainingChoiceScreen(SubForm& form) {
    return std::make_unique<TrainingChoiceScreen>(form);
}

}  // namespace game
