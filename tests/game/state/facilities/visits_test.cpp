// Walkers using facilities and living in dormitories.
#include <set>

#include "game/state/facilities/campus.h"
#include "game/state/facilities/visitors.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/game_camera.h"
#include "game/world/game_util.h"
#include "game/world/player.h"
#include "game/world/school/group.h"
#include "platform/clock.h"
#include "tests/support/game/facility_fixture.h"
#include "tests/support/platform/value_scope.h"

namespace game {
namespace {

// Drives facilities through whole visits and checks what users, club and building have to show for
// it: fees, strength, points, desks, drawn figures and dormitory rooms. A test typically sets up a
// type row, places a Tenant of it, builds walkers with AddGroup, lets the leader in with
// SetTenantIn and steps frames with Run. A walker's strength and outfit sit in its PlayerData row,
// its flags, queue and pose in the Player itself. Money, points, clock and effects live in the
// shared udat, apdat and AppData, so settings must precede the call that reads them, and repeated
// cases compare differences or clear the effects first.
class Visit : public FacilityTest {
protected:
    // The list is static on MapMain, so it is replaced here before a test body runs. With its one
    // entry, there is a single front point to choose.
    Visit() { MapMain::APPEAR_POINT_LIST_FRONT = {{0, 0}}; }

    /// Club members at half strength, walking as one group.
    Vector<std::shared_ptr<Player>> AddGroup(int size) {
        // The order of this vector is the order of the group, and tests treat element 0 as the
        // leader: letting group[0] in brings the others along.
        Vector<std::shared_ptr<Player>> walkers;
        for (int i = 0; i < size; ++i) {
            PlayerData& student = AddRow(apdat.playerData_);
            // 500 of 1000 leaves room to recover and makes percentages easy to follow: a rate of
            // 10 adds 100 and gives 600. Tests that need a full or smaller maximum overwrite these
            // fields afterwards.
            student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 500;
            student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 1000;
            const auto walker = std::make_shared<Player>();
            walker->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_PLAYER;
            // Both ids point at the row just added, which is how GetPlayerData leads back to the
            // strength set above. A walker built without them would not reach this student.
            walker->paramI_[Player::PARAMI_PLAYERDATAID] = walker->paramI_[Player::PARAMI_SCHOOLID] =
                student.id_;
            // The school keeps a shared pointer too, so a walker outlives the returned vector.
            // Calls such as *AddGroup(1)[0], which drop the vector at once, depend on this.
            school.playerList_.Add(walker);
            walkers.Add(walker);
        }
        // Grouping comes last because it takes the finished list. AddGroup(1) also makes a group,
        // of one, so a walker without any group has to have its group_ reset by hand.
        school.Set_group(true, walkers);
        return walkers;
    }

    std::shared_ptr<Tenant> AddDormitory(Point address) {
        // The dormitory type is made once and shared by the dormitories of a test, so changing its
        // parameters changes them for each of these buildings. The pointer is null before the
        // first call, which means a test can write to *data_dormitoryData only after AddDormitory.
        if (!TenantData::data_dormitoryData)
            AddType(TenantData::MAPCHIPPATTERN_2_2, TenantData::FLAG_DORMITORY);
        return Place(*TenantData::data_dormitoryData, address);
    }

    void SetHour(int hour) {
        // The old and the current time are set alike, so no hour appears to be crossed on the next
        // frame. Hour 20 becomes minute 1200. A test that needs a crossing sets the two entries
        // separately.
        for (auto& time : udat.timeDay_) time[UserData::TIMEDAY2_MINUTE] = hour * 60;
    }

    static int Strength(const Player& walker) {
        return walker.GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL];
    }
};

// Pins the length of a visit from both sides: after 81 frames the group is still inside and unpaid
// in strength, and frame 82 lets it out. Two members paying 100 raise the money by 200 to 7200, a
// rate of 10 on a maximum of 1000 gives 600, and the type gains 2 experience, one for each member.
TEST_F(Visit, LastsEightyTwoFramesAndPaysRefreshesAndTrainsByGroupSize) {
    TenantData& type = AddType();
    SetParam(type, TenantData::TP_PRICE, 100);
    type.recoverPhysicalRate_ = 10;
    const auto tenant = Place(type, {2, 2});
    const auto group = AddGroup(2);
    tenant->SetTenantIn(*group[0]);
    Run(*tenant, 81);
    EXPECT_TRUE(group[1]->CheckFlag(Player::FLAG_NOTDISP));
    EXPECT_EQ(Strength(*group[1]), 500);

    Run(*tenant, 1);
    EXPECT_TRUE(tenant->usePlayerList_.IsEmpty());
    EXPECT_FALSE(group[1]->CheckFlag(Player::FLAG_NOTDISP));
    EXPECT_EQ(Strength(*group[1]), 600);
    EXPECT_EQ(Money(), 7200);
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 2);
    // The gain is drawn at random, so a range is checked. The base of 25 for two, give or take 5,
    // lies in 20 to 29; 80 percent of that, rounded down, is 16 to 23.
    const int meter = tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_VALUE];
    EXPECT_TRUE(meter >= 16 && meter <= 23) << meter;
}

// The frames of a visit are counted apart from the desk that the student last had in the school building.
TEST_F(Visit, EachVisitStartsAfreshAndPaysAgain) {
    TenantData& type = AddType();
    SetParam(type, TenantData::TP_PRICE, 100);
    const auto tenant = Place(type, {2, 2});
    const auto group = AddGroup(1);
    // A reference into the walker, so the later comparison reads the live field. A visit that used
    // this field as its frame counter would change the 3 or end at another frame than 82.
    int& desk = group[0]->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID];
    desk = 3;
    // The values are the money expected after the first and the second visit. A counter left over
    // from the first visit would make the second one end early or go unpaid.
    for (const int money : {7100, 7200}) {
        tenant->SetTenantIn(*group[0]);
        Run(*tenant, 82);
        EXPECT_TRUE(tenant->usePlayerList_.IsEmpty()) << money;
        EXPECT_EQ(Money(), money);
        EXPECT_EQ(desk, 3);
    }
}

TEST_F(Visit, EachSizeOfGroupFillsTheMeterByItsOwnBaseAndPaysIntoTheFacilitiesLine) {
    // Bases 10, 25, 40 and 55 for one to four and more, give or take a fifth (at least 2), at 80 percent
    // for a little-known club and at 20 percent for a famous one; every member pays the fee.
    const struct {
        // The bounds come from the rule above. For one walker 10 give or take 2 draws 8 to 11, and
        // 80 percent is 6 to 8; for a famous club and two walkers 20 to 29 at 20 percent is 4 to
        // 5. Sizes 4 and 5 share a row of bounds because the base stops growing at four.
        int size, fans, least, most;
    } cases[] = {{1, 0, 6, 8},   {2, 0, 16, 23}, {3, 0, 25, 38},
                 {4, 0, 35, 52}, {5, 0, 35, 52}, {2, 100000, 4, 5}};
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = c.fans;
        TenantData& type = AddType();
        SetParam(type, TenantData::TP_PRICE, 10);
        // The income line adds up over the cases, so the sum before the visit is kept and only the
        // difference is compared. Five members at a fee of 10 must add 50.
        const int feesBefore = udat.records_[3][UserData::RECORD_ID_TENANT].income;
        // Subtracting the array start from the address of c gives the index of the case. This
        // works because c is a reference into the array; a copy would have an unrelated address.
        const int i = static_cast<int>(&c - cases);
        // Columns 1, 3, 5, 7 and rows 1, 5 keep the facilities of earlier cases, which stay
        // standing, off each other's tiles. Case 5 lands on {3, 5}.
        const auto tenant = Place(type, {1 + 2 * (i % 4), 1 + 4 * (i / 4)});
        const auto group = AddGroup(c.size);
        tenant->SetTenantIn(*group[0]);
        Run(*tenant, 82);
        const int meter = tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_VALUE];
        EXPECT_TRUE(meter >= c.least && meter <= c.most) << c.size << ": " << meter;
        EXPECT_EQ(udat.records_[3][UserData::RECORD_ID_TENANT].income - feesBefore, 10 * c.size) << c.size;
    }
}

// Demolition empties the facility at once but keeps it in its own state for twelve frames. Both
// the users inside and the walker still queuing must be dropped when it begins, so that neither
// list holds people for a building about to vanish.
TEST_F(Visit, AFacilityIsVacantTwelveFramesAfterItsDemolitionBeganAndSendsItsUsersOut) {
    const auto tenant = Place(AddType(), {2, 2});
    const auto group = AddGroup(2);
    const auto queuing = AddGroup(1)[0];
    tenant->SetTenantIn(*group[0]);
    tenant->orderPlayerList_.Add(queuing);
    // One frame has to pass first, since the users are hidden by the frame update. The later check
    // that they are visible again would prove nothing without it.
    Run(*tenant, 1);
    ASSERT_TRUE(group[1]->CheckFlag(Player::FLAG_NOTDISP));
    tenant->DestructTenant();
    EXPECT_TRUE(tenant->usePlayerList_.IsEmpty());
    EXPECT_TRUE(tenant->orderPlayerList_.IsEmpty());
    EXPECT_FALSE(group[1]->CheckFlag(Player::FLAG_NOTDISP));
    // Eleven frames still find the building in demolition and the twelfth makes it vacant, with
    // the state counter back at 0 for whatever state follows.
    Run(*tenant, 11);
    EXPECT_TRUE(tenant->IsState(Tenant::STATE_DESTRUCT));
    Run(*tenant, 1);
    EXPECT_TRUE(tenant->IsState(Tenant::STATE_VACANT));
    EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_STATECNT], 0);
}

