#include <atomic>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/text/language.h"
#include "game/match/game_manager.h"
#include "game/state/tournaments/cpu_match.h"
#include "game/state/tournaments/stadium_data.h"
#include "tests/support/game/saved_bytes.h"
#include "tests/support/game/tournament_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

using TeamDataTest = TournamentTest;

TEST_F(TeamDataTest, TheClubsOwnNameLastsThroughALoadButNotIntoANewGame) {
    TeamData& club = Club();
    club.Load("0\tHinata\tHi\t0\t0\t0\t0\t0\t0\ttown\t0\t100\t2&1&1\t\t10\t10\t3\t\t0\t3");
    club.NewGame();
    EXPECT_EQ(club.cpu_batter_[8][TeamData::CPU_BATTER_EVA], 50);
    EXPECT_EQ(club.cpu_result_[TeamData::CPU_RESULT_WINNUM], 1);
    EXPECT_EQ(club.cpu_result_[TeamData::CPU_RESULT_LOSENUM], 1);

    club.Set_name("Mine");
    const Bytes saved = SavedBytes(club);
    club.NewGame();
    EXPECT_EQ(club.Get_name(), "Hinata");
    LoadBytes(club, saved);
    EXPECT_EQ(club.Get_name(), "Mine");
    EXPECT_EQ(SavedBytes(club), saved);
}

// The tables are read in the language of the day, and a save holds only the names that the player gave.
TEST_F(TeamDataTest, TheTablesNamesAreNoNamesOfThePlayersAndFollowTheLanguage) {
    constexpr const char* COLUMNS_AFTER_NAMES =
        "\t0\t0\t0\t0\t0\t0\ttown\t0\t100\t2&1&1\t\t10\t10\t3\t\t0\t3";
    TeamData& club = Club();
    const auto readIn = [&](const std::string& name, const std::string& shortName) {
        club.Load("0\t" + name + "\t" + shortName + COLUMNS_AFTER_NAMES);
        club.NewGame();
    };
    readIn("ひなた高校", "ひなた");
    club.Set_name("ひなた高校");
    EXPECT_EQ(club.Get_playersName(), "") << "given its own name again, the school still has the table's";
    const Bytes untouched = SavedBytes(club);
    club.Set_name("すこやか学園");
    const Bytes typed = SavedBytes(club);
    club.paramS_ = {"Hinata High", "Hinata"};
    const Bytes heldAsThePlayers = SavedBytes(club);

    readIn("Hinata High", "Hinata");
    LoadBytes(club, untouched);
    EXPECT_EQ((Array{club.Get_name(), club.Get_name2()}), (Array<std::string, 2>{"Hinata High", "Hinata"}));
    LoadBytes(club, typed);
    EXPECT_EQ((Array{club.Get_name(), club.Get_name2()}), (Array<std::string, 2>{"すこやか学園", "Hinata"}));
    EXPECT_EQ(club.Get_playersName(), "すこやか学園");
    LoadBytes(club, heldAsThePlayers);
    EXPECT_EQ(club.Get_playersName(), "") << "a save that holds the table's names as the player's";
}

TEST_F(TeamDataTest, EveryFieldComesBackInItsOwnPlace) {
    TeamData& rival = AddSchool(50, SOUTH);
    int next = 1;
    const auto fill = [&](auto&... fields) { (FillDistinct(fields, next), ...); };
    fill(rival.paramI_, rival.cpu_batter_, rival.cpu_pitcher_, rival.cpu_result_);
    rival.state_ = TeamData::STATE_FINDED;
    rival.new_ = true;
    for (auto& name : rival.paramS_) name = "Name " + std::to_string(next++);
    rival.paramS_[0].reset();
    const Bytes saved = SavedBytes(rival);

    rival.NewGame();
    LoadBytes(rival, saved);
    EXPECT_EQ(SavedBytes(rival), saved);
}

TEST_F(TeamDataTest, ComputerMatchesEndWithAWinnerAndFavourTheStronger) {
    TeamData& strong = AddSchool(600);
    TeamData& weak = AddSchool(0);
    int runs = 0;
    for (int i = 0; i < 200; ++i) {
        TeamData::Proc_cpuBattle(weak, strong);
        const int scored = strong.cpu_result_[TeamData::CPU_RESULT_MY_SCORE];
        EXPECT_EQ(weak.cpu_result_[TeamData::CPU_RESULT_ENEMY_SCORE], scored);
        EXPECT_NE(weak.cpu_result_[TeamData::CPU_RESULT_MY_SCORE], scored);
        EXPECT_LE(scored, 18);
        runs += scored;
    }
    EXPECT_GT(strong.cpu_result_[TeamData::CPU_RESULT_WINNUM], 170);
    EXPECT_NEAR(weak.cpu_pitcher_[TeamData::CPU_PITCHER_LOST_SCORE], runs, 20)
        << "but for the runs that break ties";
    EXPECT_EQ(weak.cpu_batter_[8][TeamData::CPU_BATTER_HRNUM], 0);
}

