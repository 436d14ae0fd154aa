#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <utility>

namespace Game::Utilites {

// A transform mirrored with its owner's facing; Invert mirrors it the other way.
struct FlipTransform {
    FlipTransform() = default;
    FlipTransform(Engine::ObjectRef<Engine::Transform> flipObject, bool invert)
        : FlipObject(std::move(flipObject))
        , Invert(invert) {}

    Engine::ObjectRef<Engine::Transform> FlipObject;
    bool Invert = false;

    HALVO_FIELDS(FlipTransform, HALVO_FIELD(FlipObject, "FlipObject"), HALVO_FIELD(Invert, "Invert"))
};

} // namespace Game::Utilites
