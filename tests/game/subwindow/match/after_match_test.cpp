// The chain of result screens.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "framework/graphics/drawn_texts.h"
#include "framework/text/language.h"
#include "game/state/players/name_data.h"
#include "game/state/tournaments/area_data.h"
#include "game/state/tournaments/trophy_data.h"
#include "game/subwindow/match/match_kit.h"
#include "game/subwindow/match/match_screens.h"
#include "resources/common.h"
#include "tests/game/subwindow/match/match_window_fixture.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/game_fixture.h"

namespace game {
namespace {

// Follows the screens shown after a match, from the victory and the score through trophies, prize
// and experience to the batters and the bracket, and checks the layout of the bonus word and the
// trophy figures. The window tests start from a 3 to 1 win, open one screen, and then tap or wait
// until another type is on top of the stack. A screen that ends is replaced by the next, and what
// it pays is written to the user's data, the opposing team and the members. Several tests check
// the moment of payment, since taps may shorten a screen but must not skip or repeat what it pays.
class BonusWord : public GameTest {
protected:
    // The language is static and would outlast the test, so both settings go back to English.
    ~BonusWord() override { Language::language_ = Language::priorityLanguage_ = Language::ENGLISH; }
};

// A bonus of the experience screen that comes to nothing shows a word centred over its icon, which ran out of
// the bonus box and over the next icon.
TEST_F(BonusWord, StandsInsideTheBonusBoxAndClearOfTheNextOfUpToThreeIcons) {
    // From the middle of the view: the box's rounded edges are the columns 72 and 121; a row of n bonuses,
    // at most five, has its icons from 76, 14 apart for up to three, 11 for four and 8 for five; the word
    // stands centred 5 right of an icon's left.
    constexpr int BOX_LEFT = 72, BOX_RIGHT = 121, FIRST_ICON = 76, MOST_BONUSES = 5;
    const auto spacing = [](int n) { return n <= 3 ? 14 : n == 4 ? 11 : 8; };
    for (const int language : {Language::JAPANESE, Language::ENGLISH}) {
        // The language is set before the pack is loaded, so that the word is measured as drawn for
        // that language.
        Language::language_ = Language::priorityLanguage_ = language;
        LoadShippedPack(AppData::RSRES_COM);
        const Image& word = Require(window_kit::CommonPack().GetImage(RESCOM_IMG_SUKA));
        for (int n = 1; n <= MOST_BONUSES; ++n) {
            for (int i = 0; i < n; ++i) {
                const int icon = FIRST_ICON + spacing(n) * i;
                // The last icon of four is the tightest: it stands at 76 + 33 = 109, so a word 14
                // wide covers 107 to 120, and one 15 wide would reach the edge at 121.
                const int left = icon - word.GetWidth() / 2 + 5, right = left + word.GetWidth() - 1;
                EXPECT_GT(left, BOX_LEFT) << language << ": bonus " << i << " of " << n;
                EXPECT_LT(right, BOX_RIGHT) << language << ": bonus " << i << " of " << n;
                // Rows of four or five have their icons closer together, so there the word only
                // has to stay inside the box.
                if (n <= 3 && i + 1 < n) EXPECT_LT(right, icon + spacing(n)) << language << ": next to " << i;
            }
        }
    }
}

class Results : public MatchWindowTest {
protected:
    // The hero team is a static pointer, so it is set to this test's own row, and the score makes
    // the club the winner.
    Results() {
        TeamData::data_heroTeamData = &apdat.teamData_[0];
        SetScore(3, 1);
    }
};

// The three additions of a trophy hop up one after the other, 17 pixels apart, each standing a pixel below
// its row's top over a rule 12 pixels below that top: whatever the height of the figures, one rising never
// comes down over the one above nor onto the rule under it, and each hops when figures leave room for it.
TEST(TrophyAdditions, HopClearOfTheRowAboveAndItsRule) {
    constexpr int ROW_PITCH = 17, ADDITION_DY = 1, RULE_DY = 12, ROWS = 3, FRAMES = 32;
    // With the row above at rest, a figure of height h leaves room for a lift below 17 - h: 3 for
    // 13 and none for 16. The rule allows at most 4, since 18 - 4 = 14 is the first place below
    // 13, so shorter figures also stop at 4.
    const struct { int figures, peak; } cases[] = {{7, 4}, {10, 4}, {12, 4}, {13, 3}, {16, 0}};
    for (const auto& c : cases) {
        int peak = 0;
        for (int count = 0; count < FRAMES; ++count) {
            for (int row = 0; row + 1 < ROWS; ++row) {
                const int top = ROW_PITCH * row + ADDITION_DY - TrophyAdditionLift(row, count, c.figures);
                const int nextTop =
                    ROW_PITCH * (row + 1) + ADDITION_DY - TrophyAdditionLift(row + 1, count, c.figures);
                EXPECT_GT(nextTop, top + c.figures) << c.figures << " " << count << " " << row;
                EXPECT_GT(nextTop, ROW_PITCH * row + RULE_DY + 1) << c.figures << " " << count << " " << row;
                peak = std::max(peak, TrophyAdditionLift(row, count, c.figures));
            }
        }
        EXPECT_EQ(peak, c.peak) << c.figures;
    }
}

class BonusDrawing : public GlScreenTest, public Results {
protected:
    // The packs have consecutive ids, which lets one loop load the range without the map. The
    // recording of drawn texts is switched on for the test to read the figures' places.
    BonusDrawing() {
        for (int rsId = AppData::RSRES_RODOVOVI; rsId <= AppData::RSRES_RODOVOVI_EVENT; ++rsId) {
            if (rsId != AppData::RSRES_RODOVOVI_MAP) LoadShippedPack(rsId);
        }
        LoadShippedPack(AppData::RSRES_COM);
        framework::DrawnTexts::SetEnabled(true);
    }
    // The recording is a global switch, so it is turned off again for the tests that follow.
    ~BonusDrawing() override { framework::DrawnTexts::SetEnabled(false); }
};

// A trophy's additions come up by rows, 6 frames apart, each rising 4 above its place, a pixel below its
// row's top, and landing there; they stay once the trophy has paid.
TEST_F(BonusDrawing, ATrophysAdditionsComeUpRowByRowAndLandInTheirRows) {
    AddRow(apdat.areaData_).dis_ = {0};
    AreaData::data_userArea = AreaData::data_allArea = &apdat.areaData_[0];
    TrophyData& trophy = AddRow(apdat.trophyData_);
    trophy.termType_ = TrophyData::TERMTYPE_60_TEAM_WIN;
    // Celebrated by no one, so that the figures drawn are the card's.
    trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, 0, TrophyData::GLADPSELECTMETHOD_MATCHJOIN};
    // All three bonuses differ from zero, one of them negative, so each of the three rows has an
    // addition to show.
    trophy.bonus_ = {5, -3, 2};
    trophy.playerTrophyInfo_ = {TrophyData::PLAYERTROPHYINFOTYPE_TEAM, 0};
    Assist() = 40;
    const auto window = Open(SubForm::TYPE_FINISHMATCH_02_BONUS);
    ASSERT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_02_BONUS);
    constexpr int ROWS = 3, FIRST_REST = 137, ROW_PITCH = 17, LIFT = 4, ROW_DELAY = 6;
    struct Seen {
        // A first frame of -1 means not seen yet. Smaller y is higher on the screen, so the
        // highest place starts from a value beyond the figures' rows and is lowered by std::min.
        int first = -1, highest = 1000, last = 0;
    };
    std::array<Seen, ROWS> rows;
    // Painting comes before the update, so the opening frame is looked at too. The loop ends early
    // if the window moves on.
    for (int frame = 0; frame < 140 && TopType() == SubForm::TYPE_FINISHMATCH_02_BONUS; ++frame) {
        Paint([&](Graphics& g) { window->Draw(g); });
        for (const framework::DrawnText& figure : framework::DrawnTexts::LastFigures()) {
            // The additions stand about 54 right of the middle, the totals end 13 right of it.
            if (figure.x < match_kit::ViewCenter() + 30) continue;
            const int y = static_cast<int>(std::lround(figure.y));
            // A figure of the first row lies between 133 at its highest and 137 at rest, and both
            // give row 0; 150 and 154 give row 1. Adding a pitch and taking 1 off afterwards makes
            // 132 come out as -1, where plain integer division would round it to row 0.
            const int row = (y - FIRST_REST + LIFT + ROW_PITCH) / ROW_PITCH - 1;
            ASSERT_TRUE(row >= 0 && row < ROWS) << y;
            Seen& seen = rows[row];
            if (seen.first < 0) seen.first = frame;
            seen.highest = std::min(seen.highest, y);
            // Overwritten in each frame, so what remains is the place where the figure came to
            // rest.
            seen.last = y;
        }
        Wait(1);
    }
    ASSERT_GE(rows[0].first, 0) << "the additions were shown";
    for (int row = 0; row < ROWS; ++row) {
        // Measured from the first row's own start, so the test does not depend on how long the
        // screen waits before the trophy.
        EXPECT_EQ(rows[row].first, rows[0].first + ROW_DELAY * row) << row;
        EXPECT_EQ(rows[row].highest, FIRST_REST + ROW_PITCH * row - LIFT) << row;
        EXPECT_EQ(rows[row].last, FIRST_REST + ROW_PITCH * row) << row;
    }
}

