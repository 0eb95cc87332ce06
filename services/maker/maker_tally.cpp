/*
 * Keeps two purchase records per user, payments that are summed and market records that carry a
 * state, and serves the three scripts that write and read them. Each script first finds its user.
 * The two that take a body cut it into tab-separated lines of comma-separated fields and check
 * each line just before storing it. Bad input throws a MakerRefusal, which Serve answers as an
 * error report. get_market_purchase reads back what regist_market_purchase stored.
 */
#include "services/maker/maker_tally.h"

#include <httplib.h>

#include <charconv>
#include <memory>

#include "framework/base/byte_array_output_stream.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "services/database.h"
#include "services/host.h"
#include "services/maker/maker_accounts.h"
#include "services/maker/maker_request.h"

namespace services {
namespace {

using framework::StreamUtil;
using framework::Vector;

// The keys decide what counts as a repeat: a payment is one row per user and order, while a market
// record also has the product in its key, so an order of two products fills two rows.
const char* const SCHEMA[] = {
    "CREATE TABLE IF NOT EXISTS maker_payments (user_id TEXT NOT NULL, order_id TEXT NOT NULL, "
    "product TEXT NOT NULL, package TEXT NOT NULL, amount INTEGER NOT NULL, action INTEGER NOT NULL, "
    "bought INTEGER NOT NULL, received INTEGER NOT NULL DEFAULT (strftime('%s')), "
    "PRIMARY KEY (user_id, order_id))",
    "CREATE TABLE IF NOT EXISTS maker_market_log (user_id TEXT NOT NULL, order_id TEXT NOT NULL, "
    "product TEXT NOT NULL, state INTEGER NOT NULL, bought INTEGER NOT NULL, consumed INTEGER NOT NULL, "
    "provided INTEGER NOT NULL, PRIMARY KEY (user_id, order_id, product))",
};

constexpr int MODE_TOTAL = 1;
constexpr int MODE_ADD = 2;
constexpr int TAKEN = 1;
constexpr int MAX_LINES = 100;
constexpr int MAX_FIELD = 128;
// The limit for one line; with 100 lines a request can add at most 100,000,000.
constexpr int64_t MAX_AMOUNT = 1000000;

[[noreturn]] void Refuse(const std::string& message) {
    throw MakerRefusal{MAKER_ERROR_PARAM_NG, message};
}

int64_t Integer(const std::string& text, const char* what) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number, so "12x", "+5" and values beyond 64 bits are refused.
    // Negative numbers pass, and a caller that needs a range checks it itself.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        Refuse(std::string(what) + " must be a number.");
    }
    return value;
}

std::string Field(const std::string& text) {
    // The length counts bytes, not characters.
    if (text.empty() || text.size() > MAX_FIELD) Refuse("A purchase line has an empty or overlong field.");
    return text;
}

/// The tab-separated lines of a body, each split at ",".
Vector<Vector<std::string>> Lines(const framework::Bytes& body) {
    const std::string text(body.begin(), body.end());
    Vector<Vector<std::string>> lines;
    for (const std::string& line : framework::StringUtil::Split(text, "\t", false, true)) {
        lines.Add(framework::StringUtil::Split(line, ",", false));
    }
    // Callers get 1 to 100 lines, which is why VirtualCurrency can read the first one without a
    // test.
    if (lines.IsEmpty() || lines.Size() > MAX_LINES) Refuse("The purchase list is empty or too long.");
    return lines;
}

framework::Bytes Int32(int64_t value) {
    framework::ByteArrayOutputStream out;
    // A total of 3,000,000,000 is sent as 2147483647; without the cap the cast would turn it into
    // another number.
    StreamUtil::WriteInt(out, static_cast<int>(std::min<int64_t>(value, INT32_MAX)));
    return out.ToByteArray();
}

class Tally {
public:
    // Holds both arguments by reference, so the accounts object has to outlive the tally.
    Tally(Database& db, MakerAccounts& accounts) : db_(db), accounts_(accounts) {
        for (const char* statement : SCHEMA) db_.Execute(statement);
    }

