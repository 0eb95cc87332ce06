// The bridge to the plugin's banner advert.
#pragma once

#include <memory>
#include <string>

namespace platform {
class AdView;
}

namespace framework {

class AdMobPlugin {
public:
    static void Init();
    /// Null when advertising is off or there is no plugin.
    static std::shared_ptr<platform::AdView> CreateAdMobView(int adSize, const std::string& adUnitId);
    static void RemoveAdMobView(std::shared_ptr<platform::AdView> view);
    static bool IsLoad(const std::shared_ptr<platform::AdView>& view);

    /// The size of the last banner asked for.
    static inline int AdSize = 0;

private:
    static inline bool bound_ = false;
};

}  // namespace framework
