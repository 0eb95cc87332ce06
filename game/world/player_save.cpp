// The save record of a figure on the school map.
#include <cstdint>

#include "game/match/ball.h"
#include "game/match/game_manager.h"
#include "game/match/team.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/facilities/tenant.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/players/face_img_data.h"
#include "game/state/players/player_data.h"
#include "game/ui/chara_anime_seb_data.h"
#include "game/world/map_main.h"
#include "game/world/player.h"
#include "game/world/player_records.h"
#include "game/world/saved_lists.h"
#include "game/world/school/group.h"
#include "game/world/school/school_manager.h"
#include "game/world/school/t_area.h"

namespace game {
namespace {

using namespace player_records;

// Serialize writes these and Deserialize reads them back by walking this one list, so its order is
// part of the save format. Adding, removing or moving an entry shifts everything that follows in
// the record.
constexpr Array SAVED_VECTORS = {
    &Player::pos_, &Player::old_pos_,          &Player::goalPos_,   &Player::v_,
    &Player::a_,   &Player::grounderCatchPos_, &Player::digestPos_, &Player::savePos_dispInTenant_};

// The highest id that passes is count - 1. An empty table gives the range 0 to -1, which no id
// fits.
int CheckId(int id, int count, const char* what) {
    return CheckSaved(id, 0, count - 1, what);
}

// `cell` is an index, so the entry needs one cell more than that: EFFECT_VALUE is 2 and asks for a
// length of 3.
void CheckHasCell(const Vector<int>& entry, int cell, const char* what) {
    CheckSaved(entry.Size(), cell + 1, INT16_MAX, what);
}

// ReadEntries accepts entries of any length, even empty ones, so the length is checked before a
// cell is read.
void CheckEffect(const Vector<int>& effect) {
    CheckHasCell(effect, EFFECT_COUNTER, "effect length");
    const int id = CheckSaved(effect[EFFECT_ID], 0, Player::EFFID_RECOVER_PHYSICAL, "effect");
    // Just these two effects use the third cell, so the others may be saved with two.
    if (id == Player::EFFID_PRACTICE_PARAMUP || id == Player::EFFID_GET_RESEARCHPOINT) {
        CheckHasCell(effect, EFFECT_VALUE, "effect length");
    }
}

// Bubbles of every kind need all five cells, since BUBBLE_VALUE is 4. How the subject and the
// value are checked depends on the kind.
void CheckBubble(const Vector<int>& bubble) {
    CheckHasCell(bubble, BUBBLE_VALUE, "bubble length");
    // The last branch below treats whatever this range admits besides the first two kinds as a
    // parameter bubble. A new kind inside the range needs its own branch.
    const int kind = CheckSaved(bubble[BUBBLE_KIND], AppData::EFID_H_FUKIDASHI,
                                AppData::EFID_H_FUKIDASHI_PARAMUP, "bubble kind");
    const int subject = bubble[BUBBLE_SUBJECT];
    if (kind == AppData::EFID_H_FUKIDASHI) {
        CheckId(subject, Player::FUKIDASHI_MAX, "bubble");
        // The subject decides how many lines there are, so it has to pass its own check before the
        // lines are looked up.
        CheckId(bubble[BUBBLE_VALUE], Player::GetFukidashiLines(subject).Size(), "bubble line");
    } else if (kind == AppData::EFID_H_FUKIDASHI_STR) {
        const TenantData& facility = SavedRow(AppData::GetInstance().tenantData_, subject);
        CheckId(bubble[BUBBLE_VALUE], facility.tenantUseFukidashi_.Size(), "bubble line");
    } else {
        // The value is an amount here and not an index, so it has no table to be checked against.
        CheckId(subject, PlayerData::PARAM_STATUS_MAX, "bubble parameter");
    }
}

/// Refuses a command whose arguments name a row that no table has. Lengths are checked as it is read.
void CheckCommand(const Player& player, const QueuedCommand& command) {
    // The cells can be indexed without a length test because ReadCommands has already refused
    // commands shorter than CommandLengths() asks for their opcode.
    switch (command[0]) {
        case Player::SCR_WAITSTOP_SEB: {
            // The animation id is checked first, as the next line uses it to fetch the frames that
            // bound command[3].
            const int seb = CheckId(command[2], Player::SEB_CHARA_MAX, "animation");
            const auto* set = Player::GetCharaAnimeSebData(seb, false, player.IsLeftHandPlayer());
            // The upper bound is the size itself, so the position just after the last frame is
            // accepted: with 4 frames, 0 to 4 pass.
            CheckSaved(command[3], 0, set->animeFrame_.Size(), "animation frame");
            break;
        }
        case Player::SCR_CHANGE_SEB: CheckId(command[1], Player::SEB_CHARA_MAX, "animation"); break;
        // Four-way and eight-way facings are both held to the size of the eight-way table, as they
        // are in CheckFigure.
        case Player::SCR_CHANGE_DIRECT8:
        case Player::SCR_CHANGE_DIRECT4: CheckId(command[1], Player::DIRECT8_CONVERT.Size(), "facing"); break;
        case Player::SCR_GOPLACE_REGIST:
        case Player::SCR_GOPLACE_MOVE: CheckId(command[1], Player::GOTYPE_MAX, "destination"); break;
        case Player::SCR_GROUNDCHEER_PARAMUP:
            CheckId(command[3], PlayerData::PARAM_STATUS_MAX, "parameter");
            break;
        case Player::SCR_FUKIDASHI: CheckId(command[1], Player::FUKIDASHI_MAX, "bubble"); break;
        // The effects that carry a value are never queued, since a command has no cell for it.
        case Player::SCR_EFFECT:
            CheckSaved(command[1], Player::EFFID_GET_ASSISTPOINT, Player::EFFID_RECOVER_PHYSICAL, "effect");
            break;
        default: break;
    }
}

/// Refuses a figure whose numbers would index a table outside its bounds.
void CheckFigure(const Player& player) {
    const AppData& apdat = AppData::GetInstance();
    const auto& param = player.paramI_;
    CheckId(param[Player::PARAMI_PLAYERDATAID], apdat.playerData_.Size(), "student");
    CheckId(param[Player::PARAMI_TEAMID], GameManager::TEAM_NUM, "side");
    CheckSaved(param[Player::PARAMI_CHARATYPE], 0, Player::CHARATYPE_SCHOOL_CHEER, "kind of figure");
    CheckId(param[Player::PARAMI_SEB], Player::SEB_CHARA_MAX, "animation");
    CheckId(param[Player::PARAMI_DIRECT8], Player::DIRECT8_CONVERT.Size(), "facing");
    CheckId(param[Player::PARAMI_DIRECT4], Player::DIRECT8_CONVERT.Size(), "facing");
    // An index equal to the size is valid and means inserting behind the last command: with 3
    // commands, 3 passes and 4 does not.
    CheckSaved(param[Player::PARAMI_SCRIPT_INSERTINDEX], APPEND_COMMANDS, player.script_.Size(),
               "insert index");
    // The face cell is checked for passers alone; in other figures its value is left unchecked.
    if (player.IsPasser()) {
        CheckId(player.schoolParamI_[Player::SCHOOLPARAMI_PASSER_FACEIMG_DATAID], apdat.faceImgData_.Size(),
                "face");
    }
    // The lists come after the figure's own numbers, because CheckCommand asks the player about
    // itself to pick the animation set.
    for (const Vector<int>& effect : player.effectList_) CheckEffect(effect);
    for (const Vector<int>& bubble : player.fukidashiList_) CheckBubble(bubble);
    for (const auto& command : player.script_) CheckCommand(player, *command);
}

// Each tile is an entry with its own length, so a route of two tiles is saved as the count 2, then
// 2, x, y for each.
void WriteRoute(OutputStream& os, const Vector<Point>& route) {
    StreamUtil::WriteShort(os, route.Size());
    for (const Point tile : route) WriteEntry(os, {tile.x, tile.y});
}

// Asking for two cells makes tile[0] and tile[1] readable; further cells are read and dropped.
// Whether the tile lies on the map is left to Deserialize_final.
Vector<Point> ReadRoute(InputStream& is) {
    Vector<Point> route;
    for (int left = ReadCount(is); left > 0; --left) {
        const Vector<int> tile = ReadEntry(is, 2);
        route.Add({tile[0], tile[1]});
    }
    return route;
}

void WriteStops(OutputStream& os, const Vector<Player::UseTenantParam>& stops) {
    StreamUtil::WriteShort(os, stops.Size());
    for (const Player::UseTenantParam& stop : stops) WriteEntry(os, stop);
}

Vector<Player::UseTenantParam> ReadStops(InputStream& is) {
    auto stops = Vector<Player::UseTenantParam>::Filled(ReadCount(is));
    for (Player::UseTenantParam& stop : stops) {
        // A stop already has its size, so the saved length must match it exactly. With any other
        // length, ReadInts would stop at the wrong place and the rest of the record would be
        // misread.
        CheckSaved(ReadCount(is), stop.Size(), stop.Size(), "stop length");
        ReadInts(is, stop);
    }
    return stops;
}

}  // namespace

// The record holds bare values without names, so the order here must match Deserialize step by
// step. Links to other objects are saved as ids, and a link that is empty or whose object is gone
// becomes NO_SAVED_ID.
void Player::Serialize(OutputStream& os) const {
    const auto team = team_.lock();
    const auto ball = haveBall_.lock();
    const auto group = group_.lock();
    const auto tenant = tenant_.lock();
    const auto area = tArea_.lock();

    for (const auto vector : SAVED_VECTORS) StreamUtil::WriteVector3D(os, this->*vector);
    WritePoint(os, address_);
    WritePoint(os, addressInfo_);
    // The parameter arrays are written without a length, unlike the lists below. Their sizes are
    // therefore part of the format.
    WriteInts(os, paramI_);
    for (const float value : paramF_) StreamUtil::WriteFloat(os, value);
    WriteInts(os, batterP_);
    WriteInts(os, runP_);
    WriteInts(os, ballHolderP_);
    WriteInts(os, refereeP_);
    WriteInts(os, carP_);
    StreamUtil::WriteInt(os, team ? team->paramI_[Team::PARAMI_TEAMID] : NO_SAVED_ID);
    WriteEntries(os, effectList_);
    WriteEntries(os, fukidashiList_);
    StreamUtil::WriteInt(os, ball ? ball->paramI_[Ball::PARAMI_UID] : NO_SAVED_ID);
    WriteCommands(os, script_);
    StreamUtil::WriteShort(os, moveSpeedAry_.Size());
    for (const float speed : moveSpeedAry_) StreamUtil::WriteFloat(os, speed);
    StreamUtil::WriteInt(os, group ? group->uid_ : NO_SAVED_ID);
    WriteInts(os, schoolParamI_);
    WriteRoute(os, routeData_);
    StreamUtil::WriteInt(os, tenant ? tenant->GetUId() : NO_SAVED_ID);
    StreamUtil::WriteInt(os, area ? area->paramI_[TArea::PARAMI_UID] : NO_SAVED_ID);
    WriteStops(os, useTenantParamList_);
}

// Reads the figure's own data in the order of Serialize. Links are only kept as ids in the
// deserializeFinal_ fields, and Deserialize_final must run afterwards to turn them into objects.
void Player::Deserialize(InputStream& is) {
    for (const auto vector : SAVED_VECTORS) this->*vector = StreamUtil::ReadVector3D(is);
    address_ = ReadPoint(is);
    addressInfo_ = ReadPoint(is);
    ReadInts(is, paramI_);
    for (float& value : paramF_) value = StreamUtil::ReadFloat(is);
    ReadInts(is, batterP_);
    ReadInts(is, runP_);
    ReadInts(is, ballHolderP_);
    ReadInts(is, refereeP_);
    ReadInts(is, carP_);
    deserializeFinal_teamId = StreamUtil::ReadInt(is);
    effectList_ = ReadEntries(is);
    fukidashiList_ = ReadEntries(is);
    deserializeFinal_haveBall_uid = StreamUtil::ReadInt(is);
    script_ = ReadCommands(is, CommandLengths());
    moveSpeedAry_ = Vector<float>::Filled(ReadCount(is));
    for (float& speed : moveSpeedAry_) speed = StreamUtil::ReadFloat(is);
    deserializeFinal_group_uid = StreamUtil::ReadInt(is);
    ReadInts(is, schoolParamI_);
    routeData_ = ReadRoute(is);
    deserializeFinal_tenant_uid = StreamUtil::ReadInt(is);
    deserializeFinal_tArea_uid = StreamUtil::ReadInt(is);
    useTenantParamList_ = ReadStops(is);
    // Comes last because the checks compare fields with each other, such as the insert index with
    // the length of script_.
    CheckFigure(*this);
}

// The second step of loading, for what depends on other objects. The teams, groups, facilities and
// areas must be in place before it is called.
void Player::Deserialize_final() {
    // The map has its size only once every block is read.
    for (const Point tile : routeData_) {
        CheckId(tile.x, MapMain::MAPCHIP_FIELD_WNUM, "route tile");
        CheckId(tile.y, MapMain::MAPCHIP_FIELD_HNUM, "route tile");
    }

    // All links are emptied first, so one saved as NO_SAVED_ID ends up empty even if the figure
    // held an object before.
    team_.reset();
    group_.reset();
    tenant_.reset();
    tArea_.reset();
    haveBall_.reset();
    if (deserializeFinal_teamId != NO_SAVED_ID) {
        // The team id is used as a position in teams_, whereas the other links are looked up by
        // their unique id.
        CheckId(deserializeFinal_teamId, gameManager_->teams_.Size(), "side");
        team_ = gameManager_->teams_[deserializeFinal_teamId];
    }
    if (deserializeFinal_group_uid != NO_SAVED_ID) {
        group_ = schoolManager_->GetGroup_fromUId(deserializeFinal_group_uid);
    }
    if (deserializeFinal_tenant_uid != NO_SAVED_ID) {
        tenant_ = schoolManager_->GetTenant_fromUId(deserializeFinal_tenant_uid);
    }
    if (deserializeFinal_tArea_uid != NO_SAVED_ID) {
        tArea_ = schoolManager_->GetTArea_fromUId(deserializeFinal_tArea_uid);
    }
    // Needs tArea_ from the step above. The saved ball id only tells that a ball was held; the
    // ball itself is the one that the area gives for this player. Without an area the hands stay
    // empty.
    if (const auto area = tArea_.lock(); area && deserializeFinal_haveBall_uid != NO_SAVED_ID) {
        haveBall_ = area->GetBall(*this);
    }
}

}  // namespace game
