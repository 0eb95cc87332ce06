// Loads arbitrary tile maps into a game made from the shipped tables: the school's map when the first
// byte is even, a stadium's when it is odd.
#include <fmt/format.h>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "game/shell/my_config.h"
#include "game/state/tournaments/stadium_data.h"
#include "game/world/map.h"
#include "game/world/map_main.h"
#include "game/world/school/school_manager.h"
#include "game/world/tile_map_file.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_seeds.h"

using game::AppData;

namespace {

fuzz::Seeds PackagedMaps(AppData& apdat) {
    fuzz::Seeds seeds;
    const auto add = [&](uint8_t kind, const std::string& name) {
        framework::Bytes seed{kind};
        const framework::Bytes map = game::TileMapFile::ReadPackaged(name);
        seed.insert(seed.end(), map.begin(), map.end());
        seeds.push_back({name, seed});
    };
    add(0, game::MyConfig::DEBUG_MAPMAIN_FILENAME);
    for (const auto& stadium : apdat.stadiumData_) add(1, fmt::format("map0{}", stadium.fileNameId_));
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppData& apdat = fuzz::FuzzedGame::Get().Data();
    fuzz::WriteSeedsOnce([&] { return PackagedMaps(apdat); });
    if (size == 0) return 0;

    const framework::ByteView map(data + 1, size - 1);
    try {
        if (data[0] % 2 == 0) {
            // Facilities that the last map built would stand on this one.
            game::SchoolManager::GetInstance().tenantList_.Clear();
            apdat.mapMain_->LoadMap(map);
        } else {
            game::Map park;
            park.Init();
            park.LoadMap(apdat.stadiumData_[0], map);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
