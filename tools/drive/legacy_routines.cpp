// `legacy NAME [ARGUMENT]`: runs a routine of the code that nothing in the game calls, on the game as it
// stands, and says what came of it. `ini FILE` writes a settings file and reads it back; `release` lets the
// publisher layer's hub give up its connection, status machine and event bus.
#include <nlohmann/json.hpp>

#include <string_view>

#include "game/legacy/publisher/globals_leftovers.h"
#include "game/legacy/publisher/ini_file_io.h"
#include "online/net/gs_net_manager.h"
#include "online/publisher/event_manager.h"
#include "platform/files.h"
#include "tools/drive/commands.h"

namespace drive {
namespace {

using legacy::publisher::IniFileIO;

constexpr std::string_view INI = "ini ";
constexpr std::string_view RELEASE = "release";
constexpr const char* LEAVE_MAIN_VIEW = "MainStatus:LeaveMainView";

void WriteAndReadIni(const std::string& file, Json& reply) {
    if (!IniFileIO::CreateFile(file)) throw CommandError("cannot create " + file);
    IniFileIO::Write("Net", "Port", 80);
    IniFileIO::Close();
    const auto bytes = platform::Files::Read(file);
    reply["file"] = bytes ? std::string(bytes->begin(), bytes->end()) : "";
    if (!IniFileIO::OpenFile(file, false)) throw CommandError("cannot open " + file + " again");
    reply["port"] = IniFileIO::ReadInt("NET", "PORT");
    IniFileIO::Close();
}

bool Connected(const online::publisher::Globals& hub) {
    return hub.MGSNetManager && hub.MGSNetManager->Connected();
}

void Release(Json& reply) {
    online::publisher::Globals& hub = online::publisher::Globals::Instance();
    reply["wasConnected"] = Connected(hub);
    int left = 0;
    auto leave = online::publisher::EventManager::Subscribe(LEAVE_MAIN_VIEW);
    leave->Handler([&left](const online::publisher::EventArguments&) { ++left; });
    legacy::publisher::GlobalsLeftovers::Release(hub);
    reply["connected"] = Connected(hub);
    reply["leftMainView"] = left;
}

}  // namespace

Task<> Legacy(Call& call) {
    const std::string& argument = call.Text();
    if (argument.starts_with(INI)) {
        WriteAndReadIni(argument.substr(INI.size()), call.reply);
    } else if (argument == RELEASE) {
        Release(call.reply);
    } else {
        throw CommandError("legacy runs: ini FILE, release");
    }
    co_await call.driver.Wait(1);
}

}  // namespace drive
