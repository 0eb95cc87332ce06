// The drills in which a ball goes from hand to hand, and whole days with everything going on at once.
#include <cmath>
#include <set>
#include <string>

#include "framework/base/graph.h"
#include "game/match/ball.h"
#include "game/world/school/t_area_group.h"
#include "tests/game/world/school/school_fixture.h"

namespace game {
namespace {

using BallDrills = SchoolLifeTest;
using BusySchool = SchoolLifeTest;

TEST_F(BallDrills, TheOddOneOutWaitsForAPartner) {
    const auto area = OpenGround();
    const Walkers members = StartDrill(*area, TArea::PRACTICE_01_CATCHBALL, 3);
    EXPECT_EQ(area->standbyList_, Walkers{members[2]});
    const auto late = Join(*area, 1)[0];
    Step();
    EXPECT_EQ(late->GetThrowBallTarget(), members[2]);

    const auto ball = area->GetBall(*late);
    for (const auto& holder : {late, members[2], late}) {
        EXPECT_TRUE(StepUntil([&] { return ball->havePlayer_.lock() == holder; }, 300));
    }
}

TEST_F(BallDrills, FieldersTakeTurnsAtTheKnocks) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_04_KNOCK, 3);
    Join(*area, 1);
    std::set<Player*> fielded;
    EXPECT_TRUE(StepUntil([&] {
        if (const auto holder = area->tAreaGroupList_[0]->GetBall()->havePlayer_.lock())
            fielded.insert(holder.get());
        return fielded.size() == 3;
    }));
}

// A member reaches a ball at a height of at most 25 and below 30 away in the ground plane, however high it
// is.
TEST_F(BallDrills, AMemberReachesABallUpTo25HighAndUnder30Away) {
    Player member;
    member.pos_ = {100, 0, 200};
    const struct {
        Vector3D offset;
        bool reached;
    } cases[] = {{{0, 25, 0}, true},  {{0, 26, 0}, false},    {{0, 30, 0}, false},
                 {{29, 0, 0}, true},  {{0, 0, -29.5f}, true}, {{29, 25, 0}, true},
                 {{30, 0, 0}, false}, {{18, 0, 24}, false},   {{-17, 0, 24}, true}};
    for (const auto& c : cases) {
        Ball ball;
        ball.pos_ = {member.pos_.x_ + c.offset.x_, c.offset.y_, member.pos_.z_ + c.offset.z_};
        EXPECT_EQ(member.IsCatchBall_school(&ball), c.reached)
            << c.offset.x_ << ", " << c.offset.y_ << ", " << c.offset.z_;
    }
    EXPECT_FALSE(member.IsCatchBall_school(nullptr));
}

TEST_F(BallDrills, EveryPitchIsAFreshBallAndIsBunted) {
    const auto area = OpenGround();
    const auto batter = StartDrill(*area, TArea::PRACTICE_05_BUNT, 2)[0];
    std::set<Ball*> bunted;
    EXPECT_TRUE(StepUntil(
        [&] {
            if (FrontOpcode(*batter) == Player::SCR_WAITSTOP_SEB) bunted.insert(area->GetBall(*batter).get());
            return bunted.size() == 4;
        },
        500));
}