// Each batting place multiplies the chances by its own factors, hit 1.1, 1.05, 1.3, 1.1, 0.8, 0.7, 0.8, 0.6,
// 0.4 and home run 0.5, 0.1, 1.0, 1.15, 1.3, 0.6, 1.0, 0.2, 0.6: of 50 and 15 percent at the top of their
// ranges, and of 5 and 1 at the bottom, where the weaker side then keeps 90 percent.
TEST_F(TeamDataTest, EachBattingPlaceHasItsOwnFactorsOfTheChances) {
    const TeamData& strong = AddSchool(2700);
    const TeamData& weak = AddSchool(0);
    const struct {
        const TeamData& batting;
        const TeamData& fielding;
        Array<int, 9> hits, homeRuns;
    } cases[] = {{strong, weak, {55, 52, 65, 55, 40, 35, 40, 30, 20}, {7, 1, 15, 17, 19, 9, 15, 3, 9}},
                 {weak, strong, {4, 4, 5, 4, 3, 2, 3, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}}};
    for (const auto& c : cases) {
        for (int slot = 0; slot < 9; ++slot) {
            const CpuChances chances = CpuPlateChances(c.batting, slot, c.fielding);
            EXPECT_EQ(chances.hit, c.hits[slot]) << c.batting.id_ << " at " << slot;
            EXPECT_EQ(chances.homeRun, c.homeRuns[slot]) << c.batting.id_ << " at " << slot;
        }
    }
}

// A hit brings home 0, 1, 2 or 3 runs by the weights 80, 14, 5, 1; a home run 1 to 4 by 55, 25, 15, 3 and
// never none: the draws at both ends of each share.
TEST_F(TeamDataTest, AComputerHitOrHomeRunBringsRunsHomeByTheirWeights) {
    const struct {
        bool homeRun;
        int draw, runs;
    } cases[] = {{false, 0, 0},  {false, 79, 0}, {false, 80, 1}, {false, 93, 1}, {false, 94, 2},
                 {false, 98, 2}, {false, 99, 3}, {true, 0, 1},   {true, 54, 1},  {true, 55, 2},
                 {true, 79, 2},  {true, 80, 3},  {true, 94, 3},  {true, 95, 4},  {true, 97, 4}};
    for (const auto& c : cases) {
        SetNextDraws({{c.homeRun ? 98 : 100, c.draw}});
        EXPECT_EQ(c.homeRun ? DrawCpuHomeRunRuns() : DrawCpuHitRuns(), c.runs) << c.homeRun << " " << c.draw;
    }
}

TEST_F(TeamDataTest, ASchoolIsNamedWithItsAreaUnlessItIsANeighbour) {
    EXPECT_EQ(AddSchool(1, HOME).Get_areaAndName(true, true, false), "<co=0064FF>S1</co>");
    EXPECT_EQ(AddSchool(1, HOME).Get_areaAndName(false, false, false), "北ｴﾘｱのS2");
    EXPECT_EQ(AddSchool(1, SOUTH).Get_areaAndName(true, true, true), "南ｴﾘｱの<co=0064ff>S3</co>");
}

TEST_F(TeamDataTest, TheClubIsRankedAgainstItsStrongestRival) {
    for (const int strength : {0, 100}) {
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = strength;
        EXPECT_EQ(AreaData::Get_order(NORTH), 2) << "without rivals, at " << strength;
    }
    AddSchool(1000);
    AddSchool(5000, WORLD);
    for (const auto& [strength, rank] : {std::pair{0, 200}, {500, 87}, {600, 60}, {1100, 1}, {3000, 1}}) {
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = strength;
        EXPECT_EQ(AreaData::Get_order(NORTH), rank) << strength;
    }
    Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 600;
    EXPECT_EQ(AreaData::Get_order(-1), 90);
}

