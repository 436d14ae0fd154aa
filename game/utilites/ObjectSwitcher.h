#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Utilites {

// Sets the level's start state of some objects: when it wakes, those of _enableObjects are activated, then those
// of _disableObjects deactivated (so an object in both ends inactive). Missing entries are passed over.
class ObjectSwitcher : public Engine::Component {
public:
    HALVO_FIELDS(ObjectSwitcher, HALVO_FIELD(_enableObjects, "_enableObjects"),
                 HALVO_FIELD(_disableObjects, "_disableObjects"))

protected:
    void Awake() override;

private:
    std::vector<Engine::ObjectRef<Engine::Transform>> _enableObjects;
    std::vector<Engine::ObjectRef<Engine::Transform>> _disableObjects;
};

} // namespace Game::Utilites
