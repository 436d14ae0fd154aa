#pragma once

#include "game/presentation/effects/SettingsFxBuilder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Material.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Gfx {

// Switches the water caustics with the "causticFx" setting: the caustic camera group is active while it is on,
// and each material declaring the toggle property gets it as 1 or 0 with the shader keyword enabled to match.
class CausticFxBuilder : public SettingsFxBuilder {
public:
    Engine::ObjectRef<Engine::SceneObject> causticCameraGroup;
    std::vector<std::shared_ptr<Engine::Render::Material>> materials;
    std::string _causticToggleName = "_EnableAddTexture";
    std::string _causticToggleKeyword = "ENABLE_ADD_TEXTURE";

    void UserSettingsOnApply() override;

    HALVO_FIELDS(CausticFxBuilder, HALVO_FIELD(causticCameraGroup, "causticCameraGroup"),
                 HALVO_FIELD(materials, "materials"), HALVO_FIELD(_causticToggleName, "_causticToggleName"),
                 HALVO_FIELD(_causticToggleKeyword, "_causticToggleKeyword"))

protected:
    void Awake() override { RegisterOnApply(); }
};

} // namespace Gfx
