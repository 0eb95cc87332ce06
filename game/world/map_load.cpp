// Builds the ball park from its file, and finds the benches.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "framework/base/exceptions.h"
#include "game/match/game_manager.h"
#include "game/shell/app_data.h"
#include "game/state/club/user_data.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/state/tournaments/tournament_data.h"
#include "game/world/game_camera.h"
#include "game/world/map.h"
#include "game/world/mapchip_match.h"
#include "game/world/tile_grid.h"
#include "game/world/tile_map_file.h"

namespace game {
namespace {

/// By team: where its bench begins, from the corner of the bench's first tile.
constexpr Array<Vector3D, 2> BENCH_START_OFFSET = {{100, 0, -50}, {50, 0, 50}};
/// How far along a bench its middle lies, in percent of a base line.
constexpr int BENCH_MIDDLE_PERCENT = 40;

Point TileScreenPosition(Point address) {
    return {Map::STEP_W / 2 * (address.x + address.y), Map::STEP_H / 2 * (address.y - address.x)};
}

Point ReadHomeBase(TileMapFile& file) {
    const Point home = file.ReadAddress();
    // The foul lines run one tile behind home, and the infield's edge one tile beyond second base.
    if (!file.Contains(home - Point{1, 1}) ||
        !file.Contains(home + Point{Map::BASE_MAPCHIPNUM, Map::BASE_MAPCHIPNUM})) {
        throw IOException(
            fmt::format("a diamond with its home base at ({}, {}) does not fit the park", home.x, home.y));
    }
    return home;
}

Vector<MapObject> ReadObjects(TileMapFile& file, Point home) {
    Vector<MapObject> objects;
    for (int left = file.ReadCount(); left > 0; --left) {
        MapObject object;
        object.img_ = file.ReadValue();
        const int right = file.ReadValue();
        const int down = file.ReadValue();
        object.spos_ = TileScreenPosition(home) + Point{right, -down};
        objects.Add(object);
    }
    return objects;
}

Point FindScoreboard(const TileGrid<MapchipMatch>& grid) {
    const MapchipMatch* board = FindTile(grid, [](const MapchipMatch& tile) {
        return tile.GetMapchipRodovoviMatchData(true)->IsSpProc(
            MapchipRodovoviMatchData::SPPROCTYPE_SCOREBOARD_WATCH);
    });
    return board ? board->spos_ : Point{};
}

}  // namespace

Map::Map() : gameManager_(&GameManager::GetInstance()) {
    apdat_ = &AppData::GetInstance();
}

void Map::Setting() {
    apdat_ = &AppData::GetInstance();
    infieldCircle_drawGroundPattern_ = 0;
    mapchipGroundDataList_.Clear();
    for (MapchipRodovoviMatchData& type : apdat_->mapchipRodovoviMatchData_) {
        if (type.Check(MapchipRodovoviMatchData::FLAG_ALLGROUNDDATA)) mapchipGroundDataList_.Add(&type);
    }
}

void Map::GameStart() {
    const TournamentData* tournament = UserData::GetInstance().Get_matchTournamentData();
    CreateMap(tournament ? tournament->GetStadiumData() : AppData::GetInstance().stadiumData_[0]);
}

void Map::CreateMap(const StadiumData& stadiumData) {
    // A failure leaves no park at all, so that no match runs on the last one's.
    AppData& apdat = AppData::GetInstance();
    apdat.map_ = nullptr;
    auto park = std::make_unique<Map>();
    park->Init();
    TileMapFile::LoadPackaged([&] {
        park->LoadMap(stadiumData, TileMapFile::ReadPackaged(fmt::format("map0{}", stadiumData.fileNameId_)));
    });
    park->stadiumId_ = stadiumData.id_;
    apdat.map_ = std::move(park);
}

void Map::Init() {
    benchParam_ = {};
    benchAddressList_.Clear();
    scoreBoadWatch_spos_ = {};
}

void Map::LoadMap(const StadiumData& stadiumData, ByteView source) {
    // The whole file is read and checked before anything is replaced.
    TileMapFile file(source, apdat_->mapchipRodovoviMatchData_.Size());
    const Point home = ReadHomeBase(file);
    mapObjects_ = ReadObjects(file, home);

    MAPCHIP_FIELD_WNUM = file.Width();
    MAPCHIP_FIELD_HNUM = file.Height();
    COAT_BASEPOINT = home;
    apdat_->mapchipMatch_ = MakeTileGrid<MapchipMatch>(file.Width(), file.Height());
    benchAddressList_.Clear();
    for (const auto& [address, id] : file.Tiles()) {
        MapchipMatch& tile = GetMapchip(address);
        tile.SetDataId(id);
        tile.spos_ = TileScreenPosition(address);
        if (apdat_->mapchipRodovoviMatchData_[id].Check(MapchipRodovoviMatchData::FLAG_MAPCHIPDATA_BENCH)) {
            benchAddressList_.Add(address);
        }
    }

    SetBaseAddress(COAT_BASEPOINT, BASE_MAPCHIPNUM);
    scoreBoadWatch_spos_ = FindScoreboard(apdat_->mapchipMatch_);
    SetInfieldCircleDrawPattern(stadiumData.drawPattern_, stadiumData.groundPatternId_);
    SetBenchParam();
}

void Map::SetBenchParam() {
    // One bench begins at the tile of least x, the other at the tile of least y.
    Point first{INT_MAX, INT_MAX};
    Point second = first;
    for (const Point tile : benchAddressList_) {
        if (std::pair(tile.x, tile.y) < std::pair(first.x, first.y)) first = tile;
        if (std::pair(tile.y, tile.x) < std::pair(second.y, second.x)) second = tile;
    }
    benchParam_ = {benchAddressList_.Size() / 2, first.x, first.y, second.x, second.y};
}

Vector3D Map::GetBenchPos(int teamId) {
    Vector3D pos = GameCamera::ConvertAddressToGlobal(benchParam_[BENCHPARAM_B1_ADDRESS_X + 2 * teamId],
                                                      benchParam_[BENCHPARAM_B1_ADDRESS_Y + 2 * teamId]);
    pos.Add(BENCH_START_OFFSET[teamId]);
    return pos;
}

Vector3D Map::GetBenchPosCenter(int teamId) {
    Vector3D pos = GetBenchPos(teamId);
    (teamId == 0 ? pos.z_ : pos.x_) += BASE_MAPCHIPNUM * GameCamera::MAP_STEP_GW * BENCH_MIDDLE_PERCENT / 100;
    return pos;
}

}  // namespace game
