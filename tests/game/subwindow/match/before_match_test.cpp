// The intro, the choice of watching mode and the coach's instructions.
#include "game/subwindow/core/sub_screen.h"
#include "game/subwindow/match/instruction_screen.h"
#include "game/subwindow/match/line_up_editor.h"
#include "resources/rodovovi_digest.h"
#include "tests/game/subwindow/match/match_window_fixture.h"

namespace game {
namespace {

constexpr int WATCH_LIVE = 1, WATCH_DIGEST = 2;

using WatchMode = MatchWindowTest;

class Departure : public MatchWindowTest {
protected:
    // The match form that took over draws through a picture of its own, which outlives the test unless the
    // form lets it go as it would at the end of the match.
    ~Departure() override { apdat.frmRodovoviMatch_->Finish(); }

    /// The updates that the departure takes until it waits for a tap, with a column of `walkers`: a wait of
    /// 5, the walk of 50 with each walker 6 after the one before, a wait of 15, the bus starting for 33 and a
    /// wait of 15 before the tap is taken.
    static int UntilTheTap(int walkers) { return 5 + (50 + 6 * (walkers - 1)) + 15 + 33 + 15; }

    /// Opens the departure and holds the decide key down for update `tapped` alone, and for the first update
    /// too when `hurried`; the number of updates at which the match form takes over, or 0 when it has not
    /// after 200 more.
    int LeavesAfter(int tapped, bool hurried = false) {
        Open(SubForm::TYPE_TOMATCH_00_BUS);
        for (int update = 1; update <= tapped + 200; ++update) {
            const bool down = update == tapped || (hurried && update == 1);
            if (down) canvas.KeyDown(DECIDE);
            Wait(1);
            if (down) canvas.KeyUp(DECIDE);
            if (TopType() != SubForm::TYPE_TOMATCH_00_BUS)
                return forms.GetTopForm() == apdat.frmRodovoviMatch_ ? update : -1;
        }
        forms.formStack_.SetSize(forms.GetFormsNum() - 1);
        return 0;
    }
};

TEST_F(Departure, TheColumnIsTheCoachAtMostTwentyNineMembersAndTheManagerAndTheBusWaitsForATap) {
    const struct { int members, walkers; } cases[] = {{9, 11}, {40, 31}, {29, 31}, {28, 30}};
    for (const auto& c : cases) {
        while (udat.playerDataList_.Size() < c.members) udat.playerDataList_.Add(&AddStudent());
        udat.playerDataList_.SetSize(c.members);
        const int waiting = UntilTheTap(c.walkers);
        // A tap before the cursor shows only hurries the bus, which then waits for another.
        EXPECT_EQ(LeavesAfter(waiting - 1), 0) << c.members;
        // One as it shows starts the fade-out, 16 updates long.
        EXPECT_EQ(LeavesAfter(waiting), waiting + 16) << c.members;
    }
}

TEST_F(Departure, ATapHurriesTheWalkTheLongerTheColumnTheMoreAndTheBusThenGoesAtItsOwnPace) {
    // Worked out step by step: after the first update, four steps an update until the walk, four (a column of
    // 11) or six (of 31) through it, and one from the step on which the last has boarded.
    const struct { int members, waiting; } cases[] = {{9, 91}, {40, 100}};
    for (const auto& c : cases) {
        while (udat.playerDataList_.Size() < c.members) udat.playerDataList_.Add(&AddStudent());
        udat.playerDataList_.SetSize(c.members);
        EXPECT_EQ(LeavesAfter(c.waiting - 1, true), 0) << c.members;
        EXPECT_EQ(LeavesAfter(c.waiting, true), c.waiting + 16) << c.members;
    }
}

TEST_F(WatchMode, CannotBeDodgedAndPutsTheLineUpAside) {
    Open(SubForm::TYPE_TOMATCH_02_MATCH);
    Press({BACK, DECIDE, BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_TOMATCH_03_SELECTMODE);
    Choose(GameView::VALUE_SELECT, WATCH_DIGEST);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_DIGEST);
    EXPECT_EQ(udat.save_startMemberData_order_, udat.startMemberData_order_);
    EXPECT_EQ(Assist(), 0);
}

TEST_F(WatchMode, TheUpAndDownKeysReachEachChoice) {
    Open(SubForm::TYPE_TOMATCH_03_SELECTMODE);
    Press({DOWN, DOWN, UP, UP, UP, DECIDE});
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_DIGEST);
}

TEST_F(WatchMode, LiveBringsFivePointsAndSevenInAFinal) {
    const struct {
        int rounds, round, points, updates;
    } cases[] = {{1, 0, 5, 36}, {3, 1, 5, 36}, {3, 2, 7, 38}};
    for (const auto& c : cases) {
        tournament.tournamentRoundNum_ = c.rounds;
        tournament.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        Assist() = 0;
        Open(SubForm::TYPE_TOMATCH_03_SELECTMODE);
        Choose(GameView::VALUE_SELECT, WATCH_LIVE);
        Wait(c.updates - 2);
        ASSERT_EQ(TopType(), SubForm::TYPE_TOMATCH_03_SELECTMODE);
        Wait(1);
        EXPECT_EQ(TopType(), NO_WINDOW);
        EXPECT_EQ(Assist(), c.points);
    }
}

// Live was chosen with the first tap; a second, on Highlights while the cheer is paid, finds no button
// there, and keys are not read until the match starts.
TEST_F(WatchMode, NothingChosenDuringTheCheerTurnsLiveIntoHighlights) {
    Open(SubForm::TYPE_TOMATCH_03_SELECTMODE);
    Choose(GameView::VALUE_SELECT, WATCH_LIVE);
    Wait(4);
    ASSERT_GT(Assist(), 0);
    Choose(GameView::VALUE_SELECT, WATCH_DIGEST);
    Press({DOWN, DECIDE, BACK});
    Wait(36);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_RODOVOVI);
    EXPECT_EQ(Assist(), 5);
}

