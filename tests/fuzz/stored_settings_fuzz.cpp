// Reads arbitrary stored settings the way a start reads them: the pending purchase orders of
// "PayStoreData", a text setting's file, the login settings of configure.set and the system save. The first
// byte names the file; the rest is its bytes. Login settings and a system save that read must write back
// into a file that reads the same.
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/base/exceptions.h"
#include "framework/io/record_store.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/pz_receiver.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "tests/fuzz/fuzz_game.h"
#include "tests/fuzz/fuzz_seeds.h"

namespace {

using framework::Bytes;
using fuzz::BytesOf;
using game::AppData;
using online::publisher::GameDefines;
using online::publisher::PZReceiver;

enum Stored : uint8_t { PAY_STORE, TEXT_SETTING, CONFIG_FILE, SYSTEM_SAVE, STORED };

Bytes Seed(Stored stored, const Bytes& body) {
    Bytes seed{stored};
    seed.insert(seed.end(), body.begin(), body.end());
    return seed;
}

fuzz::Seeds Files(AppData& apdat) {
    GameDefines::Reset();
    GameDefines::Setting_LoginName = "sato";
    GameDefines::Setting_LoginPass = "secret";
    GameDefines::WriteConfigFile();
    const Bytes config = platform::Files::Read(GameDefines::ConfigFilePath()).value_or(Bytes());
    return {{"pay-store",
             Seed(PAY_STORE, BytesOf("string:order-1\tpersio.coins.100\t2\t\tjp.persio\tTOKEN\tSIG\t\t1\t"
                                     "1234\t1\norder-2\tpersio.coins.550\t1\t\t\t\t\t\t0\t\t0"))},
            {"text-setting", Seed(TEXT_SETTING, BytesOf("strimg:ja"))},
            {"config-file", Seed(CONFIG_FILE, config)},
            {"system-save", Seed(SYSTEM_SAVE, apdat.sysSave_.ToByteArray())}};
}

void Fail(const std::string& what) {
    fmt::print(stderr, "{}\n", what);
    __builtin_trap();
}

/// The fields of the login settings, as one text.
std::string LoginSettings() {
    return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", GameDefines::Setting_IsAutoLogin,
                       GameDefines::Setting_IsGuest, GameDefines::Setting_LoginName,
                       GameDefines::Setting_LoginPass, GameDefines::Setting_LGServerID,
                       GameDefines::Setting_GameServerID, GameDefines::Setting_ScreenQuality,
                       GameDefines::Setting_Gravity, GameDefines::Setting_MusicVol,
                       GameDefines::Setting_SoundVol, GameDefines::Setting_Language,
                       GameDefines::Setting_SkipCopyCameraTrack, GameDefines::Setting_ShakeEnable,
                       GameDefines::Setting_ChattingAutoScroll);
}

void ReadConfigFile(const Bytes& bytes) {
    GameDefines::Reset();
    platform::Files::Write(GameDefines::ConfigFilePath(), bytes);
    GameDefines::ReadConfigFile();
    if (GameDefines::configFileWasDamaged) return;
    const std::string read = LoginSettings();
    GameDefines::WriteConfigFile();
    GameDefines::Reset();
    GameDefines::ReadConfigFile();
    if (GameDefines::configFileWasDamaged) Fail("the login settings that were read wrote a damaged file");
    if (LoginSettings() != read) Fail("the login settings read back as " + LoginSettings() + ", not " + read);
}

/// The start takes a failure to read the system save for damage and writes the defaults; anything but an
/// IOException ends the program.
void ReadSystemSave(AppData& apdat, const Bytes& bytes) {
    framework::RecordStore::WriteRecord(AppData::RS_SYSTEM, AppData::RSSYS_SYSSAVE, bytes);
    try {
        if (!apdat.LoadSystem()) return;
    } catch (const framework::IOException&) {
        return;
    }
    // The write puts the online service's own state in, so what it wrote is what must read back. A text
    // that holds U+FFFD, left by bytes that were neither UTF-8 nor whole Shift_JIS, is read back as
    // Shift_JIS by the encoding guess of every stored text, and so differs.
    if (!apdat.SaveSystem()) Fail("the system save that was read could not be written");
    const Bytes written = apdat.sysSave_.ToByteArray();
    apdat.LoadSystem();
    const Bytes replacement = BytesOf("\uFFFD");
    if (std::search(written.begin(), written.end(), replacement.begin(), replacement.end()) ==
            written.end() &&
        apdat.sysSave_.ToByteArray() != written)
        Fail("the system save reads back otherwise than it was written");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AppData& apdat = fuzz::FuzzedGame::Get().Data();
    fuzz::WriteSeedsOnce([&] { return Files(apdat); });
    if (size == 0) return 0;
    const Bytes body(data + 1, data + size);
    switch (static_cast<Stored>(data[0] % STORED)) {
        case PAY_STORE: PZReceiver::ReadPayStore(std::string(body.begin(), body.end())); break;
        case TEXT_SETTING: platform::Preferences::ParseString(body); break;
        case CONFIG_FILE: ReadConfigFile(body); break;
        case SYSTEM_SAVE: ReadSystemSave(apdat, body); break;
        case STORED: break;
    }
    return 0;
}
