/*
 * Scales sprites to the size of an orthographic camera's view, computed from the camera and the
 * screen's proportions.
 */
#include "core/extensions/SpriteRendererToScreenSize.h"

#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

#include <stdexcept>

namespace Halvo::Core {

void SpriteRendererToScreenSize::Start() {
    ResizeSpriteToScreen();
}

void SpriteRendererToScreenSize::ResizeSpriteToScreen() {
    const Engine::Render::Camera* camera = Engine::Render::Camera::main();
    if (!camera)
        throw std::logic_error("SpriteRendererToScreenSize on '" + name() +
                               "': there is no main camera; tag the scene's camera \"MainCamera\"");
    // Sprites are checked in a loop of their own, before the first scale is set, so one missing
    // sprite can't leave the others half done.
    const auto renderers = GetComponentsInChildren<Engine::Render::SpriteRenderer>();
    for (const Engine::Render::SpriteRenderer* renderer : renderers)
        if (!renderer->sprite())
            throw std::logic_error("SpriteRendererToScreenSize: the sprite renderer on '" + renderer->name() +
                                   "' has no sprite; assign one");

    // orthographicSize is half the view's height. With size 5 on a 1920 x 1080 screen the view is
    // 10 high and 10 / 1080 * 1920 = 17.78 wide; a 2 x 4 sprite gets the scale (8.89, 2.5, 1).
    const double height = static_cast<double>(camera->orthographicSize()) * 2.0;
    const double width = height / Engine::Screen::height() * Engine::Screen::width();
    for (Engine::Render::SpriteRenderer* renderer : renderers) {
        // In sprite units: the renderer's own scale doesn't enter.
        const Engine::Vector3 spriteSize = renderer->sprite()->bounds().size();
        renderer->transform().SetLocalScale(
            {static_cast<float>(width) / spriteSize.x, static_cast<float>(height) / spriteSize.y, 1.0f});
    }
}

} // namespace Halvo::Core
