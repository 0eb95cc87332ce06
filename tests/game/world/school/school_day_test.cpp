// Arrivals, outings, queues, lessons, the gate and closing time.
#include <numeric>
#include <set>
#include <tuple>

#include "framework/graphics/graphics.h"
#include "game/ui/popup_message.h"
#include "tests/game/world/school/school_fixture.h"
#include "tests/support/game/counted_sound.h"

namespace game {
namespace {

using SchoolDay = SchoolLifeTest;

// Both tables are points on curves, so a change of formula shows at the ends as well as between
// them: the flow is already at its top of 1000 with 20000 fans and stays there at 99999, and even
// without fans one student may come.
TEST_F(SchoolDay, FansAndTheHourSetTheFlowAtTheGate) {
    const struct { int fans, scale; } scales[] = {{0, 0}, {1000, 416}, {20000, 1000}, {99999, 1000}};
    for (const auto& c : scales) EXPECT_EQ(school.Get_eva_appearNum(c.fans), c.scale) << c.fans;
    EXPECT_EQ(school.Get_appearMaxNum(0), 1);
    EXPECT_EQ(school.Get_appearMaxNum(20000), 90);

    // Only the first entry names its type; the others take it over from there, so std::pair has to
    // stay on whichever entry comes first. The rate is 0 at midnight and again from 17, with its
    // highest value here at 8.
    for (const auto& [hour, rate] : {std::pair{0, 0}, {4, 260}, {8, 1300}, {16, 130}, {17, 0}}) {
        SetTime(hour);
        EXPECT_EQ(school.Get_passerAppearRate(), rate) << hour;
    }
}

// Students come in groups of one to four, weighed {90, 10, 0, 0} with no flow, moving towards
// {65, 25, 5, 0} just below the middle of the scale, and {40, 40, 10, 10} from the middle on. A draw at each
// end of a size's share must bring a group of that size.
TEST_F(SchoolDay, StudentsComeInGroupsWhoseSizesAreWeighedByTheFlowAtTheGate) {
    const struct {
        int scale;
        Array<int, 4> weights;
    } cases[] = {{0, {90, 10, 0, 0}},
                 // 90 - 25 x 250 / 500 and so on, each share cut to a whole number.
                 {250, {78, 17, 2, 0}},
                 {499, {66, 24, 4, 0}},
                 {500, {40, 40, 10, 10}},
                 {1000, {40, 40, 10, 10}}};
    // One row is enough for a group of four, because the expected size does not depend on how many
    // candidates the list holds.
    Vector<PlayerData*> passers = {&apdat.playerData_[passerRow]};
    for (const auto& c : cases) {
        // Cutting the shares makes them add up to less than 100: 78 + 17 + 2 = 97 at scale 250 and
        // 66 + 24 + 4 = 94 at 499. The draw must therefore be set for this sum and not for 100.
        const int sum = std::accumulate(c.weights.begin(), c.weights.end(), 0);
        int from = 0;
        for (int size = 1; size <= 4; ++size) {
            const int share = c.weights[size - 1];
            // First and last draw of the share. At scale 250 these are 0 and 77 for one student,
            // 78 and 94 for two, 95 and 96 for three.
            for (const int draw : {from, from + share - 1}) {
                // An empty share has no draws of its own: from + share - 1 would fall into the
                // share of the size before it. The break leaves only the loop over the two draws.
                if (share == 0) break;
                // Emptied before each draw, so that the size of the list is the size of this one
                // group.
                school.playerList_.Clear();
                school.groupList_.Clear();
                SetNextDraws({{sum, draw}});
                ASSERT_TRUE(school.Appear_oneGroup(Player::CHARATYPE_SCHOOL_STUDENT, passers, c.scale));
                EXPECT_EQ(school.playerList_.Size(), size) << c.scale << ": draw " << draw << " of " << sum;
            }
            from += share;
        }
    }
}

// Arrivals are left to chance, so the closed hours are checked with many updates and the open ones
// by trying until somebody comes.
TEST_F(SchoolDay, OpensWithAMemberAtHalfPastSixAndClosesItsDoorsAtFour) {
    udat.playerDataList_ = {&AddStudent()};
    // The clock is set once and then stands still while Update_appear alone runs; the walkers
    // themselves are not stepped.
    const auto attempt = [&](int hour, int minute, int updates) {
        SetTime(hour, minute);
        for (int i = 0; i < updates; ++i) school.Update_appear();
    };
    // One minute before opening and the very minute of closing, 500 tries each. A single arrival
    // in either would fail the check below.
    attempt(6, 29, 500);
    attempt(16, 0, 500);
    ASSERT_TRUE(school.playerList_.IsEmpty());

    while (school.playerList_.IsEmpty()) attempt(6, 30, 1);
    EXPECT_TRUE(school.playerList_[0]->IsCharaTypeSchoolPlayer());
    EXPECT_EQ(school.playerList_[0]->pos_, Vector3D(425, 0, 25));
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_1_4_ATTENDANCE], 1);

