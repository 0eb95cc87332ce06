/*
 * Reads one entry of a resource list, a file name and comma-separated options, into an ImageEntry
 * or a SebEntry. SplitEntry takes the name off, and the options are applied in the order written,
 * so a later one overrides an earlier one for the same field. An image option that means nothing
 * is skipped and, with Config::PRINT on, reported; a seb option of that kind is passed over in
 * silence.
 */
#include "framework/io/resource_entry.h"

#include "framework/base/j_integer.h"
#include "framework/base/log.h"
#include "framework/base/string_ex.h"
#include "framework/base/string_util.h"
#include "framework/io/config.h"
#include "framework/io/resource_manager.h"
#include "framework/text/language.h"

namespace framework {
namespace {

constexpr std::pair<std::string_view, Image::Filter> FILTERS[] = {
    {"pt", Image::Filter::Point}, {"bi", Image::Filter::Bilinear}, {"tri", Image::Filter::Trilinear}};
constexpr std::pair<std::string_view, Image::Format> FORMATS[] = {{"24", Image::Format::RGB24},
                                                                  {"565", Image::Format::RGB565},
                                                                  {"32", Image::Format::ARGB32},
                                                                  {"4444", Image::Format::ARGB4444}};

// Leaves `value` untouched when nothing matches, so one option can be tried against several tables
// in turn.
template <class Table, class Value>
bool LookUp(const Table& table, std::string_view option, Value& value) {
    for (const auto& [name, named] : table) {
        if (name != option) continue;
        value = named;
        return true;
    }
    return false;
}

Image::AreaSize ParseSize(const std::string& text) {
    const Vector<std::string> sides = StringUtil::Split(text, "x");
    return {JInteger::ParseInt(sides[0]), JInteger::ParseInt(sides[1])};
}

/// False for an option that means nothing.
bool ApplyImageOption(const std::string& written, ImageEntry& image) {
    const std::string option = StringEx::ToLowerCase(written);
    if (LookUp(FILTERS, option, image.filter) || LookUp(FORMATS, option, image.format)) return true;
    // The order matters, as the tests grow looser: "box.pal" holds an x and would be taken for a
    // size if the palette test did not come first.
    if (option == "bin") {
        image.bin = true;
    } else if (option == "res") {
        image.res = true;
    } else if (option.ends_with(".pal")) {
        // The name is kept as written, as the lower-case form serves only for matching.
        image.paletteFile = written;
    } else if (option.starts_with("q+")) {
        image.renderQueue = JInteger::ParseInt(option.substr(2));
    } else if (option.starts_with("q-")) {
        // The digits are read without their sign, so "q-10" gives -10 and "q+10" gives 10.
        image.renderQueue = -JInteger::ParseInt(option.substr(2));
    } else if (option.starts_with('@')) {
        image.atlasId = option == "@" ? 0 : JInteger::ParseInt(option.substr(1));
    } else if (option.find('x') == std::string::npos) {
        return false;
    } else if (!option.starts_with('e')) {
        image.standardSize = ParseSize(option);
    } else if (Language::English()) {
        // In English "e640x480" sets 640 by 480; in other languages it is accepted without effect,
        // so it is not reported.
        image.standardSize = ParseSize(option.substr(1));
    }
    return true;
}

/// Returns the options and stores the file name.
Vector<std::string> SplitEntry(const std::string& entry, std::string& file) {
    Vector<std::string> pieces = StringUtil::Split(ResourceManager::GetFileName(entry), ",");
    if (!pieces.IsEmpty()) {
        file = pieces[0];
        pieces.RemoveElementAt(0);
    }
    return pieces;
}

}  // namespace

ImageEntry ImageEntry::Parse(const std::string& entry) {
    ImageEntry image;
    bool understood = true;
    // The compound assignment does not short-circuit, so the options after a bad one are still
    // applied.
    for (const std::string& option : SplitEntry(entry, image.file))
        understood &= ApplyImageOption(option, image);
    if (!understood && Config::PRINT) {
        Log::Info(
            "ｲﾒｰｼﾞのｵﾌﾟｼｮﾝが[bin][res][pt][bi][tri][24][32][565][4444][*.pal][q][@]"
            "のどれにも当てはまりません:" +
            entry);
    }
    return image;
}

SebEntry SebEntry::Parse(const std::string& entry) {
    SebEntry seb;
    for (const std::string& option : SplitEntry(entry, seb.file)) {
        // These tests look at the first letter and, unlike the image options, respect case: "c4"
        // sets a cache size of 4, "C4" nothing.
        if (option.starts_with('u')) seb.mirrorU = true;
        if (option.starts_with('v')) seb.mirrorV = true;
        if (option.starts_with('c')) seb.cacheSize = JInteger::ParseInt(option.substr(1));
    }
    return seb;
}

}  // namespace framework
