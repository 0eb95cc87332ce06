// Opens arbitrary resource packs and reads every entry they list.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "framework/io/jar_inflater.h"
#include "platform/assets.h"
#include "platform/files.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

/// The smaller of the shipped packs.
fuzz::Seeds ShippedPacks() {
    // A pack of exactly this size still counts. Small seeds keep each run short and give mutations
    // a better chance of hitting the pack's structure.
    constexpr int64_t LARGEST = 64 * 1024;
    fuzz::Seeds seeds;
    const std::string folder = platform::Assets::GetFolder() + "/Data";
    for (const std::string& name : platform::Files::List(folder)) {
        const std::string path = folder + "/" + name;
        if (name.ends_with(".dat") && platform::Files::GetSize(path) <= LARGEST)
            seeds.push_back({name, *platform::Files::Read(path)});
    }
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteSeedsOnce(ShippedPacks);
    try {
        const framework::JarInflater pack(framework::Bytes(data, data + size));
        // Each listed name is asked for in three ways: size, stream and whole data. The stream may
        // be null even for a listed name, hence the test. An exception at one entry skips the rest
        // of the pack.
        for (const std::string& name : pack.GetFiles()) {
            pack.GetSize(name);
            if (const auto stream = pack.GetInputStream(name)) stream->Available();
            pack.GetData(name);
        }
    } catch (const std::exception&) {
    }
    return 0;
}
