/*
 * Checks the course of a match from pitch count to extra innings: whose turn it is, how long a
 * match lasts, and what a new batter, a new half or an out resets or sets off. The tests put the
 * fixture's match into a given half and count, call one of its step methods and read back
 * parameters, event counters or sound starts. Innings and rounds are counted from zero throughout.
 * Many loops reuse one match, so a case either restores what the previous one changed or relies on
 * it deliberately.
 */
#include "game/shell/my_config.h"
#include "game/subwindow/core/window_kit.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/rules_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using Innings = RulesTest;

// Counts are written balls, strikes, outs. A foul stops at two strikes, but a failed bunt with two
// strikes is an out and clears the count. An out from a steal adds to the outs and leaves 1-2
// standing, since the batter is still up.
TEST_F(Innings, TheCountFollowsEachCall) {
    const struct {
        int strikes, type;
        bool isSteal;
        Array<int, 3> after;
    } cases[] = {
        {1, Match::COUNTTYPE_BALL, false, {2, 1, 0}},       {2, Match::COUNTTYPE_STRIKE, false, {1, 3, 0}},
        {1, Match::COUNTTYPE_FOUL, false, {1, 2, 0}},       {2, Match::COUNTTYPE_FOUL, false, {1, 2, 0}},
        {2, Match::COUNTTYPE_BUNT_FALSE, false, {0, 0, 1}}, {2, Match::COUNTTYPE_OUT, true, {1, 2, 1}},
        {1, Match::COUNTTYPE_BUNT_FALSE, false, {1, 2, 0}},
    };
    for (const auto& c : cases) {
        SetCount(1, c.strikes, 0);
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = c.isSteal;
        match.Proc_count(c.type);
        EXPECT_EQ(Count(), c.after) << c.type;
    }
    // The pitcher's record runs on across the cases: the two-strike bunt and the caught stealing
    // add one out each, while the third strike adds none in this call.
    EXPECT_EQ(Today(Fielder(Match::POSITION_PITCHER), PlayerData::MATCHRECORD_PITCHER_OUTNUM), 2);
}

// Watching live can be chosen at the intro before the match screen has made the teams.
TEST_F(Innings, TheMusicOfAMatchWithoutItsTeamsWaitsForThem) {
    match.teams_.Clear();
    EXPECT_NO_THROW(match.Proc_matchChangeBgm(GameManager::CHANGEBGMPLACE_SCENE_TO_DIGEST));
}

// Type 0 gives nine innings and type 1 gives six. Type 2 gives six until the final, which is round
// rounds - 1: with three rounds, round 1 has six innings and round 2 has nine. A single round is
// already the final.
TEST_F(Innings, TheTournamentSetsTheirNumber) {
    const struct {
        int type, rounds, round, innings;
    } cases[] = {{0, 3, 0, 9}, {1, 3, 2, 6}, {1, 1, 0, 6}, {2, 3, 1, 6}, {2, 3, 2, 9}, {2, 1, 0, 9}};
    for (const auto& c : cases) {
        tournament.tournamentInningNumType_ = c.type;
        tournament.tournamentRoundNum_ = c.rounds;
        tournament.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        match.Set_gameInningNum();
        EXPECT_EQ(Match::GAME_INNING_NUM, c.innings) << c.type << ' ' << c.rounds << ' ' << c.round;
    }
}

TEST_F(Innings, ABatterCutShortByACaughtStealingLeadsOffHisOwnSidesNextHalf) {
    // Ends the current half and returns the batting index of the side that comes up next. The
    // sides are switched before the batter step runs, so GetOffenceTeam is already the new side.
    // Each side keeps its own index, which moves on when it returns to bat unless its last half
    // ended on a steal.
    const auto endHalf = [&](bool bySteal) {
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = bySteal;
        match.ChangeInningTern();
        match.OnFlag(Match::FLAG_NEXT_INNING | (bySteal ? Match::FLAG_REMATCH_BATTER : 0));
        match.Proc_GoBatterStep_fromBallReturn();
        EXPECT_EQ(match.GetStep(), Match::STEP_MAIN_P002_INIT_INING);
        return match.GetOffenceTeam().paramI_[Team::PARAMI_BATTERCALL_INDEX];
    };
    EXPECT_EQ(endHalf(false), 0);  // the opponent's first batter
    EXPECT_EQ(endHalf(false), 1);
    EXPECT_EQ(endHalf(true), 1);   // the club's steal is nothing to the opponent
    EXPECT_EQ(endHalf(false), 1);  // the club's batter again
    EXPECT_EQ(endHalf(false), 2);
    EXPECT_EQ(endHalf(false), 2);
}

