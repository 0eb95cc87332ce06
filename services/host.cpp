#include "services/host.h"

#include <httplib.h>
#include <sys/socket.h>

#include <stdexcept>

#include "services/modules.h"

namespace services {

namespace {

/// A port that a stopped run left in its closing states can be bound again at once, while one that a live
/// run listens on stays refused: address reuse without port sharing.
void ReuseAddress(socket_t sock) {
    const int on = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

Host::Host(HostOptions options) : options_(std::move(options)), web_(std::make_unique<httplib::Server>()) {
    std::filesystem::create_directories(options_.dataDir);
    web_->set_socket_options(ReuseAddress);
    db_ = std::make_unique<Database>(options_.dataDir / "services.sqlite");
    gamePort_ = options_.gamePort;
    webPort_ = options_.webPort == 0
                   ? web_->bind_to_any_port(options_.address)
                   : (web_->bind_to_port(options_.address, options_.webPort) ? options_.webPort : -1);
    if (webPort_ <= 0) {
        throw std::runtime_error("cannot serve the web port " + std::to_string(options_.webPort) + " on " +
                                 options_.address + ": is another program using it?");
    }
}

Host::~Host() {
    Stop();
}

void Host::Start() {
    started_ = true;
    for (const Module& module : Modules()) module.start(*this);
    webEnded_ = false;
    webThread_ = std::thread([this] {
        web_->listen_after_bind();
        webEnded_ = true;
    });
    // A stop before the server's loop has begun would be lost, and the loop would then never end.
    while (!web_->is_running() && !webEnded_) std::this_thread::yield();
}

void Host::Stop() {
    if (!started_) return;
    started_ = false;
    for (auto stop = stoppers_.rbegin(); stop != stoppers_.rend(); ++stop) (*stop)();
    stoppers_.clear();
    web_->stop();
    if (webThread_.joinable()) webThread_.join();
}

}  // namespace services
