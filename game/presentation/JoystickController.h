#pragma once

#include "game/shared/JoystickBlockType.h"
#include "ui/metagame/BaseWindow.h"

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/UILineRenderer.h"

#include <vector>

namespace UI {

// The floating virtual stick of the joystick HUD. A touch inside the bounds radius takes it and moves its centre
// there; the finger's offset from the centre, snapped or blocked by the block type and shaped by the sensitivity
// curve, goes out as a move event (an AxisEventData) on its event trigger and to its move listeners, every frame
// while a finger holds it. It freezes while the game clock is stopped, unless in tutorial mode.
class JoystickController : public Engine::Component {
public:
    using MoveAction = Runtime::Delegate<void(const Engine::UI::BaseEventData&)>;

    // `All` lets go of the stick first.
    void EnableInput(JoystickBlockType blockType);
    bool IsActivated() const { return _isActivate; }
    void AddEvent(MoveAction moveAction);
    void RemoveEvent(const MoveAction& moveAction);
    void SetTutorialMode(bool tutorial) { _tutorial = tutorial; }

    // A keyboard's stick (each axis -1..1) as a full-length deflection: blocked and snapped as a touch is, frozen
    // as a touch is; zero lets go.
    void SetKeyboardStick(Engine::Vector2 direction);

    Engine::UI::EventTrigger* eventTrigger() const { return _eventTrigger.Get(); }

    HALVO_FIELDS(JoystickController, HALVO_FIELD(_canvasGroup, "_canvasGroup"), HALVO_FIELD(_marker, "_marker"),
                 HALVO_FIELD(_radius, "_radius"), HALVO_FIELD(_radiusBounds, "_radiusBounds"),
                 HALVO_FIELD(_eventTrigger, "_eventTrigger"), HALVO_FIELD(_sensitivityCurve, "_sensitivityCurve"),
                 HALVO_FIELD(_lineRenderer, "_lineRenderer"), HALVO_FIELD(_radiusStick, "_radiusStick"),
                 HALVO_FIELD(_radiusArea, "_radiusArea"), HALVO_FIELD(_canvas, "_canvas"))

protected:
    void Awake() override;
    void Update() override;

private:
    bool frozen() const;
    // Snaps the target onto `direction` when it lies within 60 degrees of it; answers whether it is blocked.
    bool DetectBlockTargetVector(Engine::Vector3 direction);
    // The allowed direction of the block type; none for NONE and All.
    bool AllowedDirection(Engine::Vector3& direction) const;
    void SendMove(Engine::Vector2 axis);
    // Sends the target's direction times the curve's strength.
    void SendTarget();
    void Clear();
    void Show(bool shown);
    void DrawLine();

    Engine::ObjectRef<Metagame::Windows::MainWindow::BaseWindow> _canvasGroup;
    Engine::ObjectRef<Engine::Transform> _marker;
    Engine::Vector3 _targetVector;
    float _radius = 200.0f;
    float _radiusBounds = 600.0f;
    Engine::ObjectRef<Engine::UI::EventTrigger> _eventTrigger;
    Engine::AnimationCurve _sensitivityCurve;
    std::vector<MoveAction> _moveAction;
    bool _isActivate = false;
    JoystickBlockType _blockedType = JoystickBlockType::NONE;
    Engine::Vector2 _basePosition;
    int _lastFingerID = -1;
    Engine::ObjectRef<Engine::UI::UILineRenderer> _lineRenderer;
    float _radiusStick = 13.0f;
    float _radiusArea = 10.0f;
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    bool _tutorial = false;
    // Whether the keyboard's stick is what last moved it.
    bool _keyboardHeld = false;
};

} // namespace UI
