#pragma once

// Named objects that outlive the screens and carry components, which the frame loop calls at fixed points:
// once when started, every frame, late in every frame, and on pause, focus and quit. A component can also
// be reached by the name of one of its operations, with one text, the way a plug-in outside the program
// answers. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class SceneObject;

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vector3&) const = default;
};

class Component {
public:
    virtual ~Component() = default;

    SceneObject& GetSceneObject() const { return *object_; }

    /// As the component is added.
    virtual void Awake() {}
    /// Before its first frame.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    /// Runs the operation called `method` with `argument`; false when the component has none of that name.
    virtual bool ReceiveMessage(const std::string& /*method*/, const std::string& /*argument*/) {
        return false;
    }

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    bool started_ = false;
};

class SceneObject {
public:
    explicit SceneObject(std::string name) : name_(std::move(name)) {}
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    /// A new object at the top of the scene; the scene owns it.
    static SceneObject& Create(const std::string& name);
    /// The first top object of that name, or null.
    static SceneObject* Find(std::string_view name);

    const std::string& GetName() const { return name_; }

    /// Adds the component and runs its Awake.
    template <class T, class... Arguments>
    T& AddComponent(Arguments&&... arguments) {
        auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    /// The first component of type T (or derived from it), or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }

    /// The object is kept when the screens change.
    void KeepAlive() { keptAlive_ = true; }
    bool IsKeptAlive() const { return keptAlive_; }

    SceneObject& AddChild(const std::string& name);
    /// The descendant reached by names joined by '/', or null; the empty path is the object itself.
    SceneObject* FindChild(std::string_view path);

    /// Runs `method` on the first component that has it; false when none has.
    bool SendMessage(const std::string& method, const std::string& argument);

    Vector3 localPosition;
    Vector3 localScale{1, 1, 1};

private:
    void Attach(std::unique_ptr<Component> component);

    std::string name_;
    bool keptAlive_ = false;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

/// What the frame loop calls.
class Scene {
public:
    /// Starts the components that have not started, runs the posted work, then every component's Update.
    static void Update();
    static void LateUpdate();
    static void Pause(bool paused);
    static void Focus(bool focused);
    static void Quit();
    /// Runs `work` at the next update, after the starts: the way messages from outside arrive between frames.
    static void Post(std::function<void()> work);
    /// Removes every object and all posted work; for a fresh start in tests.
    static void Clear();
};

}  // namespace platform
