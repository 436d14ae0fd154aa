#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/VectorJson.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Enum.h"
#include "platform/runtime/JsonFwd.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render {

enum class SpriteDrawMode { Simple, Sliced, Tiled };
HALVO_ENUM(SpriteDrawMode, Simple, Sliced, Tiled)

// Stored by number; a number no mode has is refused.
void WriteJsonValue(Runtime::Json& out, const SpriteDrawMode& value);
bool ReadJsonValue(const Runtime::Json& in, SpriteDrawMode& value, std::string& error);

// Draws one sprite, tinted by its colour. In Simple mode it is drawn at the sprite's own size; in Sliced and
// Tiled modes at size(), which setting the sprite does not change.
class SpriteRenderer : public Renderer {
public:
    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    // In Simple mode size() follows the new sprite.
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Engine::Color color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    bool flipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool flipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    SpriteDrawMode drawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // Drawn size in local units, without the transform's scale.
    Engine::Vector2 size() const { return _size; }
    void SetSize(Engine::Vector2 size) { _size = size; }

    // The drawn rectangle (flips mirror it about the pivot) through the transform's position, rotation and
    // scale; an empty box at the position without a sprite.
    Bounds bounds() const override;

    // Scene and template files give the drawn size and the sprite (a Sprite asset reference, see SpriteJson.h). In
    // Simple mode a sprite from a file sizes the renderer when it wakes, as SetSprite does.
    HALVO_FIELDS_DERIVED(SpriteRenderer, Renderer, HALVO_FIELD(_size, "size"), HALVO_FIELD(_sprite, "sprite"),
                         HALVO_FIELD(_color, "color"), HALVO_FIELD(_flipX, "flipX"), HALVO_FIELD(_flipY, "flipY"),
                         HALVO_FIELD(_drawMode, "drawMode"))

protected:
    void Awake() override;

private:
    // What a box was measured from; it holds while all of it stays. Culling asks every sprite each frame, and most
    // stand still. The sprite is held so that a replaced one's address is not reused while it is compared.
    struct MeasuredBounds {
        std::uint64_t worldStamp = 0;
        std::shared_ptr<Sprite> sprite;
        Engine::Vector2 size;
        bool flipX = false;
        bool flipY = false;
        SpriteDrawMode drawMode = SpriteDrawMode::Simple;
        Bounds box;
    };
    Bounds MeasureBounds() const;

    std::shared_ptr<Sprite> _sprite;
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};
    bool _flipX = false;
    bool _flipY = false;
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Engine::Vector2 _size;
    mutable MeasuredBounds _measured;
};

} // namespace Engine::Render
