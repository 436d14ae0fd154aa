#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Record.h"

#include <memory>

// The fog-of-war camera: when created it draws into a square temporary texture of its own, cleared to opaque
// black, which the fog's shaders read. The texture goes back to the pool when the component goes.
class CameraFogOfWar : public Engine::Component {
public:
    int _textureSize = 256;

    const std::shared_ptr<Engine::Render::RenderTexture>& renderTexture() const { return _renderTexture; }

    HALVO_FIELDS(CameraFogOfWar, HALVO_FIELD(_textureSize, "_textureSize"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    std::shared_ptr<Engine::Render::RenderTexture> _renderTexture;
};
