#include "platform/render/Texture2D.h"

#include <stdexcept>

namespace Engine::Render {

Texture2D::Texture2D(std::string name, int width, int height)
    : _name(std::move(name))
    , _width(width)
    , _height(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("Texture2D: '" + _name + "' needs a positive width and height");
}

} // namespace Engine::Render
