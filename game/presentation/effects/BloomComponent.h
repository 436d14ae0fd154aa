#pragma once

#include "game/presentation/effects/Bloom.h"
#include "game/presentation/effects/HalvoBloomConfig.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace HalvoPostProcess {

// The bloom on its camera's frame (see RenderBloom), over either post-effect base: placed in the scene or added by
// the builder. Without a camera or a configuration the frame passes through unchanged.
template <class Base> class BloomComponent : public Base {
public:
    Engine::ObjectRef<HalvoBloomConfig> config;

    Engine::Render::Camera* camera() const { return _camera.Get(); }

    void OnRenderImage(const std::shared_ptr<Engine::Render::Texture2D>& source,
                       const std::shared_ptr<Engine::Render::RenderTexture>& destination) override {
        BloomImage(config.Get(), _camera.Get(), source, destination, *this, _reported);
    }

    HALVO_FIELDS(BloomComponent, HALVO_FIELD(config, "config"))

protected:
    void Awake() override { _camera = this->template GetComponent<Engine::Render::Camera>(); }

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    bool _reported = false;
};

} // namespace HalvoPostProcess