    // 3000 updates are meant to fill every kind up to its limit. The member who came at 6:30 is
    // still the only one on the club's list, so the count of players must stay at 1 and not grow
    // with each update.
    attempt(8, 0, 3000);
    EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_CHARATYPENUM_PLAYER], 1);
    EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_CHARATYPENUM_MANAGER], 1);
    EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_CHARATYPENUM_TEACHER], 1);
    // Without fans the limit is one student, who may bring a friend.
    const int students = school.paramI_[SchoolManager::PARAMI_CHARATYPENUM_STUDENT];
    EXPECT_TRUE(students == 1 || students == 2) << students;
}

TEST_F(SchoolDay, TheChimeRingsAtEightAndAtSixAndAtNoOtherMinute) {
    apdat.resSound_ = CountedSounds();
    // Taken after the counting sounds are put in place, since the reference points into that set.
    const CountedSound& chime = Counted(*apdat.resSound_, RESSOUND_SND_SE_CHIME);
    Vector<int> rung;
    for (int minute = 0; minute < 24 * 60; ++minute) {
        // The count is compared before and after each single minute, so a ring is noted under the
        // minute that caused it. Two rings within one minute would be noted once.
        const int before = chime.starts;
        MoveClockTo(minute);
        Step();
        if (chime.starts != before) rung.Add(minute);
    }
    EXPECT_EQ(rung, (Vector<int>{8 * 60, 18 * 60}));
}

TEST_F(SchoolDay, AtTheGateAWalkerSaysGoodMorningUntilElevenAndHelloAfterOnce) {
    const Point gate{2, 2};
    // Replaces the addresses the school has set up, so the walker's own tile is the only place for
    // greeting.
    MapMain::greetAddressList_ = {gate};
    const auto walker = AddWalker(gate, Player::CHARATYPE_SCHOOL_STUDENT);
    const struct {
        int minute, bubble;
    } cases[] = {{6 * 60, Player::FUKIDASHI_SCHOOL_GREET_MORNING},
                 {10 * 60 + 59, Player::FUKIDASHI_SCHOOL_GREET_MORNING},
                 {11 * 60, Player::FUKIDASHI_SCHOOL_GREET_NOON},
                 {20 * 60, Player::FUKIDASHI_SCHOOL_GREET_NOON}};
    for (const auto& c : cases) {
        SetTime(c.minute / 60, c.minute % 60);
        // A bubble shows at its kind's rate, so a few greetings are needed to see one.
        std::set<int> said;
        for (int greeting = 0; greeting < 100; ++greeting) {
            // A greeting leaves this flag set and a walker with the flag stays silent, as the end
            // of the test shows. Without clearing it only the first of the hundred calls could
            // bring a bubble.
            walker->OffFlag(Player::FLAG_SCHOOL_ACT_GREET);
            walker->fukidashiList_.Clear();
            walker->Greet_schoolGate();
            // The fourth value of a bubble is its kind, which is what the cases compare.
            for (const auto& bubble : walker->fukidashiList_) said.insert(bubble[3]);
        }
        // The set must hold exactly one kind: no bubble at all in a hundred greetings fails just
        // as a wrong one does.
        EXPECT_EQ(said, std::set<int>{c.bubble}) << c.minute;
    }
    // The flag is left as the last greeting set it, and only the bubbles are cleared, so whatever
    // appears now would be a second greeting.
    walker->fukidashiList_.Clear();
    for (int again = 0; again < 100; ++again) walker->Greet_schoolGate();
    EXPECT_TRUE(walker->fukidashiList_.IsEmpty()) << "once greeted, a walker does not greet again";
}

