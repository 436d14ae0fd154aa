#pragma once

#include "game/tutorial/TutorialChecker.h"
#include "platform/runtime/Record.h"

namespace Game::Tutorial {

// A checker that evaluates its condition every `_timeRefresh` seconds while enabled, the first time in the first
// frame after it is enabled, and fires at every evaluation that finds it true. A paused frame (time scale 0)
// counts as 0.02 s, so the checks go on while a tutorial panel pauses the game.
class RefreshTutorialChecker : public TutorialChecker {
public:
    // The condition; false here.
    virtual bool Check() { return false; }

    HALVO_FIELDS(RefreshTutorialChecker, HALVO_FIELD(_timeRefresh, "_timeRefresh"), HALVO_FIELD(_time, "_time"))

protected:
    void Init() override {}
    void Update() override;

    float _timeRefresh = 1.0f;
    // Counts down to the next evaluation.
    float _time = 0.0f;
};

} // namespace Game::Tutorial
