/*
 * Turns button presses and keyboard keys into horizontal move events. Both kinds of input set
 * their own flags, and Refresh combines these with the block type into -1, 0 or 1. SendMove then
 * raises the result on this object's event trigger, where listeners added through SetMoveAction
 * receive it.
 */
#include "game/presentation/MoveController.h"

#include "platform/engine/SceneObject.h"

namespace UI::GameElements {

void MoveController::Awake() {
    _moveEventTrigger = sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>();
}

void MoveController::Start() {
    // Taking a pointer to the flag lets one lambda build all four callbacks.
    auto hold = [this](bool MoveController::*flag, bool down) {
        return TriggerUpDown::Callback([this, flag, down](const Engine::UI::BaseEventData*) {
            this->*flag = down;
            Refresh();
        });
    };
    _left = std::make_unique<TriggerUpDown>(this, hold(&MoveController::_leftDown, true),
                                            hold(&MoveController::_leftDown, false));
    _right = std::make_unique<TriggerUpDown>(this, hold(&MoveController::_rightDown, true),
                                             hold(&MoveController::_rightDown, false));
    if (Engine::UI::Button* left = _leftButton.Get())
        _left->Subscribe(*left->sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>());
    if (Engine::UI::Button* right = _rightButton.Get())
        _right->Subscribe(*right->sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>());
}

void MoveController::SetMoveAction(MoveAction move) {
    Engine::UI::EventTrigger* trigger = GetMoveTrigger();
    if (!move || !trigger)
        return;
    // Adds a listener without removing earlier ones, so after two calls both actions run on each
    // move.
    trigger->AddEntry(Engine::UI::EventTriggerType::Move)
        .callback.AddListener([move = std::move(move)](Engine::UI::BaseEventData& data) { move(data); });
}

Engine::UI::EventTrigger* MoveController::GetMoveTrigger() {
    // Fetches the trigger on demand, so SetMoveAction also works before Awake has run.
    if (!_moveEventTrigger)
        _moveEventTrigger = sceneObject().GetOrAddComponent<Engine::UI::EventTrigger>();
    return _moveEventTrigger.Get();
}

void MoveController::EnableInput(JoystickBlockType blockType) {
    _blockType = blockType;
    Refresh();
}

void MoveController::SetKeyboardMove(bool left, bool right) {
    // Unchanged keys send nothing, so this can be called every frame without flooding listeners.
    if (left == _leftKey && right == _rightKey)
        return;
    _leftKey = left;
    _rightKey = right;
    Refresh();
}

void MoveController::OnApplicationFocus(bool focused) {
    focusChanged.Raise(focused);
    // A key released while the application is out of focus may go unreported, so the key flags are
    // dropped here.
    _leftKey = _rightKey = false;
    SendMove(0.0f);
}

void MoveController::Refresh() {
    const bool left = _leftDown || _leftKey;
    const bool right = _rightDown || _rightKey;
    // Left held under AllExceptRight fails both tests and sends 0, as does holding both sides.
    if (left && !right && (_blockType == JoystickBlockType::NONE || _blockType == JoystickBlockType::AllExceptLeft))
        SendMove(-1.0f);
    else if (right && !left &&
             (_blockType == JoystickBlockType::NONE || _blockType == JoystickBlockType::AllExceptRight))
        SendMove(1.0f);
    else
        SendMove(0.0f);
}

void MoveController::SendMove(float x) {
    Engine::UI::AxisEventData data;
    data.moveVector = {x, 0.0f};
    if (Engine::UI::EventTrigger* trigger = GetMoveTrigger())
        trigger->OnMove(data);
}

} // namespace UI::GameElements
