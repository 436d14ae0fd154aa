/*
 * Turns touches or a keyboard direction into move events from a floating stick. Update runs the
 * touch path each frame: it measures a finger against the stick's centre, applies the block type,
 * places the knob and sends the axis through SendTarget. SetKeyboardStick feeds the same target
 * vector and send path without a finger, and _keyboardHeld keeps Update from clearing the stick in
 * between. Letting go of a touch passes through Clear, which sends one zero axis so that listeners
 * can stop.
 */
#include "game/presentation/JoystickController.h"

#include "platform/engine/Time.h"
#include "platform/ui/Input.h"

#include <algorithm>

namespace UI {

namespace {
// The engine's direction vectors the block types leave open.
constexpr Engine::Vector3 Up{0.0f, 1.0f, 0.0f};
constexpr Engine::Vector3 Down{0.0f, -1.0f, 0.0f};
constexpr Engine::Vector3 Left{-1.0f, 0.0f, 0.0f};
constexpr Engine::Vector3 Right{1.0f, 0.0f, 0.0f};

float Dot(Engine::Vector3 a, Engine::Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
} // namespace

void JoystickController::Awake() {
    const Engine::Vector3 local = transform().localPosition();
    // The knob rests on the stick's centre.
    if (Engine::Transform* marker = _marker.Get())
        marker->SetPosition(transform().position());
    _basePosition = {local.x, local.y};
}

void JoystickController::EnableInput(JoystickBlockType blockType) {
    // Update returns early under All and would not let go of a held stick, so listeners get their
    // zero axis here.
    if (blockType == JoystickBlockType::All)
        Clear();
    _blockedType = blockType;
}

// Empty delegates are dropped here, so SendMove can call its listeners unchecked.
void JoystickController::AddEvent(MoveAction moveAction) {
    if (moveAction)
        _moveAction.push_back(std::move(moveAction));
}

// Takes out the first match; a listener added twice needs two removals.
void JoystickController::RemoveEvent(const MoveAction& moveAction) {
    if (auto found = std::find(_moveAction.begin(), _moveAction.end(), moveAction); found != _moveAction.end())
        _moveAction.erase(found);
}

bool JoystickController::frozen() const {
    return !_tutorial && Engine::Time::timeScale() == 0.0;
}

bool JoystickController::AllowedDirection(Engine::Vector3& direction) const {
    switch (_blockedType) {
    case JoystickBlockType::AllExceptUp:
        direction = Up;
        return true;
    case JoystickBlockType::AllExceptDown:
        direction = Down;
        return true;
    case JoystickBlockType::AllExceptLeft:
        direction = Left;
        return true;
    case JoystickBlockType::AllExceptRight:
        direction = Right;
        return true;
    default:
        return false;
    }
}

// Also rewrites _targetVector: with Up allowed, (80, 60) has a dot product of 0.6 and becomes (0,
// 100), keeping its length, while (100, 0) gives 0 and is blocked.
bool JoystickController::DetectBlockTargetVector(Engine::Vector3 direction) {
    if (_targetVector.sqrMagnitude() < 0.01f)
        return true;
    if (Dot(_targetVector.normalized(), direction) < 0.5f)
        return true;
    _targetVector = direction * _targetVector.magnitude();
    return false;
}

void JoystickController::Update() {
    if (_blockedType == JoystickBlockType::All) {
        Show(false);
        return;
    }
    // Returning before the touches are read leaves the stick and its last axis as they were until
    // the clock runs again.
    if (frozen())
        return;
    const auto& touches = Engine::UI::Input::touches();
    if (touches.empty()) {
        // The keyboard's stick holds it without a finger.
        if (!_keyboardHeld) {
            Clear();
            Show(false);
        }
        return;
    }
    _keyboardHeld = false;
    bool used = false;
    const float scale = transform().lossyScale().x;
    for (const Engine::UI::Touch& touch : touches) {
        const Engine::Vector3 p{touch.position.x, touch.position.y, 0.0f};
        _targetVector = p - transform().position();
        Engine::Vector3 direction;
        const bool blocked = AllowedDirection(direction) && DetectBlockTargetVector(direction);
        // The finger that took the stick skips the bounds test, so it may slide past that radius
        // without losing hold.
        if (!_isActivate || touch.fingerId != _lastFingerID) {
            // Both sides stay squared; the scale turns the radius into world units, so 600 at a
            // scale of 0.5 reaches 300.
            if (_targetVector.sqrMagnitude() >= _radiusBounds * _radiusBounds * scale * scale)
                continue;
            if (!_isActivate) {
                transform().SetPosition(p);
                _lastFingerID = touch.fingerId;
                // The centre has just moved under the finger, so the offset measured above no
                // longer holds and the first axis is zero.
                _targetVector = Engine::Vector3::zero();
                _isActivate = true;
            }
        }
        if (blocked) {
            Show(false);
            return;
        }
        if (Engine::Transform* marker = _marker.Get()) {
            if (_targetVector.sqrMagnitude() < _radius * _radius * scale * scale)
                marker->SetPosition(p);
            else
                marker->SetPosition(transform().position() + _targetVector.normalized() * (_radius * scale));
        }
        SendTarget();
        used = true;
    }
    Show(true);
    DrawLine();
    // Touches exist but all lie outside the bounds, for instance after the holding finger lifted,
    // so the stick is let go.
    if (!used) {
        Clear();
        Show(false);
    }
}

void JoystickController::SetKeyboardStick(Engine::Vector2 direction) {
    if (_blockedType == JoystickBlockType::All || frozen())
        return;
    // The zero axis goes out once on release; further zero calls find _keyboardHeld false and send
    // nothing.
    if (direction.sqrMagnitude() <= 0.0f) {
        if (_keyboardHeld) {
            _keyboardHeld = false;
            _targetVector = Engine::Vector3::zero();
            SendMove({});
        }
        return;
    }
    _keyboardHeld = true;
    _targetVector = Engine::Vector3{direction.x, direction.y, 0.0f} * _radius;
    Engine::Vector3 allowed;
    if (AllowedDirection(allowed) && DetectBlockTargetVector(allowed)) {
        SendMove({});
        return;
    }
    SendTarget();
}

void JoystickController::SendTarget() {
    const float length = _targetVector.magnitude();
    const Engine::Vector3 direction = length <= 0.00001f ? Engine::Vector3::zero() : _targetVector * (1.0f / length);
    // At a radius of 200 an offset of 50 reads the curve at 0.25, and anything from 200 up reads
    // it at 1. A diagonal keyboard (1, 1) is about 283 long and is cut to 1 too.
    const float t = _radius > 0.0f ? std::clamp(length / _radius, 0.0f, 1.0f) : 1.0f;
    const float strength = _sensitivityCurve.Evaluate(t);
    SendMove({direction.x * strength, direction.y * strength});
}

void JoystickController::SendMove(Engine::Vector2 axis) {
    Engine::UI::AxisEventData data;
    data.moveVector = axis;
    if (Engine::UI::EventTrigger* trigger = _eventTrigger.Get())
        trigger->OnMove(data);
    // A listener may remove itself.
    const std::vector<MoveAction> listeners = _moveAction;
    for (const MoveAction& listener : listeners)
        listener(data);
}

void JoystickController::Clear() {
    // Update calls this every frame without touches; this test keeps the zero axis to a single
    // send.
    if (!_isActivate)
        return;
    _isActivate = false;
    _targetVector = Engine::Vector3::zero();
    if (Engine::Transform* marker = _marker.Get())
        marker->SetPosition(transform().position());
    SendMove({});
    transform().SetLocalPosition({_basePosition.x, _basePosition.y, 0.0f});
}

void JoystickController::Show(bool shown) {
    auto* window = _canvasGroup.Get();
    if (!window || window->IsOpenedSelf() == shown)
        return;
    if (shown)
        window->Open();
    else
        window->Close();
}

void JoystickController::DrawLine() {
    Engine::UI::UILineRenderer* line = _lineRenderer.Get();
    Engine::Transform* marker = _marker.Get();
    if (!line || !marker)
        return;
    const Engine::UI::Canvas* canvas = _canvas.Get();
    float canvasScale = canvas ? canvas->transform().localScale().x : 1.0f;
    if (canvasScale == 0.0f)
        canvasScale = 1.0f;
    const Engine::Vector3 offset = (marker->position() - transform().position()) * (1.0f / canvasScale);
    const Engine::Vector2 d{offset.x, offset.y};
    // The line runs from the knob's rim to the centre's rim: with 13 and 10, an offset of (100, 0)
    // gives (87, 0) to (10, 0). At 23 or less the two ends would meet or cross.
    if (d.magnitude() <= _radiusArea + _radiusStick) {
        line->SetEnabled(false);
        return;
    }
    const Engine::Vector2 n = d.normalized();
    line->SetPoints(d - n * _radiusStick, n * _radiusArea);
    line->SetEnabled(true);
}

} // namespace UI
