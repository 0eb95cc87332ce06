#pragma once

// The publisher layer's XML tables: words by number in four languages, a replacement list, the goods of the
// publisher's shop and VIP texts. Each loads on its first request, by its type name, from the text resource
// Config/<name>, and stays for the run.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "online/publisher/ordered_map.h"
#include "platform/scene.h"

namespace pugi {
class xml_node;
}

namespace online::publisher {

enum GameLanguage { LANGUAGE_CN = 0, LANGUAGE_EN = 1, LANGUAGE_JP = 2, LANGUAGE_OTHER = 3 };

class ConfigBase {
public:
    virtual ~ConfigBase() = default;
    /// Fills the table from the root element of its document; false for a missing or childless root.
    virtual bool Load(const pugi::xml_node* element) = 0;
};

class WordConfig : public ConfigBase {
public:
    static constexpr const char* NAME = "WordConfig";
    struct WordStruct {
        int _wordID = 0;
        std::string _wordTextCN, _wordTextEN, _wordTextJP, _wordTextOther;
    };

    bool Load(const pugi::xml_node* element) override;
    /// Empty for an unknown id or language.
    std::string GetWordByID(int wordID, int languageIndex) const;
    bool HasThisWord(const std::string& word) const;
    /// The first entry of the forbidden-word list that occurs in `words`.
    std::optional<std::string> HasForbiddenWords(const std::string& words) const;
    /// Every occurrence of each entry replaced by as many '*' as it has characters.
    std::string ProcessForbiddenWords(const std::string& words) const;

    std::map<int, WordStruct> _wordDictionary;
    /// Loaded on first use and shared; null until then, and when the list is missing.
    static inline std::optional<std::vector<std::string>> smForbiddenWords;

private:
    static const std::vector<std::string>& ForbiddenWords();
};

class changegaoji : public ConfigBase {
public:
    static constexpr const char* NAME = "changegaoji";
    struct changegaojiObject {
        std::string from, to;
    };

    bool Load(const pugi::xml_node* element) override;

    /// By row number from 1, in document order.
    std::map<int, changegaojiObject> _mTaskObjectDic;
};

struct PayObject {
    std::string goods_register_id;
    int game_num = -1;
    int game_firstPayOtherNum = -1;
    int game_price = -1;
    std::string game_name, game_icon, game_firstPayStr;
    int game_general_id = 0;
    int game_FirstLibaoID = 0;
    std::string game_FirstLibaoDes;
    int game_dayget = 0;
    std::string game_firstPayReward, game_firstPayDesc;
};

class PayConfig : public ConfigBase {
public:
    static constexpr const char* NAME = "PayConfig";
    /// Throws on a repeated register id, keeping the rows before it.
    bool Load(const pugi::xml_node* element) override;

    OrderedMap<std::string, PayObject> _mTaskObjectDic;
};

class VIPDescriptionConfig : public ConfigBase {
public:
    static constexpr const char* NAME = "VIPDescriptionConfig";
    struct VIPItem {
        int _vipLevel = -1;
        std::string _vipDescription, _vipTitle;
        static VIPItem Load(const pugi::xml_node& element);
    };

    bool Load(const pugi::xml_node* element) override;
    /// The last row of that level.
    const VIPItem* GetVIPItemByVIPLevel(int nLevel) const;

    std::vector<VIPItem> _vipDescriptionlist;
};

class SystemModule {
public:
    virtual ~SystemModule() = default;
    virtual bool Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void OnGUI() = 0;
};

class SystemConfig : public SystemModule {
public:
    bool Initialize() override { return true; }
    void Dispose() override {}
    void Start() override {}
    void Update() override {}
    void OnGUI() override {}

    /// Loads the table on its first request; null when that load fails. A missing or malformed document
    /// throws, leaving the empty table registered.
    template <class T>
    T* GetConfig() {
        if (const auto found = _configs.find(T::NAME); found != _configs.end()) {
            return static_cast<T*>(found->second.get());
        }
        return AddConfig<T>(T::NAME) ? static_cast<T*>(_configs.at(T::NAME).get()) : nullptr;
    }
    template <class T>
    bool AddConfig(const std::string& assetFile) {
        if (_configs.contains(assetFile)) return false;
        auto& table = _configs[assetFile] = std::make_unique<T>();
        return LoadInto(*table, assetFile);
    }

private:
    bool LoadInto(ConfigBase& table, const std::string& assetFile);

    std::map<std::string, std::unique_ptr<ConfigBase>> _configs;
};

class DataTableManager : public platform::Component {
public:
    void Awake() override { _mSystemConfig->Initialize(); }

    template <class T>
    T* GetConfig() {
        return _mSystemConfig ? _mSystemConfig->GetConfig<T>() : nullptr;
    }
    /// In the current language, which stays Chinese; empty when the word table did not load.
    std::string GetWordText(int wordID) const;

    GameLanguage MCurrentLanguage = LANGUAGE_CN;

private:
    std::unique_ptr<SystemConfig> _mSystemConfig = std::make_unique<SystemConfig>();
};

/// The text of a built-in resource, or null when there is none.
std::optional<std::string> LoadTextResource(const std::string& name);

}  // namespace online::publisher
