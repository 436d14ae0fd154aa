#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"

namespace Halvo::Fx::Sprites::Sources {

// Sizes its sprite to the orthographic view of `vignetingCamera` each frame, 0.05 units beyond each edge. The
// sprite renderer is its own object's unless set.
class VignetingSprite : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Render::Camera> vignetingCamera;
    // Kept with the data; the size does not use it.
    Engine::Vector2 overScale{1.0f, 1.0f};
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _spriteRenderer;

    HALVO_FIELDS(VignetingSprite, HALVO_FIELD(vignetingCamera, "vignetingCamera"), HALVO_FIELD(overScale, "overScale"),
                 HALVO_FIELD(_spriteRenderer, "_spriteRenderer"))

protected:
    void Awake() override;
    void Update() override;
};

} // namespace Halvo::Fx::Sprites::Sources
