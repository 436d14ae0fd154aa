#pragma once

#include "platform/runtime/Event.h"

#include <memory>

namespace Engine::Render {
class RenderTexture;
}

namespace Metagame::Offers::HeroView {

// A place in a render-texture pool: the texture the pool gives it now, none until the pool's next MoveOnTop.
class RenderTextureHolder {
public:
    const std::shared_ptr<Engine::Render::RenderTexture>& renderTexture() const { return _renderTexture; }
    // Keeps the texture and raises textureChanged with it (also when it is none or the same).
    void SetRenderTexture(std::shared_ptr<Engine::Render::RenderTexture> texture);

    Runtime::Event<const std::shared_ptr<Engine::Render::RenderTexture>&> textureChanged;

private:
    std::shared_ptr<Engine::Render::RenderTexture> _renderTexture;
};

} // namespace Metagame::Offers::HeroView
