// One row of the maker's online game-data table as the client sees it: who owns it, its number, and
// named columns, each a value to write or a request to read one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"
#include "framework/io/secure_byte_array.h"
#include "framework/io/secure_int.h"
#include "framework/io/secure_string.h"

namespace framework {

class OutputStream;

class GameDataRecord {
public:
    /// One column: to write (`toset_`) or to read.
    struct Data {
        Data(const std::string& name, const std::optional<Bytes>& value, bool toset);
        Data Clone() const { return *this; }

        SecureString name_;
        std::optional<SecureByteArray> value_;
        bool toset_ = false;
        bool acquired_ = false;  ///< a column to read whose value arrived
    };

    GameDataRecord() : GameDataRecord(-1, 0, true) {}
    GameDataRecord(int friendId, int number, bool insert);
    /// A row of the own user; throws while the client has no friend id.
    GameDataRecord(int number, bool insert);

    /// Asks for the column to be read.
    void Add(const std::string& name);
    void Add(const std::string& name, const std::optional<std::string>& value);
    void Add(const std::string& name, int64_t value);
    void Add(const std::string& name, const char* value) { Add(name, std::optional<std::string>(value)); }
    /// Sets a column to write.
    void Add(const std::string& name, const std::optional<Bytes>& data);
    /// Stores a value read from the service in the first column to read of that name.
    void Acquire(const std::string& name, const std::optional<Bytes>& data);

    /// The value read from the service comes before the value set here.
    std::optional<Bytes> GetData(const std::string& name) const;
    /// NO_VALUE when there is none; throws when the text is no number.
    int64_t GetValue(const std::string& name) const;
    std::optional<std::string> GetString(const std::string& name) const;
    int GetFriendId() const { return friendId_; }
    int GetNumber() const { return number_; }
    int GetUserId() const { return userId_; }
    bool IsExist() const { return exist_; }
    bool IsInsert() const { return isInsert_; }
    const Vector<Data>& GetDataSet() const { return dataSet_; }

    /// The packed form sent to the service.
    void Pack(OutputStream& stream) const;
    /// The columns to write (without those of other tables) or those to read.
    GameDataRecord Copy(bool to_set) const;
    GameDataRecord Clone() const;
    std::string ToString() const;

private:
    friend class OrvaneBase;

    SecureInt userId_;
    SecureInt friendId_;
    SecureInt number_;
    Vector<Data> dataSet_;
    bool exist_ = true;
    bool isInsert_ = true;
};

}  // namespace framework
