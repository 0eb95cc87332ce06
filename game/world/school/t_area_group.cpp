/*
 * Prepares one group of a practice with its piece of ground, balls, cone and waiting lines, and
 * works out where its members stand or run. Set_tArea comes first, since the corners and the drill
 * it stores are what the position methods go by. Add_player then gives each member an index, and
 * Set_actionPos turns that index and the group's id into a goal. Positions are shares of the
 * ground or fixed distances from its edges, so they adapt to both sizes of ground. The frame
 * methods merely pass the call on to balls and props.
 */
#include "game/world/school/t_area_group.h"

#include <algorithm>
#include <cmath>

#include "game/match/ball.h"
#include "game/shell/app_data.h"
#include "game/world/school/drill_table.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_object.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

// All in map units
constexpr float LINE_SPACING = 20;
/// Waiting lines bunch up this far inside the fence.
constexpr float FENCE_MARGIN = 15;
constexpr float LANE_MARGIN = 50;
constexpr float LANE_GAP = 10;
constexpr float TURN_RADIUS = 30;
constexpr float BASE_PATH = 160;
constexpr float FIRST_TEE = 80;
constexpr float TEE_SPACING = 90;
/// Along the diagonal: from the fielder who is up to the waiting line behind, and between two places in it.
/// They are 70 and 20 units over 1.41, rounded once.
constexpr float KNOCK_LINE_START_DIAGONAL = 49.645390f;
constexpr float KNOCK_SPACING_DIAGONAL = 14.184398f;
// Later places in the line all fall on this one.
constexpr int LAST_KNOCK_SPOT = 5;

/// Degrees around the cone of the dash's goals 1 to 7.
constexpr Array TURN_ANGLES = {-120, -90, -45, 0, 45, 90, 95};
/// Percent of the ground's side between home base and the two nearest fences, by the ground's type.
constexpr Array HOME_BASE_INSET = {19, 22};
// Offsets from home base: to the right, then up, then back left to the point above home.
constexpr Array<PointF, 4> BASES = {{0, 0}, {BASE_PATH, 0}, {BASE_PATH, BASE_PATH}, {0, BASE_PATH}};

/// A group's piece of ground: x grows to the right, z to the top.
struct Field {
    float left, right, top, bottom;

    // Three corners are enough because the ground is a rectangle with its sides along the axes.
    explicit Field(const Array<Vector3D, TArea::CONNERPOS_MAX>& corners)
        : left(corners[TArea::CONNERPOS_LT].x_),
          right(corners[TArea::CONNERPOS_RT].x_),
          top(corners[TArea::CONNERPOS_LT].z_),
          bottom(corners[TArea::CONNERPOS_LB].z_) {}

    /// The point at these shares of the way from the left edge and from the top edge.
    Vector3D At(float across, float down) const {
        // The second share counts downward although z grows upward: with top 100 and bottom 0, a
        // share of 0.44 gives z 56.
        return {(1 - across) * left + across * right, 0, (1 - down) * top + down * bottom};
    }
};

// Spreads places evenly with both ends used: places 0 to 2 between 0.35 and 0.65 get 0.35, 0.5 and
// 0.65.
float Spread(int index, int lastIndex, float first, float last) {
    return GameUtil::RateConvert(static_cast<float>(index), 0.0f, static_cast<float>(lastIndex), first, last,
                                 true);
}

/// Two columns, `inset` percent from the sides.
Vector3D GridStation(const Field& field, int inset, int column, int row, int rows) {
    constexpr int ROW_INSET = 15;
    return {PercentAlong(field.left, field.right, column == 0 ? inset : 100 - inset), 0,
            Spread(row, rows - 1, PercentAlong(field.top, field.bottom, ROW_INSET),
                   PercentAlong(field.top, field.bottom, 100 - ROW_INSET))};
}

/// The tees fan out from the left-bottom corner along its two fences in turn.
Vector3D TeeStation(const Field& field, int tee) {
    // Whole-number division puts tees in pairs at equal distance: tee 0 is at the start, 1 is 90
    // up, 2 is 90 to the right, 3 is 180 up and 4 is 180 to the right.
    const float along = (tee + 1) / 2 * TEE_SPACING;
    return {field.left + FIRST_TEE + (tee % 2 == 0 ? along : 0), 0,
            field.bottom + FIRST_TEE + (tee % 2 == 1 ? along : 0)};
}

/// Batter and pitcher face each other across the diagonal.
Vector3D BuntStation(const Field& field, bool isBatter, int pair, int pairs) {
    const float width = field.right - field.left;
    const float depth = field.top - field.bottom;
    // The pair stands 0.4 of the diagonal apart, half of it on either side of their midpoint.
    // Dividing by 1.414 splits that half over x and z: on a square of 300 the offset is about 60,
    // down and left for the batter, up and right for the pitcher.
    const float halfPitch = std::sqrt(width * width + depth * depth) * 0.4f * 0.5f;
    const float offset = (isBatter ? -halfPitch : halfPitch) / 1.414f;
    // The same share across and down sets the midpoints along the other diagonal, so pairs stand
    // side by side.
    const float share = Spread(pair, pairs - 1, 0.35f, 0.65f);
    Vector3D station = field.At(share, share);
    station.Add(offset, 0, offset);
    return station;
}

}  // namespace

