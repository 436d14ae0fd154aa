/*
 * Batches the meshes of the scene's lights into one dynamic mesh and sets up a camera that renders
 * into a reduced-size temporary texture. Init must run before LoadLightsFromScene, because it
 * empties the light list, and before UpdateCamera, which needs the transform and camera it finds.
 * UpdateLightsMesh then rebuilds and uploads the batch, and CameraPreRender puts the shader and
 * material in place. Lights are held as plain pointers, each paired with a subscription that
 * removes it when it is destroyed.
 */
#include "game/presentation/lighting/ScreenLightMapBuilder.h"

#include "game/presentation/lighting/LightSourceBase.h"

#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"

#include <algorithm>

namespace HalvoLighting {

using Core::LightSourceBase;

void ScreenLightMapBuilder::Init() {
    _transform = &transform();
    _camera = GetComponent<Engine::Render::Camera>();
    _meshRenderer = batchMesh ? batchMesh->GetComponent<Engine::Render::MeshRenderer>() : nullptr;

    _mesh = std::make_shared<Engine::Render::Mesh>(batchMeshName);
    _mesh->MarkDynamic();
    if (batchMesh)
        batchMesh->SetSharedMesh(_mesh);

    _lightsMeshes.clear();
    _combinedMesh = Core::LightMesh(combinedCapacity);
    _lights.clear();
    _lightWatches.clear();

    if (!lightMapConfig)
        lightMapConfig = ScreenLightMapConfig::LoadDefault();
    // Without a configuration the direction table stays unbuilt; UpdateLightsMesh makes it once
    // there is one.
    if (lightMapConfig)
        _lightsCache.emplace(lightMapConfig->segmentsCount);
}

void ScreenLightMapBuilder::LoadLightsFromScene() {
    _lights.clear();
    _lightWatches.clear();
    for (LightSourceBase* light : Engine::Object::FindObjectsOfType<LightSourceBase>()) {
        _lights.push_back(light);
        // Pushed in step with `_lights`, so a light and its subscription share an index, which
        // ForgetLight relies on.
        _lightWatches.push_back(
            light->onDestroyed().SubscribeScoped([this](LightSourceBase& gone) { ForgetLight(gone); }));
        light->Init();
    }
}

void ScreenLightMapBuilder::ForgetLight(LightSourceBase& light) {
    auto found = std::find(_lights.begin(), _lights.end(), &light);
    if (found == _lights.end())
        return;
    // Worked out before the erase, which invalidates `found`.
    const auto index = found - _lights.begin();
    _lights.erase(found);
    _lightWatches.erase(_lightWatches.begin() + index);
}

void ScreenLightMapBuilder::UpdateCamera(const Engine::Render::Camera& master) {
    if (!_camera)
        return;
    const auto& from = master.transform();
    _transform->SetPosition(from.position());
    _transform->SetRotation(from.rotation());
    _camera->SetFieldOfView(master.fieldOfView());
    _camera->SetFarClipPlane(master.farClipPlane());
    _camera->SetNearClipPlane(master.nearClipPlane());
    _camera->SetOrthographic(master.orthographic());
    _camera->SetOrthographicSize(master.orthographicSize());

    // The previous map goes back before a new one is taken, so the builder holds at most one, and
    // none without a configuration.
    ReleaseRenderTexture();
    if (!lightMapConfig)
        return;
    // A down-scale under 1 would divide by zero or grow the map; a map is at least one pixel on each side.
    const int downScale = std::max(1, lightMapConfig->screenLightMapDownScale);
    // Integer division: a 1920 × 1080 view at down-scale 4 gives a 480 × 270 map.
    const int width = std::max(1, master.pixelWidth() / downScale);
    const int height = std::max(1, master.pixelHeight() / downScale);
    _renderTexture = Engine::Render::RenderTexture::GetTemporary(width, height);
    _camera->SetTargetTexture(_renderTexture);
    lightMapConfig->UpdateShaderParameters(_renderTexture);
}

void ScreenLightMapBuilder::ReleaseRenderTexture() {
    if (!_renderTexture)
        return;
    // Detaches the camera only if it still targets this map; a target set by other code is left
    // alone.
    if (_camera && _camera->targetTexture() == _renderTexture)
        _camera->SetTargetTexture(nullptr);
    Engine::Render::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture.reset();
}

void ScreenLightMapBuilder::UpdateLightsMesh() {
    if (!batchMesh || !lightMapConfig || !_mesh)
        return;
    // The segment count is read only when the table is made, so a later change to it has no effect
    // until Init runs again.
    if (!_lightsCache)
        _lightsCache.emplace(lightMapConfig->segmentsCount);
    _lightsMeshes.clear();
    for (LightSourceBase* light : _lights) {
        // A disabled light is left out of the batch but stays in `_lights`, so it returns once
        // enabled.
        if (!light->enabled())
            continue;
        light->sceneObject().SetLayer(lightMapConfig->lightsLayer);
        light->UpdateMesh(*_lightsCache);
        // Points at the light's own mesh, without a copy; the list is emptied and refilled on each
        // rebuild.
        _lightsMeshes.push_back(&light->lightMesh());
    }
    // Cleared first, as Combine appends. With no enabled lights an empty mesh is uploaded, which
    // removes the previous batch.
    _combinedMesh.Clear();
    _combinedMesh.Combine(_lightsMeshes);
    _combinedMesh.ApplyToMesh(*_mesh);
}

void ScreenLightMapBuilder::CameraPreRender() {
    if (!_camera)
        return;
    // Set only when it changed: this runs every frame.
    if (_camera->replacementShader() != lightsShader || !_camera->replacementTag().empty())
        _camera->SetReplacementShader(lightsShader, {});
    if (_meshRenderer && lightMapConfig)
        _meshRenderer->SetSharedMaterial(lightMapConfig->lightsMeshEmptyMaterial);
}

void ScreenLightMapBuilder::OnDestroy() {
    // The subscriptions capture `this`, so they end here, before a light that outlives the builder
    // can call back into it.
    _lightWatches.clear();
    ReleaseRenderTexture();
}

} // namespace HalvoLighting
