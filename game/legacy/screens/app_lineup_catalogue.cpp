/*
 * Builds the tables behind the line-up screen from one packed archive and keeps them in a static
 * optional. Load calls Read, which takes the skins, then the records, then the icons the records
 * name out of the same inflater. A missing entry or a malformed field throws, and the tables are
 * assigned only once Read has returned, so a failed read never leaves a half-filled set.
 */
#include "game/legacy/screens/app_lineup_catalogue.h"

#include <charconv>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/graphics/image.h"
#include "framework/io/config.h"
#include "framework/io/jar_inflater.h"
#include "framework/io/storage.h"

namespace legacy::screens {
namespace {

// Takes the whole field or throws. from_chars accepts a minus sign but no plus, so one leading
// plus is dropped first: "+12" gives 12, while "", "12a", " 5" and a number too large for int
// throw.
int Decimal(std::string_view field) {
    int value = 0;
    std::string_view s = field;
    if (s.starts_with('+')) s.remove_prefix(1);
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || error != std::errc() || end != s.data() + s.size())
        throw framework::FormatException("\"" + std::string(field) + "\" is not a whole number");
    return value;
}

std::shared_ptr<framework::Image> Picture(const framework::JarInflater& jar, std::string_view name) {
    const auto data = jar.GetData(name);
    if (!data)
        throw framework::IOException(std::string(AppLineupCatalogue::ARCHIVE) + " has no " +
                                     std::string(name));
    return framework::Image::Load(*data);
}

}  // namespace

AppLineupCatalogue::LineupObj::LineupObj(std::string_view src) {
    const auto fields = framework::StringUtil::Split(src, "\t");
    if (fields.Size() < 3)
        throw framework::FormatException("a line-up record needs three fields: \"" + std::string(src) + "\"");
    icon_ = Decimal(fields[0]);
    action_ = Decimal(fields[1]);
    gameId_ = Decimal(fields[2]);
    // The icon number later indexes icons_ through a cast to size_t, where a negative one would
    // become a huge index.
    if (icon_ < 0) throw framework::FormatException("a line-up icon number is negative: " + fields[0]);
    if (action_ < ACTION_NONE || action_ > ACTION_DOWNLOAD)
        throw framework::FormatException("a line-up action is 0, 1 or 2, not " + fields[1]);
    // With only three fields the text and link stay empty; fields after the fifth are ignored.
    if (fields.Size() > 3) explain_ = fields[3];
    if (fields.Size() > 4)
        url_ = framework::StringUtil::Replace(fields[4], "<pid>", std::to_string(framework::Config::PID));
}

AppLineupCatalogue::Tables AppLineupCatalogue::Read() {
    auto archive = framework::Storage::Read(framework::Storage::MEDIA_ASSETS, false, ARCHIVE);
    if (!archive) throw framework::IOException("the game ships no " + std::string(ARCHIVE));
    framework::JarInflater jar(std::move(*archive));
    Tables tables;
    for (size_t i = 0; i < FILENAMES.size(); ++i) tables.images_[i] = Picture(jar, FILENAMES[i]);

    const auto text = jar.GetData(RECORDS);
    if (!text) throw framework::IOException(std::string(ARCHIVE) + " has no " + std::string(RECORDS));
    const std::string records = framework::StringEx::Trim(std::string(text->begin(), text->end()));
    for (const std::string& piece : framework::StringUtil::Split(records, "<br>"))
        tables.lineup_.emplace_back(piece);

    // Sizes the icon table by the highest number in use: icons 0, 2 and 5 give six slots.
    int largest = 0;
    for (const LineupObj& record : tables.lineup_) largest = std::max(largest, record.icon_);
    tables.icons_.resize(static_cast<size_t>(largest) + 1);
    for (const LineupObj& record : tables.lineup_) {
        // Records may name the same icon; the first one loads the picture and the others share it.
        auto& slot = tables.icons_[static_cast<size_t>(record.icon_)];
        if (!slot) slot = Picture(jar, std::to_string(record.icon_) + ".png");
    }
    return tables;
}

void AppLineupCatalogue::Load() {
    if (tables_) return;
    try {
        tables_ = Read();
    } catch (const std::exception& error) {
        framework::Log::Info(error);
    }
}

}  // namespace legacy::screens
