// Which parameters each page of the club's list shows, and in which order, by the figures it draws.
#include <algorithm>
#include <vector>

#include "framework/graphics/drawn_texts.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using P = PlayerData;

class ListPages : public framework::GlScreenTest, public PlayerWindowTest {
protected:
    ListPages() {
        StandShippedFigures();
        framework::DrawnTexts::SetEnabled(true);
    }
    ~ListPages() override { framework::DrawnTexts::SetEnabled(false); }
};

// Every parameter of every member is a figure that no other column shows: 611 for stamina, 622 for contact
// and so on; the list shows those of the page's own parameters, from left to right, and no other.
TEST_F(ListPages, EachPageShowsItsOwnParametersInItsOwnOrder) {
    constexpr int STAMINA = 611, MEET = 622, POWER = 633, SPEED = 644, CONTROL = 666, BREAKING = 677,
                  CLEVER = 688;
    for (PlayerData* member : members) {
        for (int param = 0; param < P::PARAM_STATUS_MAX; ++param)
            member->paramStatus_[param] = 611 + 11 * param;
    }
    const std::vector<int> ours = {STAMINA, MEET, POWER, SPEED, CONTROL, BREAKING, CLEVER};
    const struct {
        int page;
        std::vector<int> shown;
    } cases[] = {
        {0, {}},      {1, {MEET, POWER, SPEED}}, {2, {CONTROL, BREAKING}}, {3, {STAMINA, CLEVER}}, {4, {}},
        {5, {CLEVER}}};
    const auto window = Open(SubForm::TYPE_PLAYER_INFOALL);
    for (const auto& c : cases) {
        window->page_ = c.page;
        Paint([&](Graphics& g) { window->Draw(g); });
        // The first row's, from left to right.
        std::vector<framework::DrawnText> figures;
        std::ranges::copy_if(framework::DrawnTexts::LastFigures(), std::back_inserter(figures),
                             [&](const framework::DrawnText& t) {
                                 return std::ranges::count(ours, std::atoi(t.text.c_str())) == 1;
                             });
        std::ranges::stable_sort(figures, {}, [](const framework::DrawnText& t) { return t.y; });
        std::vector<int> firstRow;
        for (const auto& figure : figures) {
            if (figure.y == figures.front().y) firstRow.push_back(std::atoi(figure.text.c_str()));
        }
        std::ranges::sort(firstRow, {}, [&](int value) {
            return std::ranges::find_if(figures,
                                        [&](const auto& t) { return std::atoi(t.text.c_str()) == value; })
                ->x;
        });
        EXPECT_EQ(firstRow, c.shown) << c.page;
    }
}

}  // namespace
}  // namespace game