TEST_F(SchoolDay, GroupsFormSplitAndGiveTheirIdsBack) {
    const Walkers w = AddWalkers(3, {3, 3});
    // Moved away from the others, so that finding the walker at the leader's position afterwards
    // proves that Set_group put it there.
    w[1]->pos_ = {};
    // The empty entry must be passed over: it neither breaks the group nor takes a place in its
    // order.
    school.Set_group(true, {w[0], nullptr, w[1], w[2]});
    ASSERT_EQ(school.groupList_.Size(), 1);
    EXPECT_EQ(school.groupList_[0]->uid_, 0);
    EXPECT_EQ(w[1]->pos_, w[0]->pos_);
    EXPECT_EQ(FrontOpcode(*w[2]), Player::SCR_FOLLOW_LEADER);

    // Leaving frees the walker's id, which is 1 as the second of three, and the next id handed out
    // is that gap and not 3. The group closes up too, so the last walker's order falls from 2 to
    // 1.
    school.Delete_player(w[1]);
    EXPECT_EQ(Player::GetPlayerSchoolId(), 1);
    EXPECT_EQ(school.groupList_[0]->sub_, (Walkers{w[0], w[2]}));
    EXPECT_EQ(w[2]->schoolParamI_[Player::SCHOOLPARAMI_GROUPORDER], 1);

    // Splitting off makes the walker leader of a group of its own. Its command to follow is still
    // in the script at this point and ends with the next step, when there is no longer anyone to
    // follow.
    school.Reorganize_group_one(*w[2]);
    EXPECT_TRUE(w[0]->IsGroupLeader() && w[2]->IsGroupLeader());
    Step();
    EXPECT_TRUE(w[2]->script_.IsEmpty());
}

TEST_F(SchoolDay, ResidentsWalkBackByDormitory) {
    const Walkers w = AddWalkers(4, {3, 3});
    const auto east = OpenDormitory({6, 6}), west = OpenDormitory({2, 6});
    east->Regist_dormitoryPlayerData(*w[0]->GetPlayerData());
    west->Regist_dormitoryPlayerData(*w[1]->GetPlayerData());
    east->Regist_dormitoryPlayerData(*w[3]->GetPlayerData());
    // Sorts the walkers by where they live: east, west, then the one without a dormitory. In the
    // eastern group w[3] comes before w[0], so the order of the list passed in does not carry
    // over.
    school.Reorganize_group(w, false, true);
    ASSERT_EQ(school.groupList_.Size(), 3);
    EXPECT_EQ(school.groupList_[0]->sub_, (Walkers{w[3], w[0]}));
    EXPECT_EQ(school.groupList_[1]->sub_, Walkers{w[1]});
    EXPECT_EQ(school.groupList_[2]->sub_, Walkers{w[2]});
}

TEST_F(SchoolDay, DestinationsDependOnWhoAsksAndWhen) {
    OpenGround();
    const auto member = AddWalker({3, 3}), resident = AddWalker({3, 3}), behind = AddWalker({3, 3});
    const auto student = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    OpenDormitory({2, 6})->Regist_dormitoryPlayerData(*resident->GetPlayerData());
    // A single piece of homework is enough to take the practice ground, type 4, out of this
    // member's choices.
    behind->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = 1;

    // Go types: 0 facility, 1 class, 2 home, 3 dormitory, 4 practice, 5 cheering.
    const struct {
        Player& walker;
        // The place a walker comes from can drop out of the draw: a member coming from practice
        // does not get 4 again and a resident coming from class does not get 1. A facility may
        // follow a facility, and a resident in the evening gets the dormitory even when coming
        // from it.
        int hour, previous;
        std::set<int> goTypes;
    } cases[] = {{*member, 9, 0, {0, 1, 2, 4}}, {*member, 9, 4, {0, 1, 2}},     {*behind, 9, 0, {0, 1, 2}},
                 {*resident, 9, 1, {0, 3, 4}},  {*student, 9, 0, {0, 1, 2, 5}}, {*student, 18, 0, {2}},
                 {*resident, 18, 3, {3}}};
    for (const auto& c : cases) {
        SetTime(c.hour);
        std::set<int> drawn;
        // So many draws that each possible type turns up; comparing whole sets then catches a
        // missing type as well as one that should not be there.
        for (int i = 0; i < 1000; ++i) {
            // With true the call only draws and stores the type as a reservation; with false,
            // further down, it acts on the reservation and puts the walk into the script.
            c.walker.Set_nextGoPlace(c.previous, true);
            drawn.insert(c.walker.paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX]);
        }
        EXPECT_EQ(drawn, c.goTypes) << &c - cases;
    }

    // What was reserved in the morning still holds, once.
    member->paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX] = Player::GOTYPE_TENANT;
    // The clock still stands at 18 from the last case. The first call uses up the reserved
    // facility although it is evening; the second finds no reservation and sends the member home.
    for (const int goType : {Player::GOTYPE_TENANT, Player::GOTYPE_RETURN}) {
        member->Set_nextGoPlace(Player::GOTYPE_PRACTICEGROUND, false);
        EXPECT_TRUE(Does(*member, {Player::SCR_GOPLACE_REGIST, goType}));
    }
}

