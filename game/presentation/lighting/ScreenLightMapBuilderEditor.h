#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"

namespace HalvoLighting {

// Drives the builder beside it while editing (never in play): each refresh follows the editor's camera and
// rebuilds the batch from the lights then in the scene, or without a camera publishes the configuration's default
// light map.
class ScreenLightMapBuilderEditor final : public Engine::Component {
public:
    Engine::Render::Camera* editorCamera() const { return _editorCamera.Get(); }
    void SetEditorCamera(Engine::Render::Camera* camera) { _editorCamera = camera; }

    // The editor's refresh; does nothing in play.
    void EditorUpdate();

    HALVO_FIELDS(ScreenLightMapBuilderEditor)

protected:
    void OnDestroy() override { _preRender.Reset(); }

private:
    Engine::ObjectRef<Engine::Render::Camera> _editorCamera;
    Runtime::ScopedSubscription _preRender;
    bool _watching = false;
};

} // namespace HalvoLighting
