#pragma once

#include "game/player/IUsedObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ScopedSubscription.h"

namespace Game::Player {

// The hero's list of operable objects in reach, found on the hero's object or an ancestor. Implemented by the
// hero's Player component, which keeps the objects as weak handles.
class IUsedObjectsRegistry {
public:
    virtual ~IUsedObjectsRegistry() = default;
    // Adds the object unless it is already there.
    virtual void RegisterUsedObject(IUsedObject& usedObject) = 0;
    // Removes the object when it is there.
    virtual void UnregisterUsedObject(IUsedObject& usedObject) = 0;
    // Registers now and unregisters when the subscription ends; nothing then when the hero or the object (both
    // components) went first.
    [[nodiscard]] Runtime::ScopedSubscription RegisterUsedObjectScoped(IUsedObject& usedObject) {
        RegisterUsedObject(usedObject);
        return Engine::ScopedSubscriptionOn(
            *this, [used = Engine::ObjectRef<IUsedObject>(&usedObject)](IUsedObjectsRegistry& registry) {
                if (IUsedObject* object = used.Get())
                    registry.UnregisterUsedObject(*object);
            });
    }
};

} // namespace Game::Player