TEST_F(Results, OnlyAWonFinalOfATournamentOpensTheVictory) {
    // Rounds count from 0, so round 2 of 3 is the final. An earlier round, a loss and a draw go to
    // the plain result, and so does a tournament of a single round, although its only round is
    // also the last.
    const struct {
        int club, opponents, rounds, round, type;
    } cases[] = {
        {3, 1, 3, 2, SubForm::TYPE_FINISHMATCH_00_VICTORY},
        {3, 1, 3, 1, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH},
        {1, 3, 3, 2, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH},
        {2, 2, 3, 2, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH},
        {3, 1, 1, 0, SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH},
    };
    for (const auto& c : cases) {
        SetScore(c.club, c.opponents);
        tournament.tournamentRoundNum_ = c.rounds;
        // One opponent for each round, so that the list covers whichever round the case sets.
        tournament.matchTeamData_ = Vector<TeamData*>::Filled(c.rounds, &opponent);
        tournament.paramI_[TournamentData::PARAMI_ROUND] = c.round;
        match.Push_matchResultWindow();
        // The pushed window is on top only once the stack has carried out its pending work, so the
        // type is read after this.
        forms.ExecuteInitAndFinish();
        EXPECT_EQ(TopType(), c.type) << &c - cases;
        // The window is taken off again, so that each case starts from the same stack.
        forms.formStack_.RemoveElementAt(forms.formStack_.Size() - 1);
    }
}

