// The practice ground: its stations, the course of a practice, and its record in the save.
#include <numeric>
#include <set>

#include "framework/base/exceptions.h"
#include "framework/graphics/text_layout.h"
#include "game/match/ball.h"
#include "game/ui/game_view.h"
#include "game/ui/hud_cover.h"
#include "game/ui/main_pack.h"
#include "game/ui/rodovovi_form.h"
#include "game/world/school/t_area_object.h"
#include "resources/rodovovi.h"
#include "tests/game/world/school/school_fixture.h"
#include "tests/support/framework/gl_screen.h"
#include "tests/support/game/saved_bytes.h"

namespace game {
namespace {

using Practice = SchoolLifeTest;

// Binds a fresh group to the ground for each case, puts one member into it, and reads the goal
// that Set_actionPos gives that member. The group number and the member's index together choose
// the station; the ground here spans x 500 to 900 and z 400 to 800.
TEST_F(Practice, EachDrillHasItsStations) {
    const auto area = OpenGround();
    const auto member = AddWalker({3, 3});
    const struct {
        int drill, group, index;
        float x, z;
    } cases[] = {
        {TArea::PRACTICE_00_SWING, 0, 0, 632, 740},     {TArea::PRACTICE_00_SWING, 0, 9, 768, 460},
        {TArea::PRACTICE_01_CATCHBALL, 2, 1, 840, 600}, {TArea::PRACTICE_02_BATTING, 3, 0, 580, 660},
        {TArea::PRACTICE_02_BATTING, 2, 0, 670, 480},   {TArea::PRACTICE_04_KNOCK, 0, 0, 564, 464},
        {TArea::PRACTICE_04_KNOCK, 0, 2, 724, 624},     {TArea::PRACTICE_04_KNOCK, 0, 14, 844.6f, 744.6f},
        {TArea::PRACTICE_05_BUNT, 0, 0, 560, 580},      {TArea::PRACTICE_05_BUNT, 3, 1, 840, 620},
        {TArea::PRACTICE_06_SLIDING, 0, 2, 544, 528},
    };
    for (const auto& c : cases) {
        // The drill must be on the area before Set_tArea, because the group takes its own copy of
        // the drill when it is bound. Written later, it would leave the group answering for the
        // previous case's drill.
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        const auto group = std::make_shared<TAreaGroup>();
        group->Set_tArea(*area, c.group);
        group->Add_player(*member);
        // Add_player has just numbered the member 0, as the first to join, so the index is
        // overwritten after it and not before. That way station 14 of a knock can be asked for
        // without fourteen others in the group.
        member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX] = c.index;
        group->Set_actionPos(*member);
        EXPECT_NEAR(member->goalPos_.x_, c.x, 0.1) << &c - cases;
        EXPECT_NEAR(member->goalPos_.z_, c.z, 0.1) << &c - cases;
    }
}

// What each drill's group is given when it is bound: balls, a cone (hidden for batting, at the turn for the
// dash), waiting lines, and the knocker's leave to hit.
TEST_F(Practice, EachDrillsGroupHoldsItsBallsConeAndLines) {
    const auto area = OpenGround(TenantData::MAPCHIPPATTERN_3_3);
    // HIDDEN and SHOWN are compared as they stand with the cone's PARAMI_FLAG. NONE never gets
    // that far, since the loop goes on to the next case once it has seen that the object list is
    // empty.
    constexpr int NONE = -1, HIDDEN = 1, SHOWN = 0;
    const struct {
        int drill, balls, cone, lines;
    } cases[] = {
        {TArea::PRACTICE_00_SWING, 0, NONE, 0},     {TArea::PRACTICE_01_CATCHBALL, 1, NONE, 0},
        {TArea::PRACTICE_02_BATTING, 4, HIDDEN, 0}, {TArea::PRACTICE_03_DASH, 0, SHOWN, 1},
        {TArea::PRACTICE_04_KNOCK, 4, NONE, 1},     {TArea::PRACTICE_05_BUNT, 4, NONE, 0},
        {TArea::PRACTICE_06_SLIDING, 0, NONE, 2},
    };
    for (const auto& c : cases) {
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        // A shared_ptr owns the group because its balls and its cone are expected to lock their
        // tAreaGroup_ back to it. The group on the stack further down is asked only how it numbers
        // its members.
        const auto group = std::make_shared<TAreaGroup>();
        group->Set_tArea(*area, 1);
        // Group 1 is bound, so the fourth value must be 1 as well. The third, PARAMI_BATTING_OK,
        // is 1 for every drill in the table, not just for the knock.
        EXPECT_EQ(
            (Array{group->ballList_.Size(), group->orderLists_.Size(),
                   group->paramI_[TAreaGroup::PARAMI_BATTING_OK], group->paramI_[TAreaGroup::PARAMI_GROUPID],
                   group->paramI_[TAreaGroup::PARAMI_PRACTICE_ID]}),
            (Array{c.balls, c.lines, 1, 1, c.drill}))
            << c.drill;
        for (const auto& ball : group->ballList_) EXPECT_EQ(ball->tAreaGroup_.lock(), group) << c.drill;
        // This has to be an ASSERT: the lines below take element 0, which must not be reached with
        // an empty list.
        ASSERT_EQ(group->tAreaObjectList_.Size(), c.cone == NONE ? 0 : 1) << c.drill;
        if (c.cone == NONE) continue;
        const TAreaObject& cone = *group->tAreaObjectList_[0];
        EXPECT_EQ(cone.tAreaGroup_.lock(), group) << c.drill;
        EXPECT_EQ((Array{cone.paramI_[TAreaObject::PARAMI_OBJID], cone.paramI_[TAreaObject::PARAMI_FLAG]}),
                  (Array{TAreaObject::OBJID_CORN, c.cone}))
            << c.drill;
        // The dash's second lane, z 520 to 580.
        if (c.cone == SHOWN) {
            // The cone stands in the middle of the lane's depth, (520 + 580) / 2 = 550, and 60
            // short of the ground's right edge, 900 - 60 = 840.
            EXPECT_EQ(cone.pos_, (Vector3D{840, 0, 550}));
        }
    }

    // Members are numbered in the order they join, under the group's id.
    TAreaGroup group;
    group.Set_tArea(*area, 2);
    // The index is the member's place in playerList_ at the moment of joining, so the three get 0,
    // 1 and 2, each with the group id 2 that was given to Set_tArea. The newest member is the last
    // element.
    for (int i = 0; i < 3; ++i) {
        const auto member = AddWalker({3, 3});
        group.Add_player(*member);
        EXPECT_EQ((Array{member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ID],
                         member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX]}),
                  (Array{2, i}));
        EXPECT_EQ(group.playerList_.LastElement().get(), member.get());
    }
}

// A group puts its balls into the scene, each over its shadow, and then its cone where the dash turns.
TEST_F(Practice, AGroupDrawsItsBallsAndItsCone) {
    const auto area = OpenGround(TenantData::MAPCHIPPATTERN_3_3);
    const struct {
        int drill;
        Vector<int> images;
    } cases[] = {{TArea::PRACTICE_01_CATCHBALL, {RESRODOVOVI_IMG_BALL00, RESRODOVOVI_IMG_BALL00}},
                 {TArea::PRACTICE_03_DASH, {RESRODOVOVI_IMG_PRACTICE_CONE}}};
    for (const auto& c : cases) {
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        const auto group = std::make_shared<TAreaGroup>();
        group->Set_tArea(*area, 0);
        // The scene list is shared by everything that draws, so it is emptied for each case;
        // otherwise the images of the previous drill would be counted too.
        apdat.ClearZSortObjects();
        Graphics g;
        group->Draw_insert(g, false);
        // The catch-ball group has a single ball, yet two entries are expected: the shadow and the
        // ball over it use the same image. The dash has no ball and adds its cone alone.
        Vector<int> images;
        for (const SceneObject& object : apdat.gameObjects_[AppData::ZLIST_TMP]) images.Add(object.img);
        EXPECT_EQ(images, c.images) << c.drill;
    }

    // Each frame moves a free ball by the school's rule, within the group's fences: the right one stands 10
    // outside the ground and turns the ball back at 0.7 of its speed.
    area->paramI_[TArea::PARAMI_PRACTICE_ID] = TArea::PRACTICE_01_CATCHBALL;
    const auto group = std::make_shared<TAreaGroup>();
    group->Set_tArea(*area, 0);
    Ball& ball = *group->GetBall();
    // The ball would go to 905 + 10 = 915, past the fence at 900 + 10 = 910. It therefore stays at
    // 905 for this update, and its speed becomes 10 x -0.7 = -7. Its height of 5 is low enough to
    // meet the fence.
    ball.pos_ = {905, 5, 550};
    ball.v_ = {10, 0, 0};
    ball.a_ = {};
    group->Update();
    EXPECT_EQ(ball.pos_, (Vector3D{905, 5, 550}));
    EXPECT_EQ(ball.v_, (Vector3D{-7, 0, 0}));
}

