// TArea: who may join, where they wait, and how they are split into the drill's groups.
#include <algorithm>

#include "game/state/players/player_data.h"
#include "game/world/map_main.h"
#include "game/world/school/drill_table.h"
#include "game/world/school/group.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// How far a gathering spot may stray from the middle half of the ground.
constexpr float GATHER_SCATTER = 50;
/// Tiles that an idle member strolls at most.
constexpr int STROLL_REACH = 2;

// The standby line runs along the near edge, from this far inside the right-bottom corner.
constexpr PointF STANDBY_HEAD{-140, 10};
constexpr float STANDBY_SPACING = 20;
constexpr int STANDBY_TURN_WAIT = 5;

// Only school players have a student behind them to change the clothes of, so other walkers keep
// their looks.
void WearPracticeClothes(Player& walker) {
    if (walker.IsCharaTypeSchoolPlayer())
        StudentOf(walker).Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
}

/// Drops whatever the member was doing.
void SendTo(Player& member, const Vector3D& spot, bool stopThere = true) {
    member.ClearScript();
    // The walk takes whole numbers for x and z, so fractions are cut off, and the height is
    // ignored.
    member.AddScript_moveGoalPos(static_cast<int>(spot.x_), static_cast<int>(spot.z_), stopThere);
}

/// Splits the walker's walking group, and answers with its members.
Walkers Disband(Player& walker) {
    // The members are copied first, because the regrouping on the next step may change the group
    // they are read from.
    const Walkers members = GroupMembers(walker);
    SchoolManager::GetInstance().Reorganize_group_one(walker);
    return members;
}

// The id is the number of groups already in the area, so it is taken before the new one is added:
// the third group gets 2. The list keeps the group alive, which makes the returned reference
// usable.
TAreaGroup& AddGroup(TArea& area) {
    const auto group = std::make_shared<TAreaGroup>();
    group->Set_tArea(area, area.tAreaGroupList_.Size());
    area.tAreaGroupList_.Add(group);
    return *group;
}

// Add_player goes first so that the member belongs to the group when the station is worked out;
// the walk then reads goalPos_, which Set_actionPos has just written.
void SendToStation(TAreaGroup& group, Player& member) {
    group.Add_player(member);
    group.Set_actionPos(member);
    SendTo(member, member.goalPos_);
}

// The catch comes first although nothing has been thrown yet: its first frame is what puts the
// group's ball into the member's hands, ready for the throw.
void QueueFirstThrow(Player& member) {
    member.AddScript_practice_ball_catch();
    member.AddScript_practice_ball_throw();
}

void StartFielding(Player& member) {
    // Clearing the queue also drops any walk to a station, so the fielding command starts at once.
    member.ClearScript();
    member.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID] = 0;
    member.AddScript_practice_04_knock_deffence();
}

/// Queues the drill's first commands for every member of the group.
void StartDrill(TAreaGroup& group) {
    constexpr int BUNT_PITCHER = 1;
    const int drill = group.paramI_[TAreaGroup::PARAMI_PRACTICE_ID];
    // In catch ball either of the two may begin, while in the bunt drill the member at index 1
    // pitches and index 0 bats.
    const int firstThrower = drill == TArea::PRACTICE_01_CATCHBALL ? GameUtil::Random(2) : BUNT_PITCHER;
    for (int i = 0; i < group.playerList_.Size(); ++i) {
        Player& member = *group.playerList_[i];
        switch (drill) {
            case TArea::PRACTICE_00_SWING: member.AddScript_practice_00_swing(); break;
            case TArea::PRACTICE_01_CATCHBALL:
                if (i == firstThrower) QueueFirstThrow(member);
                // Queued for both partners: the thrower gets to it after the throw, the other one
                // waits for the ball right away.
                member.AddScript_practice_01_catchBall_standby();
                break;
            case TArea::PRACTICE_02_BATTING: member.AddScript_practice_02_batting(); break;
            case TArea::PRACTICE_03_DASH: member.AddScript_practice_03_dash_order(); break;
            case TArea::PRACTICE_04_KNOCK:
                // The first member of the group hits the balls, and everyone after it fields.
                if (i > 0) {
                    StartFielding(member);
                } else {
                    member.ClearScript();
                    member.AddScript_practice_04_knock_knocker();
                }
                break;
            case TArea::PRACTICE_05_BUNT:
                if (i == firstThrower) {
                    QueueFirstThrow(member);
                    member.AddScript_practice_05_bunt_throw();
                } else {
                    member.AddScript_practice_05_bunt_batter();
                }
                break;
            case TArea::PRACTICE_06_SLIDING: member.AddScript_practice_06_sliding_order(); break;
        }
    }
}

