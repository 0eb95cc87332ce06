#include "game/legacy/publisher/ini_file_io.h"

#include <fmt/format.h>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "game/legacy/publisher/plain_log.h"
#include "game/legacy/publisher/text_values.h"
#include "platform/files.h"

namespace legacy::publisher {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Lines end at a line feed, a carriage return, or both in that order.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
    }
    return lines;
}

std::vector<std::string_view> SplitAll(std::string_view line, std::string_view sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at; (at = line.find(sep, start)) != std::string_view::npos; start = at + sep.size())
        parts.push_back(line.substr(start, at - start));
    parts.push_back(line.substr(start));
    return parts;
}

/// A header's name, or nothing for a line that is no header ("[]" included).
std::optional<std::string_view> HeaderName(std::string_view line) {
    const size_t open = line.find(IniFileIO::SectionLSeperator);
    const size_t close = line.find(IniFileIO::SectionRSeperator);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    const std::string_view name = line.substr(open + 1, close - open - 1);
    if (name.empty()) return std::nullopt;
    return name;
}

bool HasBothBracketsReversed(std::string_view line) {
    const size_t open = line.find(IniFileIO::SectionLSeperator);
    const size_t close = line.find(IniFileIO::SectionRSeperator);
    return open != std::string_view::npos && close != std::string_view::npos && close < open;
}

}  // namespace

std::string IniFileIO::Fold(std::string_view text) {
    return IgonrePascal ? framework::StringEx::ToLowerCase(text) : std::string(text);
}

bool IniFileIO::CreateFile(const std::string& name) {
    Close();
    FileName = name;
    try {
        platform::Files::Write(name, {});
    } catch (const platform::FileError& error) {
        if (error.IsAccessDenied()) throw;
        PlainLog("[IniFileIO:]Cannot create the fie " + name + ". Message: " + error.what());
        return false;
    }
    fileOpen_ = true;
    writer_ = true;
    output_.clear();
    sectionSettings_.emplace();
    return true;
}

bool IniFileIO::OpenFile(const std::string& name, bool canWrite) {
    Close();
    FileName = name;
    auto bytes = platform::Files::Read(name);
    if (!bytes) {
        if (!canWrite) {
            PlainLog("[IniFileIO:]Cannot find the fie " + name + ". Message: no such file");
            return false;
        }
        platform::Files::Write(name, {});
        bytes.emplace();
    }
    fileOpen_ = true;
    writer_ = canWrite;
    output_.assign(bytes->begin(), bytes->end());
    sectionSettings_.emplace();
    Parse(output_, true);
    return true;
}

void IniFileIO::OpenBuffer(framework::ByteView bytes) {
    Close();
    sectionSettings_.emplace();
    Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), false);
}

void IniFileIO::Parse(std::string_view text, bool reportLines) {
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    Section* current = nullptr;
    int lineNumber = 0;
    writtenSection_.reset();
    for (const std::string_view line : SplitLines(text)) {
        ++lineNumber;
        if (const auto name = HeaderName(line)) {
            const std::string section = Fold(*name);
            current = &(*sectionSettings_)[section];
            writtenSection_ = section;
            continue;
        }
        const auto parts = SplitAll(line, IniSeperator);
        bool taken = false;
        if (parts.size() == 2 && current && !HasBothBracketsReversed(line)) {
            std::string key = Fold(framework::StringEx::Trim(parts[0]));
            taken = current->emplace(std::move(key), Fold(framework::StringEx::Trim(parts[1]))).second;
        }
        if (!taken && reportLines) {
            PlainLog(fmt::format("[IniFileIO:]The line in file {} is not a INI config. The line num is {}",
                                 FileName.value_or(""), lineNumber));
        }
    }
}

void IniFileIO::Close() {
    if (fileOpen_ && writer_ && FileName) {
        platform::Files::Write(*FileName,
                               std::span(reinterpret_cast<const uint8_t*>(output_.data()), output_.size()));
    }
    fileOpen_ = false;
    writer_ = false;
    output_.clear();
    writtenSection_.reset();
    if (sectionSettings_) sectionSettings_->clear();
}

void IniFileIO::BeginWrite(bool append) {
    PlainLog("[IniFileIO:]Begin write contents.");
    if (!append) {
        if (!fileOpen_ || !writer_) throw framework::IOException("no settings file is open for writing");
        output_.clear();
        writtenSection_.reset();
    }
    if (sectionSettings_) sectionSettings_->clear();
}

void IniFileIO::EndWrite() {
    PlainLog("[IniFileIO:]End write contents.");
}

void IniFileIO::Write(framework::ByteView bytes) {
    if (!fileOpen_ || !writer_) throw framework::IOException("no settings file is open for writing");
    output_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    writtenSection_.reset();
}

void IniFileIO::Write(std::string_view buffer) {
    WriteLine(buffer);
    writtenSection_.reset();
}

void IniFileIO::WriteLine(std::string_view line) {
    if (!fileOpen_) throw framework::IOException("");
    if (!writer_) throw framework::InvalidOperationException("");
    // A file read without a final line end must not run its last line into the first new one.
    if (!output_.empty() && output_.back() != '\n' && output_.back() != '\r') output_ += '\n';
    output_.append(line).append("\n");
}

void IniFileIO::Write(std::string_view section, std::string_view key, std::string_view val) {
    const std::string s = Fold(section), k = Fold(key), v = Fold(val);
    if (!fileOpen_) throw framework::IOException("");
    if (!writer_) throw framework::InvalidOperationException("");
    Section& keys = (*sectionSettings_)[s];
    if (keys.contains(k)) {
        PlainLog("[IniFileIO:]The setting has a same key, don't write it again.");
        return;
    }
    if (writtenSection_ != s) WriteLine(SectionLSeperator + s + SectionRSeperator);
    WriteLine(k + IniSeperator + v);
    writtenSection_ = s;
    keys.emplace(k, v);
}

void IniFileIO::Write(std::string_view section, std::string_view key, bool val) {
    Write(section, key, std::string_view(val ? "True" : "False"));
}

void IniFileIO::Write(std::string_view section, std::string_view key, int val) {
    Write(section, key, std::string_view(std::to_string(val)));
}

void IniFileIO::Write(std::string_view section, std::string_view key, float val) {
    Write(section, key, std::string_view(fmt::format("{:.7G}", val)));
}

std::string IniFileIO::ReadString(std::string_view section, std::string_view key) {
    if (!sectionSettings_) return "";
    const auto found = sectionSettings_->find(Fold(section));
    if (found == sectionSettings_->end()) return "";
    const auto value = found->second.find(Fold(key));
    return value == found->second.end() ? "" : value->second;
}

bool IniFileIO::ReadBool(std::string_view section, std::string_view key) {
    return text_values::ParseBool(ReadString(section, key), false);
}

int IniFileIO::ReadInt(std::string_view section, std::string_view key) {
    return text_values::ParseDecInt(ReadString(section, key), -1);
}

float IniFileIO::ReadFloat(std::string_view section, std::string_view key) {
    return text_values::ParseFloat(ReadString(section, key), -1.0f);
}

}  // namespace legacy::publisher
