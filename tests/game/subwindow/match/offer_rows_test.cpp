// How the rows of the tournament lists look, as pixels.
#include "game/subwindow/match/tournament_kit.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/player.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/tournament_fixture.h"

namespace game {
namespace {

class OfferRows : public framework::GlScreenTest, public TournamentTest {
protected:
    static constexpr Point ORIGIN{20, 0};
    static constexpr int TOP = 40, PITCH = 18;

    OfferRows() {
        LoadShippedPack(AppData::RSRES_COM);
        LoadShippedPack(AppData::RSRES_RODOVOVI);
        LoadShippedPack(AppData::RSRES_RODOVOVI_COM);
        // The schools' figures stand still in one pose.
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3};
        for (int facing = 0; facing < 8; ++facing) AddRow(apdat.charaAnimeData_);
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &apdat.charaAnimeData_[0];
        Player::Setting();
    }

    /// Each pixel of the picture, as 0xRRGGBB.
    std::vector<int> Pixels() const {
        std::vector<int> pixels;
        for (int y = 0; y < SIZE; ++y) {
            for (int x = 0; x < SIZE; ++x) pixels.push_back(At(x, y));
        }
        return pixels;
    }

    /// The first of two offers is selected; answers the box round what the second one's new schedule adds.
    framework::Rectangle NewMarkOfSecondRow() {
        SubForm list(SubForm::TYPE_TOURNAMENT_LIST);
        const Vector<TournamentEntry> offers{{first.id_, 1, 5, 15, 0}, {second.id_, 1, 5, 16, 0}};
        const auto paint = [&] {
            Paint([&](Graphics& g) {
                g.SetOrigin(ORIGIN.x, ORIGIN.y);
                match_kit::DrawOffers(g, list, offers, TOP);
            });
            return Pixels();
        };
        const std::vector<int> plain = paint();
        second.paramI_[T::PARAMI_SCHEDULE_NEW] = 1;
        const std::vector<int> marked = paint();
        framework::Rectangle box(SIZE, SIZE, 0, 0);
        for (int i = 0; i < SIZE * SIZE; ++i) {
            if (plain[i] == marked[i]) continue;
            const int x = i % SIZE, y = i / SIZE;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                   std::max(box.bottom, y + 1)};
        }
        return box;
    }

    // Formal tournaments, which a figure of our own stands for.
    T& first = Cup(AUTUMN1);
    T& second = Cup(AUTUMN2);
};

TEST_F(OfferRows, ANewMarkStaysOutOfTheSelectedRowAbove) {
    const framework::Rectangle mark = NewMarkOfSecondRow();
    ASSERT_GT(mark.Width(), 0) << "the mark is drawn";
    EXPECT_GE(mark.top, ORIGIN.y + TOP + PITCH);
    EXPECT_LE(mark.bottom, ORIGIN.y + TOP + 2 * PITCH);
}

}  // namespace
}  // namespace game
