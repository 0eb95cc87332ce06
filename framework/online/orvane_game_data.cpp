// OrvaneBase: reading, writing, searching and ranking rows of the maker's online game-data table.
#include <fmt/format.h>

#include <algorithm>

#include "framework/base/byte_array_input_stream.h"
#include "framework/base/byte_array_output_stream.h"
#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/compressor.h"
#include "framework/io/config.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"

namespace framework {
namespace {

constexpr const char* GAME_DATA_TABLE = "t_gamedata";
constexpr const char* USER_TABLE = "t_user";
constexpr int TYPE_UNKNOWN = -1;
constexpr int TYPE_NUMBER = 0;
constexpr int TYPE_TEXT = 1;
constexpr int TYPE_DATA = 2;
constexpr uint8_t FLAG_PLAIN = 0;
constexpr uint8_t FLAG_COMPRESSED = 1;
constexpr int64_t ROW_KEY_STRIDE = 1000;
constexpr int RANKING_GROUPS = 2;
constexpr const char* DEFAULT_GET = "friendid,number,v0";
constexpr Array<const char*, 4> WHERE_OPERATORS{"<=>", "<>", "!=", "="};

bool IsPrefixed(const std::string& piece, const char* letter, const char* word) {
    if (piece == letter || piece == word) return true;
    if (!piece.starts_with(letter) || piece.size() == 1) return false;
    try {
        JInteger::ParseInt(piece.substr(1));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string Joined(const Vector<std::string>& pieces) {
    return fmt::format("{}", fmt::join(pieces, ","));
}

std::optional<Bytes> ReadValue(InputStream& stream) {
    return StreamUtil::Read(stream, true);
}

std::string ReadName(InputStream& stream) {
    const std::optional<Bytes> name = StreamUtil::Read(stream, true);
    return name ? JString::New(*name) : "";
}

/// The query key's fragment, or nothing for an absent value.
std::string Query(const char* key, const std::optional<std::string>& value) {
    return OrvaneBase::MakeQuery(key, value);
}

Vector<std::string> ColumnNames(const std::string& get) {
    return StringUtil::Split(get, ",");
}

}  // namespace

int OrvaneBase::GetColumnType(const std::optional<std::string>& table,
                              const std::optional<std::string>& column) {
    if (!table || !column) return TYPE_UNKNOWN;
    const std::string name = StringEx::Trim(*column);
    if (*table != GAME_DATA_TABLE) return *table == USER_TABLE && name == "name" ? TYPE_TEXT : TYPE_UNKNOWN;
    if (name == "country" || name == "ins_date" || name == "login" || name == "upload") return TYPE_TEXT;
    const Vector<std::string> pieces = StringUtil::Split(name, "_");
    const std::string first = pieces.IsEmpty() ? "" : pieces[0];
    if (IsPrefixed(first, "s", "str")) return TYPE_TEXT;
    if (IsPrefixed(first, "d", "dat")) return TYPE_DATA;
    return TYPE_NUMBER;
}

std::optional<Bytes> OrvaneBase::ToDBValue(const std::string& table, const std::string& name,
                                           const std::optional<Bytes>& value) {
    if (!value) return std::nullopt;
    switch (GetColumnType(table, name)) {
        case TYPE_DATA: {
            Bytes encoded;
            try {
                const Bytes compressed = Compressor::Compress(*value);
                if (compressed.size() < value->size()) {
                    encoded.push_back(FLAG_COMPRESSED);
                    encoded.insert(encoded.end(), compressed.begin(), compressed.end());
                    return encoded;
                }
            } catch (const std::exception&) {
                // Sent as it is.
            }
            encoded.push_back(FLAG_PLAIN);
            encoded.insert(encoded.end(), value->begin(), value->end());
            return encoded;
        }
        case TYPE_TEXT: {
            const std::string text = JString::New(*value);
            const std::string trimmed = StringEx::Trim(text);
            if (trimmed == "CURRENT_TIMESTAMP()") return StringEx::GetBytes(text);
            return StringEx::GetBytes("'" + StringUtil::Replace(trimmed, "'", "''") + "'");
        }
        default: return value;
    }
}

std::optional<Bytes> OrvaneBase::FromDBValue(const std::string& table, const std::string& name,
                                             const std::optional<Bytes>& value) {
    if (!value) return std::nullopt;
    switch (GetColumnType(table, name)) {
        case TYPE_DATA: {
            if (value->empty()) return value;
            const Bytes data(value->begin() + 1, value->end());
            return (*value)[0] == FLAG_COMPRESSED ? Compressor::Expand(data) : data;
        }
        case TYPE_TEXT: {
            try {
                return StringEx::GetBytes(JString::New(*value));
            } catch (const std::exception&) {
                return value;
            }
        }
        default: return value;
    }
}

std::optional<std::string> OrvaneBase::CorrectGetGameData(const std::optional<std::string>& get) {
    if (!get) return std::nullopt;
    return Joined(StringUtil::Split(*get, ","));
}

std::optional<std::string> OrvaneBase::CorrectWhereGameData(const std::optional<std::string>& where) {
    if (!where) return std::nullopt;
    Vector<std::string> pieces = StringUtil::Split(*where, ",");
    for (std::string& piece : pieces) {
        for (const char* op : WHERE_OPERATORS) {
            const size_t at = piece.find(op);
            const size_t length = std::string_view(op).size();
            // The operator needs a column name before it and something after its first character.
            if (at == std::string::npos || at == 0 || at + 1 >= piece.size()) continue;
            const std::string name = piece.substr(0, at);
            if (GetColumnType(GAME_DATA_TABLE, name) != TYPE_TEXT) continue;
            const std::optional<Bytes> value =
                ToDBValue(GAME_DATA_TABLE, name, StringEx::GetBytes(piece.substr(at + length)));
            piece = name + op + JString::New(*value);
            break;
        }
    }
    return Joined(pieces);
}

GameDataRecord OrvaneBase::ConnectGameData(const GameDataRecord& gameData) {
    return ConnectGameData(std::nullopt, gameData);
}

GameDataRecord OrvaneBase::ConnectGameData(const std::optional<std::string>& tbname,
                                           const GameDataRecord& gameData) {
    return ConnectGameData(tbname, Vector<GameDataRecord>{gameData})[0];
}

Vector<GameDataRecord> OrvaneBase::ConnectGameData(const Vector<GameDataRecord>& dataList) {
    return ConnectGameData(std::nullopt, dataList);
}

Vector<GameDataRecord> OrvaneBase::ConnectGameData(const std::optional<std::string>& tbname,
                                                   const Vector<GameDataRecord>& dataList) {
    if (dataList.IsEmpty()) return dataList;
    Vector<const GameDataRecord*> sorted;
    for (const GameDataRecord& row : dataList) sorted.Add(&row);
    std::ranges::stable_sort(sorted, {}, [](const GameDataRecord* row) {
        return static_cast<int64_t>(row->friendId_.Get()) * ROW_KEY_STRIDE + row->number_.Get();
    });

    struct Group {
        const char* name;
        Vector<GameDataRecord> rows;
    };
    Array<Group, 3> groups{Group{"set", {}}, Group{"upd", {}}, Group{"get", {}}};
    for (const GameDataRecord* row : sorted) {
        GameDataRecord written = row->Copy(true);
        if (!written.dataSet_.IsEmpty()) groups[row->isInsert_ ? 0 : 1].rows.Add(std::move(written));
        GameDataRecord read = row->Copy(false);
        if (!read.dataSet_.IsEmpty()) groups[2].rows.Add(std::move(read));
    }
    ByteArrayOutputStream body;
    Vector<std::string> modes;
    for (const Group& group : groups) {
        if (group.rows.IsEmpty()) continue;
        modes.Add(group.name);
        StreamUtil::WriteInt(body, group.rows.Size());
        for (const GameDataRecord& row : group.rows) row.Pack(body);
    }
    if (modes.IsEmpty()) return dataList;

    const Vector<Bytes> reply =
        Connect("gamedata.php" + MakeQuery("mode", Joined(modes)) + Query("tbname", tbname),
                body.ToByteArray(), true, true);
    Vector<GameDataRecord> result;
    for (const GameDataRecord& row : dataList) {
        GameDataRecord clone = row.Clone();
        clone.exist_ = false;
        result.Add(std::move(clone));
    }
    for (const Bytes& part : reply) {
        if (part.empty()) continue;
        ByteArrayInputStream stream(part);
        const int userId = StreamUtil::ReadInt(stream);
        const int friendId = StreamUtil::ReadInt(stream);
        const int number = StreamUtil::ReadInt(stream);
        const auto row = std::ranges::find_if(result, [&](const GameDataRecord& r) {
            return r.number_.Get() == number && (r.userId_.Get() == userId || r.friendId_.Get() == friendId);
        });
        if (row == result.end()) {
            throw IOException(
                fmt::format("the game data has a row {}/{} that was not asked for", friendId, number));
        }
        row->exist_ = true;
        const int columns = StreamUtil::ReadInt(stream);
        if (columns < 0) throw IOException(fmt::format("a game-data row of {} columns", columns));
        for (int i = 0; i < columns; ++i) {
            const std::string name = ReadName(stream);
            row->Acquire(name, FromDBValue(GAME_DATA_TABLE, name, ReadValue(stream)));
        }
    }
    return result;
}

Vector<GameDataRecord> OrvaneBase::ConnectGameDataSearch(const std::optional<std::string>& tbname,
                                                         const std::optional<std::string>& getIn,
                                                         const std::optional<std::string>& whereIn,
                                                         const std::optional<std::string>& order,
                                                         const std::optional<std::string>& column,
                                                         int64_t value, int64_t low, int64_t high,
                                                         const std::optional<std::string>& count, int logic) {
    const std::string where =
        whereIn.value_or(fmt::format("pid={},ban=0,is_alive=1,reg_friend=1", Config::PID));
    const std::string get = *CorrectGetGameData(getIn.value_or(DEFAULT_GET));
    if (value == NO_VALUE && column && (logic == 1 || logic == 2) && high > low)
        value = low + (high - low) / 2;

    std::optional<std::string> valueText, lowText, highText;
    if (column) {
        valueText = *column + (value != NO_VALUE ? "," + std::to_string(value) : "");
        lowText = std::to_string(low);
        highText = std::to_string(high);
    }
    const std::string cgi = "gamedata.php" + Query("tbname", tbname) + MakeQuery("mode", "search") +
                            MakeQuery("get", get) + Query("where", CorrectWhereGameData(where)) +
                            Query("order", order) + Query("value", valueText) + Query("low", lowText) +
                            Query("high", highText) + Query("count", count) +
                            MakeQuery("logic", logic < 0 ? "0" : std::to_string(logic));
    Vector<GameDataRecord> rows;
    for (const Bytes& part : Connect(cgi, true)) {
        ByteArrayInputStream stream(part);
        GameDataRecord row(-1, 0, true);
        row.friendId_.Set(StreamUtil::ReadInt(stream));
        row.number_.Set(StreamUtil::ReadInt(stream));
        for (const std::string& name : ColumnNames(get)) row.Add(name, ReadValue(stream));
        rows.Add(std::move(row));
    }
    return rows;
}

Array<std::optional<Vector<GameDataRecord>>, 2> OrvaneBase::ConnectGameDataRanking(
    const std::optional<std::string>& tbname, const std::optional<std::string>& friendId,
    const std::optional<std::string>& getIn, const std::optional<std::string>& whereIn,
    const std::optional<std::string>& column, const std::optional<std::string>& top, bool self,
    const std::optional<std::string>& order) {
    const std::string get = *CorrectGetGameData(getIn.value_or(DEFAULT_GET));
    const std::string where =
        *CorrectWhereGameData(whereIn.value_or(fmt::format("pid={},ban=0,is_alive=1", Config::PID)));
    const std::string cgi = "gamedata.php" + Query("tbname", tbname) + MakeQuery("mode", "rank") +
                            Query("friendid", friendId) + MakeQuery("get", get) + MakeQuery("where", where) +
                            Query("column", column) + MakeQuery("top", top.value_or("0")) +
                            MakeQuery("self", self ? "1" : "0") + MakeQuery("order", order.value_or("DESC"));
    return ReadRanking(Connect(cgi, true), get);
}

Array<std::optional<Vector<GameDataRecord>>, 2> OrvaneBase::ReadRanking(const Vector<Bytes>& reply,
                                                                        const std::string& get) {
    if (reply.Size() > RANKING_GROUPS) throw IOException(fmt::format("a ranking of {} groups", reply.Size()));
    Array<std::optional<Vector<GameDataRecord>>, 2> groups;
    for (int i = 0; i < reply.Size(); ++i) {
        ByteArrayInputStream stream(reply[i]);
        const int count = StreamUtil::ReadInt(stream);
        if (count < 0) throw IOException(fmt::format("a ranking group of {} rows", count));
        Vector<GameDataRecord> rows;
        for (int r = 0; r < count; ++r) {
            GameDataRecord row(-1, 0, true);
            row.friendId_.Set(StreamUtil::ReadInt(stream));
            row.number_.Set(StreamUtil::ReadInt(stream));
            row.Add("_rank", static_cast<int64_t>(StreamUtil::ReadInt(stream)));
            for (const std::string& name : ColumnNames(get)) row.Add(name, ReadValue(stream));
            rows.Add(std::move(row));
        }
        groups[i] = std::move(rows);
    }
    return groups;
}

}  // namespace framework