// The small ground, x 600 to 900 and z 400 to 700, where six swing, three bat and the pairs fill three rows.
TEST_F(Practice, EachDrillHasItsStationsOnTheSmallGroundToo) {
    const auto area = OpenGround(TenantData::MAPCHIPPATTERN_3_3);
    const auto member = AddWalker({3, 3});
    // Swingers stand two to a row: index 3 is row 3 / 2 = 1 and column 3 % 2 = 1, hence (801,
    // 550), and index 5 is row 2, column 1, hence (801, 445). For catch-ball the group number
    // picks the row and the index the side, so group 2's second member is at the right of the
    // lowest row.
    const struct {
        int drill, group, index;
        float x, z;
    } cases[] = {
        {TArea::PRACTICE_00_SWING, 0, 0, 699, 655},
        {TArea::PRACTICE_00_SWING, 0, 3, 801, 550},
        {TArea::PRACTICE_00_SWING, 0, 5, 801, 445},
        {TArea::PRACTICE_01_CATCHBALL, 0, 0, 645, 655},
        {TArea::PRACTICE_01_CATCHBALL, 2, 1, 855, 445},
        {TArea::PRACTICE_02_BATTING, 0, 0, 680, 480},
        {TArea::PRACTICE_02_BATTING, 1, 0, 680, 570},
        {TArea::PRACTICE_02_BATTING, 2, 0, 770, 480},
        {TArea::PRACTICE_02_BATTING, 3, 0, 680, 660},
        {TArea::PRACTICE_02_BATTING, 4, 0, 860, 480},
        {TArea::PRACTICE_04_KNOCK, 0, 0, 648, 448},
        {TArea::PRACTICE_04_KNOCK, 0, 3, 831.82979f, 631.82979f},
        {TArea::PRACTICE_05_BUNT, 0, 0, 644.9909f, 534.9909f},
        {TArea::PRACTICE_05_BUNT, 1, 1, 810.0091f, 610.0091f},
        {TArea::PRACTICE_06_SLIDING, 0, 1, 628.5f, 477},
    };
    for (const auto& c : cases) {
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        const auto group = std::make_shared<TAreaGroup>();
        group->Set_tArea(*area, c.group);
        group->Add_player(*member);
        member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX] = c.index;
        // The goal is filled with ones first, so that the zero expected for y below proves that
        // Set_actionPos writes the height too and does not leave the old one in place.
        member->goalPos_ = {1, 1, 1};
        group->Set_actionPos(*member);
        EXPECT_NEAR(member->goalPos_.x_, c.x, 0.01) << &c - cases;
        EXPECT_NEAR(member->goalPos_.z_, c.z, 0.01) << &c - cases;
        EXPECT_EQ(member->goalPos_.y_, 0) << &c - cases;
    }
}

/// The places that a group's queries give, on a 4 x 4 ground (x 500 to 900, z 400 to 800) or a 3 x 3 one
/// (x 600 to 900, z 400 to 700).
class Stations : public SchoolLifeTest {
protected:
    using Query = Vector3D (TAreaGroup::*)(int) const;
    // One question to a group: the drill and group number to bind, the query to call with its
    // argument, and the x and z expected. The height is not listed because it must be 0 in every
    // case.
    struct Case {
        int drill, group;
        Query query;
        int arg;
        float x, z;
    };

    // Opens one ground of the given size for all the cases, binds a new group for each, and
    // deletes the ground at the end. A test may therefore call it again for the other size without
    // the first ground still standing.
    void Expect(int pattern, std::initializer_list<Case> cases) {
        const auto area = OpenGround(pattern);
        for (const Case& c : cases) {
            area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
            const auto group = std::make_shared<TAreaGroup>();
            group->Set_tArea(*area, c.group);
            // The outer parentheses are needed: a call binds tighter than the member pointer
            // operator, so without them c.query would be called as if it were an ordinary
            // function.
            const Vector3D at = ((*group).*c.query)(c.arg);
            EXPECT_NEAR(at.x_, c.x, 0.01) << &c - cases.begin();
            EXPECT_NEAR(at.z_, c.z, 0.01) << &c - cases.begin();
            EXPECT_EQ(at.y_, 0) << &c - cases.begin();
        }
        school.Delete_tenant(area->tenant_.lock());
    }

    static constexpr int DASH = TArea::PRACTICE_03_DASH, KNOCK = TArea::PRACTICE_04_KNOCK,
                         SLIDING = TArea::PRACTICE_06_SLIDING;
    // Pointers to the query methods, so that a row of a table names both the drill and the
    // question put to its group.
    static constexpr Query DASH_ORDER = &TAreaGroup::Get_practice_dashOrderPos,
                           DASH_GOAL = &TAreaGroup::Get_practice_dashGoalPos,
                           KNOCK_ORDER = &TAreaGroup::Get_practice_knockOrderPos,
                           SLIDING_GOAL = &TAreaGroup::Get_practice_slidingGoalPos,
                           SLIDING_ORDER = &TAreaGroup::Get_practice_slidingOrderPos;
};

// Three lanes 60 deep on the small ground, four 67.5 deep on the large one, 10 apart and 50 clear of either
// fence, each as wide as the ground.
TEST_F(Stations, DashLanesSplitTheGroundByItsSize) {
    // The depth is what is left after the margins and the gaps, shared by the lanes: (300 - 2 x 50
    // - 2 x 10) / 3 = 60 and (400 - 2 x 50 - 3 x 10) / 4 = 67.5. Each lane's top lies one depth
    // and one gap below the last, so lane 3 of the large ground starts at 750 - 3 x 77.5 = 517.5.
    const struct {
        int pattern, lane;
        float top, bottom;
    } cases[] = {
        {TenantData::MAPCHIPPATTERN_3_3, 0, 650, 590},    {TenantData::MAPCHIPPATTERN_3_3, 1, 580, 520},
        {TenantData::MAPCHIPPATTERN_3_3, 2, 510, 450},    {TenantData::MAPCHIPPATTERN_4_4, 0, 750, 682.5f},
        {TenantData::MAPCHIPPATTERN_4_4, 1, 672.5f, 605}, {TenantData::MAPCHIPPATTERN_4_4, 2, 595, 527.5f},
        {TenantData::MAPCHIPPATTERN_4_4, 3, 517.5f, 450},
    };
    for (const int pattern : {TenantData::MAPCHIPPATTERN_3_3, TenantData::MAPCHIPPATTERN_4_4}) {
        const auto area = OpenGround(pattern);
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = DASH;
        for (const auto& c : cases) {
            if (c.pattern != pattern) continue;
            TAreaGroup lane;
            lane.Set_tArea(*area, c.lane);
            // Top means the larger z here: the corners LT and RT carry the lane's upper z and LB
            // and RB its lower one. Lane 0 is the one with the largest z.
            const auto& corners = lane.connerPos_;
            EXPECT_EQ((Array{corners[TArea::CONNERPOS_LT].z_, corners[TArea::CONNERPOS_RT].z_,
                             corners[TArea::CONNERPOS_LB].z_, corners[TArea::CONNERPOS_RB].z_}),
                      (Array{c.top, c.top, c.bottom, c.bottom}))
                << pattern << " " << c.lane;
            // The sides are compared with the area's own corners and not with numbers, as a lane
            // takes its left and right edge from the ground unchanged.
            EXPECT_EQ(
                (Array{corners[TArea::CONNERPOS_LT].x_, corners[TArea::CONNERPOS_RB].x_}),
                (Array{area->connerPos_[TArea::CONNERPOS_LT].x_, area->connerPos_[TArea::CONNERPOS_RB].x_}));
        }
        school.Delete_tenant(area->tenant_.lock());
    }
}

// On the small ground's first lane (z 590 to 650, cone at 840): the line behind the start, every goal round
// the cone, and the way back.
TEST_F(Stations, ADashRunsFromItsLineRoundTheConeAndBack) {
    // Waiting places run left from x 660 by 20 each, but stay 15 inside the fence at 600: place 2
    // is at 620, and places 3 and 9 share 615. Goals 1 to 7 lie on a circle of radius 30 round the
    // cone at (840, 620), so goal 3 is at 840 + 30 cos 45 = 861.21 and 620 - 30 sin 45 = 598.79.
    // Goal 8 is back at the start's x on the lane's upper edge, and 9 gives the same point as 4.
    Expect(TenantData::MAPCHIPPATTERN_3_3, {
                                               {DASH, 0, DASH_ORDER, 0, 660, 620},
                                               {DASH, 0, DASH_ORDER, 1, 640, 620},
                                               {DASH, 0, DASH_ORDER, 2, 620, 620},
                                               {DASH, 0, DASH_ORDER, 3, 615, 620},
                                               {DASH, 0, DASH_ORDER, 9, 615, 620},
                                               {DASH, 0, DASH_GOAL, 0, 660, 620},
                                               {DASH, 0, DASH_GOAL, 1, 825, 594.01924f},
                                               {DASH, 0, DASH_GOAL, 2, 840, 590},
                                               {DASH, 0, DASH_GOAL, 3, 861.2132f, 598.7868f},
                                               {DASH, 0, DASH_GOAL, 4, 870, 620},
                                               {DASH, 0, DASH_GOAL, 5, 861.2132f, 641.2132f},
                                               {DASH, 0, DASH_GOAL, 6, 840, 650},
                                               {DASH, 0, DASH_GOAL, 7, 837.38533f, 649.88584f},
                                               {DASH, 0, DASH_GOAL, 8, 660, 650},
                                               {DASH, 0, DASH_GOAL, 9, 870, 620},
                                           });
    // The large ground's last lane, z 450 to 517.5.
    Expect(TenantData::MAPCHIPPATTERN_4_4, {{DASH, 3, DASH_ORDER, 1, 560, 483.75f},
                                            {DASH, 3, DASH_ORDER, 4, 515, 483.75f},
                                            {DASH, 3, DASH_GOAL, 4, 850, 483.75f}});
}

