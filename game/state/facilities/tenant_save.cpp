// Tenant: the save record, and the state that is carried across a move.
#include <fmt/format.h>

#include <optional>

#include "framework/base/exceptions.h"
#include "game/shell/app_data.h"
#include "game/state/club/save_fields.h"
#include "game/state/facilities/campus.h"
#include "game/state/facilities/dormitory_meal_data.h"
#include "game/state/facilities/item_data.h"
#include "game/state/facilities/tenant_data.h"
#include "game/state/facilities/visitors.h"
#include "game/state/players/player_data.h"
#include "game/world/mapchip_main.h"
#include "game/world/player.h"
#include "game/world/school/t_area.h"

namespace game {
namespace {

// Turns a facility into a save record and back, and carries its state over when it moves.
// Serialize and Deserialize go through the fields in the same order, and a value that does not fit
// raises an IOException. Walkers and the practice area are saved as ids: Deserialize only keeps
// those ids, and Deserialize_final later looks them up in the SchoolManager, which must hold its
// walkers and areas by then. A move uses a separate path in memory, where Save_tenantMoveParam
// fills a single slot that Load_tenantMoveParam reads.
constexpr int NONE = AppData::DATA_NONE;
// Type, count and value, as Serialize writes them; a further field has to be added in both places
// and here.
constexpr int FUKIDASHI_LENGTH = 3;

// What a facility keeps when it moves. Address, tiles, users, balloons and neighbour bonuses are
// left out, as they belong to the old place or the moment. Residents are held as pointers, so this
// does not own them.
struct MoveParam {
    decltype(Tenant::dormitoryPlayerDatas_) dormitoryPlayerDatas;
    decltype(Tenant::record_) record;
    Property param;
    decltype(Tenant::tenantParam_) tenantParam;
    Vector<int> dropItemNum;
};

// One slot for the whole program: a second save replaces the first, and loading does not empty it.
constinit std::optional<MoveParam> moveParam;

// Writing

void WriteIntList(OutputStream& os, Span<int> values) {
    StreamUtil::WriteShort(os, values.Size());
    WriteInts(os, values);
}

void WriteAddress(OutputStream& os, Point address) {
    StreamUtil::WriteShort(os, address.x);
    StreamUtil::WriteShort(os, address.y);
}

void WriteWalkers(OutputStream& os, const visitors::Walkers& walkers) {
    WriteList(os, walkers, [](OutputStream& out, const auto& walker) {
        // The school id stands in for the walker, since a pointer would mean nothing in a later
        // session.
        StreamUtil::WriteInt(out, walker->paramI_[Player::PARAMI_SCHOOLID]);
    });
}

// Reading

void Expect(bool sound, const char* what) {
    if (!sound) throw IOException(fmt::format("a facility of the save has a bad {}", what));
}

void ExpectBelow(int value, int end, const char* what) {
    // The end is excluded: an end of 2 admits 0 and 1.
    Expect(value >= 0 && value < end, what);
}

Vector<int> ReadIntList(InputStream& is) {
    return ReadList(is, StreamUtil::ReadInt);
}

Vector<int> ReadIntList(InputStream& is, int length, const char* what) {
    Vector<int> row = ReadIntList(is);
    // The length is settled here, so callers can index the row without checking it again.
    Expect(row.Size() == length, what);
    return row;
}

Point ReadAddress(InputStream& is) {
    // Braces fix the order of evaluation from left to right, so x is read before y; as plain
    // function arguments the two reads could come in either order.
    const Point address{StreamUtil::ReadShort(is), StreamUtil::ReadShort(is)};
    Expect(AppData::GetInstance().GetMapchipMain(address) != nullptr, "address");
    return address;
}

void ReadResidents(InputStream& is, Tenant& tenant) {
    const Vector<int> ids = ReadIntList(is, Tenant::DORMITORY_ROOM_NUM, "number of rooms");
    for (int room = 0; room < ids.Size(); ++room) {
        tenant.dormitoryPlayerDatas_[room] = AppData::GetInstance().playerData_.Find(ids[room]);
        // An empty room is fine, but an id that matches no player fails the load.
        Expect(ids[room] == NONE || tenant.dormitoryPlayerDatas_[room], "resident");
    }
}

Tenant::Fukidashi ReadFukidashi(InputStream& is) {
    const Vector<int> row = ReadIntList(is, FUKIDASHI_LENGTH, "balloon");
    ExpectBelow(row[0], Tenant::TF_END_TIME.Size(), "balloon");
    // The value is a parameter id just for this type of balloon, so other types are not held to
    // the range.
    if (row[0] == Tenant::FUKIDASHITYPE_TENANTPARAMUP)
        ExpectBelow(row[2], Tenant::TENANTPARAM_MAX, "balloon");
    return {row[0], row[1], row[2]};
}

Array<int, Tenant::DORMITORY_WINDOWP_MAX> ReadWindow(InputStream& is) {
    const Vector<int> row = ReadIntList(is, Tenant::DORMITORY_WINDOWP_MAX, "window");
    // The state picks an entry from the table of window times, hence the bound.
    ExpectBelow(row[Tenant::DORMITORY_WINDOWP_STATE], Tenant::DORMITORY_WINDOWPTIME.Size(), "window");
    return {row[0], row[1]};
}

Tenant::AroundBonus ReadAroundBonus(InputStream& is) {
    // Again the braces guarantee the reading order: type id, parameter id, amount.
    const Tenant::AroundBonus bonus{StreamUtil::ReadInt(is), StreamUtil::ReadInt(is),
                                    StreamUtil::ReadInt(is)};
    ExpectBelow(bonus.dataId, AppData::GetInstance().tenantData_.Size(), "bonus");
    ExpectBelow(bonus.bonusType, Tenant::TENANTPARAM_MAX, "bonus");
    return bonus;
}

/// Everything that later indexes a table.
void CheckAgainstTables(const Tenant& tenant) {
    const AppData& apdat = AppData::GetInstance();
    const Vector<int>& ints = tenant.param_.ints;
    // Has to pass before GetType below can look the type up by this id.
    ExpectBelow(ints[Tenant::PARAMI_DATAID], apdat.tenantData_.Size(), "type");
    // STATE_STRENGH is itself allowed, and the added 1 makes up for the excluded end.
    ExpectBelow(ints[Tenant::PARAMI_STATE], Tenant::STATE_STRENGH + 1, "state");
    // Checked before it serves as an index into the footprint table.
    ExpectBelow(ints[Tenant::PARAMI_INVERSION], 2, "orientation");
    ExpectBelow(ints[Tenant::PARAMI_TENANTUSE_STATE], Tenant::TENANTUSE_ANIME_TIME.Size(), "step of use");
    // Item ids index this list directly in Record_itemDropNum, so it needs one count for each row
    // of item data.
    Expect(tenant.dropItemNum_.Size() == apdat.itemData_.Size(), "number of item counts");

    const TenantData& type = tenant.GetType();
    const auto& cells = TenantData::SETMAPCHIP_ADDRESS[type.mapchipPattern_][tenant.GetInversion()];
    // Equal sizes come first, so the loop cannot run past the saved tiles.
    Expect(tenant.mapchips_.Size() == cells.Size(), "footprint");
    for (int k = 0; k < cells.Size(); ++k) {
        // Each tile must lie where the type and orientation put it: from address {10, 4}, a cell
        // of {-1, 2} calls for tile {9, 6}. The order counts too, since other code picks tiles by
        // index.
        Expect(tenant.mapchips_[k]->address_ == tenant.address_ + cells[k], "footprint");
    }

    // A dormitory has one window per room; any other facility must have none.
    const int windows = type.IsData_dormitory() ? Tenant::DORMITORY_ROOM_NUM : 0;
    Expect(tenant.dormitory_windowP_.Size() == windows, "number of windows");
    if (!type.IsData_dormitory()) return;
    const auto expectRowOrNone = [&](int slot, const auto& table) {
        Expect(ints[slot] == NONE || table.Find(ints[slot]), "meal or equipment");
    };
    // The first slot refers to a meal, the other two to items, so each is looked up in its own
    // table.
    expectRowOrNone(Tenant::PARAMI_DORMITORY_ITEMID00, apdat.dormitoryMealData_);
    expectRowOrNone(Tenant::PARAMI_DORMITORY_ITEMID01, apdat.itemData_);
    expectRowOrNone(Tenant::PARAMI_DORMITORY_ITEMID02, apdat.itemData_);
}

visitors::Walkers FindWalkers(const Vector<int>& schoolIds) {
    visitors::Walkers walkers;
    for (const int schoolId : schoolIds) {
        // An id without a walker is skipped without an error, so the list may come back shorter
        // than it was saved.
        if (auto walker = SchoolManager::GetInstance().GetPlayer_fromSchoolId(schoolId)) walkers.Add(walker);
    }
    return walkers;
}

}  // namespace

void Tenant::Serialize(OutputStream& os) const {
    // This order is the record's format: a change here needs the same change in Deserialize.
    WriteAddress(os, address_);
    WriteWalkers(os, usePlayerList_);
    WriteWalkers(os, orderPlayerList_);
    WriteList(os, dormitoryPlayerDatas_, [](OutputStream& out, const PlayerData* resident) {
        // Empty rooms are written too, so a resident's place in the list remains the room number.
        StreamUtil::WriteInt(out, resident ? resident->id_ : NONE);
    });
    WriteInts(os, record_);
    param_.ToByteArray(os);
    WriteList(os, aroundEffList_, WriteIntList);
    const auto area = GetTArea();
    StreamUtil::WriteInt(os, area ? area->paramI_[TArea::PARAMI_UID] : NONE);
    WriteList(os, fukidashiList_, [](OutputStream& out, const Fukidashi& f) {
        WriteIntList(out, {f.type, f.cnt, f.value1});
    });
    WriteList(os, mapchips_,
              [](OutputStream& out, const MapchipMain* tile) { WriteAddress(out, tile->address_); });
    WriteList(os, dormitory_windowP_,
              [](OutputStream& out, const auto& window) { WriteIntList(out, window); });
    WriteInts(os, tenantParam_);
    WriteList(os, dropItemNum_, StreamUtil::WriteShort);
    WriteList(os, buildAroundBonusList_, [](OutputStream& out, const AroundBonus& b) {
        WriteInts(out, Array{b.dataId, b.bonusType, b.bonusAdd});
    });
}

void Tenant::Deserialize(InputStream& is) {
    address_ = ReadAddress(is);
    // Just the ids for now; the lists of walkers themselves are filled by Deserialize_final.
    deserializeFinal_usePlayer_schoolId = ReadIntList(is);
    deserializeFinal_orderPlayer_schoolId = ReadIntList(is);
    ReadResidents(is, *this);
    ReadInts(is, record_);
    param_.Load(is);
    aroundEffList_ = ReadList(is, [](InputStream& in) { return ReadIntList(in); });
    deserializeFinal_tArea_uid = StreamUtil::ReadInt(is);
    fukidashiList_ = ReadList(is, ReadFukidashi);
    mapchips_ = ReadList(is, [](InputStream& in) { return &MapMain::GetMapchip(ReadAddress(in)); });
    dormitory_windowP_ = ReadList(is, ReadWindow);
    ReadInts(is, tenantParam_);
    dropItemNum_ = ReadList(is, [](InputStream& in) { return int{StreamUtil::ReadShort(in)}; });
    buildAroundBonusList_ = ReadList(is, ReadAroundBonus);
    // Comes last because it compares fields with one another: the tiles with type, orientation and
    // address, the windows with the type.
    CheckAgainstTables(*this);
}

void Tenant::Deserialize_final() {
    usePlayerList_ = FindWalkers(deserializeFinal_usePlayer_schoolId);
    orderPlayerList_ = FindWalkers(deserializeFinal_orderPlayer_schoolId);
    // Cleared first, so a facility saved without an area ends up without one.
    tArea_.reset();
    if (deserializeFinal_tArea_uid != NONE) {
        tArea_ = SchoolManager::GetInstance().GetTArea_fromUId(deserializeFinal_tArea_uid);
    }
}

void Tenant::Save_tenantMoveParam(const Tenant& srcTenant) {
    moveParam = MoveParam{srcTenant.dormitoryPlayerDatas_, srcTenant.record_, srcTenant.param_,
                          srcTenant.tenantParam_, srcTenant.dropItemNum_};
}

void Tenant::Load_tenantMoveParam(Tenant& dstTenant) {
    const MoveParam& saved = Require(moveParam);
    dstTenant.record_ = saved.record;
    // This brings along the data id, state and orientation as well, which sit in the same list of
    // integers.
    dstTenant.param_ = saved.param;
    dstTenant.tenantParam_ = saved.tenantParam;
    dstTenant.dropItemNum_ = saved.dropItemNum;
    // The users did not come along, so nobody is left to finish their use.
    dstTenant.Change_tenantUseState(TENANTUSE_ANIME_00_NONE);

    // The rooms are emptied before anyone is entered, and each resident then returns to the room
    // number held before; empty rooms are passed over.
    dstTenant.RemoveAll_dormitoryPlayerData();
    for (int room = 0; room < DORMITORY_ROOM_NUM; ++room) {
        if (PlayerData* resident = saved.dormitoryPlayerDatas[room]) {
            dstTenant.Regist_dormitoryPlayerData(*resident, room);
        }
    }
}

}  // namespace game