TEST_F(TeamDataTest, TheRankingBandsScaleWithTheNumberOfSchoolsAndNeverFallBelowTheBandAbove) {
    AddSchool(1000);
    AddSchool(5000, WORLD);
    // Thresholds 0, 0, 300, 450, 600, 750, 900, 950, 1000, 1050, 1100 against a rival of 1000. Below 100
    // schools a tenth of them ranks above the tenth place, so those bands are raised to it.
    const struct {
        int area, northSchools, strength, rank;
    } cases[] = {{NORTH, 150, 0, 150}, {NORTH, 150, 500, 65},  {NORTH, 150, 800, 14}, {NORTH, 150, 1100, 1},
                 {NORTH, 920, 0, 920}, {NORTH, 920, 500, 399}, {NORTH, 920, 800, 65}, {NORTH, 920, 960, 5},
                 {-1, 3570, 0, 3670},  {-1, 3570, 500, 1591},  {-1, 3570, 800, 248},  {-1, 3570, 1000, 3},
                 {NORTH, 40, 0, 40},   {NORTH, 40, 500, 18},   {NORTH, 40, 700, 11},  {NORTH, 40, 800, 10}};
    for (const auto& c : cases) {
        apdat.areaData_[NORTH].schoolNum_ = c.northSchools;
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = c.strength;
        EXPECT_EQ(AreaData::Get_order(c.area), c.rank)
            << c.area << ", " << c.northSchools << ", " << c.strength;
    }
}

// Every band, met at its own threshold by a club among 1000 schools whose strongest rival has 1000: the
// shares of the rival 0, 0, 30, 45, 60, 75, 90, 95, 100, 105 and 110 % rank it 1000, 1000, 700, 500, 300
// and 100 by the shares of the schools, then 10, 5, 3, 2 and 1. Between two thresholds the rank moves in
// a straight line, and from the first war potential on the club stands below the whole field.
TEST_F(TeamDataTest, EachRankingBandRanksAClubAtItsThreshold) {
    apdat.areaData_[NORTH].schoolNum_ = 1000;
    AddSchool(1000);
    const struct {
        int strength, rank;
    } cases[] = {{0, 1000}, {3, 997},  {300, 700}, {375, 600}, {450, 500}, {600, 300}, {750, 100},
                 {825, 55}, {900, 10}, {950, 5},   {1000, 3},  {1050, 2},  {1100, 1}};
    for (const auto& c : cases) {
        Club().paramI_[TeamData::PARAMI_WAR_POTENTIAL] = c.strength;
        EXPECT_EQ(AreaData::Get_order(NORTH), c.rank) << c.strength;
    }
}

TEST_F(TeamDataTest, DistantAreasNeedMoreFame) {
    for (const auto& [area, fame] : {std::pair{NORTH, 10}, {SOUTH, 106}, {WORLD, 300}}) {
        EXPECT_EQ(apdat.areaData_[NORTH].Get_nameValueDisRate_value(apdat.areaData_[area], 10), fame);
    }
}

TEST_F(TeamDataTest, TheStartingNineAreSummedUpByPosition) {
    const Vector<PlayerData*> nine = AddMembers(9);
    EXPECT_EQ(udat.Get_teamParam_battingRate(), 0);
    for (PlayerData* player : nine) {
        player->Set_lv(PlayerData::LVPARAMIDX_DE_OUTFIELD, 1 + player->Get_deffenceId());
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 4);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, 1);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 2);
    }
    EXPECT_EQ(
        udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_LV, PlayerData::LVPARAMIDX_DE_OUTFIELD),
        8);
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_HR), 18);
    EXPECT_FLOAT_EQ(udat.Get_teamParam_battingRate(), 0.25f);
}

TEST_F(TeamDataTest, AComputerSchoolsStrengthIsSplitByItsSharesAndItsTalliesStartAtNothing) {
    TeamData& school = AddSchool(700);
    school.xls_warPotential_distribute_ = {4, 2, 1};
    school.cpu_batter_[3][TeamData::CPU_BATTER_HITNUM] = 5;
    school.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM] = 5;
    school.Init_cpuData();
    for (const auto& batter : school.cpu_batter_) EXPECT_EQ(batter, (Array{400, 0, 0, 0, 0}));
    EXPECT_EQ(school.cpu_pitcher_, (Array{200, 100, 0, 0}));
}