Player& AdmitNext(TArea& area) {
    // The pointer is copied out before the line drops its own, so the member stays alive until
    // playerList_ holds it. The line must not be empty.
    const auto member = area.standbyList_[0];
    area.standbyList_.RemoveElementAt(0);
    area.Add_playerList(*member);
    return *member;
}

/// For the drills that late-comers run among themselves; an odd one out keeps waiting.
void AdmitAsNewGroups(TArea& area, int groupSize) {
    // With pairs and five waiting, two groups are formed and the fifth stays at the head of the
    // line for a later call.
    while (area.standbyList_.Size() >= groupSize) {
        TAreaGroup& group = AddGroup(area);
        for (int i = 0; i < groupSize; ++i) SendToStation(group, AdmitNext(area));
        StartDrill(group);
        for (const auto& member : group.playerList_) {
            member->Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_PRACTICE_START);
        }
    }
}

// Needs a group to be running already. For the knock, dash and sliding drills the queue is cleared
// last, so the drill's command decides where the member goes; the swing keeps its walk and adjusts
// after it.
void JoinRunningGroup(TArea& area, Player& member) {
    TAreaGroup& group = *area.tAreaGroupList_[0];
    switch (area.GetPracticeId()) {
        case TArea::PRACTICE_00_SWING:
            SendToStation(group, member);
            member.AddScript_practice_00_swingAdjust();
            break;
        case TArea::PRACTICE_03_DASH:
            area.SetPlayer_p03_dash(member);
            member.ClearScript();
            member.AddScript_practice_03_dash_order();
            break;
        case TArea::PRACTICE_04_KNOCK:
            group.Add_player(member);
            StartFielding(member);
            break;
        case TArea::PRACTICE_06_SLIDING:
            group.Add_player(member);
            group.Set_actionPos(member);
            member.ClearScript();
            member.AddScript_practice_06_sliding_order();
            break;
    }
    member.Regist_charaFukidashi_player(Player::FUKIDASHI_SCHOOL_PRACTICE_START);
}

}  // namespace

// ---- Joining ----

bool TArea::Join_practice(Player& player) {
    // Nobody gets in before the gathering or once the drill is finishing. During the gathering a
    // player becomes a member at once, and in the states between them he has to wait in the
    // standby line.
    if (!IsJoinAble(player) || IsStateUnder(STATE_P10_GATHER, false) || IsState(STATE_P23_FINISH))
        return false;
    if (!IsState(STATE_P10_GATHER)) {
        Add_standbyList(player);
        return true;
    }
    // The whole walking group comes along, not only the player who asked.
    for (const auto& member : Disband(player)) {
        Add_playerList(*member);
        Set_practiceInitPos(*member);
    }
    return true;
}

// The walking group is admitted whole or not at all, and those standing by count too. With a
// capacity of 10, six members and two waiting, a group of two fits and a group of three is
// refused. Under a limit, a player without a group is refused, as there is no size to count.
bool TArea::IsJoinAble(Player& player) {
    const int capacity = Get_practice_capacity();
    if (capacity == NO_LIMIT) return true;
    const auto group = player.group_.lock();
    return group && playerList_.Size() + standbyList_.Size() + group->sub_.Size() <= capacity;
}

