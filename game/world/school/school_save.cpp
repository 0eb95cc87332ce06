// The school's block of the game save, with the records of its groups, practice areas and props. Records
// name each other by id; Deserialize_final() turns the ids back into objects once all of them are read.
#include "framework/base/exceptions.h"
#include "game/match/ball.h"
#include "game/state/club/save_fields.h"
#include "game/state/club/user_data.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/player_data.h"
#include "game/world/school/drill_table.h"
#include "game/world/school/group.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"
#include "game/world/school/t_area_object.h"
#include "game/world/school/walkers.h"

namespace game {

using namespace school;

namespace {

using Gates = Vector<Vector<Vector3D>>;

void CheckCount(int count, int expected, const char* what) {
    // Both bounds are the same number, so only an exact match passes.
    CheckSaved(count, expected, expected, what);
}

template <class T>
void WriteRecords(OutputStream& os, const Vector<std::shared_ptr<T>>& records) {
    WriteList(os, records, [](OutputStream& out, const auto& record) { record->Serialize(out); });
}

template <class T>
Vector<std::shared_ptr<T>> ReadRecords(InputStream& is) {
    return ReadList(is, [](InputStream& in) {
        auto record = std::make_shared<T>();
        // Walkers and balls are set up before their saved values are laid over them; the other
        // kinds are read straight into a new object. The test is made at compile time, so those
        // kinds need no Init().
        if constexpr (std::is_same_v<T, Player> || std::is_same_v<T, Ball>) record->Init();
        record->Deserialize(in);
        return record;
    });
}

template <class T>
void LinkRecords(const Vector<std::shared_ptr<T>>& records) {
    for (const auto& record : records) record->Deserialize_final();
}

void WriteSchoolId(OutputStream& os, const std::shared_ptr<Player>& walker) {
    // An empty place is written as NO_ID rather than left out, so the list keeps its length and
    // order.
    StreamUtil::WriteInt(os, walker ? SchoolIdOf(*walker) : NO_ID);
}

void WriteSchoolIds(OutputStream& os, const Walkers& walkers) {
    WriteList(os, walkers, WriteSchoolId);
}

Vector<int> ReadIds(InputStream& is) {
    return ReadList(is, StreamUtil::ReadInt);
}

/// Ids without a walker are skipped.
Walkers FindWalkers(const Vector<int>& schoolIds) {
    Walkers walkers;
    for (const int id : schoolIds) {
        // Searches the manager's current list, so this works only after
        // SchoolManager::Deserialize() has put the walkers read in place. Ids 3, 9 and 5 with no
        // walker 9 give a list of two.
        if (auto walker = SchoolManager::GetInstance().GetPlayer_fromSchoolId(id)) walkers.Add(walker);
    }
    return walkers;
}

template <int N>
void ReadPositions(InputStream& is, Array<Vector3D, N>& positions, const char* what) {
    // The array has a fixed size, so the stored count must equal it before any position is read;
    // otherwise the rest of the stream would be read out of step.
    CheckCount(ReadCount(is), N, what);
    for (Vector3D& position : positions) position = StreamUtil::ReadVector3D(is);
}

void WriteGates(OutputStream& os, const Gates& gates) {
    WriteList(os, gates, [](OutputStream& out, const auto& leaves) {
        WriteList(out, leaves, StreamUtil::WriteVector3D);
    });
}

Gates ReadGates(InputStream& is) {
    return ReadList(is, [](InputStream& in) {
        // Reading through a fixed array holds each gate to exactly two leaves before it becomes a
        // list.
        Array<Vector3D, SchoolManager::SCHOOLGATE_LEAF_NUM> leaves;
        ReadPositions(in, leaves, "number of gate leaves");
        return Vector<Vector3D>::From(leaves);
    });
}

/// Refuses a walker whose school slots would index a table of the lesson, the experience balloon or a
/// drill's lines outside its bounds.
void CheckSchoolSlots(const Player& walker) {
    const auto& slots = walker.schoolParamI_;
    CheckSaved(slots[Player::SCHOOLPARAMI_ROUTEINDEX], 0, INT32_MAX, "place on a route");
    CheckSaved(slots[Player::SCHOOLPARAMI_TAREAGROUP_ORDERID], 0, 0, "practice line");
    CheckSaved(slots[Player::SCHOOLPARAMI_SCHOOLSTUDY_STATE], Player::SCHOOLSTUDY_ANIME_00_NONE,
               Player::SCHOOLSTUDY_ANIME_05_RESULT, "lesson state");
    // The kinds of lesson for the three phases lie in consecutive slots, beginning with
    // STUDYTYPE1.
    for (int phase = 0; phase < 3; ++phase) {
        CheckSaved(slots[Player::SCHOOLPARAMI_SCHOOLSTUDY_STUDYTYPE1 + phase],
                   Player::SCHOOLSTUDY_STUDYTYPE_NORMAL, Player::SCHOOLSTUDY_STUDYTYPE_SLEEP,
                   "kind of lesson");
    }
    CheckSaved(slots[Player::SCHOOLPARAMI_GETEXP_STATE], Player::GETEXP_STATE_00_NONE,
               Player::GETEXP_STATE_05_WAIT, "experience balloon");
    CheckSaved(slots[Player::SCHOOLPARAMI_GETEXP_LVPARAMINDEX], 0, PlayerData::LVPARAMIDX_MAX - 1,
               "kind of experience");
}

int UidOf(const std::shared_ptr<TArea>& area) {
    return area ? area->paramI_[TArea::PARAMI_UID] : NO_ID;
}

}  // namespace

// ---- SchoolManager ----

void SchoolManager::Serialize(OutputStream& os) const {
    // The order here is the format: Deserialize() has to read the same fields in the same order.
    // The practice ground flag is not written.
    WriteInts(os, paramI_);
    WriteRecords(os, playerList_);
    WriteRecords(os, groupList_);
    WriteRecords(os, tenantList_);
    WriteRecords(os, tAreaList_);
    WriteGates(os, schoolGatePos_);
    WriteGates(os, schoolGateBasePos_);
    WriteList(os, schoolGateDirect_, StreamUtil::WriteInt);
}

void SchoolManager::Deserialize(InputStream& is) {
    // Read into a copy, so that a bad block leaves the school as it was.
    SchoolManager read = *this;
    // What the block does not hold, such as the two data pointers and the practice ground flag,
    // comes over with the copy and keeps its present value.
    ReadInts(is, read.paramI_);
    CheckSaved(read.paramI_[PARAMI_SCHOOLGATE_STATE], SCHOOLGATESTATE_CLOSE, SCHOOLGATESTATE_OPEN_TO_CLOSE,
               "gate state");
    read.playerList_ = ReadRecords<Player>(is);
    for (const auto& walker : read.playerList_) CheckSchoolSlots(*walker);
    read.groupList_ = ReadRecords<Group>(is);
    read.tenantList_ = ReadRecords<Tenant>(is);
    read.tAreaList_ = ReadRecords<TArea>(is);
    read.schoolGatePos_ = ReadGates(is);
    read.schoolGateBasePos_ = ReadGates(is);
    read.schoolGateDirect_ = ReadIds(is);
    // The three gate lists run in parallel by gate number. Two gates need two sets of base
    // positions and two directions, or a gate number would reach past the end of the shorter list.
    CheckCount(read.schoolGateBasePos_.Size(), read.schoolGatePos_.Size(), "number of gates");
    CheckCount(read.schoolGateDirect_.Size(), read.schoolGatePos_.Size(), "number of gate directions");
    for (const int direct : read.schoolGateDirect_) {
        CheckSaved(direct, SCHOOLGATEDIRECT_RB, SCHOOLGATEDIRECT_LB, "gate direction");
    }
    *this = std::move(read);
}

void SchoolManager::Deserialize_final() {
    // Run this only after Deserialize() has returned: the records look each other up through the
    // manager, which until then still holds the former lists.
    LinkRecords(playerList_);
    LinkRecords(groupList_);
    LinkRecords(tenantList_);
    LinkRecords(tAreaList_);
}

// ---- Group ----

void Group::Serialize(OutputStream& os) const {
    StreamUtil::WriteInt(os, uid_);
    WriteSchoolId(os, leader_);
    WriteSchoolIds(os, sub_);
    // The whole trail is written along with the place reached in it, so followers can pick it up
    // where they left off.
    WriteList(os, saveLeaderPosAry_, StreamUtil::WriteVector3D);
    StreamUtil::WriteShort(os, saveLeaderPosAryIndex_);
}

void Group::Deserialize(InputStream& is) {
    uid_ = StreamUtil::ReadInt(is);
    // The ids wait in fields of their own until Deserialize_final(), as the manager does not yet
    // hold the walkers just read.
    deserialize_leaderSchoolId = StreamUtil::ReadInt(is);
    deserialize_subSchoolId = ReadIds(is);
    ReadPositions(is, saveLeaderPosAry_, "length of a leader's trail");
    // The place must lie inside the trail, whose last index is SAVELEADER_POS_MAX - 1.
    saveLeaderPosAryIndex_ =
        CheckSaved(StreamUtil::ReadShort(is), 0, SAVELEADER_POS_MAX - 1, "place in a leader's trail");
}

void Group::Deserialize_final() {
    leader_ = schollManager_->GetPlayer_fromSchoolId(deserialize_leaderSchoolId);
    sub_.Clear();
    // Unlike FindWalkers(), this keeps an empty place for an id without a walker, so the followers
    // behind it keep their positions. Code that goes through sub_ has to allow for null.
    for (const int id : deserialize_subSchoolId) sub_.Add(schollManager_->GetPlayer_fromSchoolId(id));
}

// ---- TArea ----

void TArea::Serialize(OutputStream& os) const {
    WriteInts(os, paramI_);
    WriteSchoolIds(os, playerList_);
    WriteSchoolIds(os, standbyList_);
    // Read back as two single ints, x before y.
    WriteInts(os, Array{address_.x, address_.y});
    WriteList(os, connerPos_, StreamUtil::WriteVector3D);
    WriteRecords(os, tAreaGroupList_);
    // The area does not own its facility. If that is gone, NO_ID is written, and an id that finds
    // no practice ground is refused on loading.
    const auto tenant = tenant_.lock();
    StreamUtil::WriteInt(os, tenant ? tenant->GetUId() : NO_ID);
}

void TArea::Deserialize(InputStream& is) {
    ReadInts(is, paramI_);
    CheckSaved(paramI_[PARAMI_STATE], STATE_P00_INIT, STATE_P23_FINISH, "practice state");
    CheckSaved(paramI_[PARAMI_PRACTICE_GROUNDTYPE], PRACTICEGROUNDTYPE_3_3, PRACTICEGROUNDTYPE_4_4,
               "size of a practice ground");
    CheckSaved(GetPracticeId(), 0, PRACTICE_MAX - 1, "drill");
    // The upper bound comes from the table itself, so an accepted amount is always a valid index
    // into it.
    CheckSaved(Get_practicePolicy_amountLv(), 0, UserData::PRACTICE_AMOUNTLV_PRACTICETIME.Size() - 1,
               "practice amount");
    CheckSaved(Get_practicePolicy_policy(), 0, UserData::PRACTICEPOLICY_ENTRUST, "practice policy");
    deserializeFinal_playerList_schoolId = ReadIds(is);
    deserializeFinal_standbyList_schoolId = ReadIds(is);
    address_.x = StreamUtil::ReadInt(is);
    address_.y = StreamUtil::ReadInt(is);
    ReadPositions(is, connerPos_, "number of corners");
    tAreaGroupList_ = ReadRecords<TAreaGroup>(is);
    for (const auto& group : tAreaGroupList_) {
        // CheckCount() serves here as a test for equality: a group must run the same drill as its
        // area, since the drill settles how many balls and lines the group has.
        CheckCount(group->paramI_[TAreaGroup::PARAMI_PRACTICE_ID], GetPracticeId(), "group's drill");
    }
    // Only the main state demands a group; in the other states the list may be empty.
    if (IsState(STATE_P22_MAIN))
        CheckSaved(tAreaGroupList_.Size(), 1, INT16_MAX, "number of practice groups");
    deserializeFinal_tenant_uid = StreamUtil::ReadInt(is);
}

void TArea::Deserialize_final() {
    // Members whose walker is not found drop out here, so the list may be shorter than the one
    // saved.
    playerList_ = FindWalkers(deserializeFinal_playerList_schoolId);
    standbyList_ = FindWalkers(deserializeFinal_standbyList_schoolId);
    // A practice needs its ground to pay out, and its groups to hold the balls and the lines.
    const auto tenant = schoolManager_->GetTenant_fromUId(deserializeFinal_tenant_uid);
    if (!tenant || !tenant->GetType().IsData_practiceGround()) {
        throw IOException("the save has a practice area without its practice ground");
    }
    tenant_ = tenant;
    LinkRecords(tAreaGroupList_);
    // Each group has just looked up its area by the saved id, and must have come back to this one.
    // An id that finds nothing is refused too, and so are the groups of a second area with the
    // same id, since the search stops at the first.
    for (const auto& group : tAreaGroupList_) {
        if (group->tArea_.lock().get() != this) throw IOException("the save has a practice group of no area");
    }
}

// ---- TAreaGroup ----

void TAreaGroup::Serialize(OutputStream& os) const {
    WriteInts(os, paramI_);
    WriteSchoolIds(os, playerList_);
    // The group is saved inside its area's record and still names the area, which lets loading
    // check that the two agree.
    StreamUtil::WriteInt(os, UidOf(tArea_.lock()));
    WriteList(os, connerPos_, StreamUtil::WriteVector3D);
    WriteRecords(os, ballList_);
    WriteRecords(os, tAreaObjectList_);
    WriteList(os, orderLists_, WriteSchoolIds);
}

void TAreaGroup::Deserialize(InputStream& is) {
    ReadInts(is, paramI_);
    // The id is checked before it is used as an index. The drill found then sets the number of
    // balls and lines that the rest of the record must have.
    const Drill& drill = DRILLS[CheckSaved(paramI_[PARAMI_PRACTICE_ID], 0, TArea::PRACTICE_MAX - 1, "drill")];
    // A drill with three balls allows 0 to 2. One without balls would give an upper bound of -1,
    // so the bound is raised to 0 and only index 0 passes.
    CheckSaved(paramI_[PARAMI_TARGETBALLINDEX], 0, std::max(drill.balls - 1, 0), "ball in play");
    deserializeFinal_playerList_schoolId = ReadIds(is);
    deserializeFinal_tArea_uid = StreamUtil::ReadInt(is);
    ReadPositions(is, connerPos_, "number of corners");
    ballList_ = ReadRecords<Ball>(is);
    CheckCount(ballList_.Size(), drill.balls, "number of practice balls");
    tAreaObjectList_ = ReadRecords<TAreaObject>(is);
    // A list of lists: one row of walker ids for each waiting line.
    deserializeFinal_orderList_schoolId = ReadList(is, ReadIds);
    CheckCount(deserializeFinal_orderList_schoolId.Size(), drill.lines, "number of waiting lines");
}

void TAreaGroup::Deserialize_final() {
    playerList_ = FindWalkers(deserializeFinal_playerList_schoolId);
    // The area is found through the manager, so it must already be on the manager's list; this is
    // why linking waits until everything has been read.
    tArea_ = schoolManager_->GetTArea_fromUId(deserializeFinal_tArea_uid);
    orderLists_.Clear();
    // A line whose walkers are all missing still gets its empty list, so the lines after it keep
    // their numbers. Clearing first keeps a repeated call from doubling them.
    for (const Vector<int>& line : deserializeFinal_orderList_schoolId) orderLists_.Add(FindWalkers(line));
    LinkRecords(ballList_);
    LinkRecords(tAreaObjectList_);
}

// ---- TAreaObject ----

void TAreaObject::Serialize(OutputStream& os) const {
    StreamUtil::WriteVector3D(os, pos_);
    WriteInts(os, paramI_);
    const auto group = tAreaGroup_.lock();
    // The group id is looked up within an area, so the prop stores the area's id along with it. A
    // prop without a group stores NO_ID for both.
    StreamUtil::WriteInt(os, group ? UidOf(group->tArea_.lock()) : NO_ID);
    StreamUtil::WriteInt(os, group ? group->paramI_[TAreaGroup::PARAMI_GROUPID] : NO_ID);
}

void TAreaObject::Deserialize(InputStream& is) {
    pos_ = StreamUtil::ReadVector3D(is);
    ReadInts(is, paramI_);
    deserializeFinal_tArea_uid = StreamUtil::ReadInt(is);
    deserializeFinal_tAreaGroup_id = StreamUtil::ReadInt(is);
}

void TAreaObject::Deserialize_final() {
    const auto area = schoolManager_->GetTArea_fromUId(deserializeFinal_tArea_uid);
    // The area's groups were read together with the area, so they can be searched here even if
    // they are not linked yet. Without the area the prop is left with no group.
    tAreaGroup_ = area ? area->GetTAreaGroup(deserializeFinal_tAreaGroup_id) : nullptr;
}

}  // namespace game