// Each drill strikes with its own power, spread, rise and time to the top: a bunt or a knock is a grounder
// but for a pop-up drawn below 15, a batted ball never leaves within 5 degrees of level, and a drill that
// strikes nothing leaves the ball where it lies. Each range a..b is a + (b - a) x R / 99 of its own draw R,
// drawn in the order case, turn, rise, time.
TEST_F(BallDrills, EachDrillStrikesTheBallItsOwnWay) {
    enum Kind { NO_CASE, GROUNDER, POP_UP };
    constexpr int EASED = 99;
    const struct {
        int drill;
        Kind kind;
        float power;
        int turnFrom, turnTo, riseFrom, riseTo, riseShift, timeFrom, timeTo, timePercent;
    } cases[] = {
        {TArea::PRACTICE_05_BUNT, GROUNDER, 6.6f, -20, 20, -5, -30, -5, 15, 15, 100},
        {TArea::PRACTICE_05_BUNT, POP_UP, 4.2f, -45, 45, 50, 70, 0, 15, 25, 55},
        {TArea::PRACTICE_04_KNOCK, GROUNDER, 11, -45, 45, -5, -30, -5, 30, 30, 100},
        {TArea::PRACTICE_04_KNOCK, POP_UP, 7, -45, 45, 50, 70, 0, 15, 25, 100},
        {TArea::PRACTICE_02_BATTING, NO_CASE, 22, -25, 25, -20, 30, EASED, 30, 30, 100},
        {TArea::PRACTICE_00_SWING, NO_CASE, 0, 0, 0, 0, 0, 0, 30, 30, 100},
    };
    const auto restart = [](uint32_t seed) {
        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
    };
    const auto between = [](int from, int to, int draw) { return from + (to - from) * draw / 99; };
    const auto area = OpenGround();
    for (const auto& c : cases) {
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        const auto group = std::make_shared<TAreaGroup>();
        group->Set_tArea(*area, 0);
        for (uint32_t seed = 1, tried = 0; tried < 3; ++seed) {
            // The draws that this moment of the clock gives, read ahead.
            restart(seed);
            if (c.kind != NO_CASE && (GameUtil::Random(100) < 15) != (c.kind == POP_UP)) continue;
            ++tried;
            const bool strikes = c.power > 0;
            const int turn = strikes ? between(c.turnFrom, c.turnTo, GameUtil::Random(100)) : 0;
            int rise = 0;
            if (strikes) {
                const int draw = GameUtil::Random(100);
                rise = c.riseShift == EASED ? Graph::Easing(c.riseFrom, c.riseTo, 99, draw, 80)
                                            : between(c.riseFrom, c.riseTo, draw) + c.riseShift;
                if (c.riseShift == EASED) rise += rise >= 0 ? 5 : -5;
            }
            const int time =
                (c.timeFrom == c.timeTo ? c.timeFrom : between(c.timeFrom, c.timeTo, GameUtil::Random(100))) *
                c.timePercent / 100;
            restart(seed);

            Ball ball;
            ball.Init();
            ball.tAreaGroup_ = group;
            ball.pos_ = {700, 20, 600};
            QueuedCommand strike{Ball::SCR_PRACTICE_BATTING, area->paramI_[TArea::PARAMI_UID], 99};
            EXPECT_TRUE(ball.ProcScript_practice_batting(strike));

            // The unturned ball leaves along the diagonal, at the power times the root of two.
            const double t = turn * M_PI / 180, r = rise * M_PI / 180;
            const double across = c.power * std::cos(r);
            const float vy = static_cast<float>(c.power * std::sqrt(2.0) * std::sin(r));
            const std::string label = std::to_string(&c - cases) + " seed " + std::to_string(seed);
            EXPECT_NEAR(ball.v_.x_, across * (std::cos(t) - std::sin(t)), 1e-3) << label;
            EXPECT_NEAR(ball.v_.z_, across * (std::sin(t) + std::cos(t)), 1e-3) << label;
            EXPECT_NEAR(ball.v_.y_, vy, 1e-3) << label;
            EXPECT_NEAR(ball.a_.y_, vy >= 0 ? -vy / time : -0.705f * c.power / time, 1e-4) << label;
            EXPECT_EQ(ball.pos_, (Vector3D{700, 20, 600})) << label;
            EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME], Ball::MOVEPOSDATA_MAX - 1) << label;
        }
    }
}

