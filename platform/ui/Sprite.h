#pragma once

#include "platform/render/Sprite.h"

#include <memory>

namespace Engine::UI {

// Images and sprite states show the render layer's sprites; assets are shared and immutable.
using Engine::Render::Sprite;
using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace Engine::UI