// A match begun live stays live for a while: the menu says so and stays open, to be closed with its Back.
TEST_F(WatchMode, TheMatchMenuRefusesHighlightsAtFirstAndStaysOpen) {
    constexpr int HIGHLIGHTS = 0;
    match.paramI_[Match::PARAMI_WATCHMODE_START_FULL] = 1;
    Open(SubForm::TYPE_MATCH_MENU);
    Choose(GameView::VALUE_SELECT, HIGHLIGHTS);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_SUBWINDOW_WATCHMODE_FULL], 1);
    EXPECT_EQ(TopType(), SubForm::TYPE_MATCH_MENU);
    Press({BACK});
    EXPECT_EQ(TopType(), NO_WINDOW);
}

TEST(Pulse, RisesToEachPeakAndRepeats) {
    constexpr Array<Array<int, 2>, 4> PULSE = {{45, 100}, {8, 120}, {2, 100}, {8, 115}};
    const int cases[][2] = {{0, 100},  {46, 105}, {49, 120}, {52, 105},
                            {54, 100}, {56, 103}, {59, 115}, {63 + 49, 120}};
    for (const auto& [step, percent] : cases)
        EXPECT_EQ(SubForm::Get_scaleValue_animeAry(PULSE, step), percent) << step;
}

class Instructions : public MatchWindowTest {
protected:
    void OpenFrom(int matchFormState, int assist) {
        Assist() = assist;
        Open(std::make_shared<SubForm>(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN, matchFormState));
        Wait(4);
        TapUntil(SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    }
};

TEST_F(Instructions, AnAuraCostsPointsAndCannotBeBoughtTwice) {
    OpenFrom(RodovoviMatchForm::STATE_RODOVOVI, 29);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_BLUE);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_NOT_ASSIST], 1);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_RED);
    Wait(58);
    EXPECT_EQ(TopType(), NO_WINDOW);
    EXPECT_EQ(Assist(), 19);
    EXPECT_EQ(Member(0).Get_matchAuraId(), PlayerData::AURAID_RED);
    EXPECT_EQ(match.paramI_[Match::PARAMI_DIGEST_INSTRUCTION_ID],
              Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN);

    OpenFrom(RodovoviMatchForm::STATE_DIGEST, 19);
    Choose(GameView::VALUE_SELECT, PlayerData::AURAID_RED);
    Press({BACK});
    EXPECT_EQ(Assist(), 19);
    EXPECT_EQ(MatchFormState(), RodovoviMatchForm::STATE_DIGEST);
    EXPECT_TRUE(match.CheckFlag(Match::FLAG_RESERVE_NEXTBATTER_WAIT));
}

// Buying the aura takes the points and gives the aura that made the button available: the order given
// must still look chosen, not refused, while the window cheers it and slides away.
TEST_F(Instructions, TheOrderGivenStaysLitUntilTheWindowHasGone) {
    constexpr int LIT = RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON_LIT,
                  PLAIN = RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON,
                  OFF = RESRODOVOVIDIGEST_IMG_INSTRUCTION_BUTTON_OFF;
    const struct {
        int assist, chosen;
        Array<int, 3> pictures;
    } cases[] = {{29, PlayerData::AURAID_RED, {PLAIN, LIT, OFF}},
                 {30, PlayerData::AURAID_BLUE, {PLAIN, OFF, LIT}},
                 {10, 0, {LIT, PLAIN, OFF}}};
    for (const auto& c : cases) {
        Member(0).End_matchAura();
        OpenFrom(RodovoviMatchForm::STATE_RODOVOVI, c.assist);
        Choose(GameView::VALUE_SELECT, c.chosen);
        const auto window = window_kit::TopWindow();
        const auto& screen = dynamic_cast<const InstructionScreen&>(*window->GetScreen());
        for (const int frames : {1, 30}) {
            for (int button = 0; button < 3; ++button)
                EXPECT_EQ(screen.ButtonPicture(button), c.pictures[button]) << c.chosen << " " << button;
            Wait(frames);
        }
        Wait(60);
        ASSERT_EQ(TopType(), NO_WINDOW);
    }
}

