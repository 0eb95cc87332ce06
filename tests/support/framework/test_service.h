// A service object that counts its saves, registered as the instance for the length of a test. Its saves of
// everything can be made to fail.
#pragma once

#include <atomic>

#include "framework/base/exceptions.h"
#include "framework/online/orvane_base.h"

namespace framework {

class TestService : public OrvaneBase {
public:
    explicit TestService(const Settings& settings = {}, const std::optional<Bytes>& record = std::nullopt) {
        instance_ = this;
        Initialize(settings, record);
    }
    ~TestService() override { instance_ = nullptr; }

    void Save() override { ++saves; }
    void SaveAll() override {
        ++saves;
        if (failSaveAll) throw IOException("the disk is full");
    }

    /// What a login would have given.
    void PretendLogin(const std::string& userId, const std::string& friendId) {
        const std::lock_guard lock(stateLock_);
        userId_.Set(userId);
        friendId_.Set(friendId);
        login_ = true;
    }
    void SetLatestVersion(int version) { latestVersion_ = version; }
    /// The maker's app list, as if a newer one had been read.
    void SetAppList(Vector<GameAppli> apps) {
        const std::lock_guard lock(appListLock_);
        appList_ = std::move(apps);
        appListDate_ = 1;
    }

    std::atomic<int> saves = 0;
    std::atomic<bool> failSaveAll = false;
};

}  // namespace framework
