/*
 * Sends a save to the upload script piece by piece, as a game would, and reads it back by the code
 * the upload was given. An info piece opens an upload, and the save pieces with the same date
 * follow it in order of their index. The code comes from the support list, and loading by it
 * treats the pieces as one run of bytes.
 */
#include "services/social/save_transfer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include "tests/support/services/running_services.h"

namespace services {

namespace {

constexpr const char* SCRIPT = "/Rb3wQm9x/gm25/save.php?&pid=25&ver=100";

// Appends the four bytes of the end mark, highest first; a body without them is refused.
std::string Marked(const std::string& body) {
    std::string marked = body;
    for (const int shift : {24, 16, 8, 0})
        marked += static_cast<char>(SaveUploads::POST_END_MARK >> shift & 0xFF);
    return marked;
}

class SaveScript : public testing::Test {
protected:
    std::string Post(const std::string& query, const std::string& body) {
        const auto reply = client.Post(std::string(SCRIPT) + query, body, "application/octet-stream");
        return reply ? reply->body : "no reply";
    }
    std::string Get(const std::string& query) {
        const auto reply = client.Get(std::string(SCRIPT) + query);
        return reply ? reply->body : "no reply";
    }
    /// The code of the newest upload, as support staff read it from their list.
    std::string NewestCode() {
        // The newest upload is on the first line, and its code ends at the first tab.
        const auto reply = client.Get("/support/saves");
        return reply ? reply->body.substr(0, reply->body.find('\t')) : "";
    }

    // Declared before the client, which needs its port.
    RunningServices services;
    httplib::Client client{"127.0.0.1", services.WebPort()};
};

}  // namespace

TEST_F(SaveScript, GivesAnUploadACodeThatBringsItsPiecesBack) {
    const std::string session = "&date=(2026.12.28_21.05.07)&uid=";
    EXPECT_EQ(Post("&file=info&index=0" + session, Marked("dev=x\nerr=save1")), "OK\n");
    EXPECT_EQ(Post("&file=save&index=0" + session, Marked("save0")), "OK\n");
    EXPECT_EQ(Post("&file=save&index=1" + session, Marked("AB")), "OK\n");
    // A piece sent again after a lost reply replaces itself.
    EXPECT_EQ(Post("&file=save&index=1" + session, Marked("CD")), "OK\n");
    const std::string code = NewestCode();
    ASSERT_EQ(code.size(), SaveUploads::CODE_LENGTH);

    const std::string load = "&load=" + code + ".bin";
    // "save0" and "CD" make 5 + 2 = 7 bytes; the info piece is not counted.
    EXPECT_EQ(Get(load + "&size=1"), "7");
    EXPECT_EQ(Get(load + "&pos=0&len=5"), "save0");
    EXPECT_EQ(Get(load + "&pos=5&len=2"), "CD");
    // 5 + 3 = 8 goes past the 7 bytes, and the script refuses rather than send a shorter piece.
    EXPECT_EQ(Get(load + "&pos=5&len=3"), "NG");
}

TEST_F(SaveScript, RefusesWhatItCannotPlace) {
    const std::string session = "&date=(2026.12.28_21.05.08)&uid=";
    // No info piece has opened this upload yet.
    EXPECT_EQ(Post("&file=save&index=0" + session, Marked("orphan")), "NG");
    EXPECT_EQ(Post("&file=info&index=0" + session, "no end mark"), "NG");
    EXPECT_EQ(Post("&file=info&index=0" + session, Marked("dev=x")), "OK\n");
    // Index 1 comes before any index 0.
    EXPECT_EQ(Post("&file=save&index=1" + session, Marked("gap")), "NG");
    EXPECT_EQ(Post("&file=../../x&index=0" + session, Marked("x")), "NG");
}

TEST_F(SaveScript, AnswersOnlyCodesOfLettersAndDigits) {
    // A well-formed code that belongs to no upload has size 0, which differs from the NG for a
    // malformed one.
    EXPECT_EQ(Get("&load=UNKNOWN1.bin&size=1"), "0");
    EXPECT_EQ(Get("&load=save.bin&size=1"), "0");
    // Slashes, a quote with spaces, a missing ".bin" and a code that is too long.
    for (const char* load :
         {"..%2F..%2Fetc%2Fpasswd.bin", "a%27%20OR%201%3D1.bin", "ABC", "TOOLONGCODE123.bin"}) {
        EXPECT_EQ(Get(std::string("&load=") + load + "&size=1"), "NG") << load;
    }
}

}  // namespace services