// Ten percent is taken of each member's own maximum: 100 of 1000 brings the first to 600, 80 of
// 800 brings the second to 580, and the third is already full at 1000. The full one still counts
// toward the experience, which rises by 3.
TEST_F(Visit, AUseRefreshesEachMemberByItsOwnMaximumAndShowsItOnlyOnThoseBelowIt) {
    TenantData& type = AddType();
    type.recoverPhysicalRate_ = 10;
    const auto tenant = Place(type, {2, 2});
    const auto group = AddGroup(3);
    group[1]->GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 800;
    group[2]->GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 1000;
    tenant->SetTenantIn(*group[0]);
    Run(*tenant, 82);
    ASSERT_TRUE(tenant->usePlayerList_.IsEmpty());

    // The leader's recovery effect waits as a command in its script queue. The comparison yields 0
    // or 1, so adding it up counts the matching commands.
    const auto queued = [](const Player& walker) {
        int effects = 0;
        for (const auto& command : walker.script_) {
            effects += (*command)[0] == Player::SCR_EFFECT && (*command)[1] == Player::EFFID_RECOVER_PHYSICAL;
        }
        return effects;
    };
    // A follower's effect is already running in its effect list and has not gone through the
    // queue, so the two places are counted separately.
    const auto started = [](const Player& walker) {
        int effects = 0;
        for (const auto& effect : walker.effectList_) effects += effect[0] == Player::EFFID_RECOVER_PHYSICAL;
        return effects;
    };
    // Strength, queued and started effects by member. The row {1000, 0, 0} means that a member
    // with nothing to recover shows no effect in either place.
    const struct { int strength, queued, started; } expected[] = {{600, 1, 0}, {580, 0, 1}, {1000, 0, 0}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Strength(*group[i]), expected[i].strength) << i;
        EXPECT_EQ(queued(*group[i]), expected[i].queued) << i;
        EXPECT_EQ(started(*group[i]), expected[i].started) << i;
    }
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 3);
}

// Visibility depends on the kind of use and on the draw flag. At a stop both stand in view; where
// the facility draws its user, the leader is shown and the other member stays hidden; elsewhere
// both are hidden.
TEST_F(Visit, AUserStandsStillAtAStopIsShownAtAFacilityThatShowsItAndIsHiddenElsewhere) {
    const struct {
        int useType, spProc;
        bool leaderShown, memberShown;
    } cases[] = {{TenantData::USETYPE_TENANTIN, 0, false, false},
                 {TenantData::USETYPE_TENANTIN, TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA, true, false},
                 {TenantData::USETYPE_STOP, 0, true, true}};
    int x = 1;
    for (const auto& c : cases) {
        TenantData& type = AddType();
        type.useType_ = c.useType;
        type.spProcTypeFlag_ = c.spProc;
        type.dispInTenant_param_ = {TenantData::DISPINTENANT_P_ACT00_STOP, 0, 0, 0, 0, 0, 0};
        const auto tenant = Place(type, {x, 2});
        // The step of 3 sets the facilities at columns 1, 4 and 7, clear of each other, as the
        // earlier ones are not removed.
        x += 3;
        const auto group = AddGroup(2);
        tenant->SetTenantIn(*group[0]);
        // A walking animation caught in mid-step: the stop must set the counter back to 0, so it
        // needs a value other than 0 beforehand.
        group[0]->paramI_[Player::PARAMI_SEBCNT] = 5;
        // A leader that comes in hidden is shown again where the facility shows its users.
        if (c.useType == TenantData::USETYPE_TENANTIN) group[0]->OnFlag(Player::FLAG_NOTDISP);
        Run(*tenant, 1);
        EXPECT_EQ(!group[0]->CheckFlag(Player::FLAG_NOTDISP), c.leaderShown) << &c - cases;
        EXPECT_EQ(!group[1]->CheckFlag(Player::FLAG_NOTDISP), c.memberShown) << &c - cases;
        if (c.useType == TenantData::USETYPE_STOP) EXPECT_EQ(group[0]->paramI_[Player::PARAMI_SEBCNT], 0);
    }
}

// A gain of 103 fills the meter once at 100, which pays 7 points and one item, and the remaining 3
// stay on the meter for the next visit.
TEST_F(Visit, AFullMeterYieldsSevenPointsAndOneItem) {
    TenantData& type = AddType();
    type.useGetPointType_ = TenantData::TP_SPORTS;
    const auto tenant = Place(type, {2, 2});
    const int before = udat.researchPoint_[UserData::RESEARCHP_SPORTS];
    // The gain and the part of it still to be added start out equal. Both must be set before the
    // state change, as the animation that follows works the rest off.
    tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_ADD] = 103;
    tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_ADD_REST] = 103;
    tenant->Change_tenantUseState(Tenant::TENANTUSE_ANIME_04_METERADD);
    // Update_tenantUse returns true once the sequence has finished, so the call in the condition
    // does all the work and the body stays empty.
    while (!tenant->Update_tenantUse()) {
    }
    // The seven points are booked twice, in the spendable total and in the school's own running
    // value. The first is compared as a difference, the second against a start of 0.
    EXPECT_EQ(udat.researchPoint_[UserData::RESEARCHP_SPORTS] - before, 7);
    EXPECT_EQ(udat.Get_researchSchoolPoint_value(UserData::RESEARCHP_SPORTS), 7);
    EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_TENANTUSE_GETBONUS_HAVENUM], 1);
    EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_VALUE], 3);
}

TEST_F(Visit, AUseShowsItsFeeOnThePictureEachPointOverItsMarkAndTheItemsSparkleBelow) {
    // The fee of the whole group rises from the picture; the points of a full meter rise at the even marks 2
    // to 14, m x 55 / 15 - 31 across and 25 up, each of the facility's own kind; the item sparkles 15 below.
    struct Shown {
        int id, x, y;
        Vector<int> values;
        // The defaulted comparison covers all four fields, so a wrong value in the effect fails
        // the test just as a wrong place does.
        bool operator==(const Shown&) const = default;
    };
    const int kinds[] = {TenantData::TP_STUDY, TenantData::TP_SPORTS, TenantData::TP_PLAY,
                         TenantData::TP_NATURE};
    for (const int useGetPointType : kinds) {
        // Point kinds are numbered from the study parameter, so subtracting it turns a type
        // parameter into an index of researchPoint_. The same number is the value carried by the
        // effect.
        const int kind = useGetPointType - TenantData::TP_STUDY;
        TenantData& type = AddType();
        type.useGetPointType_ = useGetPointType;
        SetParam(type, TenantData::TP_PRICE, 40);
        const auto tenant = Place(type, {1 + 2 * kind, 2});
        tenant->SetTenantIn(*AddGroup(3)[0]);
        // The effect list is shared and outlives a case, so it is emptied just before the first
        // frame. What is left in it afterwards belongs to this visit.
        AppData::effect_.Clear();
        Run(*tenant, 1);
        // Written after the first frame, because that frame starts the use and draws a gain of its
        // own. Exactly 100 fills the meter once and leaves nothing over.
        tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_ADD] = 100;
        tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_ADD_REST] = 100;
        tenant->Change_tenantUseState(Tenant::TENANTUSE_ANIME_04_METERADD);
        while (!tenant->Update_tenantUse()) {
        }

        const Point at = tenant->GetPictureSpos();
        Vector<Shown> shown;
        for (const ScreenEffect& effect : AppData::effect_) {
            // Rising effects keep their height in hundredths, the sparkle keeps it in whole units.
            // Dividing by 100 brings both to the same scale before the picture's position is taken
            // off.
            const bool rises = effect.id != AppData::EFID_RODOVOVI_KIRAN;
            shown.Add(
                {effect.id, effect.x - at.x, (rises ? effect.y / 100 : effect.y) - at.y, effect.values});
        }
        // The order is part of the check: first the fee of three members at 40, which is 120, then
        // the points from left to right, then the sparkle.
        Vector<Shown> expected = {{AppData::EFID_GET_MONEY, 0, 0, {120}}};
        // Worked from the marks with whole-number division: mark 2 gives 110 / 15 = 7 and 7 - 31 =
        // -24, mark 8 gives 29 - 31 = -2, mark 14 gives 51 - 31 = 20.
        for (const int x : {-24, -17, -9, -2, 5, 13, 20})
            expected.Add({AppData::EFID_RODOVOVI_GET_RESEARCHPOINT, x, -25, {kind}});
        expected.Add({AppData::EFID_RODOVOVI_KIRAN, 0, 15, {0}});
        // The sizes must agree before the loop indexes both lists by the same i, so a mismatch
        // ends the test here.
        ASSERT_EQ(shown.Size(), expected.Size()) << kind;
        for (int i = 0; i < expected.Size(); ++i) EXPECT_TRUE(shown[i] == expected[i]) << kind << ": " << i;
        EXPECT_EQ(udat.researchPoint_[kind], 7) << kind;
    }
}

// The walkers come in one at a time. The first member takes desk 0, the ordinary student in
// between gets -1 for no desk, and the next member takes desk 1, so the student does not use one
// up.
TEST_F(Visit, MembersTakeTheEmptiestDeskAndOtherStudentsNone) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_4);
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto building = Place(type, {5, 5});
    const auto walkers = AddGroup(3);
    walkers[1]->paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_STUDENT;
    Vector<int> seats;
    for (const auto& walker : walkers) {
        building->SetTenantIn(*walker);
        seats.Add(walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID]);
    }
    EXPECT_EQ(seats, (Vector<int>{0, -1, 1}));
}

