/*
 * Checks the opening of a match: how the stands fill, how the camera flies around the stadium, how
 * one state hands on to the next, and how the day's figures and the balls are set up. The crowd
 * tests write fans, strength and following into shared data, call FillStands many times because it
 * draws at random, and compare the results with ranges worked out by hand. The fly-around tests
 * enter a state first and then set its frame count before they update or draw. Two further
 * fixtures run the first step on the shipped game and read a painted pixel to measure the fade.
 */
#include "game/match/match_rules.h"
#include "game/shell/form_manager.h"
#include "game/state/facilities/school_point_lv_up_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/subwindow/core/sub_form.h"
#include "game/ui/chara_face_seb_data.h"
#include "game/ui/game_view.h"
#include "game/world/game_camera.h"
#include "game/world/school/school_manager.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/counted_sound.h"
#include "tests/support/game/rules_fixture.h"

namespace game {
namespace {

using MatchManager = RulesTest;

// With no fans the club still draws about 20, and a spread of a tenth gives 18 to 21. The
// opponents spread by a fifth of their following: 100 gives 80 to 119, while a fifth of 4 is less
// than one spectator, so 4 stays exactly 4.
TEST_F(MatchManager, TheCrowdsSpreadAroundWhatTheSidesDraw) {
    const struct { int following, fewest, most; } cases[] = {{100, 80, 119}, {4, 4, 4}, {0, 0, 0}};
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 0;
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 500;
    for (const auto& c : cases) {
        for (int draw = 0; draw < 50; ++draw) {
            // Set again for each draw, because FillStands writes the grown following back. Without
            // this a following of 4 would start the second draw at 24.
            opponent.paramI_[TeamData::PARAMI_BASE_CUSTOMERNUM] = c.following;
            rules::FillStands(match, opponent);
            const int ours = match.paramI_[Match::PARAMI_CUSTOMERNUM1];
            const int theirs = match.paramI_[Match::PARAMI_CUSTOMERNUM2];
            ASSERT_GE(ours, 18);
            ASSERT_LE(ours, 21);
            ASSERT_GE(theirs, c.fewest) << c.following;
            ASSERT_LE(theirs, c.most) << c.following;
            // Outnumbered, the school brings at least 20 more next time.
            const int grown = theirs < ours ? std::max(theirs / 5, 20) : 0;
            // At 100 the opponents outnumber the club, so nothing is added. At 4 or 0 a fifth
            // comes to 0, so the floor of 20 applies and the following becomes 24 or 20.
            ASSERT_EQ(opponent.paramI_[TeamData::PARAMI_BASE_CUSTOMERNUM], c.following + grown);
        }
    }
}

// The scale on the fans runs from 0.8 at strength 0 to 2.5 at 1000 and is held at those ends
// beyond them. For 1000 fans at full strength that makes 2500, and 0.09 of it is 225, hence 2275
// to 2724; the top value is one short because the draw leaves it out.
TEST_F(MatchManager, TheClubsCrowdGrowsWithTheOpponentsStrengthAndSteadiesWithItsFans) {
    const struct {
        int fans, war, fewest, most;
    } cases[] = {{1000, -1, 728, 871},      // a weak opponent: 0.8 of the fans; 0.09 of spread
                 {1000, 0, 728, 871},       // at no strength the scale starts at 0.8
                 {1000, 1000, 2275, 2724},  // 1.7 more at the strongest
                 {1000, 2000, 2275, 2724},  // and no more above it
                 {10000, 0, 7600, 8399}};   // past 5000 fans the spread stays at 0.05
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = c.fans;
        opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = c.war;
        int fewest = INT32_MAX, most = 0;
        for (int draw = 0; draw < 400; ++draw) {
            rules::FillStands(match, opponent);
            fewest = std::min(fewest, match.paramI_[Match::PARAMI_CUSTOMERNUM1]);
            most = std::max(most, match.paramI_[Match::PARAMI_CUSTOMERNUM1]);
        }
        EXPECT_GE(fewest, c.fewest) << c.fans << " fans, war " << c.war;
        EXPECT_LE(most, c.most) << c.fans << " fans, war " << c.war;
        // The bounds alone would pass for a crowd that did not vary at all. So the range seen must
        // exceed nine tenths of the allowed one: for 728 to 871 that is 143 × 9 / 10, or 128 in
        // whole numbers.
        EXPECT_GT(most - fewest, (c.most - c.fewest) * 9 / 10) << c.fans << " fans, war " << c.war;
    }
}

TEST_F(MatchManager, TheSchoolsAssistAddsOneSpectatorForEveryFivePoints) {
    TenantData& ground = AddRow(apdat.tenantData_);
    // Zeroes the other parameters of the row, so that the 500 of sports is the whole of the
    // school's assist.
    ground.xls_tenantParam_.Fill({0, 0});
    ground.xls_tenantParam_[TenantData::TP_SPORTS] = {500, 500};
    auto facility = std::make_shared<Tenant>();
    facility->param_.ints[Tenant::PARAMI_DATAID] = ground.id_;
    SchoolManager::GetInstance().tenantList_ = {facility};
    ASSERT_EQ(udat.Get_sumAssist(), 500);
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 1000;
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 0;
    // (1000 fans + 500 / 5) × 0.8 = 880, spread by 79 either way.
    int fewest = INT32_MAX, most = 0;
    for (int draw = 0; draw < 400; ++draw) {
        rules::FillStands(match, opponent);
        fewest = std::min(fewest, match.paramI_[Match::PARAMI_CUSTOMERNUM1]);
        most = std::max(most, match.paramI_[Match::PARAMI_CUSTOMERNUM1]);
    }
    // Without the assist the crowd would lie between 728 and 871, so draws would soon fall below
    // this bound.
    EXPECT_GE(fewest, 801);
    EXPECT_LE(most, 958);
    EXPECT_GT(most - fewest, 140);
}

TEST_F(MatchManager, TheFlyAroundHoldsAtHomeSweepsToTheScoreboardAndHoldsThere) {
    Map::scoreBoadWatch_spos_ = {400, 120};
    const Vector3D start = match.Get_cameraInitPos();
    const Vector3D end(400 + 130, 120, 0);
    // Counted from frame 36, the last at the start position: frame 88 is k = 52, half way, and
    // frame 140 is k = 104, the end itself.
    const auto along = [&](int k) {  // k of the sweep's 104 frames
        return Vector3D(start.x_ + k * (end.x_ - start.x_) / 104, start.y_ + k * (end.y_ - start.y_) / 104,
                        0);
    };
    const struct {
        int frame;
        Vector3D camera;
    } cases[] = {{1, start},        {35, start}, {36, start}, {37, along(1)}, {88, along(52)},
                 {139, along(103)}, {140, end},  {199, end},  {214, end}};
    for (const auto& c : cases) {
        match.ChangeState(Match::STATE_P02_STADIUM);
        match.paramI_[Match::PARAMI_STATECNT] = c.frame - 1;  // the update counts the frame first
        match.Update();
        EXPECT_EQ(GameCamera::camera_pos, c.camera) << c.frame;
    }
}

TEST_F(MatchManager, TheSirenSoundsOnceOnTheSweepsSecondFrame) {
    apdat.resSound_ = CountedSounds();
    const CountedSound& siren = Counted(*apdat.resSound_, RESSOUND_SND_SE_SIREN);
    Map::scoreBoadWatch_spos_ = {400, 120};
    match.ChangeState(Match::STATE_P02_STADIUM);
    Vector<int> sounded;
    for (int frame = 1; frame < 216; ++frame) {
        const int before = siren.starts;
        match.Update();
        // Comparing the count before and after one update ties the sound to its frame. Matching
        // the whole list then proves both the moment and that the siren does not repeat within 215
        // frames.
        if (siren.starts != before) sounded.Add(frame);
    }
    EXPECT_EQ(sounded, (Vector<int>{37}));
}

TEST_F(MatchManager, EachStateOfTheMatchsOpeningHandsOnToTheNext) {
    const FormManager& forms = FormManager::GetInstance();
    // The fly-around ends on its 216th frame with the camera home and the introduction open.
    match.ChangeState(Match::STATE_P02_STADIUM);
    // The next update makes the count 215, which still belongs to the fly-around; the one after
    // makes it 216 and changes the state.
    match.paramI_[Match::PARAMI_STATECNT] = 214;
    match.Update();
    EXPECT_TRUE(match.IsState(Match::STATE_P02_STADIUM));
    match.Update();
    EXPECT_TRUE(match.IsState(Match::STATE_P04_PRESTART));
    EXPECT_EQ(GameCamera::camera_pos, match.Get_cameraInitPos());
    ASSERT_EQ(forms.GetFormsNum(), 1);
    const auto introduction = std::dynamic_pointer_cast<SubForm>(forms.GetForm(0));
    ASSERT_TRUE(introduction);
    EXPECT_EQ(introduction->type_, SubForm::TYPE_TOMATCH_02_MATCH);

    // Before play ball the umpires take the field, and the day's figures start from nothing.
    match.refereeList_.Clear();
    // A leftover of 2 hits and an empty umpire list make the work of the next update visible;
    // values that were already right would prove nothing.
    Today(Batter(), PlayerData::MATCHRECORD_HITNUM) = 2;
    match.Update();
    EXPECT_TRUE(match.IsState(Match::STATE_P10_PLAYBALL));
    EXPECT_EQ(match.refereeList_.Size(), Match::BASE_MAX);
    EXPECT_EQ(Today(Batter(), PlayerData::MATCHRECORD_HITNUM), 0);

    // Play ball is called on the first step and play begins on the 40th.
    const auto calling = [&] {
        return std::ranges::count_if(match.refereeList_, [](const auto& umpire) {
            return umpire->refereeP_[Player::REFEREEP_STATE] == Player::REFEREESTATE_CALL &&
                   umpire->refereeP_[Player::REFEREEP_STATEVALUE1] == Player::REFEREECALL_PLAYBALL;
        });
    };
    match.Update();
    EXPECT_GT(calling(), 0);
    for (int step = 2; step < 40; ++step) {
        match.Update();
        ASSERT_TRUE(match.IsState(Match::STATE_P10_PLAYBALL)) << step;
        ASSERT_EQ(match.GetStep(), Match::STEP_MAIN_P000_INIT_MATCH) << "no play before play ball, " << step;
    }
    match.Update();
    EXPECT_TRUE(match.IsState(Match::STATE_P11_MATCH_MAIN));
}

// The cheer is the base less 20 plus a draw of 0 to 39, then held within 0 to 100. A base of 95
// could reach 114 and is cut to 100; a base of 5 could fall to -15 and is raised to 0.
TEST_F(MatchManager, TheOpponentsCheerSpreadsByTwentyWithinAHundredAndItsFollowingGrowsByAFifth) {
    const struct { int base, fewest, most; } cases[] = {{50, 30, 69}, {95, 75, 100}, {5, 0, 24}};
    udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = 1000;
    opponent.paramI_[TeamData::PARAMI_WAR_POTENTIAL] = 0;
    for (const auto& c : cases) {
        opponent.xls_baseAssistValue_ = c.base;
        int fewest = INT32_MAX, most = INT32_MIN;
        for (int draw = 0; draw < 400; ++draw) {
            opponent.paramI_[TeamData::PARAMI_BASE_CUSTOMERNUM] = 200;
            rules::FillStands(match, opponent);
            fewest = std::min(fewest, match.paramI_[Match::PARAMI_ASSISTVALUE2]);
            most = std::max(most, match.paramI_[Match::PARAMI_ASSISTVALUE2]);
            // 160 to 239 against the club's 728 or more: a fifth of them come again.
            const int theirs = match.paramI_[Match::PARAMI_CUSTOMERNUM2];
            ASSERT_EQ(opponent.paramI_[TeamData::PARAMI_BASE_CUSTOMERNUM], 200 + theirs / 5) << theirs;
        }
        EXPECT_EQ(fewest, c.fewest) << c.base;
        EXPECT_EQ(most, c.most) << c.base;
    }
}

TEST_F(MatchManager, AMatchStartsWithNoFiguresOfTheDayEvenOnTheDigestsCard) {
    PlayerData& student = Member(1);
    student.Set_allRecord(PlayerData::ALLRECORD_BATTER_BATTINGNUM, 4);
    student.Set_allRecord(PlayerData::ALLRECORD_BATTER_HITNUM, 1);
    student.todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM] = 1;
    student.todayRecord_[PlayerData::MATCHRECORD_HITNUM] = 1;
    // Puts the day's 1 for 1 on the card first. StartMatch must therefore refresh the card as well
    // as clear the record, or the card would go on showing the old figures.
    student.Update_digestParam();
    match.StartMatch();
    EXPECT_EQ(student.todayRecord_[PlayerData::MATCHRECORD_BATTINGNUM], 0);
    EXPECT_EQ(student.digestP_[PlayerData::DIGESTP_TODAYR_BATTINGNUM], 0);
    EXPECT_EQ(student.digestP_[PlayerData::DIGESTP_TODAYR_HITNUM], 0);
    EXPECT_EQ(student.digestP_[PlayerData::DIGESTP_TOTALR_BATTINGRATE], 250) << "the career's 1 in 4";
}