// What each computer match adds to the tallies, however it went: one side's runs are the other's runs
// against, each half lasts 27 outs or 28 after a double play unless its runs pass 14, the batting order
// runs on without a break, a tie goes to the stronger side, and the winner and the loser count it.
TEST_F(TeamDataTest, EveryComputerMatchAddsUpInBothSidesTallies) {
    TeamData& home = AddSchool(500);
    TeamData& away = AddSchool(450);
    home.xls_warPotential_distribute_ = {3, 1, 1};
    home.Init_cpuData();
    struct Tallies {
        decltype(TeamData::cpu_batter_) batter;
        decltype(TeamData::cpu_pitcher_) pitcher;
        decltype(TeamData::cpu_result_) result;
    };
    const auto tallies = [](const TeamData& team) {
        return Tallies{team.cpu_batter_, team.cpu_pitcher_, team.cpu_result_};
    };
    const auto total = [](const Tallies& team, int column) {
        int sum = 0;
        for (const auto& batter : team.batter) sum += batter[column];
        return sum;
    };
    int ties = 0;
    for (int match = 0; match < 300; ++match) {
        const Tallies before[2] = {tallies(home), tallies(away)};
        TeamData::Proc_cpuBattle(home, away);
        const Tallies after[2] = {tallies(home), tallies(away)};
        int runs[2];
        for (int side = 0; side < 2; ++side) {
            const Tallies& bat = after[side];
            const Tallies& field = after[1 - side];
            const Tallies& batBefore = before[side];
            const Tallies& fieldBefore = before[1 - side];
            runs[side] = field.pitcher[TeamData::CPU_PITCHER_LOST_SCORE] -
                         fieldBefore.pitcher[TeamData::CPU_PITCHER_LOST_SCORE];
            const int outs = field.pitcher[TeamData::CPU_PITCHER_OUTNUM] -
                             fieldBefore.pitcher[TeamData::CPU_PITCHER_OUTNUM];
            const int at = total(bat, TeamData::CPU_BATTER_BATTINGNUM) -
                           total(batBefore, TeamData::CPU_BATTER_BATTINGNUM);
            const int hits =
                total(bat, TeamData::CPU_BATTER_HITNUM) - total(batBefore, TeamData::CPU_BATTER_HITNUM);
            const int homers =
                total(bat, TeamData::CPU_BATTER_HRNUM) - total(batBefore, TeamData::CPU_BATTER_HRNUM);
            EXPECT_EQ(total(bat, TeamData::CPU_BATTER_SCORE) - total(batBefore, TeamData::CPU_BATTER_SCORE),
                      runs[side]);
            EXPECT_LE(runs[side], 18);
            EXPECT_GE(runs[side], homers) << "a home run brings in one run at least";
            EXPECT_LE(runs[side], 3 * hits + 4 * homers);
            if (runs[side] <= 14) {
                EXPECT_TRUE(outs == 27 || outs == 28) << outs;
            } else {
                EXPECT_LE(outs, 28);
            }
            const int outPlays = at - hits - homers;
            EXPECT_TRUE(outs >= outPlays && outs <= 2 * outPlays)
                << outs << " outs in " << outPlays << " plays";
            // The order starts from the top in every half and never skips a batter.
            for (int slot = 0; slot < 9; ++slot) {
                const int turns = bat.batter[slot][TeamData::CPU_BATTER_BATTINGNUM] -
                                  batBefore.batter[slot][TeamData::CPU_BATTER_BATTINGNUM];
                EXPECT_EQ(turns, at / 9 + (slot < at % 9 ? 1 : 0)) << slot;
            }
        }
        ties += runs[0] == runs[1];
        const int homeScore = runs[0] + (runs[0] == runs[1] ? 1 : 0);
        EXPECT_EQ(home.cpu_result_[TeamData::CPU_RESULT_MY_SCORE], homeScore);
        EXPECT_EQ(home.cpu_result_[TeamData::CPU_RESULT_ENEMY_SCORE], runs[1]);
        EXPECT_EQ(away.cpu_result_[TeamData::CPU_RESULT_MY_SCORE], runs[1]);
        EXPECT_EQ(away.cpu_result_[TeamData::CPU_RESULT_ENEMY_SCORE], homeScore);
        const bool homeWon = homeScore > runs[1];
        EXPECT_EQ(
            home.cpu_result_[TeamData::CPU_RESULT_WINNUM] - before[0].result[TeamData::CPU_RESULT_WINNUM],
            homeWon ? 1 : 0);
        EXPECT_EQ(
            home.cpu_result_[TeamData::CPU_RESULT_LOSENUM] - before[0].result[TeamData::CPU_RESULT_LOSENUM],
            homeWon ? 0 : 1);
        EXPECT_EQ(
            away.cpu_result_[TeamData::CPU_RESULT_WINNUM] - before[1].result[TeamData::CPU_RESULT_WINNUM],
            homeWon ? 0 : 1);
        EXPECT_EQ(
            away.cpu_result_[TeamData::CPU_RESULT_LOSENUM] - before[1].result[TeamData::CPU_RESULT_LOSENUM],
            homeWon ? 1 : 0);
        if (HasFailure()) return;
    }
    EXPECT_GT(ties, 0) << "the tie rule has been tried";
}

