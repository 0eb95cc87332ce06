// Local notifications: cancels them while the game is in front, lets a subclass schedule its own when it
// leaves, and keeps the values that arrived with them.
#pragma once

#include <optional>
#include <string>

#include "framework/base/vector.h"

namespace framework {

class NotifyManager {
public:
    enum class FilterLevel { None, Important, Middle, All };

    NotifyManager();
    virtual ~NotifyManager() = default;

    /// Null unless the game has registered a manager.
    static NotifyManager* GetInstance() { return instance_; }

    /// The application leaves the screen during play.
    virtual void OnNotify() {}
    virtual void OnReceiveValue() {}

    bool IsPushEnable() const { return pushEnable_; }
    void DoNotify();
    void DoCancel();

    int GetValuesNum() const { return values_.Size(); }
    std::optional<std::string> GetValue(int index) const;
    /// Ignores indexes out of range.
    void RemoveValues(const Vector<int>& indices);
    /// Takes the values that have arrived on the device.
    void UpdateValues();
    void SaveValues();

protected:
    static inline NotifyManager* instance_ = nullptr;

    Vector<std::string> values_;  ///< oldest first
    bool pushEnable_ = false;
    FilterLevel filterLevel_;
};

}  // namespace framework
