#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Metagame::View {

// The camera that draws hero and helper models into a texture for the windows that show them. Starts switched off:
// the models under it inactive.
class RenderTextureService : public Engine::Component {
public:
    void SetEnabled(bool value);

    // Editor values.
    void SetCamera(Engine::Render::Camera* camera, Engine::Transform* cameraPosition);

    HALVO_FIELDS(RenderTextureService, HALVO_FIELD(_camera, "_camera"), HALVO_FIELD(_cameraPosition, "_cameraPosition"))

protected:
    void Start() override;

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Engine::ObjectRef<Engine::Transform> _cameraPosition;
    std::vector<Engine::ObjectRef<Engine::Transform>> _children;
};

} // namespace UI::Metagame::View
