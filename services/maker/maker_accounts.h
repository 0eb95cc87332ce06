// The maker's login, clock, counter and push-registration scripts, and the users they know.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/vector.h"

namespace services {

class Database;
class Host;

void StartMakerAccounts(Host& host);

struct MakerUser {
    std::string userId;
    int64_t friendId = 0;
};

/// The users that the login has given ids, with what they counted.
class MakerAccounts {
public:
    /// At most nine digits, never starting with 0.
    static constexpr int64_t FRIEND_ID_MIN = 100000000;
    static constexpr int64_t FRIEND_ID_MAX = 999999999;

    explicit MakerAccounts(Database& db);

    /// The user of `userId`; a new one when it is empty or unknown.
    MakerUser Login(const std::string& userId, const std::string& country, const std::string& package);
    std::optional<MakerUser> Find(const std::string& userId);
    std::optional<MakerUser> FindByFriendId(int64_t friendId);

    /// Adds each "name+n" or "name-n" of `values` to the package's (or, with a user, that user's) counts.
    /// Throws MakerRefusal on text outside that form, before anything is counted.
    void Count(const std::string& package, const std::optional<std::string>& userId,
               const std::string& values);
    /// The package's count of `name` (or the user's); 0 when never counted.
    int64_t CountOf(const std::string& package, const std::optional<std::string>& userId,
                    const std::string& name);
    /// Every counter batch as received, oldest first.
    framework::Vector<std::string> CounterBatches();

    void RegisterPush(int64_t friendId, const std::string& gcmId);
    /// The version that the login reports as the latest; 0 reports none.
    int LatestVersion();

private:
    Database& db_;
};

}  // namespace services
