/*
 * Fills in-memory tables from XML and answers lookups on them. GetConfig goes through AddConfig to
 * SystemConfig::LoadInto, which fetches the text from the package or the web, parses it and hands
 * the root element to the table's own Load. Tables copy what they need, because the document dies
 * when LoadInto returns. The forbidden-word list takes another path, as plain text read by
 * LoadTextResource and shared by every WordConfig.
 */
#include "online/publisher/data_table_manager.h"

#include <pugixml.hpp>

#include "framework/base/exceptions.h"
#include "framework/base/string_ex.h"
#include "online/cloud/resources/resource_mgr.h"
#include "online/cloud/resources/www_loader_mgr.h"
#include "online/publisher/conversions.h"
#include "online/publisher/debug.h"
#include "online/publisher/game_defines.h"
#include "online/publisher/payload_fields.h"
#include "platform/assets.h"
#include "platform/files.h"

namespace online::publisher {
namespace {

constexpr const char* FORBIDDEN_WORDS = "fobiddenWords";

std::string Attribute(const pugi::xml_node& row, const char* name) {
    return row.attribute(name).as_string("");
}

int Number(const pugi::xml_node& row, const char* name, int defaultValue) {
    return StrParser::ParseDecInt(Attribute(row, name), defaultValue);
}

// Any child node counts, not just an element, so a root holding only text passes and its table can
// load with no rows.
bool HasRows(const pugi::xml_node* element) {
    return element && element->first_child();
}

/// Elements only: text and comments between the rows are not rows.
template <class Visit>
void ForEachRow(const pugi::xml_node& root, Visit visit) {
    for (const pugi::xml_node& row : root.children()) {
        if (row.type() == pugi::node_element) visit(row);
    }
}

std::optional<std::string> DownloadText(const std::string& url) {
    int len = 0;
    const auto bytes = cloud::WwwLoaderMgr::DownLoadByte(url, len);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace

std::optional<std::string> LoadTextResource(const std::string& name) {
    const auto path = platform::Assets::Find("Data/" + name);
    if (!path) return std::nullopt;
    const auto bytes = platform::Files::Read(*path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

// AddConfig registers the table before this runs, so after a false result or an exception later
// GetConfig calls return the table as it was left, without a second load.
bool SystemConfig::LoadInto(ConfigBase& table, const std::string& assetFile) {
    pugi::xml_document document;
    const bool packaged = !GameDefines::UseConfigWebPath || GameDefines::InNoUsingWebPath(assetFile);
    const std::string name = GameDefines::ConfigPath() + "/" + assetFile;
    try {
        std::optional<std::string> text;
        if (packaged) {
            text = cloud::ResourceMgr::LoadText(name);
            if (!text) throw std::runtime_error("the file is missing or cannot be read");
        } else {
            text = DownloadText(GameDefines::ConfigWebPath() + assetFile + ".xml");
            // A download that brings nothing becomes a null root, which the tables below answer
            // with false; a missing packaged file throws instead.
            if (!text) return table.Load(nullptr);
        }
        // load_buffer parses its own copy, so the nodes stay valid after the text goes out of
        // scope with the try block.
        const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size());
        if (!parsed)
            throw std::runtime_error(std::string(parsed.description()) + " at byte " +
                                     std::to_string(parsed.offset));
    } catch (const std::exception& e) {
        Debug::LogError("Load " + assetFile + " config error:" + e.what() + " ");
        // Downloaded text keeps the original exception type; only packaged text is reported as a
        // damaged file.
        if (!packaged) throw;
        throw framework::DamagedFileException(name + ".xml", e.what(),
                                              framework::DamagedFileException::Owner::Content);
    }
    const pugi::xml_node root = document.document_element();
    // This runs outside the try block, so an exception from filling a table, such as PayConfig's
    // for a repeated id, passes through unchanged.
    return table.Load(root ? &root : nullptr);
}

bool WordConfig::Load(const pugi::xml_node* element) {
    if (!HasRows(element) || std::string(element->name()) != "Items") return false;
    ForEachRow(*element, [this](const pugi::xml_node& row) {
        WordStruct word{Number(row, "ID", 0), Attribute(row, "CN"), Attribute(row, "EN"),
                        Attribute(row, "JP"), Attribute(row, "Other")};
        // emplace keeps the entry already there: of two rows with ID 7 the first stays, the second
        // is logged and dropped, and loading goes on.
        if (!_wordDictionary.emplace(word._wordID, word).second) {
            Debug::LogError("----------------------chong fu chong fu wordID = " +
                            std::to_string(word._wordID));
        }
    });
    return true;
}

std::string WordConfig::GetWordByID(int wordID, int languageIndex) const {
    const auto found = _wordDictionary.find(wordID);
    if (found == _wordDictionary.end()) return "";
    const WordStruct& word = found->second;
    switch (languageIndex) {
        case LANGUAGE_CN: return word._wordTextCN;
        case LANGUAGE_EN: return word._wordTextEN;
        case LANGUAGE_JP: return word._wordTextJP;
        case LANGUAGE_OTHER: return word._wordTextOther;
        default: return "";
    }
}

bool WordConfig::HasThisWord(const std::string& word) const {
    return std::ranges::any_of(_wordDictionary,
                               [&](const auto& entry) { return entry.second._wordTextCN == word; });
}

// A successful read is cached. After a miss the cache stays null, so the next call looks for the
// resource again.
const std::vector<std::string>& WordConfig::ForbiddenWords() {
    static const std::vector<std::string> none;
    if (!smForbiddenWords) {
        std::string name = GameDefines::ConfigPath();
        name.append("/").append(FORBIDDEN_WORDS);
        const auto text = LoadTextResource(name);
        if (!text) {
            Debug::Log("----------------", name, "------ Res Does not exist!");
            return none;
        }
        smForbiddenWords = SplitAt(*text, '\n');
    }
    return *smForbiddenWords;
}

std::optional<std::string> WordConfig::HasForbiddenWords(const std::string& words) const {
    for (const std::string& entry : ForbiddenWords()) {
        // An empty entry would match every text at position 0. The result follows list order, not
        // text order: with entries "ab" and "cd", the text "cdab" gives "ab".
        if (!entry.empty() && words.find(entry) != std::string::npos) return entry;
    }
    return std::nullopt;
}

// Entries work one after another on text that is already masked: with "ab" listed before "abc",
// the text "abc" becomes "**c" and the second entry no longer matches.
std::string WordConfig::ProcessForbiddenWords(const std::string& words) const {
    std::string text = words;
    for (const std::string& entry : ForbiddenWords()) {
        // An empty entry matches with zero length, so the loop below would never advance.
        if (entry.empty()) continue;
        const std::string stars(static_cast<size_t>(framework::StringEx::Length(entry)), '*');
        // The search resumes after the stars rather than after entry.size() bytes, since a
        // multi-byte entry shrinks when masked. For "bad" in "a bad bad" the hits are at 2 and 6,
        // giving "a *** ***".
        for (size_t at = text.find(entry); at != std::string::npos;
             at = text.find(entry, at + stars.size())) {
            text.replace(at, entry.size(), stars);
        }
    }
    return text;
}

bool changegaoji::Load(const pugi::xml_node* element) {
    if (!HasRows(element)) return false;
    int number = 0;
    ForEachRow(*element, [&](const pugi::xml_node& row) {
        _mTaskObjectDic[++number] = {Attribute(row, "from"), Attribute(row, "to")};
    });
    return true;
}

bool PayConfig::Load(const pugi::xml_node* element) {
    if (!HasRows(element)) return false;
    ForEachRow(*element, [this](const pugi::xml_node& row) {
        PayObject pay{
            .goods_register_id = Attribute(row, "register_id"),
            .game_num = Number(row, "num", -1),
            .game_firstPayOtherNum = Number(row, "firstPayOtherNum", -1),
            .game_price = Number(row, "price", -1),
            .game_name = Attribute(row, "name"),
            .game_icon = Attribute(row, "icon"),
            .game_firstPayStr = Attribute(row, "firstPayStr"),
            .game_general_id = Number(row, "generalID", 0),
            .game_FirstLibaoID = Number(row, "libaoID", 0),
            .game_FirstLibaoDes = Attribute(row, "libaoDes"),
            .game_dayget = Number(row, "dayGet", 0),
            .game_firstPayReward = Attribute(row, "FirstPayReward"),
            .game_firstPayDesc = Attribute(row, "FirstPayDes"),
        };
        // Copied first, because pay is moved away in the next call and the message still needs the
        // id. Rows without a register_id share the key "", so two of them also count as a repeat.
        const std::string key = pay.goods_register_id;
        if (!_mTaskObjectDic.Add(key, std::move(pay))) {
            throw std::invalid_argument("PayConfig has the register id " + key + " twice");
        }
    });
    return true;
}

VIPDescriptionConfig::VIPItem VIPDescriptionConfig::VIPItem::Load(const pugi::xml_node& element) {
    return {Number(element, "VIP_Level", -1), Attribute(element, "VIP_Description"),
            Attribute(element, "VIP_Title")};
}

bool VIPDescriptionConfig::Load(const pugi::xml_node* element) {
    if (!HasRows(element) || std::string(element->name()) != "Items") return false;
    ForEachRow(*element,
               [this](const pugi::xml_node& row) { _vipDescriptionlist.push_back(VIPItem::Load(row)); });
    return true;
}

const VIPDescriptionConfig::VIPItem* VIPDescriptionConfig::GetVIPItemByVIPLevel(int nLevel) const {
    // The scan has no early exit, so a later row of the same level wins. The pointer is null for
    // an unknown level and may dangle once rows are added to the vector.
    const VIPItem* found = nullptr;
    for (const VIPItem& item : _vipDescriptionlist) {
        if (item._vipLevel == nLevel) found = &item;
    }
    return found;
}

// The first call may load the word table, and an exception from that becomes an empty text. Later
// calls then find the registered table without words and also return "".
std::string DataTableManager::GetWordText(int wordID) const {
    try {
        const WordConfig* words = _mSystemConfig->GetConfig<WordConfig>();
        return words ? words->GetWordByID(wordID, MCurrentLanguage) : "";
    } catch (const std::exception&) {
        return "";
    }
}

}  // namespace online::publisher
