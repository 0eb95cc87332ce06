/*
 * Stores game records as one database row per column and serves the gamedata.php script that
 * writes, reads, searches and ranks them. GameDataStore::Serve finds the user, checks the table
 * name and picks the path by mode. Search and rank load the whole table through Rows, filter it
 * with Matching and sort it in memory; other modes unpack groups of rows from the body and run
 * them in one transaction. Numbers are kept as decimal text, so comparisons go through
 * GameDataValue. A player writes his own records and can otherwise only raise the visit count of
 * someone else's.
 */
#include "services/maker/maker_game_data.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <set>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"
#include "services/database.h"
#include "services/host.h"
#include "services/maker/game_data_grammar.h"
#include "services/maker/maker_accounts.h"
#include "services/maker/maker_request.h"

namespace services {
namespace {

using framework::ByteArrayInputStream;
using framework::ByteArrayOutputStream;
using framework::Bytes;
using framework::StreamUtil;
using framework::Vector;

// A record has no row of its own: it exists as long as at least one of its columns is stored. The
// column name is part of the key, so PUT_COLUMN replaces a value instead of adding a second one.
const char* const SCHEMA =
    "CREATE TABLE IF NOT EXISTS maker_gamedata (pid INTEGER NOT NULL, tbname TEXT NOT NULL, "
    "friend_id INTEGER NOT NULL, number INTEGER NOT NULL, name TEXT NOT NULL, value BLOB NOT NULL, "
    "PRIMARY KEY (pid, tbname, friend_id, number, name))";
/// One column of a row: ?1 pid, ?2 table, ?3 friend id, ?4 row number, ?5 column name, ?6 its value.
const char* const PUT_COLUMN =
    "INSERT INTO maker_gamedata (pid, tbname, friend_id, number, name, value) "
    "VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
    "ON CONFLICT (pid, tbname, friend_id, number, name) DO UPDATE SET value = excluded.value";
const char* const DELETE_COLUMN =
    "DELETE FROM maker_gamedata WHERE pid = ?1 AND tbname = ?2 AND friend_id = ?3 AND number = ?4 "
    "AND name = ?5";
// Removes the record with its columns in one step, which lets a "set" start from nothing.
const char* const DELETE_ROW =
    "DELETE FROM maker_gamedata WHERE pid = ?1 AND tbname = ?2 AND friend_id = ?3 AND number = ?4";

constexpr const char* DEFAULT_TABLE = "t_gamedata";
constexpr const char* DEFAULT_GET = "friendid,number,v0";
constexpr int TYPE_TEXT = 1;
constexpr int TYPE_DATA = 2;
constexpr int MAX_ROWS = 100;
constexpr int MAX_COLUMNS = 64;
constexpr int MAX_NAME_BYTES = 64;
// The limit holds for each value as sent, and ReadBlock tests it before reading the bytes.
constexpr int MAX_VALUE_BYTES = 64 * 1024;
/// A player's rows are numbered below this, as the client orders rows by friend id × 1000 + number.
constexpr int64_t ROW_NUMBERS = 1000;
constexpr int64_t DEFAULT_COUNT = 20;
constexpr int64_t DEFAULT_TOP = 10;
/// The visit count of a row, and the only text another player may send for it.
constexpr const char* VISIT_COLUMN = "v1";
constexpr const char* VISIT_STEP = "v1+1";
constexpr int LOGIC_NEAREST = 1;
constexpr int LOGIC_NEAREST_IN_RANGE = 2;

/// Columns that the service keeps for every row and no player writes.
const std::set<std::string> SERVICE_COLUMNS = {"friendid", "number", "pid",   "ban",    "reg_friend",
                                               "ins_date", "upload", "login", "country"};

[[noreturn]] void Refuse(const std::string& message) {
    throw MakerRefusal{MAKER_ERROR_PARAM_NG, message};
}

// The time is UTC. Flooring to whole seconds matters, as fmt would otherwise print a fraction
// after %S.
std::string Now() {
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", now);
}

// The type is looked up under the default table whatever table the request names, so a column is
// encoded alike in each of them.
int ColumnType(const std::string& name) {
    return framework::OrvaneBase::GetColumnType(DEFAULT_TABLE, name);
}

/// One stored row with its columns as the service keeps them: texts unquoted, data with its flag byte,
/// numbers as decimal text.
struct StoredRow {
    int64_t friendId = 0;
    int64_t number = 0;
    std::map<std::string, Bytes> columns;

