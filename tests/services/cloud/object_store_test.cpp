// The object store: credentials decide who may put and get which object.
#include "services/cloud/object_store.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>

#include "framework/io/base64.h"
#include "services/database.h"
#include "tests/support/services/running_services.h"

namespace services::cloud {
namespace {

constexpr int64_t ROLE = 1234;

// Two lowercase digits a byte, padded with zero, so the text has 64 characters. The store compares
// digests as text, so Issue must write them in exactly this form.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

class ObjectStore : public testing::Test {
protected:
    ObjectStore() {
        Database& db = services.host().Db();
        // The insert in Issue names no columns and relies on the order given here.
        db.Execute(
            "CREATE TABLE IF NOT EXISTS oss_credentials (access_key_id TEXT PRIMARY KEY, secret_digest TEXT "
            "NOT "
            "NULL, token_digest TEXT NOT NULL, kind INTEGER NOT NULL, role_id INTEGER NOT NULL, expires "
            "INTEGER "
            "NOT NULL)");
        Issue("UP", AccessKind::Upload, ROLE, 4102444800);
        Issue("DOWN", AccessKind::Download, ROLE, 4102444800);
        // Differs from UP in its id and expiry only, so a refusal of OLD is down to the expiry.
        Issue("OLD", AccessKind::Upload, ROLE, 1000);
    }

    // The table holds digests, while Keys sends the plain texts. Both build them from the id in
    // the same way: "UP" goes with "UP-secret" and "UP-token", and a change to one side must be
    // made to the other.
    void Issue(const std::string& id, AccessKind kind, int64_t role, int64_t expires) {
        services.host().Db().Execute("INSERT INTO oss_credentials VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                                     {id, Sha256Hex(id + "-secret"), Sha256Hex(id + "-token"),
                                      static_cast<int64_t>(kind), role, expires});
    }
    // An empty secret stands for the right one, so this helper cannot send an empty secret.
    static httplib::Headers Keys(const std::string& id, const std::string& secret = "") {
        return {{ACCESS_KEY_ID_HEADER, id},
                {ACCESS_KEY_SECRET_HEADER, secret.empty() ? id + "-secret" : secret},
                {SECURITY_TOKEN_HEADER, id + "-token"}};
    }
    // Gives 0 when no reply came at all, which matches no HTTP status. Only a 200 replaces
    // lastDigest; after a refusal it still holds the digest of the upload before.
    int Put(const std::string& path, const httplib::Headers& keys, const std::string& body = "save") {
        const auto reply = client.Put(path, keys, body, "application/octet-stream");
        if (reply && reply->status == 200) lastDigest = reply->body;
        return reply ? reply->status : 0;
    }

    // Must stay ahead of the client, whose initializer asks the running services for their port.
    RunningServices services;
    httplib::Client client{"127.0.0.1", services.WebPort()};
    std::string lastDigest;
};

TEST_F(ObjectStore, KeepsAnUploadAndHandsItBackForADownload) {
    // The length is passed because the bytes contain a zero, at which a plain C string would end.
    const std::string bytes("save0\x02\xFF\x00tail", 11);
    ASSERT_EQ(Put("/oss/persio-saves/107_1234_slotNum1", Keys("UP"), bytes), 200);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    // The reply to an upload is the Base64 form of the 16 raw MD5 bytes, not of their hex text.
    EXPECT_EQ(lastDigest, framework::Base64::Encode(framework::ByteView(digest, length)));

    const auto reply = client.Get("/oss/persio-saves/107_1234_slotNum1", Keys("DOWN"));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, bytes);
    // Nothing was put under this name: good credentials get a 404 for it, not a 403.
    EXPECT_EQ(client.Get("/oss/persio-saves/107_1234_slotNum2", Keys("DOWN"))->status, 404);
}

// Each row departs from the good upload of the test above in one respect. The role is the second
// number of the object's name, so 107_999 is refused to credentials issued for 1234. Paths that
// climb out of the folder get 400 even with good credentials.
TEST_F(ObjectStore, RefusesWrongExpiredOrForeignCredentials) {
    const struct {
        const char* what;
        std::string path;
        httplib::Headers keys;
        int status;
    } cases[] = {
        {"a wrong secret", "/oss/persio-saves/107_1234_slotNum1", Keys("UP", "guess"), 403},
        {"no credentials", "/oss/persio-saves/107_1234_slotNum1", {}, 403},
        {"download credentials", "/oss/persio-saves/107_1234_slotNum1", Keys("DOWN"), 403},
        {"expired credentials", "/oss/persio-saves/107_1234_slotNum1", Keys("OLD"), 403},
        {"another role's object", "/oss/persio-saves/107_999_slotNum1", Keys("UP"), 403},
        {"an object that is no save", "/oss/persio-saves/configure.set", Keys("UP"), 403},
        {"a name that leaves the folder", "/oss/persio-saves/..", Keys("UP"), 400},
        {"a bucket that leaves the folder", "/oss/../107_1234_slotNum1", Keys("UP"), 400},
    };
    for (const auto& c : cases) EXPECT_EQ(Put(c.path, c.keys), c.status) << c.what;
    // A refused body must not reach the disk either; the status alone would not show that.
    EXPECT_FALSE(
        std::filesystem::exists(services.DataDir() / "objects" / "persio-saves" / "107_1234_slotNum1"));
}

}  // namespace
}  // namespace services::cloud
