/*
 * Pairs each step of a holder's count with one call to the shared game pause, so the counts tell
 * exactly what is still to be given back.
 */
#include "game/presentation/HudPauseLevels.h"

#include "ui/framework/GamePause.h"

namespace UI {

void HudPauseLevels::Enter(Holder holder) {
    GamePause::EnablePause(true);
    ++_levels[static_cast<std::size_t>(holder)];
}

void HudPauseLevels::Leave(Holder holder) {
    auto& held = _levels[static_cast<std::size_t>(holder)];
    if (held < 1)
        return;
    --held;
    GamePause::EnablePause(false);
}

void HudPauseLevels::LeaveAll() {
    for (auto& held : _levels)
        for (; held > 0; --held)
            GamePause::EnablePause(false);
}

} // namespace UI
