/*
 * Builds a sprite from the stored fields on the first request and keeps the outcome, whether a
 * sprite or null, for later ones.
 */
#include "platform/render/SpriteAsset.h"

#include "platform/runtime/Log.h"

#include <exception>

namespace Engine::Render {

const std::shared_ptr<Sprite>& SpriteAsset::sprite() {
    if (_built) {
        return _sprite;
    }
    // Set before the checks, so a build that fails is neither tried nor logged again.
    _built = true;
    // An empty list is allowed, but any other must have exactly four numbers, as indices 0 to 3
    // are read below.
    if (!_rect.empty() && _rect.size() != 4) {
        Runtime::Log::Error("SpriteAsset '" + name() + "': rect needs x, y, width and height");
        return _sprite;
    }
    if (!_border.empty() && _border.size() != 4) {
        Runtime::Log::Error("SpriteAsset '" + name() + "': border needs left, bottom, right and top");
        return _sprite;
    }
    // The texture's constructor and Sprite::Create both throw on bad sizes; _sprite then stays
    // null.
    try {
        auto texture = std::make_shared<Texture2D>(_texture.empty() ? name() : _texture, _width, _height);
        const Rect rect = _rect.empty() ? Rect{0.0f, 0.0f, static_cast<float>(_width), static_cast<float>(_height)}
                                        : Rect{_rect[0], _rect[1], _rect[2], _rect[3]};
        const SpriteBorder border =
            _border.empty() ? SpriteBorder{} : SpriteBorder{_border[0], _border[1], _border[2], _border[3]};
        _sprite = Sprite::Create(std::move(texture), rect, _pivot, _pixelsPerUnit, border);
        // Create named the sprite after its texture, so the asset's own name replaces that here.
        _sprite->SetName(name());
    } catch (const std::exception& error) {
        Runtime::Log::Error("SpriteAsset '" + name() + "': " + error.what());
    }
    return _sprite;
}

} // namespace Engine::Render
