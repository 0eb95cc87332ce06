/*
 * Loads XML configuration documents into typed tables and answers lookups on them.
 * ConfigTables::Read fetches and parses the document, then hands its root to the table's Load,
 * which checks the root tag and copies the attributes into its own containers. Those copies are
 * essential, because the parsed document lives only as long as Read. Lookups then work on the
 * containers alone. Unreadable numbers mostly become fallback values, but the sound table refuses
 * missing or repeated scene names, and the five-integer settings are parsed strictly when asked
 * for.
 */
#include "game/legacy/publisher/xml_config_tables.h"

#include <pugixml.hpp>

#include <charconv>

#include "framework/base/exceptions.h"
#include "framework/base/log.h"
#include "game/legacy/publisher/text_resource.h"
#include "game/legacy/publisher/text_values.h"

namespace legacy::publisher {
namespace {

// Keeps a missing attribute (nullopt) apart from an empty one. The view points into the document,
// so it must be copied before the document is destroyed.
Cell Attribute(const pugi::xml_node& element, const char* name) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return std::nullopt;
    return std::string_view(attribute.value());
}

std::optional<std::string> OptionalText(const pugi::xml_node& element, const char* name) {
    const Cell value = Attribute(element, name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

// Missing and empty attributes both become an empty text here; OptionalText keeps them apart.
std::string Text(const pugi::xml_node& element, const char* name) {
    return text_values::ParseStr(Attribute(element, name), "", false);
}

// A root without children is refused too, so an empty "Items" element counts as not loaded.
bool HasRoot(const pugi::xml_node& root, std::string_view tag) {
    return root && tag == root.name() && root.first_child();
}

/// A float attribute: `absent` when it is missing, `bad` when it is no number.
float FloatAttribute(const pugi::xml_node& element, const char* name, float absent, float bad) {
    const Cell value = Attribute(element, name);
    if (!value) return absent;
    return text_values::ParseFloat(value, bad);
}

// Unlike ParseDecInt, bad input throws instead of falling back, and only spaces and tabs are
// trimmed. An empty text, such as a Value attribute left out, ends in FormatException.
int StrictInt(std::string_view text) {
    std::string_view s = text;
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.starts_with('+')) s.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error == std::errc::result_out_of_range)
        throw framework::OverflowException("\"" + std::string(text) + "\" is outside the int range");
    if (s.empty() || error != std::errc() || end != s.data() + s.size())
        throw framework::FormatException("\"" + std::string(text) + "\" is not a whole number");
    return value;
}

}  // namespace

bool ErrorCodeConfig::Load(const pugi::xml_node& root) {
    if (!HasRoot(root, "Items")) return false;
    for (const pugi::xml_node item : root.children("Item")) {
        WordElement word;
        // An item without an ID keeps the key 0, while an ID that is no number becomes -1.
        if (const Cell id = Attribute(item, "ID")) word.WordID = text_values::ParseDecInt(id, -1);
        word.WordTextCN = OptionalText(item, "CN");
        word.WordTextEN = OptionalText(item, "EN");
        word.WordTextJP = OptionalText(item, "JP");
        word.WordTextOther = OptionalText(item, "Other");
        // The last item with a given id wins.
        _mWordElementList.insert_or_assign(word.WordID, std::move(word));
    }
    return true;
}

std::optional<std::string> ErrorCodeConfig::GetWordByID(int wordID, int languageIndex) const {
    const auto found = _mWordElementList.find(wordID);
    if (found == _mWordElementList.end()) return "";
    const WordElement& word = found->second;
    // A known code may still give nullopt, when its item lacks that language's attribute; an
    // unknown language index gives the empty text.
    switch (languageIndex) {
        case LANGUAGE_CN: return word.WordTextCN;
        case LANGUAGE_EN: return word.WordTextEN;
        case LANGUAGE_JP: return word.WordTextJP;
        case LANGUAGE_OTHER: return word.WordTextOther;
        default: return "";
    }
}

bool HelpConfig::Load(const pugi::xml_node& root) {
    if (!HasRoot(root, "Items")) return false;
    for (const pugi::xml_node child : root.children()) {
        // The tag name does not matter, but text between elements is also a child node in pugixml
        // and must be passed over.
        if (child.type() != pugi::node_element) continue;
        _helpList.push_back({
            .MainID = text_values::ParseDecInt(Attribute(child, "ID_main"), -1),
            .SecondID = text_values::ParseDecInt(Attribute(child, "ID_second"), -1),
            .MainNameStr = Text(child, "Main_Name"),
            .SecondNameStr = Text(child, "Second_Name"),
            .Description = Text(child, "Description"),
        });
    }
    return true;
}

std::vector<HelpConfig::HelpObject> HelpConfig::GetMainHelpObjList() const {
    std::vector<HelpObject> list;
    for (const HelpObject& help : _helpList)
        if (help.MainID != -1) list.push_back(help);
    return list;
}

std::vector<HelpConfig::HelpObject> HelpConfig::GetSecondHelpObjList(int mainId) const {
    // Only the first character counts: 3 selects the second ids 3, 31 and 305, and so does 35.
    const char first = std::to_string(mainId).front();
    std::vector<HelpObject> list;
    for (const HelpObject& help : _helpList)
        if (std::to_string(help.SecondID).front() == first) list.push_back(help);
    return list;
}

