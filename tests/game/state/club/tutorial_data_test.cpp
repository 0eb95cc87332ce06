#include "game/state/club/tutorial_data.h"
#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "game/state/club/event_data.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/ui/game_view.h"
#include "game/ui/rodovovi_form.h"
#include "resources/sound.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"
#include "tests/support/game/window_driver.h"

namespace game {
namespace {

class Tutorial : public GameTest {
protected:
    Tutorial() {
        AddRow(apdat.schoolPointLvUpData_);
        AddRow(apdat.schoolPointLvUpData_);
        // Done already; never used; wants 8,000 in hand; wants 9,000.
        AddRows(apdat.tutorialData_, {"0\tA\t\t\t0\t0\t0", "1\tB\t\t0,1,9000\t0\t0\t1",
                                      "2\tC\t\t0,1,8000\t20\t0\t0", "3\tD\t\t0,1,9000\t0\t0\t0"});
    }

    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) TutorialData::Update_tutorial();
    }
    int State(int id) { return apdat.tutorialData_[id].paramI_[TutorialData::PARAMI_STATE]; }
    int Shown(int id) {
        return GameView::GetInstance().GetGameWidth() -
               apdat.tutorialData_[id].paramI_[TutorialData::PARAMI_PX];
    }
    static int Cheer() { return UserData::GetInstance().Get_teamParam(UserData::TEAMPARAMID_ASSIST); }
};

TEST_F(Tutorial, ShowsOneHintAtATimeAndRewardsItsGoal) {
    Run(20);
    EXPECT_EQ(State(0), TutorialData::STATE_FINISH);
    EXPECT_EQ(State(1), TutorialData::STATE_NONE);
    EXPECT_FALSE(TutorialData::IsExist_tutorial());
    Run(4);
    EXPECT_TRUE(TutorialData::IsExist_tutorial());
    EXPECT_EQ(Shown(2), 75);
    Run(100);
    EXPECT_EQ(Shown(2), 250);
    EXPECT_EQ(Cheer(), 0);

    Money() = 8000;
    Run(1 + 34);
    EXPECT_EQ(Cheer(), 1);
    EXPECT_EQ(Shown(2), 150);
    EXPECT_EQ(State(3), TutorialData::STATE_NONE);
    Run(6);
    EXPECT_EQ(State(2), TutorialData::STATE_FINISH);
    EXPECT_EQ(State(3), TutorialData::STATE_DISP);
}

// A hint under way keeps the screen until its goal is met, even when a step before it in the table comes up
// meanwhile; that one follows it.
TEST_F(Tutorial, AStepBeforeTheHintShownInTheTableWaitsUntilTheHintIsDone) {
    apdat.tutorialData_.Clear();
    // The first wants 8,000 in hand to come up and 20,000 to be done; the second comes up at once and is done
    // with 9,000.
    AddRows(apdat.tutorialData_, {"0\tA\t0,1,8000\t0,1,20000\t0\t0\t0", "1\tB\t\t0,1,9000\t0\t0\t0"});
    Run(30);
    ASSERT_EQ(State(1), TutorialData::STATE_DISP);
    Money() = 8000;
    const int count = apdat.tutorialData_[0].paramI_[TutorialData::PARAMI_STATECNT];
    Run(30);
    EXPECT_EQ(State(0), TutorialData::STATE_NONE) << "came up over the hint shown";
    EXPECT_EQ(apdat.tutorialData_[0].paramI_[TutorialData::PARAMI_STATECNT], count + 30)
        << "its count runs on";
    EXPECT_EQ(State(1), TutorialData::STATE_DISP);
    EXPECT_EQ(Shown(1), 250);
    Money() = 9000;
    Run(1);
    EXPECT_EQ(State(1), TutorialData::STATE_DISAPPEAR);
    Run(40);
    EXPECT_EQ(State(1), TutorialData::STATE_FINISH);
    Run(1);
    EXPECT_EQ(State(0), TutorialData::STATE_DISP);

    // A game saved while both were under way, as one step could once push another aside, goes on with the
    // first, the one that is shown.
    Money() = 8000;
    apdat.tutorialData_[0].paramI_ = {TutorialData::STATE_DISP, 5, 0, 0};
    apdat.tutorialData_[1].paramI_ = {TutorialData::STATE_DISP, 5, 0, 0};
    Run(1);
    EXPECT_EQ(apdat.tutorialData_[0].paramI_[TutorialData::PARAMI_STATECNT], 6);
    EXPECT_EQ(apdat.tutorialData_[1].paramI_[TutorialData::PARAMI_STATECNT], 5);
}