    // The friend id and the number live in the key, not among the stored columns, so they are
    // answered from the fields. Any other name gives nullopt when the record has no such column.
    std::optional<Bytes> Get(const std::string& name) const {
        if (name == "friendid") return framework::StringEx::GetBytes(std::to_string(friendId));
        if (name == "number") return framework::StringEx::GetBytes(std::to_string(number));
        const auto found = columns.find(name);
        if (found == columns.end()) return std::nullopt;
        return found->second;
    }
    std::optional<GameDataValue> Value(const std::string& name) const {
        const auto bytes = Get(name);
        if (!bytes) return std::nullopt;
        return GameDataValue::Of(std::string(bytes->begin(), bytes->end()));
    }
    // Gives nullopt both for a missing column and for one whose text is no number. Search and Rank
    // drop such rows first and then dereference the result without a test.
    std::optional<int64_t> Number(const std::string& name) const {
        const auto value = Value(name);
        return value ? value->number : std::nullopt;
    }
    // The conditions are joined by "and", and an empty list is met by any row. A missing column
    // reaches Holds as nullopt, so the condition itself decides what absence means.
    bool Meets(const Vector<GameDataCondition>& conditions) const {
        return std::ranges::all_of(conditions, [&](const auto& c) { return c.Holds(Value(c.column)); });
    }
};

/// A row of a request body, as the client packs it.
struct PackedRow {
    int64_t friendId = 0;
    int64_t number = 0;
    // The pairs stay in the order sent. A value of nullopt was sent as absent: a write then
    // deletes that column, while a get looks at the name alone.
    Vector<std::pair<std::string, std::optional<Bytes>>> columns;
};

// Refuses a negative or too large count before the caller loops on it. The largest allowed count
// itself passes, so 100 rows are taken and 101 are not.
int ReadCount(ByteArrayInputStream& stream, int most, const char* what) {
    const int count = StreamUtil::ReadInt(stream);
    if (count < 0 || count > most) Refuse(fmt::format("{} {} are more than the service takes.", count, what));
    return count;
}

// The absent marker is tested before the range, so it is not mistaken for a bad length. A length
// of 0 gives an empty block, which is a value and not an absent one.
std::optional<Bytes> ReadBlock(ByteArrayInputStream& stream, int most) {
    const int length = StreamUtil::ReadInt(stream);
    if (length == StreamUtil::ABSENT_LENGTH) return std::nullopt;
    if (length < 0 || length > most)
        Refuse(fmt::format("A value of {} bytes is more than the service takes.", length));
    return StreamUtil::Read(stream, length);
}

// Reads one group: the row count, then for each row the user number, friend id, row number and
// column count, followed by name and value blocks. The reads must keep this order, and they leave
// the stream at the start of the next group.
Vector<PackedRow> ReadGroup(ByteArrayInputStream& stream) {
    Vector<PackedRow> rows;
    const int count = ReadCount(stream, MAX_ROWS, "rows");
    for (int r = 0; r < count; ++r) {
        PackedRow row;
        StreamUtil::ReadInt(stream);  // the user number, which the client never knows
        row.friendId = StreamUtil::ReadInt(stream);
        row.number = StreamUtil::ReadInt(stream);
        const int columns = ReadCount(stream, MAX_COLUMNS, "columns");
        for (int c = 0; c < columns; ++c) {
            const auto name = ReadBlock(stream, MAX_NAME_BYTES);
            // An absent name becomes empty text, so it goes through the same column-name test as
            // the others.
            const std::string text = name ? std::string(name->begin(), name->end()) : "";
            if (!IsColumnName(text)) Refuse("\"" + text + "\" is no column name.");
            row.columns.Add({text, ReadBlock(stream, MAX_VALUE_BYTES)});
        }
        rows.Add(std::move(row));
    }
    return rows;
}

// An absent column still takes its place in the output as the marker length, so the values stay in
// step with the columns asked for.
void WriteBlock(ByteArrayOutputStream& out, const std::optional<Bytes>& block) {
    if (block) {
        StreamUtil::Write(out, *block, true);
    } else {
        StreamUtil::WriteInt(out, StreamUtil::ABSENT_LENGTH);
    }
}

// Keeps no records in memory: each request loads what it needs from the database. The database and
// the accounts are held by reference and must outlive the store.
class GameDataStore {
public:
    GameDataStore(Database& db, MakerAccounts& accounts) : db_(db), accounts_(accounts) {
        db_.Execute(SCHEMA);
    }

