#pragma once

#include "platform/engine/Vector.h"

#include <memory>
#include <utility>
#include <string>

namespace UI {

// A sprite asset as the UI sees it: a name the renderer resolves and its size in pixels. Assets are shared and
// immutable, so images and sprite states hold them by shared pointer.
struct Sprite {
    std::string name;
    Engine::Vector2 size;
};

using SpriteRef = std::shared_ptr<const Sprite>;

} // namespace UI