TEST_F(Tutorial, AHintStandsSixteenBelowTheTopBarAndChimesAsItComesInAndAsItsGoalIsMet) {
    apdat.resSound_ = CountedSounds();
    const auto chimes = [&](int sound) { return Counted(*apdat.resSound_, sound).starts; };
    const TutorialData& hint = apdat.tutorialData_[2];
    Run(21);
    EXPECT_EQ(State(2), TutorialData::STATE_DISP);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 0) << "not while it waits";
    Run(1);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 1);
    EXPECT_EQ(hint.paramI_[TutorialData::PARAMI_PY], 39) << "16 below the top bar, 23 high";
    Run(20);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_DECIDE), 1);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_KIRAN2), 0);
    Money() = 8000;
    Run(1);
    EXPECT_EQ(chimes(RESSOUND_SND_SE_KIRAN2), 1);
    Run(35);
    EXPECT_EQ(hint.paramI_[TutorialData::PARAMI_PY], 39) << "16 below the top bar, 23 high";
    EXPECT_EQ(chimes(RESSOUND_SND_SE_KIRAN2), 1);
}

// Hint 2 comes up at the first update and waits its 20 frames off the right edge before it slides in.
TEST_F(Tutorial, AHintWaitsOffTheRightEdgeThroughItsDelayThenSlidesInTwentyFiveAFrame) {
    Vector<int> shown;
    for (int update = 0; update < 32; ++update) {
        Run(1);
        shown.Add(Shown(2));
        EXPECT_EQ(apdat.tutorialData_[2].paramI_[TutorialData::PARAMI_PY], 39) << update;
    }
    Vector<int> expected = Vector<int>::Filled(21, 0);
    for (int frame = 1; frame <= 11; ++frame) expected.Add(std::min(25 * frame, 250));
    EXPECT_EQ(shown, expected);
}

TEST_F(Tutorial, AHintComesBackFromASaveWhereItWasAndANewGameStartsEveryHintAnew) {
    Run(24);
    TutorialData& hint = apdat.tutorialData_[2];
    const int x = hint.GetX();
    ASSERT_EQ(GameView::GetInstance().GetGameWidth() - x, 75);
    ByteArrayOutputStream saved;
    hint.Serialize(saved);
    Run(3);
    ByteArrayInputStream loaded(saved.ToByteArray());
    hint.Deserialize(loaded);
    EXPECT_EQ(hint.GetX(), x);

    Run(3);
    for (TutorialData& step : apdat.tutorialData_) {
        step.NewGame();
        EXPECT_EQ(step.paramI_, (Array<int, TutorialData::PARAMI_MAX>{})) << step.id_;
        EXPECT_EQ(step.GetX(), 0) << step.id_;
    }
}

TEST_F(Tutorial, AHintOnceDoneNeverComesBackNotEvenAfterALoadOrWhenItsGoalIsLost) {
    Run(30);
    Money() = 8000;
    Run(1 + TutorialData::TUTORIAL_POPUP_DISAPPEAR_ANIME[1]);
    ASSERT_EQ(State(2), TutorialData::STATE_FINISH);
    Money() = 0;

    ByteArrayOutputStream saved;
    apdat.tutorialData_[2].Serialize(saved);
    apdat.tutorialData_[2].Init();
    ByteArrayInputStream loaded(saved.ToByteArray());
    apdat.tutorialData_[2].Deserialize(loaded);
    Run(100);
    EXPECT_EQ(State(2), TutorialData::STATE_FINISH);
    EXPECT_EQ(State(3), TutorialData::STATE_DISP);
    EXPECT_EQ(Cheer(), 1);
}

TEST_F(Tutorial, AHintKeepsToTheRightEdgeOfAScreenThatChangesWidthBetweenItsUpdates) {
    GameView& view = GameView::GetInstance();
    view.SetScaleRatio(300);
    view.SetSize(1280, 720);
    Run(24 + TutorialData::TUTORIAL_POPUP_MOVETIME);
    const TutorialData& hint = apdat.tutorialData_[2];
    EXPECT_EQ(hint.GetX(), 426 - 250);
    // A window on top stops the updates while the game's window is resized.
    view.SetSize(1920, 720);
    EXPECT_EQ(hint.GetX(), 640 - 250);
    Run(1);
    EXPECT_EQ(Shown(2), 250);
}

