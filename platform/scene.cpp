#include "platform/scene.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

struct SceneState {
    std::vector<std::unique_ptr<SceneObject>> objects;
    std::deque<std::function<void()>> posted;
};

SceneState scene;

SceneState& State() {
    return scene;
}

/// By index, so that objects and components added by a call are reached in the same pass.
template <class Call>
void ForEachComponent(Call call) {
    auto& objects = State().objects;
    for (size_t i = 0; i < objects.size(); ++i) {
        SceneObject& object = *objects[i];
        for (size_t j = 0; j < object.GetComponents().size(); ++j) call(*object.GetComponents()[j]);
    }
}

}  // namespace

SceneObject& SceneObject::Create(const std::string& name) {
    return *State().objects.emplace_back(std::make_unique<SceneObject>(name));
}

SceneObject* SceneObject::Find(std::string_view name) {
    for (const auto& object : State().objects) {
        if (object->GetName() == name) return object.get();
    }
    return nullptr;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    added.Awake();
}

SceneObject& SceneObject::AddChild(const std::string& name) {
    return *children_.emplace_back(std::make_unique<SceneObject>(name));
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    if (path.empty()) return this;
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->GetName() != first) continue;
        return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

bool SceneObject::SendMessage(const std::string& method, const std::string& argument) {
    for (size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->ReceiveMessage(method, argument)) return true;
    }
    return false;
}

void Scene::Update() {
    ForEachComponent([](Component& component) {
        if (std::exchange(component.started_, true)) return;
        component.Start();
    });
    // Work posted by the work itself waits for the next frame.
    auto posted = std::exchange(State().posted, {});
    for (auto& work : posted) work();
    ForEachComponent([](Component& component) {
        if (component.started_) component.Update();
    });
}

void Scene::LateUpdate() {
    ForEachComponent([](Component& component) {
        if (component.started_) component.LateUpdate();
    });
}

void Scene::Pause(bool paused) {
    ForEachComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::Focus(bool focused) {
    ForEachComponent([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Scene::Quit() {
    ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

void Scene::Post(std::function<void()> work) {
    State().posted.push_back(std::move(work));
}

void Scene::Clear() {
    State().posted.clear();
    State().objects.clear();
}

}  // namespace platform
