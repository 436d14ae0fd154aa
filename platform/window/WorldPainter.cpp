#include "platform/window/WorldPainter.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ParticleSystemRenderer.h"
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
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    painter.Fill(cameras.empty() ? Engine::Color::black() : cameras.front()->backgroundColor());

    std::vector<Renderer*> renderers = Engine::Object::FindObjectsOfType<Renderer>();
    // Scene order breaks ties, as the list comes in it.
    std::stable_sort(renderers.begin(), renderers.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayerID() != b->sortingLayerID())
            return a->sortingLayerID() < b->sortingLayerID();
        return a->sortingOrder() < b->sortingOrder();
    });

    for (Camera* camera : cameras) {
        auto view = CameraProjection::For(*camera);
        if (!view) {
            if (_skipped.insert(camera->name()).second)
                Runtime::Log::Warning("camera '" + camera->name() +
                                      "' is perspective; only orthographic cameras are drawn");
            continue;
        }
        auto drawView = [&] {
            for (const Renderer* renderer : renderers) {
                if (!renderer->isActiveAndEnabled() ||
                    !(camera->cullingMask() & (1 << renderer->sceneObject().layer())))
                    continue;
                if (!view->Sees(renderer->bounds()))
                    continue;
                if (auto* sprite = dynamic_cast<const Engine::Render::SpriteRenderer*>(renderer))
                    DrawSprite(painter, textures, *view, *sprite);
                else if (auto* particles = dynamic_cast<const Engine::Render::ParticleSystemRenderer*>(renderer))
                    DrawParticles(painter, *view, *particles);
            }
            painter.Flush();
        };
        Engine::Color clear = Engine::Color::clear();
        if (camera == cameras.front()) {
            clear = camera->backgroundColor();
            clear.a = 1.0f;
        }
        painter.Flush();
        if (!Passes(painter).DrawWithEffects(*camera, painter.width(), painter.height(), clear, textures, drawView))
            drawView();
    }
    Passes(painter).Replay(textures);
}

ImagePassPainter& WorldPainter::Passes(Painter& painter) {
    if (!_passes)
        _passes = std::make_unique<ImagePassPainter>(painter.renderer());
    return *_passes;
}

void WorldPainter::DrawSprite(Painter& painter, TextureStore& textures, const CameraProjection& view,
                              const Engine::Render::SpriteRenderer& renderer) {
    const auto& sprite = renderer.sprite();
    if (!sprite)
        return;
    const Vector2 size =
        renderer.drawMode() == Engine::Render::SpriteDrawMode::Simple ? sprite->size() : renderer.size();
    const Vector2 pivot = sprite->pivot();
    float left = -pivot.x * size.x, right = (1.0f - pivot.x) * size.x;
    float bottom = -pivot.y * size.y, top = (1.0f - pivot.y) * size.y;
    const auto& transform = renderer.transform();
    auto corner = [&](float x, float y) {
        return view.ToScreen(transform.TransformPoint({renderer.flipX() ? -x : x, renderer.flipY() ? -y : y, 0.0f}));
    };
    const std::array<Vector2, 4> corners{corner(left, bottom), corner(left, top), corner(right, top),
                                         corner(right, bottom)};

    TextureStore::Entry entry =
        sprite->texture() ? textures.Get(*sprite->texture()) : textures.Placeholder(sprite->name());
    std::array<Vector2, 4> uv = Painter::FullUv;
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
        const Vector2 centre = view.ToScreen(particle.position);
        const float half = particle.startSize * 0.5f * view.pixelsPerUnit();
        painter.Quad({Vector2{centre.x - half, centre.y - half}, Vector2{centre.x - half, centre.y + half},
                      Vector2{centre.x + half, centre.y + half}, Vector2{centre.x + half, centre.y - half}},
                     system->GetCurrentColor(particle));
    }
}

} // namespace Engine::Window
