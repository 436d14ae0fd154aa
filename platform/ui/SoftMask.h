#pragma once

#include "platform/engine/Component.h"
#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace Engine::UI {

// Masks the graphics under its rect transform by a texture stretched over its rect: a graphic shows where the
// texture's alpha is high. Without a texture the rect alone masks. The window clips what lies under it to its
// screen box.
class SoftMask final : public Engine::Component {
public:
    SoftMask() = default;

    const std::shared_ptr<Engine::Render::Texture2D>& texture() const { return _texture; }
    // Set at run time (a camera's target, for one).
    void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture) { _texture = std::move(texture); }

    HALVO_FIELDS(SoftMask)

private:
    std::shared_ptr<Engine::Render::Texture2D> _texture;
};

} // namespace Engine::UI