// A throw starts 15 up and 20 along from the hand and reaches the line to its mark in at least 6 frames,
// arcing H over it. Catch ball draws a lob (s 10, H 100), a short throw to 60 % of the way (H 20) or a good
// one (H eased 10 to 25, s from 0.8 to 1.2 of the arm) by the weights 30, 50 and 1000, aimed at hand height;
// a bunt pitch is a good one with half the arc, aimed low at 90 % of the way. The arm gives 0.9 of its speed,
// and 0.85 of that on the small ground.
TEST_F(BallDrills, EachThrowFliesByItsKind) {
    enum Kind { LOB, SHORT, GOOD, PITCH };
    const struct {
        int pattern;
        Kind kind;
    } cases[] = {
        {TenantData::MAPCHIPPATTERN_4_4, LOB},   {TenantData::MAPCHIPPATTERN_4_4, SHORT},
        {TenantData::MAPCHIPPATTERN_4_4, GOOD},  {TenantData::MAPCHIPPATTERN_3_3, GOOD},
        {TenantData::MAPCHIPPATTERN_4_4, PITCH}, {TenantData::MAPCHIPPATTERN_3_3, PITCH},
    };
    const auto restart = [](uint32_t seed) {
        platform::Clock::UseVirtual(seed);
        GameUtil::ForgetRandom();
    };
    for (const int pattern : {TenantData::MAPCHIPPATTERN_4_4, TenantData::MAPCHIPPATTERN_3_3}) {
        const auto area = OpenGround(pattern);
        const auto thrower = AddWalker({7, 5});
        thrower->tArea_ = area;
        thrower->pos_ = {650, 0, 550};
        // 160 across and 120 down the ground: 200 away.
        const Vector3D mark{810, 0, 670};
        const float arm =
            thrower->GetThrowSpeed() * 0.9f * (pattern == TenantData::MAPCHIPPATTERN_3_3 ? 0.85f : 1);
        for (const auto& c : cases) {
            if (c.pattern != pattern) continue;
            const int drill = c.kind == PITCH ? TArea::PRACTICE_05_BUNT : TArea::PRACTICE_01_CATCHBALL;
            for (uint32_t seed = 1, tried = 0; tried < 2; ++seed) {
                restart(seed);
                float speed = arm, arc = 20;
                Vector3D goal = mark;
                if (c.kind != PITCH) {
                    const int kind = GameUtil::GetAryRateIndex2(Array{30, 50, 1000});
                    if (kind != std::min<int>(c.kind, GOOD)) continue;
                }
                ++tried;
                if (c.kind == GOOD || c.kind == PITCH) {
                    arc = Graph::Easing(10.0f, 25.0f, 99, GameUtil::Random(100), 40);
                    speed = 0.8f * arm + 0.4f * arm * static_cast<float>(GameUtil::Random(100)) / 99;
                }
                if (c.kind == LOB) speed = 10, arc = 100;
                if (c.kind == SHORT) goal = {0.4f * 650 + 0.6f * 810, 0, 0.4f * 550 + 0.6f * 670};
                if (c.kind == PITCH) arc /= 2, goal = {0.1f * 650 + 0.9f * 810, 0, 0.1f * 550 + 0.9f * 670};
                goal.y_ = c.kind == PITCH ? 7.5f : 15;
                restart(seed);

                Ball ball;
                ball.Init();
                ball.HaveBall(*thrower);
                ball.OnFlag(Ball::FLAG_NOTROTATE);
                ball.SetMoveParam_school(*thrower, mark, drill);
                const int frames = std::max(static_cast<int>(200 / speed), 6), rise = frames / 2;
                const std::string label = std::to_string(&c - cases) + " seed " + std::to_string(seed);
                EXPECT_NEAR(ball.pos_.x_, 650 + (goal.x_ - 650) * 20 / 200, 1e-3) << label;
                EXPECT_NEAR(ball.pos_.y_, 15, 1e-3) << label;
                EXPECT_NEAR(ball.pos_.z_, 550 + (goal.z_ - 550) * 20 / 200, 1e-3) << label;
                EXPECT_NEAR(ball.v_.x_, (goal.x_ - 650) / (frames - 1), 1e-3) << label;
                EXPECT_NEAR(ball.v_.z_, (goal.z_ - 550) / (frames - 1), 1e-3) << label;
                EXPECT_NEAR(ball.v_.y_, 2 * arc / (rise - 1) + (goal.y_ - 15) / frames, 1e-3) << label;
                EXPECT_NEAR(ball.a_.y_, -2 * arc / (rise * (rise - 1)), 1e-4) << label;
                EXPECT_FALSE(ball.CheckFlag(Ball::FLAG_NOTROTATE)) << label;
            }
        }
        school.Delete_player(thrower);
        school.Delete_tenant(area->tenant_.lock());
    }
}

TEST_F(BallDrills, ABallThatNobodyHoldsIsNotThrown) {
    const auto thrower = AddWalker({7, 5});
    thrower->pos_ = {650, 0, 550};
    Ball ball;
    ball.Init();
    ball.pos_ = {700, 3, 600};
    ball.v_ = {1, 2, 3};
    ball.a_ = {0, -1, 0};
    ball.SetMoveParam_school(*thrower, {850, 0, 550}, TArea::PRACTICE_01_CATCHBALL);
    EXPECT_EQ(ball.pos_, (Vector3D{700, 3, 600}));
    EXPECT_EQ(ball.v_, (Vector3D{1, 2, 3}));
    EXPECT_EQ(ball.a_, (Vector3D{0, -1, 0}));
}

