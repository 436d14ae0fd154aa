/*
 * Each click sets a deadline `_seconds` ahead on the game clock, and Check is true once the clock
 * is strictly past it.
 */
#include "game/tutorial/TimerFromPushButtonChecker.h"

#include "core/time/GameDateTime.h"

namespace Game::Tutorial {

using Halvo::Core::TimeUtils::GameDateTime;

bool TimerFromPushButtonChecker::Check() {
    return _timeCheck != Runtime::DateTime() && _timeCheck < GameDateTime::Now();
}

void TimerFromPushButtonChecker::StartTimer() {
    _timeCheck = GameDateTime::Now().AddSeconds(_seconds);
}

} // namespace Game::Tutorial