    // Reading needs a known user just as writing does. A mode other than "search" or "rank" is
    // taken as a list of groups, such as "set,get", and is checked in ReadAndWrite.
    void Serve(const MakerRequest& request, httplib::Response& response) {
        const auto user = accounts_.Find(request.UserId());
        if (!user) throw MakerRefusal{MAKER_ERROR_PARAM_NG, "Please log in again."};
        const int64_t pid = request.Number("pid", 0);
        const std::string table = request.Param("tbname").value_or(DEFAULT_TABLE);
        if (!IsTableName(table)) Refuse("\"" + table + "\" is no table.");
        const std::string mode = request.Required("mode");
        if (mode == "search") return ReplyParts(response, Search(request, *user, pid, table));
        if (mode == "rank") return ReplyParts(response, Rank(request, *user, pid, table));
        ReplyParts(response, ReadAndWrite(request, *user, pid, table, mode));
    }

private:
    // Gathers the column rows into records: three stored columns under friend id 123456789 and
    // number 0 become one StoredRow with three entries. The map runs by friend id and then by
    // number, and the stable sorts below keep that order among equals.
    std::map<std::pair<int64_t, int64_t>, StoredRow> Rows(int64_t pid, const std::string& table) {
        std::map<std::pair<int64_t, int64_t>, StoredRow> rows;
        for (const Row& stored : db_.Query(
                 "SELECT friend_id, number, name, value FROM maker_gamedata WHERE pid = ?1 AND tbname = ?2",
                 {pid, table})) {
            const int64_t friendId = AsInteger(stored[0]);
            const int64_t number = AsInteger(stored[1]);
            StoredRow& row = rows[{friendId, number}];
            row.friendId = friendId;
            row.number = number;
            row.columns[AsText(stored[2])] = AsBytes(stored[3]);
        }
        return rows;
    }

    /// The groups named by the mode, in the order set, upd, get; a get reads what this request wrote.
    Vector<Bytes> ReadAndWrite(const MakerRequest& request, const MakerUser& user, int64_t pid,
                               const std::string& table, const std::string& mode) {
        const Vector<std::string> groups = ParseColumnList(mode);
        const Vector<std::string> known{"set", "upd", "get"};
        for (int i = 0; i < groups.Size(); ++i) {
            // Each group must be known and stand later in the list than the one before. "set,get"
            // passes with the positions 0 and 2, while "get,set" and "set,set" are refused.
            if (!known.Contains(groups[i]) ||
                (i > 0 && known.IndexOf(groups[i]) <= known.IndexOf(groups[i - 1]))) {
                Refuse("Unknown game-data mode " + mode + ".");
            }
        }
        ByteArrayInputStream body(request.Body());
        Vector<Vector<PackedRow>> bodies;
        // The groups are unpacked in the order the mode names them. This happens before the first
        // write, so a body that is malformed or has bytes left over changes nothing.
        for (int i = 0; i < groups.Size(); ++i) bodies.Add(ReadGroup(body));
        if (body.Available() > 0) Refuse("The game data sent has bytes left over.");

        return db_.Transaction([&] {
            for (int i = 0; i < groups.Size(); ++i) {
                if (groups[i] != "get") Write(user, pid, table, bodies[i], groups[i] == "set");
            }
            Vector<Bytes> parts;
            // The order check above leaves "get" no place but the last, so looking at the final
            // group is enough. Without it the reply has no parts.
            if (groups.IsEmpty() || groups[groups.Size() - 1] != "get") return parts;
            const auto rows = Rows(pid, table);
            for (const PackedRow& asked : bodies[groups.Size() - 1]) {
                const auto found = rows.find({asked.friendId, asked.number});
                // A record that does not exist is left out without an error. The reply can
                // therefore have fewer parts than rows asked, and each part carries its friend id
                // and number to tell them apart.
                if (found == rows.end()) continue;
                ByteArrayOutputStream part;
                StreamUtil::WriteInt(part, UserNumber(asked.friendId));
                StreamUtil::WriteInt(part, static_cast<int>(asked.friendId));
                StreamUtil::WriteInt(part, static_cast<int>(asked.number));
                Vector<std::pair<std::string, Bytes>> columns;
                for (const auto& [name, value] : asked.columns) {
                    // Unlike in search and rank, a missing column is dropped here and not marked
                    // as absent. That is why the names are sent along and the count is written
                    // only after the columns have been gathered.
                    if (auto stored = found->second.Get(name)) columns.Add({name, std::move(*stored)});
                }
                StreamUtil::WriteInt(part, columns.Size());
                for (const auto& [name, value] : columns) {
                    StreamUtil::WriteString(part, name);
                    StreamUtil::Write(part, value, true);
                }
                parts.Add(part.ToByteArray());
            }
            return parts;
        });
    }