// ---- Setting up ----

TAreaGroup::TAreaGroup() : apdat_(&AppData::GetInstance()), schoolManager_(&SchoolManager::GetInstance()) {}

void TAreaGroup::Init() {
    *this = TAreaGroup();
}

// The order matters: the drill id decides the corners, balls, props and lines, and the cone of the
// dash is placed by the corners. The group must already be owned by a shared pointer, or its balls
// would get an empty link back to it.
void TAreaGroup::Set_tArea(TArea& tArea, int groupId) {
    tArea_ = tArea.weak_from_this();
    paramI_[PARAMI_GROUPID] = groupId;
    paramI_[PARAMI_BATTING_OK] = 1;
    paramI_[PARAMI_PRACTICE_ID] = tArea.GetPracticeId();
    Set_connerPos(groupId);
    Set_ballObj();
    Set_tAreaObject();
    Set_orderList();
}

void TAreaGroup::Set_connerPos(int groupIndex) {
    const TArea& area = Require(tArea_.lock());
    connerPos_ = area.connerPos_;
    // In the other drills the groups share the whole ground; in the dash each has a lane of its
    // own.
    if (!IsPractice(TArea::PRACTICE_03_DASH)) return;

    const Field ground(area.connerPos_);
    const int lanes = area.Get_practice_groupCapacity();
    // Margins and gaps are taken off before dividing. A ground 500 deep with 2 lanes gives (500 -
    // 100 - 10) / 2 = 195, so the lanes run from 450 to 255 and from 245 to 50.
    const float depth = (ground.top - ground.bottom - 2 * LANE_MARGIN - (lanes - 1) * LANE_GAP) / lanes;
    const float top = ground.top - LANE_MARGIN - groupIndex * (depth + LANE_GAP);
    connerPos_[TArea::CONNERPOS_LT].z_ = connerPos_[TArea::CONNERPOS_RT].z_ = top;
    connerPos_[TArea::CONNERPOS_LB].z_ = connerPos_[TArea::CONNERPOS_RB].z_ = top - depth;
}

void TAreaGroup::Set_ballObj() {
    ballList_.Clear();
    for (int i = 0; i < DRILLS[paramI_[PARAMI_PRACTICE_ID]].balls; ++i) {
        const auto ball = std::make_shared<Ball>();
        ball->Init();
        ball->tAreaGroup_ = weak_from_this();
        ballList_.Add(ball);
    }
}

// The dash and the batting drill have a cone as their first prop. For batting it stays hidden
// until the first swing is queued and puts it beside the ball.
void TAreaGroup::Set_tAreaObject() {
    tAreaObjectList_.Clear();
    const bool isDash = IsPractice(TArea::PRACTICE_03_DASH);
    if (!isDash && !IsPractice(TArea::PRACTICE_02_BATTING)) return;
    const auto cone = std::make_shared<TAreaObject>();
    cone->Set_tAreaGroup(*this, TAreaObject::OBJID_CORN);
    if (isDash) {
        cone->pos_ = Get_practice_dashCornPos();
    } else {
        cone->paramI_[TAreaObject::PARAMI_FLAG] |= TAreaObject::FLAG_NOTDISP;
    }
    tAreaObjectList_.Add(cone);
}

// Makes as many empty lines as the drill table asks for and drops the old ones.
void TAreaGroup::Set_orderList() {
    orderLists_ = Vector<Walkers>::Filled(DRILLS[paramI_[PARAMI_PRACTICE_ID]].lines);
}

void TAreaGroup::Add_player(Player& player) {
    player.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ID] = paramI_[PARAMI_GROUPID];
    // Taken before the member is added, so the first one gets 0. Set_actionPos assigns roles by
    // this index, such as the knocker or the batter.
    player.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX] = playerList_.Size();
    playerList_.Add(player.shared_from_this());
}

// Null in a drill without balls; otherwise the target index must lie within the list.
std::shared_ptr<Ball> TAreaGroup::GetBall() const {
    return ballList_.IsEmpty() ? nullptr : ballList_[paramI_[PARAMI_TARGETBALLINDEX]];
}

// ---- Stations ----

