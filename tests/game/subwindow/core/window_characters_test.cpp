// Which picture of a visitor a window shows for a pose, a facing and a count, and how figures hop.

#include <functional>
#include <vector>

#include "framework/io/resource_manager.h"
#include "game/state/club/user_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "resources/rodovovi.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/student_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class WindowCharacters : public WindowDriver<GameTest>, public framework::GlScreenTest {
protected:
    WindowCharacters() { LoadShippedPack(AppData::RSRES_RODOVOVI); }

    std::vector<uint32_t> Picture(const Painter& paint) {
        Paint(paint);
        std::vector<uint32_t> pixels;
        for (const auto& pixel : picture_.pixels) pixels.push_back(pixel.ToArgb());
        return pixels;
    }
};

// A visitor's pose lists its frames; the count picks one, every 4 updates of 8 standing, every 3 of 6
// applauding, and so on; facing any way but 0 takes the next frame of the sheet.
TEST_F(WindowCharacters, AVisitorShowsTheFrameOfItsPoseCountAndFacing) {
    using S = SubForm;
    const struct {
        int who, pose, facing, count, frame;
    } cases[] = {
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_TATI, 0, 5, 0},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_TATI, 1, 5, 1},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_WALK, 0, 13, 0},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 0, 2, 2},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 0, 4, 4},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 0, 7, 2},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 0, 6, 2},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_APPLAUSE, 2, 3, 5},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_CHEER, 0, 7, 0},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_ASSOCIATION_GOOD, 0, 9, 6},
        {S::WINDOWCHARA_ASSOCIATION, S::WINDOWCHARA_SEB_ASSOCIATION_GOOD, 1, 0, 7},
        {S::WINDOWCHARA_BRUNO, S::WINDOWCHARA_SEB_TATI, 2, 0, 1},
        {S::WINDOWCHARA_BRUNO, S::WINDOWCHARA_SEB_APPLAUSE, 0, 4, 0},
        {S::WINDOWCHARA_ACORN, S::WINDOWCHARA_SEB_TATI, 1, 6, 1},
        {S::WINDOWCHARA_ACORN, S::WINDOWCHARA_SEB_SAD, 0, 11, 0},
    };
    for (const auto& c : cases) {
        const auto shown = Picture(
            [&](Graphics& g) { SubForm::Draw_windowChara(g, c.who, c.pose, c.facing, c.count, 120, 200); });
        const auto expected = Picture(
            [&](Graphics& g) { SubForm::Draw_windowChara_sebF(g, c.who, c.pose, 0, c.frame, 120, 200); });
        EXPECT_TRUE(shown == expected) << c.who << " pose " << c.pose << " facing " << c.facing << " count "
                                       << c.count << " is not frame " << c.frame;
    }
}

// Two hops of 4 updates, each after a rest of 2, rising 3 pixels.
TEST(HoppingJump, HopsTwiceWithARestBetweenAndThenStands) {
    const auto hop = [](int n) { return -static_cast<int>(GameUtil::GetParabolaValue(3, 4, n)); };
    int highest = 0;
    for (int count = 0; count < 16; ++count) {
        const int expected = count < 4 ? hop(count) : count >= 6 && count < 10 ? hop(count - 6) : 0;
        EXPECT_EQ(SubForm::Get_hoppingJumpAy(count), expected) << count;
        highest = std::min(highest, expected);
    }
    EXPECT_EQ(highest, -3);
}

/// A shipped new game, whose coach and manager have their own figures.
class StaffInWindows : public GameTest, public framework::GlScreenTest {
protected:
    static constexpr int X = 120, Y = 200;

    StaffInWindows() {
        StartShippedGame(0);
        LoadFigurePacks();
        for (const int pack : {AppData::RSRES_RODOVOVI_HELMET, AppData::RSRES_RODOVOVI_GLOVE})
            LoadShippedPack(pack);
    }

    UserData& udat = UserData::GetInstance();
};

