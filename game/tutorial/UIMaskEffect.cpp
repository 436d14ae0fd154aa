/*
 * Copies the authored mask values into the graphic's material each late frame, under the property
 * names that Init stored.
 */
#include "game/tutorial/UIMaskEffect.h"

#include "platform/engine/Application.h"
#include "platform/render/Material.h"

namespace Tessalind::Tutorials::Finger {
namespace {

Engine::Render::Vector4 Centre(const Engine::ObjectRef<Engine::Transform>& reference) {
    const Engine::Transform* transform = reference.Get();
    if (!transform)
        return {};
    // The position is relative to the transform's parent, not to the world or the screen.
    const Engine::Vector3 local = transform->localPosition();
    return {local.x, local.y, local.z, 0.0f};
}

} // namespace

void UIMaskEffect::Init() {
    _positionPropertyId = positionProperty;
    _amountPropertyId = amountProperty;
    _radiusPropertyId = radiusProperty;
    _positionProperty1Id = positionProperty1;
    _amountProperty1Id = amountProperty1;
    _radiusProperty1Id = radiusProperty1;
    _smoothPropertyId = smoothProperty;
}

void UIMaskEffect::LateUpdate() {
    // Outside play mode the names are read again each frame, so an edited name takes effect at
    // once; in play they stay as of the last Init.
    if (!Engine::Application::isPlaying())
        Init();
    Engine::UI::Graphic* graphic = canvasRenderer.Get();
    // Fetched every frame, so a material swapped on the graphic is picked up.
    _material = graphic ? graphic->material() : nullptr;
    if (!_material)
        return;
    _material->SetVector(_positionPropertyId, Centre(maskPosition));
    _material->SetFloat(_amountPropertyId, amount);
    // The default radius of 384 is sent as 147456; a negative radius gives the same result as its
    // positive.
    _material->SetFloat(_radiusPropertyId, radius * radius);
    _material->SetVector(_positionProperty1Id, Centre(maskPosition1));
    _material->SetFloat(_amountProperty1Id, amount1);
    _material->SetFloat(_radiusProperty1Id, radius1 * radius1);
    _material->SetFloat(_smoothPropertyId, smooth * smooth);
}

} // namespace Tessalind::Tutorials::Finger