// A member weighs the practice ground at 100 times the percentage of the amount of practice, 40, 70, 100, 130
// and 160, against 100 for a facility, 10 for class and 20 for home: the draws on either side of each edge.
TEST_F(SchoolDay, TheAmountOfPracticeWeighsAMembersWayToTheGround) {
    OpenGround();
    const auto member = AddWalker({3, 3});
    constexpr int FACILITY = 0, HOME = 2, PRACTICE = 4;
    const int weights[] = {40, 70, 100, 130, 160};
    for (int amountLv = 0; amountLv < 5; ++amountLv) {
        udat.Set_practice_amountLv(amountLv);
        // Facility, class and home take 100 + 10 + 20 = 130, and practice is stacked on top. With
        // the least practice the sum is 170: 0 to 99 is a facility, 100 to 109 class, 110 to 129
        // home and 130 to 169 the ground.
        const int sum = 130 + weights[amountLv];
        for (const auto& [least, most, goType] :
             {std::tuple{0, 99, FACILITY}, {110, 129, HOME}, {130, sum - 1, PRACTICE}}) {
            SetNextDraws({{sum, least, most}});
            // Coming from a facility keeps all the choices open; coming from the ground would
            // remove practice from the draw and shift the sum.
            member->Set_nextGoPlace(Player::GOTYPE_TENANT, true);
            EXPECT_EQ(member->paramI_[Player::PARAMI_RESERVE_GOTYPEINDEX], goType)
                << amountLv << " " << least;
        }
    }
}

// After the draw for class, an arriving member heads straight for the practice ground at 20, 35, 50, 65 and
// 80 percent by the amount of practice, and a guest for its cheering place; the others go to a facility.
TEST_F(SchoolDay, TheAmountOfPracticeSendsArrivalsToTheGround) {
    OpenGround();
    SetDate(0, 4);
    const int percents[] = {20, 35, 50, 65, 80};
    // The highest draw of a hundred, so that class is turned down and the second draw decides.
    constexpr int NO_CLASS = 99;
    for (int amountLv = 0; amountLv < 5; ++amountLv) {
        udat.Set_practice_amountLv(amountLv);
        const int percent = percents[amountLv];
        const struct {
            int kind, draw, goType;
        } cases[] = {{Player::CHARATYPE_SCHOOL_PLAYER, percent - 1, Player::GOTYPE_PRACTICEGROUND},
                     {Player::CHARATYPE_SCHOOL_PLAYER, percent, Player::GOTYPE_TENANT},
                     {Player::CHARATYPE_SCHOOL_STUDENT, percent - 1, Player::GOTYPE_PRACTICEGROUND_CHEER}};
        for (const auto& c : cases) {
            // The order matters, as both draws are out of 100: the first is for class, the second
            // for the ground. At the lowest amount 19 still leads to the ground and 20 to a
            // facility.
            SetNextDraws({{100, NO_CLASS}, {100, c.draw}});
            EXPECT_EQ(Player::Get_appear_goType(c.kind), c.goType) << amountLv << " " << c.draw;
        }
    }
}

// Seven passers in ten are boys: a draw below 70 gives a boy's face, the rest a girl's, as the face table
// writes them, 0 for a man and 1 for a woman.
TEST_F(SchoolDay, APasserHasABoysOrAGirlsFaceByTheirChance) {
    // The passers' faces, the last two rows.
    const int rows = apdat.faceImgData_.Size();
    const Array<FaceImgData*, 2> faces = {&apdat.faceImgData_[rows - 2], &apdat.faceImgData_[rows - 1]};
    // The gender is written here, one row each, so the result does not hang on what the table
    // holds, and each gender has just one face to be found by.
    for (int gender = 0; gender < 2; ++gender) faces[gender]->gender_ = gender;
    for (const auto& [draw, gender] : {std::pair{0, 0}, {69, 0}, {70, 1}, {99, 1}}) {
        SetNextDraws({{100, draw}});
        EXPECT_EQ(school.Get_passerFaceImgData(), faces[gender]) << draw;
    }
}

