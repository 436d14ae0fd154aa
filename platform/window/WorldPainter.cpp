/*
 * Sorts the cameras by depth and the renderers by layer and order once per frame, then runs the
 * same renderer list through every drawable camera. DrawCamera filters the list and hands each
 * renderer to the method for its kind, which projects its points through Project and queues them
 * on a Painter. _scale is shared state: Draw sets it around a camera with a target texture and
 * puts it back to 1 afterwards. Since painters queue their geometry, Draw and DrawLightMap flush
 * before they change the SDL target or a texture's blend mode.
 */
#include "platform/window/WorldPainter.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"

#include <algorithm>

namespace Engine::Window {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Render::Camera;
using Engine::Render::Renderer;

void WorldPainter::Draw(Painter& painter, TextureStore& textures) {
    std::vector<Camera*> cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep the order they were listed in.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    auto toScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture(); });
    // Black when every camera has a target texture, so the window does not keep an earlier
    // picture.
    painter.Fill(toScreen == cameras.end() ? Engine::Color::black() : (*toScreen)->backgroundColor());

    std::vector<Renderer*> renderers = Engine::Object::FindObjectsOfType<Renderer>();
    // Scene order breaks ties, as the list comes in it.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        // The layer outranks the order: layer 0 with order 5 is drawn before, and so beneath,
        // layer 1 with order -3.
        if (a->sortingLayerID() != b->sortingLayerID())
            return a->sortingLayerID() < b->sortingLayerID();
        return a->sortingOrder() < b->sortingOrder();
    });

    bool litByEffects = false;
    for (Camera* camera : cameras) {
        auto view = CameraProjection::For(*camera);
        if (!view) {
            // Remembered by name, so the warning comes once and not every frame. A skipped
            // camera's listeners hear neither the pre- nor the post-render call.
            if (_skipped.insert(camera->name()).second)
                Runtime::Log::Warning("camera '" + camera->name() +
                                      "' is perspective; only orthographic cameras are drawn");
            continue;
        }
        camera->NotifyPreRender();
        // A listener may have given the camera its target just now.
        const auto target = camera->targetTexture();
        SDL_Texture* drawn = target ? textures.Target(*target) : nullptr;
        // A camera whose target texture could not be made matches neither branch: it draws
        // nothing, rather than spilling onto the screen, and its post-render listeners are still
        // told.
        if (target && drawn) {
            // Sends what is queued for the current target before the target changes.
            painter.Flush();
            SDL_Renderer& renderer = painter.renderer();
            SDL_Texture* previous = SDL_GetRenderTarget(&renderer);
            if (SDL_SetRenderTarget(&renderer, drawn) == 0) {
                {
                    // The inner block ends this painter while the camera's texture is still the
                    // render target.
                    Painter into(renderer, target->width(), target->height());
                    // Opaque, so that the picture adds its colours wherever it is drawn with additive blending.
                    Engine::Color background = camera->backgroundColor();
                    background.a = 1.0f;
                    into.Clear(background);
                    // This mode governs geometry without a texture, such as meshes and particles;
                    // textured quads follow their texture's own mode. Overlapping lights of 0.3
                    // and 0.4 add up to 0.7. It is set back to normal blending below.
                    if (!camera->replacementShader().empty())
                        SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_ADD);
                    // A target 512 wide for a camera 1024 pixels wide gives 0.5, so a point at x
                    // 600 lands at 300.
                    _scale = {static_cast<float>(target->width()) / static_cast<float>(camera->pixelWidth()),
                              static_cast<float>(target->height()) / static_cast<float>(camera->pixelHeight())};
                    DrawCamera(into, textures, *view, *camera, renderers);
                }
                // Cameras that draw to the screen rely on a factor of 1.
                _scale = {1.0f, 1.0f};
                SDL_SetRenderTarget(&renderer, previous);
                SDL_SetRenderDrawBlendMode(&renderer, SDL_BLENDMODE_BLEND);
            }
        } else if (!target) {
            Engine::Color clear = Engine::Color::clear();
            if (camera == *toScreen) {
                clear = camera->backgroundColor();
                clear.a = 1.0f;
            }
            // The effects work on the lit frame, so the light map goes in before them.
            auto drawFrame = [&] {
                DrawCamera(painter, textures, *view, *camera, renderers);
                DrawLightMap(painter, textures);
                litByEffects = true;
            };
            painter.Flush();
            if (!Passes(painter).DrawWithEffects(*camera, painter.width(), painter.height(), clear, textures,
                                                 drawFrame))
                DrawCamera(painter, textures, *view, *camera, renderers);
        }
        camera->NotifyPostRender();
    }
    // Added only if no camera's effects have taken it in already; a second time would brighten the
    // picture twice.
    if (!litByEffects)
        DrawLightMap(painter, textures);
    // What the frame's updates asked of render textures besides the cameras' effects (clears).
    Passes(painter).Replay(textures);
}

