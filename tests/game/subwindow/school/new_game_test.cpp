/*
 * Checks the set-up of a new game, from the school's name and uniform to the captain's face and
 * points, and what the start then leaves in the game state. Some tests open the windows and press
 * keys through them; others write the choices directly through CaptainChoice, SchoolChoice and
 * AddedPoints. StartGame carries the choices over, so they have to be in place before it is
 * called. The numbers expected afterwards follow from the position picked, its base values and the
 * points added.
 */
#include <numeric>

#include "framework/app/fep_panel.h"
#include "framework/base/scope_exit.h"
#include "game/shell/title_form.h"
#include "game/state/club/streaming_data.h"
#include "game/subwindow/school/new_game_choices.h"
#include "platform/overlay.h"
#include "tests/game/subwindow/school/school_window_fixture.h"

namespace game {
namespace {

using namespace new_game;
using Params = PlayerData::Params;

class NewGame : public SchoolWindowTest {
protected:
    // The woman's face lets a test change the captain's gender by changing the face. The loop
    // comes after the row is added so that the new face is selectable too.
    NewGame() {
        PlayerData::data_heroData = &hero;
        AddRow(apdat.faceImgData_).gender_ = PlayerData::GENDER_WOMAN;
        for (FaceImgData& face : apdat.faceImgData_) face.flag_ = FaceImgData::FLAG_NEWGAME_SELECTABLE;
        apdat.playerPersonalityData_[0].flag_ = PlayerPersonalityData::FLAG_NEWGAME_SELECTABLE;
    }

    /// Each student's place in the line-up becomes the table's.
    void StartGame(int position) {
        // Copied from the current line-up before the start, so that a start which goes by the
        // table's places finds the line-up the test is looking at.
        for (PlayerData* member : members)
            member->init_memberParam_ = {member->Get_deffenceId(), member->Get_order()};
        CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_DEFFENCE_INDEX) = position;
        SubForm::Proc_newGame_refrectInfo();
    }

