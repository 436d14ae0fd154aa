#pragma once

#include "platform/engine/Vector.h"

namespace Engine::Render {

// A half line; the direction is kept normalised.
struct Ray {
    Ray() = default;
    Ray(Engine::Vector3 origin_, Engine::Vector3 direction_)
        : origin(origin_)
        , direction(direction_.normalized()) {}

    Engine::Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Engine::Vector3 origin;
    Engine::Vector3 direction{0.0f, 0.0f, 1.0f};
};

} // namespace Engine::Render
