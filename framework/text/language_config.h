// "config.inf" of language.dat: which languages are offered, in what order, and with which buttons.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/base/bytes.h"
#include "framework/base/vector.h"

namespace framework {

class LanguageConfig {
public:
    enum Flag {
        Switch = 1,   ///< the language button is shown
        Create = 2,   ///< making a pack template is offered
        Disable = 4,  ///< packs of this language are not offered
        Empty = 255,  ///< nothing given; a look-up puts a default in its place
    };
    static constexpr int NO_PRIORITY = -1;

    struct Settings {
        Settings(std::string_view code, int priority, int flag);
        bool Check(Flag flag) const { return (flag_ & flag) != 0; }

        std::string code_;
        int priority_;  ///< higher is listed first
        int flag_;
    };

    /// Throws FormatException at the first malformed line, keeping what came before it.
    void Load(ByteView src);
    Settings GetLanguageSettings(std::string_view code) const;

    /// Nothing for a malformed value; an empty one is -1, or Empty.
    static std::optional<int> TryReadInt(std::string_view value);
    static std::optional<int> TryReadFlag(std::string_view value);

    int version_ = 0;
    int flag_ = Empty;
    Vector<Settings> settings_;
    bool switchable_ = false;
    bool creatable_ = false;
    /// Whether language.dat could be opened.
    bool enable_ = false;

private:
    enum class Section { Skipped, Config, Global, Languages };

    bool ReadKeyLine(Section section, const std::string& line);
    std::optional<Settings> DefaultsFor(const std::string& language) const;
};

}  // namespace framework