void TArea::Add_playerList(Player& player) {
    // Someone left without a partner is a member and in the standby line at once, so being
    // admitted from the line must not list him twice.
    if (playerList_.Contains(&player)) return;
    playerList_.Add(player.shared_from_this());
    player.tArea_ = weak_from_this();
    WearPracticeClothes(player);
}

// Undoes the link in both directions, but leaves the lists inside the groups alone.
void TArea::Remove_playerList(Player& player) {
    player.tArea_.reset();
    playerList_.Remove(&player);
}

void TArea::Add_standbyList(Player& player) {
    WearPracticeClothes(player);
    const Vector3D& corner = connerPos_[CONNERPOS_RB];
    for (const auto& member : Disband(player)) {
        // A member already in line keeps his place, so a repeated call only sends him to the same
        // spot again. Place 0 stands 140 to the left of the corner in x, place 1 at 160 and place
        // 2 at 180.
        const int place = TakePlaceInLine(standbyList_, *member);
        SendTo(*member,
               {corner.x_ - STANDBY_SPACING * place + STANDBY_HEAD.x, 0, corner.z_ + STANDBY_HEAD.y});
        member->AddScript_waitStop(STANDBY_TURN_WAIT);
        member->AddScript_changeDirect8(Player::DIRECT_UP_RIGHT);
        member->AddScript_changeDirect4(Player::DIRECT_UP_RIGHT);
    }
}

void TArea::Join_practice_middle() {
    const int groupSize = DRILLS[GetPracticeId()].groupSize;
    // Drills with a fixed group size start fresh groups for late-comers. The dash is left out,
    // since its lanes take runners one by one however many there are.
    if (groupSize != NO_LIMIT && !IsPractice(PRACTICE_03_DASH)) return AdmitAsNewGroups(*this, groupSize);
    while (!standbyList_.IsEmpty()) JoinRunningGroup(*this, AdmitNext(*this));
}

// ---- Waiting for the others ----

void TArea::Set_practiceInitPos(Player& player) {
    // For edges at 0 and 400 the draw lies between 100 and 300, and the scatter added below widens
    // that to between 50 and 350.
    const auto inMiddleHalf = [](float from, float to) {
        return DrawBetween(PercentAlong(from, to, 25), PercentAlong(from, to, 75));
    };
    Vector3D spot;
    spot.x_ = inMiddleHalf(connerPos_[CONNERPOS_LT].x_, connerPos_[CONNERPOS_RT].x_);
    spot.z_ = inMiddleHalf(connerPos_[CONNERPOS_LT].z_, connerPos_[CONNERPOS_LB].z_);
    spot.x_ += DrawBetween(-GATHER_SCATTER, GATHER_SCATTER);
    spot.z_ += DrawBetween(-GATHER_SCATTER, GATHER_SCATTER);
    SendTo(player, spot, false);
    // Queued behind the walk, so the strolling begins when the member has reached his spot.
    player.AddScript_practice_moveIdly();
}

Vector3D TArea::Get_practiceMoveIdlyGoalPos(const Player& player) const {
    const int side = GroundSide(*this);
    // The outermost ring of tiles is skipped, which keeps idlers off the edge of the ground.
    Vector<Point> innerTiles;
    for (int row = 1; row < side - 1; ++row) {
        for (int column = 1; column < side - 1; ++column) {
            // The ground reaches from address_ towards smaller x and larger y. With a side of 4,
            // the inner tiles are x - 2 to x - 1 and y + 1 to y + 2.
            const Point tile{address_.x - side + 1 + column, address_.y + row};
            if (TileDistance(tile, player.address_) <= STROLL_REACH && MapMain::IsInMap(tile))
                innerTiles.Add(tile);
        }
    }
    // Happens when the player is too far from the inner tiles, or the ground is too small to have
    // any. The middle tile then brings him back, and the draw below has something to pick from.
    if (innerTiles.IsEmpty()) innerTiles.Add({address_.x - side / 2, address_.y + side / 2});

    const Point tile = DrawOne(innerTiles);
    // A random point within the tile, so that members who drew the same tile do not stand on one
    // spot.
    const float x = tile.x * TILE + DrawBetween<float>(0, TILE);
    const float z = tile.y * TILE + DrawBetween<float>(0, TILE);
    return {x, 0, z};
}