// The points are taken at once, so the match's own gauge shows the new figure at once; the window's figure
// counts down to it over 20 updates, rounded towards the old one, and from then on the two agree.
TEST_F(Instructions, ThePointsPaidCountDownOnTheWindowToTheClubsNewFigure) {
    const struct {
        int assist, chosen;
        const char* shown;
    } cases[] = {
        {35, PlayerData::AURAID_RED, "35 34 34 33 33 32 32 31 31 30 30 29 29 28 28 27 27 26 26 25 25 25"},
        {40, PlayerData::AURAID_BLUE, "39 37 36 34 33 31 30 28 27 25 24 22 21 19 18 16 15 13 12 10 10 10"},
    };
    for (const auto& c : cases) {
        Member(0).End_matchAura();
        OpenFrom(RodovoviMatchForm::STATE_RODOVOVI, c.assist);
        Choose(GameView::VALUE_SELECT, c.chosen);
        const auto window = window_kit::TopWindow();
        const auto& screen = dynamic_cast<const InstructionScreen&>(*window->GetScreen());
        const int paid = Assist();
        std::string shown;
        for (int update = 0; update < 22; ++update) {
            shown += (update ? " " : "") + std::to_string(screen.ShownAssist());
            Wait(1);
        }
        EXPECT_EQ(shown, c.shown) << c.chosen;
        EXPECT_EQ(paid, c.assist - (c.chosen == PlayerData::AURAID_RED ? 10 : 30));
        Wait(60);
        ASSERT_EQ(TopType(), NO_WINDOW);
    }
}

// The pitch that the second instruction calls for is the pitcher's own: a reliever sent in from the
// window's line-up button is offered one of his, not one of the pitcher he replaced.
TEST_F(Instructions, ARelieverSentInFromTheWindowIsOfferedAPitchOfHisOwn) {
    ThrowBallData& curve = AddRow(apdat.throwBallData_);
    PlayerData& reliever = AddStudent();
    reliever.throwBallAryList_ = {{curve.id_, 100}};
    udat.benchList_ = {&reliever};
    SetHalf(0, 1);
    OpenFrom(RodovoviMatchForm::STATE_RODOVOVI, 0);
    ASSERT_EQ(match.paramI_[Match::PARAMI_STDM_THROWBALLDATAID], apdat.throwBallData_[0].id_);

    constexpr int LINE_UP = 4;
    Choose(GameView::VALUE_SELECT, LINE_UP);
    ASSERT_EQ(TopType(), SubForm::TYPE_PLAYER_EDIT_FROM_MATCH);
    auto& editor = dynamic_cast<LineUpEditor&>(*window_kit::TopWindow()->GetScreen());
    editor.Proc_edit_memberChange(LineUpEditor::EDITSTATE_TOP, 0, reliever);
    Press({BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_SCENETRANSITION_DIGEST_TO_MAIN);
    Wait(1);
    ASSERT_EQ(match.GetDeffenceTeam().GetPitcher()->GetPlayerData(), &reliever);
    EXPECT_EQ(match.paramI_[Match::PARAMI_STDM_THROWBALLDATAID], curve.id_);
}

TEST_F(Instructions, TheFreeOneHelpsAClubThatRunsLowInTheDigest) {
    constexpr int LIVE = RodovoviMatchForm::STATE_RODOVOVI, DIGEST = RodovoviMatchForm::STATE_DIGEST;
    const struct {
        int from, assist, clubRuns, after;
    } cases[] = {{DIGEST, 5, 0, 8}, {DIGEST, 9, 2, 10}, {DIGEST, 10, 0, 10}, {LIVE, 5, 0, 5}};
    for (const auto& c : cases) {
        SetScore(c.clubRuns, 1);
        OpenFrom(c.from, c.assist);
        Choose(GameView::VALUE_SELECT, 0);
        Wait(38);
        ASSERT_EQ(TopType(), NO_WINDOW);
        EXPECT_EQ(Assist(), c.after) << c.assist;
    }
}

}  // namespace
}  // namespace game
