#pragma once

#include "platform/render/Sprite.h"

#include <functional>
#include <memory>

namespace Assets::Sources::Game::Utilites {

// A lazily loaded sprite, such as an item's icon. Implemented by the item catalogue's loader wrapper of a sprite.
class ISpriteLoader {
public:
    using Setter = std::function<void(std::shared_ptr<const Engine::Render::Sprite>)>;

    virtual ~ISpriteLoader() = default;
    // Calls `setter` with the loaded sprite at once, or with the low-resolution one at once and again with the
    // full one when it has loaded. An empty setter does nothing.
    virtual void SpriteSetter(Setter setter) = 0;
};

} // namespace Assets::Sources::Game::Utilites
