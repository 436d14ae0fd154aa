/*
 * Holds a tutorial check back until a set delay has passed and the window is open.
 */
#include "game/tutorial/BattleWindowChecker.h"

#include "platform/engine/Time.h"

namespace Game::Tutorial {

bool BattleWindowChecker::Check() {
    const auto* window = _baseWindow.Get();
    // The 0 test keeps an unarmed checker false, since any later game time would pass the
    // comparison.
    return _timeCheck != 0.0f && _timeCheck < static_cast<float>(Engine::Time::time()) && window && window->IsOpened();
}

void BattleWindowChecker::Arm() {
    // Armed at 10 with _seconds 3, the check can hold once the time is past 13; arming again moves
    // that moment.
    _timeCheck = static_cast<float>(Engine::Time::time()) + _seconds;
}

} // namespace Game::Tutorial
