// A school's icon: its figure in the school's kit, standing in an 18-pixel box.
#include <vector>

#include "framework/graphics/graphics_scopes.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/team_data.h"
#include "game/subwindow/core/window_figures.h"
#include "game/world/player.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

constexpr int X = 100, Y = 100;

// Each test compares pixels: the screen after Draw_icon against the screen after Expected has
// drawn the same figure by hand at the same place. The constructor loads the figure's image packs
// before either is painted.
class SchoolIcons : public GameTest, public framework::GlScreenTest {
protected:
    SchoolIcons() {
        StartShippedGame(0);
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD,
              AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE, AppData::RSRES_RODOVOVI_BAT,
              AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
    }

    // Reads back the whole screen row by row, not just the icon's box, so two pictures are equal
    // only if nothing was drawn outside the box either.
    std::vector<int> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        return pixels;
    }

    /// The figure as the icon's rule gives it: feet at (9, 22) from the box's corner, cut to the box of 18 by
    /// `height`, in the school's kit when `dressed`.
    std::vector<int> Expected(const TeamData& school, PlayerData& figure, int height,
                              const CharaAnimeData& anime, int frame, int flag, bool dressed) {
        return Picture([&](Graphics& g) {
            // The kit is put on the figure itself, which outlives the drawing, so the push needs
            // its matching Back_teamDataImg once the figure is drawn.
            if (dressed) figure.Push_teamDataImg(school, 0);
            {
                const ClipScope clip(g, X, Y, 18, height);
                // Half of the 18-pixel width centres the figure. The feet at Y + 22 lie below a
                // box of height 15, so the clip cuts off the legs' lowest rows.
                Player::Draw_subWindow(g, X + 9, Y + 22, anime, frame, figure, flag);
            }
            if (dressed) figure.Back_teamDataImg();
        });
    }

    /// Two computer schools in kits that differ.
    std::pair<const TeamData*, const TeamData*> TwoKits() const {
        // Takes the first school that isn't the club, then the first later one whose body image
        // differs from it. The second pointer stays null when all computer schools share one body
        // image, so callers must check both.
        const TeamData* first = nullptr;
        for (const TeamData& school : apdat.teamData_) {
            if (school.Is_myTeamData()) continue;
            if (!first) {
                first = &school;
            } else if (school.paramI_[TeamData::PARAMI_BODYIMG] != first->paramI_[TeamData::PARAMI_BODYIMG]) {
                return {first, &school};
            }
        }
        return {first, nullptr};
    }

    UserData& udat = UserData::GetInstance();
};

TEST_F(SchoolIcons, AComputerSchoolsIconWearsItsKitInAnEighteenByFifteenBoxAndTakesItOffAfter) {
    const auto kits = TwoKits();
    const TeamData* school = kits.first;
    const TeamData* other = kits.second;
    ASSERT_TRUE(school && other);
    PlayerData& figure = *PlayerData::data_subWindowCharaData;
    // Remembered before any drawing, to show later that Draw_icon gave the shared figure its own
    // body image back.
    const int body = figure.GetBodyImg();
    const CharaAnimeData& standing = window_kit::FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK);
    const int noGear = Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET;

    const auto icon = Picture([&](Graphics& g) { school->Draw_icon(g, X, Y); });
    // Must be read before the next Paint, as it measures what is on the screen now. Its right and
    // bottom edges are exclusive: 15 rows from Y = 100 end at 115.
    const Rectangle ink = Ink();
    EXPECT_TRUE(ink.left >= X && ink.right <= X + 18) << ink.left << " " << ink.right;
    EXPECT_EQ(ink.top, Y) << "the figure is cut at the top of its box";
    EXPECT_EQ(ink.bottom, Y + 15) << "and at its foot";
    EXPECT_TRUE(icon == Expected(*school, figure, 15, standing, 0, noGear, true));
    EXPECT_EQ(figure.GetBodyImg(), body);
    // A different kit must change the picture, or the match with Expected would prove nothing
    // about whose kit is worn.
    EXPECT_FALSE(icon == Picture([&](Graphics& g) { other->Draw_icon(g, X, Y); }));

    Paint([&](Graphics& g) { school->Draw_icon(g, X, Y, 9); });
    EXPECT_EQ(Ink().bottom, Y + 9);

    const CharaAnimeData& cheering = apdat.charaAnimeData_[5];
    // Flag 0 hides neither glove nor helmet, unlike the default icon, which is drawn with both
    // left out.
    EXPECT_TRUE(Picture([&](Graphics& g) { school->Draw_icon(g, X, Y, cheering.id_, 1, 0); }) ==
                Expected(*school, figure, 15, cheering, 1, 0, true));
    EXPECT_EQ(figure.GetBodyImg(), body);
}

// The club's icon is its captain, in the club's kit when it stands still and in the captain's own clothes
// when it moves.
TEST_F(SchoolIcons, TheClubsIconIsItsCaptain) {
    const TeamData& club = udat.Get_myTeamData();
    PlayerData& captain = udat.Get_captainData();
    const CharaAnimeData& standing = window_kit::FigureAnimation(CharaAnimeData::CHARAANIME_OFFSETID_00_WALK);
    const int noGear = Player::FLAG_NOTDISP_GLOVE | Player::FLAG_NOTDISP_HELMET;
    EXPECT_TRUE(Picture([&](Graphics& g) { club.Draw_icon(g, X, Y); }) ==
                Expected(club, captain, 15, standing, 0, noGear, true));
    const CharaAnimeData& cheering = apdat.charaAnimeData_[5];
    // Passing false leaves out the kit push, so the captain is expected in the body image he
    // already has.
    EXPECT_TRUE(Picture([&](Graphics& g) { club.Draw_icon(g, X, Y, cheering.id_, 1, 0); }) ==
                Expected(club, captain, 15, cheering, 1, 0, false));
}

}  // namespace
}  // namespace game
