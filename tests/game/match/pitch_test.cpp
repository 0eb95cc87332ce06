// From the choice of a pitch to the flight of the ball that is hit.
#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include "game/match/pitch_odds.h"
#include "game/world/game_camera.h"
#include "tests/support/game/diamond_fixture.h"

namespace game {
namespace {

using Weights = PitchOdds::Weights;

class Pitch : public DiamondTest {
protected:
    PitchOdds Odds(int course, bool isBunt = false) {
        return {Batter(), Pitcher(), apdat.throwBallData_[0], course, isBunt};
    }
    Player& Pitcher() { return Fielder(Match::POSITION_PITCHER); }
    int& Decided(int field) { return ball->paramI_[field]; }

    void SetCount(int balls, int strikes, int outs = 0) {
        match.count_[Match::ARYIDX_GAME] = {balls, strikes, outs};
    }

    /// Every value that `draw` gives in many tries.
    template <class Draw>
    static std::set<int> ValuesOf(Draw draw) {
        std::set<int> values;
        for (int i = 0; i < 3000; ++i) values.insert(draw());
        return values;
    }

    /// Takes away every skill, runner, run, count, instruction, crowd, learned pitch, aura, handicap and
    /// entry that an earlier case gave, and weighs the four parameters evenly again.
    void ResetEdges() {
        for (Player* player : {&Batter(), &Pitcher()}) {
            PlayerData& student = *player->GetPlayerData();
            student.skillSlot_[1] = PlayerData::SKILLSLOT_NONE;
            student.throwBallAryList_ = {{0, 100}};
            student.paramI_[PlayerData::PARAMI_AURA_ID] = PlayerData::AURAID_NONE;
            Require(player->GetTeamData()).weaknessRate_ = 0;
        }
        apdat.throwBallData_[0].battingBattle_wValue_ = {1, 1, 1, 1};
        SetRunners({});
        SetCount(0, 0);
        match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_NONE);
        match.paramI_[Match::PARAMI_CUSTOMERNUM1] = match.paramI_[Match::PARAMI_CUSTOMERNUM1 + 1] = 0;
        match.SetScore(0, 1, 0);
        udat.tournamentEntryList_.Clear();
    }

    template <class Draw>
    static double PercentOf(Draw draw) {
        int yes = 0;
        for (int i = 0; i < 5000; ++i) yes += draw();
        return yes / 50.0;
    }
};

TEST(PitchWeights, FollowTheContestAndStopAtOneAndAtTheLastRow) {
    const std::pair<int, Weights> cases[] = {{-500, {118, 76, 139, 1, 1}},  {0, {130, 62, 111, 14, 1}},
                                             {500, {142, 48, 83, 49, 12}},  {1000, {155, 33, 54, 84, 24}},
                                             {2000, {155, 33, 32, 84, 45}}, {5000, {155, 33, 10, 84, 67}}};
    for (const auto& [winValue, weights] : cases)
        EXPECT_EQ(PitchOdds::BaseWeights(winValue), weights) << winValue;
}

TEST_F(Pitch, TheCourseSetsThePitchersStrengthAndAStrikeCannotBeTaken) {
    SetParams(Batter(), 200);
    SetParams(Pitcher(), 400);
    EXPECT_EQ(Odds(0).PitcherEva(), 480);
    EXPECT_EQ(Odds(200).PitcherEva(), 480);
    EXPECT_EQ(Odds(100).WinValue(), 500);
    // 200 against 480: the width is 237.
    EXPECT_EQ(Odds(0).WinValue(), -90);
    EXPECT_EQ(Odds(100).OutcomeWeights(), (Weights{0, 48, 83, 49, 12}));
    EXPECT_GT(Odds(99).OutcomeWeights()[Ball::BATTINGRESULT_SENDOFFBALL], 0);
}

TEST_F(Pitch, SkillsAndBuntsShiftTheWeights) {
    SetParams(Batter(), 200);
    SetParams(Pitcher(), 400);
    const struct {
        int skill, value;
        bool isBunt;
        Weights weights;
    } cases[] = {{SkillData::EFFTYPE_BATTER_HITS_MACHINE, 0, false, {0, 43, 74, 58, 12}},
                 {SkillData::EFFTYPE_BATTER_HOMERUN_BATTER, 0, false, {0, 57, 83, 49, 48}},
                 {SkillData::EFFTYPE_PERSONAL_BRAWLING, 150, false, {0, 72, 83, 73, 12}},
                 {SkillData::EFFTYPE_PERSONAL_NATUAL, 150, false, {0, 48, 83, 49, 18}},
                 {SkillData::EFFTYPE_BATTER_FULLBASE_MAX, 0, false, {0, 48, 83, 49, 12}},
                 {SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN, 0, true, {0, 19, 83, 49, 12}},
                 {SkillData::EFFTYPE_PERSONAL_SATISFACTORY, 150, true, {0, 12, 83, 49, 12}}};
    for (const auto& c : cases) {
        Equip(Batter(), c.skill, c.value);
        EXPECT_EQ(Odds(100, c.isBunt).OutcomeWeights(), c.weights) << c.skill;
    }
}

TEST_F(Pitch, EachEdgeInTheContestScalesItsSideByItsPercent) {
    // Both sides at 400 and a pitch on the corner, where the pitcher's side counts 1.2 times, so that a
    // percent more or less shows. The pitch weighs meet against power and ball speed against breaking ball
    // evenly, unless a case weighs only one of each.
    Player& clubPitcher = *Batting().deffencePlayerAry_[Match::POSITION_PITCHER];
    const auto lefty = [](const Player& player) { return player.IsLeftHandPlayer(); };
    const auto instruct = [&](int instruction) {
        match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, instruction);
    };
    const auto weigh = [&](Vector<int> weights) { apdat.throwBallData_[0].battingBattle_wValue_ = weights; };
    // The coach's instruction, on a pitch that weighs the sides as given.
    const auto instructWeighing = [&](Vector<int> weights, int instruction) {
        return [=, this] {
            weigh(weights);
            instruct(instruction);
        };
    };
    // A skill on the batter or the pitcher, with runners on the given bases.
    enum Side { BATTER, PITCHER };
    const auto onBases = [&](Side side, int skill, Vector<int> runners, int value = 100) {
        return [=, this] {
            Equip(side == BATTER ? Batter() : Pitcher(), skill, value);
            SetRunners(runners);
        };
    };
    const auto firstChallenge = [&] {
        TournamentData& challenge = AddRow(apdat.tournamentData_);
        challenge.spProcType_ = TournamentData::SPPROCTYPE_CHALLENGER_FIRST;
        udat.tournamentEntryList_ = {{challenge.id_, 1, 4, 10, 0}};
    };
    const struct {
        const char* edge;
        std::function<void()> set;
        int batterEva, pitcherEva;
        bool clubPitches = false;
    } cases[] = {
        {"none", [] {}, 400, 480},
        {"meet instruction", instructWeighing({1, 0, 0, 1}, Match::DIGESTINSTRUCTION_ID_BATTER_00_NORMAL),
         450, 480},
        {"power instruction", instructWeighing({0, 1, 1, 0}, Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN),
         450, 480},
        {"ball speed instruction",
         instructWeighing({0, 1, 1, 0}, Match::DIGESTINSTRUCTION_ID_PITCHER_00_NORMAL), 400, 540},
        {"breaking ball instruction",
         instructWeighing({1, 0, 0, 1}, Match::DIGESTINSTRUCTION_ID_PITCHER_02_AURA), 400, 540},
        {"bases loaded", onBases(BATTER, SkillData::EFFTYPE_BATTER_FULLBASE_MAX, {1, 2, 3}), 460, 480},
        {"bases not loaded", onBases(BATTER, SkillData::EFFTYPE_BATTER_FULLBASE_MAX, {1, 2}), 400, 480},
        {"the pitcher's hand",
         [&] {
             Equip(Batter(), lefty(Pitcher()) ? SkillData::EFFTYPE_BATTER_VS_LEFT_PITCHER_GOOD
                                              : SkillData::EFFTYPE_BATTER_VS_RIGHT_PITCHER_GOOD);
         },
         460, 480},
        {"own pitcher's rhythm", [&] { Equip(clubPitcher, SkillData::EFFTYPE_PITCHER_RHYTHM_GOOD); }, 420,
         480},
        {"chance", onBases(BATTER, SkillData::EFFTYPE_BATTER_STRONG_CHANCE, {2}), 460, 480},
        {"no chance", onBases(BATTER, SkillData::EFFTYPE_BATTER_STRONG_CHANCE, {1}), 400, 480},
        {"standing out", onBases(BATTER, SkillData::EFFTYPE_PERSONAL_STAND_OUT, {3}, 130), 520, 480},
        {"weak in a chance", onBases(BATTER, SkillData::EFFTYPE_PERSONAL_WEAK_AGAINST, {2}, 80), 320, 480},
        {"the bigger crowd",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_ALL_CHARGE_ASSIST);
             match.paramI_[Match::PARAMI_CUSTOMERNUM1] = 101;
             match.paramI_[Match::PARAMI_CUSTOMERNUM1 + 1] = 100;
         },
         440, 480},
        {"the smaller crowd",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_ALL_CHARGE_ASSIST);
             match.paramI_[Match::PARAMI_CUSTOMERNUM1 + 1] = 100;
         },
         400, 480},
        {"intimidation", [&] { Equip(Batter(), SkillData::EFFTYPE_BATTER_INTIMIDATED); }, 400, 432},
        {"a leader", [&] { Equip(Batter(), SkillData::EFFTYPE_PERSONAL_LEADER, 120); }, 480, 480},
        {"losing",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_PERSONAL_LOSING_TO_LOSE, 120);
             match.SetScore(0, 1, 1);
         },
         480, 480},
        {"not losing", [&] { Equip(Batter(), SkillData::EFFTYPE_PERSONAL_LOSING_TO_LOSE, 120); }, 400, 480},
        {"pinch", onBases(PITCHER, SkillData::EFFTYPE_PITCHER_STRONG_PINCH, {2}), 400, 552},
        {"no pinch", onBases(PITCHER, SkillData::EFFTYPE_PITCHER_STRONG_PINCH, {1}), 400, 480},
        {"the batter's hand",
         [&] {
             Equip(Pitcher(), lefty(Batter()) ? SkillData::EFFTYPE_PITCHER_VS_LEFT_BATTER_GOOD
                                              : SkillData::EFFTYPE_PITCHER_VS_RIGHT_BATTER_GOOD);
         },
         400, 552},
        {"first challenge, club bats", firstChallenge, 460, 408},
        {"first challenge, club pitches", firstChallenge, 340, 552, true},
        {"two pitches learned",
         [&] {
             Pitcher().GetPlayerData()->throwBallAryList_ = {{0, 100}, {0, 0}, {0, 0}};
         },
         400, 504},
        {"a weak school bats", [&] { Batting().GetTeamData()->weaknessRate_ = 25; }, 300, 480},
    };
    for (const auto& c : cases) {
        ResetEdges();
        SetParams(Batter(), 400);
        SetParams(Pitcher(), 400);
        c.set();
        const PitchOdds odds =
            c.clubPitches ? PitchOdds(Pitcher(), clubPitcher, apdat.throwBallData_[0], 0, false) : Odds(0);
        EXPECT_EQ(odds.BatterEva(), c.batterEva) << c.edge;
        EXPECT_EQ(odds.PitcherEva(), c.pitcherEva) << c.edge;
    }
}