TEST_F(Visit, AUserShownInsideStandsOnItsSpotLooksToAndFroAndComesBackWhereItStood) {
    TenantData& type = AddType();
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA;
    // Mirrored, a one-tile facility turns its spot a quarter round and its directions 0 and 1, 2 and 3 swap.
    // A cheering user turns every 24 frames, a hopping one every 32, any other every 16.
    const struct {
        // The unmirrored spot {20, 70} becomes {30, 20} when mirrored, that is {100 - 70, 20}.
        // Facing direction 2 becomes 3 and turns to 2, and direction 0 becomes 1 and turns to 0.
        int act, inversion;
        Point address, spot;
        int direct, facing, turned, turnFrames, seb;
    } cases[] = {
        {TenantData::DISPINTENANT_P_ACT01_CHEER, 0, {2, 2}, {20, 70}, 2, 2, 3, 24, Player::SEB_CHARA_CHEER},
        {TenantData::DISPINTENANT_P_ACT01_CHEER, 1, {6, 6}, {30, 20}, 2, 3, 2, 24, Player::SEB_CHARA_CHEER},
        {TenantData::DISPINTENANT_P_ACT04_WALK, 1, {2, 6}, {30, 20}, 2, 3, 2, 16, Player::SEB_CHARA_WALK},
        {TenantData::DISPINTENANT_P_ACT05_HELPJUMP,
         0,
         {6, 2},
         {20, 70},
         2,
         2,
         3,
         32,
         Player::SEB_CHARA_CHEER},
        {TenantData::DISPINTENANT_P_ACT00_STOP, 1, {4, 4}, {30, 20}, 0, 1, 0, 16, Player::SEB_CHARA_WALK}};
    for (const auto& c : cases) {
        // After the act and the direction come a 1, with which the user turns to and fro in this
        // test, and the spot 20, 70 within the tile.
        type.dispInTenant_param_ = {c.act, c.direct, 1, 20, 70, 0, 0};
        const auto tenant = Place(type, c.address, c.inversion);
        Player& member = *AddGroup(1)[0];
        // Coming in overwrites the position, so a recognisable one is set beforehand. Leaving must
        // put exactly this value back.
        const Vector3D before{5, 0, 7};
        member.pos_ = before;
        tenant->Init_dispInTenant(member);
        EXPECT_EQ(member.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DISPINTENANT], 1);
        Vector3D spot = GameCamera::ConvertAddressToGlobal(c.address);
        // The second coordinate of the spot runs along the ground, so it goes into the third
        // component; the middle one is the height and stays 0.
        spot.Add(c.spot.x, 0, c.spot.y);
        const int t = c.turnFrames;
        Vector<int> facing;
        for (int frame = 1; frame <= 3 * t; ++frame) {
            tenant->Update_dispInTenant(member);
            // Samples both sides of each turn. With 24 frames to a turn these are 1, 23, 24, 47,
            // 48 and 72: the direction still holds at 23, has changed at 24, and is back at 48.
            if (frame == 1 || frame == t - 1 || frame == t || frame == 2 * t - 1 || frame == 2 * t ||
                frame == 3 * t)
                facing.Add(member.paramI_[Player::PARAMI_DIRECT4]);
        }
        EXPECT_EQ(facing, (Vector<int>{c.facing, c.facing, c.turned, c.turned, c.facing, c.turned}))
            << &c - cases;
        // The last frame sampled for the hopping user is 96, a whole number of its sixteen-frame
        // hops, so it too stands on the ground here.
        EXPECT_EQ(member.pos_, spot) << &c - cases;
        EXPECT_EQ(member.paramI_[Player::PARAMI_SEB], c.seb) << &c - cases;
        EXPECT_TRUE(member.CheckFlag(Player::FLAG_FACE_GLAD));

        tenant->Update_dispInTenant_out(member);
        EXPECT_EQ(member.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DISPINTENANT], 0);
        EXPECT_EQ(member.pos_, before);
        EXPECT_TRUE(member.IsSeb(Player::SEB_CHARA_WALK));
    }

    // A facility that does not draw its users must leave the marker at 0, since the marker tells
    // whether there is a former position to go back to.
    const auto plain = Place(AddType(), {4, 8});
    Player& passer = *AddGroup(1)[0];
    plain->Init_dispInTenant(passer);
    EXPECT_EQ(passer.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DISPINTENANT], 0);
}

// The running poses depend on the outfit, so the same act gives a run in practice wear and a walk
// in school wear. A student outside the club walks in the cases listed. The act 99 is none of
// those used here and falls back to a run or a walk by the same rule.
TEST_F(Visit, ShownInsideAMemberInPracticeWearRunsWhileOthersWalk) {
    TenantData& type = AddType();
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA;
    const auto tenant = Place(type, {2, 2});
    Player& member = *AddGroup(1)[0];
    // This walker stands on the stack, outside the school's list and without a group, which is
    // enough because the two calls below take it by reference.
    Player passer;
    passer.paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_STUDENT;
    const struct {
        int act, outfit;
        Player* walker;
        int seb;
    } cases[] = {
        {TenantData::DISPINTENANT_P_ACT02_RUN, PlayerData::CHANGEBODYIMG_TYPE_PRACTICE, &member,
         Player::SEB_CHARA_RUN},
        {TenantData::DISPINTENANT_P_ACT02_RUN, PlayerData::CHANGEBODYIMG_TYPE_SCHOOL, &member,
         Player::SEB_CHARA_WALK},
        {TenantData::DISPINTENANT_P_ACT03_HIRUN, PlayerData::CHANGEBODYIMG_TYPE_PRACTICE, &member,
         Player::SEB_CHARA_HIGHTOUCH_RUN},
        {TenantData::DISPINTENANT_P_ACT03_HIRUN, PlayerData::CHANGEBODYIMG_TYPE_SCHOOL, &member,
         Player::SEB_CHARA_WALK},
        {TenantData::DISPINTENANT_P_ACT02_RUN, 0, &passer, Player::SEB_CHARA_WALK},
        {99, PlayerData::CHANGEBODYIMG_TYPE_PRACTICE, &member, Player::SEB_CHARA_RUN},
        {99, 0, &passer, Player::SEB_CHARA_WALK},
    };
    for (const auto& c : cases) {
        type.dispInTenant_param_ = {c.act, 0, 0, 0, 0, 0, 0};
        // Written to the member's row even when the passer is the one walking. The rows for the
        // passer therefore give no outfit that matters to it.
        member.GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE] = c.outfit;
        tenant->Init_dispInTenant(*c.walker);
        tenant->Update_dispInTenant(*c.walker);
        EXPECT_EQ(c.walker->paramI_[Player::PARAMI_SEB], c.seb) << &c - cases;
    }
}

TEST_F(Visit, ShownInsideAMemberSwingsAndPitchesOnTheTimingOfItsDrillWhileOthersRun) {
    // Throwing ends its four frames at 2, 4, 6 and 30, swinging at 3, 5, 9 and 20; a drill shows the frame
    // before each end. A swing lasts 7, 1, 1 and 15 frames and faces down right, a pitch 7, 2, 2 and 15.
    AddRows(apdat.charaAnimeSebData_,
            {"0\tthrow\t0\t2&4&6&30\t0\t" + std::to_string(CharaAnimeSebData::FLAG_THROWDATA),
             "1\tswing\t0\t3&5&9&20\t0\t" + std::to_string(CharaAnimeSebData::FLAG_SWING)});
    // Builds the drill timing from the rows added just above, so it has to run after them and
    // before the first update that asks for a swing or a throw.
    CharaAnimeSebData::Setting();
    TenantData& type = AddType();
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA;
    const auto tenant = Place(type, {2, 2});
    Player& member = *AddGroup(1)[0];
    Player passer;
    passer.paramI_[Player::PARAMI_CHARATYPE] = Player::CHARATYPE_SCHOOL_STUDENT;
    struct Shown {
        // The counter holds the number of the current frame, so a picture lasting 7 covers frames
        // 1 to 6 after the start at 0, and the second one appears at 7. The swing lasts 7 + 1 + 1
        // + 15 = 24 frames and is back at its first picture on 24; the pitch lasts 26.
        int frame, seb, tick, facing;
        bool operator==(const Shown&) const = default;
    };
    const struct {
        int act;
        Player* walker;
        Vector<Shown> shown;
    } cases[] = {
        {TenantData::DISPINTENANT_P_ACT06_SWING,
         &member,
         {{2, Player::SEB_CHARA_SWING1, 2, 0},
          {7, Player::SEB_CHARA_SWING1, 4, 0},
          {8, Player::SEB_CHARA_SWING1, 8, 0},
          {9, Player::SEB_CHARA_SWING1, 19, 0},
          {24, Player::SEB_CHARA_SWING1, 2, 0}}},
        {TenantData::DISPINTENANT_P_ACT07_PITCHING,
         &member,
         {{2, Player::SEB_CHARA_THROW, 1, 2},
          {7, Player::SEB_CHARA_THROW, 3, 2},
          {9, Player::SEB_CHARA_THROW, 5, 2},
          {11, Player::SEB_CHARA_THROW, 29, 2},
          {26, Player::SEB_CHARA_THROW, 1, 2}}},
        {TenantData::DISPINTENANT_P_ACT06_SWING, &passer, {{2, Player::SEB_CHARA_WALK, 0, 2}}},
        {TenantData::DISPINTENANT_P_ACT07_PITCHING, &passer, {{9, Player::SEB_CHARA_WALK, 0, 2}}},
    };
    for (const auto& c : cases) {
        // The direction asked for is 2. The swing ignores it and faces 0, while the pitch and the
        // two walking cases keep it.
        type.dispInTenant_param_ = {c.act, 2, 0, 0, 0, 0, 0};
        Player& walker = *c.walker;
        tenant->Init_dispInTenant(walker);
        // Cleared after the start so that the check at the end shows whether the updates of these
        // acts switch the glad face on. They must leave it off.
        walker.OffFlag(Player::FLAG_FACE_GLAD);
        Vector<Shown> shown;
        for (int frame = 1; frame <= c.shown.LastElement().frame; ++frame) {
            // The tick is spoilt before each update. A sampled tick can then come only from that
            // update and not from an earlier one that happened to leave the right value.
            walker.paramI_[Player::PARAMI_SEBCNT] = 99;
            tenant->Update_dispInTenant(walker);
            // Init_dispInTenant starts the count afresh, so it equals the frame number even though
            // the same member is used in a second case.
            EXPECT_EQ(walker.schoolParamI_[Player::SCHOOLPARAMI_USETENANT_DISPINTENANTCNT], frame);
            if (std::ranges::any_of(c.shown, [&](const Shown& s) { return s.frame == frame; })) {
                shown.Add({frame, walker.paramI_[Player::PARAMI_SEB], walker.paramI_[Player::PARAMI_SEBCNT],
                           walker.paramI_[Player::PARAMI_DIRECT4]});
            }
        }
        EXPECT_EQ(shown, c.shown) << &c - cases;
        EXPECT_FALSE(walker.CheckFlag(Player::FLAG_FACE_GLAD)) << &c - cases;
    }
}

