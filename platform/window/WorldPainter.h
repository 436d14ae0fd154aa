#pragma once

#include "platform/window/CameraProjection.h"
#include "platform/window/ImagePassPainter.h"
#include "platform/window/Painter.h"
#include "platform/window/TextureStore.h"

#include <memory>
#include <set>
#include <string>

namespace Engine::Render {
class SpriteRenderer;
class ParticleSystemRenderer;
} // namespace Engine::Render

namespace Engine::Window {

// Draws the scene's renderers through each enabled camera, lowest depth first: the first camera fills the
// screen with its background colour, then every enabled renderer on an active object in the camera's culling
// mask and view is drawn by sorting layer, then sorting order, then scene order. Sprites are textured quads
// tinted by their colour; particles plain quads of their current colour and size. A camera with image effects is
// drawn into a frame texture (the first one opaque in its background colour, later ones clear) that its effects
// then bring to the screen; the image passes made otherwise during the frame are drawn after the cameras.
class WorldPainter {
public:
    void Draw(Painter& painter, TextureStore& textures);

private:
    void DrawSprite(Painter& painter, TextureStore& textures, const CameraProjection& view,
                    const Engine::Render::SpriteRenderer& renderer);
    void DrawParticles(Painter& painter, const CameraProjection& view,
                       const Engine::Render::ParticleSystemRenderer& renderer);

    ImagePassPainter& Passes(Painter& painter);

    std::unique_ptr<ImagePassPainter> _passes;
    // Cameras already reported as not drawable.
    std::set<std::string> _skipped;
};

} // namespace Engine::Window