// Fielders' spots run up the diagonal from the middle, the last one shared and held 15 inside the fences.
TEST_F(Stations, KnockSpotsClimbTheDiagonalUpToTheFence) {
    // Spot 1 lies 63.83 beyond spot 0 on both axes, and each later one 14.18 further: 787.83 + 4 x
    // 14.18 = 844.57 for spot 5. Spot 6 gets the same place, so the line stops growing there even
    // though the fence is still some way off.
    Expect(TenantData::MAPCHIPPATTERN_4_4, {
                                               {KNOCK, 0, KNOCK_ORDER, 0, 724, 624},
                                               {KNOCK, 0, KNOCK_ORDER, 1, 787.82979f, 687.82979f},
                                               {KNOCK, 0, KNOCK_ORDER, 2, 802.01419f, 702.01419f},
                                               {KNOCK, 0, KNOCK_ORDER, 3, 816.19858f, 716.19858f},
                                               {KNOCK, 0, KNOCK_ORDER, 4, 830.38298f, 730.38298f},
                                               {KNOCK, 0, KNOCK_ORDER, 5, 844.56738f, 744.56738f},
                                               {KNOCK, 0, KNOCK_ORDER, 6, 844.56738f, 744.56738f},
                                           });
    // The same steps from 768 would put spot 5 at x 888.57, which is past 900 - 15 = 885, so here
    // the fence decides. The z is cut in the same way, from 688.57 to 685.
    Expect(TenantData::MAPCHIPPATTERN_3_3, {{KNOCK, 0, KNOCK_ORDER, 0, 768, 568},
                                            {KNOCK, 0, KNOCK_ORDER, 4, 874.38298f, 674.38298f},
                                            {KNOCK, 0, KNOCK_ORDER, 5, 885, 685}});
}

// Home base sits 22 % in from the large ground's low corner and 19 % on the small one; the square of bases
// has sides of 160, and the line waits halfway to the fence, 20 apart.
TEST_F(Stations, TheBasesAndTheirLineStandByTheGroundsSize) {
    // Base 0 is at 500 + 0.22 x 400 = 588 and 400 + 0.22 x 400 = 488. The bases are numbered round
    // the square and the number wraps, so 5 answers as 5 - 4 = 1. The line's x is halfway between
    // fence and base, (500 + 588) / 2 = 544.
    Expect(TenantData::MAPCHIPPATTERN_4_4, {
                                               {SLIDING, 0, SLIDING_GOAL, 0, 588, 488},
                                               {SLIDING, 0, SLIDING_GOAL, 1, 748, 488},
                                               {SLIDING, 0, SLIDING_GOAL, 2, 748, 648},
                                               {SLIDING, 0, SLIDING_GOAL, 3, 588, 648},
                                               {SLIDING, 0, SLIDING_GOAL, 5, 748, 488},
                                               {SLIDING, 0, SLIDING_ORDER, 0, 544, 488},
                                           });
    // The smaller share gives 600 + 0.19 x 300 = 657 here, and the line stands at (600 + 657) / 2
    // = 628.5. The line grows along z, so place 3 is at 457 + 3 x 20 = 517.
    Expect(TenantData::MAPCHIPPATTERN_3_3, {{SLIDING, 0, SLIDING_GOAL, 0, 657, 457},
                                            {SLIDING, 0, SLIDING_GOAL, 2, 817, 617},
                                            {SLIDING, 0, SLIDING_ORDER, 3, 628.5f, 517}});
}

// The flags hide gear, so a case lists what must not be seen. Update_common works them out anew
// from the drill, from whether the practice has begun and from the member's index. In a knock,
// index 0 loses the glove only once the drill runs; while gathering it is dressed like the
// fielders.
TEST_F(Practice, MembersCarryWhatTheirDrillNeeds) {
    constexpr int GLOVE = Player::FLAG_NOTDISP_GLOVE, HELMET = Player::FLAG_NOTDISP_HELMET;
    const struct {
        int drill, index;
        bool hasBegun;
        int hidden;
    } cases[] = {
        // clang-format off
        {TArea::PRACTICE_01_CATCHBALL, 0, false, HELMET},
        {TArea::PRACTICE_01_CATCHBALL, 1, true, HELMET},
        {TArea::PRACTICE_02_BATTING, 0, true, GLOVE},
        {TArea::PRACTICE_04_KNOCK, 0, true, GLOVE},
        {TArea::PRACTICE_04_KNOCK, 1, true, HELMET},
        {TArea::PRACTICE_04_KNOCK, 0, false, HELMET},
        {TArea::PRACTICE_05_BUNT, 1, true, GLOVE | HELMET},
        // clang-format on
    };
    const auto area = OpenGround();
    const auto member = Join(*area, 1)[0];
    for (const auto& c : cases) {
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        area->ChangeState(c.hasBegun ? TArea::STATE_P22_MAIN : TArea::STATE_P10_GATHER);
        // The groups of the previous case go first. While the members gather there are none, and a
        // group left over from the last drill would not fit the case.
        area->tAreaGroupList_.Clear();
        if (c.hasBegun) {
            area->tAreaGroupList_.Add(std::make_shared<TAreaGroup>());
            area->tAreaGroupList_[0]->Set_tArea(*area, 0);
            area->tAreaGroupList_[0]->Add_player(*member);
        }
        // Again set after Add_player, which would have numbered the only member 0 and so hidden
        // the cases for index 1.
        member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX] = c.index;
        member->Update_common();
        EXPECT_EQ(member->paramI_[Player::PARAMI_FLAG] & (GLOVE | HELMET), c.hidden) << &c - cases;
    }
}

// Follows one whole practice, from a pair sent to the ground to the pay at its end. The order
// matters: the wait before the start is counted in updates, and the drill itself is measured on
// the clock.
TEST_F(Practice, TheFirstOneIsFourHoursOfSwingsAndPaysExperience) {
    const auto area = OpenGround();
    const Walkers members = AddWalkers(2, {3, 3});
    school.Set_group(true, members);
    // Only the first of the group is given a destination. The second comes along with it, as its
    // pay and its place in the paying order show at the end.
    members[0]->AddScript_goPlace_regist(Player::GOTYPE_PRACTICEGROUND);
    ASSERT_TRUE(StepUntil([&] { return area->IsState(TArea::STATE_P11_WAIT_PREPARE); }));
    EXPECT_TRUE(area->IsPractice(TArea::PRACTICE_00_SWING));
    // The start is announced on the hundredth update after the ground begins to wait, so 99
    // updates must leave the count at 0 and one more raises both start events together.
    Step(99);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_PRACTICE_START], 0);
    Step();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_PRACTICE_START], 1);
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_PRACTICE_START2], 1);

    ASSERT_TRUE(StepUntil([&] { return area->IsState(TArea::STATE_P22_MAIN); }));
    while (area->IsState(TArea::STATE_P22_MAIN)) {
        // The clock is moved by one minute for each update, so four hours of practice are 240
        // updates. The drill has begun at nine, and 9 x 60 + 240 = 13 x 60 is the minute at which
        // it ends.
        MoveClockTo(Minute() + 1);
        Step();
    }
    EXPECT_EQ(Minute(), 13 * 60);
    SetTime(13);
    Step();
    EXPECT_EQ(apdat.eventNum_[AppData::EVENT_INIT_PRACTICE_END], 1);
    // 240 updates stock 48 points, and a plain ground pays them about one to one.
    const Player& last = *members[1];
    EXPECT_NEAR(last.schoolParamI_[Player::SCHOOLPARAMI_GETEXP_ADDEXP], 48, 7);
    // The second of two waits the longest, 35 x 1 / 1 = 35 updates, before its balloon shows, so
    // that the balloons of a group do not all open at once.
    EXPECT_EQ(last.schoolParamI_[Player::SCHOOLPARAMI_GETEXP_FIRST_WAIT], 35);
    // At the end the member no longer belongs to the ground and already has commands queued for
    // whatever it does next.
    EXPECT_TRUE(last.tArea_.expired());
    EXPECT_FALSE(last.script_.IsEmpty());
}

// A practice ends after 180, 210, 240, 270 or 300 minutes, by its amount.
TEST_F(Practice, EachAmountOfPracticeLastsItsOwnTime) {
    const auto area = OpenGround();
    SetTime(10);
    constexpr int MINUTES[] = {180, 210, 240, 270, 300};
    for (int amount = 0; amount < 5; ++amount) {
        for (const int passed : {MINUTES[amount] - 1, MINUTES[amount]}) {
            // A round that reached its time has left the ground in the finishing state, so the
            // main state is set again before each try. The minutes passed are then written
            // directly, one short of the limit and exactly on it, which gives 180 + 30 x amount
            // for the five amounts.
            area->ChangeState(TArea::STATE_P22_MAIN);
            area->Set_practicePolicy_amountLv(amount);
            area->paramI_[TArea::PARAMI_MINUTE_PROGRESS] = passed;
            Step();
            EXPECT_EQ(area->IsState(TArea::STATE_P23_FINISH), passed == MINUTES[amount])
                << amount << " " << passed;
        }
    }
}

// Draws the kind of experience 2000 times for each policy and counts how often batting, index 0,
// comes up. Two policies are certain and allow no miss. The other two should give 1000, and the
// 150 allowed either way is more than six standard deviations of about 22.
TEST_F(Practice, ThePolicyCopiedAtThePreparationChoosesBattingOrFieldingExperience) {
    const auto area = OpenGround();
    const auto member = AddWalker({3, 3});
    constexpr int DRAWS = 2000;
    const struct {
        int policy, batting, within;
    } cases[] = {
        {UserData::PRACTICEPOLICY_BATTING, DRAWS, 0},
        {UserData::PRACTICEPOLICY_DEFFENCE, 0, 0},
        {UserData::PRACTICEPOLICY_PHYSICAL, DRAWS / 2, 150},
        {UserData::PRACTICEPOLICY_ENTRUST, DRAWS / 2, 150},
    };
    for (const auto& c : cases) {
        area->Set_practicePolicy_policy(c.policy);
        // The club's own choice reaches the ground only at its next preparation.
        udat.Set_practice_pollicyId(UserData::PRACTICEPOLICY_BATTING);
        int batting = 0;
        for (int i = 0; i < DRAWS; ++i) batting += area->Get_addExp_lvParamIndex(*member) == 0;
        EXPECT_NEAR(batting, c.batting, c.within) << c.policy;
    }
}

