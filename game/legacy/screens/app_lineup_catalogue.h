// The maker's other apps as the app line-up screen lists them, read from the packaged archive lineup.dat:
// two skins, the record text lineup.txt and one icon picture per icon number.
//
// lineup.txt is cut at every "<br>" into records, each of 3 to 5 tab-separated fields: icon number, action,
// store id, text and link. Every piece is trimmed, so line ends around "<br>" do no harm.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {
class Image;
}

namespace legacy::screens {

class AppLineupCatalogue {
public:
    static constexpr std::string_view ARCHIVE = "lineup.dat";
    static constexpr std::string_view RECORDS = "lineup.txt";
    static constexpr int IMG_WND = 0;
    static constexpr int IMG_PRT = 1;
    static constexpr std::array<std::string_view, 2> FILENAMES{"lineup_window.png", "lineup_parts.png"};
    /// The width in which each skin's source rectangles are given.
    static constexpr std::array<int, 2> IMAGE_WIDTH{320, 512};

    static constexpr int ACTION_NONE = 0;
    static constexpr int ACTION_SITE = 1;
    static constexpr int ACTION_DOWNLOAD = 2;

    struct LineupObj {
        /// Throws FormatException unless the first three fields are there and decimal, the icon not
        /// negative and the action one of the three.
        explicit LineupObj(std::string_view src);

        int icon_ = 0;
        int action_ = ACTION_NONE;
        int gameId_ = 0;
        std::string explain_;
        /// Every "<pid>" stands replaced by the product number.
        std::string url_;
    };

    struct Tables {
        std::array<std::shared_ptr<framework::Image>, 2> images_;
        std::vector<LineupObj> lineup_;
        /// Slot n holds icon n; slots no record uses stay empty.
        std::vector<std::shared_ptr<framework::Image>> icons_;
    };

    /// Reads the archive unless a read has succeeded before. A failure is logged and leaves no tables, so
    /// the next call tries again.
    static void Load();
    /// Nothing until a read has succeeded; then the same tables for the rest of the run.
    static const std::optional<Tables>& Get() { return tables_; }
    /// Tables made elsewhere, in place of the archive's.
    static void Use(Tables tables) { tables_ = std::move(tables); }
    static void Forget() { tables_.reset(); }

private:
    static Tables Read();

    static inline std::optional<Tables> tables_;
};

}  // namespace legacy::screens