TEST_F(Pitch, TheBatterIsWeighedByHisMeetAndPowerAndThePitcherByHisSpeedAndBreakingBall) {
    // Every parameter of both differs, so that each side shows which two it read; meet counts once and
    // power twice, ball speed three times and the breaking ball once, and the corner counts the pitcher 1.2
    // times. Stamina stays as it was, so that nobody is tired.
    ResetEdges();
    const auto setParams = [](const Player& player, Array<int, 8> values) {
        for (int param = 0; param < 8; ++param) player.GetPlayerData()->paramStatus_[param] = values[param];
    };
    setParams(Batter(), {400, 150, 450, 300, 50, 150, 250, 350});
    setParams(Pitcher(), {400, 200, 250, 350, 100, 300, 400, 50});
    apdat.throwBallData_[0].battingBattle_wValue_ = {1, 2, 3, 1};
    const PitchOdds odds = Odds(0);
    EXPECT_EQ(odds.BatterEva(), (150 + 2 * 450) / 3);
    EXPECT_EQ(odds.PitcherEva(), (3 * 100 + 400) / 4 * 12 / 10);
}

TEST_F(Pitch, TheLeadNeededToDominateGrowsWithTheLevelOfPlayUpToSixHundred) {
    // The width is 50 at a sum of 0 and 600 from a sum of 2000 on; the win value is the lead over two widths.
    // A leader's skill lifts the batter's side past what parameters reach.
    const struct {
        int batter, pitcher, course, leader, batterEva, pitcherEva, winValue;
    } cases[] = {{0, 10, 100, 0, 0, 5, 450}, {400, 400, 0, 400, 1600, 480, 1433}};
    for (const auto& c : cases) {
        SetParams(Batter(), c.batter);
        SetParams(Pitcher(), c.pitcher);
        if (c.leader) Equip(Batter(), SkillData::EFFTYPE_PERSONAL_LEADER, c.leader);
        const PitchOdds odds = Odds(c.course);
        EXPECT_EQ(odds.BatterEva(), c.batterEva);
        EXPECT_EQ(odds.PitcherEva(), c.pitcherEva);
        EXPECT_EQ(odds.WinValue(), c.winValue) << c.batter << " against " << c.pitcher;
    }
}

TEST_F(Pitch, TheBatterTheCountTheCoachAndTheAurasShiftTheWeights) {
    // Three contests off the edge of the strike zone, where a pitch may still be taken: an even one
    // (142, 48, 83, 49, 12), one the pitcher dominates (110, 85, 157, 1, 1) and one the batter dominates
    // (155, 33, 38, 84, 40).
    struct Contest {
        int batter, pitcher, course;
    };
    constexpr Contest EVEN = {0, 0, 99}, PITCHERS = {0, 400, 0}, BATTERS = {400, 0, 99};
    const auto equip = [&](int skill, int value = 100) {
        return [=, this] { Equip(Batter(), skill, value); };
    };
    const auto instruct = [&](int instruction) {
        return [=, this] {
            apdat.throwBallData_[0].battingBattle_wValue_ = {1, 0, 0, 1};
            match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, instruction);
        };
    };
    const auto basesLoaded = [&] {
        Equip(Batter(), SkillData::EFFTYPE_BATTER_FULLBASE_MAX);
        SetRunners({1, 2, 3});
    };
    const auto homeRunToGoAhead = [&] {
        Equip(Batter(), SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN);
        SetRunners({1});
        match.SetScore(0, 1, 1);
    };
    const auto aura = [&](bool onBatter, int id) {
        return [=, this] {
            (onBatter ? Batter() : Pitcher()).GetPlayerData()->paramI_[PlayerData::PARAMI_AURA_ID] = id;
        };
    };
    const struct {
        const char* edge;
        Contest contest;
        std::function<void()> set;
        bool isBunt;
        Weights weights;
    } cases[] = {
        {"bunt", PITCHERS, [] {}, true, {132, 42, 157, 1, 1}},
        {"bunt by a craftsman",
         PITCHERS,
         equip(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN),
         true,
         {158, 33, 157, 1, 1}},
        {"bunt, satisfied",
         PITCHERS,
         equip(SkillData::EFFTYPE_PERSONAL_SATISFACTORY, 110),
         true,
         {145, 37, 157, 1, 1}},
        {"hits machine",
         PITCHERS,
         equip(SkillData::EFFTYPE_BATTER_HITS_MACHINE),
         false,
         {110, 76, 141, 1, 1}},
        {"hits machine on top",
         BATTERS,
         equip(SkillData::EFFTYPE_BATTER_HITS_MACHINE),
         false,
         {155, 29, 34, 100, 40}},
        {"bases loaded", EVEN, basesLoaded, false, {142, 48, 83, 49, 36}},
        {"bases loaded, overmatched", PITCHERS, basesLoaded, false, {110, 85, 157, 1, 6}},
        {"home-run batter, overmatched",
         PITCHERS,
         equip(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER),
         false,
         {110, 102, 157, 1, 6}},
        {"a home run to go ahead", EVEN, homeRunToGoAhead, false, {142, 57, 83, 49, 72}},
        {"a home run to go ahead, overmatched", PITCHERS, homeRunToGoAhead, false, {110, 102, 157, 1, 11}},
        {"a home run only to draw level",
         EVEN,
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN);
             match.SetScore(0, 1, 1);
         },
         false,
         {142, 48, 83, 49, 12}},
        {"a good eye", EVEN, equip(SkillData::EFFTYPE_BATTER_BATTING_EYE_GOOD), false, {163, 40, 83, 49, 12}},
        {"strikeout pitcher",
         PITCHERS,
         [&] { Equip(Pitcher(), SkillData::EFFTYPE_PITCHER_STRIKEOUTS_MACHINE); },
         false,
         {110, 93, 157, 1, 1}},
        {"strikeout pitcher, two strikes",
         PITCHERS,
         [&] {
             Equip(Pitcher(), SkillData::EFFTYPE_PITCHER_STRIKEOUTS_MACHINE);
             SetCount(0, 2);
         },
         false,
         {110, 110, 157, 1, 1}},
        {"aura instruction",
         EVEN,
         instruct(Match::DIGESTINSTRUCTION_ID_BATTER_02_AURA),
         false,
         {156, 48, 83, 49, 12}},
        {"home-run instruction",
         EVEN,
         instruct(Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN),
         false,
         {142, 48, 83, 49, 14}},
        {"breaking-ball instruction",
         EVEN,
         instruct(Match::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL),
         false,
         {127, 48, 83, 49, 12}},
        // The pitcher's side rises to 10, and the even contest becomes 403.
        {"two pitches learned",
         EVEN,
         [&] {
             Pitcher().GetPlayerData()->throwBallAryList_ = {{0, 100}, {0, 0}, {0, 0}};
         },
         false,
         {140, 67, 89, 42, 10}},
        // Each aura raises its side's parameters; the other side is given as much again.
        {"batter's blue aura",
         {0, 125, 0},
         aura(true, PlayerData::AURAID_BLUE),
         false,
         {142, 48, 83, 59, 17}},
        {"batter's red aura", {20, 60, 0}, aura(true, PlayerData::AURAID_RED), false, {142, 48, 83, 49, 17}},
        {"pitcher's red aura", {60, 0, 0}, aura(false, PlayerData::AURAID_RED), false, {142, 57, 83, 49, 12}},
        // The pitcher's side becomes 180 against nothing: the contest is at -409.
        {"pitcher's blue aura", {0, 0, 0}, aura(false, PlayerData::AURAID_BLUE), false, {120, 94, 134, 1, 1}},
        {"a weak school fields",
         EVEN,
         [&] { Fielding().GetTeamData()->weaknessRate_ = 25; },
         false,
         {213, 48, 83, 49, 12}},
        {"a very weak school fields",
         EVEN,
         [&] { Fielding().GetTeamData()->weaknessRate_ = 150; },
         false,
         {426, 48, 83, 49, 12}},
    };
    for (const auto& c : cases) {
        ResetEdges();
        SetParams(Batter(), c.contest.batter);
        SetParams(Pitcher(), c.contest.pitcher);
        c.set();
        EXPECT_EQ(Odds(c.contest.course, c.isBunt).OutcomeWeights(), c.weights) << c.edge;
    }
}

