#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
class Transform;
namespace Detail {
class Lifecycle;
class RoutineScheduler;
inline constexpr std::size_t unlisted = static_cast<std::size_t>(-1);
} // namespace Detail

// Base of every component; game components derive from it and override the callbacks they need.
// Created only by SceneObject::AddComponent, owned by its object.
//
// Order of callbacks: Awake once, when the object is first active in the hierarchy (for objects built by a
// scene load: once the whole scene is built); then OnEnable whenever it becomes enabled and active; Start once,
// at the next start point of the frame loop, before its first FixedUpdate, Update or LateUpdate; OnDisable when
// disabled, deactivated or destroyed; OnDestroy on destruction, only when Awake ran. A disabled component or an
// inactive object gets no FixedUpdate, Update or LateUpdate. An exception from a callback is logged.
class Component : public Object {
public:
    ~Component() override;

    SceneObject& sceneObject() const { return *_owner; }
    Transform& transform() const;
    // The name of the object; renaming a component renames its object.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // True between OnEnable and OnDisable.
    bool isActiveAndEnabled() const { return _activeAndEnabled; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine now up to its first suspension, then from the frame loop. Routines stop when the
    // component is destroyed or its object deactivated (not when only the component is disabled). On an
    // inactive object nothing starts: an error is logged and an empty handle returned.
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine of this component; an empty or finished handle is ignored.
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Transform;
    friend class Detail::Lifecycle;
    friend class Detail::RoutineScheduler;

    SceneObject* _owner = nullptr;
    std::size_t _slot = Detail::unlisted; // index in the frame passes, while listed there
    bool _callbacks = true;               // false for the Transform
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _activeAndEnabled = false;
    int _routineCount = 0;
};

} // namespace Engine

// The templates above forward to the object, so its full type is needed.
#include "platform/engine/SceneObject.h"
