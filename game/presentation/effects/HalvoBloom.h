#pragma once

#include "game/presentation/effects/HalvoBloomConfig.h"
#include "game/presentation/effects/HalvoPostProcessBase.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

namespace HalvoPostProcess {

// Bloom on its camera's frame, placed in the scene (see RenderBloom). Without a camera or a configuration the
// frame passes through unchanged.
class HalvoBloom : public HalvoPostProcessBase {
public:
    Engine::ObjectRef<HalvoBloomConfig> config;

    Engine::Render::Camera* camera() const { return _camera.Get(); }

    void OnRenderImage(const std::shared_ptr<Engine::Render::Texture2D>& source,
                       const std::shared_ptr<Engine::Render::RenderTexture>& destination) override;

    HALVO_FIELDS(HalvoBloom, HALVO_FIELD(config, "config"))

protected:
    void Awake() override { _camera = GetComponent<Engine::Render::Camera>(); }

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    bool _reported = false;
};

} // namespace HalvoPostProcess
