// Every shipped pack with its pictures damaged, as a disk or a download damages them: it loads, and a
// frame that draws all its animations and pictures ends, soon, without an exception.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "framework/graphics/seb.h"
#include "framework/io/asset_reader.h"
#include "framework/io/encrypter.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/resource_manager.h"
#include "game/shell/settings.h"
#include "platform/assets.h"
#include "platform/fault.h"
#include "tests/support/framework/gl_screen.h"

namespace game {
namespace {

using namespace framework;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG";
constexpr std::string_view DATA_CHUNK = "IDAT";

int BigEndian32(const Bytes& data, size_t at) {
    return data[at] << 24 | data[at + 1] << 16 | data[at + 2] << 8 | data[at + 3];
}

size_t Find(const Bytes& data, std::string_view what, size_t from) {
    const auto found =
        std::search(data.begin() + static_cast<std::ptrdiff_t>(from), data.end(), what.begin(), what.end(),
                    [](uint8_t a, char b) { return a == static_cast<uint8_t>(b); });
    return found == data.end() ? std::string::npos : static_cast<size_t>(found - data.begin());
}

/// Flips a byte of the compressed pixels of every picture in the pack, `place` of the way into the first
/// pixel chunk; answers with the number of pictures damaged.
int DamagePictures(Bytes& pack, double place) {
    int damaged = 0;
    for (size_t png = Find(pack, PNG_SIGNATURE, 0); png != std::string::npos;
         png = Find(pack, PNG_SIGNATURE, png + PNG_SIGNATURE.size())) {
        const size_t chunk = Find(pack, DATA_CHUNK, png);
        if (chunk == std::string::npos || chunk < 4) break;
        const int length = BigEndian32(pack, chunk - 4);
        if (length <= 0 || chunk + 4 + length > pack.size()) continue;
        pack[chunk + 4 + static_cast<size_t>(place * (length - 1))] ^= 0x55;
        ++damaged;
    }
    return damaged;
}

bool IsPackOfPictures(const Bytes& data) {
    if (Find(data, PNG_SIGNATURE, 0) == std::string::npos) return false;
    try {
        return JarInflater(Bytes(data)).Exist("img.inf");
    } catch (const std::exception&) {
        return false;
    }
}

/// The packs of the game's content that hold pictures, by file name, as the game reads them: deciphered,
/// but for the framework's own pack, which is kept in the clear.
std::vector<std::pair<std::string, Bytes>> ShippedPacks() {
    std::vector<std::pair<std::string, Bytes>> packs;
    for (const auto& file : std::filesystem::directory_iterator(platform::Assets::GetFolder() + "/Data")) {
        const std::string name = file.path().filename().string();
        if (!name.ends_with(".dat")) continue;
        for (const auto& data : {AssetReader::GetData(name), platform::Assets::Read("Data/" + name)}) {
            if (!data || !IsPackOfPictures(*data)) continue;
            packs.emplace_back(name, *data);
            break;
        }
    }
    std::ranges::sort(packs);
    return packs;
}

class DamagedPictures : public GlScreenTest {
protected:
    DamagedPictures() {
        Encrypter::SetEncryptionKey(Settings::RecordKey());
        AssetReader::SetSecurity({}, true);
    }
};

TEST_F(DamagedPictures, NoPackOfTheGameStopsAFrame) {
    using Clock = std::chrono::steady_clock;
    constexpr auto MOST_FOR_A_FRAME = std::chrono::seconds(10);
    const auto packs = ShippedPacks();
    ASSERT_GE(packs.size(), 20u) << "the game's packs are not where the test looks";
    for (const auto& [name, shipped] : packs) {
        for (const double place : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(name + " damaged at " + std::to_string(place));
            Bytes data = shipped;
            ASSERT_GT(DamagePictures(data, place), 0);
            ResourceManager pack;
            pack.packName_ = name;
            ASSERT_NO_THROW(pack.Load(data));
            const Clock::time_point begin = Clock::now();
            // Twice, as a picture that fails is asked for again in the next frame.
            for (int frame = 0; frame < 2; ++frame) {
                Paint([&](Graphics& g) {
                    for (const std::shared_ptr<Seb>& animation : pack.seb) {
                        if (!animation) continue;
                        for (int at = 0; at < animation->GetMaxFrame(); ++at) {
                            EXPECT_NO_THROW(animation->DrawFrame(g, SIZE / 2, SIZE / 2, pack.img, at));
                            // Figures draw each part from its animation's first line.
                            EXPECT_NO_THROW(animation->DrawFrame(g, SIZE / 2, SIZE / 2, pack.img, at, 0));
                        }
                    }
                    for (const std::shared_ptr<Image>& picture : pack.img) {
                        if (picture) EXPECT_NO_THROW(g.DrawImage(picture, 0, 0));
                    }
                });
            }
            EXPECT_LT(Clock::now() - begin, MOST_FOR_A_FRAME);
            platform::ClearFaults();
        }
    }
}

}  // namespace
}  // namespace game