    PlayerData& hero = *members[0];
};

// A wide character counts as two columns and the limit is eight. In a〜〜〜〜 the letter and three
// waves make 1 + 6 = 7, and a fourth would make 9, so it is dropped. Spaces left at the cut go as
// well: Kestrel Hill is cut after the space, leaving Kestrel, while the double space inside Big
// Sky stays.
TEST(ShortName, IsTheStartThatFitsFourWideCharacters) {
    const struct {
        const char *name, *shortName;
    } cases[] = {{"すこやか学園", "すこやか"},  {"Abcdefghij", "Abcdefgh"},
                 {"Green Hill", "Green Hi"},    {"Kestrel Hill", "Kestrel"},
                 {"Big  Sky High", "Big  Sky"}, {"Ab  Cd   Efgh", "Ab  Cd"},
                 {"a〜〜〜〜", "a〜〜〜"},      {"Ab", "Ab"}};
    for (const auto& c : cases) EXPECT_EQ(ShortNameOf(c.name), c.shortName);
}

TEST_F(NewGame, ACancelledNameIsIgnoredAndABannedOneExplained) {
    StreamingData::GetInstance().A_banWords = {"rude"};
    const auto setUp = Open(SubForm::TYPE_NEWGAME_TOP);
    EXPECT_TRUE(AcceptName(*setUp, "polite", 14));
    // No value stands for a cancelled entry. It is refused like a banned name, but no message
    // opens, so the set-up is still the top window.
    EXPECT_FALSE(AcceptName(*setUp, std::nullopt, 14));
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(TopType(), SubForm::TYPE_NEWGAME_TOP);
    EXPECT_FALSE(AcceptName(*setUp, "so rude", 14));
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(window_kit::TopWindow()->text_, "不可使用禁用词，请重试");

    window_kit::TopWindow()->Pop();
    forms.ExecuteInitAndFinish();
    StreamingData::GetInstance().unreadable_ = true;
    // The data is a singleton that outlives the test, so the flag is put back even if an assertion
    // ends the test early.
    const framework::ScopeExit readable([] { StreamingData::GetInstance().unreadable_ = false; });
    EXPECT_FALSE(AcceptName(*setUp, "polite", 14)) << "an unread list lets nothing through";
    forms.ExecuteInitAndFinish();
    EXPECT_EQ(window_kit::TopWindow()->text_, StreamingData::UNCHECKED_MESSAGE);
}

TEST_F(NewGame, TheSchoolsNameConfirmedAsItStoodKeepsItsShortNameAndStaysTheTables) {
    // The loaded row carries both a name and a short name, ひなた高校 and ひなた, which is what lets the
    // test tell a kept short name from one cut anew.
    Club().Load("0\tひなた高校\tひなた\t0\t0\t0\t0\t0\t0\ttown\t0\t100\t2&1&1\t\t10\t10\t3\t\t0\t3");
    Club().NewGame();
    Open(SubForm::TYPE_NEWGAME_TOP);
    const auto name = [&](const std::string& typed) {
        // The key opens the text entry, the overlay supplies the typed text, and the panel's
        // update has to run before the window's next frame can take the result.
        Press({DECIDE});
        ASSERT_TRUE(platform::Overlay::TypeAndConfirm(typed));
        Require(framework::FepPanel::Current()).Update();
        Wait(1);
    };
    name("ひなた高校");
    EXPECT_EQ(Club().Get_name2(), "ひなた");
    StartGame(0);
    EXPECT_EQ(Club().Get_playersName(), "");

    name("すこやか学園");
    EXPECT_EQ(Club().Get_name2(), "すこやか") << "a new name brings its own short name";
    StartGame(0);
    EXPECT_EQ(Club().Get_playersName(), "すこやか学園\b") << "as typed, marked to stay untranslated";
}

TEST_F(NewGame, AHardAreaIsQuestionedAndTheStartTakesNinetyFrames) {
    apdat.areaData_[SOUTH].newGame_dispRank_ = 4;
    const auto setUp = Open(SubForm::TYPE_NEWGAME_TOP);
    // The one LEFT on the uniforms steps back from the first, which is how the wrap to the last is
    // reached.
    Press({DOWN, DOWN, LEFT, DOWN, DOWN, LEFT, DOWN, DOWN, DECIDE});
    EXPECT_EQ(hero.GetHatImg(), 21) << "the uniforms wrap round to the last";
    ASSERT_EQ(TopType(), SubForm::TYPE_DIALOG);
    Press({BACK, DECIDE, DECIDE, BACK});
    // Still open after 86 frames and gone after one more: the pair of checks pins the closing to a
    // single frame.
    Wait(86);
    EXPECT_EQ(TopType(), SubForm::TYPE_NEWGAME_TOP);
    Wait(1);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(setUp->result_, 0);
}

TEST_F(NewGame, PointsRunOutAndLeavingWithSomeLeftIsQuestioned) {
    Open(SubForm::TYPE_NEWGAME_CREATE)->select_ = 5;
    // With 29 of the 30 points placed, one is left, so leaving opens the question. Of the two
    // RIGHT presses that follow, just one point can be taken, and with none left BACK closes
    // without asking.
    AddedPoints(1) = 29;
    Press({LEFT, BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_DIALOG);
    Press({DECIDE, RIGHT, RIGHT});
    EXPECT_EQ(AddedPoints(0), 1);
    Press({BACK});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST_F(NewGame, TheCaptainsNameFollowsTheFaceAndOutlastsTheReset) {
    Open(SubForm::TYPE_NEWGAME_TOP)->select_ = 5;
    Press({DECIDE, RIGHT});
    EXPECT_EQ(hero.name2_, "ゆきこ");
    // From here the name no longer follows the face: the gender changes back to a man's below, yet
    // ゆきこ stays.
    CaptainChoice(SubForm::WORKI_NEWGAME_CREATE_CHANG_NAME2) = 1;
    Press({RIGHT, BACK, LEFT, DECIDE, BACK});
    ASSERT_EQ(TopType(), NO_WINDOW);

    // Overwritten to show that the start brings back the name chosen in the set-up and does not
    // keep what the student holds.
    hero.name2_ = "from the table";
    StartGame(0);
    EXPECT_EQ(hero.name2_, "ゆきこ");
    EXPECT_EQ(hero.GetGender(), PlayerData::GENDER_MAN);
}

TEST_F(NewGame, ACatcherCaptainHandsTheMoundToTheCatcher) {
    // 77 serves as a mark. The captain must end with a catcher's maxima, and the mark is looked
    // for in the student who takes over the mound.
    hero.paramStatus_max_.Fill(77);
    AddedPoints(7) = 3;
    StartGame(1);
    EXPECT_EQ(hero.Get_deffenceId(), 1);
    // The three added points are in the last value, 20 + 3 = 23. The other points stay unspent, as
    // the random spread is for a captain with no points placed.
    EXPECT_EQ(hero.paramStatus_init_, (Params{12, 14, 14, 12, 12, 10, 10, 23}));
    EXPECT_EQ(hero.paramStatus_max_, (Params{413, 460, 460, 413, 413, 366, 366, 602}));
    EXPECT_EQ(hero.Get_deffence_specialInfo(PlayerData::LVPARAMIDX_DE_CATCHER), 0);
    EXPECT_EQ(members[1]->Get_deffenceId(), 0);
    EXPECT_EQ(members[1]->paramStatus_max_[0], 77);
}

// The set-up shows the level-1 values it stores; what the lists show is each kind of level's share of them,
// each share truncated, and the captain's tenth on top: a pitcher's 5 in power is 3 + 0 + 1 = 4 shown.
TEST_F(NewGame, TheCaptainStartsAtTheTruncatedSharesOfTheValuesSetUp) {
    // These add up to 30, so nothing is left over. On the pitcher's base the first value becomes
    // 19 + 10 = 29 and the fifth 21 + 5 = 26.
    const Params added = {10, 0, 0, 0, 5, 5, 10, 0};
    for (int k = 0; k < added.Size(); ++k) AddedPoints(k) = added[k];
    StartGame(0);
    EXPECT_EQ(hero.paramStatus_init_, (Params{29, 5, 5, 5, 26, 24, 27, 9}));
    EXPECT_EQ(hero.paramStatus_, (Params{29, 5, 4, 4, 27, 25, 28, 8}));
}

TEST_F(NewGame, UntouchedPointsAreSpreadAtRandom) {
    StartGame(0);
    // The spread is random, so the sum is checked and not the single values: 100 of base and 30
    // points. The maxima do not depend on the spread and are compared exactly.
    EXPECT_EQ(std::accumulate(hero.paramStatus_init_.begin(), hero.paramStatus_init_.end(), 0), 100 + 30);
    EXPECT_EQ(hero.paramStatus_max_, (Params{584, 267, 267, 267, 630, 584, 539, 357}));
}

TEST_F(NewGame, ACarriedOverCaptainKeepsTheirValues) {
    apdat.frmTitle_ = std::make_shared<TitleForm>();
    apdat.frmTitle_->isUse_continueGameData_ = true;
    // A value far above what the set-up could give, so any recalculation would show.
    hero.paramStatus_init_.Fill(200);
    StartGame(0);
    EXPECT_EQ(hero.paramStatus_init_[3], 200);
    EXPECT_EQ(PointsLeft(), 0);
}

TEST_F(NewGame, OnlyRivalsInTheChosenColourChangeUniform) {
    const Array<TeamData*, 3> teams = {&Club(), &AddSchool(1), &AddSchool(1)};
    // The club and the first rival wear 4, the uniform chosen below, and the second rival wears 5.
    // The club keeps 4, the rival that clashes moves to 8, and the one that does not clash stays
    // at 5.
    for (int i = 0; i < teams.Size(); ++i) teams[i]->paramI_[TeamData::PARAMI_BODYIMG] = i < 2 ? 4 : 5;
    SchoolChoice(SubForm::WORKI_NEWGAMETOP_UNIFORM_INDEX) = 4;
    StartGame(0);
    const Array<int, 3> expected = {4, 8, 5};
    for (int i = 0; i < teams.Size(); ++i)
        EXPECT_EQ(teams[i]->paramI_[TeamData::PARAMI_BODYIMG], expected[i]);
}

}  // namespace
}  // namespace game
