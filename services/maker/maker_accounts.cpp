#include "services/maker/maker_accounts.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <memory>
#include <random>

#include "services/database.h"
#include "services/host.h"
#include "services/maker/maker_request.h"

namespace services {
namespace {

const char* const SCHEMA[] = {
    // Each statement is one literal across its lines; the parentheses say so to the compiler.
    ("CREATE TABLE IF NOT EXISTS maker_users (user_id TEXT PRIMARY KEY, friend_id INTEGER NOT NULL UNIQUE, "
     "country TEXT NOT NULL, package TEXT NOT NULL, created INTEGER NOT NULL DEFAULT (strftime('%s')), "
     "last_login INTEGER NOT NULL DEFAULT (strftime('%s')))"),
    ("CREATE TABLE IF NOT EXISTS maker_counters (package TEXT NOT NULL, user_id TEXT NOT NULL, "
     "name TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (package, user_id, name))"),
    ("CREATE TABLE IF NOT EXISTS maker_counter_batches (id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, "
     "script TEXT NOT NULL, batch TEXT NOT NULL, received INTEGER NOT NULL DEFAULT (strftime('%s')))"),
    "CREATE TABLE IF NOT EXISTS maker_push (friend_id INTEGER PRIMARY KEY, gcm_id TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS maker_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

constexpr size_t USER_ID_BYTES = 10;
constexpr size_t MAX_COUNTER_NAME = 64;
constexpr const char* HEX = "0123456789abcdef";

std::mt19937_64& Random() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return random;
}

std::string NewUserId() {
    std::string id;
    std::uniform_int_distribution<int> digit(0, 15);
    for (size_t i = 0; i < USER_ID_BYTES * 2; ++i) id += HEX[digit(Random())];
    return id;
}

int64_t NowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct Count {
    std::string name;
    int64_t value;
};

/// "name+n" or "name-n", joined by ",": names of letters, digits and "_".
framework::Vector<Count> ParseCounts(const std::string& values) {
    framework::Vector<Count> counts;
    size_t begin = 0;
    while (begin <= values.size()) {
        const size_t end = std::min(values.find(',', begin), values.size());
        const std::string item = values.substr(begin, end - begin);
        const size_t sign = item.find_first_of("+-");
        const bool nameOk =
            sign != std::string::npos && sign > 0 && sign <= MAX_COUNTER_NAME &&
            item.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_") == sign;
        int64_t value = 0;
        const char* digits = item.data() + (nameOk ? sign + 1 : 0);
        const auto [stop, error] = std::from_chars(digits, item.data() + item.size(), value);
        if (!nameOk || error != std::errc() || stop != item.data() + item.size() || digits == stop) {
            throw MakerRefusal{MAKER_ERROR_PARAM_NG, "A counter must read name+number: " + item};
        }
        counts.Add({item.substr(0, sign), item[sign] == '-' ? -value : value});
        begin = end + 1;
    }
    return counts;
}

MakerUser KnownUser(MakerAccounts& accounts, const MakerRequest& request) {
    const auto user = accounts.Find(request.UserId());
    if (!user) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Please log in again."};
    return *user;
}

}  // namespace

MakerAccounts::MakerAccounts(Database& db) : db_(db) {
    for (const char* statement : SCHEMA) db_.Execute(statement);
}

std::optional<MakerUser> MakerAccounts::Find(const std::string& userId) {
    if (userId.empty()) return std::nullopt;
    const auto rows = db_.Query("SELECT user_id, friend_id FROM maker_users WHERE user_id = ?1", {userId});
    if (rows.empty()) return std::nullopt;
    return MakerUser{AsText(rows[0][0]), AsInteger(rows[0][1])};
}

std::optional<MakerUser> MakerAccounts::FindByFriendId(int64_t friendId) {
    const auto rows =
        db_.Query("SELECT user_id, friend_id FROM maker_users WHERE friend_id = ?1", {friendId});
    if (rows.empty()) return std::nullopt;
    return MakerUser{AsText(rows[0][0]), AsInteger(rows[0][1])};
}

MakerUser MakerAccounts::Login(const std::string& userId, const std::string& country,
                               const std::string& package) {
    return db_.Transaction([&] {
        if (auto user = Find(userId)) {
            db_.Execute("UPDATE maker_users SET last_login = strftime('%s') WHERE user_id = ?1",
                        {user->userId});
            return *user;
        }
        std::uniform_int_distribution<int64_t> friendIds(FRIEND_ID_MIN, FRIEND_ID_MAX);
        MakerUser user{NewUserId(), friendIds(Random())};
        while (Find(user.userId) || FindByFriendId(user.friendId)) user = {NewUserId(), friendIds(Random())};
        db_.Execute("INSERT INTO maker_users (user_id, friend_id, country, package) VALUES (?1, ?2, ?3, ?4)",
                    {user.userId, user.friendId, country, package});
        return user;
    });
}

void MakerAccounts::Count(const std::string& package, const std::optional<std::string>& userId,
                          const std::string& values) {
    const framework::Vector<struct Count> counts = ParseCounts(values);
    db_.Transaction([&] {
        const std::string owner = userId.value_or("");
        for (const auto& count : counts) {
            db_.Execute(
                "INSERT INTO maker_counters (package, user_id, name, value) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (package, user_id, name) DO UPDATE SET value = value + excluded.value",
                {package, owner, count.name, count.value});
        }
        db_.Execute("INSERT INTO maker_counter_batches (user_id, script, batch) VALUES (?1, ?2, ?3)",
                    {owner, std::string(userId ? "user_counter" : "counter"), values});
    });
}

int64_t MakerAccounts::CountOf(const std::string& package, const std::optional<std::string>& userId,
                               const std::string& name) {
    const auto value =
        db_.QueryValue("SELECT value FROM maker_counters WHERE package = ?1 AND user_id = ?2 AND name = ?3",
                       {package, userId.value_or(""), name});
    return value ? AsInteger(*value) : 0;
}

framework::Vector<std::string> MakerAccounts::CounterBatches() {
    framework::Vector<std::string> batches;
    for (const Row& row : db_.Query("SELECT batch FROM maker_counter_batches ORDER BY id")) {
        batches.Add(AsText(row[0]));
    }
    return batches;
}

void MakerAccounts::RegisterPush(int64_t friendId, const std::string& gcmId) {
    db_.Execute(
        "INSERT INTO maker_push (friend_id, gcm_id) VALUES (?1, ?2) "
        "ON CONFLICT (friend_id) DO UPDATE SET gcm_id = excluded.gcm_id",
        {friendId, gcmId});
}

int MakerAccounts::LatestVersion() {
    const auto value = db_.QueryValue("SELECT value FROM maker_settings WHERE key = 'latest_version'");
    if (!value) return 0;
    const std::string text = AsText(*value);
    int version = 0;
    std::from_chars(text.data(), text.data() + text.size(), version);
    return version;
}

void StartMakerAccounts(Host& host) {
    const auto accounts = std::make_shared<MakerAccounts>(host.Db());
    httplib::Server& web = host.Web();
    web.Get(MakerCgiRoute("login.php"), [accounts](const httplib::Request& request,
                                                   httplib::Response& response) {
        Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
            const MakerUser user =
                accounts->Login(maker.Param("userid").value_or(""), maker.Param("c").value_or(""),
                                maker.Param("pkg").value_or(""));
            ReplyOk(reply, std::to_string(accounts->LatestVersion()) + "\n" + std::to_string(NowMillis()) +
                               "\n" + user.userId + "\n" + std::to_string(user.friendId) + "\n0\n0");
        });
    });
    web.Get(MakerCgiRoute("time.php"), [](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, [](const MakerRequest&, httplib::Response& reply) {
            ReplyOk(reply, std::to_string(NowMillis()));
        });
    });
    web.Get(MakerCgiRoute("counter.php"),
            [accounts](const httplib::Request& request, httplib::Response& response) {
                Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
                    KnownUser(*accounts, maker);
                    accounts->Count(maker.Required("pkg"), std::nullopt, maker.Required("values"));
                    ReplyOk(reply);
                });
            });
    web.Get(MakerCgiRoute("user_counter.php"),
            [accounts](const httplib::Request& request, httplib::Response& response) {
                Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
                    const MakerUser user = KnownUser(*accounts, maker);
                    accounts->Count(maker.Param("pkg").value_or(""), user.userId, maker.Required("values"));
                    ReplyOk(reply);
                });
            });
    web.Get(MakerCgiRoute("notification.php"),
            [accounts](const httplib::Request& request, httplib::Response& response) {
                Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
                    const MakerUser user = KnownUser(*accounts, maker);
                    if (maker.Required("mode") != "regist") {
                        throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Unknown notification mode."};
                    }
                    accounts->RegisterPush(user.friendId, maker.Required("gcmid"));
                    ReplyOk(reply);
                });
            });
}

}  // namespace services
