#pragma once

#include "game/presentation/effects/SettingsFxBuilder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Gfx {

// Shows the background layers while the "background" setting is on.
class BackgroundFxBuilder : public SettingsFxBuilder {
public:
    std::vector<Engine::ObjectRef<Engine::SceneObject>> _background;

    void UserSettingsOnApply() override;

    HALVO_FIELDS(BackgroundFxBuilder, HALVO_FIELD(_background, "_background"))

protected:
    void Start() override { RegisterOnApply(); }
};

} // namespace Gfx