    // With insert the sent columns replace the record; without it they are merged into what is
    // there, and a record that does not exist yet is created.
    void Write(const MakerUser& user, int64_t pid, const std::string& table, const Vector<PackedRow>& rows,
               bool insert) {
        for (const PackedRow& row : rows) {
            // Numbers run from 0 to 999. Number 1000 of friend id 123456789 would get the same
            // order value as number 0 of 123456790, namely 123456790000.
            if (row.number < 0 || row.number >= ROW_NUMBERS)
                Refuse(fmt::format("There is no record {}.", row.number));
            // The table is loaded again for each row, so a later row of the same request sees what
            // an earlier one stored.
            auto stored = Rows(pid, table);
            // An unknown key gives a record without columns, which is what the emptiness tests
            // here and in CountVisit look for. The copy holds the values from before this row's
            // changes.
            StoredRow current = stored[{row.friendId, row.number}];
            if (row.friendId != user.friendId) {
                CountVisit(pid, table, row, current);
                continue;
            }
            // Must be worked out before the columns are cleared or written. A "set" counts as new
            // even over an existing record, so its creation date and the other starting columns
            // are written afresh.
            const bool isNew = current.columns.empty() || insert;
            if (insert) {
                db_.Execute(DELETE_ROW, {pid, table, row.friendId, row.number});
                // The copy is cleared along with the stored record, so that a sum in the new
                // values cannot pick up the old ones.
                current.columns.clear();
            }
            // Changes are collected before they are stored, so a column sent twice keeps its last
            // value. Each sum reads the record as it was: for number columns with v1 at 5, sending
            // v1 as "v1+1" and v2 as "v1+2" stores 6 and 7, in whatever order they come.
            std::map<std::string, std::optional<Bytes>> changes;
            for (const auto& [name, value] : row.columns) {
                // As the service's own names are refused here, the entries added below cannot
                // overwrite something the player sent.
                if (name.find('.') != std::string::npos || SERVICE_COLUMNS.contains(name)) {
                    Refuse("The column " + name + " cannot be written.");
                }
                changes[name] = value ? std::optional(Encode(name, *value, current)) : std::nullopt;
            }
            if (isNew) {
                changes["pid"] = framework::StringEx::GetBytes(std::to_string(pid));
                changes["ban"] = framework::StringEx::GetBytes("0");
                changes["reg_friend"] = framework::StringEx::GetBytes("1");
                changes["ins_date"] = framework::StringEx::GetBytes(Now());
                // The default is used only if the player did not name the column. One sent as
                // absent is in the map too, so it stays absent.
                if (!changes.contains("is_alive")) changes["is_alive"] = framework::StringEx::GetBytes("1");
            }
            // Written on each change by the owner. It also keeps the record in existence when an
            // "upd" deletes the player's other columns.
            changes["upload"] = framework::StringEx::GetBytes(Now());
            for (const auto& [name, value] : changes) {
                if (value) {
                    db_.Execute(PUT_COLUMN, {pid, table, row.friendId, row.number, name, *value});
                } else {
                    db_.Execute(DELETE_COLUMN, {pid, table, row.friendId, row.number, name});
                }
            }
        }
    }