// The plan changed while the ground last practised batting: the next practice's drill is still drawn by the
// batting weights, and the experience it pays goes to fielding, as copied when it prepared.
TEST_F(Practice, AChangedPlanPaysFromTheNextPreparationAndDrawsFromTheOneAfter) {
    // Two copies of the plan are at work: the club's in udat, and the ground's own, which changes
    // only when a practice is prepared. Drawing the drill reads the ground's copy, so it still
    // follows the plan of the practice before.
    const auto area = OpenGround();
    // The club has decided on a practice once already, so this is not its first one, which is
    // always swings.
    udat.paramI_[UserData::PARAMI_PRACTICE_DECIDENUM] = 1;
    area->Set_practicePolicy_policy(UserData::PRACTICEPOLICY_BATTING);
    udat.Set_practice_pollicyId(UserData::PRACTICEPOLICY_DEFFENCE);
    SetTime(11, 50);

    // Two hundred draws are enough to meet every drill of a row. Here it is enough that the two
    // batting drills turn up, as the fielding row could not give them.
    std::set<int> drills;
    for (int i = 0; i < 200; ++i) {
        area->Decide_practice();
        drills.insert(area->GetPracticeId());
    }
    // The batting row draws swings and the batting drill, which the fielding row never does.
    EXPECT_TRUE(drills.contains(TArea::PRACTICE_00_SWING));
    EXPECT_TRUE(drills.contains(TArea::PRACTICE_02_BATTING));

    // StartDrill goes through the preparation, and that is where the club's plan is copied to the
    // ground, as the next line checks.
    const Walkers members = StartDrill(*area, TArea::PRACTICE_00_SWING, 3);
    EXPECT_EQ(area->Get_practicePolicy_policy(), UserData::PRACTICEPOLICY_DEFFENCE);
    // Fifty updates and the one after the change of state make 51. Each stocks one unit and five
    // units make a point, so 51 / 5 = 10 points are paid.
    for (int i = 0; i < 50; ++i) Step();
    area->ChangeState(TArea::STATE_P23_FINISH);
    Step();
    for (const auto& member : members) {
        // 51 updates stock 10 points; the grant is their rate, about one to one on a plain ground.
        EXPECT_NEAR(member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_ADDEXP], 10, 1);
        // A fielding level, never the batter's.
        EXPECT_NE(member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_LVPARAMINDEX],
                  PlayerData::LVPARAMIDX_BATTER);
    }

    // No further preparation has happened, but the ground now holds the fielding plan from the
    // last one. The set must match exactly, so no drill of the batting row may slip in.
    std::set<int> later;
    for (int i = 0; i < 200; ++i) {
        area->Decide_practice();
        later.insert(area->GetPracticeId());
    }
    EXPECT_EQ(later, (std::set<int>{TArea::PRACTICE_01_CATCHBALL, TArea::PRACTICE_04_KNOCK,
                                    TArea::PRACTICE_05_BUNT}));
}

// Pays one point more than the first level needs. The level must therefore rise once, with a
// single point carried over into the next level.
TEST_F(Practice, ExperienceFlowsInWholeAndAnnouncesALevel) {
    const auto member = AddWalker({3, 3});
    const int needed = PlayerData::Get_nextLvUpExp(1);
    // The stock counts five units to a point, so this is needed + 1 points, and the 4 units on top
    // are too few for another and are dropped.
    member->Stock_exp(5 * (needed + 1) + 4);
    member->Start_addExp(1, PlayerData::LVPARAMIDX_BATTER, 0, 1);
    // The stages in turn: one update for a wait of zero, 5, 1 and 20 before the meter, 30 while it
    // pours, and 15 until the balloon has gone.
    Step(1 + 5 + 1 + 20 + 30 + 15);
    EXPECT_EQ(member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_STATE], Player::GETEXP_STATE_00_NONE);
    EXPECT_EQ(member->GetPlayerData()->Get_lv(PlayerData::LVPARAMIDX_BATTER), 2);
    EXPECT_EQ(member->GetPlayerData()->Get_exp(PlayerData::LVPARAMIDX_BATTER), 1);
    ASSERT_EQ(apdat.popupMessages_.Size(), 1);
    EXPECT_EQ(apdat.popupMessages_[0].textLayout->GetText(),
              member->GetPlayerData()->GetName1() + "君がﾊﾞｯﾀｰLv<co=0064ff>2</co>になりました!");
    EXPECT_EQ(apdat.popupMessages_[0].intAry, Vector<int>{member->GetPlayerData()->id_});
}

TEST_F(Practice, TheStockIsPaidAtItsRateInTurnAndTiresTheMember) {
    // The stock is cut to whole points before the rate applies: 34 / 5 = 6, and 6 x 2 = 12, not
    // 13. The wait spreads the members over 35 updates, 35 x 1 / 2 = 17 for the second of three
    // and 35 for the last of four. The tiredness fits 1.35 for each point paid, rounded down: 60
    // gives 81 and 12 gives 16.
    const struct {
        int stock;
        float rate;
        int index, count, exp, wait, tired;
    } cases[] = {{203, 1.5f, 1, 3, 60, 17, 81},
                 {49, 1.f, 0, 4, 9, 0, 12},
                 {24, 0.5f, 3, 4, 2, 35, 2},
                 {34, 2.f, 0, 1, 12, 0, 16},
                 {4, 3.f, 2, 3, 0, 0, 0}};
    for (const auto& c : cases) {
        const auto member = AddWalker({3, 3});
        PlayerData& student = *member->GetPlayerData();
        student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX] = 500;
        // Set to 400 of 500 so that even the largest loss, 81, stays well above zero and is seen
        // in full.
        student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] = 400;
        // Stocked in two calls, so the result also shows that a second call adds to the first and
        // does not replace it.
        member->Stock_exp(c.stock - 1);
        member->Stock_exp(1);
        member->Start_addExp(c.rate, PlayerData::LVPARAMIDX_DE_CATCHER, c.index, c.count);
        const auto& params = member->schoolParamI_;
        // The stock is emptied even where nothing is paid: 4 units make no point, so they are
        // lost, no balloon is started, and both the wait and the tiredness stay 0.
        EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_STOCKEXP], 0) << c.stock;
        EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_STATE],
                  c.exp == 0 ? Player::GETEXP_STATE_00_NONE : Player::GETEXP_STATE_01_NOTDISPWAIT);
        EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP], c.exp) << c.stock;
        EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP_REST], c.exp) << c.stock;
        EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_FIRST_WAIT], c.wait) << c.stock;
        EXPECT_EQ(student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL], 400 - c.tired) << c.stock;
    }
}

// The balloon is judged by what reaches the screen, so these tests need the painted screen and the
// shipped images as well as the school. Each sizes the view to the screen itself, since otherwise
// the view's edges would not lie where the screen's do.
class ExperienceBalloon : public GlScreenTest, public SchoolLifeTest {
protected:
    ExperienceBalloon() {
        for (const int pack : {AppData::RSRES_COM, AppData::RSRES_RODOVOVI, AppData::RSRES_RODOVOVI_COM}) {
            LoadShippedPack(pack);
        }
    }
};

// The display drawn over the map sends the balloon out from under it whole, with its label: the bottom bar
// up, the menu column to the right; the view's edges send it inside; elsewhere it stands over its walker.
TEST_F(ExperienceBalloon, StandsClearOfTheDisplayOverTheMap) {
    const auto member = AddWalker({3, 3});
    member->Stock_exp(5 * 60);
    member->Start_addExp(1, PlayerData::LVPARAMIDX_DE_INFIELD, 0, 1);
    while (!member->Is_addExpShown()) member->Update_addExp();
    RodovoviForm& form = *apdat.frmRodovovi_;
    // Paints the balloon for a walker at the given x and a fixed y of 150, and returns the bounds
    // of all that was painted. A cover is never drawn, only registered, so it adds no ink of its
    // own.
    const auto drawn = [&](int x) {
        Paint([&](Graphics& g) { member->Draw_addExp(g, x, 150); });
        return Ink();
    };
    // The view fills the screen.
    GameView::GetInstance().SetSize(SIZE, SIZE);
    const int viewW = GameView::GetInstance().GetGameWidth();
    ASSERT_EQ(viewW, SIZE);
    // The bounds with nothing in the way. Each cover is built from them, overlapping by a chosen
    // number of pixels, and the balloon must move by just that number: a bar starting 6 above its
    // foot lifts it by 6, and a banner starting 1 past its right end does not move it at all.
    const Rectangle free = drawn(100);
    ASSERT_GT(free.Height(), 0);
    const struct {
        const char* what;
        platform::Rect cover;
        ClearTo way;
        int shift;
        Point move;
    } cases[] = {
        {"the bottom bar over its foot", {0, free.bottom - 6.0f, 426, 30}, ClearTo::ABOVE, 0, {0, -6}},
        {"the menu column over its left end", {0, 0, free.left + 9.0f, 240}, ClearTo::RIGHT, 0, {9, 0}},
        {"the top bar's strip over its label", {0, 0, 426, free.top + 3.0f}, ClearTo::BELOW, 0, {0, 3}},
        {"a banner beside it", {free.right + 1.0f, 0, 50, 240}, ClearTo::BELOW, 0, {0, 0}},
        // Nothing registered at either side: the view's own edge cuts it.
        {"its right end past the view's right edge", {}, ClearTo::BELOW, viewW - free.right + 7, {-7, 0}},
        {"its left end past the view's left edge", {}, ClearTo::BELOW, -free.left - 5, {5, 0}},
    };
    for (const auto& c : cases) {
        // A cover stays registered until it is taken off, so the previous case's goes first. The
        // two edge cases have a cover of zero width and register none.
        form.UncoverMap();
        if (c.cover.width > 0) form.CoverMap(c.cover, c.way);
        const Rectangle ink = drawn(100 + c.shift);
        // The shift carries the balloon over the view's edge and the move brings it back. At the
        // right edge the shift leaves 7 pixels outside, so the balloon ends at the shift less 7,
        // flush with the edge.
        const Point by = Point{c.shift, 0} + c.move;
        // The whole rectangle is compared, not one corner, so the balloon must keep its size: it
        // has been moved and not cut off.
        EXPECT_EQ(ink, (Rectangle{free.left + by.x, free.top + by.y, free.right + by.x, free.bottom + by.y}))
            << c.what;
    }
}

