/*
 * Readies the builder once on waking, then moves the light camera and rebuilds the batch on each
 * late update, while a pre-render subscription prepares the draw itself.
 */
#include "game/presentation/lighting/ScreenLightMapBuilderRuntime.h"

#include "game/presentation/lighting/ScreenLightMapBuilder.h"

namespace HalvoLighting {

void ScreenLightMapBuilderRuntime::Awake() {
    _builder = GetComponent<ScreenLightMapBuilder>();
    if (!_builder)
        return;
    _builder->Init();
    _builder->LoadLightsFromScene();
    if (!masterCamera)
        masterCamera = Engine::Render::Camera::main();
    const auto& config = _builder->lightMapConfig;
    // Only layers 0 to 31 have a bit in the mask; layer 3, for example, clears the bit of value 8
    // and leaves the others as they were.
    if (config && masterCamera && config->lightsLayer >= 0 && config->lightsLayer < 32)
        masterCamera->SetCullingMask(masterCamera->cullingMask() & ~(1 << config->lightsLayer));
    if (auto* camera = _builder->camera())
        _preRender = camera->onPreRender().SubscribeScoped([this](Engine::Render::Camera&) {
            if (_builder)
                _builder->CameraPreRender();
        });
}

void ScreenLightMapBuilderRuntime::LateUpdate() {
    if (!_builder || !masterCamera)
        return;
    _builder->UpdateCamera(*masterCamera);
    _builder->UpdateLightsMesh();
}

} // namespace HalvoLighting