TEST_F(Pitch, SluggersBrawlersAndTheCoachSwingAtMoreStrikes) {
    apdat.throwBallData_[0].strike_swing_rate_ = 100;
    const auto equip = [&](int skill) { return [=, this] { Equip(Batter(), skill); }; };
    const auto instruct = [&](int instruction) {
        return [=, this] {
            match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION, instruction);
        };
    };
    const struct {
        const char* edge;
        std::function<void()> set;
        int rate;
    } cases[] = {
        {"none", [] {}, 100},
        {"home-run batter", equip(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER), 140},
        {"a home run to go ahead",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN);
             SetRunners({1});
             match.SetScore(0, 1, 1);
         },
         140},
        {"a home run only to draw level",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN);
             match.SetScore(0, 1, 1);
         },
         100},
        {"brawler", equip(SkillData::EFFTYPE_PERSONAL_BRAWLING), 170},
        {"meet instruction", instruct(Match::DIGESTINSTRUCTION_ID_BATTER_00_NORMAL), 110},
        {"home-run instruction", instruct(Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN), 130},
        {"home-run batter told to swing for the fences",
         [&] {
             Equip(Batter(), SkillData::EFFTYPE_BATTER_HOMERUN_BATTER);
             match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION,
                                                 Match::DIGESTINSTRUCTION_ID_BATTER_01_HOMERUN);
         },
         182},
    };
    for (const auto& c : cases) {
        ResetEdges();
        c.set();
        EXPECT_EQ(Odds(99).StrikeSwingRate(), c.rate) << c.edge;
    }
}

TEST_F(Pitch, APitcherThrowsHisStraightWhenTheDrawFallsBelowTheShareHisBallSpeedEarns) {
    // 85 percent straights when ball speed leads breaking ball by their mean, 15 when breaking ball does, 50
    // at equality; below a mean of 100 the share rises, to 1.3 times at 0. The pitch that the coach's window
    // draws in advance is a straight a quarter as often.
    const int curve = AddRow(apdat.throwBallData_).id_;
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    pitcher.throwBallAryList_ = {{0, 100}, {curve, 1}};
    const struct {
        int ballSpeed, breaking;
        bool inAdvance;
        int percent;
    } cases[] = {{200, 200, false, 50}, {300, 100, false, 85}, {400, 0, false, 85}, {100, 300, false, 15},
                 {250, 150, false, 68}, {50, 50, false, 57},   {0, 0, false, 110},  {200, 200, true, 12}};
    for (const auto& c : cases) {
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = c.ballSpeed;
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_06_BREAKINGBALL] = c.breaking;
        for (const int draw : {c.percent - 1, c.percent}) {
            if (draw > 99) continue;
            // The straight's own weight never counts when a breaking ball is drawn.
            SetNextDraws({{100, draw}, {2, 0}});
            EXPECT_EQ(pitcher.GetBattingThrowBallData(Pitcher(), c.inAdvance).id_,
                      draw < c.percent ? 0 : curve)
                << c.ballSpeed << " and " << c.breaking << ", draw " << draw;
        }
    }
}

TEST_F(Pitch, ThePitchTheCoachCalledForComesBelowADrawOf35) {
    SetParams(Pitcher(), 200);
    const int curve = AddRow(apdat.throwBallData_).id_;
    const int fork = AddRow(apdat.throwBallData_).id_;
    Pitcher().GetPlayerData()->throwBallAryList_ = {{0, 100}, {curve, 1}, {fork, 0}};
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION,
                                        Match::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL);
    match.paramI_[Match::PARAMI_STDM_THROWBALLDATAID] = fork;
    SetNextDraws({{100, 34}});
    EXPECT_EQ(Pitcher().GetPlayerData()->GetBattingThrowBallData(Pitcher(), false).id_, fork);
    // Else a straight half of the time, as ever.
    SetNextDraws({{100, 35}, {100, 49}});
    EXPECT_EQ(Pitcher().GetPlayerData()->GetBattingThrowBallData(Pitcher(), false).id_, 0);
    SetNextDraws({{100, 35}, {100, 50}});
    EXPECT_EQ(Pitcher().GetPlayerData()->GetBattingThrowBallData(Pitcher(), false).id_, curve);
}

TEST_F(Pitch, TheCourseFallsInTheRangeThatItsDrawTheCountAndTheControlGive) {
    // Below a draw of 50 the narrow range, to 84 the wide one, then anywhere from 0 to 200. The centre is 80
    // at no count, 120 at three balls and 60 at two strikes; the narrow range spans 60 when the control
    // matches what the pitch needs (300), 100 when it is 100 or more short and 20 when it is 100 or more
    // over, the wide one one and a half times as much.
    SetParams(Pitcher(), 300);
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    const struct {
        int balls, strikes, control, aimDraw, courseDraw, course;
    } cases[] = {{0, 0, 300, 0, 0, 50},    {0, 0, 300, 49, 99, 110}, {0, 0, 300, 0, 50, 80},
                 {0, 0, 300, 50, 0, 35},   {0, 0, 300, 84, 99, 125}, {0, 0, 300, 85, 0, 0},
                 {0, 0, 300, 99, 99, 200}, {3, 0, 300, 0, 0, 90},    {0, 2, 300, 0, 99, 90},
                 {0, 2, 200, 0, 0, 10},    {0, 2, 200, 50, 0, 0},    {3, 0, 400, 0, 0, 110},
                 {3, 0, 400, 50, 99, 135}, {3, 0, 500, 84, 0, 105},  {3, 0, 395, 50, 0, 104},
                 {0, 2, 100, 0, 0, 10},    {0, 0, 200, 50, 0, 5}};
    for (const auto& c : cases) {
        SetCount(c.balls, c.strikes);
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_05_CONTROL] = c.control;
        SetNextDraws({{100, c.aimDraw}, {100, c.courseDraw}});
        EXPECT_EQ(pitcher.GetPitcherCorseValue(apdat.throwBallData_[0]), c.course) << &c - cases;
    }

    // What a pitch needs weighs the pitcher's ball speed and breaking ball by its own two weights: here
    // twice 200 and once 500, which a control of 300 matches.
    SetCount(0, 0);
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = 200;
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_06_BREAKINGBALL] = 500;
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_07_CLEVER] = 0;
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_05_CONTROL] = 300;
    apdat.throwBallData_[0].controllNeed_wValue_ = {2, 1};
    SetNextDraws({{100, 0}, {100, 0}});
    EXPECT_EQ(pitcher.GetPitcherCorseValue(apdat.throwBallData_[0]), 50);
}

