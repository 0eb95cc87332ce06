/*
 * Turns an XML tree of policies and per-level asset lists into an ordered download list. Load
 * fills two maps, and GetAssetsInLevelAndNetwork then finds the network's policy and runs its
 * rules in their written order. The rules append to one shared list through AddLevel, so rule
 * order is download order, and a level picked by two rules appears twice. The returned reference
 * points either at the caller's list or at that shared list, which the next call for another level
 * or network clears.
 */
#include "online/cloud/resources/asset_pri.h"

#include <stdexcept>

#include "online/publisher/conversions.h"

namespace online::cloud {

using publisher::StrParser;

namespace {

constexpr const char* ROOT_TAG = "Packages";
constexpr const char* POLICIES_TAG = "Policys";
constexpr const char* PACKAGE_TAG = "Package";
constexpr const char* ASSET_TAG = "Asset";
constexpr char RULE_SEPARATOR = '#';
constexpr int32_t HIGHEST_LEVEL = 100;

std::string Attribute(const platform::XmlElement& e, const char* name) {
    return e.GetAttribute(name).value_or("");
}

int32_t Number(const platform::XmlElement& e, const char* name) {
    return StrParser::ParseDecInt(e.GetAttribute(name), 0);
}

/// An absent attribute gives the one rule 0.
std::vector<int32_t> Rules(const std::string& text) {
    std::vector<int32_t> rules;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(RULE_SEPARATOR, start);
        // For "2#5" the first piece is "2" and the second "5". On the last piece `at` is npos, and
        // substr cuts the oversized count to the rest of the text.
        rules.push_back(StrParser::ParseDecInt(text.substr(start, at - start), 0));
        if (at == std::string::npos) return rules;
        start = at + 1;
    }
}

// Networks other than 0 and 1 all share one key.
std::string PolicyKey(int32_t network) {
    if (network == 1) return "1";
    if (network == 0) return "0";
    return "";
}

}  // namespace

void AssetPri::Load(const platform::XmlElement& e) {
    if (e.tag != ROOT_TAG || e.children.empty()) return;
    for (const platform::XmlElement& child : e.children) {
        if (child.tag == POLICIES_TAG) {
            for (const platform::XmlElement& element : child.children) {
                Policy policy;
                policy.playerType = Attribute(element, "PlayerType");
                policy.policyCollections = Rules(Attribute(element, "PolicyCollection"));
                policy.policy3Num = Number(element, "Policy3Num");
                policy.policy4Num = Number(element, "Policy4Num");
                policy.policy5Num = Number(element, "Policy5Num");
                // The key is still whole here: std::move is only a cast, and the policy is emptied
                // by the assignment, after the map has looked up its slot. A repeated player type
                // replaces the earlier policy.
                _policyDict[policy.playerType] = std::move(policy);
            }
        } else if (child.tag == PACKAGE_TAG) {
            std::vector<std::string> assets;
            for (const platform::XmlElement& asset : child.children) {
                // Leaves before the package is stored, so its level gets no entry from it, while
                // policies and packages read earlier stay.
                if (asset.tag != ASSET_TAG) return;
                assets.push_back(Attribute(asset, "FileName"));
            }
            _packageDict[Number(child, "Level")] = std::move(assets);
        } else {
            return;
        }
    }
}

const AssetPri::LevelList& AssetPri::GetAssetsInLevelAndNetwork(int32_t level, int32_t network,
                                                                const LevelList& list) {
    if (level == _currentLevel && network == _currentNetWork) return list;
    _linkedList.clear();
    _currentLevel = level;
    _currentNetWork = network;
    const auto found = _policyDict.find(PolicyKey(network));
    if (found == _policyDict.end())
        throw std::out_of_range("no download policy for network " + std::to_string(network));
    const Policy& policy = found->second;
    for (const int32_t rule : policy.PolicyCollections()) {
        switch (rule) {
            case 2: policyRule2(policy); break;
            case 3: policyRule3(policy); break;
            case 4: policyRule4(policy); break;
            case 5: policyRule5(policy); break;
            // Rule 1 and unknown numbers, such as the 0 of an absent attribute, add nothing.
            default: policyRule1(policy); break;
        }
    }
    return _linkedList;
}

// Each level that a rule reaches needs a package, even an empty one; a gap in the range throws.
void AssetPri::AddLevel(int32_t level) {
    const auto found = _packageDict.find(level);
    if (found == _packageDict.end())
        throw std::out_of_range("no download list for level " + std::to_string(level));
    _linkedList.push_back({{level, listCopy(found->second)}});
}

void AssetPri::policyRule1(const Policy& /*policy*/) {}

void AssetPri::policyRule2(const Policy& /*policy*/) {
    AddLevel(_currentLevel);
}

void AssetPri::policyRule3(const Policy& policy) {
    for (int32_t level = 1; level <= policy.Policy3Num(); ++level) AddLevel(level);
}

void AssetPri::policyRule4(const Policy& policy) {
    // Counts down from the top: a Policy4Num of 3 adds 100, 99 and 98, and 0 adds none.
    for (int32_t level = HIGHEST_LEVEL; level > HIGHEST_LEVEL - policy.Policy4Num(); --level) AddLevel(level);
}

void AssetPri::policyRule5(const Policy& policy) {
    // Picks neighbours on both sides, lowest first, without the current level. With n = 4 at level
    // 10, h is 2 and first is 8, which adds 8, 9, 11 and 12.
    const int32_t n = policy.Policy5Num();
    const int32_t h = n / 2;
    const int32_t first = _currentLevel - h + (n % 2 != 0 ? 1 : 0);
    for (int32_t level = first; level <= _currentLevel + h; ++level) {
        if (level != _currentLevel) AddLevel(level);
    }
}

}  // namespace online::cloud