// The chances of a computer plate appearance, measured over thousands of them: the percent of hits, of
// home runs among the rest and of double plays among the outs, by batting place, for a school batting
// 300 against pitching 150 and fielding 150, the weaker school batting 150 against 200 and 100, and for
// the strongest and the weakest school against each other, where the chances stop at their bounds.
TEST_F(TeamDataTest, EachBattingPlaceHitsAndHomersWithItsOwnChance) {
    struct Side {
        int batting, fielding;
        Array<int, 9> hits, homeRuns;
        int doublePlays;
    };
    TeamData& home = AddSchool(600);
    home.xls_warPotential_distribute_ = {3, 2, 1};
    home.Init_cpuData();
    TeamData& away = AddSchool(450);
    TeamData& strong = AddSchool(2700);
    TeamData& weak = AddSchool(0);
    const Side sides[] = {
        {home.id_, away.id_, {48, 46, 57, 48, 35, 30, 35, 26, 17}, {5, 1, 11, 12, 14, 6, 11, 2, 6}, 3},
        {away.id_, home.id_, {27, 27, 33, 27, 20, 18, 20, 15, 9}, {0, 0, 1, 1, 1, 0, 1, 0, 0}, 2},
        {strong.id_, weak.id_, {55, 52, 65, 55, 40, 35, 40, 30, 20}, {7, 1, 15, 17, 19, 9, 15, 3, 9}, 1},
        {weak.id_, strong.id_, {4, 4, 5, 4, 3, 2, 3, 2, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0}, 11},
    };
    // The strongest school's half stops as soon as its runs pass 14, so it ends on 15 to 18.
    int fifteens = 0;
    for (int match = 0; match < 3000; ++match) {
        TeamData::Proc_cpuBattle(home, away);
        TeamData::Proc_cpuBattle(strong, weak);
        const int runs = strong.cpu_result_[TeamData::CPU_RESULT_MY_SCORE];
        EXPECT_LE(runs, 18);
        fifteens += runs == 15;
    }
    EXPECT_GT(fifteens, 0);
    for (const Side& side : sides) {
        const TeamData& bat = apdat.teamData_[side.batting];
        const TeamData& field = apdat.teamData_[side.fielding];
        int outPlays = 0;
        for (int slot = 0; slot < 9; ++slot) {
            const auto& batter = bat.cpu_batter_[slot];
            const int at = batter[TeamData::CPU_BATTER_BATTINGNUM];
            const int hits = batter[TeamData::CPU_BATTER_HITNUM];
            const int homeRuns = batter[TeamData::CPU_BATTER_HRNUM];
            EXPECT_NEAR(100.0 * hits / at, side.hits[slot], 2) << side.batting << " at " << slot;
            EXPECT_NEAR(100.0 * homeRuns / (at - hits), side.homeRuns[slot], 1)
                << side.batting << " at " << slot;
            outPlays += at - hits - homeRuns;
        }
        const int doublePlays = field.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM] - outPlays;
        EXPECT_NEAR(100.0 * doublePlays / outPlays, side.doublePlays, 1) << side.fielding;
    }
}

// A row must split its war potential in three shares that add up to more than nothing.
TEST_F(TeamDataTest, ARowWithoutThreeSharesOfItsStrengthIsRefused) {
    const auto row = [](const std::string& shares) {
        return "0\tHinata\tHi\t0\t0\t0\t0\t0\t0\ttown\t0\t100\t" + shares + "\t\t10\t10\t3\t\t0\t3";
    };
    for (const char* shares : {"1&1", "1&1&1&1", "0&0&0"})
        EXPECT_THROW(TeamData{row(shares)}, FormatException) << shares;
    for (const char* shares : {"0&0&1", "1&0&0"}) EXPECT_NO_THROW(TeamData{row(shares)}) << shares;
}