// Each count aims at its own centre, 50 plus its aim: with the control that a pitch needs, the narrow range
// starts 30 below it.
TEST_F(Pitch, EveryCountAimsAtItsOwnCentre) {
    constexpr int CENTRE[4][3] = {{80, 70, 60}, {90, 80, 70}, {100, 90, 80}, {120, 100, 90}};
    SetParams(Pitcher(), 300);
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    for (int balls = 0; balls < 4; ++balls) {
        for (int strikes = 0; strikes < 3; ++strikes) {
            SetCount(balls, strikes);
            SetNextDraws({{100, 0}, {100, 0}});
            EXPECT_EQ(pitcher.GetPitcherCorseValue(apdat.throwBallData_[0]), CENTRE[balls][strikes] - 30)
                << balls << "-" << strikes;
        }
    }
}

// With one out and four runs between the sides only the slot and the out count: the appeal is a fifth of
// the slot's inclination plus 200, mapped from 0..1000 onto 5..60.
TEST_F(Pitch, EverySlotBuntsAtItsOwnRate) {
    constexpr int RATE[9] = {20, 24, 16, 16, 16, 17, 18, 20, 20};
    Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
    PlayerData& batter = *Batter().GetPlayerData();
    SetRunners({1});
    SetCount(0, 0, 1);
    match.SetScore(0, 0, 4);
    for (int slot = 0; slot < 9; ++slot) {
        for (const int draw : {RATE[slot] - 1, RATE[slot]}) {
            SetNextDraws({{100, draw}});
            EXPECT_EQ(batter.IsBuntAtBat(slot), draw < RATE[slot]) << slot << ", draw " << draw;
        }
    }
}

TEST_F(Pitch, ABatterBuntsThisTimeUpBelowADrawHisSlotTheOutsAndTheScoreGive) {
    // The appeal is a fifth of the slot's, 400 with no out or 200 with one, and 1000, 750, 500, 250 for a
    // score level or one, two or three runs apart, two fifths of that counting; it maps 0..1000 onto 5..60,
    // or 35..80 for a craftsman.
    Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
    PlayerData& batter = *Batter().GetPlayerData();
    const int craftsman = AddSkill(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN, 100).id_;
    const struct {
        int slot, outs, gap;
        bool isCraftsman;
        int percent;
    } cases[] = {{1, 0, 0, false, 57}, {1, 0, 0, true, 78},  {0, 1, 2, false, 31}, {2, 1, 1, false, 33},
                 {2, 1, 1, true, 57},  {6, 0, 4, false, 29}, {6, 0, 5, false, 29}};
    SetRunners({1});
    for (const auto& c : cases) {
        SetCount(0, 0, c.outs);
        match.SetScore(0, 0, c.gap);
        batter.skillSlot_[1] = c.isCraftsman ? craftsman : PlayerData::SKILLSLOT_NONE;
        for (const int draw : {c.percent - 1, c.percent}) {
            SetNextDraws({{100, draw}});
            EXPECT_EQ(batter.IsBuntAtBat(c.slot), draw < c.percent) << &c - cases << ", draw " << draw;
        }
    }
}

TEST_F(Pitch, ABunterBuntsUnlessHeHasAnAuraOrGivesUpWithTwoStrikesBelowADrawOf87) {
    SetRunners({1});
    PlayerData& batter = *Batter().GetPlayerData();
    const struct {
        int strikes, aura;
        bool bunter;
        int draw;
        bool bunts;
    } cases[] = {{2, PlayerData::AURAID_NONE, true, 86, false},
                 {2, PlayerData::AURAID_NONE, true, 87, true},
                 {1, PlayerData::AURAID_NONE, true, 0, true},
                 {1, PlayerData::AURAID_RED, true, 0, false},
                 {1, PlayerData::AURAID_NONE, false, 0, false}};
    for (const auto& c : cases) {
        SetCount(0, c.strikes);
        batter.paramI_[PlayerData::PARAMI_AURA_ID] = c.aura;
        Batter().OffFlag(Player::FLAG_BUNT_ATBAT);
        if (c.bunter) Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
        SetNextDraws({{100, c.draw}});
        EXPECT_EQ(batter.IsActBunt(Batter()), c.bunts) << &c - cases;
    }
}

TEST_F(Pitch, AFielderReactsAfterTenToFifteenFramesByHisDefenceGiveOrTakeThree) {
    const struct {
        int level, draw, frames;
    } cases[] = {{0, 0, 12},
                 {0, 3, 15},
                 {0, 6, 15},
                 {PlayerConstants::LV_MAX2, 0, 7},
                 {PlayerConstants::LV_MAX2, 6, 13}};
    for (const auto& c : cases) {
        SetDefenceLevel(Pitcher(), c.level);
        SetNextDraws({{7, c.draw}});
        EXPECT_EQ(Pitcher().GetPlayerData()->GetDeffenceStartWait(0), c.frames) << &c - cases;
    }
}

TEST_F(Pitch, ARunnerStealsBelowADrawOfHisSpeedsPoints) {
    // 10 points when speed is among his three best parameters; -10 to 10 for half to one and a half times
    // the line-up's speed of 100; 5 for a speed of 500, 1 for 100; halved on second base. Times 1.8, then 1.5
    // for a master thief and 1.1 for a toddler.
    SetParams(Batter(), 100);
    // Only the line-up's speed counts, not its other parameters.
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = 300;
    udat.startMemberData_order_.Fill(Batter().GetPlayerData());
    PlayerData& runner = *RunnerFrom(1).GetPlayerData();
    const int master = AddSkill(SkillData::EFFTYPE_RUNNER_STEALS_MASTER, 100).id_;
    const int toddler = AddSkill(SkillData::EFFTYPE_PERSONAL_TODDLER, 100).id_;
    const struct {
        int base, speed, betterParams;
        Vector<int> skills;
        int percent;
    } cases[] = {{1, 500, 0, {}, 45},        {2, 500, 0, {}, 21},
                 {1, 500, 2, {}, 45},        {1, 500, 3, {}, 27},
                 {1, 100, 0, {}, 19},        {1, 500, 0, {master}, 67},
                 {1, 500, 0, {toddler}, 49}, {1, 500, 0, {master, toddler}, 73}};
    for (const auto& c : cases) {
        runner.paramStatus_.Fill(0);
        runner.paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = c.speed;
        for (int i = 0; i < c.betterParams; ++i) runner.paramStatus_[i] = 600;
        runner.skillSlot_.Fill(PlayerData::SKILLSLOT_NONE);
        for (int i = 0; i < c.skills.Size(); ++i) runner.skillSlot_[i + 1] = c.skills[i];
        for (const int draw : {c.percent - 1, c.percent}) {
            SetNextDraws({{100, draw}});
            EXPECT_EQ(runner.Is_actStealBase(c.base), draw < c.percent) << &c - cases << ", draw " << draw;
        }
    }
}

TEST_F(Pitch, EachKindOfHitCarriesItsShareOfTheBattersReachInItsSpread) {
    // A batter without power reaches 2200. A grounder carries 0.05 to 0.3 of it, a hit 0.4 to 0.7, a home
    // run 0.9 to 1; the spread, 45, 80 or 170 degrees either side of the centre line, is drawn by weights
    // of 60, 30, 10 for a grounder, 65, 30, 5 for a hit and 70, 28, 2 for a home run.
    const struct {
        int outcome, shareDraw, spreadDraw, turnDraw;
        float distance;
        int degrees;
    } cases[] = {{Ball::BATTINGRESULT_HOMERUN, 99, 0, 99, 2200, 90},
                 {Ball::BATTINGRESULT_HOMERUN, 0, 69, 0, 1980, 0},
                 {Ball::BATTINGRESULT_HOMERUN, 0, 70, 0, 1980, -35},
                 {Ball::BATTINGRESULT_HOMERUN, 0, 98, 99, 1980, 215},
                 {Ball::BATTINGRESULT_HIT, 0, 64, 0, 880, 0},
                 {Ball::BATTINGRESULT_HIT, 99, 65, 99, 1540, 125},
                 {Ball::BATTINGRESULT_HIT, 99, 95, 0, 1540, -125},
                 {Ball::BATTINGRESULT_GROUNDER, 0, 59, 99, 110, 90},
                 {Ball::BATTINGRESULT_GROUNDER, 99, 60, 99, 660, 125},
                 {Ball::BATTINGRESULT_GROUNDER, 99, 90, 0, 660, -125},
                 {Ball::BATTINGRESULT_STRIKE, 0, 62, 0, 2200, -35}};
    for (const auto& c : cases) {
        ball->paramI_[Ball::PARAMI_THROW_BATTING_RESULT] = c.outcome;
        SetNextDraws({{100, c.shareDraw}, {100, c.spreadDraw}, {100, c.turnDraw}});
        const Vector3D landing = PlayerData::Get_batting_fallPos(*ball, Batter());
        EXPECT_FLOAT_EQ(landing.y_, 0);
        EXPECT_NEAR(std::hypot(landing.x_, landing.z_), c.distance, 2) << &c - cases;
        EXPECT_NEAR(std::atan2(landing.z_, landing.x_) * 180 / std::numbers::pi,
                    c.degrees > 180 ? c.degrees - 360 : c.degrees, 0.5)
            << &c - cases;
    }

    // Power of 500, and no speed, reaches 2850.
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_02_POWER] = 500;
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 0;
    ball->paramI_[Ball::PARAMI_THROW_BATTING_RESULT] = Ball::BATTINGRESULT_HOMERUN;
    SetNextDraws({{100, 99}, {100, 0}, {100, 50}});
    const Vector3D landing = PlayerData::Get_batting_fallPos(*ball, Batter());
    EXPECT_NEAR(std::hypot(landing.x_, landing.z_), 2850, 2);
}

