/*
 * Follows a light's box by copying it on each update while the light still exists.
 */
#include "game/presentation/culling/LightsBounds.h"

namespace GameCamera::FrustumGlue::Lights {

LightsBounds::LightsBounds(HalvoLighting::Core::LightSourceBase* light)
    : _light(light) {
    // Measured at once, so bounds() already holds a live light's box before the first frame
    // update.
    UpdateBounds();
}

void LightsBounds::UpdateBounds() {
    if (const HalvoLighting::Core::LightSourceBase* light = _light.Get())
        _bounds = light->bounds();
}

std::unique_ptr<FrustumCulling::Core::IBounds> LightsBoundsFactory::Create() {
    return std::make_unique<LightsBounds>(_light.Get());
}

} // namespace GameCamera::FrustumGlue::Lights
