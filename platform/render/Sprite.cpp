/*
 * Checks the parts of a sprite once, when it is created, then derives its world size and local box
 * from them. Create refuses a zero pixelsPerUnit, which size() divides by, and bounds() builds on
 * size().
 */
#include "platform/render/Sprite.h"

#include <stdexcept>

namespace Engine::Render {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Engine::Vector2 pivot,
                                       float pixelsPerUnit, SpriteBorder border) {
    if (rect.width <= 0.0f || rect.height <= 0.0f)
        throw std::invalid_argument("Sprite::Create: the rect needs a positive width and height");
    if (pixelsPerUnit <= 0.0f)
        throw std::invalid_argument("Sprite::Create: pixelsPerUnit must be positive");
    // A border may fill the rect exactly: with a width of 64, left 32 and right 32 pass, left 33
    // and right 32 throw.
    if (border.left < 0.0f || border.bottom < 0.0f || border.right < 0.0f || border.top < 0.0f ||
        border.left + border.right > rect.width || border.bottom + border.top > rect.height)
        throw std::invalid_argument("Sprite::Create: the border must be positive and fit inside the rect");
    std::shared_ptr<Sprite> sprite(new Sprite());
    // Has to come before the next line, which moves the texture pointer away and leaves it null.
    sprite->_name = texture ? texture->name() : std::string();
    sprite->_texture = std::move(texture);
    sprite->_rect = rect;
    sprite->_pivot = pivot;
    sprite->_pixelsPerUnit = pixelsPerUnit;
    sprite->_border = border;
    return sprite;
}

Engine::Vector2 Sprite::size() const {
    return {_rect.width / _pixelsPerUnit, _rect.height / _pixelsPerUnit};
}

Bounds Sprite::bounds() const {
    const Engine::Vector2 s = size();
    // For a sprite of 2 by 1 units, pivot (0, 0) puts the centre at (1, 0.5) and pivot (0.5, 0.5)
    // puts it at the origin.
    const Engine::Vector3 center{(0.5f - _pivot.x) * s.x, (0.5f - _pivot.y) * s.y, 0.0f};
    return Bounds(center, Engine::Vector3(s.x, s.y, 0.0f));
}

} // namespace Engine::Render
