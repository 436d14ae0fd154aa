#pragma once

#include "platform/render/Ray.h"

namespace Engine::Render {

// The points p with Dot(normal, p) + distance == 0; the normal points to the positive side.
struct Plane {
    Plane() = default;
    Plane(Engine::Vector3 normal_, float distance_)
        : normal(normal_.normalized())
        , distance(distance_) {}
    // Through `point`.
    Plane(Engine::Vector3 normal_, Engine::Vector3 point);

    float GetDistanceToPoint(Engine::Vector3 point) const;
    bool GetSide(Engine::Vector3 point) const { return GetDistanceToPoint(point) > 0.0f; }
    // Where the ray meets the plane: true with the distance along the ray in `enter` when it does ahead of
    // the origin. A ray parallel to the plane gives false and 0; a plane behind the ray false and the
    // negative distance.
    bool Raycast(const Ray& ray, float& enter) const;

    Engine::Vector3 normal{0.0f, 0.0f, 1.0f};
    float distance = 0.0f;
};

} // namespace Engine::Render
