// A reader of values from a text cut into pieces at a separator, tab by default: the text counterpart of a
// byte input stream. Each getter takes the next piece; an array takes a count piece and then its elements.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/base/vector.h"

namespace legacy::util {

class StringArrayStreamBase {
public:
    static constexpr const char* DEF_SPLIT = "\t";

    explicit StringArrayStreamBase(const std::optional<std::string>& str,
                                   const std::string& split = DEF_SPLIT) {
        Init(str, split);
    }
    virtual ~StringArrayStreamBase() = default;

    void Init(const std::optional<std::string>& str, const std::string& split);
    void Close();
    /// Whether a piece is left.
    bool IsRead() const { return stream_ && pos_ < stream_->Size(); }
    int Position() const { return pos_; }

    /// The piece as it stands, untrimmed. Past the last piece this throws, having moved on all the same.
    std::string GetString();
    int32_t GetInt();
    int16_t GetShort();
    /// The low 8 bits of a 32-bit number: 200 reads as -56.
    int8_t GetByte();

    // A negative count is no array. A count larger than the pieces left throws before anything is made.
    std::optional<std::vector<int32_t>> GetIntArray();
    std::optional<std::vector<int16_t>> GetShortArray();
    std::optional<std::vector<int8_t>> GetByteArray();
    std::optional<std::vector<std::string>> GetStringArray();
    std::optional<std::vector<std::vector<int32_t>>> GetDoubleArray();
    std::optional<std::vector<std::vector<int16_t>>> GetShortDoubleArray();
    std::optional<std::vector<std::vector<int8_t>>> GetByteDoubleArray();

    /// Writes the pieces to this package's log line while Config::DEBUG is on.
    void Show() const;

protected:
    /// The next piece, cut into a stream of its own.
    std::optional<std::string> NextPiece() { return GetString(); }
    virtual void Log(const std::string& line) const = 0;

private:
    /// A count that the pieces left cannot hold; `perElement` pieces at least go to each element.
    int ReadCount(bool allowNone, int perElement);
    template <class T, class ReadOne>
    std::optional<std::vector<T>> ReadArray(ReadOne readOne);
    template <class T, class ReadOne>
    std::optional<std::vector<std::vector<T>>> ReadRows(ReadOne readOne);

    std::optional<framework::Vector<std::string>> stream_;
    int pos_ = 0;
};

/// The copy of the older package, whose log line writes nothing.
class StringArrayStream : public StringArrayStreamBase {
public:
    using StringArrayStreamBase::StringArrayStreamBase;
    StringArrayStream GetStringArrayStream(const std::string& split = DEF_SPLIT) {
        return StringArrayStream(NextPiece(), split);
    }

protected:
    void Log(const std::string& line) const override;
};

/// The copy of the newer package, which logs while debugging.
class ExtStringArrayStream : public StringArrayStreamBase {
public:
    using StringArrayStreamBase::StringArrayStreamBase;
    ExtStringArrayStream GetStringArrayStream(const std::string& split = DEF_SPLIT) {
        return ExtStringArrayStream(NextPiece(), split);
    }

protected:
    void Log(const std::string& line) const override;
};

}  // namespace legacy::util
