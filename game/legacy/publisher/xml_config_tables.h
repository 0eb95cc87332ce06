// Configuration tables of the publisher layer, each read from one XML document of the configuration
// folder named after the table: localised error-code texts, a two-level help index, numbered game
// settings, and the music and sound effects of each scene.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_node;
}

namespace legacy::publisher {

/// Lookup languages, indexes of the four texts of a word.
enum GameLanguage { LANGUAGE_CN = 0, LANGUAGE_EN = 1, LANGUAGE_JP = 2, LANGUAGE_OTHER = 3 };

class ConfigTable {
public:
    virtual ~ConfigTable() = default;
    /// Fills the table from the document's root; false when the root is not the table's.
    virtual bool Load(const pugi::xml_node& root) = 0;
};

class ErrorCodeConfig : public ConfigTable {
public:
    static constexpr std::string_view NAME = "ErrorCodeConfig";

    struct WordElement {
        int WordID = 0;
        std::optional<std::string> WordTextCN, WordTextEN, WordTextJP, WordTextOther;
    };

    bool Load(const pugi::xml_node& root) override;
    /// The empty text for an unknown code or language; nothing for a text the document left out.
    std::optional<std::string> GetWordByID(int wordID, int languageIndex) const;

    std::map<int, WordElement> _mWordElementList;
};

class HelpConfig : public ConfigTable {
public:
    static constexpr std::string_view NAME = "HelpConfig";

    struct HelpObject {
        int MainID = -1, SecondID = -1;
        std::string MainNameStr, SecondNameStr, Description;
    };

    bool Load(const pugi::xml_node& root) override;
    /// The entries with a main id, in document order.
    std::vector<HelpObject> GetMainHelpObjList() const;
    /// The entries whose second id, written in decimal, begins with the first character of `mainId`'s.
    std::vector<HelpObject> GetSecondHelpObjList(int mainId) const;
    /// The first entry with that second id.
    std::optional<HelpObject> GetHelpObjByID(int id) const;

    std::vector<HelpObject> _helpList;
};

class GameSettingConfig : public ConfigTable {
public:
    static constexpr std::string_view NAME = "GameSettingConfig";
    static constexpr int CONVOY_COIN_ID = 10000031;
    static constexpr int CONVOY_HONOR_ID = 10000032;
    static constexpr int VALUE_COUNT = 9;

    struct GameSettingData {
        int _ID = 0;
        /// Value1 .. Value9.
        std::vector<std::string> _values = std::vector<std::string>(VALUE_COUNT);
        std::string _desc;
    };

    bool Load(const pugi::xml_node& root) override;
    std::optional<GameSettingData> GetSettingConfig(int id) const;
    /// Values 1 to 5 of the row, each strictly a decimal int (FormatException, OverflowException); empty
    /// without the row.
    std::vector<int> GetConvoyCoinList() const { return FiveIntegers(CONVOY_COIN_ID); }
    std::vector<int> GetConvoyHonorList() const { return FiveIntegers(CONVOY_HONOR_ID); }

    std::map<int, GameSettingData> _dictGameSetting;

private:
    std::vector<int> FiveIntegers(int id) const;
};

class SoundConfig : public ConfigTable {
public:
    static constexpr std::string_view NAME = "SoundConfig";

    struct MusicElement {
        std::optional<std::string> name;
        float startDelay = 0, delay = 0, volume = 0;
    };
    struct SceneMusicElement {
        std::string sceneName;
        std::vector<MusicElement> usableMusicList, usableSoundEffectList;
    };

    /// A scene without a name, or a name given twice, throws ArgumentException; what came before stays.
    bool Load(const pugi::xml_node& root) override;
    const SceneMusicElement* GetSceneMusicElement(std::string_view name) const;

    std::map<std::string, SceneMusicElement, std::less<>> _mSceneMusicElement;

private:
    static SceneMusicElement LoadSceneMusicElement(const pugi::xml_node& element);
    static MusicElement LoadMusicElement(const pugi::xml_node& element);
};

/// Reads each table once, on its first request, from the document of its name in the configuration
/// folder; later requests return the same table. Nothing when the document has another root. A missing or
/// unreadable document throws IOException.
class ConfigTables {
public:
    static constexpr std::string_view CONFIG_PATH = "Config";

    template <typename T>
    T* Get() {
        const auto found = tables_.find(typeid(T));
        if (found != tables_.end()) return static_cast<T*>(found->second.get());
        auto table = std::make_unique<T>();
        const bool loaded = Read(*table, T::NAME);
        T* kept = table.get();
        tables_.emplace(typeid(T), std::move(table));
        return loaded ? kept : nullptr;
    }

private:
    static bool Read(ConfigTable& table, std::string_view name);

    std::unordered_map<std::type_index, std::unique_ptr<ConfigTable>> tables_;
};

}  // namespace legacy::publisher
