#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector.h"
#include "platform/render/Camera.h"

#include <optional>

namespace Engine::Window {

// How a camera maps world points to screen points. Only orthographic cameras have one so far; a perspective
// projection would be a second kind returned by For(), with its own culling test.
class CameraProjection {
public:
    // None for a camera this window cannot draw (a perspective one).
    static std::optional<CameraProjection> For(const Engine::Render::Camera& camera);

    Engine::Vector2 ToScreen(Engine::Vector3 world) const;
    // Screen points per world unit, for things sized in world units (particles).
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Whether a world box can show in the view (its projection meets the screen).
    bool Sees(const Engine::Bounds& bounds) const;

private:
    explicit CameraProjection(const Engine::Render::Camera& camera);

    const Engine::Render::Camera* _camera;
    float _pixelsPerUnit;
};

} // namespace Engine::Window
