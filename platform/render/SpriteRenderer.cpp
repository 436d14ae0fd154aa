/*
 * Keeps the drawn size in step with the sprite in Simple mode and works out the world box of what
 * is drawn. bounds() compares the current state with what the last box was measured from, and
 * calls MeasureBounds only when something differs. It writes that cache although it is const, so
 * two threads must not call it on one renderer at once.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/engine/Transform.h"
#include "platform/runtime/EnumJson.h"

#include <algorithm>
#include <array>

namespace Engine::Render {

HALVO_ENUM_JSON_BY_NUMBER_DEFINITIONS(SpriteDrawMode)

using Engine::Vector3;

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
    _sprite = std::move(sprite);
    // Clearing the sprite leaves the last size in place.
    if (_sprite && _drawMode == SpriteDrawMode::Simple)
        _size = _sprite->size();
}

// A sprite read from a file is put straight into the field without SetSprite, so its size is taken
// here.
void SpriteRenderer::Awake() {
    if (_sprite && _drawMode == SpriteDrawMode::Simple)
        _size = _sprite->size();
}

Bounds SpriteRenderer::bounds() const {
    if (!_sprite)
        return Bounds(transform().position(), Vector3::zero());
    const std::uint64_t stamp = transform().worldStamp();
    MeasuredBounds& m = _measured;
    // Whatever MeasureBounds reads has to be compared here, or a change to it would return an old
    // box. The first call with a sprite always measures, as the cached sprite starts null.
    if (m.worldStamp != stamp || m.sprite != _sprite || m.size.x != _size.x || m.size.y != _size.y ||
        m.flipX != _flipX || m.flipY != _flipY || m.drawMode != _drawMode)
        m = {stamp, _sprite, _size, _flipX, _flipY, _drawMode, MeasureBounds()};
    return m.box;
}

Bounds SpriteRenderer::MeasureBounds() const {
    const auto& t = transform();
    const Engine::Vector2 pivot = _sprite->pivot();
    const Engine::Vector2 drawn = _drawMode == SpriteDrawMode::Simple ? _sprite->size() : _size;
    Vector3 center{(0.5f - pivot.x) * drawn.x, (0.5f - pivot.y) * drawn.y, 0.0f};
    // Mirrors about the pivot, which is the local origin: a sprite 2 wide with pivot x 0 has its
    // centre at 1 and spans 0 to 2; flipped, the centre is -1 and it spans -2 to 0.
    if (_flipX)
        center.x = -center.x;
    if (_flipY)
        center.y = -center.y;
    const Vector3 half{drawn.x * 0.5f, drawn.y * 0.5f, 0.0f};
    // The four corners go up the parent chain together: one walk costs a quarter of four.
    std::array<Vector3, 4> corners{center - half, center + half, Vector3{center.x - half.x, center.y + half.y, 0.0f},
                                   Vector3{center.x + half.x, center.y - half.y, 0.0f}};
    // Each level applies scale, then rotation, then position, starting at this transform and
    // ending at the root. Another order would give a different box.
    for (const Engine::Transform* level = &t; level; level = level->parent()) {
        const auto rotation = level->localRotation();
        const Vector3 scale = level->localScale(), position = level->localPosition();
        for (Vector3& corner : corners)
            corner = rotation * Vector3::Scale(scale, corner) + position;
    }
    // Starts from a real corner, as starting from zero would pull the world origin into the box.
    // After a rotation any corner can be the outermost: a unit square turned 45 degrees about z is
    // about 1.41 wide.
    Vector3 min = corners[0], max = corners[0];
    for (const Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y), std::min(min.z, corner.z)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y), std::max(max.z, corner.z)};
    }
    Bounds box;
    box.SetMinMax(min, max);
    return box;
}

} // namespace Engine::Render
