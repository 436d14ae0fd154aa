#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/Texture2D.h"

#include <memory>
#include <string>

namespace Engine::Render {

using Engine::Rect;

// Pixels of a sprite's rect kept unstretched at each side when a UI image slices or tiles it.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool empty() const { return left <= 0.0f && bottom <= 0.0f && right <= 0.0f && top <= 0.0f; }
    friend bool operator==(const SpriteBorder&, const SpriteBorder&) = default;
};

// A region of a texture drawn as one sprite. Immutable but for its name; shared through std::shared_ptr.
class Sprite {
public:
    // `rect` in pixels of the texture (which may be null headless); `pivot` normalised (0.5, 0.5 is the
    // centre); `pixelsPerUnit` pixels per world unit; `border` in pixels of the rect. Throws for an empty rect,
    // pixelsPerUnit <= 0, or a border that is negative or wider or taller than the rect.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Engine::Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f,
                                          SpriteBorder border = {});

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Texture2D>& texture() const { return _texture; }
    Rect rect() const { return _rect; }
    // Normalised pivot.
    Engine::Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    const SpriteBorder& border() const { return _border; }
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
    SpriteBorder _border;
};

} // namespace Engine::Render
