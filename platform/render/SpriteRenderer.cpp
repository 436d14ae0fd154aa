#include "platform/render/SpriteRenderer.h"

#include "platform/runtime/EnumJson.h"

namespace Engine::Render {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(SpriteDrawMode)

using Engine::Vector3;

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    if (_sprite && _drawMode == SpriteDrawMode::Simple)
        _size = _sprite->size();
}

void SpriteRenderer::Awake() {
    if (_sprite && _drawMode == SpriteDrawMode::Simple)
        _size = _sprite->size();
}

Bounds SpriteRenderer::bounds() const {
    const auto& t = transform();
    if (!_sprite)
        return Bounds(t.position(), Vector3::zero());
    const Engine::Vector2 pivot = _sprite->pivot();
    const Engine::Vector2 drawn = _drawMode == SpriteDrawMode::Simple ? _sprite->size() : _size;
    Vector3 center{(0.5f - pivot.x) * drawn.x, (0.5f - pivot.y) * drawn.y, 0.0f};
    if (_flipX)
        center.x = -center.x;
    if (_flipY)
        center.y = -center.y;
    const Vector3 half{drawn.x * 0.5f, drawn.y * 0.5f, 0.0f};
    Bounds box(t.TransformPoint(center - half), Vector3::zero());
    box.Encapsulate(t.TransformPoint(center + half));
    box.Encapsulate(t.TransformPoint({center.x - half.x, center.y + half.y, 0.0f}));
    box.Encapsulate(t.TransformPoint({center.x + half.x, center.y - half.y, 0.0f}));
    return box;
}

} // namespace Engine::Render
