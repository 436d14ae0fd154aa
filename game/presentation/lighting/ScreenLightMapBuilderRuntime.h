#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace HalvoLighting {

class ScreenLightMapBuilder;

// Drives the builder beside it in play: once created it takes the lights of the scene and hides their layer from
// the master camera; each frame the light camera follows the master and the batch is rebuilt; before the light
// camera draws, the builder sets it up.
class ScreenLightMapBuilderRuntime final : public Engine::Component {
public:
    // The camera followed; the main camera when unset.
    Engine::ObjectRef<Engine::Render::Camera> masterCamera;

    ScreenLightMapBuilder* builder() const { return _builder; }

    HALVO_FIELDS(ScreenLightMapBuilderRuntime, HALVO_FIELD(masterCamera, "masterCamera"))

protected:
    void Awake() override;
    // After the cameras moved in Update.
    void LateUpdate() override;
    void OnDestroy() override { _preRender.Reset(); }

private:
    ScreenLightMapBuilder* _builder = nullptr;
    Runtime::ScopedSubscription _preRender;
};

} // namespace HalvoLighting