// ---- The drill's groups ----

int TArea::GetStartMinNum() const {
    return DRILLS[GetPracticeId()].startNum;
}

int TArea::Get_practice_capacity() const {
    // The limit depends on the size of the ground as well as on the drill, and may be NO_LIMIT.
    return DRILLS[GetPracticeId()].capacity[paramI_[PARAMI_PRACTICE_GROUNDTYPE]];
}

int TArea::Get_practice_groupCapacity() const {
    // The dash has a lane for each row of tiles.
    return IsPractice(PRACTICE_03_DASH) ? GroundSide(*this) : 1;
}

int TArea::Get_needCreateGroupNum() const {
    const int groupSize = DRILLS[GetPracticeId()].groupSize;
    // The division rounds down, so five members in pairs make two groups and leave one over.
    return groupSize == NO_LIMIT ? 1 : playerList_.Size() / groupSize;
}

// Deals the members out in list order. The groups have to exist before SetScript_prepare, which
// queues the first commands behind the walks ordered here.
void TArea::Create_tAreaGroup() {
    tAreaGroupList_.Clear();
    if (IsPractice(PRACTICE_03_DASH)) {
        // Lanes are opened as the runners are dealt out, so no number of groups is worked out
        // beforehand.
        for (const auto& member : playerList_) SetPlayer_p03_dash(*member);
        return;
    }
    const int groupSize = DRILLS[GetPracticeId()].groupSize;
    int placed = 0;
    for (int left = Get_needCreateGroupNum(); left > 0; --left) {
        TAreaGroup& group = AddGroup(*this);
        // Without a fixed size, the single group takes everybody; otherwise each group takes the
        // next groupSize members.
        const int end = groupSize == NO_LIMIT ? playerList_.Size() : placed + groupSize;
        while (placed < end) SendToStation(group, *playerList_[placed++]);
    }
    // The odd one out waits for a partner, and stays a member meanwhile.
    while (placed < playerList_.Size()) Add_standbyList(*playerList_[placed++]);
}

// Opens a new lane until there is one for each row, then fills the shortest, the earliest one on a
// tie. Ten runners on a ground with a side of 4 end up in lanes of 3, 3, 2 and 2.
void TArea::SetPlayer_p03_dash(Player& player) {
    const auto members = [](const auto& group) { return group->playerList_.Size(); };
    TAreaGroup& lane = tAreaGroupList_.Size() < Get_practice_groupCapacity()
                           ? AddGroup(*this)
                           : **std::ranges::min_element(tAreaGroupList_, {}, members);
    lane.Add_player(player);
    // The runner has just been added, so the last index is his own place in the lane's line.
    SendTo(player, lane.Get_practice_dashOrderPos(lane.playerList_.Size() - 1));
}

void TArea::SetScript_prepare() {
    for (const auto& group : tAreaGroupList_) StartDrill(*group);
}

// Looks the id up rather than using it as an index, and gives null for an id that no group has.
std::shared_ptr<TAreaGroup> TArea::GetTAreaGroup(int tAreaGroupId) const {
    return FindFirst(tAreaGroupList_, [=](const TAreaGroup& group) {
        return group.paramI_[TAreaGroup::PARAMI_GROUPID] == tAreaGroupId;
    });
}

std::shared_ptr<Ball> TArea::GetBall(const Player& player) const {
    const auto group = GetTAreaGroup(player.schoolParamI_[Player::SCHOOLPARAMI_TAREAGROUP_ID]);
    return group ? group->GetBall() : nullptr;
}

}  // namespace game
