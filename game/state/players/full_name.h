// How a person's family and given names are written together.
#pragma once

#include <string>

namespace game {

/// Japanese writes a name in one piece, "山田太郎"; other languages, and Japanese between two Latin letters,
/// "Ozora Kyuji", put a space between the two.
std::string FullName(const std::string& family, const std::string& given);

}  // namespace game
