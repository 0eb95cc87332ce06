// The soft keys stand over the window they belong to, and a balloon of the window keeps off them.
#include <array>
#include <string>

#include "framework/graphics/drawn_texts.h"
#include "game/ui/chara_anime_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/ui/game_view.h"
#include "game/world/player.h"
#include "tests/game/subwindow/players/player_window_fixture.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using Box = std::array<float, 4>;

class KeysOverAWindow : public framework::GlScreenTest, public PlayerWindowTest {
protected:
    KeysOverAWindow() {
        for (const int pack :
             {AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM, AppData::RSRES_RODOVOVI_BODY,
              AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE,
              AppData::RSRES_RODOVOVI_BAT, AppData::RSRES_RODOVOVI_HUMAN_BODY,
              AppData::RSRES_RODOVOVI_DIGEST})
            LoadShippedPack(pack);
        // The figures, the manager among them, stand still in one pose.
        for (int seb = 0; seb < Player::SEB_CHARA_MAX; ++seb)
            AddRow(apdat.charaAnimeSebData_).animeFrame_ = {3};
        for (int facing = 0; facing < 8; ++facing) {
            CharaAnimeData& row = AddRow(apdat.charaAnimeData_);
            for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
                part->Fill(Vector<int>::Filled(8));
        }
        AddRow(apdat.charaFaceSebData_);
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &apdat.charaAnimeData_[0];
        Player::Setting();
        PlayerData::data_passerData = &AddStudent();
        framework::DrawnTexts::SetEnabled(true);
    }
    ~KeysOverAWindow() override {
        framework::DrawnTexts::SetEnabled(false);
        GameView::GetInstance().SetSize(0, 0);
    }

    static bool Meet(const Box& a, const Box& b) {
        return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
    }
};

// The manager's word at the foot of the player list runs where the raised sorting key stands in a view of
// 4:3: from the list's first repaint on, it stands beside the key, where the next repaints keep it. In a view
// of 16:9 the key stands left of the list, and the word keeps its place.
TEST_F(KeysOverAWindow, TheListsSpeechStandsBesideTheSortingKeyFromItsFirstRepaint) {
    const struct {
        int viewWidth;
        float speechLeft;
    } shapes[] = {{426, 95}, {320, 74}};
    for (const auto& shape : shapes) {
        GameView::GetInstance().SetSize(shape.viewWidth, 240);
        // The repaint before drew no key there.
        Paint([](Graphics&) {});
        const auto list = Open(SubForm::TYPE_PLAYER_INFOALL);
        std::vector<Box> speeches;
        Box key{};
        for (int repaint = 0; repaint < 2; ++repaint) {
            Paint([&](Graphics& g) { forms.Draw(g); });
            for (const framework::DrawnFrame& frame : framework::DrawnTexts::LastFrames()) {
                if (frame.kind == framework::DrawnFrame::BUTTON && frame.y > 150 && frame.x < 10)
                    key = {frame.x, frame.y, frame.width, frame.height};
            }
            for (const framework::DrawnText& text : framework::DrawnTexts::LastFrame()) {
                if (text.y > 194 && text.y < 205)
                    speeches.push_back({text.x, text.y, text.width, text.height});
            }
        }
        ASSERT_EQ(speeches.size(), 2u) << shape.viewWidth;
        EXPECT_EQ(key, (Box{3, 185, 46, 24})) << shape.viewWidth;
        EXPECT_FALSE(Meet(speeches[0], key)) << shape.viewWidth;
        EXPECT_EQ(speeches[0], speeches[1]) << shape.viewWidth;
        EXPECT_EQ(speeches[0][0], shape.speechLeft) << shape.viewWidth;
        list->Pop();
        forms.ExecuteInitAndFinish();
    }
}

}  // namespace
}  // namespace game
