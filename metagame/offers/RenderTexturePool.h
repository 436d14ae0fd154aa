#pragma once

#include "metagame/offers/RenderTextureHolder.h"
#include "platform/engine/Component.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <vector>

namespace Metagame::Offers::HeroView {

// Render textures handed to preview cameras by priority: the holder at the front gets the first texture, the next
// one the second, and holders past the last texture get none.
class RenderTexturePool : public Engine::Component {
public:
    // A new holder at the back, without a texture until the next MoveOnTop.
    std::shared_ptr<RenderTextureHolder> CreateHolder();
    // Moves the holder to the front (a holder of another pool joins this one there), then gives every holder the
    // texture of its position and raises its textureChanged.
    void MoveOnTop(const std::shared_ptr<RenderTextureHolder>& holder);

    const std::vector<std::shared_ptr<Engine::Render::RenderTexture>>& texturesPriority() const {
        return _texturesPriority;
    }
    void SetTexturesPriority(std::vector<std::shared_ptr<Engine::Render::RenderTexture>> textures) {
        _texturesPriority = std::move(textures);
    }
    const std::vector<std::shared_ptr<RenderTextureHolder>>& holders() const { return _holders; }

    // The textures are written by their sizes (see RenderTexture.h).
    HALVO_FIELDS(RenderTexturePool, HALVO_FIELD(_texturesPriority, "_texturesPriority"))

private:
    std::vector<std::shared_ptr<Engine::Render::RenderTexture>> _texturesPriority;
    std::vector<std::shared_ptr<RenderTextureHolder>> _holders;
};

} // namespace Metagame::Offers::HeroView