TEST_F(Innings, EveryChangeOfSidesIsCalledOnce) {
    int& state = match.refereeList_[Match::BASE_HOME]->refereeP_[Player::REFEREEP_STATE];
    const auto isCalled = [&] {
        // Setting the state back first keeps a call left from the previous check from passing as a
        // new one. Only a change of sides arms the call again.
        state = Player::REFEREESTATE_SETUP;
        match.Add_callReferee_ternChange();
        return state == Player::REFEREESTATE_CALL;
    };
    for (int half = 0; half < 2; ++half) {
        EXPECT_TRUE(isCalled());
        EXPECT_FALSE(isCalled());
        match.ChangeInningTern();
    }
}

TEST_F(Innings, TheFirstExtraInningRunsItsEventOnce) {
    const auto startInning = [&](int inning) {
        // Add_inning takes a difference, so the distance from the current inning is passed to land
        // on the wanted one. With nine innings, index 8 is the last regular inning and 9 the first
        // extra one; the event count must still be 1 at index 10.
        match.Add_inning(false, inning - match.Get_inning());
        match.Init_inning();
        return apdat.eventNum_[AppData::EVENT_INIT_EXTENDED_GAME];
    };
    EXPECT_EQ(startInning(Match::GAME_INNING_NUM - 1), 0);  // the last regular inning
    EXPECT_EQ(startInning(Match::GAME_INNING_NUM), 1);
    EXPECT_EQ(startInning(Match::GAME_INNING_NUM + 1), 1);
}

// Everything is given a leftover value first, so a reset that does not happen shows up. The one
// out must survive, because outs belong to the half and not to the batter.
TEST_F(Innings, ANewBatterStartsWithNoBallsStrikesOrCoachInstruction) {
    SetCount(3, 2, 1);
    match.paramI_[Match::PARAMI_COACHDIRECT_CONFIRM] = 1;
    match.paramI_[Match::PARAMI_COACHDIRECT_CNT] = 40;
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION);
    match.digestP_[Match::DIGESTP_RESULTMSG_PRIORITY_PLAYER] = 5;
    match.Init_batter();
    EXPECT_EQ(Count(), (Array<int, 3>{0, 0, 1}));
    EXPECT_EQ(match.paramI_[Match::PARAMI_COACHDIRECT_CONFIRM], 0);
    EXPECT_EQ(match.paramI_[Match::PARAMI_COACHDIRECT_CNT], 0);
    EXPECT_EQ(match.paramI_[Match::PARAMI_DIGEST_INSTRUCTION_STATE], Match::DIGESTINSTRUCTION_STATE_NONE);
    EXPECT_EQ(match.digestP_[Match::DIGESTP_RESULTMSG_PRIORITY_PLAYER], 0);
}

// The leading true selects the digest's own pair of values. It goes from 6 to 7 in half 1 while
// the live pair stays at 2 and 0.
TEST_F(Innings, TheDigestKeepsItsOwnInningAndHalf) {
    SetHalf(2, 0);
    match.Set_inning(true, 6);
    match.Set_inningTern(true, 1);
    match.Add_inning(true, 1);
    EXPECT_EQ((Array{match.Get_inning(true), match.Get_inningTern(true), match.Get_inning(),
                     match.Get_inningTern()}),
              (Array{7, 1, 2, 0}));
}

TEST_F(Innings, ANewBatterClearsEveryPriorityOfTheDigestsMessages) {
    for (const int priority :
         {Match::DIGESTP_RESULTMSG_PRIORITY_MANAGER, Match::DIGESTP_RESULTMSG_PRIORITY_PLAYER,
          Match::DIGESTP_RESULTMSG_PRIORITY_ELSE})
        match.digestP_[priority] = 5;
    match.Init_batter();
    EXPECT_EQ((Array{match.digestP_[Match::DIGESTP_RESULTMSG_PRIORITY_MANAGER],
                     match.digestP_[Match::DIGESTP_RESULTMSG_PRIORITY_PLAYER],
                     match.digestP_[Match::DIGESTP_RESULTMSG_PRIORITY_ELSE]}),
              (Array{0, 0, 0}));
}