TEST_F(SchoolDay, NobodyQueuesBehindSomeoneWhoHasLeft) {
    const auto shop = OpenShop({5, 5});
    const Walkers w = AddWalkers(4, {5, 4});
    for (const auto& walker : w) walker->AddScript_goPlace_regist(Player::GOTYPE_TENANT);
    // Four walkers set out and three wait while one is served, so the shop takes one customer at a
    // time.
    ASSERT_TRUE(StepUntil([&] { return shop->orderPlayerList_.Size() == 3; }));
    ASSERT_EQ(shop->usePlayerList_.Size(), 1);

    // A copy of the queue, because the shop's own list changes as soon as somebody leaves it.
    const Walkers line = shop->orderPlayerList_;
    // Two ways of leaving the queue: the first in line walks home and still exists for a while,
    // the second is removed at once. The shop has to pass over both and serve the third.
    line[0]->GoHome();
    school.Delete_player(line[1]);
    EXPECT_TRUE(StepUntil([&] { return shop->usePlayerList_ == Walkers{line[2]}; }));
}

TEST_F(SchoolDay, AFacilityBehindOthersIsOutOfReach) {
    const auto corner = OpenShop({9, 9});
    OpenShop({8, 9});
    // With one neighbour built on, the corner can still be reached from the other side; the next
    // shop closes that side too.
    EXPECT_EQ(corner->param_.ints[Tenant::PARAMI_FLAG], 0);
    OpenShop({9, 8});
    EXPECT_EQ(corner->param_.ints[Tenant::PARAMI_FLAG], Tenant::FLAG_NOTROUTE);
    // One more opening elsewhere, after which the count is still 1: the shop that was cut off is
    // not reported anew.
    OpenShop({3, 3});
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_NOTROUTE_TENANT], 1);

    // Someone who is walled in there still gets home.
    AddWalker({9, 9})->GoHome();
    EXPECT_TRUE(StepUntil([&] { return school.playerList_.IsEmpty(); }));
}

TEST_F(SchoolDay, AGroupGoesIntoClassTogetherAndComesOutCleverer) {
    const auto building = OpenClassrooms({4, 6});
    const Walkers w = AddWalkers(3, {1, 3});
    school.Set_group(true, w);
    // Only the leader is told to go; the other two get into class by following.
    w[0]->AddScript_goPlace_regist(Player::GOTYPE_TENANT_SCHOOL);
    ASSERT_TRUE(StepUntil([&] { return !building->usePlayerList_.IsEmpty(); }));
    EXPECT_EQ(building->usePlayerList_, w);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_STUDY_START], 1);

    // The limit is 328 updates. The kind of each of the three phases is left open here, so up to
    // 96 updates are allowed for each, against the 64 a normal one takes in the next test.
    ASSERT_TRUE(StepUntil([&] { return building->usePlayerList_.IsEmpty(); }, 8 + 3 * 96 + 8 + 24));
    for (const auto& walker : w) {
        EXPECT_GT(walker->GetPlayerData()->paramStatus_add_[PlayerData::PARAM_STATUS_07_CLEVER], 0);
    }
}

// At nine a lesson without homework lasts 8 + 192 + 8 + 24 = 232 updates, and one with a single
// piece 41, as the work takes the place of the three phases. At 18 it ends after 72, however much
// homework is left.
TEST_F(SchoolDay, HomeworkDecidesHowLongALessonLasts) {
    const struct {
        int homework, hour, updates;
    } cases[] = {{0, 9, 8 + 3 * 64 + 8 + 24}, {1, 9, 8 + 1 + 8 + 24}, {99, 18, 8 + 64}};
    const auto walker = AddWalker({3, 3});
    int& homework = walker->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM];
    for (const auto& c : cases) {
        SetTime(c.hour);
        homework = c.homework;
        walker->Init_schoolStudy();
        for (int phase = 0; phase < 3; ++phase) {
            // Set after Init_schoolStudy, so that these kinds are the ones in force and the length
            // is the same on each run.
            walker->schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE1 + phase] =
                Player::SCHOOLSTUDY_STUDYTYPE_NORMAL;
        }
        // Starts at 1 because the update that ends the lesson leaves the loop before it is
        // counted.
        int updates = 1;
        while (!walker->Update_schoolStudy()) ++updates;
        EXPECT_EQ(updates, c.updates) << c.homework;
    }

    SetTime(9);
    homework = 30;
    walker->Init_schoolStudy();
    while (!walker->Update_schoolStudy()) continue;
    EXPECT_EQ(homework, 0);
}