// Made at the first use, as the SDL renderer is known only through the painter. It keeps that
// renderer, so later frames must come with a painter on the same one.
ImagePassPainter& WorldPainter::Passes(Painter& painter) {
    if (!_passes)
        _passes = std::make_unique<ImagePassPainter>(painter.renderer());
    return *_passes;
}

// Goes through the list in its sorted order, so later renderers cover earlier ones. A renderer of
// none of the three kinds is passed over.
void WorldPainter::DrawCamera(Painter& painter, TextureStore& textures, const CameraProjection& view,
                              const Camera& camera, const std::vector<Renderer*>& renderers) {
    for (const Renderer* renderer : renderers) {
        // The mask has one bit per layer: layer 3 is tested with 1 << 3, which is 8. Activity is
        // checked per camera, since the list was gathered before the cameras' listeners ran.
        if (!renderer->isActiveAndEnabled() || !(camera.cullingMask() & (1 << renderer->sceneObject().layer())))
            continue;
        if (!view.Sees(renderer->bounds()))
            continue;
        if (auto* sprite = dynamic_cast<const Engine::Render::SpriteRenderer*>(renderer))
            DrawSprite(painter, textures, view, *sprite);
        else if (auto* particles = dynamic_cast<const Engine::Render::ParticleSystemRenderer*>(renderer))
            DrawParticles(painter, view, *particles);
        else if (auto* mesh = dynamic_cast<const Engine::Render::MeshRenderer*>(renderer))
            DrawMesh(painter, view, *mesh);
    }
}

Vector2 WorldPainter::Project(const CameraProjection& view, Vector3 world) const {
    const Vector2 screen = view.ToScreen(world);
    return {screen.x * _scale.x, screen.y * _scale.y};
}
// Builds one quad around the pivot in local units, transforms and projects its corners, then picks
// the part of the texture to show. Draw modes other than Simple stretch that single quad to the
// renderer's size.
void WorldPainter::DrawSprite(Painter& painter, TextureStore& textures, const CameraProjection& view,
                              const Engine::Render::SpriteRenderer& renderer) {
    const auto& sprite = renderer.sprite();
    if (!sprite)
        return;
    const Vector2 size =
        renderer.drawMode() == Engine::Render::SpriteDrawMode::Simple ? sprite->size() : renderer.size();
    const Vector2 pivot = sprite->pivot();
    // The pivot is a fraction of the size: pivot (0.5, 0) with size 2 x 3 gives x from -1 to 1 and
    // y from 0 to 3.
    float left = -pivot.x * size.x, right = (1.0f - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1.0f - pivot.y) * size.y;
    const auto& transform = renderer.transform();
    // A flip mirrors about the pivot, not the middle: x from -1 to 3 becomes 1 to -3. The texture
    // coordinates stay with their corners, so the image is mirrored too.
    auto corner = [&](float x, float y) {
        return Project(view, transform.TransformPoint({renderer.flipX() ? -x : x, renderer.flipY() ? -y : y, 0.0f}));
    };
    const std::array<Vector2, 4> corners{corner(left, bottom), corner(left, top), corner(right, top),
                                         corner(right, bottom)};

    TextureStore::Entry entry =
        sprite->texture() ? textures.Get(*sprite->texture()) : textures.Placeholder(sprite->name());
    std::array<Vector2, 4> uv = Painter::FullUv;
    // The checker keeps the full range. Past this test the sprite has a texture, since one without
    // went through Placeholder.
    if (!entry.placeholder) {
        const auto& texture = *sprite->texture();
        const Engine::Rect r = sprite->rect();
        const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
        const float u0 = r.xMin() / w, u1 = r.xMax() / w;
        // Sprite rects count rows from the bottom, texture coordinates from the top.
        const float v0 = 1.0f - r.yMin() / h, v1 = 1.0f - r.yMax() / h;
        uv = {Vector2{u0, v0}, Vector2{u0, v1}, Vector2{u1, v1}, Vector2{u1, v0}};
    }
    painter.Quad(corners, renderer.color(), entry.texture, uv);
}

