#include "game/legacy/publisher/plain_log.h"

#include <mutex>

namespace legacy::publisher {
namespace {

std::mutex captureLock;
std::vector<std::string>* captured = nullptr;

}  // namespace

void PlainLog(std::string_view text) {
    const std::lock_guard lock(captureLock);
    if (captured) captured->emplace_back(text);
}

PlainLogCapture::PlainLogCapture() {
    const std::lock_guard lock(captureLock);
    captured = new std::vector<std::string>();
}

PlainLogCapture::~PlainLogCapture() {
    const std::lock_guard lock(captureLock);
    delete captured;
    captured = nullptr;
}

std::vector<std::string> PlainLogCapture::Lines() const {
    const std::lock_guard lock(captureLock);
    return captured ? *captured : std::vector<std::string>{};
}

}  // namespace legacy::publisher
