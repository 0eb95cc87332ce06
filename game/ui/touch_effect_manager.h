// The running touch effects of all surfaces.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/base/vector.h"
#include "game/forward.h"
#include "game/ui/touch_effect.h"

namespace game {

// Owns the effect records in effectsBuffer_ and lists the running ones by plain pointer in
// effects. A pointer must leave effects before its record can be handed out again.
class TouchEffectManager {
public:
    static TouchEffectManager& GetInstance();

    TouchEffect& AddEffect(SurfaceBase& surface, int id, float x, float y, const TouchComponent* component,
                           TouchEffect::Arg arg = {});
    // Stores the address without checking for duplicates; a record from elsewhere must outlive its
    // time in the list.
    void Add(TouchEffect& effect) { effects.Add(&effect); }
    void Frame();
    void Draw(Graphics& g);
    void Clear();
    // Takes a position in effects, which shifts as effects end, and not an effect's id_; RemoveId
    // is for that.
    void RemoveEffect(int index);
    void RemoveEffect(const TouchEffect& effect);
    void RemoveSurface(const SurfaceBase* surface);
    void RemoveId(int id);
    void RemoveComponentId(const SurfaceBase* surface, int componentId);
    void RemoveComponentKey(const SurfaceBase* surface, int64_t componentKey);

    Vector<TouchEffect*> effects;  ///< In drawing order.

private:
    TouchEffect& TakeFreeRecord();

    static inline TouchEffectManager* instance_ = nullptr;
    Vector<std::unique_ptr<TouchEffect>> effectsBuffer_;  ///< Every record, running or free.
};

}  // namespace game
