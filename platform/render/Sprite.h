#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine::Render {

using Engine::Rect;

// A region of a texture drawn as one sprite. Immutable but for its name; shared through std::shared_ptr.
class Sprite {
public:
    // `rect` in pixels of the texture (which may be null headless); `pivot` normalised (0.5, 0.5 is the
    // centre); `pixelsPerUnit` pixels per world unit. Throws for an empty rect or pixelsPerUnit <= 0.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Engine::Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    // Normalised pivot.
    Engine::Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Size in world units at scale 1: rect size / pixelsPerUnit.
    Engine::Vector2 size() const;
    // Box in the sprite's local space: the pivot is the origin.
    Bounds bounds() const;

private:
    Sprite() = default;

    std::string _name;
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Engine::Vector2 _pivot;
    float _pixelsPerUnit = 100.0f;
};

} // namespace Engine::Render