TEST_F(Pitch, EachKindOfHitLeavesTheBatAtAnAngleOfItsOwn) {
    const int slugger = AddSkill(SkillData::EFFTYPE_BATTER_HOMERUN_BATTER, 100).id_;
    const int comeback = AddSkill(SkillData::EFFTYPE_BATTER_LIFE_REVERSED_HOMERUN, 100).id_;
    const int sharp = AddSkill(SkillData::EFFTYPE_BATTER_HITS_MACHINE, 100).id_;
    const int loaded = AddSkill(SkillData::EFFTYPE_BATTER_FULLBASE_MAX, 100).id_;
    // A home run rises up to 20 degrees, or 16 for a slugger. A hit rises, from 40 down to 0 or from 32
    // for a sharp hitter and falling fast at first (25 at a second draw of 20, 10 at 49), below a draw of 70,
    // or 84 for a sharp hitter, and else drives down 5 to 20 degrees. A grounder is a pop-up of up to 80 half
    // of the time, and else goes down 5 to 25.
    const struct {
        int outcome, skill;
        bool trailsByOne, basesLoaded;
        Vector<int> draws;
        int degrees;
    } cases[] = {{Ball::BATTINGRESULT_HOMERUN, -1, false, false, {99}, 20},
                 {Ball::BATTINGRESULT_HOMERUN, -1, false, false, {0}, 0},
                 {Ball::BATTINGRESULT_HOMERUN, slugger, false, false, {99}, 16},
                 {Ball::BATTINGRESULT_HOMERUN, comeback, true, false, {99}, 16},
                 {Ball::BATTINGRESULT_HOMERUN, comeback, false, false, {99}, 20},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {69, 0}, 40},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {69, 20}, 25},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {69, 49}, 10},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {69, 99}, 0},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {70, 0}, -5},
                 {Ball::BATTINGRESULT_HIT, -1, false, false, {70, 99}, -20},
                 {Ball::BATTINGRESULT_HIT, sharp, false, false, {83, 0}, 32},
                 {Ball::BATTINGRESULT_HIT, sharp, false, false, {84, 99}, -20},
                 {Ball::BATTINGRESULT_HIT, loaded, false, true, {83, 0}, 32},
                 {Ball::BATTINGRESULT_HIT, loaded, false, false, {83, 0}, -5},
                 {Ball::BATTINGRESULT_GROUNDER, -1, false, false, {49, 0}, 0},
                 {Ball::BATTINGRESULT_GROUNDER, -1, false, false, {49, 99}, 80},
                 {Ball::BATTINGRESULT_GROUNDER, -1, false, false, {50, 0}, -5},
                 {Ball::BATTINGRESULT_GROUNDER, -1, false, false, {50, 99}, -25},
                 {Ball::BATTINGRESULT_STRIKE, -1, false, false, {99}, 0}};
    for (const auto& c : cases) {
        ResetEdges();
        Batter().GetPlayerData()->skillSlot_[1] = c.skill;
        if (c.trailsByOne) {
            SetRunners({1});
            match.SetScore(0, 1, 1);
        }
        if (c.basesLoaded) SetRunners({1, 2, 3});
        ball->paramI_[Ball::PARAMI_THROW_BATTING_RESULT] = c.outcome;
        if (c.draws.Size() == 1)
            SetNextDraws({{100, c.draws[0]}});
        else
            SetNextDraws({{100, c.draws[0]}, {100, c.draws[1]}});
        EXPECT_EQ(PlayerData::Get_batting_degreeY(*ball, Batter()), c.degrees) << &c - cases;
    }
}

TEST_F(Pitch, TheBatterSwingsAtEveryBallHeHitsAndAtTheStrikesHeChoseTo) {
    const struct {
        int outcome, strikeSwing;
        bool swings, meets;
    } cases[] = {
        {Ball::BATTINGRESULT_SENDOFFBALL, 0, false, true}, {Ball::BATTINGRESULT_STRIKE, 0, false, true},
        {Ball::BATTINGRESULT_STRIKE, 1, true, false},      {Ball::BATTINGRESULT_GROUNDER, 0, true, true},
        {Ball::BATTINGRESULT_HIT, 0, true, true},          {Ball::BATTINGRESULT_HOMERUN, 1, true, true}};
    for (const auto& c : cases) {
        ball->paramI_[Ball::PARAMI_THROW_BATTING_RESULT] = c.outcome;
        ball->paramI_[Ball::PARAMI_THROW_BATTING_STRIKE_SWING] = c.strikeSwing;
        EXPECT_EQ(PlayerData::IsSwingJudge(Batter(), Pitcher()), c.swings) << &c - cases;
        EXPECT_EQ(Batter().GetPlayerData()->IsBattingMatchBallHit(*ball), c.meets) << &c - cases;
    }
}

TEST_F(Pitch, AStealStartsAfterAWaitEasedFromItsBaseToTwoFrames) {
    // Without speed a runner waits up to 13 frames on first base and 6 on second, and no less than 2; a
    // toddler's wait is scaled by his skill.
    PlayerData& runner = *RunnerFrom(1).GetPlayerData();
    const int toddler = AddSkill(SkillData::EFFTYPE_PERSONAL_TODDLER, 150).id_;
    const struct {
        int base, draw;
        bool isToddler;
        int frames;
    } cases[] = {{1, 0, false, 13}, {1, 99, false, 2}, {2, 0, false, 6}, {2, 99, false, 2}, {1, 0, true, 19}};
    for (const auto& c : cases) {
        runner.skillSlot_[1] = c.isToddler ? toddler : PlayerData::SKILLSLOT_NONE;
        SetNextDraws({{100, c.draw}});
        EXPECT_EQ(runner.Get_stealBase_startWait(c.base), c.frames) << &c - cases;
    }

    // At the fullest speed, an evaluation of 900, and nothing else, up to 13 - 3 * 900 / 1000 = 11 frames on
    // first base and 6 on second.
    runner.skillSlot_[1] = PlayerData::SKILLSLOT_NONE;
    runner.paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 9999;
    const std::array<int, 3> fast[] = {{1, 0, 11}, {2, 0, 6}};
    for (const auto& [base, draw, frames] : fast) {
        SetNextDraws({{100, draw}});
        EXPECT_EQ(runner.Get_stealBase_startWait(base), frames) << base << ' ' << draw;
    }
}

TEST_F(Pitch, ARoutQuietsTheBatsAndAStrugglingClubIsHelped) {
    SetParams(Batter(), 100);
    const struct {
        int lead, lossesInARow, eva;
    } cases[] = {{9, 0, 100},  {15, 0, 70},  {26, 0, 10},  {-7, 1, 100},
                 {-4, 2, 100}, {-7, 2, 108}, {-12, 2, 120}};
    for (const auto& c : cases) {
        match.SetScore(0, 0, 20 + c.lead);
        match.SetScore(0, 1, 20);
        udat.paramI_[UserData::PARAMI_TEAM_CONTINUE_LOSENUM] = c.lossesInARow;
        EXPECT_EQ(Odds(100).BatterEva(), c.eva) << c.lead;
    }
}

TEST_F(Pitch, AWeakSchoolHoldsBackUntilTheClubLeadsByTwo) {
    SetParams(Pitcher(), 400);
    Fielding().GetTeamData()->weaknessRate_ = 25;
    match.SetScore(0, 0, 1);
    EXPECT_EQ(Odds(100).PitcherEva(), 150);
    match.SetScore(0, 0, 2);
    EXPECT_EQ(Odds(100).PitcherEva(), 200);
}

TEST_F(Pitch, APitcherWithNothingToDrawFromThrowsHisFirstPitch) {
    SetParams(Pitcher(), 300);
    const int curve = AddRow(apdat.throwBallData_).id_;
    const int fork = AddRow(apdat.throwBallData_).id_;
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    const struct {
        Vector<PlayerData::KnownPitch> known;
        std::set<int> thrown;
    } cases[] = {{{}, {0}},
                 {{{fork, 0}, {curve, 0}}, {fork}},
                 {{{0, 100}, {curve, 0}, {fork, 1}}, {0, fork}},
                 {{{curve, 1}, {fork, 1}}, {curve, fork}}};
    for (const auto& c : cases) {
        pitcher.throwBallAryList_ = c.known;
        EXPECT_EQ(ValuesOf([&] { return pitcher.GetBattingThrowBallData(Pitcher(), false).id_; }), c.thrown);
    }
}

