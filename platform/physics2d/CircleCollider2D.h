#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine::Physics2D {

// Circle around the offset; a non-uniform scale uses its larger axis.
class CircleCollider2D final : public Collider2D {
public:
    float radius() const { return _radius; }
    void SetRadius(float radius);

    ColliderShape LocalShape() const override;

    HALVO_FIELDS_DERIVED(CircleCollider2D, Collider2D, HALVO_FIELD(_radius, "radius"))

protected:
    void Awake() override;

private:
    float _radius = 0.5f;
};

} // namespace Engine::Physics2D
