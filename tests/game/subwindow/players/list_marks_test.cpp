// Where the player screens' lists put the marks on their rows, looked at as pixels.
#include "game/shell/colors.h"
#include "game/state/players/training_combi_data.h"
#include "game/ui/rodovovi_form.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

// Paints windows of the player screens into a square picture and reads the pixels back to see
// where things land. One base class supplies the picture and its readers, the other a small club
// and the means to open windows. To isolate a mark, a test paints the list, keeps the pixels,
// flags one row as new and paints again, so that what differs is the mark. The packs are loaded in
// the constructor, before a test opens its window.
class ListMarks : public framework::GlScreenTest, public PlayerWindowTest {
protected:
    ListMarks() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
    }

    /// Not yet found; it raises stamina.
    TrainingCombiData& AddCombination() {
        TrainingCombiData& row = AddRow(apdat.trainingCombiData_);
        row.combiData_ = {0, 0, 0};
        row.effValue_ = Vector<int>::Filled(PlayerData::PARAM_STATUS_MAX);
        row.effValue_[PlayerData::PARAM_STATUS_00_STAMINA] = 10;
        return row;
    }

    /// Each pixel of the picture, as 0xRRGGBB.
    std::vector<int> Pixels() const {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

    /// The box round what differs between two pictures.
    static framework::Rectangle Difference(const std::vector<int>& a, const std::vector<int>& b) {
        // Starts inside out, so that the first differing pixel sets all four sides. Equal pictures
        // leave it that way, with the bottom above the top.
        framework::Rectangle box(SIZE, SIZE, 0, 0);
        for (int i = 0; i < SIZE * SIZE; ++i) {
            if (a[i] == b[i]) continue;
            const int x = i % SIZE, y = i / SIZE;
            // Right and bottom are exclusive: a lone difference at (3, 5) gives left 3, top 5,
            // right 4 and bottom 6.
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
        return box;
    }
};

TEST_F(ListMarks, ANewCombinationsMarkStaysOutOfTheSelectedRowAbove) {
    AddCombination();
    TrainingCombiData& second = AddCombination();
    const auto list = Open(SubForm::TYPE_TRAININGCOMBI_DICTIONARY_LIST);
    ASSERT_EQ(list->select_, 0);

    Paint([&](Graphics& g) { list->Draw(g); });
    const std::vector<int> plain = Pixels();
    // The pixels hold no alpha, so the colour is cut to its lower 24 bits before they are
    // compared.
    const framework::Rectangle highlight =
        InkWhere([](int rgb) { return rgb == (AppData::COLOR_SELECT & 0xFFFFFF); });
    second.new_ = true;
    Paint([&](Graphics& g) { list->Draw(g); });
    const framework::Rectangle mark = Difference(plain, Pixels());

    ASSERT_GT(highlight.Height(), 0) << "the first row is selected";
    ASSERT_GT(mark.Height(), 0) << "the mark is drawn";
    EXPECT_GE(mark.top, highlight.bottom);
}

TEST_F(ListMarks, TheSortMenuLeavesTheTopBarsClockInSight) {
    const auto menu = Open(SubForm::TYPE_SORT);
    Paint([&](Graphics& g) { menu->Draw(g); });
    const framework::Rectangle drawn = Ink();
    ASSERT_GT(drawn.Height(), 0);
    EXPECT_GE(drawn.top, RodovoviForm::TOPBAR_STRIP_H);
}

}  // namespace
}  // namespace game