// The coach and the manager take the frame of their pose from the count: a walk or a run every 4 updates of
// 16, a cheer every 6 of 12, applause or teaching every 3 of 6, and any other pose its first frame. Each
// stands over a shadow, but the coach carried on shoulders has none.
TEST_F(StaffInWindows, TheCoachAndTheManagerShowTheFrameOfTheirPoseOverAShadow) {
    using S = SubForm;
    const struct {
        int pose, count, frame;
    } steps[] = {{Player::SEB_CHARA_WALK, 13, 3},    {Player::SEB_CHARA_RUN, 9, 2},
                 {Player::SEB_CHARA_RUN, 16, 0},     {Player::SEB_CHARA_CHEER, 12, 0},
                 {Player::SEB_CHARA_TEACH, 6, 0},    {Player::SEB_CHARA_CHEER, 6, 1},
                 {Player::SEB_CHARA_APPLAUSE, 4, 1}, {Player::SEB_CHARA_TEACH, 3, 1},
                 {Player::SEB_CHARA_CRY, 7, 0},      {Player::SEB_CHARA_CARRYSMB_ONSHOULDER, 11, 0}};
    for (const auto& c : steps) {
        for (const int who : {S::WINDOWCHARA_PRESIDENT, S::WINDOWCHARA_SECRETARY}) {
            const auto wanted = PaintedPixels([&](Graphics& g) {
                if (who == S::WINDOWCHARA_SECRETARY) {
                    Player::Draw_shadow(g, X, Y);
                    udat.Draw_manager(g, X, Y, 1, c.pose, c.frame, 0);
                } else {
                    if (c.pose != Player::SEB_CHARA_CARRYSMB_ONSHOULDER) Player::Draw_shadow(g, X, Y);
                    udat.Draw_teacher(g, X, Y, 1, c.pose, c.frame, 0);
                }
            });
            EXPECT_TRUE(PaintedPixels([&](Graphics& g) {
                            S::Draw_windowChara(g, who, c.pose, 1, c.count, X, Y);
                        }) == wanted)
                << "who " << who << ", pose " << c.pose << ", count " << c.count;
        }
    }
}

// A visitor is a frame of a sheet of his own, at full size and without a shadow.
TEST_F(StaffInWindows, EachVisitorIsAFrameOfHisOwnSheet) {
    using S = SubForm;
    const struct {
        int who, img, seb;
    } visitors[] = {
        {S::WINDOWCHARA_ASSOCIATION, RESRODOVOVI_IMG_CHARA_ASSOCIATION, RESRODOVOVI_SEB_CHARA_ASSOCIATION},
        {S::WINDOWCHARA_BRUNO, RESRODOVOVI_IMG_CHARA_BRUNO, RESRODOVOVI_SEB_CHARA_BRUNO},
        {S::WINDOWCHARA_ACORN, RESRODOVOVI_IMG_CHARA_ACORN, RESRODOVOVI_SEB_CHARA_ACORN}};
    const ResourceManager& pack = Require(apdat.resRodovovi_);
    for (const auto& c : visitors) {
        const auto wanted = PaintedPixels([&](Graphics& g) {
            apdat.DrawSeb(g, X, Y, 100, pack.GetSeb(c.seb), pack.GetImage(c.img), 1, 0);
        });
        EXPECT_TRUE(PaintedPixels([&](Graphics& g) { S::Draw_windowChara_sebF(g, c.who, 0, 0, 1, X, Y); }) ==
                    wanted)
            << c.who;
    }
}

class PickedMembers : public StudentTest {};

// The members that a window picks are shuffled, each place exchanged with one drawn at random, then cut to
// the number asked; the captain, when a place is asked for him, is left out of the shuffle and put at that
// place, or last when the place is beyond the others.
TEST_F(PickedMembers, AreShuffledCutAndTheCaptainPutInHisPlace) {
    using D = GameTest::Draw;
    const Vector<PlayerData*> members = AddMembers(4);
    UserData::GetInstance().Set_captainData(members[0]->id_);
    PlayerData *captain = members[0], *b = members[1], *c = members[2], *d = members[3];
    const struct {
        int captainPlace, num;
        std::function<void()> chance;
        std::vector<PlayerData*> picked;
    } cases[] = {
        // Of all four: 0 with 2, 1 with 0, 2 with 1, 3 with itself.
        {-1,
         3,
         [] {
             SetNextDraws({D(4, 2), D(4, 0), D(4, 1), D(4, 3)});
         },
         {b, captain, c}},
        // Of the three others: 0 with 1, 1 with itself, 2 with 0; the captain second.
        {1,
         3,
         [] {
             SetNextDraws({D(3, 1), D(3, 1), D(3, 0)});
         },
         {d, captain, b}},
        {9,
         9,
         [] {
             SetNextDraws({D(3, 0), D(3, 1), D(3, 2)});
         },
         {b, c, d, captain}},
        {0,
         1,
         [] {
             SetNextDraws({D(3, 2), D(3, 2), D(3, 2)});
         },
         {captain}},
    };
    for (const auto& k : cases) {
        k.chance();
        const Vector<PlayerData*> picked =
            SubForm(SubForm::TYPE_TALK).Get_randomPlayerDataList(k.captainPlace, k.num);
        EXPECT_EQ(std::vector<PlayerData*>(picked.begin(), picked.end()), k.picked)
            << k.captainPlace << " " << k.num;
    }
}

}  // namespace
}  // namespace game