// The event counter is not cleared between cases. With three outs the aura fades untold, with two
// it is told, and the last case stays at 1 because the event has already run.
TEST_F(Innings, AFadedAuraIsToldOnceAndNeverAtTheThirdOut) {
    PlayerData& pitcher = *Fielder(Match::POSITION_PITCHER).GetPlayerData();
    const struct { int outs, told; } cases[] = {{3, 0}, {2, 1}, {1, 1}};
    for (const auto& c : cases) {
        SetCount(0, 0, c.outs);
        pitcher.Start_matchAura(PlayerData::AURAID_RED);
        for (int batter = 0; batter < 3; ++batter) match.Init_batter();
        EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_DISAPPEAR_PITCHER_AURA], c.told) << c.outs;
    }
}

// The aura outlasts two new batters and is gone at the third, which is why the neighbouring tests
// call Init_batter three times.
TEST_F(Innings, APitchersAuraEndsAtTheThirdNewBatter) {
    PlayerData& pitcher = *Fielder(Match::POSITION_PITCHER).GetPlayerData();
    pitcher.Start_matchAura(PlayerData::AURAID_RED);
    for (const int aura : {PlayerData::AURAID_RED, PlayerData::AURAID_RED, PlayerData::AURAID_NONE}) {
        match.Init_batter();
        EXPECT_EQ(pitcher.Get_matchAuraId(), aura);
    }
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_INIT_DISAPPEAR_PITCHER_AURA));
}

TEST_F(Innings, TheManagerTellsOfAFadedAuraWithThePitchersOwnHonorific) {
    PlayerData& pitcher = *Fielder(Match::POSITION_PITCHER).GetPlayerData();
    pitcher.SetGender(PlayerData::GENDER_WOMAN);
    AppData::talks_ = {"0\t0\t0\t-1\t<0><1>のオーラが消えました。"};
    // The event is cut down to a single talk command pointing at row 0 of the table above, so the
    // top window can only hold that line. Its two placeholders take the pitcher's name and
    // honorific.
    apdat.eventData_[AppData::EVENT_INIT_DISAPPEAR_PITCHER_AURA].execsScript_ = {{EventData::SCR_TALK, 0}};
    pitcher.Start_matchAura(PlayerData::AURAID_RED);
    for (int batter = 0; batter < 3; ++batter) match.Init_batter();
    const auto talk = window_kit::TopWindow();
    ASSERT_TRUE(talk);
    ASSERT_FALSE(talk->textAry_.IsEmpty());
    const std::string& said = talk->textAry_[0];
    EXPECT_EQ(said, pitcher.GetName1() + "さんのオーラが消えました。");
}

// A page holds ten innings and starts at the inning rounded down to a multiple of ten: inning 12
// puts 10 in column 0 and 19 in column 9, while inning 9 still shows the first page.
TEST_F(Innings, TheLineScoreTurnsItsPageAfterTheTenth) {
    const struct {
        int inning, firstColumn, lastColumn;
    } cases[] = {{0, 0, 9}, {9, 0, 9}, {10, 10, 19}, {12, 10, 19}, {95, 90, 99}, {99, 90, 99}};
    for (const auto& c : cases) {
        SetHalf(c.inning, 0);
        EXPECT_EQ(match.Get_scoreBoardInning(0), c.firstColumn) << c.inning;
        EXPECT_EQ(match.Get_scoreBoardInning(9), c.lastColumn) << c.inning;
    }
}

// The hatching depends on both values: with six innings it lasts through index 5 and goes at 6,
// the first extra inning. A nine-inning match has none.
TEST_F(Innings, ASixInningLineScoreHatchesTheRestUntilExtras) {
    const struct {
        int innings, inning;
        bool hatched;
    } cases[] = {{6, 0, true}, {6, 5, true}, {6, 6, false}, {6, 10, false}, {9, 5, false}, {9, 9, false}};
    for (const auto& c : cases) {
        Match::GAME_INNING_NUM = c.innings;
        SetHalf(c.inning, 1);
        EXPECT_EQ(match.Is_scoreBoardInningShort(), c.hatched) << c.innings << ' ' << c.inning;
    }
}