// From the update that gains the level, the mark over the balloon shows frame 0 for two updates, 1 for two,
// then 0 and 1 again, and is gone after the eighth.
TEST_F(ExperienceBalloon, TheLevelUpMarkBlinksTwiceInEightUpdates) {
    constexpr int X = 100, Y = 150;
    GameView::GetInstance().SetSize(SIZE, SIZE);
    apdat.frmRodovovi_->UncoverMap();
    const auto member = AddWalker({3, 3});
    const PlayerData& student = *member->GetPlayerData();
    // One point above the need, so the level is gained while the meter is still pouring. The
    // balloon is then on show for all the updates that follow.
    member->Stock_exp(5 * (PlayerData::Get_nextLvUpExp(1) + 1));
    member->Start_addExp(1, PlayerData::LVPARAMIDX_BATTER, 0, 1);
    // Stops right after the update that gains the level, which is the one the frame table counts
    // from. The limit of 100 ends the loop if the level never comes, and the ASSERT below reports
    // it.
    for (int i = 0; i < 100 && student.Get_lv(PlayerData::LVPARAMIDX_BATTER) == 1; ++i)
        member->Update_addExp();
    ASSERT_EQ(student.Get_lv(PlayerData::LVPARAMIDX_BATTER), 2);

    const auto markFrame = [&](int frame) {
        return PaintedPixels([&](Graphics& g) {
            apdat.DrawSeb(g, X - 11, Y - 39, MainSeb(RESRODOVOVI_SEB_PRACTICE_LVUP),
                          MainImage(RESRODOVOVI_IMG_PRACTICE_LVUP), frame);
        });
    };
    // If both frames looked alike, the comparisons below could not tell one from the other, so
    // this is checked first.
    ASSERT_NE(markFrame(0), markFrame(1));
    int& mark = member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_LVUP_CNT];
    constexpr int NONE = -1;
    const int frames[] = {0, 0, 1, 1, 0, 0, 1, 1, NONE, NONE};
    for (int update = 0; update < std::ssize(frames); ++update) {
        ASSERT_TRUE(member->Is_addExpShown());
        const auto drawn = PaintedPixels([&](Graphics& g) { member->Draw_addExp(g, X, Y); });
        const auto expected = PaintedPixels([&](Graphics& g) {
            // The expected picture is the balloon without its mark, with the mark then drawn by
            // hand. The counter is set to 0 for that one drawing and put back straight after,
            // because Update_addExp goes on counting from it.
            const int left = std::exchange(mark, 0);
            member->Draw_addExp(g, X, Y);
            mark = left;
            if (frames[update] != NONE) {
                apdat.DrawSeb(g, X - 11, Y - 39, MainSeb(RESRODOVOVI_SEB_PRACTICE_LVUP),
                              MainImage(RESRODOVOVI_IMG_PRACTICE_LVUP), frames[update]);
            }
        });
        EXPECT_EQ(drawn, expected) << "update " << update;
        // The update comes after the comparison, so entry 0 of the table belongs to the very
        // update that gained the level.
        member->Update_addExp();
    }
}

// Follows one balloon through its stages by calling Update_addExp alone, so nothing else in the
// school moves. The third of five waits 35 x 2 / 4 = 17 updates.
TEST_F(Practice, TheBalloonWaitsItsTurnThenPoursAThirtiethAndOneEachUpdate) {
    const auto member = AddWalker({3, 3});
    // 300 units make 60 points, a total that a thirtieth divides evenly.
    member->Stock_exp(5 * 60);
    member->Start_addExp(1, PlayerData::LVPARAMIDX_DE_INFIELD, 2, 5);
    const auto& params = member->schoolParamI_;
    const auto run = [&](int updates) {
        for (int i = 0; i < updates; ++i) member->Update_addExp();
    };
    // 2 of 5 waits 17 updates unseen, then 5, 1 and 20 before the meter.
    run(16);
    EXPECT_FALSE(member->Is_addExpShown());
    run(1);
    EXPECT_TRUE(member->Is_addExpShown());
    run(5 + 1 + 20);
    EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_STATE], Player::GETEXP_STATE_04_METER);
    EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP_REST], 60);
    // Each update pours 60 / 30 + 1 = 3 points, so ten take 30 and twenty take all 60. The share
    // is taken from the whole amount and not from what is left, or the flow would slow down.
    run(10);
    EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP_REST], 30);
    run(10);
    EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_ADDEXP_REST], 0);
    // The meter stage lasts 30 updates even though it is empty after 20, hence 10 more before the
    // closing wait of 15.
    run(10 + 15);
    EXPECT_EQ(params[Player::SCHOOLPARAMI_GETEXP_STATE], Player::GETEXP_STATE_00_NONE);
}

TEST_F(Practice, SwingsFillOneCycleAndALateComerWaitsForTheNext) {
    const auto area = OpenGround();
    const auto first = StartDrill(*area, TArea::PRACTICE_00_SWING, 2)[0];
    for (int cycle = 0; cycle < 500; ++cycle) {
        // The queue is cleared so that the sum below covers a single cycle. Every member's cycle
        // must take 56 frames, whatever commands make it up, or swingers who started together
        // would drift apart.
        first->ClearScript();
        QueuedCommand swing = {Player::SCR_PRACTICE_00_SWING};
        first->ProcScript_practice_00_swing(swing);
        int frames = 0;
        for (const auto& command : first->script_) {
            if ((*command)[0] == Player::SCR_WAITSTOP_SEB) frames += (*command)[1];
        }
        ASSERT_EQ(frames, 56);
    }

    const auto late = Join(*area, 1)[0];
    Step();
    EXPECT_TRUE(Does(*late, {Player::SCR_PRACTICE_00_SWINGADJUST}));
    first->ClearScript();
    first->AddScript_waitStopSeb(10, Player::SEB_CHARA_SWING1, 3);
    // The first member now has 10 + 20 = 30 frames of its cycle left. The late-comer must wait for
    // just as long and then start a swing together with it.
    first->AddScript_waitStopSeb(20, Player::SEB_CHARA_SWING1, 0);
    late->ClearScript();
    late->AddScript_practice_00_swingAdjust();
    late->Script();
    // The wait is queued as 30, and the same call to Script has already used up one frame of it.
    EXPECT_EQ(*late->script_[0], (QueuedCommand{Player::SCR_WAIT, 30 - 1}));
    EXPECT_TRUE(Does(*late, {Player::SCR_PRACTICE_00_SWING}));
}

TEST_F(Practice, LateComersLineUpTwentyApartOffTheGroundsCornerAndThenFaceIt) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_02_BATTING, 2);
    const Walkers late = Join(*area, 2);
    const Vector3D corner = area->connerPos_[TArea::CONNERPOS_RB];
    for (int place = 0; place < 2; ++place) {
        SCOPED_TRACE(place);
        const auto& queue = late[place]->script_;
        ASSERT_EQ(queue.Size(), 4);
        // The corner is at (900, 400), so the first waits at x 900 - 140 = 760 and z 410, and the
        // second 20 further left at 740. The casts matter because a queued command holds whole
        // numbers.
        const int x = static_cast<int>(corner.x_ - 20.0f * place - 140), z = static_cast<int>(corner.z_ + 10);
        EXPECT_EQ(*queue[0], (QueuedCommand{Player::SCR_MOVE_GOALPOS, x, z, true, 100}));
        EXPECT_EQ(*queue[1], (QueuedCommand{Player::SCR_WAITSTOP, 5}));
        EXPECT_EQ(*queue[2], (QueuedCommand{Player::SCR_CHANGE_DIRECT8, Player::DIRECT_UP_RIGHT}));
        EXPECT_EQ(*queue[3], (QueuedCommand{Player::SCR_CHANGE_DIRECT4, Player::DIRECT_UP_RIGHT}));
    }
}

// Three can bat on the small ground and two already do, so one place is left. The pair is refused
// as a whole, without taking one of them, while a single member still gets in.
TEST_F(Practice, AFullGroundTurnsAGroupAwayButTakesOneMore) {
    const auto area = OpenGround(TenantData::MAPCHIPPATTERN_3_3);
    StartDrill(*area, TArea::PRACTICE_02_BATTING, 2);
    const Walkers pair = AddWalkers(2, GROUND_ADDRESS);
    school.Set_group(false, pair);
    EXPECT_FALSE(area->Join_practice(*pair[0]));
    Join(*area, 1);
    // Joining only puts the member among the late-comers; the next update admits it. Each batter
    // is a group of its own, so there are now three.
    Step();
    EXPECT_EQ(area->tAreaGroupList_.Size(), 3);
}

