// The maker's house-advert line-up script, which hands out the newest advert list with its update token
// and the banners that the game's own pack lacks.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/base/bytes.h"

namespace services {

class Database;
class Host;

void StartMakerLineup(Host& host);

class MakerLineup {
public:
    explicit MakerLineup(Database& db);

    /// Makes `list` (a compressed list, as the game reads it) the newest, sent with `token`.
    void Publish(const framework::Bytes& list, const std::string& token);
    /// A banner named "gm", the product id, a suffix of letters, digits and "_", and ".png".
    void PublishBanner(const std::string& name, const framework::Bytes& image);
    static bool IsBannerName(const std::string& name);

    /// The newest list and its token, or nothing when the caller already has that token.
    std::optional<std::pair<framework::Bytes, std::string>> NewerThan(const std::string& token);
    std::optional<framework::Bytes> Banner(const std::string& name);

private:
    Database& db_;
};

}  // namespace services