// The coach calls a pitch for the pitcher on the mound; a reliever sent in before it was thrown, who does
// not know it, goes on throwing his own.
TEST_F(Pitch, ACalledPitchIsThrownOnlyByAPitcherWhoKnowsIt) {
    SetParams(Pitcher(), 300);
    const int curve = AddRow(apdat.throwBallData_).id_;
    const int fork = AddRow(apdat.throwBallData_).id_;
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    match.Change_digestInstructionState(Match::DIGESTINSTRUCTION_STATE_INSTRUCTION,
                                        Match::DIGESTINSTRUCTION_ID_PITCHER_01_BREAKBALL);
    match.paramI_[Match::PARAMI_STDM_THROWBALLDATAID] = fork;
    const struct {
        Vector<PlayerData::KnownPitch> known;
        std::set<int> thrown;
    } cases[] = {{{{0, 100}, {curve, 0}}, {0}}, {{{0, 100}, {fork, 0}}, {0, fork}}};
    for (const auto& c : cases) {
        pitcher.throwBallAryList_ = c.known;
        EXPECT_EQ(ValuesOf([&] { return pitcher.GetBattingThrowBallData(Pitcher(), false).id_; }), c.thrown);
    }
}

TEST_F(Pitch, ThePitcherAimsByTheCount) {
    const auto isInZone = [&] {
        return Pitcher().GetPlayerData()->GetPitcherCorseValue(apdat.throwBallData_[0]) >= 100;
    };
    // Centre 120: 90..150 half of the time, 75..165 for 35%, anywhere for 15%.
    SetCount(3, 0);
    EXPECT_NEAR(PercentOf(isInZone), 74.2, 2);
    // Centre 60: 30..90, 15..105, anywhere.
    SetCount(0, 2);
    EXPECT_NEAR(PercentOf(isInZone), 9.6, 2);
}

TEST_F(Pitch, BuntsNeedARunnerToMoveAndAnOutToSpare) {
    const struct {
        Vector<int> runners;
        int outs;
        double atBatPercent;
        bool bunts;
    } cases[] = {{{}, 0, 0, false},    {{1}, 0, 57, true}, {{1}, 1, 46, true},
                 {{1}, 2, 0, false},   {{2}, 0, 57, true}, {{2}, 1, 46, false},
                 {{1, 3}, 0, 0, true}, {{3}, 0, 0, true},  {{3}, 1, 0, false}};
    Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
    PlayerData& batter = *Batter().GetPlayerData();
    for (const auto& c : cases) {
        SetRunners(c.runners);
        SetCount(0, 0, c.outs);
        EXPECT_NEAR(PercentOf([&] { return batter.IsBuntAtBat(1); }), c.atBatPercent, 2.5) << &c - cases;
        EXPECT_EQ(batter.IsActBunt(Batter()), c.bunts) << &c - cases;
    }
}

TEST_F(Pitch, AFastRunnerStealsSecondTwiceAsOftenAsThird) {
    SetParams(Batter(), 100);
    // Only the line-up's speed counts, not its other parameters.
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = 300;
    udat.startMemberData_order_.Fill(Batter().GetPlayerData());
    PlayerData& runner = *RunnerFrom(1).GetPlayerData();
    runner.paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 500;
    // 10 for his best parameter, 10 against the line-up and 5 for the evaluation, times 1.8.
    EXPECT_NEAR(PercentOf([&] { return runner.Is_actStealBase(1); }), 45, 2.5);
    EXPECT_NEAR(PercentOf([&] { return runner.Is_actStealBase(2); }), 21, 2.5);
}

TEST_F(Pitch, TheSwingActsOutTheOutcome) {
    using P = Player;
    const struct {
        int outcome, swings, deadBall, bunt, strikes;
        std::set<int> swingTypes;
        int isHit;
    } cases[] = {
        {Ball::BATTINGRESULT_SENDOFFBALL, 1, 0, 0, 2, {P::BATTERPSWINGTYPE_NOTSWING}, 0},
        {Ball::BATTINGRESULT_STRIKE,
         0,
         0,
         0,
         2,
         {P::BATTERPSWINGTYPE_NOTSWING, P::BATTERPSWINGTYPE_WHIFF3},
         0},
        {Ball::BATTINGRESULT_STRIKE, 1, 0, 0, 1, {P::BATTERPSWINGTYPE_WHIFF1}, 0},
        {Ball::BATTINGRESULT_STRIKE, 1, 0, 0, 2, {P::BATTERPSWINGTYPE_WHIFF1, P::BATTERPSWINGTYPE_WHIFF2}, 0},
        {Ball::BATTINGRESULT_HIT, 1, 0, 0, 0, {P::BATTERPSWINGTYPE_NORMAL, P::BATTERPSWINGTYPE_BIG}, 1},
        {Ball::BATTINGRESULT_HIT, 0, 1, 0, 0, {P::BATTERPSWINGTYPE_DEADBALL}, 0},
        {Ball::BATTINGRESULT_SENDOFFBALL, 0, 0, 1, 0, {P::BATTERPSWINGTYPE_BUNT}, 1},
        {Ball::BATTINGRESULT_STRIKE, 0, 0, 1, 0, {P::BATTERPSWINGTYPE_BUNT}, 0}};
    for (const auto& c : cases) {
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = c.outcome;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = c.swings;
        Decided(Ball::PARAMI_THROW_BATTING_DEADBALL) = c.deadBall;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = c.bunt;
        SetCount(0, c.strikes);
        const auto swingType = [&] {
            Batter().Set_batterPParam();
            return Batter().batterP_[P::BATTERP_SWINGTYPE];
        };
        EXPECT_EQ(ValuesOf(swingType), c.swingTypes) << &c - cases;
        EXPECT_EQ(Batter().batterP_[P::BATTERP_ISHIT], c.isHit) << &c - cases;
    }
}

TEST_F(Pitch, TheBatMeetsTheBallOnItsArrival) {
    Decided(Ball::PARAMI_THROW_BATTINGFRAME) = 10;
    Batter().batterP_[Player::BATTERP_SWINGTYPE] = Player::BATTERPSWINGTYPE_BIG;
    Batter().batterP_[Player::BATTERP_ISHIT] = 1;
    const std::pair<int, int> cells[] = {{6, 0}, {7, 1}, {10, 2}, {11, 3}, {30, 4}};
    for (const auto& [frame, cell] : cells) {
        EXPECT_EQ(Batter().GetBatterSwingAry(frame), (Array{1, 10, 21, Player::SEB_CHARA_SWING2, cell}))
            << frame;
    }
}

TEST_F(Pitch, TheCatcherSendsTheMatchOnByCountAndSteal) {
    const struct {
        int balls, strikes, steals, step;
        bool sameBatter;
    } cases[] = {{4, 3, 1, Match::STEP_MAIN_P14_CATCHER_CATCH_BATTEROUT, false},
                 {4, 2, 1, Match::STEP_MAIN_P15_CATCHER_CATCH_FOURBALL, false},
                 {3, 2, 1, Match::STEP_MAIN_P20_MAIN_DEFFENCE, true},
                 {3, 2, 0, Match::STEP_MAIN_P30_BALL_RETURN, true}};
    SetRunners({1});
    for (const auto& c : cases) {
        SetCount(c.balls, c.strikes);
        RunnerFrom(1).runP_[Player::RUNP_STEALBASE_ACT] = c.steals;
        match.OffFlag(Match::FLAG_REMATCH_BATTER);
        match.paramI_[Match::PARAMI_DEFFENCE_FROM_STEALBASE] = 0;
        match.ChangeDeffenceStep(Match::DEFFENCESTEP_P00_NONE);
        Fielder(Match::POSITION_CATCHER).AddScript_catcherNextDecide();
        Fielder(Match::POSITION_CATCHER).Script();
        EXPECT_EQ(match.GetStep(), c.step);
        EXPECT_EQ(match.CheckFlag(Match::FLAG_REMATCH_BATTER), c.sameBatter) << c.step;
        // The catcher holds the ball as the play on the steal begins.
        const bool onSteal = c.step == Match::STEP_MAIN_P20_MAIN_DEFFENCE;
        EXPECT_EQ(match.Is_deffence_from_stealBase(), onSteal) << c.step;
        EXPECT_EQ(match.IsDeffenceStep(Match::DEFFENCESTEP_P10_CATCH), onSteal) << c.step;
    }
}

// With no power a ball flies 100 in 6 frames and 230 in 9, and the line goes on beyond them.
TEST_F(Pitch, WithNoPowerTheFlightTimeRunsThroughItsTwoPoints) {
    SetParams(Batter(), 0);
    const std::pair<float, int> cases[] = {{100, 6}, {230, 9}, {360, 12}};
    for (const auto& [distance, frames] : cases)
        EXPECT_EQ(Batter().GetPlayerData()->Get_batting_ballMoveTime(distance), frames) << distance;
}

