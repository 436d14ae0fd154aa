#pragma once

#include "game/presentation/lighting/LightMesh.h"
#include "game/presentation/lighting/LightsCache.h"
#include "game/presentation/lighting/ScreenLightMapConfig.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/MeshFilter.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::Render {
class Camera;
class Mesh;
class MeshRenderer;
class RenderTexture;
} // namespace Engine::Render

namespace HalvoLighting {

namespace Core {
class LightSourceBase;
}

// On the light camera: follows a master camera, batches every light's mesh into one mesh on the lights' layer and
// has the camera draw it, with the lights shader, into a light map a downScale-th of the screen on each side,
// published as a global shader texture. The drivers (ScreenLightMapBuilderRuntime, ScreenLightMapBuilderEditor)
// call it; it does nothing by itself.
class ScreenLightMapBuilder final : public Engine::Component {
public:
    static constexpr const char* batchMeshName = "lights batch";
    static constexpr int combinedCapacity = 4096;

    // Takes its camera and transform, makes the batch mesh, and the configuration (LoadDefault when unset) with
    // its circle cache.
    void Init();
    // The light sources on the active objects of the loaded scenes, each Init()ed. A light destroyed later leaves
    // the list.
    void LoadLightsFromScene();
    // Copies the master's placement and projection, then swaps this frame's light map for a fresh temporary one
    // of the master's size over the down-scale, targeted and published (none without a configuration).
    void UpdateCamera(const Engine::Render::Camera& master);
    // Rebuilds every enabled light's mesh into the batch mesh.
    void UpdateLightsMesh();
    // Just before the light camera draws: the lights shader replaces every material, the batch renderer gets the
    // configuration's empty material.
    void CameraPreRender();

    const std::vector<Core::LightSourceBase*>& lights() const { return _lights; }
    Engine::Render::Camera* camera() const { return _camera; }
    const std::shared_ptr<Engine::Render::Mesh>& mesh() const { return _mesh; }
    const std::shared_ptr<Engine::Render::RenderTexture>& renderTexture() const { return _renderTexture; }
    const LightsCache* lightsCache() const { return _lightsCache ? &*_lightsCache : nullptr; }

    Engine::ObjectRef<Engine::Render::MeshFilter> batchMesh;
    std::string lightsShader;
    Engine::ObjectRef<ScreenLightMapConfig> lightMapConfig;

    HALVO_FIELDS(ScreenLightMapBuilder, HALVO_FIELD(batchMesh, "batchMesh"), HALVO_FIELD(lightsShader, "lightsShader"),
                 HALVO_FIELD(lightMapConfig, "lightMapConfig"))

protected:
    void OnDestroy() override;

private:
    void ForgetLight(Core::LightSourceBase& light);
    void ReleaseRenderTexture();

    Engine::Transform* _transform = nullptr;
    Engine::Render::Camera* _camera = nullptr;
    Engine::Render::MeshRenderer* _meshRenderer = nullptr;
    std::shared_ptr<Engine::Render::Mesh> _mesh;
    std::vector<const Core::LightMesh*> _lightsMeshes;
    Core::LightMesh _combinedMesh{combinedCapacity};
    std::shared_ptr<Engine::Render::RenderTexture> _renderTexture;
    std::optional<LightsCache> _lightsCache;
    std::vector<Core::LightSourceBase*> _lights;
    // Parallel to _lights: each light's destruction.
    std::vector<Runtime::ScopedSubscription> _lightWatches;
};

} // namespace HalvoLighting
