#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/runtime/Record.h"

namespace Game::Units {

// One hittable part of a multi-part unit and the point where feedback for hits on it is placed.
struct HealthObject {
    Engine::ObjectRef<Engine::Physics2D::Collider2D> Collider;
    Engine::ObjectRef<Engine::Transform> ProfileTransform;

    HALVO_FIELDS(HealthObject, HALVO_FIELD(Collider, "Collider"), HALVO_FIELD(ProfileTransform, "ProfileTransform"))
};

} // namespace Game::Units
