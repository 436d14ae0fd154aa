/*
 * Declares the tone effect, which finds its camera on its own object and gets its material from
 * whoever adds it.
 */
#pragma once

#include "game/presentation/effects/HalvoRuntimePostProcess.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>

namespace HalvoPostProcess {

// The colour tone: one full-screen copy of the frame through toneMaterial (a plain copy without one).
class HalvoRuntimeTone : public HalvoRuntimePostProcess {
public:
    // Shared with the builder that assigns it; giving the builder another material reaches this
    // effect only through a rebuild.
    std::shared_ptr<Engine::Render::Material> toneMaterial;

    Engine::Render::Camera* camera() const { return _camera.Get(); }

    void OnRenderImage(const std::shared_ptr<Engine::Render::Texture2D>& source,
                       const std::shared_ptr<Engine::Render::RenderTexture>& destination) override;

    HALVO_FIELDS(HalvoRuntimeTone, HALVO_FIELD(toneMaterial, "toneMaterial"))

protected:
    // Looked up once, so a camera added to the object later is not noticed, and camera() gives
    // null when none was found.
    void Awake() override { _camera = GetComponent<Engine::Render::Camera>(); }

private:
    Engine::ObjectRef<Engine::Render::Camera> _camera;
};

} // namespace HalvoPostProcess
