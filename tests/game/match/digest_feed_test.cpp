// The digest's column of balloons, looked at as pixels.
#include "framework/graphics/graphics_scopes.h"
#include "game/match/digest_msg_manager.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

class DigestFeed : public GlScreenTest, public RulesTest {
protected:
    DigestFeed() { LoadShippedPack(AppData::RSRES_RODOVOVI_DIGEST); }

    /// The column with these balloons, oldest first, all at the top: a new one has just come in.
    std::vector<uint32_t> Column(std::initializer_list<const char*> texts) {
        auto& shown = match.digestMsgManager_->digestMsgLists_[DigestMsgManager::DIGESTMSG_LISTIDX_DIGEST];
        shown.Clear();
        for (const char* text : texts) {
            DigestMsg msg;
            msg.msg_ = text;
            msg.paramI_[DigestMsg::PARAMI_MSG_DISPH] = 14;
            shown.Add(std::move(msg));
        }
        Paint([&](Graphics& g) {
            const framework::BatchScope screen(g);
            match.Draw_digestResultMsg(g, 120, 20);
        });
        std::vector<uint32_t> pixels;
        for (const auto& pixel : picture_.pixels) pixels.push_back(pixel.ToArgb());
        return pixels;
    }
};

TEST_F(DigestFeed, ANewBalloonHidesTheWordsOfTheOneItComesInOver) {
    const auto newOnly = Column({"Walk"});
    EXPECT_FALSE(Column({"Out"}) == newOnly);
    EXPECT_TRUE(Column({"Out", "Walk"}) == newOnly);
}

}  // namespace
}  // namespace game