    /// The one change a player may make to another player's row: adding 1 to its visit count, sent as
    /// the single column "v1" = "v1+1". The row must exist; nothing else of it changes, not even the
    /// time of its owner's last upload.
    void CountVisit(int64_t pid, const std::string& table, const PackedRow& row, const StoredRow& current) {
        // The text must match exactly, so "v1+2" or "v1 + 1" is refused, and so is a second column
        // beside it.
        const bool isVisit =
            row.columns.Size() == 1 && row.columns[0].first == VISIT_COLUMN && row.columns[0].second &&
            std::string(row.columns[0].second->begin(), row.columns[0].second->end()) == VISIT_STEP;
        if (!isVisit) Refuse("A record of another player cannot be changed.");
        // Without this test the insert below would create a record that holds nothing but a visit
        // count.
        if (current.columns.empty()) Refuse(fmt::format("There is no record {}.", row.number));
        db_.Execute(PUT_COLUMN, {pid, table, row.friendId, row.number, std::string(VISIT_COLUMN),
                                 Encode(VISIT_COLUMN, *row.columns[0].second, current)});
    }

    /// A value as the service keeps it. A number column may hold a sum over the row's columns as they were.
    static Bytes Encode(const std::string& name, const Bytes& value, const StoredRow& current) {
        const std::string text(value.begin(), value.end());
        switch (ColumnType(name)) {
            case TYPE_DATA: return value;
            case TYPE_TEXT: {
                // Only the bare word gives the current time. The same word in quotes goes on to
                // Unquote and is stored as ordinary text.
                if (framework::StringEx::Trim(text) == "CURRENT_TIMESTAMP()")
                    return framework::StringEx::GetBytes(Now());
                const auto plain = Unquote(text);
                if (!plain) Refuse("The text for " + name + " is not quoted.");
                return framework::StringEx::GetBytes(*plain);
            }
            default: {
                // The result is stored, not the expression: with v1 at 41, "v1+1" is kept as "42".
                const int64_t number =
                    EvaluateNumber(text, [&](const std::string& c) { return current.Number(c); });
                return framework::StringEx::GetBytes(std::to_string(number));
            }
        }
    }

    // The pointers lead into the caller's map, which must stay alive and unchanged while they are
    // in use. They come in the map's order, by friend id and then number.
    Vector<const StoredRow*> Matching(const std::map<std::pair<int64_t, int64_t>, StoredRow>& rows,
                                      const MakerRequest& request, const std::string& fallbackWhere) {
        const Vector<GameDataCondition> conditions =
            ParseConditions(request.Param("where").value_or(fallbackWhere));
        Vector<const StoredRow*> matching;
        for (const auto& [key, row] : rows) {
            if (row.Meets(conditions)) matching.Add(&row);
        }
        return matching;
    }

    // Writes one block per asked column without names or a count, so the reader has to go by the
    // order of the "get" list.
    static void WriteValues(ByteArrayOutputStream& out, const StoredRow& row,
                            const Vector<std::string>& columns) {
        for (const std::string& column : columns) WriteBlock(out, row.Get(column));
    }

    /// A count, or for a search around a value "below,above": as many below it and above it, which the
    /// nearest-first order here takes as their sum.
    static int64_t Limit(const MakerRequest& request, const char* name, int64_t fallback) {
        const std::optional<std::string> text = request.Param(name);
        int64_t count = 0;
        if (text && text->find(',') != std::string::npos) {
            const Vector<std::string> parts = framework::StringUtil::Split(*text, ",");
            for (const std::string& part : parts) {
                const auto number = GameDataValue::Of(part).number;
                // "10,10" gives 20. "5,5,5" is refused for its number of parts, and "5,101"
                // because one side alone exceeds 100.
                if (parts.Size() != 2 || !number || *number < 0 || *number > MAX_ROWS)
                    Refuse("\"" + *text + "\" is no count.");
                count += *number;
            }
        } else {
            count = request.Number(name, fallback);
        }
        // Zero and negative counts mean the fallback, so "0,0" does as well. Larger sums are cut:
        // "60,70" makes 130 and ends as 100.
        return count <= 0 ? fallback : std::min<int64_t>(count, MAX_ROWS);
    }