// A hop fills frames 4 to 11 of sixteen. Counting k from frame 4, the listed heights follow k x (7
// - k) x 2 / 3: k = 1 gives 4, k = 2 gives 20 / 3, k = 3 gives 8 and k = 7 is back at 0. Frame 23
// is 16 + 7 and shows the same height again.
TEST_F(Visit, ShownInsideAHelperHopsEightHighInTheMiddleOfEachSixteenFramesWithItsArmsUp) {
    TenantData& type = AddType();
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA;
    type.dispInTenant_param_ = {TenantData::DISPINTENANT_P_ACT05_HELPJUMP, 0, 0, 0, 0, 0, 0};
    const auto tenant = Place(type, {2, 2});
    Player& member = *AddGroup(1)[0];
    tenant->Init_dispInTenant(member);
    const struct {
        int frame;
        float height;
        int tick;
    } cases[] = {{3, 0, 0},  {4, 0, 6},  {5, 4, 6},  {6, 20 / 3.0f, 6}, {7, 8, 6},
                 {11, 0, 6}, {12, 0, 0}, {15, 0, 0}, {16, 0, 0},        {23, 8, 6}};
    int frame = 0;
    for (const auto& c : cases) {
        // The walker is only moved forward from one case to the next, so the frames in the table
        // have to ascend.
        while (frame < c.frame) {
            ++frame;
            tenant->Update_dispInTenant(member);
        }
        // Compared with a tolerance because 20 / 3 has no exact floating-point value.
        EXPECT_NEAR(member.pos_.GetY(), c.height, 1e-4) << c.frame;
        EXPECT_EQ(member.paramI_[Player::PARAMI_SEBCNT], c.tick) << c.frame;
        EXPECT_EQ(member.paramI_[Player::PARAMI_SEB], Player::SEB_CHARA_CHEER) << c.frame;
    }
}

TEST_F(Visit, UsersShownInsideAreDrawnJustInFrontOfTheFacilitysBaseTile) {
    apdat.mapchipMainData_[CROSSING].addDepth_ = 7;
    TenantData& type = AddType();
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_DRAW_TENANTUSECHARA;
    const auto tenant = Place(type, {3, 5});
    // The depth is made up of the tile's own depth, the addition set for the map chip, and a fixed
    // 416. Changing the chip's addition must therefore move the users along with the building. A
    // facility that does not draw its users answers 0.
    EXPECT_EQ(tenant->Get_dispInTenant_depth(), campus::Depth({3, 5}) + 7 + 416);
    EXPECT_EQ(Place(AddType(), {6, 5})->Get_dispInTenant_depth(), 0);
}

// Registering a student in a second dormitory must take it out of the first, otherwise one student
// would hold two rooms. The second half moves the building and expects the same student in the
// same room 2 at the new address.
TEST_F(Visit, AStudentHasOneRoomWhichMovesWithTheDormitory) {
    const auto first = AddDormitory({2, 2});
    const auto second = AddDormitory({5, 5});
    EXPECT_EQ(second->param_.strs[Tenant::PARAMS_DORMITORY_NAME], "野球部員寮2");
    PlayerData& student = AddRow(apdat.playerData_);
    // Without a room number the lowest empty room is taken, here 0; the next line names room 2.
    // Afterwards room 0 of the first dormitory is empty again.
    first->Regist_dormitoryPlayerData(student);
    second->Regist_dormitoryPlayerData(student, 2);
    EXPECT_EQ(first->Get_dormitoryRoomEmptryIndex(), 0);

    // The order matters: the residents are saved while they are still registered, then taken out,
    // then the building goes. The new dormitory gets them back when the saved values are loaded
    // into it.
    Tenant::Save_tenantMoveParam(*second);
    second->RemoveAll_dormitoryPlayerData();
    TenantData::DestructTenant({5, 5}, false, true);
    const auto moved = AddDormitory({8, 8});
    Tenant::Load_tenantMoveParam(*moved);
    EXPECT_EQ(student.Get_belongDormitry(), moved);
    EXPECT_EQ(moved->dormitoryPlayerDatas_[2], &student);
}

// A dormitory has four rooms, handed out from the lowest free number. A fifth student is turned
// away without a change to its row, and gets in once a room is free.
TEST_F(Visit, FourStudentsFillTheRoomsInOrderAndAFifthFindsNoRoomUntilOneIsFreed) {
    AddDormitory({2, 2});
    const auto dormitory = AddDormitory({5, 5});
    Vector<PlayerData*> students;
    for (int i = 0; i < 5; ++i) students.Add(&AddRow(apdat.playerData_));
    // Reads the home from the student's side, as the building's uid and the room. Being homeless
    // reads as {-1, 0}, so room 0 alone says nothing and the uid has to be looked at as well.
    const auto home = [&](int student) {
        const auto& fields = students[student]->paramI_;
        return std::pair{fields[PlayerData::PARAMI_DORMITORY_TENANTUID],
                         fields[PlayerData::PARAMI_DORMITORY_ROOMINDEX]};
    };
    const int uid = dormitory->GetUId();

    for (PlayerData* student : students) dormitory->Regist_dormitoryPlayerData(*student);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(dormitory->dormitoryPlayerDatas_[i], students[i]) << i;
        EXPECT_EQ(home(i), std::pair(uid, i)) << i;
    }
    EXPECT_EQ(home(4), std::pair(-1, 0));
    EXPECT_TRUE(dormitory->Is_dormitoryRoomMax());
    EXPECT_EQ(dormitory->Get_dormitoryRoomEmptryIndex(), -1);

    // One student is taken out by its row and one by its room number; both ways must clear the
    // student's side too. Rooms 1 and 2 are now free while the student in room 3 keeps its place,
    // so nobody moves up.
    dormitory->RemoveAll_dormitoryPlayerData(*students[2]);
    dormitory->Remove_dormitoryPlayerData(1);
    EXPECT_EQ(home(1), std::pair(-1, 0));
    EXPECT_EQ(home(2), std::pair(-1, 0));
    EXPECT_EQ(home(3), std::pair(uid, 3));
    EXPECT_FALSE(dormitory->Is_dormitoryRoomMax());
    EXPECT_EQ(dormitory->Get_dormitoryRoomEmptryIndex(), 1);
    // The lowest free room goes first, so student 4 gets room 1, and student 1, who had that room,
    // gets room 2.
    dormitory->Regist_dormitoryPlayerData(*students[4]);
    dormitory->Regist_dormitoryPlayerData(*students[1]);
    EXPECT_EQ(home(4), std::pair(uid, 1));
    EXPECT_EQ(home(1), std::pair(uid, 2));

    dormitory->RemoveAll_dormitoryPlayerData();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(home(i), std::pair(-1, 0)) << i;
    EXPECT_EQ(dormitory->Get_dormitoryRoomEmptryIndex(), 0);
}

// Follows one resident through an evening, a night and the next noon. The meal's rate of 35 makes
// a stay worth 10 percent, so 500 of 1000 ends at 600.
TEST_F(Visit, AResidentOpensTheCurtainsSleepsAtNightAndLeavesRestedByDay) {
    apdat.dormitoryMealData_[0].recoverPhysicalRate_ = 35;
    const auto dormitory = AddDormitory({2, 2});
    const auto resident = AddGroup(1)[0];
    dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData(), 1);
    // The event for the first return is made to fire a test event, which leaves a trace that can
    // be asked for after the resident has come in.
    apdat.eventData_[AppData::EVENT_INIT_DORMITORY_RETURN1].execsScript_ = {
        {EventData::SCR_EVENT, AppData::EVENT_TEST_EVENT00}};
    SetHour(20);
    dormitory->SetTenantIn(*resident);
    EXPECT_TRUE(apdat.CheckAlreadyEvent(AppData::EVENT_TEST_EVENT00));
    Run(*dormitory, 5);
    // Half-way through the ten frames the left curtain has moved (-7, 4) x 5 / 10, cut to whole
    // units toward zero: (-3, 2).
    EXPECT_EQ(dormitory->Get_curtainMoveOffPos(1, 0), (Point{-3, 2}));

    SetHour(23);
    // The clock alone does not close the curtain: 94 frames on, the right one is still fully open,
    // and ten frames later the window is closed and the resident shows the sleeping face.
    Run(*dormitory, 94);
    EXPECT_EQ(dormitory->Get_curtainMoveOffPos(1, 1), (Point{7, -4}));
    Run(*dormitory, 10);
    EXPECT_TRUE(dormitory->Is_curtainClose(1));
    EXPECT_TRUE(resident->CheckFlag(Player::FLAG_FACE_BOW));

    SetHour(12);
    Run(*dormitory, 1);
    EXPECT_TRUE(dormitory->usePlayerList_.IsEmpty());
    EXPECT_EQ(Strength(*resident), 600);
}

