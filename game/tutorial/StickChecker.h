#pragma once

#include "game/presentation/JoystickController.h"
#include "game/tutorial/RefreshTutorialChecker.h"
#include "game/tutorial/StickMoveType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventData.h"

namespace Game::Tutorial {

// True while the stick points within 60 degrees of `_moneType`'s direction, by its last move event while the
// checker was enabled; letting go of the stick sends a zero move, which clears it.
class StickChecker : public RefreshTutorialChecker {
public:
    bool Check() override { return _hadMove; }
    // The stick's move events (the method is named after the type it tests for).
    void StickMoveType(const Engine::UI::BaseEventData& eventData);

    HALVO_FIELDS_DERIVED(StickChecker, RefreshTutorialChecker, HALVO_FIELD(_joystickController, "_joystickController"),
                         HALVO_FIELD(_moneType, "_moneType"), HALVO_FIELD(_hadMove, "_hadMove"))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ObjectRef<UI::JoystickController> _joystickController;
    Tutorial::StickMoveType _moneType = Tutorial::StickMoveType::Right;
    bool _hadMove = false;
};

} // namespace Game::Tutorial
