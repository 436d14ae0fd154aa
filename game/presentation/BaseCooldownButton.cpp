/*
 * Runs a cooldown as a routine that wakes every step, reports the elapsed time and resets at the
 * end.
 */
#include "game/presentation/BaseCooldownButton.h"

#include "platform/engine/Time.h"

namespace UI::Elements {

namespace {
float GameTime() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void BaseCooldownButton::StartCooldown() {
    _time = 0.0f;
    _finishTime = GameTime() + _cooldownTime;
    _lastTime = GameTime();
    _running = true;
    StopAllCoroutines();
    if (sceneObject().activeInHierarchy())
        StartCoroutine(Steps());
}

void BaseCooldownButton::ResetCooldown() {
    _time = 0.0f;
    // Moving the finish to now makes a running Steps leave its loop at the next check.
    _finishTime = GameTime();
    _running = false;
}

Engine::Routine BaseCooldownButton::Steps() {
    while (_finishTime > GameTime()) {
        co_await Engine::WaitForSeconds{_timeStep};
        // Adds measured time, since a wait can last longer than _timeStep.
        _time += GameTime() - _lastTime;
        _lastTime = GameTime();
        Refresh(_time);
    }
    ResetCooldown();
}

} // namespace UI::Elements