// A curtain has four states, closed, open and two sliding ones, and the table lists the state
// after each step. Coming in and waking lead toward open, going out and sleeping toward closed,
// and a curtain already heading the right way is left alone.
TEST_F(Visit, ACurtainOpensForAResidentInOrAwakeAndClosesForOneOutOrAsleepAndSlidesOverTenFrames) {
    using T = Tenant;
    const auto dormitory = AddDormitory({2, 2});
    const auto resident = AddGroup(1)[0];
    dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData(), 2);
    // A reference into the dormitory's own list, so the tests below can put the window into any
    // state and read the result without asking again.
    auto& window = dormitory->dormitory_windowP_[2];

    // By the window's state before (rows) and the step (columns: in, out, asleep, awake).
    const int next[4][4] = {
        {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, T::DORMITORY_WINDOWPSTATE_CLOSE,
         T::DORMITORY_WINDOWPSTATE_CLOSE, T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN},
        {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE,
         T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN},
        {T::DORMITORY_WINDOWPSTATE_OPEN, T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE,
         T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, T::DORMITORY_WINDOWPSTATE_OPEN},
        {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE,
         T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN}};
    const int steps[] = {T::DORMITORYCURTAIN_PROCTYPE_IN, T::DORMITORYCURTAIN_PROCTYPE_OUT,
                         T::DORMITORYCURTAIN_PROCTYPE_SLEEP, T::DORMITORYCURTAIN_PROCTYPE_WAKEUP};
    for (int before = 0; before < 4; ++before) {
        for (int step = 0; step < 4; ++step) {
            // The counter starts at 7 so that both outcomes show: it must stay 7 when the state
            // does not change and go to 0 when it does. Restarting it on a repeated step would
            // make a sliding curtain jump back.
            window = {before, 7};
            dormitory->Proc_dormitoryCurtain(*resident, steps[step]);
            const bool changed = next[before][step] != before;
            EXPECT_EQ(window[T::DORMITORY_WINDOWP_STATE], next[before][step]) << before << " " << step;
            EXPECT_EQ(window[T::DORMITORY_WINDOWP_STATECNT], changed ? 0 : 7) << before << " " << step;
        }
    }

    // The left curtain slides (-7, 4) open and the right one (7, -4), over ten frames either way.
    const struct {
        // Frame 12 checks that the slide stops at its end after ten frames. Closing at frame 5 is
        // at (-4, 2) where opening was at (-3, 2), because the cut-off part of 3.5 is taken from
        // the full -7. A closed window ignores its counter.
        int state, frame;
        Point left, right;
    } offsets[] = {{T::DORMITORY_WINDOWPSTATE_CLOSE, 5, {0, 0}, {0, 0}},
                   {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, 0, {0, 0}, {0, 0}},
                   {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, 5, {-3, 2}, {3, -2}},
                   {T::DORMITORY_WINDOWPSTATE_CLOSE_TO_OPEN, 12, {-7, 4}, {7, -4}},
                   {T::DORMITORY_WINDOWPSTATE_OPEN, 0, {-7, 4}, {7, -4}},
                   {T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, 0, {-7, 4}, {7, -4}},
                   {T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, 5, {-4, 2}, {4, -2}},
                   {T::DORMITORY_WINDOWPSTATE_OPEN_TO_CLOSE, 12, {0, 0}, {0, 0}}};
    for (const auto& c : offsets) {
        window = {c.state, c.frame};
        EXPECT_EQ(dormitory->Get_curtainMoveOffPos(2, 0), c.left) << c.state << " " << c.frame;
        EXPECT_EQ(dormitory->Get_curtainMoveOffPos(2, 1), c.right) << c.state << " " << c.frame;
    }
    EXPECT_EQ(dormitory->Get_curtainMoveOffPos(1, 0), (Point{0, 0})) << "an empty room";
}

TEST_F(Visit, AGroupsMeterGainIsItsSizesBaseGiveOrTakeAFifthAtTheRateOfTheClubsFame) {
    // Bases 10, 25, 40 and 55 for one to four and more; the draw moves the base from minus its spread (a
    // fifth, at least 2) up to just below plus it; 80 percent of it for a little-known club, 20 for a famous
    // one, and never less than 1.
    constexpr int FAMOUS = 100000;
    const struct {
        // The bound is twice the spread and the draw is added to the base less the spread. For two
        // walkers, draw 9 gives 25 - 5 + 9 = 29, and 80 percent is 23; at a famous club the same
        // draw gives 5.
        int size, fans, bound, draw, gain;
    } cases[] = {{1, 0, 4, 0, 6},        {1, 0, 4, 3, 8},        {2, 0, 10, 0, 16},    {2, 0, 10, 9, 23},
                 {3, 0, 16, 0, 25},      {3, 0, 16, 15, 37},     {4, 0, 22, 0, 35},    {4, 0, 22, 21, 52},
                 {5, 0, 22, 21, 52},     {1, FAMOUS, 4, 0, 1},   {1, FAMOUS, 4, 3, 2}, {2, FAMOUS, 10, 9, 5},
                 {3, FAMOUS, 16, 15, 9}, {4, FAMOUS, 22, 21, 13}};
    for (const auto& c : cases) {
        udat.paramI_[UserData::PARAMI_TEAMPARAM_FAN] = c.fans;
        const int i = static_cast<int>(&c - cases);
        const auto tenant = Place(AddType(), {1 + 2 * (i % 4), 1 + 2 * (i / 4)});
        tenant->SetTenantIn(*AddGroup(c.size)[0]);
        // Fixes the next random number by its bound and its value, so the gain is exact. It is set
        // right before the one call that is to use it, after the walkers have come in.
        SetNextDraws({{c.bound, c.draw}});
        tenant->Init_tenantUse();
        EXPECT_EQ(tenant->param_.ints[Tenant::PARAMI_TENANTUSE_METER_ADD], c.gain)
            << c.size << " " << c.fans << " " << c.draw;
        // Lets the group out by hand, as no frames are run here that would end the visit.
        tenant->OutUserTPlayers();
    }
}

// The price doubles as the expected number of fee effects: a price of 0 shows none and takes
// nothing, a price of 1 shows one and takes 1.
TEST_F(Visit, AFreeFacilityShowsNoFeeAndTheLeastFeeShows) {
    for (const int price : {0, 1}) {
        TenantData& type = AddType();
        SetParam(type, TenantData::TP_PRICE, price);
        const auto tenant = Place(type, {1 + 2 * price, 2});
        const int64_t money = Money();
        tenant->SetTenantIn(*AddGroup(1)[0]);
        // The effects of the previous facility and of the entry itself are dropped, so the count
        // below covers the first frame alone.
        AppData::effect_.Clear();
        Run(*tenant, 1);
        int shown = 0;
        for (const ScreenEffect& effect : AppData::effect_) shown += effect.id == AppData::EFID_GET_MONEY;
        EXPECT_EQ(shown, price) << price;
        EXPECT_EQ(Money() - money, price);
    }
}

// The draw is out of 100 and earns a point when it lies below the chance. With 0 points the chance
// is 50, so 49 earns and 50 does not; at 300 it has reached 80, and 2000 does not lift it further.
// A type whose point parameter is not one of the point kinds earns nothing even on a draw of 0.
TEST_F(Visit, AFacilitysPointRaisesTheChanceOfAPointAtEachVisitFromHalfToFourInFive) {
    const struct {
        int useGetPointType, point, draw;
        bool earned;
    } cases[] = {{TenantData::TP_SPORTS, 0, 49, true},    {TenantData::TP_SPORTS, 0, 50, false},
                 {TenantData::TP_SPORTS, 300, 79, true},  {TenantData::TP_SPORTS, 300, 80, false},
                 {TenantData::TP_SPORTS, 2000, 79, true}, {TenantData::TP_SPORTS, 2000, 80, false},
                 {TenantData::TP_NATURE, 0, 0, true},     {TenantData::TP_STUDY - 1, 0, 0, false}};
    for (const auto& c : cases) {
        TenantData& type = AddType();
        type.useGetPointType_ = c.useGetPointType;
        SetParam(type, c.useGetPointType, c.point);
        const int i = static_cast<int>(&c - cases);
        const auto tenant = Place(type, {1 + 2 * (i % 4), 1 + 2 * (i / 4)});
        const auto walker = AddGroup(1)[0];
        // A copy of the whole list, taken before the call, so that each kind can be compared with
        // its own former value.
        const auto points = udat.researchPoint_;
        SetNextDraws({{100, c.draw}});
        tenant->Proc_useTenantGetPoint(walker.get());
        const int kind = c.useGetPointType - TenantData::TP_STUDY;
        // Goes through the other kinds as well, to catch a point booked in the wrong place. In the
        // last case kind is -1 and matches no k, so no change is expected anywhere.
        for (int k = 0; k < points.Size(); ++k)
            EXPECT_EQ(udat.researchPoint_[k] - points[k], c.earned && k == kind ? 1 : 0) << i << ": " << k;
        int shown = 0;
        for (const auto& effect : walker->effectList_) shown += effect[0] == Player::EFFID_GET_RESEARCHPOINT;
        EXPECT_EQ(shown, c.earned ? 1 : 0) << i;
    }
}

