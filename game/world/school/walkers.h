// What the parts of school life share about walkers: their lists, groups and ids, the clock and the dice.
#pragma once

#include <memory>
#include <utility>

#include "framework/base/vector.h"
#include "game/world/game_util.h"
#include "game/world/player.h"

namespace game::school {

using Walkers = Vector<std::shared_ptr<Player>>;

/// Map units along a tile's side.
constexpr int TILE = 100;
constexpr int NO_ID = -1;

// ---- Time and chance ----

/// Asks the school screen's clock about a RodovoviForm::TIMEJUDGE_.
bool IsTime(int timeJudgeId);
bool IsFirstMonth();

inline bool Chance(int percent) {
    return GameUtil::Random(100) < percent;
}

/// One of a hundred even steps from `from` to `to`, both included.
template <class Number>
Number DrawBetween(Number from, Number to) {
    return GameUtil::RateConvert(static_cast<Number>(GameUtil::Random(100)), Number{0}, Number{99}, from, to,
                                 true);
}

template <class T>
T DrawOne(const Vector<T>& choices) {
    return choices[GameUtil::Random(choices.Size())];
}

template <class T>
void Shuffle(Vector<T>& list) {
    for (int i = 0; i < list.Size(); ++i) std::swap(list[i], list[GameUtil::Random(list.Size())]);
}

// ---- Ids ----

inline int SchoolIdOf(const Player& walker) {
    return walker.paramI_[Player::PARAMI_SCHOOLID];
}

/// The smallest id from 0 for which `find` answers null.
int SmallestFreeId(auto find) {
    int id = 0;
    while (find(id)) ++id;
    return id;
}

template <class T>
std::shared_ptr<T> FindFirst(const Vector<std::shared_ptr<T>>& list, auto matches) {
    for (const auto& element : list) {
        if (element && matches(*element)) return element;
    }
    return nullptr;
}

// ---- Walkers ----

inline PlayerData& StudentOf(const Player& walker) {
    return Require(walker.GetPlayerData());
}

/// The coach or the club's manager.
inline bool IsStaff(const Player& walker) {
    return walker.IsCharaTypeSchoolManager() || walker.IsCharaTypeSchoolTeacher();
}

/// The walker's whole group in its order, without the empty slots; nobody for a walker without a group.
Walkers GroupMembers(const Player& walker);
/// The same, but a walker without a group stands for itself.
Walkers GroupMembersOrSelf(Player& walker);

/// The walker's index in a waiting line, which it joins at the back when it is not there yet.
int TakePlaceInLine(Walkers& line, Player& walker);

/// Null when the queue is empty.
const QueuedCommand* FrontCommand(const Player& walker);
/// False once the queue has been replaced under the running `command`.
bool IsStillRunning(const Player& walker, const QueuedCommand& command);

/// Takes the walker off its practice ground, out of its facility and out of every waiting line.
void LeavePlaces(Player& walker);

/// One frame of Player::SetMoveParam() that lets the walking animation run on; true on arrival.
bool SteerInStride(Player& walker, const Vector3D& goal, float speedRate, bool stopAtGoal = true);

/// Has the walker speak an event in a SubForm::SPPROCTYPE_ manner, unless it has run before; true if so.
bool IntroduceOnce(int eventId, const Player& speaker, int manner);

// ---- Tiles ----

int TileDistance(Point a, Point b);
/// The facility on a tile; null for a free tile and off the map.
std::shared_ptr<Tenant> TenantOnTile(Point address);
/// The facility that covers the tile the walker last set out for.
std::shared_ptr<Tenant> GoalTenant(const Player& walker);
/// The screen position from which a facility's marks and effects are placed.
Point MarkOrigin(const Tenant& tenant);

}  // namespace game::school
