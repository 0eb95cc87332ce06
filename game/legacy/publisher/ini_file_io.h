// Small settings files of sections in square brackets and key=value lines, read from storage or from bytes
// and appended to. One file or buffer is open at a time, process-wide.
//
// Reading: a line with "[" before "]" opens the section named between them (a repeated header carries on
// the same section); other lines are key lines when they hold exactly one "=". A key line before any
// header, a repeated key of a section, and any other line are not settings: the file form reports them by
// line number, the buffer form skips them. Writing: key lines go out in call order, each preceded by its
// section's header whenever the section differs from the one written last, so every key reads back in its
// own section. The file receives its bytes atomically when it is closed.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"

namespace legacy::publisher {

class IniFileIO {
public:
    using Section = std::map<std::string, std::string>;

    static inline const std::string IniSeperator = "=";
    static inline const std::string SectionLSeperator = "[";
    static inline const std::string SectionRSeperator = "]";
    /// Section names, keys and values are lower-cased on reading, writing and lookup while it holds.
    static inline bool IgonrePascal = true;
    /// The path last given to CreateFile or OpenFile.
    static inline std::optional<std::string> FileName;

    /// Empties or makes the file and opens it for writing; false (and a log line) when it cannot be made.
    static bool CreateFile(const std::string& name);
    /// Reads the whole file; with `canWrite` it is made when missing and later writes append to it.
    /// False (and a log line) when a file to read only is missing.
    static bool OpenFile(const std::string& name, bool canWrite);
    static void OpenBuffer(framework::ByteView bytes);
    /// Writes out what was written and forgets what was read.
    static void Close();

    /// Without `append` the open file is emptied first; in both cases the table of what was written
    /// starts afresh.
    static void BeginWrite(bool append);
    static void EndWrite();
    static void Write(framework::ByteView bytes);
    static void Write(std::string_view buffer);
    /// Refuses (with a log line) a key already written to the section since the last open or BeginWrite.
    static void Write(std::string_view section, std::string_view key, std::string_view val);
    static void Write(std::string_view section, std::string_view key, bool val);
    static void Write(std::string_view section, std::string_view key, int val);
    static void Write(std::string_view section, std::string_view key, float val);
    // A literal text would otherwise choose the bool form.
    static void Write(std::string_view section, std::string_view key, const char* val) {
        Write(section, key, std::string_view(val));
    }

    /// The defaults stand for a missing section or key: "", false, -1 and -1.
    static std::string ReadString(std::string_view section, std::string_view key);
    static bool ReadBool(std::string_view section, std::string_view key);
    static int ReadInt(std::string_view section, std::string_view key);
    static float ReadFloat(std::string_view section, std::string_view key);

private:
    static std::string Fold(std::string_view text);
    static void Parse(std::string_view text, bool reportLines);
    static void WriteLine(std::string_view line);

    static inline bool fileOpen_ = false;
    static inline bool writer_ = false;
    /// The bytes the file is to hold when it is closed.
    static inline std::string output_;
    static inline std::optional<std::map<std::string, Section>> sectionSettings_;
    /// The section whose header the output ends under, if known.
    static inline std::optional<std::string> writtenSection_;
};

}  // namespace legacy::publisher