void ExpectNear(const Vector3D& actual, const Vector3D& expected, const std::string& label) {
    EXPECT_NEAR(actual.x_, expected.x_, 1e-3) << label;
    EXPECT_NEAR(actual.y_, expected.y_, 1e-3) << label;
    EXPECT_NEAR(actual.z_, expected.z_, 1e-3) << label;
}

// Each frame a free ball gathers its pull, moves, and, once below the ground, comes back up as far, keeping
// 0.92 of its speed along the ground and 0.4 of its fall, turned upward. The first bounce of a recorded
// flight marks where and in which frame the ball lands; later bounces and unrecorded ones are only counted. A
// recorded frame is kept under its number, and the record is full at 500.
TEST_F(BallDrills, AFreeBallFallsBouncesAndMarksItsFirstLanding) {
    const Vector3D UNMARKED{-1, -1, -1};
    const struct {
        Vector3D pos, v, a;
        bool record;
        int frame, bounces;
        Vector3D after, v_after;
        int bouncesAfter;
        bool lands, full;
    } cases[] = {
        {{120, 10, 230}, {1, -2, 3}, {0, -1, 0}, false, 7, 0, {121, 7, 233}, {1, -3, 3}, 0, false, false},
        {{120, 2, 230},
         {1, -1, 3},
         {0, -2, 0},
         false,
         7,
         0,
         {121, 1, 233},
         {0.92f, 1.2f, 2.76f},
         1,
         false,
         false},
        {{120, 2, 230},
         {1, -1, 3},
         {0, -2, 0},
         true,
         40,
         0,
         {121, 1, 233},
         {0.92f, 1.2f, 2.76f},
         1,
         true,
         false},
        {{120, 2, 230},
         {1, -1, 3},
         {0, -2, 0},
         true,
         40,
         1,
         {121, 1, 233},
         {0.92f, 1.2f, 2.76f},
         2,
         false,
         false},
        {{120, 1.5f, 230}, {0, -1, 0}, {}, true, 40, 0, {120, 0.5f, 230}, {0, -1, 0}, 0, false, false},
        {{120, 1, 230}, {0, -1, 0}, {}, true, 498, 0, {120, 0, 230}, {0, -1, 0}, 0, false, false},
        {{120, 9, 230}, {0, -1, 0}, {}, true, 499, 0, {120, 8, 230}, {0, -1, 0}, 0, false, true},
        {{120, 9, 230}, {0, -1, 0}, {}, false, 499, 0, {120, 8, 230}, {0, -1, 0}, 0, false, false},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(&c - cases);
        Ball ball;
        ball.Init();
        ball.pos_ = c.pos;
        ball.v_ = c.v;
        ball.a_ = c.a;
        ball.posShadow_ = {1, 0, 2};
        ball.old_posShadow_ = {3, 0, 4};
        ball.address_ = ball.addressInfo_ = {-9, -9};
        ball.fallPos_ = ball.catchPos_ = UNMARKED;
        ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME] = ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH] = -5;
        ball.paramI_[Ball::PARAMI_MOVEPOS_CNT] = c.frame;
        ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM] = c.bounces;

        EXPECT_EQ(ball.Move_school(c.record), c.full) << label;
        ExpectNear(ball.pos_, c.after, label);
        ExpectNear(ball.v_, c.v_after, label);
        EXPECT_EQ(ball.old_pos_, c.pos) << label;
        const Vector3D shadow{c.after.x_, 0, c.after.z_};
        ExpectNear(ball.posShadow_, shadow, label);
        ExpectNear(ball.old_posShadow_, c.record ? Vector3D{3, 0, 4} : Vector3D{1, 0, 2}, label);
        EXPECT_EQ(ball.address_, GameCamera::ConvertGlobalToAddress(shadow)) << label;
        EXPECT_EQ(ball.addressInfo_, GameCamera::ConvertGlobalToAddressInfo(shadow)) << label;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_CNT], c.frame + 1) << label;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_BOUNDNUM], c.bouncesAfter) << label;
        if (c.record) ExpectNear(ball.movePosData_[c.frame], c.after, label);
        const Vector3D fall = c.lands ? shadow : UNMARKED;
        ExpectNear(ball.fallPos_, fall, label);
        ExpectNear(ball.catchPos_, fall, label);
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME], c.lands ? c.frame : -5) << label;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_FALLTIME_CATCH], c.lands ? c.frame : -5) << label;
    }
}

