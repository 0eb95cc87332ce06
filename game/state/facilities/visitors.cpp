/*
 * Small helpers for handling walkers: they read a walker's group and command queue, restore
 * strength and bring the walker back into view, keeping no state of their own.
 */
#include "game/state/facilities/visitors.h"

#include "game/state/players/player_data.h"
#include "game/world/player.h"
#include "game/world/school/group.h"

namespace game::visitors {

Walkers GroupMembers(const Player& player) {
    const auto group = player.group_.lock();
    Walkers members = group ? group->sub_ : Walkers();
    // Lets callers such as LeaveOneByOne dereference each entry without a check.
    members.RemoveIf([](const auto& member) { return !member; });
    return members;
}

int GroupSize(const Player& player, int withoutGroup) {
    const auto group = player.group_.lock();
    return group ? group->sub_.Size() : withoutGroup;
}

int QueuedWait(const Player& player) {
    int frames = 0;
    for (const auto& command : player.script_) {
        // Waits of 5 and 12 frames add up to 17; other commands count as nothing.
        if ((*command)[0] == Player::SCR_WAIT) frames += (*command)[1];
    }
    return frames;
}

bool RecoverStrength(Player& player, int percent) {
    PlayerData& student = Require(player.GetPlayerData());
    const int maximum = student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL_MAX];
    if (student.paramI_[PlayerData::PARAMI_SCHOOL_PHYSICAL] >= maximum) return false;
    // Whole-number division: 30 percent of a maximum of 45 is 13.
    student.Add_schoolPhysical(maximum * percent / 100, true);
    return true;
}

void ReappearAfter(Player& player, int wait) {
    player.ClearScript();
    player.AddScript_wait(wait);
    player.AddScript_flagOff(Player::FLAG_NOTDISP);
}

void ChangeIntoPracticeWear(Player& player) {
    Require(player.GetPlayerData()).Proc_changeBodyImg(PlayerData::CHANGEBODYIMG_TYPE_PRACTICE);
}

}  // namespace game::visitors