TEST_F(SchoolDay, TheGateSlidesOpenAtSixAndShutAtNine) {
    const auto leaves = [&] {
        return std::pair{school.Get_schoolGate_dispPos(0, 0, 1).x_,
                         school.Get_schoolGate_dispPos(0, 1, 1).x_};
    };
    // The clock has to move across the hour for the gate to react, so it starts one minute before
    // it. Setting it once more afterwards lets it stand at the hour, and later steps do not cross
    // it again.
    const auto pass = [&](int hour) {
        SetTime(hour, -1);
        MoveClockTo(hour * 60);
        Step();
        SetTime(hour);
    };
    EXPECT_EQ(MapMain::greetAddressList_, (Vector<Point>{{2, 2}, {3, 2}}));
    pass(6);
    // The step that crosses the hour only changes the state; the leaves move from the next one on,
    // by 10 each: 250 - 4 x 10 = 210 and 350 + 4 x 10 = 390. After ten steps they stand 100 from
    // where they began.
    Step(4);
    EXPECT_EQ(leaves(), std::pair(210.0f, 390.0f));
    Step(6);
    EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE], SchoolManager::SCHOOLGATESTATE_OPEN);
    pass(21);
    Step(4);
    EXPECT_EQ(leaves(), std::pair(190.0f, 410.0f));
    Step(6);
    EXPECT_EQ(leaves(), std::pair(250.0f, 350.0f));
}

// A gate of each kind: the one whose leaves stand side by side slides them apart along x, the other, whose
// leaves stand one behind the other, along z; each is drawn with its own picture, 390 behind its foot.
TEST_F(SchoolDay, EachKindOfGateHasItsLeavesWayAndPicture) {
    TypeOf(RIGHT_WALL).spProcType_ |= MapchipMainData::SPPROCTYPE_SCHOOLGATE_RB_LEFT;
    TileAt(6, 1).SetDataId(RIGHT_WALL);
    // Built again, as a site extension does, the gates start shut.
    school.ChangeSchoolGateState(SchoolManager::SCHOOLGATESTATE_OPEN);
    // Neither the state nor the count is at its starting value, so the check can tell that
    // Init_schoolGate resets both.
    school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATECNT] = 5;
    school.Init_schoolGate();
    EXPECT_EQ((Array{school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE],
                     school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATECNT]}),
              (Array{SchoolManager::SCHOOLGATESTATE_CLOSE, 0}));
    EXPECT_EQ(MapMain::greetAddressList_, (Vector<Point>{{2, 2}, {3, 2}, {5, 2}, {5, 3}}));
    // One entry for each gate, 1 for leaves side by side and 0 for the other kind. The same values
    // are passed as the last argument of Get_schoolGate_dispPos below.
    ASSERT_EQ(school.schoolGateDirect_, (Vector<int>{1, 0}));

    int& state = school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE];
    int& count = school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATECNT];
    const struct {
        // At rest the count must have no effect, hence the odd 7 and 3. On the move it stands for
        // 10 a step and stops at 100: a count of 12 gives 150 and not 130, and closing from 150
        // with a count of 3 gives 180.
        int state, count;
        // Leaf 0 and leaf 1 of the side-by-side gate (x), then of the other (z).
        Array<float, 4> at;
    } cases[] = {
        {SchoolManager::SCHOOLGATESTATE_CLOSE, 7, {250, 350, 250, 350}},
        {SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN, 4, {210, 390, 210, 390}},
        {SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN, 12, {150, 450, 150, 450}},
        {SchoolManager::SCHOOLGATESTATE_OPEN, 3, {150, 450, 150, 450}},
        {SchoolManager::SCHOOLGATESTATE_OPEN_TO_CLOSE, 3, {180, 420, 180, 420}},
    };
    for (const auto& c : cases) {
        state = c.state;
        count = c.count;
        const Vector3D leaves[] = {
            school.Get_schoolGate_dispPos(0, 0, 1), school.Get_schoolGate_dispPos(0, 1, 1),
            school.Get_schoolGate_dispPos(1, 0, 0), school.Get_schoolGate_dispPos(1, 1, 0)};
        EXPECT_EQ((Array{leaves[0].x_, leaves[1].x_, leaves[2].z_, leaves[3].z_}), c.at)
            << c.state << " " << c.count;
        // Across the way they slide, the leaves stand still.
        EXPECT_EQ((Array{leaves[0].z_, leaves[1].z_, leaves[2].x_, leaves[3].x_}),
                  (Array{215.0f, 215.0f, 585.0f, 585.0f}));
    }

    state = SchoolManager::SCHOOLGATESTATE_CLOSE;
    // Cleared so that the list holds nothing but the four leaves, in the order gate by gate and
    // leaf by leaf that the loop relies on.
    apdat.ClearZSortObjects();
    Graphics g;
    school.Draw_schoolGate(g);
    const auto& drawn = apdat.gameObjects_[AppData::ZLIST_TMP];
    ASSERT_EQ(drawn.Size(), 4);
    const Vector3D closed[] = {{250, 0, 215}, {350, 0, 215}, {585, 0, 250}, {585, 0, 350}};
    for (int leaf = 0; leaf < 4; ++leaf) {
        const bool sideBySide = leaf < 2;
        // The place on the screen comes from the camera's conversion, the depth from the static
        // one, so the two are worked out separately from the same position.
        const Point at = GameCamera::ConvertGlobalToCamera(closed[leaf]);
        EXPECT_EQ((Array{drawn[leaf].img, drawn[leaf].seb, drawn[leaf].x, drawn[leaf].y, drawn[leaf].depth}),
                  (Array{sideBySide ? 130 : 244, sideBySide ? 63 : 91, at.x, at.y,
                         GameCamera::ConvertGlobalToCamera_staticRender(closed[leaf]).y + 390}))
            << leaf;
        // Plain and at full size, in the light of the school's inside.
        EXPECT_EQ((Array{drawn[leaf].type, drawn[leaf].id, drawn[leaf].frame, drawn[leaf].scale,
                         drawn[leaf].alpha}),
                  (Array{AppData::GOBJTYPE_RODOVOVI, 0, 0, 0,
                         udat.Get_timeDayLightAlpha(UserData::TIMEDAY_LIGHTALPHA_INSCHOOL)}))
            << leaf;
    }
}

