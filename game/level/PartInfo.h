#pragma once

#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"

namespace Game::Platforms {

// Where a piece of a platform stood: its world position and rotation when the record was made.
struct PartInfo {
    PartInfo() = default;
    explicit PartInfo(const Engine::Transform& transform)
        : pos(transform.position())
        , rot(transform.rotation()) {}

    Engine::Vector3 pos;
    Engine::Quaternion rot;
};

} // namespace Game::Platforms
