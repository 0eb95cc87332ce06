// What every part of persio-services shares: its options, its database and its web server.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "services/database.h"

namespace httplib {
class Server;
}

namespace services {

struct HostOptions {
    /// The services answer this machine only.
    std::string address = "127.0.0.1";
    /// 0 lets the system choose a free port.
    int webPort = 0;
    int gamePort = 0;
    /// The login and game server writes one line per frame to standard error: peer, direction, opcode,
    /// length and whether the length travelled enciphered. Bodies are never written.
    bool traceFrames = false;
    /// Holds the database and the stored objects. Created when missing.
    std::filesystem::path dataDir;
};

class Host {
public:
    /// Opens the database in the data folder and binds the web port. Throws std::runtime_error when either
    /// fails.
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const HostOptions& Options() const { return options_; }
    const std::filesystem::path& DataDir() const { return options_.dataDir; }
    Database& Db() { return *db_; }
    /// Routes are added before Start.
    httplib::Server& Web() { return *web_; }
    /// The bound web port, also when 0 was asked for.
    int WebPort() const { return webPort_; }

    /// A part that serves a port of its own reports it here, so that the ready line names it.
    void SetGamePort(int port) { gamePort_ = port; }
    int GamePort() const { return gamePort_; }
    /// Called by Stop, last registered first: a part closes its sockets and joins its threads there.
    void OnStop(std::function<void()> stop) { stoppers_.push_back(std::move(stop)); }

    /// Starts every part of the modules table, then serves the web routes on a thread of their own.
    void Start();
    /// Stops the parts and the web server; safe to call twice.
    void Stop();

private:
    HostOptions options_;
    std::unique_ptr<Database> db_;
    std::unique_ptr<httplib::Server> web_;
    int webPort_ = 0;
    int gamePort_ = 0;
    std::thread webThread_;
    /// Set once the web server's loop has returned, however soon.
    std::atomic<bool> webEnded_ = false;
    std::vector<std::function<void()>> stoppers_;
    bool started_ = false;
};

}  // namespace services