    /// Other players' rows that meet the conditions; with a column and logic 1 or 2, the nearest to the value
    /// first (2: only those between low and high); otherwise in the asked order.
    Vector<Bytes> Search(const MakerRequest& request, const MakerUser& user, int64_t pid,
                         const std::string& table) {
        const Vector<std::string> columns = ParseColumnList(request.Param("get").value_or(DEFAULT_GET));
        const auto rows = Rows(pid, table);
        Vector<const StoredRow*> found = Matching(rows, request, "");
        found.RemoveIf([&](const StoredRow* row) { return row->friendId == user.friendId; });

        const int64_t logic = request.Number("logic", 0);
        const Vector<std::string> value =
            request.Param("value") ? ParseValue(*request.Param("value")) : Vector<std::string>{};
        if (!value.IsEmpty()) {
            const std::string& column = value[0];
            // Rows without a number in this column go first, as the range test and the sort below
            // dereference it. This happens whatever the logic is, once a value is given.
            found.RemoveIf([&](const StoredRow* row) { return !row->Number(column); });
            const int64_t low = request.Number("low", 0);
            const int64_t high = request.Number("high", 0);
            // Both bounds are inclusive. They count only when high is above low, so the defaults
            // of 0 and 0 set no range; with logic 0 they apply too.
            if (high > low && logic != LOGIC_NEAREST) {
                found.RemoveIf([&](const StoredRow* row) {
                    const int64_t v = *row->Number(column);
                    return v < low || v > high;
                });
            }
            if ((logic == LOGIC_NEAREST || logic == LOGIC_NEAREST_IN_RANGE) && value.Size() > 1) {
                const int64_t target = std::stoll(value[1]);
                // Sorts by distance, taken in unsigned arithmetic because a signed difference of
                // two far-apart numbers could overflow. For a target of 10, the values 8 and 12
                // are both 2 away and keep the map's order.
                std::ranges::stable_sort(found, {}, [&](const StoredRow* row) {
                    const int64_t v = *row->Number(column);
                    return v > target ? static_cast<uint64_t>(v) - static_cast<uint64_t>(target)
                                      : static_cast<uint64_t>(target) - static_cast<uint64_t>(v);
                });
            }
        }
        // With logic 1 or 2 the "order" parameter is not read. If no number was given to measure
        // from, the rows then stay in the map's order.
        if (logic != LOGIC_NEAREST && logic != LOGIC_NEAREST_IN_RANGE) {
            SortBy(found, ParseOrder(request.Param("order").value_or(""), "friendid"));
        }
        const int64_t limit = Limit(request, "count", DEFAULT_COUNT);
        Vector<Bytes> parts;
        for (const StoredRow* row : found) {
            if (parts.Size() >= limit) break;
            ByteArrayOutputStream part;
            StreamUtil::WriteInt(part, static_cast<int>(row->friendId));
            StreamUtil::WriteInt(part, static_cast<int>(row->number));
            WriteValues(part, *row, columns);
            parts.Add(part.ToByteArray());
        }
        return parts;
    }

    /// "column" or "column,number".
    static Vector<std::string> ParseValue(const std::string& text) {
        const size_t comma = text.find(',');
        const std::string column = text.substr(0, comma);
        if (!IsColumnName(column)) Refuse("\"" + column + "\" is no column name.");
        if (comma == std::string::npos) return {column};
        const std::string number = text.substr(comma + 1);
        if (!GameDataValue::Of(number).number) Refuse("\"" + number + "\" is no number.");
        return {column, number};
    }

    static void SortBy(Vector<const StoredRow*>& rows, const Vector<GameDataOrder>& orders) {
        std::ranges::stable_sort(rows, [&](const StoredRow* a, const StoredRow* b) {
            for (const GameDataOrder& order : orders) {
                const auto x = a->Value(order.column);
                const auto y = b->Value(order.column);
                if (!x || !y) {
                    // A row that has the column comes before one that lacks it, in descending
                    // order too. If both lack it, the next order decides.
                    if (x.has_value() != y.has_value()) return x.has_value();
                    continue;
                }
                // Two numbers compare by value, so 9 comes before 10; as text, "10" would come
                // before "9".
                const bool less = x->number && y->number ? *x->number < *y->number : x->text < y->text;
                const bool greater = x->number && y->number ? *x->number > *y->number : x->text > y->text;
                if (less || greater) return order.descending ? greater : less;
            }
            // Rows equal under each order count as equal, and the stable sort leaves them as they
            // were.
            return false;
        });
    }

