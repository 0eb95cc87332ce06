// Seeds for a fuzz target, made from the shipped content. With PERSIO_FUZZ_SEEDS=DIR in the environment a
// target writes them into DIR at its first input, for a first run over an empty corpus.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/base/bytes.h"
#include "platform/files.h"

namespace fuzz {

using Seeds = std::vector<std::pair<std::string, framework::Bytes>>;

inline void WriteSeedsOnce(const std::function<Seeds()>& make) {
    static bool written = false;
    const char* folder = std::getenv("PERSIO_FUZZ_SEEDS");
    if (written || !folder) return;
    written = true;
    for (const auto& [name, bytes] : make()) platform::Files::Write(std::string(folder) + "/" + name, bytes);
}

inline framework::Bytes BytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace fuzz