TEST_F(Tutorial, AHintIsMovingOnlyWhileItSlidesInOrOut) {
    // Hint 2 shows up at the first update and waits 20 before it slides in for 10.
    EXPECT_FALSE(TutorialData::IsMoving_tutorial()) << "before any hint is under way";
    const std::pair<int, bool> moments[] = {{1, true}, {21, true}, {29, true}, {31, false}, {200, false}};
    int ran = 0;
    for (const auto& [frames, moving] : moments) {
        Run(frames - ran);
        ran = frames;
        EXPECT_EQ(TutorialData::IsMoving_tutorial(), moving) << "after " << frames;
    }
    Money() = 8000;
    // It waits 30 with its goal reached, then slides out for 10.
    const std::pair<int, bool> leaving[] = {{1, false}, {31, false}, {32, true}, {40, true}};
    ran = 0;
    for (const auto& [frames, moving] : leaving) {
        Run(frames - ran);
        ran = frames;
        EXPECT_EQ(TutorialData::IsMoving_tutorial(), moving) << "leaving, after " << frames;
    }
    Run(1);
    EXPECT_EQ(State(2), TutorialData::STATE_FINISH);
    EXPECT_EQ(State(3), TutorialData::STATE_DISP);
    Money() = 9000;
    Run(100);
    ASSERT_EQ(State(3), TutorialData::STATE_FINISH);
    EXPECT_FALSE(TutorialData::IsMoving_tutorial()) << "once every hint is done";
}

// While a hint waits out its delay it is not yet there for the build list, which then still recommends.
TEST_F(Tutorial, AHintIsThereFromTheEndOfItsDelay) {
    Run(20);
    EXPECT_FALSE(TutorialData::IsExist_tutorial());
    Run(1);
    EXPECT_EQ(apdat.tutorialData_[2].paramI_[TutorialData::PARAMI_STATECNT], 0);
    EXPECT_TRUE(TutorialData::IsExist_tutorial());
}

/// The shipped hints of the first weeks, with the events that the school map starts by their conditions.
class FirstHints : public GameTest {
protected:
    FirstHints() {
        StartShippedGame(0);
        udat.Open_menu(UserData::MENUOPENID_08_PLAYER_EDIT, false, false);
        udat.Open_menu(UserData::MENUOPENID_07_PLAYER_TRAINING, false, false);
    }

    /// Steps the hints, and starts the events that come due meanwhile, as the school map does.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            while (apdat.frmRodovovi_->Update_chEvent()) {
            }
            TutorialData::Update_tutorial();
        }
    }
    /// The row of the hint on screen; -1 for none.
    int Shown() {
        for (int row = 0; row < apdat.tutorialData_.Size(); ++row) {
            const int state = apdat.tutorialData_[row].paramI_[TutorialData::PARAMI_STATE];
            if (state == TutorialData::STATE_DISP) return row;
            if (state == TutorialData::STATE_DISAPPEAR) return -1;
        }
        return -1;
    }
    void Train(int times) { udat.paramI_[UserData::PARAMI_TRAINING_NUM] += times; }
    void Challenge() { apdat.ExecEvent(AppData::EVENT_GAMEPLAY_FIRSTENTRY, "Hilltop\tAcorn Hill"); }
    void LookAtTheLineUp() { apdat.ExecEvent(AppData::EVENT_INIT_EDIT_SUBWINDOW); }

    static constexpr int WHILE = 100;
    UserData& udat = UserData::GetInstance();
    // Rows of the hint table
    static constexpr int TRAIN = 1, WARM_UP = 3;
};

TEST_F(FirstHints, TrainingDoneWhileAnotherHintShowedNeedsNoHintOnceTheChallengeHasCome) {
    Play(WHILE);
    Train(3);
    Play(WHILE);
    Challenge();
    LookAtTheLineUp();
    Play(WHILE);
    EXPECT_EQ(Shown(), WARM_UP) << "the challenge asks for training of its own";
    Train(1);
    Play(WHILE);
    EXPECT_NE(Shown(), WARM_UP);
    EXPECT_NE(Shown(), TRAIN);
}

TEST_F(FirstHints, TheHintToTrainForTheFirstGameGoesWithTheGame) {
    LookAtTheLineUp();
    Play(WHILE);
    ASSERT_EQ(Shown(), TRAIN);
    Train(1);
    Play(WHILE);
    Challenge();
    Play(WHILE);
    ASSERT_EQ(Shown(), WARM_UP);
    udat.paramI_[UserData::PARAMI_TEAM_LOSENUM] = 1;
    Play(WHILE);
    EXPECT_NE(Shown(), WARM_UP);
}

TEST_F(FirstHints, TheJuneTalkOnBookingUnderGamesComesOnlyToACoachWhoHasNotBookedThereYet) {
    constexpr int HOW_TO_BOOK_MATCHES = 411, JUNE = 5, ELEVEN = 11;
    for (const bool booked : {false, true}) {
        StartShippedGame(0);
        Challenge();
        if (booked) apdat.ExecEvent(AppData::EVENT_TOURNAMENT_ENTRY, "Acorn Hill");
        apdat.Save().ints[AppData::SAVEI_MONTH] = JUNE;
        udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_DISP_HOUR] = ELEVEN;
        Play(WHILE);
        EXPECT_EQ(apdat.CheckAlreadyEvent(HOW_TO_BOOK_MATCHES), !booked) << "booked already: " << booked;
    }
}