// Both late-comers leave before the update that would admit them, one by heading home and one by
// being deleted outright. The practice must drop them and carry on with its two members.
TEST_F(Practice, LateComersWhoLeaveAreNotAdmitted) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_00_SWING, 2);
    const Walkers late = Join(*area, 2);
    late[0]->GoHome();
    school.Delete_player(late[1]);
    Step();
    EXPECT_EQ(area->playerList_.Size(), 2);
    EXPECT_TRUE(area->IsState(TArea::STATE_P22_MAIN));
}

TEST_F(Practice, DashersShareTheLanesAndAllGetTheirTurn) {
    const auto area = OpenGround(TenantData::MAPCHIPPATTERN_3_3);
    StartDrill(*area, TArea::PRACTICE_03_DASH, 7);
    Vector<int> sizes;
    for (const auto& lane : area->tAreaGroupList_) sizes.Add(lane->playerList_.Size());
    // Seven are dealt round three lanes in turn, so the first lane gets the extra one: 3, 2, 2.
    EXPECT_EQ(sizes, (Vector<int>{3, 2, 2}));

    std::set<Player*> roundedCone;
    EXPECT_TRUE(StepUntil([&] {
        for (const auto& member : area->playerList_) {
            // The cone stands at x 840 and the far side of the turn is at 870, so only a dasher
            // going round the cone gets past 860. They pass at different times, so the set
            // collects them over many updates.
            if (member->pos_.x_ > 860) roundedCone.insert(member.get());
        }
        return roundedCone.size() == 7;
    }));
}

// The four share one line and run in turn. Each is noted when the run to base 3 shows up in its
// queue, and the step limit of StepUntil fails the test if someone is left waiting.
TEST_F(Practice, EveryBaseRunnerGetsRoundToThird) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_06_SLIDING, 4);
    std::set<Player*> reachedThird;
    EXPECT_TRUE(StepUntil([&] {
        for (const auto& member : area->playerList_) {
            if (Does(*member, {Player::SCR_PRACTICE_06_SLIDING_RUN, 3})) reachedThird.insert(member.get());
        }
        return reachedThird.size() == 4;
    }));
}

TEST_F(Practice, DemolishingTheGroundSendsEveryoneOnWithNothing) {
    // The pointer from OpenGround lasts only for this statement; afterwards the area is kept by
    // the school's tAreaList_, which the demolition has to empty.
    const Walkers members = StartDrill(*OpenGround(), TArea::PRACTICE_02_BATTING, 4);
    // Some of the drill is run first, so that the zeros below come after real practice. A practice
    // that is broken off pays nothing, and the stock is wiped as well.
    Step(50);
    TenantData::DestructTenant(GROUND_ADDRESS, false);
    EXPECT_TRUE(school.tAreaList_.IsEmpty());
    for (const auto& member : members) {
        EXPECT_EQ(member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_ADDEXP], 0);
        EXPECT_EQ(member->schoolParamI_[Player::SCHOOLPARAMI_GETEXP_STOCKEXP], 0);
    }
    // The members must also find their way out by themselves: one still waiting for the ground
    // would keep the list from ever becoming empty.
    EXPECT_TRUE(StepUntil([&] { return school.playerList_.IsEmpty(); }));
}

TEST_F(Practice, TheManagerComesToCheerAndMovesOn) {
    StartDrill(*OpenGround(), TArea::PRACTICE_00_SWING, 2);
    // Any one visit may pass in silence.
    const Walkers visitors = AddWalkers(4, {3, 3}, Player::CHARATYPE_SCHOOL_MANAGER);
    for (const auto& visitor : visitors)
        visitor->AddScript_goPlace_regist(Player::GOTYPE_PRACTICEGROUND_CHEER);
    // Finds the first visitor off the floor, which is how a cheer's jump is recognised. It serves
    // as the condition to wait for, and asked again with no step between, it gives the same
    // visitor.
    const auto jumper = [&] {
        return school::FindFirst(visitors, [](const Player& visitor) { return visitor.pos_.y_ > 0; });
    };
    ASSERT_TRUE(StepUntil(jumper));
    const auto manager = jumper();
    EXPECT_TRUE(manager->IsSeb(Player::SEB_CHARA_CHEER));
    // A cheerer stands beside the ground on a free tile, never on a facility.
    EXPECT_EQ(school.GetTenantFromAddress(manager->address_.x, manager->address_.y), nullptr);
    EXPECT_TRUE(StepUntil([&] {
        return manager->schoolParamI_[Player::SCHOOLPARAMI_GOTYPE] != Player::GOTYPE_PRACTICEGROUND_CHEER;
    }));
}

// The stat that a cheer's boost shows over a member is drawn by the weights of the ground's practice policy
// over the eight stats, from stamina to cleverness: the draws at both ends of each stat's share.
TEST_F(Practice, ACheersBoostShowsAStatDrawnByTheGroundsPolicy) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_00_SWING, 2);
    const auto fan = AddWalker({3, 3}, Player::CHARATYPE_SCHOOL_STUDENT);
    // The fan is not walked to the ground, so the uid that heading out to cheer would have stored
    // is set by hand. The cheer finds its ground, and so the policy, by it.
    fan->schoolParamI_[Player::SCHOOLPARAMI_USETENANT_TENANTUID] = area->tenant_.lock()->GetUId();
    const Array<Array<int, 8>, 4> weights = {{{10, 30, 30, 10, 0, 0, 0, 5},
                                              {10, 0, 0, 10, 20, 20, 20, 5},
                                              {20, 0, 20, 20, 0, 0, 0, 5},
                                              {10, 15, 15, 10, 10, 10, 10, 10}}};
    // Runs the cheer's decision once with the draws laid down and returns the stat from the queued
    // boost. With no boost queued it returns -1, which matches no stat and so fails the
    // comparison.
    const auto boosted = [&](int sum, int draw) {
        fan->script_.Clear();
        // A cheer, for either member, with one boost, for the member rather than the club's assist.
        SetNextDraws({{100, 0, 34}, {2, 0, 1}, {100, 0, 84}, {100, 23, 99}, {sum, draw}});
        QueuedCommand decision = {Player::SCR_GROUNDCHEER_WAIT, 9};
        EXPECT_TRUE(fan->ProcScript_practiceGroundCheer_wait(decision));
        for (const auto& command : fan->script_) {
            if ((*command)[0] == Player::SCR_GROUNDCHEER_PARAMUP) return (*command)[3];
        }
        return -1;
    };
    for (int policy = 0; policy < 4; ++policy) {
        area->Set_practicePolicy_policy(policy);
        const auto& row = weights[policy];
        const int sum = std::accumulate(row.begin(), row.end(), 0);
        // Each stat owns as many draws as its weight, starting where the last one ended. In the
        // first row stat 0 has 0 to 9, stat 1 has 10 to 39 and stat 2 has 40 to 69, so 40 and 69
        // are tried for stat 2. A stat of weight 0 owns no draw and is skipped.
        for (int stat = 0, from = 0; stat < 8; from += row[stat++]) {
            if (row[stat] == 0) continue;
            for (const int draw : {from, from + row[stat] - 1}) {
                EXPECT_EQ(boosted(sum, draw), stat) << "policy " << policy << ", draw " << draw;
            }
        }
    }
}

TEST_F(Practice, LowBallsBounceOffThreeFences) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_02_BATTING, 2);
    Ball& ball = *area->tAreaGroupList_[0]->GetBall();
    // A fence is met only below a height of 22, and a bounce turns the speed across it and keeps
    // 0.7 of both parts. On the right 895 + 10 = 905 flies on and 905 + 5 = 910 is turned back,
    // while a ball already at 910.5 is past. The lower side has no fence, so 405 - 10 = 395 goes
    // through.
    const struct {
        Vector3D pos, v, after;
    } cases[] = {
        {{905, 21.9f, 600}, {10, 0, 10}, {-7, 0, 7}},
        {{905, 22, 600}, {10, 0, 10}, {10, 0, 10}},
        {{895, 5, 600}, {10, 0, 0}, {10, 0, 0}},
        {{505, 5, 600}, {-10, 0, 0}, {7, 0, 0}},
        {{700, 5, 795}, {10, 0, 10}, {7, 0, -7}},
        {{700, 5, 405}, {0, 0, -10}, {0, 0, -10}},
        // Only beside the ground, before and after; a ball that ends on the line meets it, one that leaves it
        // does not.
        {{905, 5, 395}, {10, 0, 0}, {10, 0, 0}},
        {{905, 5, 402}, {10, 0, -5}, {10, 0, -5}},
        {{910.5f, 5, 600}, {0.5f, 0, 0}, {0.5f, 0, 0}},
        {{905, 5, 600}, {5, 0, 0}, {-3.5f, 0, 0}},
    };
    for (const auto& c : cases) {
        ball.pos_ = c.pos;
        ball.v_ = c.v;
        // With no acceleration the speed changes by a bounce alone, so it can be compared before
        // and after.
        ball.a_ = {};
        ball.Move_school(false);
        EXPECT_NEAR(ball.v_.x_, c.after.x_, 1e-4) << &c - cases;
        EXPECT_NEAR(ball.v_.y_, c.after.y_, 1e-4) << &c - cases;
        EXPECT_NEAR(ball.v_.z_, c.after.z_, 1e-4) << &c - cases;
        // A changed speed means a bounce, and a ball that bounces must not move in that update.
        // For the others the position is left unchecked.
        if (c.after.x_ != c.v.x_ || c.after.z_ != c.v.z_) {
            EXPECT_EQ(ball.pos_, c.pos) << &c - cases << ": put back";
        }
    }
}

