/*
 * Keeps the columns of one row in a single list, where toset_ parts the values to write from the
 * requests to read. The same name may stand once in each kind, so every search tests the flag as
 * well as the name. The Add overloads fill the list, Acquire puts arrived values into the read
 * requests, and the getters look at those before the values to write. Pack serializes the list as
 * it stands, and Copy picks out one kind.
 */
#include "framework/online/game_data_record.h"

#include <fmt/format.h>

#include "framework/base/j_integer.h"
#include "framework/base/j_long.h"
#include "framework/base/j_string.h"
#include "framework/base/string_ex.h"
#include "framework/io/stream_util.h"
#include "framework/online/orvane_base.h"

namespace framework {

GameDataRecord::Data::Data(const std::string& name, const std::optional<Bytes>& value, bool toset)
    : name_(name), value_(SecureByteArray::ValueOf(value)), toset_(toset) {}

// No constructor takes a user id, and nothing in this class changes it from -1 later; OrvaneBase,
// as a friend, has access to it.
GameDataRecord::GameDataRecord(int friendId, int number, bool insert)
    : userId_(-1), friendId_(friendId), number_(number), isInsert_(insert) {}

GameDataRecord::GameDataRecord(int number, bool insert)
    : GameDataRecord(JInteger::ParseInt(OrvaneBase::GetInstance().GetFriendId()), number, insert) {}

void GameDataRecord::Add(const std::string& name) {
    for (const Data& data : dataSet_) {
        // A second request for the same name is dropped; a column to write of that name does not
        // count as one.
        if (!data.toset_ && data.name_.Get() == name) return;
    }
    dataSet_.Add(Data(name, std::nullopt, false));
}

void GameDataRecord::Add(const std::string& name, const std::optional<std::string>& value) {
    // A missing value stays null and is not turned into empty text.
    Add(name, value ? std::optional<Bytes>(StringEx::GetBytes(*value)) : std::nullopt);
}

void GameDataRecord::Add(const std::string& name, int64_t value) {
    // Numbers are kept as decimal text, so 42 becomes the two bytes "42", which GetValue parses
    // back.
    Add(name, std::optional<Bytes>(StringEx::GetBytes(std::to_string(value))));
}

void GameDataRecord::Add(const std::string& name, const std::optional<Bytes>& data) {
    for (Data& column : dataSet_) {
        if (!column.toset_ || column.name_.Get() != name) continue;
        // Setting a name again replaces the value in place, so the column keeps its position and
        // no name is written twice.
        column.value_ = SecureByteArray::ValueOf(data);
        return;
    }
    dataSet_.Add(Data(name, data, true));
}

void GameDataRecord::Acquire(const std::string& name, const std::optional<Bytes>& data) {
    for (Data& column : dataSet_) {
        if (column.toset_ || column.name_.Get() != name) continue;
        column.value_ = SecureByteArray::ValueOf(data);
        // The flag is set even when the value that arrived is null. GetData then returns that null
        // and does not fall back to a value set here. A name that was not requested is ignored.
        column.acquired_ = true;
        return;
    }
}

std::optional<Bytes> GameDataRecord::GetData(const std::string& name) const {
    for (const Data& column : dataSet_) {
        if (!column.toset_ && column.acquired_ && column.name_.Get() == name) {
            return SecureByteArray::ToArray(column.value_);
        }
    }
    for (const Data& column : dataSet_) {
        if (column.toset_ && column.name_.Get() == name) return SecureByteArray::ToArray(column.value_);
    }
    return std::nullopt;
}

int64_t GameDataRecord::GetValue(const std::string& name) const {
    const std::optional<Bytes> data = GetData(name);
    if (!data) return OrvaneBase::NO_VALUE;
    return JLong::ParseLong(JString::New(*data));
}

std::optional<std::string> GameDataRecord::GetString(const std::string& name) const {
    const std::optional<Bytes> data = GetData(name);
    if (!data) return std::nullopt;
    return JString::New(*data);
}

// Writes the three ids, the column count, then a name and value for each column. The toset_ flag
// is not written, so a stream meant for one kind of column must be packed from a Copy.
void GameDataRecord::Pack(OutputStream& stream) const {
    StreamUtil::WriteInt(stream, userId_);
    StreamUtil::WriteInt(stream, friendId_);
    StreamUtil::WriteInt(stream, number_);
    StreamUtil::WriteInt(stream, dataSet_.Size());
    for (const Data& column : dataSet_) {
        const std::string name = column.name_.Get();
        StreamUtil::Write(stream, StringEx::GetBytes(name), true);
        StreamUtil::WriteOptionalBlock(
            stream, OrvaneBase::ToDBValue("t_gamedata", name, SecureByteArray::ToArray(column.value_)));
    }
}

GameDataRecord GameDataRecord::Copy(bool to_set) const {
    // The copy is built as a new row: it keeps the friend id, number and insert flag, but its user
    // id is -1 again and exist_ is true.
    GameDataRecord copy(friendId_, number_, isInsert_);
    for (const Data& column : dataSet_) {
        if (column.toset_ != to_set) continue;
        // A dot marks a column of another table, such as "t_other.name". It is left out of the
        // columns to write but kept among those to read.
        if (to_set && column.name_.Get().find('.') != std::string::npos) continue;
        copy.dataSet_.Add(column.Clone());
    }
    return copy;
}

GameDataRecord GameDataRecord::Clone() const {
    GameDataRecord copy = *this;
    // The clone counts as existing even when its source does not.
    copy.exist_ = true;
    return copy;
}

std::string GameDataRecord::ToString() const {
    std::string text =
        fmt::format("userId [{}] friendId [{}] number [{}]", userId_.Get(), friendId_.Get(), number_.Get());
    for (const Data& column : dataSet_) {
        const std::optional<Bytes> value = SecureByteArray::ToArray(column.value_);
        text += fmt::format("\n{}:{}:{}", column.toset_ ? "set" : "get", column.name_.Get(),
                            value ? JString::New(*value) : "null");
    }
    return text;
}

}  // namespace framework
