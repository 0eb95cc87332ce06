#include "game/legacy/util/string_array_stream.h"

#include "framework/base/exceptions.h"
#include "framework/base/j_integer.h"
#include "framework/base/j_short.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "game/legacy/util/lib.h"

namespace legacy::util {

void StringArrayStreamBase::Init(const std::optional<std::string>& str, const std::string& split) {
    stream_ = str ? framework::StringUtil::Split(*str, split, false, false, false)
                  : framework::Vector<std::string>();
    pos_ = 0;
}

void StringArrayStreamBase::Close() {
    stream_.reset();
    pos_ = 0;
}

std::string StringArrayStreamBase::GetString() {
    const int at = pos_++;
    if (!stream_) throw framework::InvalidOperationException("StringArrayStream: the stream is closed");
    if (at >= stream_->Size()) {
        throw std::out_of_range("StringArrayStream: piece " + std::to_string(at) + " of " +
                                std::to_string(stream_->Size()));
    }
    return (*stream_)[at];
}

int32_t StringArrayStreamBase::GetInt() {
    return framework::JInteger::ParseInt(framework::StringEx::Trim(GetString()));
}

int16_t StringArrayStreamBase::GetShort() {
    return framework::JShort::ParseShort(framework::StringEx::Trim(GetString()));
}

int8_t StringArrayStreamBase::GetByte() {
    return static_cast<int8_t>(static_cast<uint8_t>(GetInt() & 0xFF));
}

int StringArrayStreamBase::ReadCount(bool allowNone, int perElement) {
    const int n = GetInt();
    if (n < 0) {
        if (allowNone) return -1;
        throw std::out_of_range("StringArrayStream: a row of length " + std::to_string(n));
    }
    const int64_t left = stream_->Size() - pos_;
    if (int64_t{n} * perElement > left) {
        throw std::out_of_range("StringArrayStream: " + std::to_string(n) + " elements, " +
                                std::to_string(left) + " pieces left");
    }
    return n;
}

template <class T, class ReadOne>
std::optional<std::vector<T>> StringArrayStreamBase::ReadArray(ReadOne readOne) {
    const int n = ReadCount(true, 1);
    if (n < 0) return std::nullopt;
    std::vector<T> result;
    result.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) result.push_back(readOne());
    return result;
}

template <class T, class ReadOne>
std::optional<std::vector<std::vector<T>>> StringArrayStreamBase::ReadRows(ReadOne readOne) {
    // Each row takes its length piece at least.
    const int rows = ReadCount(true, 1);
    if (rows < 0) return std::nullopt;
    std::vector<std::vector<T>> result(static_cast<size_t>(rows));
    for (auto& row : result) {
        const int n = ReadCount(false, 1);
        row.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(readOne());
    }
    return result;
}

std::optional<std::vector<int32_t>> StringArrayStreamBase::GetIntArray() {
    return ReadArray<int32_t>([this] { return GetInt(); });
}

std::optional<std::vector<int16_t>> StringArrayStreamBase::GetShortArray() {
    return ReadArray<int16_t>([this] { return GetShort(); });
}

std::optional<std::vector<int8_t>> StringArrayStreamBase::GetByteArray() {
    return ReadArray<int8_t>([this] { return GetByte(); });
}

std::optional<std::vector<std::string>> StringArrayStreamBase::GetStringArray() {
    return ReadArray<std::string>([this] { return GetString(); });
}

std::optional<std::vector<std::vector<int32_t>>> StringArrayStreamBase::GetDoubleArray() {
    return ReadRows<int32_t>([this] { return GetInt(); });
}

std::optional<std::vector<std::vector<int16_t>>> StringArrayStreamBase::GetShortDoubleArray() {
    return ReadRows<int16_t>([this] { return GetShort(); });
}

std::optional<std::vector<std::vector<int8_t>>> StringArrayStreamBase::GetByteDoubleArray() {
    return ReadRows<int8_t>([this] { return GetByte(); });
}

void StringArrayStreamBase::Show() const {
    if (!framework::Config::DEBUG || !stream_) return;
    Log("size=" + std::to_string(stream_->Size()) + ":");
    for (int i = 0; i < stream_->Size(); ++i) Log(std::to_string(i) + " [ " + (*stream_)[i] + " ]");
    Log("");
}

void StringArrayStream::Log(const std::string& line) const {
    Lib::Log(line);
}

void ExtStringArrayStream::Log(const std::string& line) const {
    ExtLib::Log(line);
}

}  // namespace legacy::util
