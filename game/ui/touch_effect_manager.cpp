/*
 * Runs a shared list of short-lived touch effects and reuses their records. AddEffect takes a
 * record that is not in effects, or makes one, initialises it and appends it. Frame drops effects
 * as they end, and Draw paints the rest in list order. Removal takes out just the pointer, so
 * being absent from effects is what marks a record as free.
 */
#include "game/ui/touch_effect_manager.h"

#include "framework/app/touch_component.h"
#include "framework/base/log.h"

namespace game {

// Created on the first call and kept from then on, so callers can hold the reference.
TouchEffectManager& TouchEffectManager::GetInstance() {
    if (!instance_) instance_ = new TouchEffectManager();
    return *instance_;
}

TouchEffect& TouchEffectManager::TakeFreeRecord() {
    for (const auto& record : effectsBuffer_) {
        if (!effects.Contains(record.get())) return *record;
    }
    // Each record has its own allocation, so the pointers in effects stay valid when this buffer
    // grows.
    effectsBuffer_.Add(std::make_unique<TouchEffect>());
    return *effectsBuffer_.LastElement();
}

TouchEffect& TouchEffectManager::AddEffect(SurfaceBase& surface, int id, float x, float y,
                                           const TouchComponent* component, TouchEffect::Arg arg) {
    TouchEffect& effect = TakeFreeRecord();
    effect.Init(surface, id, x, y, component, std::move(arg));
    // Joins the list only after Init, so if Init throws, the record stays free for the next
    // caller.
    Add(effect);
    return effect;
}

void TouchEffectManager::Frame() {
    // The predicate moves the effect as well as testing it, so it must run once per effect in a
    // step.
    effects.RemoveIf([](TouchEffect* effect) { return effect->Frame(); });
}

void TouchEffectManager::Draw(Graphics& g) {
    for (const TouchEffect* effect : effects) {
        // Caught per effect, so one that fails to draw is logged and those after it still appear.
        try {
            effect->Draw(g);
        } catch (const std::exception& e) {
            Log::Info(e);
        }
    }
}

void TouchEffectManager::Clear() {
    effects.Clear();
}

void TouchEffectManager::RemoveEffect(int index) {
    effects.RemoveElementAt(index);
}

void TouchEffectManager::RemoveEffect(const TouchEffect& effect) {
    effects.RemoveElement(&effect);
}

void TouchEffectManager::RemoveSurface(const SurfaceBase* surface) {
    effects.RemoveIf([&](const TouchEffect* effect) { return effect->surface_ == surface; });
}

void TouchEffectManager::RemoveId(int id) {
    effects.RemoveIf([&](const TouchEffect* effect) { return effect->id_ == id; });
}

void TouchEffectManager::RemoveComponentId(const SurfaceBase* surface, int componentId) {
    effects.RemoveIf([&](const TouchEffect* effect) {
        // Compares only the id held within the key, so several keys can match; RemoveComponentKey
        // needs the whole key to be equal.
        return effect->surface_ == surface && TouchComponent::GetId(effect->key_) == componentId;
    });
}

void TouchEffectManager::RemoveComponentKey(const SurfaceBase* surface, int64_t componentKey) {
    effects.RemoveIf([&](const TouchEffect* effect) {
        return effect->surface_ == surface && effect->key_ == componentKey;
    });
}

}  // namespace game
