// The picture of a facility type, judged by the pixels that the shipped tiles, mound and fences leave.
#include <vector>

#include "framework/graphics/seb.h"
#include "framework/io/resource_manager.h"
#include "game/state/facilities/tenant_data.h"
#include "game/world/mapchip_main_data.h"
#include "resources/rodovovi.h"
#include "resources/rodovovi_mapchipMain.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using T = TenantData;
using Cells = std::vector<Point>;

/// Where the anchor cell of every picture is asked to stand.
constexpr Point AT{150, 170};

/// The cells of each footprint as stored, in their drawing order.
const Cells STORED[] = {
    {{0, 0}},
    {{0, 1}, {0, 0}},
    {{-1, 1}, {-1, 0}, {0, 1}, {0, 0}},
    {{-3, 1}, {-3, 0}, {-2, 1}, {-2, 0}, {-1, 1}, {-1, 0}, {0, 1}, {0, 0}},
    {{-2, 2}, {-2, 1}, {-2, 0}, {-1, 2}, {-1, 1}, {-1, 0}, {0, 2}, {0, 1}, {0, 0}},
    {{-3, 3},
     {-3, 2},
     {-3, 1},
     {-3, 0},
     {-2, 3},
     {-2, 2},
     {-2, 1},
     {-2, 0},
     {-1, 3},
     {-1, 2},
     {-1, 1},
     {-1, 0},
     {0, 3},
     {0, 2},
     {0, 1},
     {0, 0}},
    {{-1, 0}, {0, 0}},
};

/// The fence frames that stand on a cell of a practice ground, in the order they are drawn.
struct Fences {
    Point cell;
    std::vector<int> frames;
};
const std::vector<Fences> SMALL_GROUND_FENCES = {{{0, 0}, {1}},  {{0, 1}, {1}},     {{0, 2}, {0, 1}},
                                                 {{-1, 2}, {0}}, {{-2, 2}, {3, 0}}, {{-2, 1}, {3}},
                                                 {{-2, 0}, {3}}};
const std::vector<Fences> LARGE_GROUND_FENCES = {{{0, 0}, {1, 2}}, {{0, 1}, {6}},  {{0, 2}, {6}},
                                                 {{0, 3}, {5, 7}}, {{-1, 3}, {4}}, {{-2, 3}, {4}},
                                                 {{-3, 3}, {3, 0}}};

/// Every cell of a type shows a tile of its own, so that a cell drawn in another's place shows.
class Footprint : public GlScreenTest, public GameTest {
protected:
    Footprint() {
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_MAPCHIPMAIN);
        for (int k = 0; k < 16; ++k)
            AddRow(apdat.mapchipMainData_).seb_ = RESRODOVOVIMAPCHIPMAIN_SEB_PRACTICE_GROUND_0 + k;
    }

    T& AddType(int pattern, int type = T::TYPE_TENANT, int flags = 0) {
        T& row = AddRow(apdat.tenantData_);
        row.type_ = type;
        row.flag_ = flags;
        row.mapchipPattern_ = pattern;
        for (int k = 0; k < T::SETMAPCHIP_SIZE[pattern]; ++k) row.mapchipDataId_.Add(k);
        return row;
    }

    std::vector<int> Picture() const {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }

    std::vector<int> Drawn(const T& type, int inversion, bool onMap) {
        Paint([&](Graphics& g) { T::DrawMapchip2(g, AT.x, AT.y, type.id_, inversion, onMap); });
        return Picture();
    }

    /// Cell k of `cells` shows tile k at the anchor `at` moved by 30 (dx + dy) across and 15 (dx - dy) down;
    /// a ground also shows its mound on the given cell and its fences after each cell's tile.
    std::vector<int> Expected(const Cells& cells, Point at, int inversion, int moundCell = -1,
                              Point mound = {}, const std::vector<Fences>& fences = {}) {
        const ResourceManager& tiles = *apdat.resMapChipMain_;
        const ResourceManager& pictures = *apdat.resRodovovi_;
        Paint([&](Graphics& g) {
            for (int k = 0; k < static_cast<int>(cells.size()); ++k) {
                const Point cell = cells[k];
                const Point spot = at + Point{30 * (cell.x + cell.y), 15 * (cell.x - cell.y)};
                tiles.GetSeb(RESRODOVOVIMAPCHIPMAIN_SEB_PRACTICE_GROUND_0 + k)
                    ->DrawFrame(g, spot.x, spot.y, tiles.img, inversion);
                if (k == moundCell) {
                    Image& image = *pictures.GetImage(RESRODOVOVI_IMG_PGROUND_MOUND);
                    g.DrawImage(&image, spot.x + mound.x - image.GetWidth() / 2,
                                spot.y + mound.y - image.GetHeight() / 2);
                }
                for (const Fences& on : fences) {
                    if (on.cell != cell) continue;
                    for (const int frame : on.frames)
                        pictures.GetSeb(RESRODOVOVI_SEB_PGROUND_FENCE)
                            ->DrawFrame(g, spot.x, spot.y, pictures.img, frame, 0);
                }
            }
        });
        EXPECT_NE(Ink().Width(), 0);
        return Picture();
    }
};