TEST_F(MatchManager, ANewBallTakesTheFirstFreeUid) {
    const auto second = match.Generate_ball();
    const auto third = match.Generate_ball();
    EXPECT_EQ(second->paramI_[Ball::PARAMI_UID], 1);
    EXPECT_EQ(third->paramI_[Ball::PARAMI_UID], 2);
    // Frees uid 1 while uid 2 is still in use. The next ball must fill the gap, since numbering by
    // the size of the list would hand out 2 a second time.
    match.ballList_.RemoveElementAt(1);
    EXPECT_EQ(match.Generate_ball()->paramI_[Ball::PARAMI_UID], 1);
    EXPECT_EQ(match.GetBallFromUid(2), third);
    EXPECT_EQ(match.GetBallFromUid(7), nullptr);
}

// On the shipped game, with a practice match booked.
class MatchStart : public GameTest {
protected:
    MatchStart() {
        StartShippedGame(0);
        // The first April's newcomers have joined, as the welcome ceremony joins them.
        for (PlayerData* student : udat.Get_joinClubList()) udat.Proc_joinClub(true, *student);
        // Books the first tournament that is not formal and stops there. The pointer goes straight
        // to the row in the shared table and stays null when no row qualifies, which the test
        // asserts against before it runs.
        for (TournamentData& row : apdat.tournamentData_) {
            if (row.IsTournamentFormal()) continue;
            row.ChangeState(TournamentData::STATE_FINDED);
            row.Proc_startTournamentBattle();
            udat.Entry_tournament(row, apdat.Save().ints[AppData::SAVEI_YEAR], 1, 10, 0);
            practice = &row;
            break;
        }
    }