void WorldPainter::DrawParticles(Painter& painter, const CameraProjection& view,
                                 const Engine::Render::ParticleSystemRenderer& renderer) {
    const auto* system = renderer.GetComponent<Engine::Render::ParticleSystem>();
    if (!system)
        return;
    for (const Engine::Render::Particle& particle : system->particles()) {
        const Vector2 centre = Project(view, particle.position);
        // Half the side in target pixels: size 0.5 at 100 pixels per unit and a scale of 0.5 gives
        // 12.5. One factor serves both axes, so the quad stays square.
        const float half = particle.startSize * 0.5f * view.pixelsPerUnit() * _scale.x;
        painter.Quad({Vector2{centre.x - half, centre.y - half}, Vector2{centre.x - half, centre.y + half},
                      Vector2{centre.x + half, centre.y + half}, Vector2{centre.x + half, centre.y - half}},
                     system->GetCurrentColor(particle));
    }
}

// Expands the indexed triangles of all submeshes into one plain list and sends it in one call: a
// rectangle of 4 vertices and 6 indices becomes 6 entries.
void WorldPainter::DrawMesh(Painter& painter, const CameraProjection& view,
                            const Engine::Render::MeshRenderer& renderer) {
    const Engine::Render::Mesh* mesh = renderer.mesh();
    if (!mesh)
        return;
    const auto vertices = mesh->vertices();
    const auto colors = mesh->colors();
    // Colours count only when there is one per vertex; otherwise the mesh is white, and colors[i]
    // is not read.
    const bool coloured = colors.size() == vertices.size();
    const auto& transform = renderer.transform();
    _meshVertices.clear();
    for (int subMesh = 0; subMesh < mesh->subMeshCount(); ++subMesh)
        for (int index : mesh->GetTriangles(subMesh)) {
            const auto i = static_cast<std::size_t>(index);
            _meshVertices.push_back({Project(view, transform.TransformPoint(vertices[i])),
                                     coloured ? colors[i] : Engine::Color::white(), Vector2::zero()});
        }
    painter.Triangles(_meshVertices, nullptr);
}

void WorldPainter::DrawLightMap(Painter& painter, TextureStore& textures) {
    if (_lightMapName.empty())
        return;
    const auto lightMap = Engine::Render::Shader::GetGlobalTexture(_lightMapName);
    if (!lightMap)
        return;
    const TextureStore::Entry entry = textures.Get(*lightMap);
    // Without this, a light map that failed to load would add the magenta checker to the whole
    // picture.
    if (entry.placeholder)
        return;
    // The blend mode belongs to the texture, not to a queued quad, so quads already waiting must
    // go out before it changes.
    painter.Flush();
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_ADD);
    const auto w = static_cast<float>(painter.width()), h = static_cast<float>(painter.height());
    // Added in white, so the map's own colours count: its black parts leave the picture as it is,
    // its bright parts lighten it.
    painter.Quad({Vector2{0.0f, 0.0f}, Vector2{0.0f, h}, Vector2{w, h}, Vector2{w, 0.0f}}, Engine::Color::white(),
                 entry.texture);
    painter.Flush();
}

} // namespace Engine::Window
