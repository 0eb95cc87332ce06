/*
 * Plays several players against the friend scripts over HTTP, from the first search to the end of
 * a friendship, with the limit of five and the ids that find no one. NewUser logs a player in once
 * and registers the nickname; from then on Call takes the player's two ids and makes a new client
 * for each request. A refusal arrives as an exception, and Call leaves its code and text in
 * `refusal` for RefusalOf and the tests to read. Each test has its own server, so the players of
 * one are unknown to the next.
 */
#include "services/social/friend_service.h"

#include <gtest/gtest.h>

#include "framework/base/j_string.h"
#include "framework/online/orvane_base.h"
#include "tests/support/framework/test_service.h"
#include "tests/support/services/running_services.h"

namespace services {
namespace {

using framework::OrvaneBase;
using framework::TestService;

// What is left of a player between calls: `userId` says who is calling, and `friendId` is what
// others search for.
struct User {
    std::string userId;
    std::string friendId;
};

/// Players of the game on this machine, each logged in once, who then call the friend scripts as the
/// game's client does: scrambled, with the user id, answered in the maker's framing.
class FriendScripts : public testing::Test {
protected:
    OrvaneBase::Settings Local() const {
        OrvaneBase::Settings settings;
        settings.host = "http://127.0.0.1:" + std::to_string(server.WebPort()) + "/";
        settings.appliVersion = 100;
        return settings;
    }

    User NewUser(const std::string& nickname, int minutes) {
        TestService client(Local());
        EXPECT_TRUE(client.ConnectLogin(true, false));
        const User user{client.GetUserId(), client.GetFriendId()};
        // The name goes out with a backspace character at its end, which does not come back: a
        // search shows "Aki" alone. The minutes return as the fourth field.
        Call(user, "friend/regist_friend.php" + OrvaneBase::MakeQuery("name", nickname + "\b") +
                       OrvaneBase::MakeQuery("m", std::to_string(minutes)));
        return user;
    }

    /// The reply's body; throws with the script's refusal, whose code and message `refusal` then holds.
    std::string Call(const User& user, const std::string& cgi) {
        TestService client(Local());
        client.PretendLogin(user.userId, user.friendId);
        try {
            // Connect is static and names no client, so the client for this user is made and
            // logged in just before it.
            const auto body = OrvaneBase::Connect(cgi);
            // A script may succeed without a body; callers see that as an empty string.
            return body ? framework::JString::New(*body) : "";
        } catch (...) {
            // Read here because the code and text belong to `client`, which is gone once the
            // exception leaves this method.
            refusal = {client.GetLastErrorCode(), client.GetLastErrorText()};
            throw;
        }
    }
    std::string About(const User& caller, const std::string& script, const User& other) {
        return Call(caller, "friend/" + script + OrvaneBase::MakeQuery("friendid", other.friendId) +
                                OrvaneBase::MakeQuery("max", "5"));
    }
    int RefusalOf(const User& caller, const std::string& script, const std::string& friendId) {
        // Clears the last refusal, so that a call that wrongly succeeds returns 0 and not an old
        // code.
        refusal = {};
        EXPECT_ANY_THROW(Call(caller, "friend/" + script + OrvaneBase::MakeQuery("friendid", friendId)))
            << script << " " << friendId;
        return refusal.code;
    }