// A struck ball leaves at the power times the root of two, along the ground's diagonal turned by the first
// angle and rising by the second; it tops out after the given frames, or, leaving downward, falls as if it
// had risen at 30 degrees. Its flight is recorded from where it stands.
TEST_F(BallDrills, AStruckBallLeavesByItsAnglesAndFallsByItsTime) {
    const float c30 = std::sqrt(3.0f) / 2;
    const struct {
        float power;
        int turn, rise, time;
        Vector3D v;
        float pull;
    } cases[] = {
        {1, 0, 0, 30, {1, 0, 1}, 0},
        {0, 0, 0, 30, {0, 0, 0}, 0},
        {10, 90, 30, 20, {-10 * c30, 7.0711f, 10 * c30}, -7.0711f / 20},
        {10, 0, -30, 15, {10 * c30, -7.0711f, 10 * c30}, -0.705f * 10 / 15},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(&c - cases);
        Ball ball;
        ball.Init();
        ball.pos_ = {700, 20, 600};
        ball.OnFlag(Ball::FLAG_NOTROTATE);
        ball.SetMoveParam_batting_school(c.power, c.turn, c.rise, c.time);
        ExpectNear(ball.v_, c.v, label);
        ExpectNear(ball.a_, {0, c.pull, 0}, label);
        EXPECT_EQ(ball.pos_, (Vector3D{700, 20, 600})) << label;
        EXPECT_FALSE(ball.CheckFlag(Ball::FLAG_NOTROTATE)) << label;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_ABLETIME], Ball::MOVEPOSDATA_MAX - 1) << label;
        EXPECT_EQ(ball.paramI_[Ball::PARAMI_MOVEPOS_CNT], 0) << label;
    }
}

TEST_F(BusySchool, EmptiesEveryNightWhateverIsBuiltOrPulledDown) {
    SetDate(1, 4);
    OpenClassrooms({3, 6});
    const TenantData& ground = OpenGround()->tenant_.lock()->GetType();
    const TenantData& shop = OpenShop({6, 2})->GetType();
    const auto dormitory = OpenDormitory({0, 4});
    for (int i = 0; i < 12; ++i) udat.playerDataList_.Add(&AddStudent());
    for (int i = 0; i < 3; ++i) dormitory->Regist_dormitoryPlayerData(*udat.playerDataList_[i]);
    const auto toggle = [&](const TenantData& type, Point address) {
        if (!TileAt(address.x, address.y).tenant_) return void(Open(type, address));
        TenantData::DestructTenant(address, false, GameUtil::Random(2) == 0);
        school.Update_isNotRoute();
    };
    const auto everyoneIsHome = [&] {
        return !school::FindFirst(school.playerList_, [&](const Player& walker) {
            return !walker.script_.IsEmpty() || !dormitory->usePlayerList_.Contains(&walker);
        });
    };

    for (int day = 0; day < 12; ++day) {
        SetTime(6);
        udat.Set_practice_pollicyId(day % 4);
        for (int update = 1; Minute() < 21 * 60 - 1; ++update) {
            MoveClockTo(6 * 60 + update / 3);
            if (update == 3 * 30) dormitory->SetDormitoryOut();
            if (update % (3 * 60) == 0) school.Proc_checkHour_forceReturn(0);
            if (GameUtil::Random(100) == 0) toggle(shop, {4 + GameUtil::Random(6), 2 + GameUtil::Random(2)});
            if (GameUtil::Random(2500) == 0) toggle(ground, GROUND_ADDRESS);
            school.Update_main();
        }
        SetTime(20, 59);
        for (int call = 1; call <= 20 && !everyoneIsHome(); ++call) {
            Step(50);
            school.Proc_checkHour_forceReturn(call);
        }
        ASSERT_TRUE(everyoneIsHome()) << "day " << day;
        EXPECT_EQ(school.groupList_.Size(), school.playerList_.Size());
        for (const auto& tenant : school.tenantList_) {
            EXPECT_TRUE(tenant->orderPlayerList_.IsEmpty());
            EXPECT_TRUE(tenant == dormitory || tenant->usePlayerList_.IsEmpty());
        }
    }
    EXPECT_GT(udat.paramI_[UserData::PARAMI_PRACTICE_DECIDENUM], 3);
}

}  // namespace
}  // namespace game
