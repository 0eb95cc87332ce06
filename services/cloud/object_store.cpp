/*
 * Serves save files over HTTP, with PUT writing one and GET reading it back. Both handlers first
 * go through Authorise, which turns the bucket and key into a path, looks the credentials up in
 * the database and checks that the key belongs to their role. A refusal sets the status there and
 * returns nothing, so the handler just leaves.
 */
#include "services/cloud/object_store.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <regex>

#include "framework/io/base64.h"
#include "platform/files.h"
#include "services/database.h"
#include "services/host.h"

namespace services::cloud {

namespace {

constexpr const char* OBJECT_FOLDER = "objects";
constexpr const char* OBJECT_ROUTE = "/oss/([^/]+)/([^/]+)";
// A whole save record store is about 2 MB.
constexpr size_t MAX_OBJECT_BYTES = 8 * 1024 * 1024;
// One letter or digit, then up to 127 more characters: 1 to 128 in all, with no slash.
constexpr const char* PLAIN_NAME = R"([A-Za-z0-9][A-Za-z0-9_.-]{0,127})";
// The second group is the role id; 19 digits are enough for the largest int64_t.
constexpr const char* ROLE_OBJECT = R"((\d{1,9})_(\d{1,19})_slotNum(\d{1,3}))";

// Gives 64 lower-case digits. The query compares them as text, so the stored digests must be
// written the same way.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0xA7 gives 'a' for 10, then '7'.
        hex += DIGITS[digest[i] >> 4];
        hex += DIGITS[digest[i] & 15];
    }
    return hex;
}

// The 16 digest bytes become 24 characters, padding included.
std::string Md5Base64(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    return framework::Base64::Encode(framework::ByteView(digest, length));
}

// Wall-clock time, since it is compared with expiry times stored in the database.
int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// A header that was not sent reads as an empty string, and CheckCredentials refuses an empty key
// id.
Credentials CredentialsOf(const httplib::Request& request) {
    return {request.get_header_value(ACCESS_KEY_ID_HEADER),
            request.get_header_value(ACCESS_KEY_SECRET_HEADER),
            request.get_header_value(SECURITY_TOKEN_HEADER)};
}

/// The object of a request that its credentials may reach, or nothing after answering the refusal.
std::optional<std::filesystem::path> Authorise(Host& host, const httplib::Request& request,
                                               httplib::Response& response, AccessKind kind) {
    const std::string bucket = request.matches[1];
    const std::string key = request.matches[2];
    // The name is checked before the database is asked, so a malformed one gets 400 whatever the
    // credentials; bad credentials or another role's key get 403.
    const auto path = ObjectPath(host.DataDir(), bucket, key);
    if (!path) {
        response.status = 400;
        return std::nullopt;
    }
    const auto role = CheckCredentials(host.Db(), CredentialsOf(request), kind, Now());
    if (!role || !IsRoleObject(key, *role)) {
        response.status = 403;
        return std::nullopt;
    }
    return path;
}

}  // namespace

std::optional<int64_t> CheckCredentials(Database& db, const Credentials& credentials, AccessKind kind,
                                        int64_t now) {
    if (credentials.accessKeyId.empty()) return std::nullopt;
    try {
        // The table holds digests, so the secret and token are hashed before the comparison.
        // Expiry is strict: a row with expires 1000 matches at 999 but no longer at 1000.
        const auto rows = db.Query(
            "SELECT role_id FROM oss_credentials WHERE access_key_id = ?1 AND secret_digest = ?2 "
            "AND token_digest = ?3 AND kind = ?4 AND expires > ?5",
            {credentials.accessKeyId, Sha256Hex(credentials.accessKeySecret), Sha256Hex(credentials.token),
             static_cast<int64_t>(kind), now});
        if (rows.empty()) return std::nullopt;
        return AsInteger(rows.front().front());
    } catch (const std::runtime_error&) {
        // Before the game server has made its tables there are no credentials.
        return std::nullopt;
    }
}

bool IsRoleObject(const std::string& key, int64_t roleId) {
    std::smatch parts;
    // Comparing text rather than numbers rules out leading zeros: for role 42, "1_42_slotNum3"
    // matches and "1_042_slotNum3" does not.
    return std::regex_match(key, parts, std::regex(ROLE_OBJECT)) && parts[2].str() == std::to_string(roleId);
}

std::optional<std::filesystem::path> ObjectPath(const std::filesystem::path& dataDir,
                                                const std::string& bucket, const std::string& key) {
    const std::regex plain(PLAIN_NAME);
    if (!std::regex_match(bucket, plain) || !std::regex_match(key, plain)) return std::nullopt;
    // The pattern allows dots after the first character, so "a..b" would pass it; it is refused
    // here.
    if (key.find("..") != std::string::npos) return std::nullopt;
    return dataDir / OBJECT_FOLDER / bucket / key;
}

// The handlers keep a reference to the host, so it must live as long as its web server can call
// them.
void StartObjectStore(Host& host) {
    host.Web().Put(OBJECT_ROUTE, [&host](const httplib::Request& request, httplib::Response& response) {
        const auto path = Authorise(host, request, response, AccessKind::Upload);
        if (!path) return;
        // A body of exactly 8388608 bytes is still accepted.
        if (request.body.size() > MAX_OBJECT_BYTES) {
            response.status = 413;
            return;
        }
        try {
            const auto* bytes = reinterpret_cast<const uint8_t*>(request.body.data());
            platform::Files::Write(path->string(), framework::ByteView(bytes, request.body.size()));
        } catch (const platform::FileError&) {
            response.status = 500;
            return;
        }
        // The digest lets the sender check that the body arrived unchanged.
        response.set_content(Md5Base64(request.body), "text/plain");
    });
    host.Web().Get(OBJECT_ROUTE, [&host](const httplib::Request& request, httplib::Response& response) {
        const auto path = Authorise(host, request, response, AccessKind::Download);
        if (!path) return;
        // No bytes means 404, which is the usual answer for a role that has not saved yet.
        const auto bytes = platform::Files::Read(path->string());
        if (!bytes) {
            response.status = 404;
            return;
        }
        response.set_content(std::string(bytes->begin(), bytes->end()), "application/octet-stream");
    });
}

}  // namespace services::cloud
