#pragma once

#include "platform/window/CameraProjection.h"
#include "platform/window/ImagePassPainter.h"
#include "platform/window/Painter.h"
#include "platform/window/TextureStore.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Engine::Render {
class MeshRenderer;
class Renderer;
class SpriteRenderer;
class ParticleSystemRenderer;
} // namespace Engine::Render

namespace Engine::Window {

// Draws the scene's renderers through each enabled camera, lowest depth first: the first camera that draws to the
// screen fills it with its background colour, then every enabled renderer on an active object in the camera's
// culling mask and view is drawn by sorting layer, then sorting order, then scene order. Sprites are textured quads
// tinted by their colour; particles plain quads of their current colour and size; meshes their triangles in their
// vertices' colours. Each camera's pre- and post-render listeners are told around its drawing. A camera with a
// target texture draws into that texture instead, cleared to its background colour made opaque, at the texture's size;
// with a replacement shader its triangles add their colours (what the light shader does).
// A camera with image effects draws into a frame texture (the first one to the screen opaque in its background
// colour, later ones clear) that its effects then bring to the screen, the light map added before them; the
// image passes made otherwise during the frame are drawn after the cameras.
class WorldPainter {
public:
    void Draw(Painter& painter, TextureStore& textures);

    // The global shader texture that the lit sprites' shaders read (empty: none). Having no shaders, the window
    // adds it over the whole world once every camera drew.
    void SetLightMapName(std::string name) { _lightMapName = std::move(name); }
    const std::string& lightMapName() const { return _lightMapName; }

private:
    void DrawCamera(Painter& painter, TextureStore& textures, const CameraProjection& view,
                    const Engine::Render::Camera& camera, const std::vector<Engine::Render::Renderer*>& renderers);
    void DrawSprite(Painter& painter, TextureStore& textures, const CameraProjection& view,
                    const Engine::Render::SpriteRenderer& renderer);
    void DrawParticles(Painter& painter, const CameraProjection& view,
                       const Engine::Render::ParticleSystemRenderer& renderer);
    void DrawMesh(Painter& painter, const CameraProjection& view, const Engine::Render::MeshRenderer& renderer);
    void DrawLightMap(Painter& painter, TextureStore& textures);
    // Screen points of the camera being drawn, scaled to its target texture.
    Engine::Vector2 Project(const CameraProjection& view, Engine::Vector3 world) const;

    ImagePassPainter& Passes(Painter& painter);

    std::unique_ptr<ImagePassPainter> _passes;
    std::string _lightMapName;
    // Target pixels per screen point of the camera being drawn.
    Engine::Vector2 _scale{1.0f, 1.0f};
    // A mesh's triangles as sent, kept to reuse its storage.
    std::vector<Vertex> _meshVertices;
    // Cameras already reported as not drawable.
    std::set<std::string> _skipped;
};

} // namespace Engine::Window
