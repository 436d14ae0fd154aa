#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

namespace Detail {
class Lifecycle;
struct SceneState;
// Hands the object under construction to the Component constructor.
class ComponentConstruction {
public:
    explicit ComponentConstruction(SceneObject& owner);
    ~ComponentConstruction();
    ComponentConstruction(const ComponentConstruction&) = delete;
    ComponentConstruction& operator=(const ComponentConstruction&) = delete;
    static SceneObject* Take();

private:
    SceneObject* _previous;
};
} // namespace Detail

// A scene object (what the game calls a game object): name, tag, layer, active flag, its Transform (always the
// first component) and its components. It owns its children and components; the scene owns its root objects.
// Pointers returned here are for immediate use: hold ObjectRef across frames.
class SceneObject final : public Object {
public:
    // A new active object with only a Transform, the last child of `parent`, or else a root of the scene being
    // loaded (inside a scene builder or during a scene's Awake pass), or else of the active scene.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // The first active object of the loaded scenes with that name; "a/b" walks a path of children from an
    // object named "a", and a leading "/" requires that object to be a root.
    static SceneObject* Find(std::string_view nameOrPath);

    ~SceneObject() override;

    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    bool activeSelf() const { return _activeSelf; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const;
    void SetActive(bool active);

    Scene scene() const;
    Transform& transform() const;

    // Adds a component; Awake and OnEnable run before it returns when the object is active. Returns nullptr
    // when a callback destroyed the new component right away.
    template <class T, class... Args> T* AddComponent(Args&&... args);
    // The first component of type T (a component class or an interface), or nullptr.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetOrAddComponent();
    // This object, then its ancestors. Inactive objects count only with includeInactive.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    // This object, then its descendants depth first in child order. Inactive objects (and so their subtrees)
    // count only with includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Counts the components added to and removed from objects since the process started, so that what keeps an
    // object's components found once can tell when to look again.
    static std::uint64_t componentChanges();

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Object;
    friend class Detail::Lifecycle;

    explicit SceneObject(std::string name);

    // Depth first from this object, which the caller found eligible.
    template <class T> void Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const;
    Component* Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Component> RemoveComponent(Component& component);
    // Calls `visit` with the list this object sits in: its parent's children or its scene's roots.
    template <class Visit> decltype(auto) WithSiblings(Visit&& visit) const {
        return _parent ? visit(_parent->_children) : visit(_scene->roots);
    }
    std::unique_ptr<SceneObject> Detach();
    // Appends a detached object as the last child of `parent`, or the last root of `scene`.
    static void Place(std::unique_ptr<SceneObject> object, SceneObject* parent, Detail::SceneState* scene);
    void SetSceneRecursive(Detail::SceneState* scene);
    // True once its scene finished loading (a scene being built holds its objects asleep).
    bool IsLive() const;

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    SceneObject* _parent = nullptr;
    Detail::SceneState* _scene = nullptr;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // A root of a scene being unloaded that the unload has yet to destroy; cleared when the object moves.
    bool _dueForUnload = false;
};

template <class T, class... Args> T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::derived_from<T, Component>, "AddComponent: T must derive from Engine::Component");
    static_assert(!std::same_as<T, Transform>, "AddComponent: every object already has its Transform");
    std::unique_ptr<T> component;
    {
        Detail::ComponentConstruction construction(*this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    return Attach(std::move(component)) ? raw : nullptr;
}

template <class T> T* SceneObject::GetComponent() const {
    for (auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            return match;
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> found;
    for (auto& component : _components)
        if (auto* match = dynamic_cast<T*>(component.get()))
            found.push_back(match);
    return found;
}

template <class T> T* SceneObject::GetOrAddComponent() {
    if (auto* existing = GetComponent<T>())
        return existing;
    return AddComponent<T>();
}

template <class T> T* SceneObject::GetComponentInParent(bool includeInactive) const {
    for (const SceneObject* object = this; object; object = object->_parent) {
        if (!includeInactive && !object->activeInHierarchy())
            continue;
        if (auto* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

template <class T> void SceneObject::Collect(std::vector<T*>& found, bool includeInactive, bool firstOnly) const {
    for (auto& component : _components) {
        if (auto* match = dynamic_cast<T*>(component.get())) {
            found.push_back(match);
            if (firstOnly)
                return;
        }
    }
    for (auto& child : _children) {
        if (!includeInactive && !child->_activeSelf)
            continue;
        child->Collect(found, includeInactive, firstOnly);
        if (firstOnly && !found.empty())
            return;
    }
}

template <class T> T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (includeInactive || activeInHierarchy())
        Collect(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T> std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    if (includeInactive || activeInHierarchy())
        Collect(found, includeInactive, false);
    return found;
}

template <class T> T* Component::GetComponent() const {
    return _owner->GetComponent<T>();
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return _owner->GetComponentInParent<T>(includeInactive);
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return _owner->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const {
    return _owner->GetComponents<T>();
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _owner->GetComponentsInChildren<T>(includeInactive);
}

} // namespace Engine

#include "platform/engine/Transform.h"
