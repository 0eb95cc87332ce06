// SchoolManager: making, splitting and dissolving walking groups.
#include <algorithm>

#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/world/school/group.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

/// Weights of the group sizes 1 to 4.
constexpr Array REORGANIZE_GROUPNUM = {30, 20, 10, 5};

/// Takes up to `count` matching walkers from the back of the list, the last one first.
Walkers TakeFromBack(Walkers& list, int count, auto matches) {
    Walkers taken;
    // Runs backwards so that a removal doesn't shift the elements still to be visited. From A, B,
    // C, D a count of 2 takes D, then C, and leaves A, B in the caller's list; D would lead the
    // new group.
    for (int i = list.Size() - 1; i >= 0 && taken.Size() < count; --i) {
        if (!matches(*list[i])) continue;
        taken.Add(list[i]);
        list.RemoveElementAt(i);
    }
    return taken;
}

// Residents are taken out of the caller's list, so whoever is left in it belongs to none of these
// dormitories and still needs a group.
void GroupResidents(SchoolManager& manager, Walkers& walkers) {
    for (const auto& tenant : manager.tenantList_) {
        if (!tenant->GetType().IsData_dormitory()) continue;
        const Walkers residents = TakeFromBack(walkers, walkers.Size(), [&](const Player& walker) {
            return StudentOf(walker).paramI_[PlayerData::PARAMI_DORMITORY_TENANTUID] == tenant->GetUId();
        });
        if (!residents.IsEmpty()) manager.Set_group(false, residents);
    }
}

}  // namespace

void SchoolManager::Set_group(bool isUpdateLeaderPos, Walkers players) {
    players.RemoveIf([](const auto& walker) { return !walker; });
    if (players.IsEmpty()) return;
    // Dissolves only groups led by one of these walkers. One who follows in another group just has
    // group_ overwritten below and stays in the old group's sub_.
    for (const auto& walker : players) Delete_group(*walker);

    const auto group = std::make_shared<Group>();
    group->uid_ = Group::Get_groupUId();
    group->Init();
    group->sub_ = players;
    group->leader_ = players[0];
    // Fills the whole ring with the leader's present position, so that no slot is left at the zero
    // written by Init. leader_ has to be set by now.
    for (int i = 0; i < Group::SAVELEADER_POS_MAX; ++i) group->Update_saveLeaderPos();
    groupList_.Add(group);

    for (int i = 0; i < players.Size(); ++i) {
        Player& walker = *players[i];
        walker.group_ = group;
        walker.schoolParamI_[Player::SCHOOLPARAMI_GROUPORDER] = i;
        if (i == 0) continue;
        if (isUpdateLeaderPos) walker.pos_ = group->leader_->pos_;
        // Only followers get this command; the leader goes on with its own.
        walker.AddScript_follow_leader();
    }
}

// Works on its own copy of the list, which must hold no null. All old groups are dissolved before
// any new one is made.
void SchoolManager::Reorganize_group(Walkers playerList, bool isOne, bool isDormitoryGroup) {
    for (const auto& walker : playerList) Delete_group(*walker);
    if (isDormitoryGroup) GroupResidents(*this, playerList);

    const bool singles = isOne || isDormitoryGroup;
    if (!singles) Shuffle(playerList);
    while (!playerList.IsEmpty()) {
        // The weights add up to 65, so a pair comes up 20 times in 65. If fewer walkers are left
        // than the size drawn, the last group is smaller. The size is at least 1, so the list does
        // run out.
        const int size = singles ? 1 : GameUtil::GetAryRateIndex2(REORGANIZE_GROUPNUM) + 1;
        Set_group(false, TakeFromBack(playerList, size, [](const Player&) { return true; }));
    }
}

void SchoolManager::Reorganize_group_one(Player& player) {
    const auto group = player.group_.lock();
    if (group && group->sub_.Size() > 1) Reorganize_group(GroupMembers(player), true, false);
}

void SchoolManager::Delete_group(Player& player) {
    // A call for a follower changes nothing: the group stays until its leader is passed in.
    if (!player.IsGroupLeader()) return;
    const auto group = player.group_.lock();
    for (const auto& member : group->sub_) {
        // A follower who has since joined another group keeps that one.
        if (member && member->group_.lock() == group) member->group_.reset();
    }
    // The local pointer keeps the group alive until the end of this method, even once the list has
    // let go of it.
    groupList_.Remove(group.get());
}

}  // namespace game
