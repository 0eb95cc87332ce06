/*
 * Keeps nicknames, friend requests and friendships in three database tables and answers the
 * maker's friend scripts from them. A web request goes through Serve, then Caller turns its user
 * id into a friend id, the route's lambda reads the parameters and calls one FriendService method,
 * and the returned text leaves through ReplyOk. Refusals are thrown as FriendRefusal and turned
 * into a worded MakerRefusal in ServeFriend. A friendship is stored as two rows, one for each
 * direction, so checks and counts need to look at column a only.
 */
#include "services/social/friend_service.h"

#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <memory>

#include "services/database.h"
#include "services/host.h"
#include "services/maker/maker_accounts.h"
#include "services/maker/maker_request.h"

namespace services {

namespace {

// Ties a refusal code to its wording in both languages. The pointers refer to string literals, so
// nothing here is owned.
struct Message {
    int code;
    const char* japanese;
    const char* english;
};

// "&" starts the second line of the game's error form, <friend_max> is the limit and <0> the other player.
constexpr Message MESSAGES[] = {
    {FriendService::ERROR_FRIEND_FULL, "ﾌﾚﾝﾄﾞがいっぱいです&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます",
     "Your friend list is full.&You can have up to <friend_max> friends."},
    {FriendService::ERROR_FRIEND_APPLY_FULL,
     "<0>さんのﾌﾚﾝﾄﾞがいっぱいです&ﾌﾚﾝﾄﾞは<friend_max>人まで登録できます",
     "<0> has no room for more friends.&Everyone can have up to <friend_max> friends."},
    {FriendService::ERROR_FRIEND_ALREADY_APPLY, "<0>さんには申請済みです&承認されるまでお待ちください",
     "You have already sent <0> a request.&Please wait for approval."},
    {FriendService::ERROR_FRIEND_ALREADY_FRIEND, "<0>さんとはもうﾌﾚﾝﾄﾞです",
     "You and <0> are friends already."},
    {FriendService::ERROR_FRIEND_SEARCH_NOT_FOUND, "そのIDのユーザーは見つかりません",
     "No player has that ID."},
    {FriendService::ERROR_FRIEND_FAILE_APPROBE, "承認できませんでした&申請が取り下げられています",
     "The request could not be approved.&It may have been withdrawn."},
    {FriendService::ERROR_FRIEND_CONNECTION, "通信できませんでした。時間をおいて挑戦して下さい。",
     "Transmission failed. Check your settings and try again later."},
};

// Run whenever a FriendService is constructed; tables that exist are left as they are. The UNIQUE
// pairs stop a request or a link from being stored twice, the row ids give List its order, and an
// empty name marks a user without a nickname.
const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS friend_users (friend_id INTEGER PRIMARY KEY, name TEXT NOT NULL DEFAULT '', "
    "minutes INTEGER NOT NULL DEFAULT 0, updated INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS friend_requests (id INTEGER PRIMARY KEY, from_id INTEGER NOT NULL, "
    "to_id INTEGER NOT NULL, UNIQUE (from_id, to_id))",
    "CREATE TABLE IF NOT EXISTS friend_links (id INTEGER PRIMARY KEY, a INTEGER NOT NULL, "
    "b INTEGER NOT NULL, UNIQUE (a, b))",
};

// Encodes each byte that is not an ASCII letter or digit, so a nickname cannot bring in the "|"
// and "," that separate fields and records: "a|b" becomes "a%7Cb". The cast keeps bytes above
// 0x7F, negative where char is signed, at two hexadecimal digits.
std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace

// A code without an entry gets the connection message. The recursion ends after one step only
// because ERROR_FRIEND_CONNECTION is in the table; without that entry it would not end.
std::string FriendRefusalMessage(int code, bool english) {
    for (const Message& message : MESSAGES) {
        if (message.code == code) return english ? message.english : message.japanese;
    }
    return FriendRefusalMessage(FriendService::ERROR_FRIEND_CONNECTION, english);
}

// The flag must be looked at before the code, because an own id carries the same code as an id
// that was not found.
std::string FriendRefusalMessage(const FriendRefusal& refusal, bool english) {
    if (refusal.ownId) return english ? "That is your own ID." : "それはあなたのIDです";
    return FriendRefusalMessage(refusal.code, english);
}

FriendService::FriendService(Database& db) : db_(db) {
    for (const char* statement : SCHEMA) db_.Execute(statement);
}

// A row alone is not enough: Register can create one from play minutes only, and its name stays
// empty until a nickname arrives.
bool FriendService::Exists(int64_t id) {
    return db_.QueryValue("SELECT 1 FROM friend_users WHERE friend_id = ?1 AND name <> ''", {id}).has_value();
}

// One direction is enough to ask for, since BecomeFriends writes both rows and Refuse deletes
// both.
bool FriendService::AreFriends(int64_t a, int64_t b) {
    return db_.QueryValue("SELECT 1 FROM friend_links WHERE a = ?1 AND b = ?2", {a, b}).has_value();
}

// Directional, unlike a friendship: a request from 1 to 2 is not found when asked as from 2 to 1.
bool FriendService::HasRequest(int64_t from, int64_t to) {
    return db_.QueryValue("SELECT 1 FROM friend_requests WHERE from_id = ?1 AND to_id = ?2", {from, to})
        .has_value();
}

// Pending requests do not count. The result can be dereferenced unchecked because count(*) yields
// a row even when nothing matches.
int64_t FriendService::FriendCount(int64_t id) {
    return AsInteger(*db_.QueryValue("SELECT count(*) FROM friend_links WHERE a = ?1", {id}));
}

void FriendService::RequireRegistered(int64_t me) {
    if (!Exists(me)) throw FriendRefusal{ERROR_FRIEND_CONNECTION};
}

// Empty when the id has no row. The state comes from the caller and is not stored: id 12, name
// "Al", state 3, 90 minutes and time 1000 give "12|Al|3|90|1000".
std::string FriendService::Record(int64_t id, int state) {
    const auto rows = db_.Query("SELECT name, minutes, updated FROM friend_users WHERE friend_id = ?1", {id});
    if (rows.empty()) return "";
    return fmt::format("{}|{}|{}|{}|{}", id, PercentEncoded(AsText(rows[0][0])), state, AsInteger(rows[0][1]),
                       AsInteger(rows[0][2]));
}

// Both values are checked before anything is written, so a bad one changes nothing. An absent
// value keeps the stored one, and since an empty name is refused, a nickname can be replaced but
// not removed. The name limit counts bytes, not characters.
void FriendService::Register(int64_t me, const std::optional<std::string>& name,
                             std::optional<int64_t> minutes) {
    if (name && (name->empty() || name->size() > NAME_MAX_BYTES))
        throw FriendRefusal{ERROR_FRIEND_CONNECTION};
    if (minutes && *minutes < 0) throw FriendRefusal{ERROR_FRIEND_CONNECTION};
    db_.Transaction([&] {
        // Gives the updates below a row to change; for a known user the insert is ignored and the
        // stored values stay.
        db_.Execute("INSERT OR IGNORE INTO friend_users (friend_id) VALUES (?1)", {me});
        if (name) db_.Execute("UPDATE friend_users SET name = ?1 WHERE friend_id = ?2", {*name, me});
        if (minutes) db_.Execute("UPDATE friend_users SET minutes = ?1 WHERE friend_id = ?2", {*minutes, me});
        // Runs even when neither value was given, so such a call still renews the time. strftime
        // yields text, which the column's INTEGER affinity stores as a number.
        db_.Execute("UPDATE friend_users SET updated = strftime('%s') WHERE friend_id = ?1", {me});
    });
}

// Friends come first, then incoming requests, each group in the order of its row ids. Requests
// that `me` has sent are not included.
std::string FriendService::List(int64_t me) {
    std::string list;
    const auto add = [&](int64_t id, int state) {
        const std::string record = Record(id, state);
        // Skipping before the separator is added keeps an id without a user row from leaving a
        // stray comma.
        if (record.empty()) return;
        list += (list.empty() ? "" : ",") + record;
    };
    for (const Row& row : db_.Query("SELECT b FROM friend_links WHERE a = ?1 ORDER BY id", {me})) {
        add(AsInteger(row[0]), STATE_FRIEND);
    }
    for (const Row& row :
         db_.Query("SELECT from_id FROM friend_requests WHERE to_id = ?1 ORDER BY id", {me})) {
        add(AsInteger(row[0]), STATE_APPLY);
    }
    return list;
}

std::string FriendService::Search(int64_t me, int64_t other) {
    RequireRegistered(me);
    if (other == me) throw FriendRefusal{ERROR_FRIEND_SEARCH_NOT_FOUND, true};
    if (!Exists(other)) throw FriendRefusal{ERROR_FRIEND_SEARCH_NOT_FOUND};
    // STATE_APPLY here only means "not a friend"; pending requests in either direction are not
    // looked up.
    return Record(other, AreFriends(me, other) ? STATE_FRIEND : STATE_APPLY);
}

// Call it inside a transaction, as Apply and Approve do: the two rows and the deletion belong
// together. Requests in both directions go, so none is left over once the two are friends.
void FriendService::BecomeFriends(int64_t a, int64_t b) {
    db_.Execute("INSERT OR IGNORE INTO friend_links (a, b) VALUES (?1, ?2)", {a, b});
    db_.Execute("INSERT OR IGNORE INTO friend_links (a, b) VALUES (?1, ?2)", {b, a});
    db_.Execute(
        "DELETE FROM friend_requests WHERE (from_id = ?1 AND to_id = ?2) OR (from_id = ?2 AND to_id = ?1)",
        {a, b});
}

void FriendService::Apply(int64_t me, int64_t other, int max) {
    // The client's number can only lower the limit: with FRIEND_LIMIT at 5, 3 stays 3, 99 becomes
    // 5, and 0 or less becomes 1.
    const int limit = std::clamp(max, 1, FRIEND_LIMIT);
    db_.Transaction([&] {
        // Every check comes before the first write, and their order decides which refusal a player
        // sees when several apply.
        RequireRegistered(me);
        if (other == me) throw FriendRefusal{ERROR_FRIEND_SEARCH_NOT_FOUND, true};
        if (!Exists(other)) throw FriendRefusal{ERROR_FRIEND_SEARCH_NOT_FOUND};
        if (AreFriends(me, other)) throw FriendRefusal{ERROR_FRIEND_ALREADY_FRIEND};
        if (HasRequest(me, other)) throw FriendRefusal{ERROR_FRIEND_ALREADY_APPLY};
        // Both sides need room already when asking, although a plain request does not add a
        // friendship yet.
        if (FriendCount(me) >= limit) throw FriendRefusal{ERROR_FRIEND_FULL};
        if (FriendCount(other) >= limit) throw FriendRefusal{ERROR_FRIEND_APPLY_FULL};
        // Two players who asked each other are friends at once.
        if (HasRequest(other, me)) return BecomeFriends(me, other);
        // HasRequest has ruled out the same pair above, so this plain INSERT does not run into the
        // UNIQUE rule.
        db_.Execute("INSERT INTO friend_requests (from_id, to_id) VALUES (?1, ?2)", {me, other});
    });
}

void FriendService::Approve(int64_t me, int64_t other, int max) {
    const int limit = std::clamp(max, 1, FRIEND_LIMIT);
    db_.Transaction([&] {
        RequireRegistered(me);
        if (AreFriends(me, other)) throw FriendRefusal{ERROR_FRIEND_ALREADY_FRIEND};
        // The request must run from the other player to `me`; one's own request cannot be approved
        // by oneself.
        if (!HasRequest(other, me)) throw FriendRefusal{ERROR_FRIEND_FAILE_APPROBE};
        // Room is checked again because either list may have filled up since the request was made.
        // A refusal here leaves the request waiting, so it can be approved later.
        if (FriendCount(me) >= limit) throw FriendRefusal{ERROR_FRIEND_FULL};
        if (FriendCount(other) >= limit) throw FriendRefusal{ERROR_FRIEND_APPLY_FULL};
        BecomeFriends(me, other);
    });
}

// One call serves both uses, as a DELETE that matches nothing does no harm; it also succeeds when
// there was neither request nor friendship. A request that `me` sent to the other player stays.
void FriendService::Refuse(int64_t me, int64_t other) {
    db_.Transaction([&] {
        RequireRegistered(me);
        db_.Execute("DELETE FROM friend_requests WHERE from_id = ?1 AND to_id = ?2", {other, me});
        // Both rows must go, or one player would still see the other as a friend.
        db_.Execute("DELETE FROM friend_links WHERE (a = ?1 AND b = ?2) OR (a = ?2 AND b = ?1)", {me, other});
    });
}

std::string FriendService::Random(int64_t me) {
    // The subqueries read NOT NULL columns; a single NULL among their results would make NOT IN
    // reject every candidate. `me` need not have a nickname here.
    const auto id = db_.QueryValue(
        "SELECT friend_id FROM friend_users WHERE name <> '' AND friend_id <> ?1 "
        "AND friend_id NOT IN (SELECT b FROM friend_links WHERE a = ?1) "
        "AND friend_id NOT IN (SELECT to_id FROM friend_requests WHERE from_id = ?1) "
        "AND friend_id NOT IN (SELECT from_id FROM friend_requests WHERE to_id = ?1) "
        "ORDER BY random() LIMIT 1",
        {me});
    return id ? Record(AsInteger(*id), STATE_APPLY) : "";
}

namespace {

constexpr size_t FRIEND_ID_MAX_DIGITS = 9;

/// A friend id as the game shows it: one to nine digits. Anything else names no one.
int64_t FriendIdParam(const MakerRequest& request) {
    // A missing parameter becomes empty text and is refused like a malformed one.
    const std::string text = request.Param("friendid").value_or("");
    const bool digits = !text.empty() && text.size() <= FRIEND_ID_MAX_DIGITS &&
                        std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) throw FriendRefusal{FriendService::ERROR_FRIEND_SEARCH_NOT_FOUND};
    // Nine digits reach 999999999 at most, so the conversion cannot overflow. Leading zeros are
    // dropped: "007" is 7.
    return std::stoll(text);
}

/// The friend id that the login gave the caller's user id.
int64_t Caller(MakerAccounts& accounts, const MakerRequest& request) {
    const auto user = accounts.Find(request.UserId());
    // Thrown as a MakerRefusal at once, so this text is the same whatever language the game asked
    // for.
    if (!user) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Please log in again."};
    return user->friendId;
}

/// Runs one friend script: the maker's request check and framing, with the friend refusals worded in the
/// language that the game asked for.
template <typename Script>
void ServeFriend(const httplib::Request& request, httplib::Response& response, Script&& script) {
    Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
        // The catch sits inside the callback so that Serve receives the refusal in the maker's own
        // form.
        try {
            script(maker, reply);
        } catch (const FriendRefusal& refusal) {
            // A request without "hl" counts as Japanese; any value other than "ja" selects
            // English.
            const bool english = maker.Param("hl").value_or("ja") != "ja";
            throw MakerRefusal{refusal.code, FriendRefusalMessage(refusal, english)};
        }
    });
}

}  // namespace

