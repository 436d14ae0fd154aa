/*
 * Turns the camera's aspect into a clamped 0..1 position between two reference aspects and uses it
 * to interpolate the orthographic size.
 */
#include "core/extensions/WorldOrthoCameraScale.h"

#include "platform/render/Camera.h"

#include <algorithm>

namespace Halvo::Core {

void WorldOrthoCameraScale::Apply(Engine::Render::Camera& worldCamera) const {
    const float a = _referenceHeightAspect.x / _referenceHeightAspect.y;
    const float b = _referenceWidthAspect.x / _referenceWidthAspect.y;
    // With the default fields, aspect 1.6 between 4:3 and 16:9 gives t = 0.6, so the size is 10.24
    // - 2.56 * 0.6 = 8.704.
    const float t = std::clamp((worldCamera.aspect() - a) / (b - a), 0.0f, 1.0f);
    worldCamera.SetOrthographicSize(_orthographicSizeRange.min +
                                    (_orthographicSizeRange.max - _orthographicSizeRange.min) * t);
}

void WorldOrthoCameraScale::LateUpdate() {
    if (auto* camera = GetComponent<Engine::Render::Camera>())
        Apply(*camera);
}

} // namespace Halvo::Core