// Before a new game or a load, a school wears its table's uniform and has nothing to show.
TEST_F(TeamDataTest, ASchoolStartsFromItsRowWithNothingOfThePreviousGame) {
    TeamData school("5\tKita\tKi\t11\t0\t12\t13\t14\t0\ttown\t0\t300\t1&1&1\t\t15\t10\t0\t\t0\t0");
    school.state_ = TeamData::STATE_FINDED;
    school.new_ = true;
    school.paramI_.Fill(9);
    school.paramS_[TeamData::PARAMS_NAME] = "Mine";
    school.cpu_batter_[4][TeamData::CPU_BATTER_HITNUM] = 9;
    school.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM] = 9;
    school.cpu_result_[TeamData::CPU_RESULT_LOSENUM] = 9;
    school.cpuNames_.Add({"Ao", "Ken"});
    school.Init();
    EXPECT_EQ(school.paramI_, (Array{0, 0, 300, 11, 12, 13, 14, 15}));
    EXPECT_EQ(school.state_, TeamData::STATE_UNFINDED);
    EXPECT_FALSE(school.new_);
    EXPECT_FALSE(school.paramS_[TeamData::PARAMS_NAME].has_value());
    EXPECT_EQ(school.cpu_batter_[4][TeamData::CPU_BATTER_HITNUM], 0);
    EXPECT_EQ(school.cpu_pitcher_[TeamData::CPU_PITCHER_OUTNUM], 0);
    EXPECT_EQ(school.cpu_result_[TeamData::CPU_RESULT_LOSENUM], 0);
    EXPECT_TRUE(school.cpuNames_.IsEmpty());

    school.flag_ = TeamData::FLAG_INIT;
    school.paramI_[TeamData::PARAMI_BODYIMG] = 9;
    school.cpu_result_[TeamData::CPU_RESULT_LOSENUM] = 9;
    school.cpuNames_.Add({"Ao", "Ken"});
    school.NewGame();
    EXPECT_EQ(school.state_, TeamData::STATE_FINDED);
    EXPECT_EQ(school.paramI_[TeamData::PARAMI_BODYIMG], 11);
    EXPECT_EQ(school.cpu_result_[TeamData::CPU_RESULT_LOSENUM], 1);
    EXPECT_TRUE(school.cpuNames_.IsEmpty());
}

TEST_F(TeamDataTest, ANewGameGivesTheClubBackBothNamesOfItsRow) {
    TeamData& club = Club();
    club.Load("0\tHinata\tHi\t0\t0\t0\t0\t0\t0\ttown\t0\t100\t2&1&1\t\t10\t10\t3\t\t0\t3");
    club.Set_name("Mine");
    club.Set_name2("Mi");
    EXPECT_EQ(club.Get_name2(), "Mi");
    club.NewGame();
    EXPECT_EQ(club.Get_name(), "Hinata");
    EXPECT_EQ(club.Get_name2(), "Hi");
}

TEST_F(TeamDataTest, AWarPotentialStaysBetweenNothingAndTheLargestNumber) {
    TeamData& school = AddSchool(100);
    for (const auto& [add, left] :
         {std::pair{-30, 70}, {-500, 0}, {INT32_MAX, INT32_MAX}, {-1, INT32_MAX - 1}}) {
        school.Add_warPotential(add);
        EXPECT_EQ(school.Get_warPotential(), left) << add;
    }
}

// The names that the computer's players were given come back from a save, school by school.
TEST_F(TeamDataTest, TheComputersPlayersKeepTheirNamesThroughASave) {
    TeamData& north = AddSchool(100);
    TeamData& south = AddSchool(100, SOUTH);
    north.cpuNames_ = {{"Ao", "Ken"}, {"Sato", "Jo"}};
    south.cpuNames_ = {{"Mori", "Ai"}};
    ByteArrayOutputStream os;
    TeamData::Serialize_cpuNames(os);
    north.cpuNames_.Clear();
    south.cpuNames_.Clear();
    ByteArrayInputStream is(os.ToByteArray());
    TeamData::Deserialize_cpuNames(is);
    EXPECT_EQ(north.cpuNames_, (Vector<Array<std::string, 2>>{{"Ao", "Ken"}, {"Sato", "Jo"}}));
    EXPECT_EQ(south.cpuNames_, (Vector<Array<std::string, 2>>{{"Mori", "Ai"}}));
}

// Outside Japanese a talk names the area in English, and the school is blue to the end of the line (with no
// language pack loaded the pattern stands untranslated).
TEST_F(TeamDataTest, InEnglishATalkNamesTheAreaInEnglish) {
    const test::ValueScope<std::atomic<int>> english(Language::language_, Language::ENGLISH);
    TeamData& south = AddSchool(1, SOUTH);
    EXPECT_EQ(south.Get_areaAndName(true, true, true), "Southｴﾘｱの<co=0064ff>S1");
    EXPECT_EQ(south.Get_areaAndName(true, false, true), "SouthｴﾘｱのS1");
}