// Opening the shut gates in June, the third month of the school year, tells the club to change clothes;
// opening them in another month, or gates already on the move, does not.
TEST_F(SchoolDay, TheGatesOpeningInJuneCallForSummerClothes) {
    const struct {
        // Months count from 0, so 5 is June; 4 and 6 are the months on either side.
        int month, state;
        bool told;
    } cases[] = {{5, SchoolManager::SCHOOLGATESTATE_CLOSE, true},
                 {4, SchoolManager::SCHOOLGATESTATE_CLOSE, false},
                 {6, SchoolManager::SCHOOLGATESTATE_CLOSE, false},
                 {5, SchoolManager::SCHOOLGATESTATE_OPEN_TO_CLOSE, false}};
    for (const auto& c : cases) {
        SetDate(0, c.month, 2);
        SetTime(5, 59);
        school.ChangeSchoolGateState(c.state);
        // Each case starts without messages, and only the gate is updated afterwards, so whatever
        // is found comes from its opening.
        apdat.ClearPopupMessages();
        MoveClockTo(6 * 60);
        school.Update_schoolGate();
        Vector<int> ids;
        for (const PopupMessage& popup : apdat.popupMessages_) ids.Add(popup.id);
        EXPECT_EQ(ids, c.told ? Vector<int>{UserData::POPUPID_SEASONAL_CHANGE_CLOTHES} : Vector<int>{})
            << c.month << " " << c.state;
        // Holds for all four cases: gates that were just closing turn to opening as well, only
        // without the message.
        EXPECT_EQ(school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE],
                  SchoolManager::SCHOOLGATESTATE_CLOSE_TO_OPEN);
    }
}

// Ten updates after nine the gates are shut, and they stay shut through the night.
TEST_F(SchoolDay, ShutGatesStayShutThroughTheNight) {
    SetTime(20, 59);
    school.ChangeSchoolGateState(SchoolManager::SCHOOLGATESTATE_OPEN);
    MoveClockTo(21 * 60);
    // This update crosses nine and starts the closing; the ten updates that shut the gates are
    // counted from the next one.
    school.Update_schoolGate();
    SetTime(21);
    // Runs far past the tenth update, so gates that started to move again after shutting would be
    // noticed.
    for (int update = 1; update < 40; ++update) {
        school.Update_schoolGate();
        EXPECT_EQ(
            school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE],
            update < 10 ? SchoolManager::SCHOOLGATESTATE_OPEN_TO_CLOSE : SchoolManager::SCHOOLGATESTATE_CLOSE)
            << update;
    }
    EXPECT_EQ(school.Get_schoolGate_dispPos(0, 1, 1).x_, 350.0f);
}