    TournamentData* practice = nullptr;
    UserData& udat = UserData::GetInstance();
};

TEST_F(MatchStart, TheMatchsFirstStepFieldsBothSidesFillsTheStandsAndStartsTheFlyAround) {
    ASSERT_TRUE(practice);
    GameManager& match = GameManager::GetInstance();
    match.ChangeState(GameManager::STATE_P00_START);
    // Cleared so that the check below proves that the update itself put the camera at its start
    // position.
    GameCamera::camera_pos = {};
    match.Update();
    EXPECT_TRUE(match.IsState(GameManager::STATE_P02_STADIUM));
    EXPECT_EQ(GameCamera::camera_pos, match.Get_cameraInitPos());
    ASSERT_EQ(match.teams_.Size(), GameManager::TEAM_NUM);
    EXPECT_EQ(match.teams_[0]->GetTeamData(), &udat.Get_myTeamData());
    EXPECT_EQ(match.teams_[1]->GetTeamData(), practice->Get_matchTeamData());
    EXPECT_GE(match.paramI_[GameManager::PARAMI_CUSTOMERNUM1], 18);
}

class StadiumIntroDrawing : public GlScreenTest, public RulesTest {
protected:
    StadiumIntroDrawing() {
        for (const int pack :
             {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM,
              AppData::RSRES_RODOVOVI_BODY, AppData::RSRES_RODOVOVI_HEAD, AppData::RSRES_RODOVOVI_HELMET,
              AppData::RSRES_RODOVOVI_GLOVE, AppData::RSRES_RODOVOVI_BAT, AppData::RSRES_RODOVOVI_HUMAN_BODY})
            LoadShippedPack(pack);
        // The assist gauge reads its top from the research levels.
        for (const int points : {0, 100}) AddRow(apdat.schoolPointLvUpData_).needLvUpNum_ = points;
        // Three students of each side walk or cheer on the panel.
        for (CharaAnimeData& row : apdat.charaAnimeData_) {
            for (CharaAnimeData::Part* part : {&row.body_, &row.head_, &row.helmet_, &row.glove_, &row.bat_})
                part->Fill(Vector<int>::Filled(8));
        }
        for (auto& family : CharaAnimeData::data_charaAnimeDatas) family = &apdat.charaAnimeData_[0];
        AddRow(apdat.charaFaceSebData_);
        Player::Setting();
        // The other school's three wear its own faces.
        opponent.faceImgDataIds_ = Vector<int>::Filled(Team::PLAYER_NUM);
        GameView::GetInstance().SetSize(SIZE, SIZE);
    }
    // GameView is a singleton, so the size set by the constructor would otherwise carry over into
    // later tests.
    ~StadiumIntroDrawing() override { GameView::GetInstance().SetSize(0, 0); }

