// The timing of popups and effects, and the order of the scene.
#include "framework/graphics/text_layout.h"
#include "game/state/club/user_data.h"
#include "game/state/players/player_data.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

using Popups = GameTest;
using Effects = GameTest;
using Scene = GameTest;

TEST_F(Popups, AStudentsPopupGivesTheHonorificOfTheStudentsSex) {
    PlayerData& boy = AddRow(apdat.playerData_);
    boy.SetGender(PlayerData::GENDER_MAN);
    PlayerData& girl = AddRow(apdat.playerData_);
    girl.SetGender(PlayerData::GENDER_WOMAN);
    // The name shown comes from the tab-separated args, while the student's id picks the
    // honorific, 君 for a man and さん for a woman.
    const struct {
        int popup;
        const PlayerData& student;
        const char *args, *shown;
    } cases[] = {
        {UserData::POPUPID_ADD_NEWPLAYER2, boy, "大空", "大空君が入部しました!"},
        {UserData::POPUPID_ADD_NEWPLAYER2, girl, "小森", "小森さんが入部しました!"},
        {UserData::POPUPID_PLAYER_LVUP, girl, "小森\t投手\t5",
         "小森さんが投手Lv<co=0064ff>5</co>になりました!"},
        {UserData::POPUPID_PLAYER_LVUP, boy, "大空\t投手\t5", "大空君が投手Lv<co=0064ff>5</co>になりました!"},
    };
    for (const auto& c : cases) {
        apdat.ClearPopupMessages();
        apdat.AddPopupMessage(c.popup, c.args, {c.student.id_});
        ASSERT_EQ(apdat.popupMessages_.Size(), 1);
        EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(), c.shown) << c.args;
    }
}

TEST_F(Popups, TwoRunAtOnceAndTheThirdWaitsItsTurn) {
    for (const int id : {-1, UserData::POPUPID_MATCH_FOUL, UserData::POPUPID_ADD_NEWPLAYER2, 43,
                         UserData::POPUPID_TOURNAMENT_ENTRY_AUTO}) {
        apdat.AddPopupMessage(id, "山田");
    }
    // Five ids were offered and three popups remain; the new member's text at index 1 means that
    // just one of the first two ids was kept.
    ASSERT_EQ(apdat.popupMessages_.Size(), 3);
    EXPECT_EQ(apdat.popupMessages_[1].textLayout->GetText(), "山田君が入部しました!");

    // The first waits 5, stays 36 and takes 16 to come and go.
    for (int i = 0; i < 57; ++i) apdat.Update_popupMessage();
    ASSERT_EQ(apdat.popupMessages_.Size(), 3);
    // The 58th update is the first past 5 + 36 + 16 = 57, and it removes the first popup.
    apdat.Update_popupMessage();
    ASSERT_EQ(apdat.popupMessages_.Size(), 2);
    EXPECT_EQ(apdat.popupMessages_[0].cnt, 57);
    // Still below zero, so the third has yet to begin.
    EXPECT_EQ(apdat.popupMessages_[1].cnt, -21);
}

TEST_F(Popups, OnlyWellFormedColourTagsAreLeftOutOfTheMeasuring) {
    // The second tag has five digits instead of six, so it stays as plain text.
    EXPECT_EQ(AppData::Get_removeColorTagStr("<co=0064FF>敷地</co>が<co=12345>!"), "敷地が<co=12345>!");
}

TEST_F(Effects, EarningsWaitThenSlowToAStopAndEnd) {
    apdat.SetEffectData();
    apdat.AddEffectVStop(AppData::EFID_GET_MONEY, 0, 200, 2, {500});
    // Positions are in hundredths, so 200 starts at 20000. After two waiting updates the speed of
    // 500 falls by 100 an update: 500 + 400 + 300 + 200 + 100 = 1500, which leaves it at 21500.
    for (const int y : {20000, 20000, 20500, 20900, 21200, 21400, 21500, 21500, 21500}) {
        apdat.UpdateEffect();
        EXPECT_EQ(AppData::effect_[0].y, y);
    }
    // Nine updates are already done above; the bound of 99 ends the loop even if the effect never
    // does.
    int steps = 9;
    for (; !AppData::effect_.IsEmpty() && steps < 99; ++steps) apdat.UpdateEffect();
    EXPECT_EQ(steps, 2 + 21);
}

TEST_F(Effects, TheOneBehindAnEndedEffectMissesThatStep) {
    for (int i = 0; i < 2; ++i) apdat.AddEffectAnime(AppData::EFID_SMOKE, 0, 0, 0, 0);
    for (int i = 0; i < 12; ++i) apdat.UpdateEffect();
    ASSERT_EQ(AppData::effect_.Size(), 1);
    // Twelve updates were made, but the one that removed the first effect passed over the second.
    EXPECT_EQ(AppData::effect_[0].cnt, 11);
}

TEST_F(Scene, SortsByDepthWithARepeatableOrderOfTies) {
    // Smaller depths come first. Ties have a fixed order, but not always that of insertion: three
    // equal depths keep 0, 1, 2, while {2, 2, 1, 1} gives 3, 2 for depth 1 and then 1, 0 for depth
    // 2.
    const struct {
        Vector<int> depths, ids;
    } cases[] = {{{}, {}}, {{5, 1, 3}, {1, 2, 0}}, {{4, 4, 4}, {0, 1, 2}}, {{2, 2, 1, 1}, {3, 2, 1, 0}}};
    for (const auto& c : cases) {
        apdat.ClearZSortObjects();
        for (int id = 0; id < c.depths.Size(); ++id) {
            apdat.InsertGameObject(0, id, c.depths[id], 0, 0, 0, 0, 0, 0, 100);
        }
        apdat.zsort(AppData::ZLIST_TMP);
        Vector<int> ids;
        for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) ids.Add(object.id);
        EXPECT_EQ(ids, c.ids);
    }
}

}  // namespace
}  // namespace game
