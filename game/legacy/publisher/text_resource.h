// Text resources of the publisher layer: files shipped with the game, named by their path without extension
// (for example "Config/HelpConfig").
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace legacy::publisher {

inline constexpr std::string_view ASSET_FOLDER = "Data/";

/// The resource's text, or nothing (with a log line) when the game ships no such file.
std::optional<std::string> LoadTextResource(std::string_view path);

}  // namespace legacy::publisher