/// The first hints with the practice plan, which opens over the school map.
class PracticePlanHint : public WindowDriver<FirstHints> {
protected:
    PracticePlanHint() {
        const int formsBeforeTheTalks = forms.GetFormsNum();
        LookAtTheLineUp();
        Train(1);
        apdat.ExecEvent(AppData::EVENT_INIT_PRACTICE_START2);
        Play(WHILE);
        forms.formStack_.SetSize(formsBeforeTheTalks);
    }
    // Row of the hint table
    static constexpr int PRACTICE_PLAN = 2;
};

TEST_F(PracticePlanHint, GoesWhenThePlanIsOpenedWithoutItsIntroductionAsTheCoachOnTheMapOpensIt) {
    ASSERT_EQ(Shown(), PRACTICE_PLAN);
    Open(SubForm::TYPE_PRACTICE_POLICY);
    Press({BACK});
    ASSERT_EQ(TopType(), NO_WINDOW);
    Play(WHILE);
    EXPECT_EQ(apdat.tutorialData_[PRACTICE_PLAN].paramI_[TutorialData::PARAMI_STATE],
              TutorialData::STATE_FINISH);
    EXPECT_FALSE(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO))
        << "the menu and the field still have the introduction to give";
}

TEST_F(PracticePlanHint, GoesInAGameThatHadHeardThePlanIntroducedBeforeItsOpeningCountedAsSeen) {
    // So a game saved by a build whose plan screen did not yet count itself seen: the menu or the field had
    // opened it, with the introduction, and the plan changed.
    ASSERT_EQ(Shown(), PRACTICE_PLAN);
    apdat.eventNum_[AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO] = 1;
    Play(WHILE);
    EXPECT_EQ(apdat.tutorialData_[PRACTICE_PLAN].paramI_[TutorialData::PARAMI_STATE],
              TutorialData::STATE_FINISH);
}

/// A new game that carries over a finished one, whose club heard every explanation but those named.
class CarriedOverHints : public FirstHints {
protected:
    void CarryOverAFirstGameThatHeardAllBut(std::initializer_list<int> unheard) {
        for (int id = 0; id < apdat.eventData_.Size(); ++id) {
            const EventData* event = apdat.eventData_.Find(id);
            if (event && event->type_ == EventData::TYPE_ROUNDPLAY_ONE) apdat.eventNum_[id] = 1;
        }
        for (const int id : unheard) apdat.eventNum_[id] = 0;
        udat.Set_continueGameData();
        apdat.NewGame(0, "Hilltop");
        udat.Reflect_continueGameData(UserData::CONTINUEGAMEDATA_ALL);
    }
    void TheTeamJoins() { udat.Open_menu(UserData::MENUOPENID_08_PLAYER_EDIT, false, false); }

    // Rows of the hint table
    static constexpr int PRACTICE_PLAN = 2, COLLECT = 8;
};

TEST_F(CarriedOverHints, TheItemsOfFacilitiesAreHintedAtOnlyOnceTheNewClubHasBuiltOne) {
    CarryOverAFirstGameThatHeardAllBut({});
    Play(WHILE);
    EXPECT_EQ(Shown(), -1) << "the new club has nothing to collect from";
    apdat.ExecEvent(AppData::EVENT_INIT_BUILD_TENANT_AFTER);
    Play(WHILE);
    EXPECT_EQ(Shown(), COLLECT);
}

TEST_F(CarriedOverHints, ThePracticePlanIsHintedAtOnlyOnceTheNewClubHasItsTeam) {
    CarryOverAFirstGameThatHeardAllBut(
        {AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO, AppData::EVENT_PRACTICE_POLICY_SEEN});
    Play(WHILE);
    EXPECT_EQ(Shown(), -1) << "nobody has joined the club yet";
    TheTeamJoins();
    Play(WHILE);
    EXPECT_EQ(Shown(), PRACTICE_PLAN) << "the line-up was seen in the first game";
}

TEST_F(CarriedOverHints, ThePracticePlanSeenOnlyFromTheCoachInTheFirstGameIsNotHintedAtAgain) {
    CarryOverAFirstGameThatHeardAllBut({AppData::EVENT_INIT_SUBWINDOW_PRACTICEGROUND_INFO});
    TheTeamJoins();
    Play(WHILE);
    EXPECT_NE(Shown(), PRACTICE_PLAN);
}

}  // namespace

}  // namespace game
