// persio-services: the local login, game, object and web servers that the game's online layer talks to.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "framework/online/orvane_base.h"
#include "platform/tcp_socket.h"
#include "services/host.h"

namespace {

/// The signals that stop the services: Ctrl+C and kill.
sigset_t StopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

void WaitForStopSignal() {
    const sigset_t signals = StopSignals();
    int received = 0;
    sigwait(&signals, &received);
}

/// The services answer this machine only: an IPv4 address of the loopback network, 127.0.0.0/8.
std::string IsLoopback(const std::string& address) {
    if (address.rfind("127.", 0) == 0 && platform::TcpSocket::IsAddress(address)) return "";
    return "the services answer only a loopback address such as 127.0.0.2, not " + address;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Persio's local services: login, game server, object store and web host.",
                         "persio-services");
    services::HostOptions options;
    commandLine.add_option("--data-dir", options.dataDir, "Folder of the database and the stored objects")
        ->required();
    commandLine.add_option("--web-port", options.webPort, "Port of the web host; 0 for any free one");
    commandLine.add_option("--game-port", options.gamePort,
                           "Port of the login and game server; 0 for any free one");
    commandLine
        .add_option("--address", options.address,
                    "The loopback address to answer on, so that runs side by side can each have the game "
                    "server's fixed port")
        ->check(IsLoopback);
    commandLine.add_flag("--trace-frames", options.traceFrames,
                         "Write a line per frame of the login and game server to standard error");
    std::string makerKey;
    commandLine.add_option(
        "--maker-key", makerKey,
        "Six hexadecimal digits that scramble the maker's queries; the game's MAKER_SCRAMBLE_KEY");
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before any thread starts, so that only sigwait sees them.
    const sigset_t signals = StopSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    try {
        if (!makerKey.empty())
            framework::OrvaneBase::SetScrambleKey(framework::OrvaneBase::ParseScrambleKey(makerKey));
        services::Host host(options);
        host.Start();
        // One line for whoever started us: where to connect.
        std::cout << "{\"web_port\": " << host.WebPort() << ", \"game_port\": " << host.GamePort() << "}"
                  << std::endl;
        WaitForStopSignal();
        host.Stop();
    } catch (const std::exception& error) {
        std::cerr << "persio-services: " << error.what() << "\n";
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
