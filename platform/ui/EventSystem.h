#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

#include <vector>

namespace Engine::UI {

// Delivers UI events to components. There is no hit testing yet: the caller (the platform's input or a test)
// names the object under the pointer, and the gestures below play the engine's event sequence on it.
//
// Pointer events reach an object only when ReceivesPointer holds. They go to the nearest object, the target
// itself or an ancestor, with an enabled component implementing the handler interface, and to every such
// component on that object, in component order.
class EventSystem {
public:
    // Active in the hierarchy, every canvas on it and above enabled, and every canvas group that applies blocking
    // raycasts.
    static bool ReceivesPointer(const Engine::SceneObject& object);

    // The target or its nearest ancestor with an enabled Handler component, or nullptr.
    template <class Handler> static Engine::SceneObject* GetEventHandler(Engine::SceneObject& target);
    // Calls the method on every enabled Handler component of `target` itself; true when one was called.
    template <class Handler, class Data>
    static bool Execute(Engine::SceneObject& target, Data& data, void (Handler::*method)(Data&));
    // Execute on GetEventHandler<Handler>(target); returns the object that handled it, or nullptr.
    template <class Handler, class Data>
    static Engine::SceneObject* ExecuteHierarchy(Engine::SceneObject& target, Data& data,
                                                 void (Handler::*method)(Data&));

    // A tap: pointer down, pointer up, then a click. True when a click handler received it.
    static bool Tap(Engine::SceneObject& target, Engine::Vector2 position = {});
    // A drag from `from` to `to` in `steps` equal moves: begin-drag, the drags, end-drag, all sent to the nearest
    // drag handler. Nothing when there is none.
    static void Drag(Engine::SceneObject& target, Engine::Vector2 from, Engine::Vector2 to, int steps = 1);
    static void Scroll(Engine::SceneObject& target, Engine::Vector2 scrollDelta, Engine::Vector2 position = {});
    static void PointerEnter(Engine::SceneObject& target, Engine::Vector2 position = {});
    static void PointerExit(Engine::SceneObject& target, Engine::Vector2 position = {});
    // A move event to the target's own handlers, as a stick sends it; not a pointer event, so not gated.
    static void Move(Engine::SceneObject& target, Engine::Vector2 moveVector);

private:
    template <class Handler> static std::vector<Handler*> EnabledHandlers(const Engine::SceneObject& object);
};

template <class Handler> std::vector<Handler*> EventSystem::EnabledHandlers(const Engine::SceneObject& object) {
    std::vector<Handler*> found;
    for (Handler* handler : object.GetComponents<Handler>()) {
        auto* component = dynamic_cast<Engine::Component*>(handler);
        if (component && component->isActiveAndEnabled())
            found.push_back(handler);
    }
    return found;
}

template <class Handler> Engine::SceneObject* EventSystem::GetEventHandler(Engine::SceneObject& target) {
    for (Engine::Transform* at = &target.transform(); at; at = at->parent())
        if (!EnabledHandlers<Handler>(at->sceneObject()).empty())
            return &at->sceneObject();
    return nullptr;
}

template <class Handler, class Data>
bool EventSystem::Execute(Engine::SceneObject& target, Data& data, void (Handler::*method)(Data&)) {
    std::vector<Handler*> handlers = EnabledHandlers<Handler>(target);
    for (Handler* handler : handlers)
        (handler->*method)(data);
    return !handlers.empty();
}

template <class Handler, class Data>
Engine::SceneObject* EventSystem::ExecuteHierarchy(Engine::SceneObject& target, Data& data,
                                                   void (Handler::*method)(Data&)) {
    Engine::SceneObject* handler = GetEventHandler<Handler>(target);
    if (handler)
        Execute(*handler, data, method);
    return handler;
}

} // namespace Engine::UI