// The five kinds come in one after another, each in a group of its own. Player, manager and
// teacher get desks 0, 1 and 2; the student and the cheerer get -1 and leave no gap in the
// numbering.
TEST_F(Visit, OnlyTheClubsMembersAndItsStaffTakeADeskInTheSchoolBuilding) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_4);
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto building = Place(type, {5, 5});
    const int kinds[] = {Player::CHARATYPE_SCHOOL_PLAYER, Player::CHARATYPE_SCHOOL_STUDENT,
                         Player::CHARATYPE_SCHOOL_MANAGER, Player::CHARATYPE_SCHOOL_TEACHER,
                         Player::CHARATYPE_SCHOOL_CHEER};
    Vector<int> seats;
    for (const int kind : kinds) {
        const auto walker = AddGroup(1)[0];
        walker->paramI_[Player::PARAMI_CHARATYPE] = kind;
        building->SetTenantIn(*walker);
        seats.Add(walker->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_SCHOOLDISPID]);
    }
    EXPECT_EQ(seats, (Vector<int>{0, -1, 1, 2, -1}));
}

// Two ways of leaving are compared. From a facility the leader waits 5 frames and the others,
// visible at once, queue a command to follow him. From the school building the group is split up,
// each walker waits 5 to 19 frames by itself and has changed into practice wear.
TEST_F(Visit, AGroupLeavesAFacilityBehindItsLeaderFiveFramesOnAndAClassInDribsAndDrabsInPracticeWear) {
    const auto leave = [&](const std::shared_ptr<Tenant>& tenant,
                           const Vector<std::shared_ptr<Player>>& group) {
        // A use count other than 0 is planted first, so that the later check for 0 shows that
        // leaving clears it for the whole group.
        for (const auto& walker : group) walker->schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] = 4;
        tenant->SetTenantIn(*group[0]);
        tenant->SetTenantOut(group[0].get());
    };
    const auto facility = Place(AddType(), {1, 1});
    const auto group = AddGroup(3);
    leave(facility, group);
    EXPECT_EQ(visitors::QueuedWait(*group[0]), 5);
    for (const auto& walker : group) {
        EXPECT_EQ(walker->schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT], 0);
        EXPECT_NE(walker->GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE],
                  PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
    }
    for (int i = 1; i < 3; ++i) {
        EXPECT_FALSE(group[i]->CheckFlag(Player::FLAG_NOTDISP)) << i;
        EXPECT_EQ(visitors::QueuedWait(*group[i]), 0) << i << ": a follower keeps to its leader";
        ASSERT_FALSE(group[i]->script_.IsEmpty()) << i;
        EXPECT_EQ((*group[i]->script_.LastElement())[0], Player::SCR_FOLLOW_LEADER) << i;
    }

    // From here on the name school means this type row and hides the fixture's school. AddGroup is
    // a member function and still adds its walkers to the fixture's one.
    TenantData& school = AddType(TenantData::MAPCHIPPATTERN_2_4);
    school.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto building = Place(school, {5, 5});
    const auto classmates = AddGroup(3);
    leave(building, classmates);
    for (const auto& walker : classmates) {
        const int wait = visitors::QueuedWait(*walker);
        EXPECT_TRUE(wait >= 5 && wait < 20) << wait;
        EXPECT_EQ(walker->schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT], 0);
        EXPECT_EQ(walker->GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE],
                  PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
        // Groups are held weakly, so they are compared through lock. The first walker is let
        // through because it is compared with itself.
        EXPECT_TRUE(walker->group_.lock() != classmates[0]->group_.lock() || walker == classmates[0])
            << "each goes alone";
    }
}

// Walkers may share a group without sharing a dormitory. The one with a room stays as the sole
// user, the other is put into a different group with an order to return home. A second entry of
// the resident runs the event for later returns, and the first one stays at a count of 1.
TEST_F(Visit, AResidentGreetsOnTheFirstReturnOnlyAndAMemberWithoutARoomGoesHome) {
    const auto dormitory = AddDormitory({2, 2});
    const auto group = AddGroup(2);
    // An empty slot between them is passed over.
    group[0]->group_.lock()->sub_.InsertElementAt(nullptr, 1);
    dormitory->Regist_dormitoryPlayerData(*group[0]->GetPlayerData(), 0);
    apdat.eventData_[AppData::EVENT_INIT_DORMITORY_RETURN1].execsScript_ = {
        {EventData::SCR_EVENT, AppData::EVENT_TEST_EVENT00}};
    SetHour(20);
    dormitory->SetTenantIn(*group[0]);
    EXPECT_EQ(dormitory->usePlayerList_, (visitors::Walkers{group[0]}));
    EXPECT_TRUE(group[1]->group_.lock() != group[0]->group_.lock()) << "sent home on his own";
    // The queue must hold something before its last element is read in the next check.
    ASSERT_FALSE(group[1]->script_.IsEmpty());
    EXPECT_EQ(*group[1]->script_.LastElement(),
              (QueuedCommand{Player::SCR_GOPLACE_REGIST, Player::GOTYPE_RETURN}));
    // Leaving and coming in again within the same evening is enough for a second return, so no new
    // day has to pass.
    dormitory->SetTenantOut(group[0].get());
    dormitory->SetTenantIn(*group[0]);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_TEST_EVENT00], 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_DORMITORY_RETURN2], 1);
}

// The talk is given no fixed speaker of its own, and the window must nevertheless show the
// resident who came in: a player portrait with the id of that student's row.
TEST_F(Visit, AResidentsFirstReturnIsGreetedWithItsOwnPortrait) {
    const test::ValueScope<Vector<std::string>> talks(AppData::talks_,
                                                      Vector<std::string>{"0\t-1\t0\t-1\tHome!"});
    apdat.eventData_[AppData::EVENT_INIT_DORMITORY_RETURN1].execsScript_ = {{EventData::SCR_TALK, 0}};
    const auto dormitory = AddDormitory({2, 2});
    const auto resident = AddGroup(1)[0];
    dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData(), 0);
    SetHour(20);
    dormitory->SetTenantIn(*resident);
    const auto windows = Windows();
    ASSERT_FALSE(windows.IsEmpty());
    EXPECT_EQ(windows[0]->humanCharaType_, SubForm::TALK_CHARATYPE_PLAYER);
    EXPECT_EQ(windows[0]->humanCharaIndex_, resident->GetPlayerData()->id_);
}

// Nobody goes to the school building, the dormitory, the practice ground or the cheering twice in a row.
TEST_F(Visit, AWalkerLeavingAFacilityHeadsForItsNextPlaceButNotStraightBackToTheSchoolBuilding) {
    SetHour(10);
    const auto facility = Place(AddType(), {1, 1});
    TenantData& schoolType = AddType(TenantData::MAPCHIPPATTERN_2_4);
    schoolType.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    const auto building = Place(schoolType, {5, 5});
    const struct {
        std::shared_ptr<Tenant> left;
        int cameFor;
        std::set<int> next;
    } cases[] = {{facility,
                  Player::GOTYPE_TENANT,
                  {Player::GOTYPE_TENANT, Player::GOTYPE_TENANT_SCHOOL, Player::GOTYPE_RETURN}},
                 {building, Player::GOTYPE_TENANT_SCHOOL, {Player::GOTYPE_TENANT, Player::GOTYPE_RETURN}}};
    for (const auto& c : cases) {
        std::set<int> next;
        for (uint32_t seed = 1; seed <= 80; ++seed) {
            // The random numbers are forgotten after the clock has been set to the seed, so each
            // round draws afresh and a failure can be repeated from the printed seed.
            platform::Clock::UseVirtual(seed);
            GameUtil::ForgetRandom();
            const auto walker = AddGroup(1)[0];
            // The purpose of the trip tells the facility what the walker came for. It is set
            // before the entry, because the choice of the next place leaves out the school
            // building if that was it.
            walker->schoolParamI_[Player::SCHOOLPARAMI_GOTYPE] = c.cameFor;
            c.left->SetTenantIn(*walker);
            c.left->SetTenantOut(walker.get());
            int trips = 0;
            for (const auto& command : walker->script_) {
                if ((*command)[0] != Player::SCR_GOPLACE_REGIST) continue;
                ++trips;
                next.insert((*command)[1]);
            }
            // Besides choosing a permitted place, leaving must queue one trip and not several,
            // whatever other commands it adds.
            EXPECT_EQ(trips, 1) << c.cameFor << " " << seed;
        }
        EXPECT_EQ(next, c.next) << c.cameFor;
    }
}