TEST_F(Pitch, FlightTimeGrowsWithDistanceFromFourFrames) {
    SetParams(Batter(), 500);
    // Only power counts.
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 0;
    const std::pair<float, int> cases[] = {{-100, 4}, {200, 7}, {2700, 55}};
    for (const auto& [distance, frames] : cases) {
        EXPECT_EQ(Batter().GetPlayerData()->Get_batting_ballMoveTime(distance), frames) << distance;
    }
}

TEST_F(Pitch, EveryBattedBallComesDownAndAFlyLandsNearItsAim) {
    for (int i = 0; i < 400; ++i) {
        const bool isBunt = i % 4 == 0;
        Batter().batterP_[Player::BATTERP_SWINGTYPE] =
            isBunt ? Player::BATTERPSWINGTYPE_BUNT : Player::BATTERPSWINGTYPE_NORMAL;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = isBunt;
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_GROUNDER + i % 3;
        Decided(Ball::PARAMI_MOVEPOS_FALLTIME) = -1;
        ball->pos_ = Base(Match::BASE_HOME);
        ball->pos_.y_ = Ball::RELEASE_HEIGHT;
        ball->SetMoveParam_batting(Batter());

        const int angle = Decided(Ball::PARAMI_MOVEPOS_DEGREEY);
        ASSERT_GE(Decided(Ball::PARAMI_MOVEPOS_FALLTIME), 0) << i;
        const float miss = play::Distance(ball->fallPos_, ball->goalPos_);
        if (!isBunt && angle > 0) {
            ASSERT_LT(miss, 3 * play::Distance(ball->v_, {})) << i;
        }
        if (isBunt && angle <= 0) {
            ASSERT_LT(play::DistanceToBase(ball->goalPos_, Match::BASE_HOME), 99) << i;
        }
    }
}

TEST_F(Pitch, ABuntLandsWithinItsTurnReachAndTopAngleAndACraftsmansWithinTighterOnes) {
    // Turn 60, reach 70 and top angle 10, or 54, 56 and 5 with the bunt skill; the lowest draw gives the
    // least of each, the highest the most.
    Batter().batterP_[Player::BATTERP_SWINGTYPE] = Player::BATTERPSWINGTYPE_BUNT;
    Decided(Ball::PARAMI_THROW_BATTING_BUNT) = 1;
    const int craftsman = AddSkill(SkillData::EFFTYPE_BATTER_BUNT_CRAFTSMAN, 100).id_;
    const struct {
        bool isCraftsman;
        int draw, turn, reach, angle;
    } cases[] = {
        {false, 0, -60, 10, -10}, {false, 99, 60, 70, 10}, {true, 0, -54, 10, -10}, {true, 99, 54, 56, 5}};
    for (const auto& c : cases) {
        Batter().GetPlayerData()->skillSlot_[1] = c.isCraftsman ? craftsman : PlayerData::SKILLSLOT_NONE;
        ball->pos_ = Base(Match::BASE_HOME);
        SetNextDraws({{100, c.draw}, {100, c.draw}, {100, c.draw}});
        ball->SetMoveParam_batting(Batter());
        const Vector3D offset = GameUtil::Sub(Ball::firstAdjustGoalPos, Base(Match::BASE_HOME));
        EXPECT_NEAR(std::hypot(offset.x_, offset.z_) / std::numbers::sqrt2, c.reach, 0.01) << &c - cases;
        EXPECT_NEAR(std::atan2(offset.z_, offset.x_) * 180 / std::numbers::pi - 45, c.turn, 0.01)
            << &c - cases;
        EXPECT_EQ(Decided(Ball::PARAMI_MOVEPOS_DEGREEY), c.angle) << &c - cases;
        // So low and slow an arc falls at the least that any batted ball falls.
        EXPECT_EQ(ball->a_.y_, -1) << &c - cases;
    }
}

TEST_F(Pitch, ALevelBuntIsAimedFromHomePlateOverItsFlightTimeWithItsOwnArc) {
    // Straight at the centre, 70 out on each axis and level: 99 along the ground, so an arc 4 high over the
    // 5 frames that the batter's flight time gives.
    SetParams(Batter(), 500);
    Batter().GetPlayerData()->paramStatus_[PlayerData::PARAM_STATUS_03_SPEED] = 0;
    Batter().batterP_[Player::BATTERP_SWINGTYPE] = Player::BATTERPSWINGTYPE_BUNT;
    Decided(Ball::PARAMI_THROW_BATTING_BUNT) = 1;
    // What the pitch left behind.
    for (const int field : {Ball::PARAMI_MOVE_TEAM, Ball::PARAMI_MOVE_FROMCHARA, Ball::PARAMI_MOVE_GOCHARA,
                            Ball::PARAMI_MOVE_GOPOSITION}) {
        Decided(field) = 3;
    }
    ball->OnFlag(Ball::FLAG_NOTROTATE);
    // The ball is the side's, not the batter's.
    Batter().paramI_[Player::PARAMI_PLAYERID] = 7;
    ball->pos_ = Base(Match::BASE_HOME);
    ball->pos_.y_ = Ball::RELEASE_HEIGHT;
    SetNextDraws({{100, 50}, {100, 99}, {100, 50}});
    ball->SetMoveParam_batting(Batter());

    EXPECT_EQ(Decided(Ball::PARAMI_MOVEPOS_DEGREEY), 0);
    const Vector3D goal = GameUtil::Sub(ball->goalPos_, Base(Match::BASE_HOME));
    EXPECT_NEAR(goal.x_, 70, 0.01);
    EXPECT_EQ(ball->goalPos_.y_, 0);
    EXPECT_NEAR(goal.z_, 70, 0.01);
    EXPECT_EQ(Ball::firstAdjustHeight, 4);
    EXPECT_EQ(Ball::firstAdjustMoveTime, 5);
    // Over four frames out, rising 2 x 4 in the first half less the release height over the flight.
    EXPECT_NEAR(ball->v_.x_, 17.5, 0.01);
    EXPECT_NEAR(ball->v_.y_, 5, 0.01);
    EXPECT_NEAR(ball->v_.z_, 17.5, 0.01);
    EXPECT_NEAR(ball->a_.y_, -4, 0.01);
    EXPECT_EQ(Decided(Ball::PARAMI_MOVE_TEAM), Batter().paramI_[Player::PARAMI_TEAMID]);
    for (const int field :
         {Ball::PARAMI_MOVE_FROMCHARA, Ball::PARAMI_MOVE_GOCHARA, Ball::PARAMI_MOVE_GOPOSITION}) {
        EXPECT_EQ(Decided(field), -1) << field;
    }
    EXPECT_FALSE(ball->CheckFlag(Ball::FLAG_NOTROTATE));
}

TEST_F(Pitch, AFlyIsDrawnInRaisedAndSlowedByItsAngleAndALevelHitKeepsItsFirstPlan) {
    // The first plan: 10 high, 30 frames. A fly of 180 degrees comes down at minus half of each ball-park
    // coordinate, 2.3 times as high, 20 frames later; a shallow one barely moves and takes 3 frames more.
    // A first plan of no height gains none and no frames, and still falls.
    const struct {
        int angle;
        float firstHeight, goalRate, height;
        int frames;
    } cases[] = {{180, 10, -0.5f, 23, 50}, {90, 10, 0.25f, 20.638f, 46}, {2, 10, 0.983f, 10.289f, 33},
                 {0, 10, 1, 10, 30},       {90, 0, 0.25f, 0, 30},        {90, 1, 0.25f, 2.064f, 46}};
    for (const auto& c : cases) {
        Decided(Ball::PARAMI_MOVEPOS_DEGREEY) = c.angle;
        Decided(Ball::PARAMI_THROW_BATTING_BUNT) = 0;
        Ball::firstAdjustGoalPos = ball->goalPos_ = {400, 0, 200};
        Ball::firstAdjustHeight = Ball::nextAdjustHeight = c.firstHeight;
        Ball::firstAdjustMoveTime = Ball::nextAdjustMoveTime = 30;
        ball->a_ = {};
        ball->Set_moveParam_battingNext(Batter());
        EXPECT_NEAR(ball->goalPos_.x_, 400 * c.goalRate, 0.5) << &c - cases;
        EXPECT_EQ(ball->goalPos_.y_, 0) << &c - cases;
        EXPECT_NEAR(ball->goalPos_.z_, 200 * c.goalRate, 0.5) << &c - cases;
        EXPECT_NEAR(Ball::nextAdjustHeight, c.height, 0.01) << &c - cases;
        EXPECT_EQ(Ball::nextAdjustMoveTime, c.frames) << &c - cases;
        if (c.firstHeight == 0) {
            EXPECT_EQ(ball->a_.y_, -1);
        }
    }
}

