// The local object store: the saves that the game keeps in the cloud, one file per object under the data
// folder. A request names its bucket and object key and carries the temporary credentials that the game
// server handed out; the store answers only credentials of the right kind that have not expired, for an
// object named after the credentials' own role.
//
//   PUT /oss/BUCKET/KEY   with the credentials of an upload: stores the body, answers the Base64 MD5 digest
//   GET /oss/BUCKET/KEY   with the credentials of a download: answers the object
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace services {
class Host;
class Database;
}  // namespace services

namespace services::cloud {

/// The header names of the credentials.
constexpr const char* ACCESS_KEY_ID_HEADER = "X-Oss-Access-Key-Id";
constexpr const char* ACCESS_KEY_SECRET_HEADER = "X-Oss-Access-Key-Secret";
constexpr const char* SECURITY_TOKEN_HEADER = "X-Oss-Security-Token";
constexpr const char* ROUTE_PREFIX = "/oss/";

/// The kinds of credentials, as the game server issues them.
enum class AccessKind { Download = 1, Upload = 2 };

struct Credentials {
    std::string accessKeyId;
    std::string accessKeySecret;
    std::string token;
};

/// The role whose objects the credentials may reach, or nothing when they are unknown, wrong, expired or of
/// another kind. `now` is in seconds since 1970.
std::optional<int64_t> CheckCredentials(Database& db, const Credentials& credentials, AccessKind kind,
                                        int64_t now);

/// Whether `key` names a save of `roleId`: GAME_ROLE_slotNumN, all decimal.
bool IsRoleObject(const std::string& key, int64_t roleId);

/// Where an object lies, or nothing when the bucket or key is not a plain name.
std::optional<std::filesystem::path> ObjectPath(const std::filesystem::path& dataDir,
                                                const std::string& bucket, const std::string& key);

void StartObjectStore(Host& host);

}  // namespace services::cloud
