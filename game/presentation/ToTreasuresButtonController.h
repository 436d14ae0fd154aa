#pragma once

#include "game/shared/CompleteDirectionType.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Record.h"

namespace UI::Elements {

// The win window's second exit: the treasury after story and event battles, the town after tournament ones.
class ToTreasuresButtonController : public Engine::Component {
public:
    // A missing object is skipped.
    void Refresh(Game::CompleteDirectionType directionType);

    HALVO_FIELDS(ToTreasuresButtonController, HALVO_FIELD(_toTreasuryButton, "_toTreasuryButton"),
                 HALVO_FIELD(_toTownButton, "_toTownButton"))

private:
    Engine::ObjectRef<Engine::SceneObject> _toTreasuryButton;
    Engine::ObjectRef<Engine::SceneObject> _toTownButton;
};

} // namespace UI::Elements