TEST_F(Results, TheVictoryPlaysToTheEndHoweverOneTapsAndHandsOverWithItsFanfare) {
    const int below = forms.GetFormsNum();
    Open(SubForm::TYPE_FINISHMATCH_00_VICTORY);
    int updates = 0;
    // The limit of 400 is far above the longest run expected below and only keeps a stuck screen
    // from looping for good.
    while (updates < 400 && TopType() == SubForm::TYPE_FINISHMATCH_00_VICTORY) {
        Press({DECIDE});
        // One Press takes two updates.
        updates += 2;
    }
    // Fade 12, wait 10, the run in, wait 10, three tosses of 25, the logo 20 and a wait of 10. The coach
    // starts 10 late and each of the other ten at most one frame after the one before; a run takes 15 to 25.
    EXPECT_GE(updates, 12 + 10 + (10 + 15) + 10 + 75 + 20 + 10);
    // The bounds come to 162 and 184. The last 2 are there because the press that ends the screen
    // is counted whole.
    EXPECT_LE(updates, 12 + 10 + (10 + 10 + 25) + 10 + 75 + 20 + 10 + 2);
    ASSERT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    EXPECT_EQ(window_kit::TopWindow()->value1_, 1) << "the victory fanfare goes on playing";
    // One window more than before it opened: the result has taken the victory's place and does not
    // lie on top of it.
    EXPECT_EQ(forms.GetFormsNum(), below + 1);
}

