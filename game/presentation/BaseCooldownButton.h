#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Record.h"

namespace UI::Elements {

// Times a button's cooldown in steps of `_timeStep` seconds of game time, so a paused game holds it: each step
// hands Refresh the seconds elapsed; the cooldown ends with ResetCooldown. On its own it only keeps the time, for a
// scene to bind a click to Activate.
class BaseCooldownButton : public Engine::Component {
public:
    virtual void Refresh(float /*time*/) {}
    virtual void StartCooldown();
    virtual void ResetCooldown();
    // A click bound in the scene.
    void Activate() { StartCooldown(); }

    float cooldownTime() const { return _cooldownTime; }
    void SetCooldownTime(float seconds) { _cooldownTime = seconds; }
    // Whether a started cooldown has not ended.
    bool cooldownRunning() const { return _running; }

    HALVO_FIELDS(BaseCooldownButton, HALVO_FIELD(_cooldownTime, "_cooldownTime"), HALVO_FIELD(_timeStep, "_timeStep"),
                 HALVO_FIELD(_time, "_time"), HALVO_FIELD(_finishTime, "_finishTime"),
                 HALVO_FIELD(_lastTime, "_lastTime"))

private:
    Engine::Routine Steps();

    float _cooldownTime = 2.0f;
    float _timeStep = 0.1f;
    float _time = 0.0f;
    float _finishTime = 0.0f;
    float _lastTime = 0.0f;
    bool _running = false;
};

} // namespace UI::Elements