TEST_F(Footprint, AWindowShiftsThePictureByItsPatternAndTheMapDrawsItAtTheAnchor) {
    const struct {
        const char* what;
        int pattern, type;
        Point shift;
    } cases[] = {
        {"1 x 1", T::MAPCHIPPATTERN_1_1, T::TYPE_TENANT, {-30, 0}},
        {"a road", T::MAPCHIPPATTERN_1_1, T::TYPE_ROAD, {-30, -14}},
        {"1 x 2", T::MAPCHIPPATTERN_1_2, T::TYPE_TENANT, {-45, 7}},
        {"a road of 1 x 2", T::MAPCHIPPATTERN_1_2, T::TYPE_ROAD, {-45, 7}},
        {"2 x 2", T::MAPCHIPPATTERN_2_2, T::TYPE_TENANT, {-30, 15}},
        {"2 x 4", T::MAPCHIPPATTERN_2_4, T::TYPE_TENANT, {-30, 15}},
        {"3 x 3", T::MAPCHIPPATTERN_3_3, T::TYPE_TENANT, {-30, 15}},
        {"4 x 4", T::MAPCHIPPATTERN_4_4, T::TYPE_TENANT, {0, 30}},
        {"2 x 1", T::MAPCHIPPATTERN_2_1, T::TYPE_TENANT, {-15, 7}},
    };
    for (const auto& c : cases) {
        const T& type = AddType(c.pattern, c.type);
        EXPECT_TRUE(Drawn(type, 0, false) == Expected(STORED[c.pattern], AT + c.shift, 0)) << c.what;
        EXPECT_TRUE(Drawn(type, 0, true) == Expected(STORED[c.pattern], AT, 0)) << c.what << " on the map";
    }
}

TEST_F(Footprint, AMirroredPictureShowsTheMirroredCellsInTheSecondFrame) {
    const struct {
        int pattern;
        Cells cells;
    } cases[] = {
        {T::MAPCHIPPATTERN_1_1, {{0, 0}}},
        {T::MAPCHIPPATTERN_1_2, {{-1, 0}, {0, 0}}},
        {T::MAPCHIPPATTERN_2_2, {{-1, 1}, {0, 1}, {-1, 0}, {0, 0}}},
        {T::MAPCHIPPATTERN_2_4, {{-1, 3}, {0, 3}, {-1, 2}, {0, 2}, {-1, 1}, {0, 1}, {-1, 0}, {0, 0}}},
        {T::MAPCHIPPATTERN_3_3,
         {{-2, 2}, {-1, 2}, {0, 2}, {-2, 1}, {-1, 1}, {0, 1}, {-2, 0}, {-1, 0}, {0, 0}}},
        {T::MAPCHIPPATTERN_4_4,
         {{-3, 3},
          {-2, 3},
          {-1, 3},
          {0, 3},
          {-3, 2},
          {-2, 2},
          {-1, 2},
          {0, 2},
          {-3, 1},
          {-2, 1},
          {-1, 1},
          {0, 1},
          {-3, 0},
          {-2, 0},
          {-1, 0},
          {0, 0}}},
        {T::MAPCHIPPATTERN_2_1, {{0, 1}, {0, 0}}},
    };
    for (const auto& c : cases) {
        const T& type = AddType(c.pattern);
        EXPECT_TRUE(Drawn(type, 1, true) == Expected(c.cells, AT, 1)) << c.pattern;
    }
}

// The mound stands on the anchor, the last cell; each fence piece stands on the cell its row names, the
// rows drawn from the last to the first, so that the first of two on one cell is drawn over the other.
TEST_F(Footprint, APracticeGroundShowsItsMoundOnTheAnchorAndItsFencesOnTheirCells) {
    const Cells mirroredSmall = {{-2, 2}, {-1, 2}, {0, 2},  {-2, 1}, {-1, 1},
                                 {0, 1},  {-2, 0}, {-1, 0}, {0, 0}};
    const struct {
        const char* what;
        int pattern, inversion;
        Cells cells;
        Point mound;
        const std::vector<Fences>& fences;
    } cases[] = {
        // The mound's middle: its offset, plus 30 across and 15 up; on the large ground 30 up.
        {"3 x 3",
         T::MAPCHIPPATTERN_3_3,
         0,
         STORED[T::MAPCHIPPATTERN_3_3],
         {-9 + 30, -1 - 15},
         SMALL_GROUND_FENCES},
        {"3 x 3 mirrored", T::MAPCHIPPATTERN_3_3, 1, mirroredSmall, {-9 + 30, -1 - 15}, SMALL_GROUND_FENCES},
        {"4 x 4",
         T::MAPCHIPPATTERN_4_4,
         0,
         STORED[T::MAPCHIPPATTERN_4_4],
         {-29 + 30, 0 - 30},
         LARGE_GROUND_FENCES},
    };
    for (const auto& c : cases) {
        const T& ground = AddType(c.pattern, T::TYPE_TENANT, T::FLAG_PRACTICE_GROUND);
        const int anchor = static_cast<int>(c.cells.size()) - 1;
        EXPECT_TRUE(Drawn(ground, c.inversion, true) ==
                    Expected(c.cells, AT, c.inversion, anchor, c.mound, c.fences))
            << c.what;
    }
}

TEST_F(Footprint, OnlyTheSmallGroundHasTheSmallMoundAndFences) {
    const struct {
        int pattern, moundCell;
        Point moundOffset;
        int fences;
    } cases[] = {
        {T::MAPCHIPPATTERN_3_3, 8, {-9, -1}, 9},
        {T::MAPCHIPPATTERN_4_4, 15, {-29, 0}, 10},
        {T::MAPCHIPPATTERN_1_1, 15, {-29, 0}, 10},
        {T::MAPCHIPPATTERN_2_4, 15, {-29, 0}, 10},
    };
    for (const auto& c : cases) {
        const T& type = AddType(c.pattern);
        EXPECT_EQ(type.GetMoundMapchipIndex(), c.moundCell) << c.pattern;
        EXPECT_EQ(type.GetMoundOffPos(), c.moundOffset) << c.pattern;
        EXPECT_EQ(type.GetFenceData().Size(), c.fences) << c.pattern;
    }
}

}  // namespace
}  // namespace game
