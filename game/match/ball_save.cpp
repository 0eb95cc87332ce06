// The save record of a practice ball.
#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/state/club/save_fields.h"
#include "game/world/player.h"
#include "game/world/saved_lists.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area_group.h"

namespace game {
namespace {

// Saves a ball as a flat run of values without names, so Serialize and Deserialize must go through
// the same fields in the same order. Links to players, team and area group are written as ids.
// Deserialize only parks those ids in members, and Deserialize_final turns them into pointers, so
// it must wait until the managers it asks hold their objects.
constexpr Array SAVED_VECTORS = {&Ball::pos_,      &Ball::posShadow_, &Ball::old_pos_, &Ball::old_posShadow_,
                                 &Ball::startPos_, &Ball::goalPos_,   &Ball::fallPos_, &Ball::catchPos_,
                                 &Ball::v_,        &Ball::a_};

/// The cells of SCR_WAIT and of SCR_PRACTICE_BATTING.
constexpr Array COMMAND_LENGTHS = {2, 3};

// A reference that is empty, or whose player is gone, is saved as NO_SAVED_ID.
int SchoolIdOf(const std::weak_ptr<Player>& reference) {
    const auto player = reference.lock();
    return player ? player->paramI_[Player::PARAMI_SCHOOLID] : NO_SAVED_ID;
}

void CheckCounters(const Ball& ball) {
    // The frame count keeps running while a ball lies about, so it may be past the record's end.
    CheckSaved(ball.paramI_[Ball::PARAMI_MOVEPOS_CNT], 0, INT32_MAX, "flight frame");
    for (const int slot : {Ball::PARAMI_MOVEPOS_ABLETIME, Ball::PARAMI_MOVEPOS_FALLTIME,
                           Ball::PARAMI_MOVEPOS_FALLTIME_CATCH, Ball::PARAMI_THROW_BATTINGFRAME}) {
        CheckSaved(ball.paramI_[slot], 0, Ball::MOVEPOSDATA_MAX - 1, "flight record index");
    }
    // The upper bound is the size of the restored script, so this check can run only after script_
    // has been read.
    CheckSaved(ball.paramI_[Ball::PARAMI_SCRIPT_INSERTINDEX], APPEND_COMMANDS, ball.script_.Size(),
               "insert index");
}

}  // namespace

void Ball::Serialize(OutputStream& os) const {
    const auto team = team_.lock();
    const auto group = tAreaGroup_.lock();
    // The area is reached through the group, so a live area implies a live group. That is why the
    // two ids written at the end test the area alone.
    const auto area = group ? group->tArea_.lock() : nullptr;

    StreamUtil::WriteInt(os, SchoolIdOf(havePlayer_));
    StreamUtil::WriteInt(os, SchoolIdOf(releasePlayer_));
    // One table of member pointers drives this loop and the one that reads, so a vector added to
    // it enters both sides at once and changes the layout of the record.
    for (const auto vector : SAVED_VECTORS) StreamUtil::WriteVector3D(os, this->*vector);
    WriteInts(os, paramI_);
    for (const float value : paramF_) StreamUtil::WriteFloat(os, value);
    StreamUtil::WriteInt(os, team ? team->paramI_[Team::PARAMI_TEAMID] : NO_SAVED_ID);
    WriteEntries(os, effect_);
    WriteEntries(os, fukidashiList_);
    for (const Vector3D& recorded : movePosData_) StreamUtil::WriteVector3D(os, recorded);
    WritePoint(os, address_);
    WritePoint(os, addressInfo_);
    WriteCommands(os, script_);
    StreamUtil::WriteInt(os, area ? area->paramI_[TArea::PARAMI_UID] : NO_SAVED_ID);
    StreamUtil::WriteInt(os, area ? group->paramI_[TAreaGroup::PARAMI_GROUPID] : NO_SAVED_ID);
}

void Ball::Deserialize(InputStream& is) {
    deserializeFinal_havePlayer_schoolId = StreamUtil::ReadInt(is);
    deserializeFinal_releasePlayer_schoolId = StreamUtil::ReadInt(is);
    for (const auto vector : SAVED_VECTORS) this->*vector = StreamUtil::ReadVector3D(is);
    ReadInts(is, paramI_);
    for (float& value : paramF_) value = StreamUtil::ReadFloat(is);
    deserializeFinal_teamId = StreamUtil::ReadInt(is);
    effect_ = ReadEntries(is);
    fukidashiList_ = ReadEntries(is);
    for (Vector3D& recorded : movePosData_) recorded = StreamUtil::ReadVector3D(is);
    address_ = ReadPoint(is);
    addressInfo_ = ReadPoint(is);
    script_ = ReadCommands(is, COMMAND_LENGTHS);
    deserializeFinal_tArea_uid = StreamUtil::ReadInt(is);
    deserializeFinal_tAreaGroup_id = StreamUtil::ReadInt(is);
    CheckCounters(*this);
}

void Ball::Deserialize_final() {
    const auto findPlayer = [this](int schoolId) {
        return schoolId == NO_SAVED_ID ? nullptr : schoolManager_->GetPlayer_fromSchoolId(schoolId);
    };
    havePlayer_ = findPlayer(deserializeFinal_havePlayer_schoolId);
    releasePlayer_ = findPlayer(deserializeFinal_releasePlayer_schoolId);

    const auto& teams = gameManager_->teams_;
    // The saved id serves as an index into teams_, so one outside the list leaves the ball without
    // a team.
    const bool hasTeam = deserializeFinal_teamId >= 0 && deserializeFinal_teamId < teams.Size();
    team_ = hasTeam ? teams[deserializeFinal_teamId] : nullptr;

    // A group is looked up inside its area, so one id is of no use without the other. An area that
    // is not found leaves the group empty too.
    const bool hasGroup =
        deserializeFinal_tArea_uid != NO_SAVED_ID && deserializeFinal_tAreaGroup_id != NO_SAVED_ID;
    const auto area = hasGroup ? schoolManager_->GetTArea_fromUId(deserializeFinal_tArea_uid) : nullptr;
    tAreaGroup_ = area ? area->GetTAreaGroup(deserializeFinal_tAreaGroup_id) : nullptr;
}

}  // namespace game