TEST_F(Innings, LiveTheMusicFollowsTheSideAtBatAndInTheDigestItChangesOnlyWithTheInning) {
    // SAME equals none of the tunes checked below, so those cases require that no tune starts at
    // all.
    constexpr int SAME = -1, A = RESSOUND_SND_BGM_MATCH_A_NORMAL, B = RESSOUND_SND_BGM_MATCH_B_NORMAL;
    const struct {
        bool digest, newInning;  ///< A new inning, or else a new batter.
        int inning, half, tune;
    } cases[] = {{false, false, 0, 0, A},   {false, false, 0, 1, B}, {true, false, 0, 0, SAME},
                 {true, false, 9, 1, SAME}, {true, true, 3, 0, A},   {true, true, 8, 1, A},
                 {true, true, 9, 0, B}};
    for (const auto& c : cases) {
        const test::ValueScope digest(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, c.digest);
        // Fresh counters for each case, so starts from an earlier one are not counted again. The
        // chance tunes are checked too and must stay silent.
        apdat.resSound_ = CountedSounds();
        SetHalf(c.inning, c.half);
        c.newInning ? match.Init_inning() : match.Init_batter();
        for (const int tune : {RESSOUND_SND_BGM_MATCH_A_CHANCE, A, RESSOUND_SND_BGM_MATCH_B_CHANCE, B}) {
            EXPECT_EQ(Counted(*apdat.resSound_, tune).starts, tune == c.tune ? 1 : 0)
                << c.digest << ' ' << c.newInning << ' ' << c.inning << ' ' << c.half << ": tune " << tune;
        }
    }
}

TEST_F(Innings, EachBatterCardFadesInThenShowsTodaysLineAfterItsCareer) {
    // The card shows the career line for 44 frames, then today's line, once the batter has batted today.
    const auto stateAfter = [&](bool battedToday, int frames) {
        Today(Batter(), PlayerData::MATCHRECORD_BATTINGNUM_ALL) = battedToday ? 1 : 0;
        // Init_batter puts the card back to its fade-in, so each frame count runs from zero. The
        // fade-in ends on the 4th update and the career line on the 44th; a batter with no turn
        // today then goes straight to the fade-out.
        match.Init_batter();
        for (int frame = 0; frame < frames; ++frame) match.Update_playerInfo();
        return match.paramI_[Match::PARAMI_BATTERINFO_STATE];
    };
    EXPECT_EQ(stateAfter(true, 0), Match::BATTERINFOSTATE_P01_FADEIN);
    EXPECT_EQ(stateAfter(true, 3), Match::BATTERINFOSTATE_P01_FADEIN);
    EXPECT_EQ(stateAfter(true, 4), Match::BATTERINFOSTATE_P02_DISPA);
    EXPECT_EQ(stateAfter(true, 43), Match::BATTERINFOSTATE_P02_DISPA);
    EXPECT_EQ(stateAfter(true, 44), Match::BATTERINFOSTATE_P03_DISPB);
    EXPECT_EQ(stateAfter(false, 44), Match::BATTERINFOSTATE_P04_FADEOUT);
}

TEST_F(Innings, InTheDigestEachHalfInningButTheFirstStartsWithAnEmptyFeed) {
    const test::ValueScope digest(MyConfig::DEBUG_GAMEMODE_DIGEST_CH_MAINFORM, true);
    const struct {
        int inning, half;
        bool kept;
    } cases[] = {{0, 0, true}, {0, 1, false}, {1, 0, false}, {1, 1, false}};
    for (const auto& c : cases) {
        // One message is put in before each start, so a size of 1 means the feed was kept and 0
        // that it was emptied.
        match.digestResultMsgList_ = {{Match::DIGESTRESULTMSGTYPE_HIT2}};
        SetHalf(c.inning, c.half);
        match.Init_inning();
        EXPECT_EQ(match.digestResultMsgList_.Size(), c.kept ? 1 : 0) << c.inning << ' ' << c.half;
    }
}

TEST_F(Innings, AnOutTakenByTheClubSetsTheCheerSquadOffAfterAPause) {
    for (const int half : {0, 1}) {
        SetHalf(0, half);
        SetCount(0, 0, 0);
        match.Change_assistCheerState(Match::ASSISTCHEER_STATE_STAND);
        match.Proc_count(Match::COUNTTYPE_OUT);
        const bool clubFields = half == 1;
        EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATE],
                  clubFields ? Match::ASSISTCHEER_STATE_GLAD_MINI : Match::ASSISTCHEER_STATE_STAND);
        // The club is in the field in half 1. The negative start of the counter is the pause
        // before the cheer; in half 0 state and counter stay as they were set above.
        EXPECT_EQ(match.paramI_[Match::PARAMI_ASSISTCHEER_STATECNT], clubFields ? -10 : 0);
    }
}

}  // namespace
}  // namespace game