TEST_F(Results, TheResultGoesOnWithTheVictoryFanfareAndOnlyStartsItAfterAnOrdinaryWin) {
    apdat.resSound_ = CountedSounds();
    // The starts add up over the test, so the second fanfare shows as 2, not 1.
    const auto fanfare = [&] { return Counted(*apdat.resSound_, RESSOUND_SND_SE_FANFARE_MAE).starts; };
    const auto tune = [&] { return Counted(*apdat.resSound_, RESSOUND_SND_BGM_FANFARE_USHIRO).starts; };
    Open(SubForm::TYPE_FINISHMATCH_00_VICTORY);
    Wait(1);
    EXPECT_EQ(fanfare(), 1);
    TapUntil(SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    Wait(40);
    EXPECT_EQ(fanfare(), 1) << "the result does not start the fanfare again";
    // Once the fanfare has played out, the tune that follows it starts, and only once.
    Counted(*apdat.resSound_, RESSOUND_SND_SE_FANFARE_MAE).Stop();
    // The tune begins within these updates, and the count of 1 shows that it is not started again
    // in each of them.
    Wait(10);
    EXPECT_EQ(tune(), 1);
    // Takes the first result off, so that the next one opens without a victory before it.
    forms.formStack_.SetSize(forms.GetFormsNum() - 1);

    Open(SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    Wait(40);
    EXPECT_EQ(fanfare(), 2) << "an ordinary win has the fanfare start with the result";
}

TEST_F(Results, TheScoreIgnoresBackAndIsRecordedOnce) {
    Open(SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    // Long enough for the score to have been shown, so that Back is tried on a screen that could
    // be left.
    Wait(70);
    Press({BACK});
    ASSERT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    // The win is written on leaving the screen, not on opening it, so nothing is recorded yet.
    EXPECT_EQ(opponent.paramI_[TeamData::PARAMI_USER_WINNUM], 0);
    // Without trophies the chain passes over both the trophies and the prize and goes straight to
    // the experience.
    Press({DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_04_EXP) << "there are no trophies to show";
    EXPECT_EQ(opponent.paramI_[TeamData::PARAMI_USER_WINNUM], 1);
}

TEST_F(Results, TheOpponentsKeepTheNamesTheMatchGaveThem) {
    NameData& names = AddRow(apdat.nameData_);
    // With fifty of each name, a second draw would hardly give the whole team the same names
    // again.
    for (int i = 0; i < 50; ++i) {
        names.name1_.Add("Family" + std::to_string(i));
        names.name2_.Add("Given" + std::to_string(i));
    }
    opponent.nameDataId_ = names.id_;
    opponent.faceImgDataIds_ = Vector<int>::Filled(Team::PLAYER_NUM);
    // The list is static and may hold players of an earlier test, so it is emptied and filled with
    // the fielding team of this match.
    PlayerData::cpuDataList.Clear();
    for (const auto& figure : Fielding().playerList_) PlayerData::cpuDataList.Add(figure->GetPlayerData());
    udat.Set_cpuImg(opponent);
    // The names are copied as text before the window opens, so a player renamed by it would differ
    // from his copy.
    Vector<std::string> named;
    for (const PlayerData* player : PlayerData::cpuDataList) named.Add(player->GetFullName());

    Open(SubForm::TYPE_FINISHMATCH_01_RESULT_MATCH);
    for (int i = 0; i < named.Size(); ++i)
        EXPECT_EQ(PlayerData::cpuDataList[i]->GetFullName(), named[i]) << i;
}

TEST_F(Results, EveryTrophyIsPaidOnceAndMarkedAndThenComesThePrize) {
    AddRow(apdat.areaData_).dis_ = {0};
    AreaData::data_userArea = &apdat.areaData_[0];
    // Two trophies with different bonuses, so that leaving one out or paying one twice changes the
    // sum.
    for (const int fans : {40, 7}) {
        TrophyData& trophy = AddRow(apdat.trophyData_);
        trophy.termType_ = TrophyData::TERMTYPE_60_TEAM_WIN;
        trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, Team::PLAYER_NUM,
                         TrophyData::GLADPSELECTMETHOD_MATCHJOIN};
        trophy.bonus_ = {fans, 0, 0};
        trophy.playerTrophyInfo_ = {TrophyData::PLAYERTROPHYINFOTYPE_TEAM, 0};
    }
    Open(SubForm::TYPE_FINISHMATCH_02_BONUS);
    // A copy taken while the trophies are still on show, to compare with once the window has gone.
    const auto earned = TrophyData::trophyAchiveList;
    ASSERT_EQ(earned.Size(), 2);

    TapUntil(SubForm::TYPE_FINISHMATCH_03_MATCHBONUS);
    // Compared with the additions recorded for each trophy as earned, and not with the 40 and 7 of
    // the rows.
    EXPECT_EQ(udat.Get_teamParam(UserData::TEAMPARAMID_FAN), earned[0].add[0] + earned[1].add[0]);
    EXPECT_TRUE(Member(3).Check_archiveTrophy(0) && Member(3).Check_archiveTrophy(1));
}

TEST_F(Results, ExperienceIsPaidAPageAtATimeHoweverFastOneTaps) {
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 100;
    // A copy, so the experience is added here without touching the member that the screen will
    // pay.
    PlayerData expected = Member(0);
    expected.Add_exp(PlayerData::LVPARAMIDX_BATTER, Member(0).Get_matchExp(SubForm::MATCHRESULT_WON));
    const auto batting = [](const PlayerData& student) {
        return student.lvParam_[PlayerData::LVPARAMIDX_BATTER];
    };
    const auto unpaid = batting(Member(8));
    // Without this the checks below could pass with no experience given at all.
    ASSERT_NE(batting(expected), unpaid);

    const auto window = Open(SubForm::TYPE_FINISHMATCH_04_EXP);
    // Taps as fast as possible until the second page comes up. The first page holds slots 0 to 5,
    // so slot 6 must still be unpaid.
    for (int taps = 0; taps < 100 && window->page_ == 0; ++taps) Press({DECIDE});
    // Nothing is left to count up, although the taps cut the meters short.
    EXPECT_EQ(Member(5).workI_[PlayerData::WORKI_FMEXP_IDX_01_ADD_EXP_CAL], 0);
    EXPECT_EQ(batting(Member(5)), batting(expected));
    EXPECT_EQ(batting(Member(6)), unpaid);

    TapUntil(SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER);
    // Slot 0 is looked at again to show that finishing the second page does not pay the first one
    // twice.
    for (const int slot : {0, 8}) EXPECT_EQ(batting(Member(slot)), batting(expected)) << slot;
}

// The meter of the experience screen ends on the level and experience that the student is paid, and counts
// the levels gained on the way.
TEST_F(Results, TheExperienceMeterEndsOnWhatThePageIsPaidAndCountsItsLevels) {
    using P = PlayerData;
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 100;
    PlayerData& student = Member(5);
    const int level = student.Get_lv(P::LVPARAMIDX_BATTER);
    // One point short of the next level, so whatever experience the match gives is bound to raise
    // it.
    student.lvParam_[P::LVPARAMIDX_BATTER][P::LVPARAMIDX2_EXP] = P::Get_nextLvUpExp(level) - 1;
    const auto window = Open(SubForm::TYPE_FINISHMATCH_04_EXP);
    ASSERT_GT(student.workI_[P::WORKI_FMEXP_IDX_00_ADD_EXP], 0);
    for (int taps = 0; taps < 100 && window->page_ == 0; ++taps) Press({DECIDE});

    ASSERT_GT(student.Get_lv(P::LVPARAMIDX_BATTER), level);
    EXPECT_EQ(student.workI_[P::WORKI_FMEXP_IDX_02_EXP], student.Get_exp(P::LVPARAMIDX_BATTER));
    EXPECT_EQ(student.workI_[P::WORKI_FMEXP_IDX_03_LV], student.Get_lv(P::LVPARAMIDX_BATTER));
    // The meter's own count of levels has to match the difference in the paid level, even when
    // taps end it early.
    EXPECT_EQ(student.workI_[P::WORKI_FMEXP_IDX_04_LVUPNUM], student.Get_lv(P::LVPARAMIDX_BATTER) - level);
}

TEST_F(Results, EachOutsLuckyDipIsPaidWithItsPageAndSupportStopsAtItsMost) {
    using P = PlayerData;
    for (int i = 0; i < 2; ++i) AddRow(apdat.itemData_);
    // One below the most, while the first page holds two dips of support, so only one of them can
    // still count.
    Assist() = udat.Get_teamParamAssist_max() - 1;
    const auto window = Open(SubForm::TYPE_FINISHMATCH_04_EXP);
    // The last number picks the item's row for an item and the kind of points for research.
    const auto dip = [](int kind, int value) { return Vector<int>{P::FMEXPSTATE_BONTAI, 1, kind, value}; };
    // Done after opening, so that only the dips written here are left and the sums below can be
    // exact.
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) Member(slot).workList_.Clear();
    Member(0).workList_ = {dip(P::FMEXPITEMID_ASSIST, 0), dip(P::FMEXPITEMID_ITEM, 1),
                           dip(P::FMEXPITEMID_RESEARCHP, 2), dip(P::FMEXPITEMID_NONE, 0)};
    Member(5).workList_ = {dip(P::FMEXPITEMID_ASSIST, 0), dip(P::FMEXPITEMID_RESEARCHP, 2),
                           dip(P::FMEXPITEMID_RESEARCHP, 0), dip(P::FMEXPITEMID_ITEM, 1)};
    // On the second page, so not paid with the first.
    Member(6).workList_ = {dip(P::FMEXPITEMID_ITEM, 0)};
    const auto stock = [&](int item) { return apdat.itemData_[item].paramI_[ItemData::PARAMI_HAVENUM]; };
    const Array<int, 3> stockBefore{stock(0), stock(1), stock(2)};
    const auto researchBefore = udat.researchPoint_;

    for (int taps = 0; taps < 100 && window->page_ == 0; ++taps) Press({DECIDE});
    EXPECT_EQ(Assist(), udat.Get_teamParamAssist_max());
    // Item 1 comes once from slot 0 and once from slot 5. Item 0 is unchanged, as its dip belongs
    // to the second page.
    EXPECT_EQ((Array{stock(0), stock(1), stock(2)}),
              (Array{stockBefore[0], stockBefore[1] + 2, stockBefore[2]}));
    auto research = researchBefore;
    // Kind 2 comes up in both members' dips and kind 0 only in the second's.
    research[2] += 2;
    research[0] += 1;
    EXPECT_EQ(udat.researchPoint_, research);
}

TEST_F(Results, FullEnergyScalesTheExperienceOfThoseWhoHaveIt) {
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 100;
    SkillData& fullEnergy = AddRow(apdat.skillData_);
    fullEnergy.effType_ = SkillData::EFFTYPE_PERSONAL_FULL_ENERGY;
    fullEnergy.effValue_ = 150;
    Member(2).skillSlot_[1] = fullEnergy.id_;
    const int plain = Member(3).Get_matchExp(SubForm::MATCHRESULT_WON);
    // The match experience itself leaves the skill out; the scaling is added when the window
    // opens.
    ASSERT_EQ(Member(2).Get_matchExp(SubForm::MATCHRESULT_WON), plain);
    // With 1 point the 150 percent would round back down to 1 and prove nothing.
    ASSERT_GT(plain, 1);

    Open(SubForm::TYPE_FINISHMATCH_04_EXP);
    EXPECT_EQ(Member(2).workI_[PlayerData::WORKI_FMEXP_IDX_00_ADD_EXP], plain * 150 / 100);
    EXPECT_EQ(Member(3).workI_[PlayerData::WORKI_FMEXP_IDX_00_ADD_EXP], plain);
}

TEST_F(Results, ATapInTheLastWaitOfThePrizeOrTheTrophiesGoesOnAtOnce) {
    AddRow(apdat.areaData_).dis_ = {0};
    AreaData::data_userArea = &apdat.areaData_[0];
    TrophyData& trophy = AddRow(apdat.trophyData_);
    trophy.termType_ = TrophyData::TERMTYPE_60_TEAM_WIN;
    trophy.gladP_ = {TrophyData::GLADTYPE_CHEER, Team::PLAYER_NUM, TrophyData::GLADPSELECTMETHOD_MATCHJOIN};
    trophy.bonus_ = {5, 0, 0};
    trophy.playerTrophyInfo_ = {TrophyData::PLAYERTROPHYINFOTYPE_TEAM, 0};
    // Each case stops one update into the last wait of 10, after 25 updates for the prize and 132
    // for the trophies, so the window must still be up when the tap comes.
    const struct {
        int type;
        /// Updates into the last wait: the prize waits 10 and 14, the trophies wait 10 and play one trophy's
        /// 121 frames; the last waits 10.
        int updates;
        int next;
    } cases[] = {
        {SubForm::TYPE_FINISHMATCH_03_MATCHBONUS, 10 + 14 + 1, SubForm::TYPE_FINISHMATCH_04_EXP},
        {SubForm::TYPE_FINISHMATCH_02_BONUS, 10 + 121 + 1, SubForm::TYPE_FINISHMATCH_03_MATCHBONUS},
    };
    for (const auto& c : cases) {
        Open(c.type);
        Wait(c.updates);
        ASSERT_EQ(TopType(), c.type);
        Press({DECIDE});
        EXPECT_EQ(TopType(), c.next) << c.type;
        // The tap has put the next screen in the place of this one, so taking one window off
        // restores the stack for the next case.
        forms.formStack_.SetSize(forms.GetFormsNum() - 1);
    }
}

TEST_F(Results, TheTapThatEndsAPagesLastWaitPaysIt) {
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 100;
    // A copy of the level and experience, to tell paid from unpaid.
    const auto unpaid = Member(0).lvParam_[0];
    Open(SubForm::TYPE_FINISHMATCH_04_EXP);
    // Opening fills in the members' dips, so they are cleared afterwards, which leaves that state
    // with nothing to open.
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) Member(slot).workList_.Clear();
    // Each tap ends one state of the page: five waits and the meters, and the lucky dips, which have nothing
    // to open; the seventh ends the last wait and pays.
    for (int taps = 0; taps < 6; ++taps) Press({DECIDE});
    // The meters have run by now, yet nothing is written: payment belongs to the end of the page.
    EXPECT_EQ(Member(0).lvParam_[0], unpaid);
    Press({DECIDE});
    EXPECT_NE(Member(0).lvParam_[0], unpaid);
}

TEST_F(Results, TheBattersViewIsKeptAndAHastyTapOnlyEndsTheWait) {
    // Several rounds, so that there is a bracket to go on to at the end.
    tournament.tournamentRoundNum_ = 3;
    Open(SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER);
    Press({Canvas::KEY_SOFT1, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER);
    // The soft key's choice is stored in the user's data, and the tap that followed it only ended
    // the wait.
    EXPECT_EQ(udat.paramI_[UserData::PARAMI_FINISHMATCH_BATTERRESULT], 1);
    Press({DECIDE, DECIDE, DECIDE});
    EXPECT_EQ(TopType(), SubForm::TYPE_FINISHMATCH_065_TOURNAMENT_RESULT) << "the bracket goes on";
}

TEST_F(Results, TheUpAndDownKeysScrollTheBattersAndThePitchersAsFarAsTheirListsGo) {
    Team& team = GameManager::GetInstance().Get_userTeam();
    // The lists are filled by hand, so that both have more rows than fit on their page.
    team.joinBatterDataList_.Clear();
    team.joinPitcherDataList_.Clear();
    for (int slot = 0; slot < Team::PLAYER_NUM; ++slot) team.joinBatterDataList_.Add(&Member(slot));
    for (int slot = 0; slot < 5; ++slot) team.joinPitcherDataList_.Add(&Member(slot));
    const struct {
        int type, rows, shown;
    } cases[] = {
        {SubForm::TYPE_FINISHMATCH_05_RESULT_BATTER,
         GameManager::GetInstance().Get_myTeam_joinBatterDataList().Size() + 1, 5},
        {SubForm::TYPE_FINISHMATCH_06_RESULT_PITCHER,
         GameManager::GetInstance().Get_myTeam_joinPitcherDataList().Size(), 3},
    };
    for (const auto& c : cases) {
        // At least two steps of scrolling, so that the first Down does not already reach the end.
        ASSERT_GT(c.rows, c.shown + 1) << c.type;
        const auto window = Open(c.type);
        Press({Canvas::KEY_DOWN});
        EXPECT_EQ(window->scrollValue_, 1) << c.type;
        // More presses than there are steps, so the scroll has to stop by itself: 5 pitchers with
        // 3 shown stop at 2.
        for (int i = 0; i < c.rows; ++i) Press({Canvas::KEY_DOWN});
        EXPECT_EQ(window->scrollValue_, c.rows - c.shown) << c.type << ": the last row ends the page";
        for (int i = 0; i < c.rows; ++i) Press({Canvas::KEY_UP});
        EXPECT_EQ(window->scrollValue_, 0) << c.type;
        EXPECT_EQ(TopType(), c.type) << "scrolling leaves the page open";
        forms.Pop();
    }
}

}  // namespace
}  // namespace game