    /// Mode 2 takes each purchase once, whatever the retries; mode 1 answers the player's total.
    framework::Bytes VirtualCurrency(const MakerRequest& request) {
        const MakerUser user = User(request);
        const Vector<Vector<std::string>> lines = Lines(request.Body());
        // The first line's mode decides for the whole request; for a total, the rest of the body
        // is not looked at.
        const int64_t mode = Integer(lines[0][0], "The mode");
        if (mode == MODE_TOTAL) {
            // A sum over no rows is null, which coalesce turns into 0. The query yields one row
            // even for a user without payments, so the result can be dereferenced.
            const auto total = db_.QueryValue(
                "SELECT coalesce(sum(amount), 0) FROM maker_payments WHERE user_id = ?1", {user.userId});
            return Int32(AsInteger(*total));
        }
        if (mode != MODE_ADD) Refuse("Unknown tally mode.");
        db_.Transaction([&] {
            for (const Vector<std::string>& line : lines) {
                // mode, order, product, package, amount, action, time, token, 1
                if (line.Size() != 9 || Integer(line[0], "The mode") != MODE_ADD)
                    Refuse("A purchase line is malformed.");
                const int64_t amount = Integer(line[4], "The amount");
                if (amount < 0 || amount > MAX_AMOUNT) Refuse("The amount is out of range.");
                // The first row of an order stands: an order sent with 100 and again with 100 adds
                // 100 to the total, and a repeat with 250 changes nothing.
                db_.Execute(
                    "INSERT INTO maker_payments (user_id, order_id, product, package, amount, action, "
                    "bought) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT (user_id, order_id) DO NOTHING",
                    {user.userId, Field(line[1]), Field(line[2]), Field(line[3]), amount,
                     Integer(line[5], "The action"), Integer(line[6], "The time")});
            }
        });
        // The same answer for new and repeated orders, so a client that retries sees a normal
        // success.
        return Int32(TAKEN);
    }

    /// Records "product,order,state,bought,consumed,provided"; a later report of an order replaces its state.
    void RegistMarketPurchase(const MakerRequest& request) {
        const MakerUser user = User(request);
        const Vector<Vector<std::string>> lines = Lines(request.Body());
        db_.Transaction([&] {
            for (const Vector<std::string>& line : lines) {
                if (line.Size() != 6) Refuse("A purchase record is malformed.");
                // The product comes first in the line but the order is bound first, hence field 1
                // before field 0.
                db_.Execute(
                    "INSERT INTO maker_market_log (user_id, order_id, product, state, bought, consumed, "
                    "provided) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) "
                    "ON CONFLICT (user_id, order_id, product) DO UPDATE SET state = excluded.state, "
                    "bought = excluded.bought, consumed = excluded.consumed, provided = excluded.provided",
                    {user.userId, Field(line[1]), Field(line[0]), Integer(line[2], "The state"),
                     Integer(line[3], "The time"), Integer(line[4], "The time"),
                     Integer(line[5], "The time")});
            }
        });
    }

    /// "product,order" lines of the player's records in the asked state, oldest purchase first.
    std::string GetMarketPurchase(const MakerRequest& request) {
        const MakerUser user = User(request);
        // A request without a state asks for state 0.
        const int64_t state = request.Number("state", 0);
        std::string text;
        // The rowid settles equal purchase times. A later report updates its row in place and so
        // keeps its rowid.
        for (const Row& row :
             db_.Query("SELECT product, order_id FROM maker_market_log WHERE user_id = ?1 AND "
                       "state = ?2 ORDER BY bought, rowid",
                       {user.userId, state})) {
            // Line feeds stand only between records; a player without matching records gets an
            // empty text.
            if (!text.empty()) text += "\n";
            text += AsText(row[0]) + "," + AsText(row[1]);
        }
        return text;
    }

private:
    MakerUser User(const MakerRequest& request) {
        // A request without a user id is looked up with the empty string.
        const auto user = accounts_.Find(request.UserId());
        if (!user) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Please log in again."};
        return *user;
    }

    Database& db_;
    MakerAccounts& accounts_;
};

// Registers one handler for both GET and POST. The script is copied into it, because the server
// calls it long after this function has returned.
template <typename Script>
void Route(httplib::Server& web, const std::string& pattern, Script script) {
    const auto handler = [script](const httplib::Request& request, httplib::Response& response) {
        Serve(request, response, script);
    };
    web.Get(pattern, handler);
    web.Post(pattern, handler);
}

}  // namespace

void StartMakerTally(Host& host) {
    // The handlers capture this pointer without using it: the tally holds only a reference, and
    // the capture keeps the accounts alive as long as the routes.
    const auto accounts = std::make_shared<MakerAccounts>(host.Db());
    const auto tally = std::make_shared<Tally>(host.Db(), *accounts);
    httplib::Server& web = host.Web();
    // A fixed path outside the maker's CGI folder, so it is not built with MakerCgiRoute.
    Route(web, "/vc/cgi/virtual_currency.php",
          [accounts, tally](const MakerRequest& maker, httplib::Response& reply) {
              ReplyOk(reply, tally->VirtualCurrency(maker));
          });
    Route(web, MakerCgiRoute("regist_market_purchase.php"),
          [accounts, tally](const MakerRequest& maker, httplib::Response& reply) {
              tally->RegistMarketPurchase(maker);
              // Comes after the recording, so a refused list is answered with the error report
              // alone.
              ReplyOk(reply);
          });
    Route(web, MakerCgiRoute("get_market_purchase.php"),
          [accounts, tally](const MakerRequest& maker, httplib::Response& reply) {
              ReplyOk(reply, tally->GetMarketPurchase(maker));
          });
}

}  // namespace services