    /// Group 0 holds the top rows by the column, group 1 (with self) the asked player's rows; rows of equal
    /// value share a place.
    Vector<Bytes> Rank(const MakerRequest& request, const MakerUser& user, int64_t pid,
                       const std::string& table) {
        const Vector<std::string> columns = ParseColumnList(request.Param("get").value_or(DEFAULT_GET));
        const std::string column = request.Required("column");
        if (!IsColumnName(column)) Refuse("\"" + column + "\" is no column name.");
        const Vector<GameDataOrder> order = ParseOrder(request.Param("order").value_or("DESC"), column);
        // Places are worked out from neighbouring rows with equal values, which works only if the
        // rows are sorted by the ranked column.
        if (order.Size() != 1 || order[0].column != column) Refuse("A ranking runs by its own column.");
        const bool descending = order[0].descending;

        const auto rows = Rows(pid, table);
        Vector<const StoredRow*> ranked = Matching(rows, request, "");
        ranked.RemoveIf([&](const StoredRow* row) { return !row->Number(column); });
        std::ranges::stable_sort(ranked, [&](const StoredRow* a, const StoredRow* b) {
            return descending ? *a->Number(column) > *b->Number(column)
                              : *a->Number(column) < *b->Number(column);
        });
        Vector<int> places;
        for (int i = 0; i < ranked.Size(); ++i) {
            // A row equal to the one before takes over its place, and the next different value
            // goes by its position: 90, 80, 80, 70 get the places 1, 2, 2, 4.
            places.Add(i > 0 && *ranked[i]->Number(column) == *ranked[i - 1]->Number(column) ? places[i - 1]
                                                                                             : i + 1);
        }
        const int64_t top = Limit(request, "top", DEFAULT_TOP);
        const int64_t self =
            request.Param("friendid") ? request.Number("friendid", user.friendId) : user.friendId;

        // The rows are chosen first because their count is written ahead of them. Indexes run over
        // the whole ranking, so a player's own row shows its true place even far below the top.
        auto group = [&](auto&& wanted) {
            Vector<int> chosen;
            for (int i = 0; i < ranked.Size(); ++i) {
                if (wanted(i) && chosen.Size() < MAX_ROWS) chosen.Add(i);
            }
            ByteArrayOutputStream part;
            StreamUtil::WriteInt(part, chosen.Size());
            for (const int i : chosen) {
                StreamUtil::WriteInt(part, static_cast<int>(ranked[i]->friendId));
                StreamUtil::WriteInt(part, static_cast<int>(ranked[i]->number));
                StreamUtil::WriteInt(part, places[i]);
                WriteValues(part, *ranked[i], columns);
            }
            return part.ToByteArray();
        };
        // The cut goes by position and not by place: with a top of 2, the values 90, 80, 80 yield
        // just the first two rows.
        Vector<Bytes> parts{group([&](int i) { return i < top; })};
        // If the asked player has no ranked row, the second group is still sent, with a count of
        // 0.
        if (request.Param("self").value_or("0") == "1") {
            parts.Add(group([&](int i) { return ranked[i]->friendId == self; }));
        }
        return parts;
    }

    // The user number is the rowid in the accounts' table; a friend id without a user gives -1.
    int UserNumber(int64_t friendId) {
        const auto number = db_.QueryValue("SELECT rowid FROM maker_users WHERE friend_id = ?1", {friendId});
        return number ? static_cast<int>(AsInteger(*number)) : -1;
    }

    Database& db_;
    MakerAccounts& accounts_;
};

}  // namespace

void StartMakerGameData(Host& host) {
    // The store refers to the accounts without owning them, so the handler captures both pointers
    // and keeps them alive for as long as a route holds it.
    const auto accounts = std::make_shared<MakerAccounts>(host.Db());
    const auto store = std::make_shared<GameDataStore>(host.Db(), *accounts);
    const auto script = [accounts, store](const httplib::Request& request, httplib::Response& response) {
        services::Serve(request, response, [&](const MakerRequest& maker, httplib::Response& reply) {
            store->Serve(maker, reply);
        });
    };
    host.Web().Get(MakerCgiRoute("gamedata.php"), script);
    host.Web().Post(MakerCgiRoute("gamedata.php"), script);
}

}  // namespace services