TEST_F(TeamDataTest, TheAllAreasTheWorldAndTheHomeRowsAreFoundByTheirFlags) {
    AddRows(apdat.areaData_,
            {"4\t全国\t0&0&0&0\t0\t\t0\t0\t1&1&1\tAll\t2", "5\t全国2\t0&0&0&0\t0\t\t0\t0\t1&1&1\tAll\t2"});
    AreaData::Setting();
    EXPECT_EQ(AreaData::data_allArea, &apdat.areaData_[5]);
    EXPECT_EQ(AreaData::data_worldArea, &apdat.areaData_[WORLD]);
    EXPECT_EQ(AreaData::data_userArea, &apdat.areaData_[HOME]);
}

TEST_F(TeamDataTest, NoAreaNeedsMoreThanThirtyTimesTheFame) {
    apdat.areaData_[NORTH].dis_[WORLD] = 20;
    EXPECT_EQ(apdat.areaData_[NORTH].Get_nameValueDisRate_value(apdat.areaData_[WORLD], 10), 300);
}

TEST_F(TeamDataTest, TheEntryListTellsWhichTournamentIsEnteredInWhichMonth) {
    T& practice = AddPractice(100);
    udat.tournamentEntryList_ = {{practice.id_, 1, 7, 10, 0}};
    EXPECT_FALSE(udat.Is_tournamentEntry_tournamentFormal());
    udat.tournamentEntryList_.Add({SUMMER1, 1, 6, 10, 0});
    EXPECT_TRUE(udat.Is_tournamentEntry_tournamentFormal());
    const struct {
        const T* tournament;
        int month;
        bool entered;
    } cases[] = {{&Cup(SUMMER1), -1, true}, {&Cup(SUMMER1), 6, true},   {&Cup(SUMMER1), 7, false},
                 {&practice, 7, true},      {&Cup(AUTUMN1), -1, false}, {&Cup(AUTUMN1), 6, false}};
    for (const auto& c : cases)
        EXPECT_EQ(udat.IsAlreadyEntry_tournament(*c.tournament, c.month), c.entered)
            << c.tournament->id_ << " " << c.month;
}

TEST_F(TeamDataTest, AStadiumRowReadsEveryColumnInItsPlace) {
    const StadiumData stadium("3\tDome\t5\t2\t1\t4");
    EXPECT_EQ((Array{stadium.id_, stadium.fileNameId_, stadium.drawPattern_, stadium.groundPatternId_,
                     stadium.flag_}),
              (Array{3, 5, 2, 1, 4}));
    EXPECT_EQ(stadium.name_, "Dome");
}

// The batting rank is that of the starters' mean of meet and power.
TEST_F(TeamDataTest, TheBattingRankIsThatOfTheMeanOfMeetAndPower) {
    for (PlayerData* player : AddMembers(9)) {
        player->paramStatus_[PlayerData::PARAM_STATUS_01_MEAT] = 300;
        player->paramStatus_[PlayerData::PARAM_STATUS_02_POWER] = 40;
    }
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGRANK), 3);
}

// Levels by position: pitcher, catcher, the four infielders and the three outfielders. The mean level
// (p + c + (i / 4 + o) / 3) / 4 is 19, just inside rank 5, or 18 in rank 4, and the groups' means follow.
TEST_F(TeamDataTest, TheDefenceRankWeighsPitcherCatcherInfieldAndOutfield) {
    const Vector<PlayerData*> nine = AddMembers(9);
    const struct {
        Array<int, 9> levels;
        int rank;
    } cases[] = {{{20, 10, 4, 4, 4, 4, 44, 45, 45}, 5},
                 {{10, 64, 5, 5, 5, 5, 1, 1, 1}, 5},
                 {{20, 10, 4, 4, 4, 4, 44, 44, 45}, 4}};
    for (const auto& c : cases) {
        for (PlayerData* player : nine) {
            const int position = player->Get_deffenceId();
            player->Set_lv(PlayerData::Get_lvParamId_fromDeffenceId(position), c.levels[position]);
            player->Set_lv(PlayerData::LVPARAMIDX_BATTER, position + 1);
        }
        EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_DEFFENCE_RANK), c.rank)
            << c.levels[0] << ", " << c.levels[1];
    }
    const auto mean = [&](int kind) {
        return udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_LV, kind);
    };
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_BATTER), 5);
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_DE_PITCHER), 20);
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_DE_CATCHER), 10);
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_DE_INFIELD), 4);
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_DE_OUTFIELD), 44);
    udat.startMemberData_deffence_[GameManager::POSITION_PITCHER] = nullptr;
    EXPECT_EQ(mean(PlayerData::LVPARAMIDX_DE_PITCHER), 1) << "nobody pitches";
}

