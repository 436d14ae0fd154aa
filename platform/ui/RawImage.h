#pragma once

#include "platform/render/Texture2D.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace Engine::UI {

// A whole texture stretched over the rect and tinted by the colour; a camera's render texture shows through one.
// Without a texture it draws its colour alone.
class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Engine::Render::Texture2D>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Engine::Render::Texture2D> texture) { _texture = std::move(texture); }

    // Files give the colour and hit switch of the graphic and the texture (a Texture2D asset reference, see
    // TextureJson.h).
    HALVO_FIELDS_DERIVED(RawImage, Graphic, HALVO_FIELD(_texture, "texture"))

private:
    std::shared_ptr<Engine::Render::Texture2D> _texture;
};

} // namespace Engine::UI
