#pragma once

#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"
#include "game/presentation/effects/SettingsFxBuilder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

namespace Gfx {

// Switches the camera's run-time post effects with the "postFx" setting.
class PostFxBuilder : public SettingsFxBuilder {
public:
    Engine::ObjectRef<HalvoPostProcess::HalvoRuntimePostProcessBuilder> _postProcessBuilder;

    void UserSettingsOnApply() override;

    HALVO_FIELDS(PostFxBuilder, HALVO_FIELD(_postProcessBuilder, "_postProcessBuilder"))

protected:
    void Awake() override { RegisterOnApply(); }
};

} // namespace Gfx
