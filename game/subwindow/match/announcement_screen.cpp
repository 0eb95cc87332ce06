// An empty frame for announcing a tournament. No menu opens it.
#include "game/subwindow/match/match_screens.h"

namespace game {
namespace {

class AnnouncementScreen : public SubScreen {
public:
    using SubScreen::SubScreen;

    void Update() override {
        if (DecidePressed() || BackPressed()) form_.Pop();
    }

    void Draw(Graphics& g) override { form_.Draw_tempEventWindow(g, "大会告知画面", false); }
};

}  // namespace

std::unique_ptr<SubScreen> MakeAnnouncementScreen(SubForm& form) {
    return std::make_unique<AnnouncementScreen>(form);
}

}  // namespace game