// Every fifth call of the evening pass stops whatever a walker does, but a walk to a place, whether its route
// is still to be found or already walked, and a stay in a dormitory.
TEST_F(SchoolDay, TheEveningPassLetsWalksGoOnAndStopsTheRest) {
    const auto dormitory = OpenDormitory({2, 6});
    const struct {
        Point at;
        // The same wait of 999 appears at two places: in the open it is stopped, on the
        // dormitory's tile it stays.
        QueuedCommand command;
        bool kept;
    } cases[] = {
        {{5, 5}, {Player::SCR_GOPLACE_REGIST, Player::GOTYPE_TENANT}, true},
        {{5, 5}, {Player::SCR_GOPLACE_MOVE}, true},
        {{5, 5}, {Player::SCR_WAIT, 999}, false},
        {{5, 5}, {Player::SCR_TENANT_ORDER}, false},
        {{2, 6}, {Player::SCR_WAIT, 999}, true},
    };
    SetTime(20, 30);
    for (const auto& c : cases) {
        const auto walker = AddWalker(c.at);
        walker->AddScript(c.command);
        // Calls are counted from 0, so 4, 9, 14 and so on are the fifth ones that stop walkers; 9
        // is the second of these.
        school.Proc_checkHour_forceReturn(9);
        // The script is checked for being empty first, since a stopped walker may have no command
        // left to compare.
        EXPECT_EQ(!walker->script_.IsEmpty() && *walker->script_[0] == c.command, c.kept) << &c - cases;
        school.Delete_player(walker);
    }
}

TEST_F(SchoolDay, ClosingTimeSendsTheIdleHomeAndLaterTheBusy) {
    const auto dormitory = OpenDormitory({2, 6});
    const auto idle = AddWalker({5, 5}), busy = AddWalker({5, 5}), resident = AddWalker({2, 6});
    dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData());
    // A wait far longer than the test, so the walker is still busy whenever the pass looks at it.
    busy->AddScript_wait(999);

    SetTime(19, 59);
    // Call 4 is one that would stop even the busy, yet a minute before eight it does not touch the
    // idle one either.
    school.Proc_checkHour_forceReturn(4);
    EXPECT_TRUE(idle->script_.IsEmpty());
    SetTime(20);
    // Call 3 is an ordinary one: it sends home those with nothing to do and leaves the wait alone.
    // The next call, 4, breaks off the wait and sends that walker home as well.
    school.Proc_checkHour_forceReturn(3);
    EXPECT_TRUE(Does(*idle, {Player::SCR_GOPLACE_REGIST, Player::GOTYPE_RETURN}));
    EXPECT_EQ(FrontOpcode(*busy), Player::SCR_WAIT);
    school.Proc_checkHour_forceReturn(4);
    EXPECT_EQ(FrontOpcode(*busy), Player::SCR_GOPLACE_REGIST);
    // Standing in their own dormitory, residents are taken in as its users and not sent on their
    // way.
    EXPECT_EQ(dormitory->usePlayerList_, Walkers{resident});
}

TEST_F(SchoolDay, ANightInTheDormitoryPaysWhatTheClubCanAfford) {
    PlayerData& resident = AddStudent();
    OpenDormitory({2, 6})->Regist_dormitoryPlayerData(resident);
    DormitoryMealData& meal = apdat.dormitoryMealData_[0];
    meal.upKeep_ = 100;
    meal.paramUpValue_player_ = {10, 0, 0, 0, 0, 5, 6, 46, 0, 0, 0, 0, 0};
    // One short of the upkeep and then exactly enough. The gains are checked after both nights
    // together, so they must come from a single paid one.
    for (const int money : {99, 100}) {
        Money() = money;
        school.Proc_dormitory_paramUp();
    }
    EXPECT_EQ(resident.Get_exp(PlayerData::LVPARAMIDX_BATTER), 7);
    EXPECT_EQ(resident.paramStatus_add_, (PlayerData::Params{1, 2, 5}));
    // The money is the same after the meal as before it: the upkeep decides here whether the meal
    // is served, but the call does not take it from the club's money.
    EXPECT_EQ(Money(), 100);
}

}  // namespace
}  // namespace game
