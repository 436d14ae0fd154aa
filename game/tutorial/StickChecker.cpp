/*
 * Reduces the stick's move events to one flag, `_hadMove`, which Check() returns when polled. The
 * listener is attached only while the checker is enabled.
 */
#include "game/tutorial/StickChecker.h"

#include "platform/runtime/Log.h"

#include <cstdio>

namespace Game::Tutorial {

namespace {
// cos 60°: how close to the direction the stick must point.
constexpr float kWithinSixtyDegrees = 0.5f;
} // namespace

void StickChecker::OnEnable() {
    if (UI::JoystickController* joystick = _joystickController.Get())
        joystick->AddEvent(UI::JoystickController::MoveAction::Bind(this, &StickChecker::StickMoveType));
}

void StickChecker::OnDisable() {
    // Binds the same object and method as OnEnable() to name the listener to remove, so the two
    // calls must change together.
    if (UI::JoystickController* joystick = _joystickController.Get())
        joystick->RemoveEvent(UI::JoystickController::MoveAction::Bind(this, &StickChecker::StickMoveType));
}

void StickChecker::StickMoveType(const Engine::UI::BaseEventData& eventData) {
    const auto* axis = dynamic_cast<const Engine::UI::AxisEventData*>(&eventData);
    if (!axis)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "Tutorial stick (%.2f, %.2f)", axis->moveVector.x, axis->moveVector.y);
    Runtime::Log::Info(text);
    const Engine::Vector2 unit = axis->moveVector.normalized();
    // The enum is qualified because the method of the same name hides it inside the class.
    const Engine::Vector2 direction =
        _moneType == Tutorial::StickMoveType::Right ? Engine::Vector2{1.0f, 0.0f} : Engine::Vector2{0.0f, -1.0f};
    // Both vectors have unit length, so their dot product is the cosine of the angle and a light
    // push counts like a full one. A stick at (0.3, 0.3) gives about 0.71 for Right, which passes,
    // and -0.71 for Down.
    _hadMove = unit.x * direction.x + unit.y * direction.y > kWithinSixtyDegrees;
}

} // namespace Game::Tutorial