    /// The top left corner, which the overlay leaves bare, over a white field at the given frame.
    int CornerAt(int frame) {
        // Draws without calling Update, so the count set here is the very frame shown. Black laid
        // over white leaves the remaining brightness in the low byte of the pixel.
        match.ChangeState(Match::STATE_P02_STADIUM);
        match.paramI_[Match::PARAMI_STATECNT] = frame;
        Paint([&](Graphics& g) {
            g.SetColor(Graphics::WHITE);
            g.FillRect(0, 0, SIZE, SIZE);
            match.Draw_stadiumAround(g);
        });
        return At(4, 4) & 0xFF;
    }
};

// The fade moves by a sixteenth of 255 per frame. Frame 8 is half way, about 127. On the way out
// the black begins to return after frame 200, so 208 is half way again and 215 has one sixteenth
// left, about 16. The ranges allow for rounding.
TEST_F(StadiumIntroDrawing, ThePictureFadesInAtHomePlateAndOutOverTheLastSixteenFrames) {
    // The black over the field: from opaque down to nothing over the first 16 frames, and back.
    const struct {
        int frame, least, most;
    } cases[] = {{0, 0, 2},       {8, 120, 135},   {16, 253, 255},  {35, 253, 255},
                 {36, 253, 255},  {37, 253, 255},  {100, 253, 255}, {199, 253, 255},
                 {200, 253, 255}, {208, 120, 135}, {215, 10, 20}};
    for (const auto& c : cases) {
        const int white = CornerAt(c.frame);
        EXPECT_GE(white, c.least) << c.frame;
        EXPECT_LE(white, c.most) << c.frame;
    }
}

}  // namespace
}  // namespace game