// The mean defence level is eased towards 1000 at level 54 and ranked by the bands 30, 80, 170, 310, 510
// and 780: the first level of each rank, and the last of the one below. Pitcher and catcher carry it here.
TEST_F(TeamDataTest, EachDefenceRankBeginsAtItsOwnMeanLevel) {
    const Vector<PlayerData*> nine = AddMembers(9);
    const struct {
        int level, rank;
    } cases[] = {{0, 0},  {1, 0},  {2, 1},  {3, 2},  {5, 2},  {6, 3},
                 {10, 3}, {11, 4}, {18, 4}, {19, 5}, {32, 5}, {33, 6}};
    for (const auto& c : cases) {
        for (PlayerData* player : nine) {
            const int position = player->Get_deffenceId();
            const bool carries =
                position == GameManager::POSITION_PITCHER || position == GameManager::POSITION_CATCHER;
            player->Set_lv(PlayerData::Get_lvParamId_fromDeffenceId(position), carries ? 2 * c.level : 0);
        }
        EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_DEFFENCE_RANK), c.rank)
            << c.level;
    }
}

// The pitching rank is that of the whole mean of three parameters, met at each band's edge.
TEST_F(TeamDataTest, EachPitchingRankBeginsWhereTheMeanReachesItsBand) {
    AddMembers(9);
    PlayerData& pitcher = *udat.Get_pitcherData();
    const struct {
        int speed, control, breaking, rank;
    } cases[] = {{30, 30, 29, 0},    {30, 30, 30, 1},    {80, 80, 79, 1},    {80, 80, 80, 2},
                 {170, 170, 169, 2}, {170, 170, 170, 3}, {310, 310, 309, 3}, {310, 310, 310, 4},
                 {510, 510, 509, 4}, {510, 510, 510, 5}, {780, 780, 779, 5}, {780, 780, 780, 6}};
    for (const auto& c : cases) {
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = c.speed;
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_05_CONTROL] = c.control;
        pitcher.paramStatus_[PlayerData::PARAM_STATUS_06_BREAKINGBALL] = c.breaking;
        EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_PITCHER_RANK), c.rank)
            << c.speed << ", " << c.breaking;
    }
}

// The other figures of the summary: runs batted in, the batting average from a single at-bat on, and the
// pitching rank of the mean of ball speed, control and breaking ball; an unknown figure is 0.
TEST_F(TeamDataTest, TheSummaryCountsRunsAveragesAndRanksThePitcher) {
    const Vector<PlayerData*> nine = AddMembers(9);
    for (PlayerData* player : nine) {
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_GETSCORE, 2);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 1);
    }
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_BATTINGSCORE), 18);
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_HR), 9);
    nine[4]->Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 1);
    nine[4]->Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, 1);
    EXPECT_FLOAT_EQ(udat.Get_teamParam_battingRate(), 1);

    PlayerData& pitcher = *udat.Get_pitcherData();
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_04_BALLSPEED] = 300;
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_05_CONTROL] = 200;
    pitcher.paramStatus_[PlayerData::PARAM_STATUS_06_BREAKINGBALL] = 100;
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_PITCHER_RANK), 3);
    EXPECT_EQ(udat.Get_teamParam_matchInfo(99), 0);
}

// A club of seven leaves two places of the order empty; they add nothing and count for nobody.
TEST_F(TeamDataTest, TheSummarySkipsTheEmptyPlacesOfTheOrder) {
    const Vector<PlayerData*> seven = AddMembers(7);
    ASSERT_EQ(std::count(udat.startMemberData_order_.begin(), udat.startMemberData_order_.end(), nullptr), 2);
    for (PlayerData* player : seven) {
        player->Set_lv(PlayerData::LVPARAMIDX_BATTER, 3);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_HOMERUNNUM, 2);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 4);
        player->Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, 1);
    }
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_BATTING_HR), 14);
    EXPECT_EQ(udat.Get_teamParam_matchInfo(UserData::TEAMPARAM_MATCHINFO_LV, PlayerData::LVPARAMIDX_BATTER),
              3);
    EXPECT_FLOAT_EQ(udat.Get_teamParam_battingRate(), 0.25f);
}

}  // namespace
}  // namespace game
