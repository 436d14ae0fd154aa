#pragma once

#include "game/presentation/effects/SettingsFxBuilder.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Gfx {

// Shows the fishes while the "fishes" setting is on.
class FishesFxBuilder : public SettingsFxBuilder {
public:
    std::vector<Engine::ObjectRef<Engine::SceneObject>> fishes;

    void UserSettingsOnApply() override;

    HALVO_FIELDS(FishesFxBuilder, HALVO_FIELD(fishes, "fishes"))

protected:
    void Start() override { RegisterOnApply(); }
};

} // namespace Gfx