void TAreaGroup::Set_actionPos(Player& player) {
    // Needs the id and index from Add_player. The dash has no case here and leaves the goal as it
    // was.
    const Field field(connerPos_);
    const int index = player.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_INDEX];
    const int groupId = player.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ID];
    const int pairs = Require(tArea_.lock()).Get_practice_capacity() / 2;
    Vector3D& station = player.goalPos_;
    switch (paramI_[PARAMI_PRACTICE_ID]) {
        // Fills row by row: index 5 stands in the second column of the third row.
        case TArea::PRACTICE_00_SWING: station = GridStation(field, 33, index % 2, index / 2, pairs); break;
        // The two partners take a column each and the group's id picks the row, so they face each
        // other across the ground.
        case TArea::PRACTICE_01_CATCHBALL: station = GridStation(field, 15, index, groupId, pairs); break;
        case TArea::PRACTICE_02_BATTING: station = TeeStation(field, groupId); break;
        case TArea::PRACTICE_04_KNOCK:
            // Behind the knocker, members share places by twos: 1 and 2 get place 0, 3 and 4 get
            // place 1.
            station = index == 0 ? Get_practice_knockerPos() : Get_practice_knockOrderPos((index - 1) / 2);
            break;
        case TArea::PRACTICE_05_BUNT: station = BuntStation(field, index == 0, groupId, pairs); break;
        case TArea::PRACTICE_06_SLIDING: station = Get_practice_slidingOrderPos(index); break;
    }
}

Vector3D TAreaGroup::Get_practice_knockerPos() const {
    // Near the left-bottom corner. The weights are written as they are weighed, since 1 - 0.16f is not 0.84f.
    const Field field(connerPos_);
    return {0.84f * field.left + 0.16f * field.right, 0, (1 - 0.84f) * field.top + 0.84f * field.bottom};
}

Vector3D TAreaGroup::Get_practice_knockOrderPos(int orderIndex) const {
    const Field field(connerPos_);
    const int spot = std::min(orderIndex, LAST_KNOCK_SPOT);
    // The front place has no setback. Place 1 lies about 63.8 behind it on both axes and place 5
    // about 120.6, so the line runs toward the right-top corner until a fence stops it.
    const float back = spot < 1 ? 0 : KNOCK_LINE_START_DIAGONAL + KNOCK_SPACING_DIAGONAL * spot;
    const Vector3D front = field.At(0.56f, 0.44f);
    return {std::min(front.x_ + back, field.right - FENCE_MARGIN), 0,
            std::min(front.z_ + back, field.top - FENCE_MARGIN)};
}

Vector3D TAreaGroup::Get_practice_dashOrderPos(int orderIndex) const {
    const Field lane(connerPos_);
    const Vector3D start = lane.At(0.2f, 0.5f);
    // The line runs left from the start and bunches up at the margin: in a lane from 0 to 300 the
    // places are at 60, 40, 20 and then 15.
    return {std::max(start.x_ - LINE_SPACING * orderIndex, lane.left + FENCE_MARGIN), 0, start.z_};
}

Vector3D TAreaGroup::Get_practice_dashCornPos() const {
    return Field(connerPos_).At(0.8f, 0.5f);
}

// Goal 0 is the start and the last lies just above it; those between circle the cone. Goal 4, at 0
// degrees, is 30 to its right, on the side away from the start. An index outside the table also
// uses 0 degrees.
Vector3D TAreaGroup::Get_practice_dashGoalPos(int goalIndex) const {
    Vector3D start = Get_practice_dashOrderPos(0);
    if (goalIndex == 0) return start;
    if (goalIndex == DASH_GOALNUM - 1) return {start.x_, 0, start.z_ + TURN_RADIUS};

    const int angle = goalIndex > 0 && goalIndex <= TURN_ANGLES.Size() ? TURN_ANGLES[goalIndex - 1] : 0;
    const Vector3D outward = GameUtil::GetRotateVec(1, 0, angle);
    const Vector3D cone = Get_practice_dashCornPos();
    // The rotation is done in a plane, so its y serves as z on the ground.
    return {cone.x_ + TURN_RADIUS * outward.x_, 0, cone.z_ + TURN_RADIUS * outward.y_};
}

Vector3D TAreaGroup::Get_practice_slidingGoalPos(int baseId) const {
    const Field field(connerPos_);
    const int inset = HOME_BASE_INSET[Require(tArea_.lock()).paramI_[TArea::PARAMI_PRACTICE_GROUNDTYPE]];
    // The remainder lets a runner count on past the third base: base 4 is home again.
    const PointF base = BASES[baseId % BASES.Size()];
    // Home is inset from the left and bottom fences, hence 100 minus the inset when measuring from
    // the top.
    return {PercentAlong(field.left, field.right, inset) + base.x, 0,
            PercentAlong(field.top, field.bottom, 100 - inset) + base.y};
}

Vector3D TAreaGroup::Get_practice_slidingOrderPos(int orderIndex) const {
    const Vector3D home = Get_practice_slidingGoalPos(0);
    // Halfway between the left fence and home, with the line growing upward from home's height.
    return {(home.x_ + Field(connerPos_).left) * 0.5f, 0, home.z_ + LINE_SPACING * orderIndex};
}

// ---- The frame ----

void TAreaGroup::Update() {
    for (const auto& ball : ballList_) ball->Update(false);
}

void TAreaGroup::Draw_insert(Graphics& g, bool isStaticRender) {
    for (const auto& ball : ballList_) ball->Draw_insert(g, isStaticRender);
    for (const auto& prop : tAreaObjectList_) prop->Draw_insert(g, false);
}

}  // namespace game