    struct Refusal {
        int code = 0;
        std::string message;
    } refusal;
    RunningServices server;
};

TEST_F(FriendScripts, CarryARequestFromSearchToFriendship) {
    const User aki = NewUser("Aki", 125);
    const User bo = NewUser("ボー", 40);

    const std::string found =
        Call(aki, "friend/friend_search.php" + OrvaneBase::MakeQuery("friendid", bo.friendId));
    // The name is percent-encoded UTF-8: the two triplets of bytes are the two letters of Bo's
    // nickname. The 40 is his minutes.
    EXPECT_TRUE(found.starts_with(bo.friendId + "|%E3%83%9C%E3%83%BC|1|40|")) << found;
    EXPECT_EQ(About(aki, "friend_apply.php", bo), "");
    EXPECT_EQ(RefusalOf(aki, "friend_apply.php", bo.friendId), FriendService::ERROR_FRIEND_ALREADY_APPLY);
    EXPECT_NE(refusal.message.find('&'), std::string::npos) << "a second line for the error form";

    const std::string waiting = Call(bo, "friend/friend_get.php");
    // Third field 1: a request waiting for an answer. After the approval below the same field
    // reads 3.
    EXPECT_TRUE(waiting.starts_with(aki.friendId + "|Aki|1|125|")) << waiting;
    EXPECT_EQ(Call(aki, "friend/friend_get.php"), "") << "a request sent is not listed for its sender";

    EXPECT_EQ(About(bo, "friend_approve.php", aki), "");
    // Approval by one side is enough: each now finds the other in the list, though Aki's was empty
    // before.
    EXPECT_NE(Call(aki, "friend/friend_get.php").find(bo.friendId + "|"), std::string::npos);
    EXPECT_NE(Call(bo, "friend/friend_get.php").find("|3|125|"), std::string::npos);
    EXPECT_EQ(RefusalOf(bo, "friend_approve.php", aki.friendId), FriendService::ERROR_FRIEND_ALREADY_FRIEND);

    // Refusing also ends a friendship that was already approved, and for both sides.
    EXPECT_EQ(About(bo, "friend_refuse.php", aki), "");
    EXPECT_EQ(Call(aki, "friend/friend_get.php"), "");
    EXPECT_EQ(Call(bo, "friend/friend_get.php"), "");
}

TEST_F(FriendScripts, KeepEveryoneToFiveFriends) {
    const User host = NewUser("Host", 0);
    // Each guest applies and is approved at once, so the host's list is full when the loop ends.
    for (int i = 0; i < FriendService::FRIEND_LIMIT; ++i) {
        const User guest = NewUser("G" + std::to_string(i), i);
        About(guest, "friend_apply.php", host);
        About(host, "friend_approve.php", guest);
    }
    const User late = NewUser("Late", 0);
    // The code tells whose list is full: the other player's for the late one, the caller's own for
    // the host.
    EXPECT_EQ(RefusalOf(late, "friend_apply.php", host.friendId), FriendService::ERROR_FRIEND_APPLY_FULL);
    EXPECT_EQ(RefusalOf(host, "friend_apply.php", late.friendId), FriendService::ERROR_FRIEND_FULL);
    // A client that asks for more room than five still gets five.
    EXPECT_ANY_THROW(Call(late, "friend/friend_apply.php" + OrvaneBase::MakeQuery("friendid", host.friendId) +
                                    OrvaneBase::MakeQuery("max", "50")));
}

TEST_F(FriendScripts, FindNoOneByAnythingButANineDigitIdOfSomeoneElse) {
    const User aki = NewUser("Aki", 0);
    // In turn: the caller's own id, one that nobody has, one that is not digits, one with ten
    // digits and an empty one. All give the same code; only the message sets the first apart, as
    // checked below.
    for (const std::string& id : {aki.friendId, std::string("999999999"), std::string("1 OR 1=1"),
                                  std::string("1234567890"), std::string("")}) {
        EXPECT_EQ(RefusalOf(aki, "friend_search.php", id), FriendService::ERROR_FRIEND_SEARCH_NOT_FOUND)
            << id;
    }
    EXPECT_ANY_THROW(Call(User{"nobody", "1"}, "friend/friend_get.php")) << "an unknown user id";
    // One's own id is there, but it is no one to befriend: the player is told that it is their own.
    const std::string notFound = FriendRefusalMessage(FriendService::ERROR_FRIEND_SEARCH_NOT_FOUND, false);
    for (const char* script : {"friend_search.php", "friend_apply.php"}) {
        // The code returned is of no interest here; the call is made for the message it leaves in
        // `refusal`.
        RefusalOf(aki, script, aki.friendId);
        EXPECT_EQ(refusal.message, "それはあなたのIDです") << script;
        RefusalOf(aki, script, "999999999");
        EXPECT_EQ(refusal.message, notFound) << script;
    }
    EXPECT_EQ(Call(aki, "friend/friend_random.php"), "") << "no one else has a nickname";
}

}  // namespace
}  // namespace services
