#pragma once

#include "platform/physics2d/Collider2D.h"

namespace Engine::Physics2D {

// Axis-aligned box in its transform's space, centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    Engine::Vector2 size() const { return _size; }
    void SetSize(Engine::Vector2 size);

    ColliderShape LocalShape() const override;

    HALVO_FIELDS_DERIVED(BoxCollider2D, Collider2D, HALVO_FIELD(_size, "size"))

protected:
    void Awake() override;

private:
    Engine::Vector2 _size = Engine::Vector2::one();
};

} // namespace Engine::Physics2D
