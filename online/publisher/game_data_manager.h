#pragma once

// The publisher layer's store of what the servers sent: the latest message of each type, the actor data,
// and the countdown timers it steps each frame. A component of "GlobalScripts".

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "online/publisher/event_manager.h"
#include "online/publisher/tovik_player_data.h"
#include "platform/scene.h"

namespace online::publisher {

class GameDataManager : public platform::Component {
public:
    /// Keeps the object in the place of the first object of its exact type, or at the end. Null is ignored.
    template <class T>
    static void SetServerData(const std::shared_ptr<T>& object) {
        if (!object) return;
        Store(std::type_index(typeid(*object)), MostDerived(object));
    }
    /// The kept object whose type is exactly T, or null.
    template <class T>
    static std::shared_ptr<T> GetServerData() {
        for (const auto& entry : mServerDataList) {
            if (entry.type == std::type_index(typeid(T))) return std::static_pointer_cast<T>(entry.object);
        }
        return nullptr;
    }
    static size_t ServerDataCount() { return mServerDataList.size(); }
    /// Forgets every kept message; for a fresh start in tests.
    static void ClearServerData() { mServerDataList.clear(); }

    void Awake() override { MActorData = std::make_unique<TovikPlayerData>(); }
    void Update() override;

    std::unique_ptr<TovikPlayerData> MActorData;
    std::vector<std::shared_ptr<CDTiming>> cdTimings;
    bool hasInit = false;

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> object;
    };

    template <class T>
    static std::shared_ptr<void> MostDerived(const std::shared_ptr<T>& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return std::shared_ptr<void>(object, const_cast<void*>(dynamic_cast<const void*>(object.get())));
        } else {
            return std::const_pointer_cast<std::remove_const_t<T>>(object);
        }
    }
    static void Store(std::type_index type, std::shared_ptr<void> object);

    static inline std::vector<Entry> mServerDataList;
};

/// A base with a count of its holders.
class RefCountObject {
public:
    RefCountObject() = default;
    RefCountObject(const RefCountObject&) = delete;
    RefCountObject& operator=(const RefCountObject&) = delete;
    /// A count above 0 here is a fault of the holders, reported as one.
    virtual ~RefCountObject();

    int RefCount() const { return _refCount; }
    void AddRef() { ++_refCount; }
    /// Fails "mRefCount > 0", changing nothing, when nobody holds the object.
    void ReleaseRef();

protected:
    int _refCount = 0;
};

}  // namespace online::publisher
