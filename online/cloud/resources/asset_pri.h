// The download priorities of numbered levels: each level's asset list, and per network kind a policy whose
// rules pick which levels' lists come first.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "platform/xml.h"

namespace online::cloud {

class AssetPri {
public:
    class Policy {
    public:
        const std::string& PlayerType() const { return playerType; }
        const std::vector<int32_t>& PolicyCollections() const { return policyCollections; }
        int32_t Policy3Num() const { return policy3Num; }
        int32_t Policy4Num() const { return policy4Num; }
        int32_t Policy5Num() const { return policy5Num; }

        std::string playerType;
        std::vector<int32_t> policyCollections;
        int32_t policy3Num = 0;
        int32_t policy4Num = 0;
        int32_t policy5Num = 0;
    };
    /// One level with a copy of its asset names.
    using Entry = std::map<int32_t, std::vector<std::string>>;
    using LevelList = std::list<Entry>;

    /// Reads policies and level lists; the first element of an unknown kind ends the reading.
    void Load(const platform::XmlElement& e);
    /// The lists of the levels that the network's policy picks around `level`. The same level and network
    /// as last time give `list` back untouched. A missing policy or level throws.
    const LevelList& GetAssetsInLevelAndNetwork(int32_t level, int32_t network, const LevelList& list);

    void policyRule1(const Policy& policy);
    void policyRule2(const Policy& policy);
    void policyRule3(const Policy& policy);
    void policyRule4(const Policy& policy);
    void policyRule5(const Policy& policy);
    static std::vector<std::string> listCopy(const std::vector<std::string>& list) { return list; }

    const std::map<int32_t, std::vector<std::string>>& Packages() const { return _packageDict; }
    const std::map<std::string, Policy>& Policies() const { return _policyDict; }

private:
    void AddLevel(int32_t level);

    std::map<int32_t, std::vector<std::string>> _packageDict;
    std::map<std::string, Policy> _policyDict;
    LevelList _linkedList;
    int32_t _currentLevel = 0;
    int32_t _currentNetWork = 0;
};

}  // namespace online::cloud