// Searches in document order and returns a copy, so changes to the result do not reach the table.
std::optional<HelpConfig::HelpObject> HelpConfig::GetHelpObjByID(int id) const {
    for (const HelpObject& help : _helpList)
        if (help.SecondID == id) return help;
    return std::nullopt;
}

bool GameSettingConfig::Load(const pugi::xml_node& root) {
    if (!HasRoot(root, "Configs")) return false;
    for (const pugi::xml_node child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        GameSettingData row;
        // A missing or unreadable ID becomes 0, so such rows share one key and the last of them
        // stays.
        row._ID = text_values::ParseDecInt(Attribute(child, "ID"), 0);
        // Attribute names count from 1 and the vector from 0: "Value1" goes to index 0. The vector
        // already has VALUE_COUNT elements, so indexing is valid.
        for (int i = 0; i < VALUE_COUNT; ++i)
            row._values[i] = Text(child, ("Value" + std::to_string(i + 1)).c_str());
        row._desc = Text(child, "Desc");
        _dictGameSetting.insert_or_assign(row._ID, std::move(row));
    }
    return true;
}

std::optional<GameSettingConfig::GameSettingData> GameSettingConfig::GetSettingConfig(int id) const {
    const auto found = _dictGameSetting.find(id);
    if (found == _dictGameSetting.end()) return std::nullopt;
    return found->second;
}

std::vector<int> GameSettingConfig::FiveIntegers(int id) const {
    const auto found = _dictGameSetting.find(id);
    if (found == _dictGameSetting.end()) return {};
    std::vector<int> values;
    // Only the first five of the nine values are read, and one bad value throws away the whole
    // list through StrictInt's exception.
    for (int i = 0; i < 5; ++i) values.push_back(StrictInt(found->second._values[i]));
    return values;
}

bool SoundConfig::Load(const pugi::xml_node& root) {
    if (!HasRoot(root, "Sounds")) return false;
    for (const pugi::xml_node child : root.children()) {
        const std::string_view tag = child.name();
        if (tag != "LoadingMusic" && tag != "SceneMusic") continue;
        // Only a missing attribute is refused; an empty Name is accepted as a key.
        if (!Attribute(child, "Name"))
            throw framework::ArgumentException("a scene of the sound table has no Name");
        SceneMusicElement scene = LoadSceneMusicElement(child);
        // Copied first because `scene` is moved into the map, yet the name is still needed for the
        // key and the error message.
        const std::string name = scene.sceneName;
        // Both tags share one map, so a LoadingMusic and a SceneMusic element cannot have the same
        // name either.
        if (!_mSceneMusicElement.emplace(name, std::move(scene)).second)
            throw framework::ArgumentException("the sound table names the scene \"" + name + "\" twice");
    }
    return true;
}

SoundConfig::SceneMusicElement SoundConfig::LoadSceneMusicElement(const pugi::xml_node& element) {
    SceneMusicElement scene;
    scene.sceneName = Text(element, "Name");
    // Child order is kept within each list; other tags are ignored.
    for (const pugi::xml_node child : element.children()) {
        const std::string_view tag = child.name();
        if (tag == "Music") scene.usableMusicList.push_back(LoadMusicElement(child));
        if (tag == "SoundEffect") scene.usableSoundEffectList.push_back(LoadMusicElement(child));
    }
    return scene;
}

// The delays are 0 whether missing or unreadable, but the volume differs: a missing one is 0, an
// unreadable one 100.
SoundConfig::MusicElement SoundConfig::LoadMusicElement(const pugi::xml_node& element) {
    return {
        .name = OptionalText(element, "Name"),
        .startDelay = FloatAttribute(element, "StartDelayTime", 0, 0),
        .delay = FloatAttribute(element, "DelayTime", 0, 0),
        .volume = FloatAttribute(element, "Volume", 0, 100),
    };
}

// The pointer leads into the map and stays valid while the entry exists; an unknown name gives
// null.
const SoundConfig::SceneMusicElement* SoundConfig::GetSceneMusicElement(std::string_view name) const {
    const auto found = _mSceneMusicElement.find(name);
    return found == _mSceneMusicElement.end() ? nullptr : &found->second;
}

bool ConfigTables::Read(ConfigTable& table, std::string_view name) {
    const std::string path = std::string(CONFIG_PATH) + "/" + std::string(name);
    const auto text = LoadTextResource(path);
    pugi::xml_document document;
    // A default parse result counts as failed, so a missing text is never dereferenced and reaches
    // the same error branch.
    const pugi::xml_parse_result parsed =
        text ? document.load_buffer(text->data(), text->size()) : pugi::xml_parse_result();
    if (!text || !parsed) {
        const std::string message = "Load " + std::string(name) +
                                    " config error:" + (text ? parsed.description() : "no such resource");
        framework::Log::Error(message);
        // The exception leaves Get before it stores the table, so the next request tries to read
        // the document again.
        throw framework::IOException(message);
    }
    return table.Load(document.document_element());
}

}  // namespace legacy::publisher