// Holds the round trip shared by the drills that have balls. Saving, emptying, loading and saving
// once more must give the same bytes, which covers every saved field without naming it.
class PracticeSave : public SchoolLifeTest {
protected:
    /// Saves the drill once its ball flies, loads the save into an emptied school and saves that again.
    void SaveInFlightAndLoad(int drill, int members) {
        const auto area = OpenGround();
        StartDrill(*area, drill, members);
        // A group of three students is added besides the members, so that the save also has a
        // group with a leader who is not practising.
        school.Set_group(true, AddWalkers(3, {3, 3}, Player::CHARATYPE_SCHOOL_STUDENT));
        const auto inFlight = [&] {
            const auto ball = area->tAreaGroupList_[0]->GetBall();
            // In flight means that the ball turns, nobody holds it and it is above the ground; a
            // ball lying still or in a hand would leave part of its state untried.
            return !ball->CheckFlag(Ball::FLAG_NOTROTATE) && ball->havePlayer_.expired() && ball->pos_.y_ > 0;
        };
        ASSERT_TRUE(StepUntil(inFlight));

        const Bytes saved = SavedBytes(school);
        school.Init();
        LoadBytes(school, saved);
        // Loading reads the values; this second pass joins up the objects that refer to one
        // another, so it can run only when all of them are there.
        school.Deserialize_final();
        EXPECT_EQ(SavedBytes(school), saved);
        EXPECT_TRUE(inFlight());
        EXPECT_EQ(school.playerList_[0]->tArea_.lock(), school.tAreaList_[0]);
        // The members came into the school first and fill places 0 to members - 1, so this is the
        // first of the students, the one who leads their group.
        EXPECT_TRUE(school.playerList_[members]->IsGroupLeader());
    }
};

TEST_F(PracticeSave, APracticeAreaMustKeepItsGroundAndItsGroups) {
    const auto area = OpenGround();
    StartDrill(*area, TArea::PRACTICE_02_BATTING, 2);
    TAreaGroup& group = *area->tAreaGroupList_[1];
    const Bytes good = SavedBytes(school);
    // The link is taken out for one save and put back, so that each bad save differs from the good
    // one in a single link. The second link needs no restoring, as nothing is saved after it.
    const auto ground = std::exchange(area->tenant_, {});
    const Bytes withoutGround = SavedBytes(school);
    area->tenant_ = ground;
    group.tArea_.reset();
    const Bytes groupOfNoArea = SavedBytes(school);

    for (const Bytes& bad : {withoutGround, groupOfNoArea}) {
        ASSERT_NE(bad, good);
        // These bytes can still be read; it is only the joining pass that finds an area without
        // its ground or a group without its area, so the throw is expected there.
        LoadBytes(school, bad);
        EXPECT_THROW(school.Deserialize_final(), IOException);
    }
}

TEST_F(PracticeSave, ABattingBallInFlightLoadsAsItWas) {
    SaveInFlightAndLoad(TArea::PRACTICE_02_BATTING, 3);
}

TEST_F(PracticeSave, AKnockLoadsWithItsFieldersInLine) {
    SaveInFlightAndLoad(TArea::PRACTICE_04_KNOCK, 4);
    const TAreaGroup& group = *school.tAreaList_[0]->tAreaGroupList_[0];
    ASSERT_EQ(group.orderLists_.Size(), 1);
    // A knock takes all four into one group. The first hits the balls, and the other three form
    // its single line.
    EXPECT_EQ(group.orderLists_[0].Size(), 3);
    for (const auto& fielder : group.orderLists_[0]) EXPECT_EQ(fielder->tArea_.lock(), school.tAreaList_[0]);
}

TEST_F(Practice, ABadSaveIsRefusedAndChangesNothing) {
    const auto area = OpenGround();
    Player& member = *StartDrill(*area, TArea::PRACTICE_02_BATTING, 2)[1];
    const Bytes good = SavedBytes(school);
    // The first bad save is the good one short of its last byte, so the end of the data is
    // missing.
    Vector<Bytes> bad = {Bytes(good.begin(), good.end() - 1)};
    for (int* value :
         {&school.paramI_[SchoolManager::PARAMI_SCHOOLGATE_STATE], &school.schoolGateDirect_[0],
          &area->paramI_[TArea::PARAMI_PRACTICE_ID], &school.groupList_[0]->saveLeaderPosAryIndex_,
          &area->tAreaGroupList_[0]->paramI_[TAreaGroup::PARAMI_TARGETBALLINDEX],
          &member.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID],
          &member.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STATE],
          &member.schoolParamI_[Player::SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE3],
          &member.schoolParamI_[Player::SCHOOLPARAMI_GETEXP_STATE],
          &member.schoolParamI_[Player::SCHOOLPARAMI_GETEXP_LVPARAMINDEX]}) {
        // Each field in turn holds 9, a value outside its range, for just one save and is then put
        // right. Every save in the list therefore has exactly one thing wrong with it.
        const int right = std::exchange(*value, 9);
        bad.Add(SavedBytes(school));
        *value = right;
    }
    for (const Bytes& bytes : bad) {
        EXPECT_THROW(LoadBytes(school, bytes), IOException);
        // Saving again must give the good bytes after every refusal. A load may therefore not put
        // anything into the school before the whole of the data has been accepted.
        EXPECT_EQ(SavedBytes(school), good);
    }
}

// The ground spans x 500 to 900 and z 400 to 800: a spot is drawn in its middle half, 600 to 800 across and
// 700 to 500 down, and then moved up to 50 either way; the draws come across, down, then the two moves.
TEST_F(Practice, AGatheringSpotLiesInTheMiddleHalfOfTheGroundAndFiftyEitherWay) {
    const auto area = OpenGround();
    const auto member = AddWalker(GROUND_ADDRESS);
    // Stands for the draws that belong to the other axis, which may fall anywhere without changing
    // the value under test.
    const Draw any{100, 0, 99};
    // Across, draws 0 and 0 give 600 - 50 = 550, 99 and 99 give 800 + 50 = 850, and 0 then 99 give
    // 600 + 50 = 650. Down, draw 0 is the upper end: 0 and 0 give 700 - 50 = 650, and 99 then 0
    // give 500 - 50 = 450. Cell 1 of the command is x and cell 2 is z.
    const struct {
        std::initializer_list<Draw> draws;
        int cell, value;
    } cases[] = {{{{100, 0}, any, {100, 0}, any}, 1, 550},   {{{100, 99}, any, {100, 99}, any}, 1, 850},
                 {{{100, 0}, any, {100, 99}, any}, 1, 650},  {{any, {100, 0}, any, {100, 0}}, 2, 650},
                 {{any, {100, 99}, any, {100, 99}}, 2, 550}, {{any, {100, 99}, any, {100, 0}}, 2, 450}};
    for (const auto& c : cases) {
        SetNextDraws(c.draws);
        area->Set_practiceInitPos(*member);
        // The same member is used throughout and its queue stays at two commands, so each call
        // replaces the queue and does not add to it.
        ASSERT_EQ(member->script_.Size(), 2);
        const QueuedCommand& walk = *member->script_[0];
        EXPECT_EQ(walk[0], Player::SCR_MOVE_GOALPOS);
        EXPECT_EQ(walk[c.cell], c.value) << &c - cases;
        EXPECT_EQ(walk[3], false) << "the member walks on into its idle stroll";
        EXPECT_EQ((*member->script_[1])[0], Player::SCR_PRACTICE_MOVE_IDLY);
    }
}

// The inner tiles of the ground at (8, 4) are (6, 5), (7, 5), (6, 6) and (7, 6). An idle member strolls to a
// point of one within two tiles of it, or, with none so near, of the tile (6, 6).
TEST_F(Practice, AnIdleMemberStrollsToAnInnerTileWithinTwoTiles) {
    const auto area = OpenGround();
    const auto member = AddWalker(GROUND_ADDRESS);
    // The two tiles are counted across plus down. From (4, 5) only (6, 5) is near enough, as (6,
    // 6) is 2 + 1 = 3 away. From (5, 6) three tiles are, all but (7, 5), and they span x 600 to
    // 800 and z 500 to 700. From (0, 9) none is, so the goal lies in (6, 6).
    const struct {
        Point at;
        int left, top, right, bottom;
    } cases[] = {{{4, 5}, 600, 500, 700, 600}, {{5, 6}, 600, 500, 800, 700}, {{0, 9}, 600, 600, 700, 700}};
    for (const auto& c : cases) {
        member->address_ = c.at;
        float left = 1e6f, top = 1e6f, right = -1e6f, bottom = -1e6f;
        for (int i = 0; i < 400; ++i) {
            const Vector3D goal = area->Get_practiceMoveIdlyGoalPos(*member);
            left = std::min(left, goal.x_), right = std::max(right, goal.x_);
            top = std::min(top, goal.z_), bottom = std::max(bottom, goal.z_);
        }
        // Four hundred draws come near every edge of the tiles.
        const std::string at = std::to_string(c.at.x) + "," + std::to_string(c.at.y);
        // No goal may lie outside the tiles, and the outermost must come within 10 of each edge.
        // Points taken only from the middle of a tile would fail the second half.
        EXPECT_TRUE(left >= c.left && left < c.left + 10) << at << ": " << left;
        EXPECT_TRUE(right <= c.right && right > c.right - 10) << at << ": " << right;
        EXPECT_TRUE(top >= c.top && top < c.top + 10) << at << ": " << top;
        EXPECT_TRUE(bottom <= c.bottom && bottom > c.bottom - 10) << at << ": " << bottom;
    }
}

