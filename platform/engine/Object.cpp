/*
 * Numbers engine objects as they are made and cuts off their weak handles when they are freed.
 * Destruction requests ignore null and go on to Lifecycle, which schedules or performs them. The
 * component search walks the live scenes root by root, gathering each tree through
 * SceneObject::Collect.
 */
#include "platform/engine/Object.h"

#include "platform/engine/Lifecycle.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <atomic>
#include <stdexcept>

namespace Engine {
namespace {

int NextInstanceId() {
    static std::atomic<int> next{0};
    int id = ++next;
    // Ids start at 1; with a 32-bit int, the atomic increment past 2147483647 wraps to a negative
    // value, caught here.
    if (id <= 0)
        throw std::overflow_error("Object: instance ids are exhausted");
    return id;
}

} // namespace

Object::Object(std::string name)
    : _name(std::move(name))
    , _instanceId(NextInstanceId()) {}

Object::~Object() {
    // Handles share the anchor and can outlive the object, so clearing it turns their Get to null.
    if (_anchor)
        _anchor->object = nullptr;
}

void Object::Destroy(Object* object, double delay) {
    if (object)
        Detail::Lifecycle::ScheduleDestroy(*object, delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object)
        Detail::Lifecycle::DestroyNow(*object);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (!object)
        return;
    if (auto* component = dynamic_cast<Component*>(object))
        object = &component->sceneObject();
    SceneManager::MoveToPersistent(static_cast<SceneObject&>(*object));
}

std::vector<Object*> Object::LoadedComponents(bool includeInactive) {
    std::vector<Object*> found;
    std::vector<Component*> components;
    for (auto& scene : SceneManager::LiveScenes()) {
        for (auto& root : scene->roots) {
            if (!includeInactive && !root->activeSelf())
                continue;
            components.clear();
            root->Collect(components, includeInactive, false);
            found.insert(found.end(), components.begin(), components.end());
        }
    }
    return found;
}

} // namespace Engine