TEST_F(Visit, AResidentGreetsTheMorningFirstAndTheOthersLeaveFiveFramesApartOrBehindTheLeader) {
    // With homework among them they go one by one from the last room, five frames apart, in practice wear,
    // the one with homework to the school building; without, they follow the resident of the highest room.
    const auto greeted = [](const Player& walker) {
        for (const auto& bubble : walker.fukidashiList_) {
            if (bubble[3] == Player::FUKIDASHI_SCHOOL_GOODMORNING && -bubble[1] >= 5 && -bubble[1] < 15)
                return true;
        }
        return false;
    };
    // Counts the commands of one kind. The default argument of -1 stands for any argument, so the
    // same helper serves commands whose second entry does not matter.
    const auto commands = [](const Player& walker, int kind, int argument = -1) {
        int count = 0;
        for (const auto& command : walker.script_)
            count += (*command)[0] == kind && (argument < 0 || (*command)[1] == argument);
        return count;
    };
    const struct {
        int wait;
        // The first row is the morning without homework: the resident of room 2 leads and greets,
        // the other two follow. In the second row rooms 2, 1 and 0 wait 5, 10 and 15 frames and
        // nobody follows.
        bool greets, toSchool, follows;
    } expected[2][3] = {{{0, false, false, true}, {0, false, false, true}, {0, true, false, false}},
                        {{15, false, false, false}, {10, false, true, false}, {5, true, false, false}}};
    for (const bool homework : {false, true}) {
        // The flag counts as 0 or 1, so the dormitories stand at columns 2 and 5 and the second
        // round starts with fresh rooms and residents.
        const auto dormitory = AddDormitory({2 + 3 * homework, 2});
        const auto residents = AddGroup(3);
        for (int i = 0; i < 3; ++i) dormitory->Regist_dormitoryPlayerData(*residents[i]->GetPlayerData(), i);
        residents[1]->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = homework ? 1 : 0;
        // Letting the first resident in brings the whole group, since all three have rooms here.
        dormitory->SetTenantIn(*residents[0]);
        for (const auto& resident : residents)
            resident->schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT] = 50;
        dormitory->SetDormitoryOut();
        for (int i = 0; i < 3; ++i) {
            const Player& walker = *residents[i];
            const auto& e = expected[homework][i];
            SCOPED_TRACE(std::to_string(homework) + " " + std::to_string(i));
            EXPECT_EQ(visitors::QueuedWait(walker), e.wait);
            EXPECT_EQ(greeted(walker), e.greets);
            EXPECT_EQ(commands(walker, Player::SCR_GOPLACE_REGIST, Player::GOTYPE_TENANT_SCHOOL), e.toSchool);
            EXPECT_EQ(commands(walker, Player::SCR_FOLLOW_LEADER), e.follows);
            EXPECT_EQ(walker.GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_BODYIMG_TYPE] ==
                          PlayerData::CHANGEBODYIMG_TYPE_PRACTICE,
                      homework);
            EXPECT_FALSE(walker.CheckFlag(Player::FLAG_NOTDISP));
            EXPECT_EQ(walker.schoolParamI_[Player::SCHOOLPARAMI_DORMITORY_USECNT], 0);
            EXPECT_EQ(walker.tenant_.lock(), nullptr);
        }
        EXPECT_TRUE(dormitory->usePlayerList_.IsEmpty());
    }
}

// The waiting time of the greeting is drawn, so sixty seeds are run and the smallest and largest
// values are compared with the ends of the range. The set is sorted, so its first and last
// elements are these two.
TEST_F(Visit, TheMorningGreetingComesFiveToFourteenFramesAfterTheResidentsLeave) {
    const auto dormitory = AddDormitory({2, 2});
    std::set<int> waits;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
        const auto resident = AddGroup(1)[0];
        dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData(), 0);
        dormitory->SetTenantIn(*resident);
        dormitory->SetDormitoryOut();
        for (const auto& bubble : resident->fukidashiList_)
            if (bubble[3] == Player::FUKIDASHI_SCHOOL_GOODMORNING) waits.insert(-bubble[1]);
    }
    ASSERT_FALSE(waits.empty());
    EXPECT_EQ(*waits.begin(), 5);
    EXPECT_EQ(*waits.rbegin(), 14);
}

TEST_F(Visit, AStayRecoversThreeTenthsOfWhatTheMealDoes) {
    // Three tenths are cut to whole percent: 7 gives 2.1 and so 2, 35 gives 10.5 and so 10. Small
    // meal rates therefore lose the most by the rounding.
    const std::pair<int, int> rates[] = {{0, 0}, {7, 2}, {35, 10}, {100, 30}};
    const auto dormitory = AddDormitory({2, 2});
    for (const auto& [meal, stay] : rates) {
        apdat.dormitoryMealData_[0].recoverPhysicalRate_ = meal;
        EXPECT_EQ(dormitory->Get_useDormitory_recoverRate(), stay) << meal;
    }
}

TEST_F(Visit, EachPieceOfEquipmentAddsItsOwnRaiseToTheDormitorysBonusAndOnlyAPaidOneCountsWhenAsked) {
    // The first five numbers raise levels and the sixth is the first of the status raises, so
    // status 0 reads the 3. Status 1 lies beyond the end of this list and must give 0.
    apdat.itemData_[0].paramUpValue_player_ = {45, 0, 0, 0, 0, 3};
    const auto dormitory = AddDormitory({2, 2});
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID01] = 0;
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID02] = 0;
    // The middle bit marks the second slot as paid. Both slots hold the same item, so without the
    // paid condition the raises count twice, 6 and 90, and with it once, 3.
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_PARAMUP_FLAG] = 0b010;
    constexpr int LEVEL = ParamUpTypes::PARAMUPTYPE_LVPARAM, STAT = ParamUpTypes::PARAMUPTYPE_STATUSPARAM;
    EXPECT_EQ(dormitory->Get_dormitoryBonusParam(STAT, 0, false), 6);
    EXPECT_EQ(dormitory->Get_dormitoryBonusParam(LEVEL, 0, false), 90);
    EXPECT_EQ(dormitory->Get_dormitoryBonusParam(STAT, 0, true), 3);
    EXPECT_EQ(dormitory->Get_dormitoryBonusParam(STAT, 1, false), 0);
}

// Comfort is the meal's rate, plus each experience raise in twenties and each parameter raise whole,
// over 2.3, counted 20 a point up to 50 points; 23 over 2.3 falls just short of 10 in single precision.
TEST_F(Visit, TheMealsOwnRaisesCountTowardTheDormitorysBonusAndComfort) {
    constexpr int LEVEL = ParamUpTypes::PARAMUPTYPE_LVPARAM, STAT = ParamUpTypes::PARAMUPTYPE_STATUSPARAM;
    const struct {
        int rate;
        Vector<int> raises;
        int batting, stamina, comfort;
    } cases[] = {{0, {}, 0, 0, 0},
                 {0, {420}, 420, 0, 180},
                 {0, {39, 0, 0, 0, 0, 5}, 39, 5, 40},
                 {10, {0, 0, 0, 0, 0, 13}, 0, 13, 180},
                 {100, {0, 0, 0, 0, 0, 30}, 0, 30, 1000}};
    const auto dormitory = AddDormitory({2, 2});
    for (const auto& c : cases) {
        DormitoryMealData& meal = apdat.dormitoryMealData_[0];
        meal.recoverPhysicalRate_ = c.rate;
        meal.paramUpValue_player_ = c.raises;
        EXPECT_EQ(dormitory->Get_dormitoryBonusParam(LEVEL, 0, false), c.batting) << c.rate;
        EXPECT_EQ(dormitory->Get_dormitoryBonusParam(STAT, 0, false), c.stamina) << c.rate;
        EXPECT_EQ(dormitory->Get_dormitory_comfort(), c.comfort) << c.rate << " " << c.batting;
    }
}

// Residents in rooms 3 and 1 are followed from four in the morning to noon, while rooms 0 and 2
// stay empty and closed. Each resident ends with 600 strength and one queued recovery effect.
TEST_F(Visit, ResidentsStayHiddenOpenTheirCurtainsAtSixAndLeaveWithTheRecoveryShown) {
    apdat.dormitoryMealData_[0].recoverPhysicalRate_ = 35;
    const auto dormitory = AddDormitory({2, 2});
    const auto residents = AddGroup(2);
    dormitory->Regist_dormitoryPlayerData(*residents[0]->GetPlayerData(), 3);
    dormitory->Regist_dormitoryPlayerData(*residents[1]->GetPlayerData(), 1);
    // Sets the former and the current minute apart, because the morning opening is tied to passing
    // six o'clock and not to the hour itself.
    const auto setClock = [&](int before, int now) {
        udat.timeDay_[UserData::TIMEDAY_OLD][UserData::TIMEDAY2_MINUTE] = before;
        udat.timeDay_[UserData::TIMEDAY_NOW][UserData::TIMEDAY2_MINUTE] = now;
    };
    const auto curtains = [&] {
        return std::pair(dormitory->Get_curtainMoveOffPos(3, 0), dormitory->Get_curtainMoveOffPos(1, 1));
    };
    setClock(240, 240);
    dormitory->SetTenantIn(*residents[0]);
    // The entry may already have hidden them, so the flag is taken away and the next frame has to
    // set it again.
    for (const auto& resident : residents) resident->OffFlag(Player::FLAG_NOTDISP);
    Run(*dormitory, 1);
    for (const auto& resident : residents) EXPECT_TRUE(resident->CheckFlag(Player::FLAG_NOTDISP));
    Run(*dormitory, 119);
    EXPECT_TRUE(dormitory->Is_curtainClose(3) && dormitory->Is_curtainClose(1)) << "asleep";

    // Going from 359 to 360 passes six o'clock for one frame. The clock is then held at 360 on
    // both sides, so the opening is not started again and the slide can run on: five frames in all
    // give (-3, 2), ten give (-7, 4).
    setClock(359, 360);
    Run(*dormitory, 1);
    setClock(360, 360);
    Run(*dormitory, 4);
    EXPECT_EQ(curtains(), std::pair(Point{-3, 2}, Point{3, -2}));
    Run(*dormitory, 5);
    EXPECT_EQ(curtains(), std::pair(Point{-7, 4}, Point{7, -4}));
    EXPECT_TRUE(dormitory->Is_curtainClose(0) && dormitory->Is_curtainClose(2)) << "empty rooms";

    setClock(720, 720);
    Run(*dormitory, 1);
    for (const auto& resident : residents) {
        EXPECT_EQ(Strength(*resident), 600);
        int shown = 0;
        for (const auto& command : resident->script_) {
            if ((*command)[0] == Player::SCR_EFFECT && (*command)[1] == Player::EFFID_RECOVER_PHYSICAL)
                ++shown;
        }
        EXPECT_EQ(shown, 1);
    }
}