// A late-comer to a drill that runs as one group is taken into it with the drill's own first commands.
TEST_F(Practice, ALateComerJoinsTheRunningGroupWithItsDrillsFirstCommands) {
    const struct {
        int drill;
        Vector<int> opcodes;
    } cases[] = {
        {TArea::PRACTICE_00_SWING, {Player::SCR_MOVE_GOALPOS, Player::SCR_PRACTICE_00_SWINGADJUST}},
        {TArea::PRACTICE_03_DASH, {Player::SCR_PRACTICE_03_DASH_ORDER}},
        {TArea::PRACTICE_04_KNOCK, {Player::SCR_PRACTICE_04_KNOCK_DEFFENCE}},
        {TArea::PRACTICE_06_SLIDING, {Player::SCR_PRACTICE_06_SLIDING_ORDER}},
    };
    for (const auto& c : cases) {
        // Areas, facilities and people of the last case are all cleared, so that each drill starts
        // on a ground with nobody else about.
        school.tAreaList_.Clear();
        school.tenantList_.Clear();
        school.playerList_.Clear();
        const auto area = OpenGround();
        StartDrill(*area, c.drill, 2);
        const auto late = Join(*area, 1)[0];
        Step();
        Vector<int> opcodes;
        for (const auto& command : late->script_) opcodes.Add((*command)[0]);
        EXPECT_EQ(opcodes, c.opcodes) << c.drill;
        EXPECT_TRUE(area->playerList_.Contains(late.get())) << c.drill;
        // Being on the area's list is not enough: the late-comer must also be in one of its
        // groups, as the group is what gives it a station and a turn.
        const bool grouped = std::ranges::any_of(area->tAreaGroupList_, [&](const auto& group) {
            return group->playerList_.Contains(late.get());
        });
        EXPECT_TRUE(grouped) << c.drill;
    }
}

using Opcodes = Vector<int>;

// Each member's queue, in the order of the group; which of a catch-ball pair throws first is drawn, so
// the pair comes shorter queue first.
Vector<Opcodes> OpcodesOf(const TAreaGroup& group) {
    Vector<Opcodes> members;
    for (const auto& member : group.playerList_) {
        Opcodes opcodes;
        for (const auto& command : member->script_) opcodes.Add((*command)[0]);
        members.Add(opcodes);
    }
    const bool drawn = group.paramI_[TAreaGroup::PARAMI_PRACTICE_ID] == TArea::PRACTICE_01_CATCHBALL;
    // A throwing member has four commands and its partner two, so sorting by length gives one
    // fixed order that a table can state. Every other drill keeps the group's own order, which a
    // check of who bats or hits depends on.
    if (drawn && members.Size() == 2 && members[0].Size() > members[1].Size())
        std::swap(members[0], members[1]);
    return members;
}

constexpr int MOVE = Player::SCR_MOVE_GOALPOS, CATCH = Player::SCR_PRACTICE_BALL_CATCH,
              THROW = Player::SCR_PRACTICE_BALL_THROW;

/// A drill, and the first commands of each member of one of its groups.
struct FirstCommands {
    int drill;
    // One list of opcodes for each member, so its size also says how many members a group takes;
    // the tests use it to decide how many to send.
    Vector<Opcodes> group;
};

// The drills whose late-comers make groups of their own. A catch-ball pair's first thrower and the bunt's
// pitcher start by catching and throwing; the bunt's batter is the first of the pair.
const FirstCommands OWN_GROUP_DRILLS[] = {
    {TArea::PRACTICE_01_CATCHBALL,
     {{MOVE, Player::SCR_PRACTICE_01_CATCHBALL_STANDBY},
      {MOVE, CATCH, THROW, Player::SCR_PRACTICE_01_CATCHBALL_STANDBY}}},
    {TArea::PRACTICE_02_BATTING, {{MOVE, Player::SCR_PRACTICE_02_BATTING}}},
    {TArea::PRACTICE_05_BUNT,
     {{MOVE, Player::SCR_PRACTICE_05_BUNT_BATTER}, {MOVE, CATCH, THROW, Player::SCR_PRACTICE_05_BUNT_THROW}}},
};

TEST_F(Practice, EachDrillStartsEveryMemberOfEachGroupWithItsOwnFirstCommands) {
    Vector<FirstCommands> cases = {
        {TArea::PRACTICE_00_SWING,
         {{MOVE, Player::SCR_PRACTICE_00_SWING}, {MOVE, Player::SCR_PRACTICE_00_SWING}}},
        {TArea::PRACTICE_03_DASH, {{MOVE, Player::SCR_PRACTICE_03_DASH_ORDER}}},
        // The first of a knock hits the balls; the others field them from where they stand.
        {TArea::PRACTICE_04_KNOCK,
         {{Player::SCR_PRACTICE_04_KNOCK_KNOCKER},
          {Player::SCR_PRACTICE_04_KNOCK_DEFFENCE},
          {Player::SCR_PRACTICE_04_KNOCK_DEFFENCE}}},
        {TArea::PRACTICE_06_SLIDING,
         {{MOVE, Player::SCR_PRACTICE_06_SLIDING_ORDER}, {MOVE, Player::SCR_PRACTICE_06_SLIDING_ORDER}}},
    };
    for (const auto& c : OWN_GROUP_DRILLS) cases.Add(c);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drill);
        school.tAreaList_.Clear();
        school.tenantList_.Clear();
        school.playerList_.Clear();
        const auto area = OpenGround();
        area->paramI_[TArea::PARAMI_PRACTICE_ID] = c.drill;
        // Two groups' worth, except for the drills that take everyone into one.
        const int groups = c.drill == TArea::PRACTICE_00_SWING || c.drill == TArea::PRACTICE_04_KNOCK ||
                                   c.drill == TArea::PRACTICE_06_SLIDING
                               ? 1
                               : 2;
        for (const auto& member : AddWalkers(groups * c.group.Size(), GROUND_ADDRESS)) {
            area->Add_playerList(*member);
            // A place that the preparation would not give by itself, so that the 0 expected for
            // the first fielder below has to have been written by it.
            member->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID] = 5;
        }
        // The groups come first, since the commands depend on the group a member is in and on its
        // index there.
        area->Create_tAreaGroup();
        area->SetScript_prepare();
        ASSERT_EQ(area->tAreaGroupList_.Size(), groups);
        for (const auto& group : area->tAreaGroupList_) EXPECT_EQ(OpcodesOf(*group), c.group);
        // Fielders step up into the line from its head.
        if (c.drill == TArea::PRACTICE_04_KNOCK) {
            // Player 0 is the knocker, so player 1 is the first fielder and takes place 0, the
            // head of the line.
            EXPECT_EQ(area->playerList_[1]->schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID], 0);
        }
    }
}

// Late-comers who start a pair of their own may call out that the practice begins, three times in ten.
TEST_F(Practice, LateComersWhoStartAPairMayCallOutThatThePracticeBegins) {
    constexpr int BUBBLE_ID = 3;
    // Twenty pairs give at most 40 calls, of which about 12 are expected. The check asks only for
    // some and not all, so that it does not hang on the luck of the draws.
    int calls = 0;
    for (int round = 0; round < 20; ++round) {
        school.tAreaList_.Clear();
        school.tenantList_.Clear();
        school.playerList_.Clear();
        const auto area = OpenGround();
        StartDrill(*area, TArea::PRACTICE_01_CATCHBALL, 2);
        const Walkers late = Join(*area, 2);
        // Bubbles from joining are cleared, so any bubble found after the update comes from the
        // start of the pair.
        for (const auto& member : late) member->fukidashiList_.Clear();
        Step();
        for (const auto& member : late) {
            if (member->fukidashiList_.IsEmpty()) continue;
            EXPECT_EQ(member->fukidashiList_[0][BUBBLE_ID], Player::FUKIDASHI_SCHOOL_PRACTICE_START);
            ++calls;
        }
    }
    EXPECT_TRUE(calls > 0 && calls < 40) << calls;
}

// Either of a catch-ball pair may throw first, by a draw at each start.
TEST_F(Practice, WhichOfACatchBallPairThrowsFirstIsDrawn) {
    const auto area = OpenGround();
    area->paramI_[TArea::PARAMI_PRACTICE_ID] = TArea::PRACTICE_01_CATCHBALL;
    for (const auto& member : AddWalkers(2, GROUND_ADDRESS)) area->Add_playerList(*member);
    std::set<int> firstThrowers;
    // The same two are grouped and started again each time. The one with four commands is the
    // first thrower, and both must have had that part at least once.
    for (int start = 0; start < 40; ++start) {
        area->Create_tAreaGroup();
        area->SetScript_prepare();
        for (int i = 0; i < 2; ++i) {
            if (area->playerList_[i]->script_.Size() == 4) firstThrowers.insert(i);
        }
    }
    EXPECT_EQ(firstThrowers, (std::set<int>{0, 1}));
}

TEST_F(Practice, LateComersToAPairedOrSingleDrillStartAGroupOfTheirOwnWithItsFirstCommands) {
    for (const auto& c : OWN_GROUP_DRILLS) {
        SCOPED_TRACE(c.drill);
        school.tAreaList_.Clear();
        school.tenantList_.Clear();
        school.playerList_.Clear();
        const auto area = OpenGround();
        StartDrill(*area, c.drill, 2);
        const int groups = area->tAreaGroupList_.Size();
        // Just enough late-comers for one group are sent, so exactly one more must appear, at the
        // end of the list, and its members must begin with the same commands as at a normal start.
        Join(*area, c.group.Size());
        Step();
        ASSERT_EQ(area->tAreaGroupList_.Size(), groups + 1);
        EXPECT_EQ(OpcodesOf(*area->tAreaGroupList_.LastElement()), c.group);
    }
}

}  // namespace
}  // namespace game
