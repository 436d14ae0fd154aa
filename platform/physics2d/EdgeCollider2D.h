#pragma once

#include "platform/physics2d/Collider2D.h"

#include <vector>

namespace Engine::Physics2D {

// Open chain of segments through `points` (offset added), solid from both sides, with no inside. Fewer than
// two points make no segment.
class EdgeCollider2D final : public Collider2D {
public:
    const std::vector<Engine::Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Engine::Vector2> points);

    ColliderShape LocalShape() const override;

    HALVO_FIELDS_DERIVED(EdgeCollider2D, Collider2D, HALVO_FIELD(_points, "points"))

private:
    std::vector<Engine::Vector2> _points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace Engine::Physics2D