TEST_F(Pitch, APitchHitsTheBatterAtARateFromItsTwoByThePitchersControlAndIsThenNoBunt) {
    // Per mille, the first rate at a control evaluation of 0 and the second at 1000; the best control
    // evaluates to 900, and the breaking ball does not count.
    Batter().OnFlag(Player::FLAG_BUNT_ATBAT);
    SetRunners({1});
    const struct {
        int control;
        Array<int, 2> rates;
        double percent;
    } cases[] = {{0, {1000, 0}, 100}, {0, {0, 1000}, 0}, {9999, {0, 1000}, 90}, {9999, {1000, 0}, 10}};
    PlayerData& pitcher = *Pitcher().GetPlayerData();
    for (const auto& c : cases) {
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_05_CONTROL] = c.control;
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_06_BREAKINGBALL] = 9999 - c.control;
        apdat.throwBallData_[0].deadBallRate_ = {c.rates[0], c.rates[1]};
        bool isBuntOnADeadBall = false;
        const double percent = PercentOf([&] {
            ball->Proc_setBattingResult(Batter(), Pitcher());
            isBuntOnADeadBall |= ball->Is_deadBallThrow() && Decided(Ball::PARAMI_THROW_BATTING_BUNT) != 0;
            return ball->Is_deadBallThrow();
        });
        EXPECT_NEAR(percent, c.percent, 2) << &c - cases;
        EXPECT_FALSE(isBuntOnADeadBall) << &c - cases;
    }
}

TEST_F(Pitch, EveryPartOfThePitchIsDecidedAsItLeavesTheHand) {
    const int fields[] = {Ball::PARAMI_THROW_BATTING_THROWBALLDATA, Ball::PARAMI_THROW_BATTING_RESULT,
                          Ball::PARAMI_THROW_BATTING_CORSE,         Ball::PARAMI_THROW_BATTING_STRIKE_SWING,
                          Ball::PARAMI_THROW_BATTING_DEADBALL,      Ball::PARAMI_THROW_BATTING_BUNT};
    std::set<int> outcomes;
    for (int i = 0; i < 300; ++i) {
        for (const int field : fields) Decided(field) = -7;
        ball->Proc_setBattingResult(Batter(), Pitcher());
        EXPECT_EQ(Decided(Ball::PARAMI_THROW_BATTING_THROWBALLDATA), apdat.throwBallData_[0].id_);
        const int outcome = Decided(Ball::PARAMI_THROW_BATTING_RESULT);
        ASSERT_TRUE(outcome >= Ball::BATTINGRESULT_SENDOFFBALL && outcome < Ball::BATTINGRESULT_MAX)
            << outcome;
        outcomes.insert(outcome);
        // A course in the strike zone cannot be taken.
        ASSERT_GE(Decided(Ball::PARAMI_THROW_BATTING_CORSE), 0);
        if (Decided(Ball::PARAMI_THROW_BATTING_CORSE) >= 100) {
            ASSERT_NE(outcome, Ball::BATTINGRESULT_SENDOFFBALL);
        }
        for (const int flag : {fields[3], fields[4], fields[5]}) {
            ASSERT_TRUE(Decided(flag) == 0 || Decided(flag) == 1);
        }
    }
    EXPECT_EQ(outcomes.size(), 5U);
    // What the swing and the flight read back is the pitch thrown.
    const int curve = AddRow(apdat.throwBallData_).id_;
    Decided(Ball::PARAMI_THROW_BATTING_THROWBALLDATA) = curve;
    Decided(Ball::PARAMI_THROW_BATTING_RESULT) = Ball::BATTINGRESULT_SENDOFFBALL;
    EXPECT_EQ(ball->GetThrowBallData()->id_, curve);

    // Drawn as thrown, where half are straights at an even ball speed and breaking ball, not a quarter as
    // often as the coach's window draws one in advance.
    Pitcher().GetPlayerData()->throwBallAryList_ = {{0, 100}, {curve, 1}};
    SetParams(Pitcher(), 200);
    SetNextDraws({{100, 30}});
    ball->Proc_setBattingResult(Batter(), Pitcher());
    EXPECT_EQ(Decided(Ball::PARAMI_THROW_BATTING_THROWBALLDATA), 0);
}

TEST_F(Pitch, AStrikeCountsAsAStrikeAWasteAsABallAndABattedBallByItsCourse) {
    const struct {
        int outcome, course, countType;
    } cases[] = {{Ball::BATTINGRESULT_SENDOFFBALL, 150, Match::COUNTTYPE_BALL},
                 {Ball::BATTINGRESULT_STRIKE, 50, Match::COUNTTYPE_STRIKE},
                 {Ball::BATTINGRESULT_GROUNDER, 99, Match::COUNTTYPE_BALL},
                 {Ball::BATTINGRESULT_GROUNDER, 100, Match::COUNTTYPE_STRIKE},
                 {Ball::BATTINGRESULT_HIT, 99, Match::COUNTTYPE_BALL},
                 {Ball::BATTINGRESULT_HIT, 100, Match::COUNTTYPE_STRIKE},
                 {Ball::BATTINGRESULT_HOMERUN, 99, Match::COUNTTYPE_BALL},
                 {Ball::BATTINGRESULT_HOMERUN, 100, Match::COUNTTYPE_STRIKE}};
    for (const auto& c : cases) {
        Decided(Ball::PARAMI_THROW_BATTING_RESULT) = c.outcome;
        Decided(Ball::PARAMI_THROW_BATTING_CORSE) = c.course;
        Decided(Ball::PARAMI_THROW_BATTING_STRIKE_SWING) = 0;
        EXPECT_EQ(ball->Get_battingBattle_countType(), c.countType) << &c - cases;
        EXPECT_EQ(ball->IsCourseStrike(), c.countType == Match::COUNTTYPE_STRIKE) << &c - cases;
        EXPECT_EQ(ball->IsCourseBall(), c.countType == Match::COUNTTYPE_BALL) << &c - cases;
    }
    // A liner or a grounder leaves the bat below the horizontal.
    for (const auto& [angle, isLiner] : {std::pair{-1, true}, {0, false}}) {
        Decided(Ball::PARAMI_MOVEPOS_DEGREEY) = angle;
        EXPECT_EQ(ball->IsLinerMove(), isLiner) << angle;
    }
}

TEST_F(Pitch, TheFirstLandingIsRecordedAndKept) {
    const std::pair<Vector3D, int> cases[] = {{Base(0, 500, 500), Ball::RECORD_RESULTTYPE_FIELD},
                                              {Base(0, 500, -100), Ball::RECORD_RESULTTYPE_FOUL_CATCH},
                                              {Base(0, 50000, -50000), Ball::RECORD_RESULTTYPE_NONE},
                                              {Base(0, -15, 500), Ball::RECORD_RESULTTYPE_NONE},
                                              {Base(0, -12, 500), Ball::RECORD_RESULTTYPE_FIELD},
                                              {Base(0, -13, 500), Ball::RECORD_RESULTTYPE_NONE},
                                              {Base(0, 5000, 5000), Ball::RECORD_RESULTTYPE_HOMERUN}};
    for (const auto& [pos, record] : cases) {
        ball->Reset_recordResultType();
        ball->pos_ = pos;
        ball->Set_recordResultType();
        EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), record);
    }
    ball->pos_ = Base(1);
    ball->Set_recordResultType();
    EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), Ball::RECORD_RESULTTYPE_HOMERUN);

    // Over the fence on the second bounce is no home run.
    for (const auto& [bounces, record] :
         {std::pair{1, Ball::RECORD_RESULTTYPE_HOMERUN}, {2, Ball::RECORD_RESULTTYPE_FIELD}}) {
        ball->Reset_recordResultType();
        ball->pos_ = Base(0, 5000, 5000);
        Decided(Ball::PARAMI_MOVEPOS_BOUNDNUM) = bounces;
        ball->Set_recordResultType();
        EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), record) << bounces;
    }
}

TEST_F(Pitch, AFoulIsCatchableByTheGroundAsLaidNotAsMownOrFenced) {
    const int bare = AddRow(apdat.mapchipRodovoviMatchData_).id_;
    const Vector3D foul = Base(0, 500, -100);
    MapchipMatch& tile = Map::GetMapchip(GameCamera::ConvertGlobalToAddress(foul));
    const struct {
        int laid, shown, fence, record;
    } cases[] = {{0, bare, bare, Ball::RECORD_RESULTTYPE_FOUL_CATCH},
                 {bare, 0, MapchipMatch::NO_TYPE, Ball::RECORD_RESULTTYPE_FOUL_NOTCATCH}};
    for (const auto& c : cases) {
        tile.paramI_ = {c.laid, c.shown, c.fence};
        ball->Reset_recordResultType();
        ball->pos_ = foul;
        ball->Set_recordResultType();
        EXPECT_EQ(Decided(Ball::PARAMI_RECORD_RESULTTYPE), c.record) << c.laid;
    }
}

}  // namespace
}  // namespace game