// Leaving rearranges the group itself: with rooms 0, 1 and 2 it stands as 2, 1, 0 afterwards, led
// by the highest room. The second morning starts from that order.
TEST_F(Visit, ResidentsLeaveInTheMorningBehindTheHighestRoomUnlessOneHasHomework) {
    const auto dormitory = AddDormitory({2, 2});
    const auto residents = AddGroup(3);
    for (const auto& resident : residents) dormitory->Regist_dormitoryPlayerData(*resident->GetPlayerData());
    dormitory->SetTenantIn(*residents[0]);
    dormitory->SetDormitoryOut();
    EXPECT_EQ(residents[0]->group_.lock()->sub_, (Vector{residents[2], residents[1], residents[0]}));

    residents[1]->GetPlayerData()->paramI_[PlayerData::PARAMI_SEMESTER_HOMEWORKNUM] = 1;
    // Resident 2 leads the group now, so the entry goes through him.
    dormitory->SetTenantIn(*residents[2]);
    dormitory->SetDormitoryOut();
    EXPECT_TRUE(dormitory->usePlayerList_.IsEmpty());
    // The queue begins with the wait. The group stands as 2, 1, 0 and is let go from its end, so
    // resident 0 waits 5 frames, resident 1 waits 10 and resident 2 waits 15.
    for (int i = 0; i < residents.Size(); ++i) EXPECT_EQ((*residents[i]->script_[0])[1], 5 * (i + 1));
}

TEST_F(Visit, ADormitorysOwnUpkeepComesBeforeItsMeal) {
    apdat.dormitoryMealData_[0].upKeep_ = 200;
    const auto dormitory = AddDormitory({2, 2});
    // The type exists only once a dormitory has been placed, so its parameters are written after
    // AddDormitory. The study value of 7 must not enter the cost, which is 50 for the building and
    // 200 for the meal.
    SetParam(*TenantData::data_dormitoryData, TenantData::TP_UPKEEP, 50);
    SetParam(*TenantData::data_dormitoryData, TenantData::TP_STUDY, 7);
    EXPECT_EQ(dormitory->Get_dormitory_upKeepCost(false), 250);
}

TEST_F(Visit, MealAndEquipmentCountTowardUpkeepOnlyWhenPaidFor) {
    DormitoryMealData& meal = apdat.dormitoryMealData_[0];
    meal.recoverPhysicalRate_ = 100;
    meal.upKeep_ = 200;
    const auto dormitory = AddDormitory({2, 2});
    // A rate of 100 over 2.3 is 43.4, cut to 43 points of 20 each, which gives 860.
    EXPECT_EQ(dormitory->Get_dormitory_comfort(), 860);

    apdat.itemData_[0].dormitoryCost_ = 30;
    apdat.itemData_[0].paramUpValue_player_ = {45, 0, 0, 0, 0, 3};
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_ITEMID02] = 0;
    // The lowest bit belongs to the first slot, while the item lies in the second, so this item
    // counts as unpaid.
    dormitory->param_.ints[Tenant::PARAMI_DORMITORY_PARAMUP_FLAG] = 0b001;
    // Comfort includes the unpaid item: 45 makes two twenties and the status raise 3, so 105 over
    // 2.3 is 45 points and 900. Upkeep takes its 30 in unless only paid equipment is asked for.
    EXPECT_EQ(dormitory->Get_dormitory_comfort(), 900);
    EXPECT_EQ(dormitory->Get_dormitory_upKeepCost(false), 230);
    EXPECT_EQ(dormitory->Get_dormitory_upKeepCost(true), 200);
    EXPECT_EQ(dormitory->Get_dormitoryBonusParam(ParamUpTypes::PARAMUPTYPE_STATUSPARAM, 0, true), 0);
}

// Refreshing and experience go through the members of the group, so a walker with none passes
// through the visit unchanged, yet the visit still ends on time. The second half checks that a
// rate of 1 is not rounded away: 1 percent of 1000 gives 510.
TEST_F(Visit, AWalkerWithoutAGroupIsNeitherRefreshedNorCountedAndTheLeastRateStillRefreshes) {
    TenantData& type = AddType();
    type.recoverPhysicalRate_ = 1;
    const auto tenant = Place(type, {2, 2});
    const auto alone = AddGroup(1)[0];
    alone->group_.reset();
    tenant->SetTenantIn(*alone);
    Run(*tenant, 82);
    ASSERT_TRUE(tenant->usePlayerList_.IsEmpty());
    EXPECT_EQ(Strength(*alone), 500);
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 0);

    const auto group = AddGroup(1);
    tenant->SetTenantIn(*group[0]);
    Run(*tenant, 82);
    EXPECT_EQ(Strength(*group[0]), 510);
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 1);
}

TEST_F(Visit, EveryoneInTheSchoolBuildingIsHiddenFromTheLastToTheFirst) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_4);
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    type.useType_ = TenantData::USETYPE_SCHOOL;
    const auto building = Place(type, {5, 5});
    const auto pupils = Vector<std::shared_ptr<Player>>{AddGroup(1)[0], AddGroup(1)[0], AddGroup(1)[0]};
    // The pupils are put straight into the user list, without SetTenantIn, so the hiding has to
    // come from the frame update alone. Three separate groups show that it does not depend on
    // following one leader.
    for (const auto& pupil : pupils) building->usePlayerList_.Add(pupil);
    Run(*building, 1);
    for (int i = 0; i < pupils.Size(); ++i) EXPECT_TRUE(pupils[i]->CheckFlag(Player::FLAG_NOTDISP)) << i;
}

// The school building itself learns nothing from its pupils.
TEST_F(Visit, AClassLeavesTheSchoolBuildingWhenItsLessonEnds) {
    TenantData& type = AddType(TenantData::MAPCHIPPATTERN_2_4);
    type.spProcTypeFlag_ = TenantData::SPPROCTYPE_SCHOOL;
    type.useType_ = TenantData::USETYPE_SCHOOL;
    const auto building = Place(type, {5, 5});
    SetHour(9);
    const auto pupils = AddGroup(2);
    for (const auto& pupil : pupils) {
        building->SetTenantIn(*pupil);
        // Starts the lesson whose end lets the pupil go. It comes after the entry, as the pupil
        // needs its place in the building first.
        pupil->Init_schoolStudy();
    }
    Run(*building, 2);
    ASSERT_EQ(building->usePlayerList_.Size(), 2) << "a lesson is longer than two frames";
    // The length of the lesson is not fixed here, so frames are run until the building is empty,
    // with 1000 as a limit that keeps a lesson without end from hanging the test.
    for (int frame = 0; frame < 1000 && !building->usePlayerList_.IsEmpty(); ++frame) building->Update();
    EXPECT_TRUE(building->usePlayerList_.IsEmpty());
    EXPECT_EQ(type.paramI_[TenantData::PARAMI_EXP], 0);
}

TEST_F(Visit, ARestGivesBackItsShareOfTheMaximumAndAFifthMoreForEachNatureLevelAboveTheFirst) {
    const struct {
        // The gain is the percentage of the maximum plus a fifth for each nature level above the
        // first. At 300 points 100 becomes 120, at 450 it becomes 140, and 3 percent gives 30 x
        // 1.4 = 42.
        int naturePoints, strength, percent, gained;
    } cases[] = {
        {0, 500, 10, 100}, {300, 500, 10, 120}, {450, 500, 10, 140}, {450, 500, 3, 42}, {0, 1000, 10, 0}};
    for (const auto& c : cases) {
        udat.researchSchoolPoint_[UserData::RESEARCHSCHOOLP_IDX_VALUE][UserData::RESEARCHP_NATURE] =
            c.naturePoints;
        const auto walker = AddGroup(1)[0];
        walker->GetPlayerData()->paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = c.strength;
        // The return value tells whether anything was recovered, so it must be false for the
        // walker who is already at 1000.
        EXPECT_EQ(visitors::RecoverStrength(*walker, c.percent), c.gained > 0) << c.naturePoints;
        EXPECT_EQ(Strength(*walker), c.strength + c.gained) << c.naturePoints << " " << c.percent;
    }
}

// ReappearAfter replaces the queue and does not add to it. The waits of 30 and 7 frames and the
// sleeping face queued between them are lost, and a single wait of 5 followed by becoming visible
// takes their place.
TEST_F(Visit, AWalkerSentOffDropsWhatItWasToDoAndShowsItselfOnceItsOwnWaitIsOver) {
    const auto walker = AddGroup(1)[0];
    walker->OnFlag(Player::FLAG_NOTDISP);
    walker->AddScript_wait(30);
    walker->AddScript_flagOn(Player::FLAG_FACE_BOW);
    walker->AddScript_wait(7);
    EXPECT_EQ(visitors::QueuedWait(*walker), 37) << "every wait in the queue counts";
    visitors::ReappearAfter(*walker, 5);
    EXPECT_EQ(visitors::QueuedWait(*walker), 5);
    for (int frame = 1; frame <= 5; ++frame) {
        // The flag is read before each Script call, so the walker is still hidden through the
        // fifth look and visible after the fifth call.
        EXPECT_TRUE(walker->CheckFlag(Player::FLAG_NOTDISP)) << frame;
        walker->Script();
    }
    EXPECT_FALSE(walker->CheckFlag(Player::FLAG_NOTDISP));
    EXPECT_FALSE(walker->CheckFlag(Player::FLAG_FACE_BOW));
}

TEST_F(Visit, TheMembersOfAGroupAreThoseInItsFilledSlots) {
    const auto group = AddGroup(2);
    // Slots of a group can be null. GroupMembers has to pass over the one between the two walkers,
    // and asking through the second member must still give the whole group in its order, with the
    // asker included.
    group[0]->group_.lock()->sub_.InsertElementAt(nullptr, 1);
    EXPECT_EQ(visitors::GroupMembers(*group[1]), (visitors::Walkers{group[0], group[1]}));
    EXPECT_EQ(visitors::GroupMembers(*AddGroup(1)[0]).Size(), 1);
}

}  // namespace
}  // namespace game