void StartFriendService(Host& host) {
    // Each handler holds copies of these pointers, which keeps both objects alive after this
    // function returns.
    const auto accounts = std::make_shared<MakerAccounts>(host.Db());
    const auto friends = std::make_shared<FriendService>(host.Db());
    httplib::Server& web = host.Web();
    const auto route = [&web, accounts, friends](const std::string& script, auto answer) {
        web.Get(MakerCgiRoute("friend/" + script),
                [accounts, friends, answer](const httplib::Request& request, httplib::Response& response) {
                    ServeFriend(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
                        // Caller is evaluated before the script's lambda runs, so an unknown user
                        // is refused before the friend id is looked at.
                        ReplyOk(reply, answer(*friends, Caller(*accounts, maker), maker));
                    });
                });
    };
    route("regist_friend.php", [](FriendService& service, int64_t me, const MakerRequest& maker) {
        std::optional<int64_t> minutes;
        // An absent "m" must stay empty rather than become 0, or a change of nickname alone would
        // reset the play minutes.
        if (maker.Param("m")) minutes = maker.Number("m", 0);
        service.Register(me, maker.Param("name"), minutes);
        return std::string();
    });
    route("friend_get.php",
          [](FriendService& service, int64_t me, const MakerRequest&) { return service.List(me); });
    route("friend_search.php", [](FriendService& service, int64_t me, const MakerRequest& maker) {
        return service.Search(me, FriendIdParam(maker));
    });
    route("friend_apply.php", [](FriendService& service, int64_t me, const MakerRequest& maker) {
        service.Apply(me, FriendIdParam(maker),
                      static_cast<int>(maker.Number("max", FriendService::FRIEND_LIMIT)));
        return std::string();
    });
    route("friend_approve.php", [](FriendService& service, int64_t me, const MakerRequest& maker) {
        service.Approve(me, FriendIdParam(maker),
                        static_cast<int>(maker.Number("max", FriendService::FRIEND_LIMIT)));
        return std::string();
    });
    route("friend_refuse.php", [](FriendService& service, int64_t me, const MakerRequest& maker) {
        service.Refuse(me, FriendIdParam(maker));
        return std::string();
    });
    route("friend_random.php",
          [](FriendService& service, int64_t me, const MakerRequest&) { return service.Random(me); });
}

}  // namespace services
