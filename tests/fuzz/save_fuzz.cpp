// Loads arbitrary saves into a game made from the shipped tables, and saves what loaded. The first byte
// names a block of a genuine save that the rest of the input replaces; past the last block, the rest is
// the whole record.
#include <fmt/format.h>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/io/record_store.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_seeds.h"

using game::AppData;

namespace {

const framework::Property& GenuineSave(AppData& apdat) {
    static const framework::Property save = [&] {
        apdat.SaveGame(false);
        return apdat.Save();
    }();
    return save;
}

fuzz::Seeds BlocksOf(const framework::Property& save) {
    fuzz::Seeds seeds{{"whole", framework::Bytes{AppData::SAVEB_END}}};
    const framework::Bytes whole = save.ToByteArray();
    seeds[0].second.insert(seeds[0].second.end(), whole.begin(), whole.end());
    for (int block = 0; block < AppData::SAVEB_END; ++block) {
        framework::Bytes seed{static_cast<uint8_t>(block)};
        const framework::Bytes& bytes = save.bins[block].value_or(framework::Bytes());
        seed.insert(seed.end(), bytes.begin(), bytes.end());
        seeds.push_back({fmt::format("block-{:02}", block), seed});
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppData& apdat = fuzz::FuzzedGame::Get().Data();
    const framework::Property& genuine = GenuineSave(apdat);
    fuzz::WriteSeedsOnce([&] { return BlocksOf(genuine); });
    if (size == 0) return 0;

    framework::Bytes record(data + 1, data + size);
    if (data[0] < AppData::SAVEB_END) {
        framework::Property save = genuine;
        save.bins[data[0]] = std::move(record);
        record = save.ToByteArray();
    }
    const int slot = fuzz::FuzzedGame::SLOT;
    framework::RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::PlaceOf(slot, false).record, record);
    try {
        apdat.LoadGame(slot, false);
    } catch (const std::exception&) {
        return 0;
    }
    // What loaded must save again.
    apdat.SaveGame(false);
    return 0;
}
