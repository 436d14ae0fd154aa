#pragma once

#include "game/presentation/IAppFocus.h"
#include "game/presentation/TriggerUpDown.h"
#include "game/shared/JoystickBlockType.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Event.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

#include <memory>

namespace UI::GameElements {

// The left and right move buttons of the buttons HUD. Every press, release and block change sends one move event
// (an AxisEventData) on its own event trigger: (-1, 0) for left alone, (1, 0) for right alone, (0, 0) otherwise,
// when the block type lets that side through. Losing or gaining focus lets go of both.
class MoveController : public Engine::Component, public IAppFocus {
public:
    using MoveAction = Runtime::Delegate<void(const Engine::UI::BaseEventData&)>;

    void SetMoveAction(MoveAction move);
    Engine::UI::EventTrigger* GetMoveTrigger();
    void EnableInput(JoystickBlockType blockType);
    // A keyboard's sideways keys, held beside the buttons.
    void SetKeyboardMove(bool left, bool right);

    void AddFocusChanged(const FocusHandler& handler) override { focusChanged.Subscribe(handler); }
    void RemoveFocusChanged(const FocusHandler& handler) override { focusChanged.Unsubscribe(handler); }

    Runtime::Event<bool> focusChanged;

    HALVO_FIELDS(MoveController, HALVO_FIELD(_leftButton, "_leftButton"), HALVO_FIELD(_rightButton, "_rightButton"))

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    void Refresh();
    void SendMove(float x);

    Engine::ObjectRef<Engine::UI::Button> _leftButton;
    Engine::ObjectRef<Engine::UI::Button> _rightButton;
    Engine::ObjectRef<Engine::UI::EventTrigger> _moveEventTrigger;
    JoystickBlockType _blockType = JoystickBlockType::NONE;
    bool _leftDown = false;
    bool _rightDown = false;
    bool _leftKey = false;
    bool _rightKey = false;
    std::unique_ptr<TriggerUpDown> _left;
    std::unique_ptr<TriggerUpDown> _right;
};

} // namespace UI::GameElements
