#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Utils {

// One preset position and scale per child, for a group showing exactly that many children.
struct SpacingSetting {
    std::vector<Engine::ObjectRef<Engine::Transform>> Transforms;

    HALVO_FIELDS(SpacingSetting, HALVO_FIELD(Transforms, "Transforms"))
};

// Places the group's children on the preset chosen by how many are shown.
class ElementsConfiguratorGroup : public Engine::Component {
public:
    void SetSpacingSettings(std::vector<SpacingSetting> spacingSettings) {
        _spacingSettings = std::move(spacingSettings);
    }

    // Children 0 … Count − 1 take the world position and local scale of the first preset with Count entries;
    // without one nothing moves.
    void Refresh(int Count);

    HALVO_FIELDS(ElementsConfiguratorGroup, HALVO_FIELD(_spacingSettings, "_spacingSettings"))

private:
    std::vector<SpacingSetting> _spacingSettings;
};

} // namespace UI::Utils
