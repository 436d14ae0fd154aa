/*
 * Runs one editing refresh: readies the builder, hooks its camera's pre-render event once, then
 * places the light camera, gathers the lights and rebuilds the batch, in that order. The batch
 * comes last because it is made from the lights just gathered.
 */
#include "game/presentation/lighting/ScreenLightMapBuilderEditor.h"

#include "game/presentation/lighting/ScreenLightMapBuilder.h"

#include "platform/engine/Application.h"

namespace HalvoLighting {

void ScreenLightMapBuilderEditor::EditorUpdate() {
    if (Engine::Application::isPlaying())
        return;
    auto* builder = GetComponent<ScreenLightMapBuilder>();
    if (!builder)
        return;
    builder->Init();
    // Init has to run first, as it supplies the camera; the flag keeps later refreshes from
    // subscribing again.
    if (!_watching && builder->camera()) {
        _watching = true;
        _preRender = builder->camera()->onPreRender().SubscribeScoped([this](Engine::Render::Camera&) {
            if (Engine::Application::isPlaying())
                return;
            if (auto* current = GetComponent<ScreenLightMapBuilder>())
                current->CameraPreRender();
        });
    }
    if (!_editorCamera) {
        if (const auto& config = builder->lightMapConfig)
            config->UpdateShaderParameters(config->defaultLightMap);
        return;
    }
    builder->UpdateCamera(*_editorCamera);
    builder->LoadLightsFromScene();
    builder->UpdateLightsMesh();
}

} // namespace HalvoLighting
