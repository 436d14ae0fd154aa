#pragma once

#include "platform/window/IHeroControls.h"

namespace Engine::Window {

// The hero's controls of the scene being played, process-wide: the battle HUD puts its variant here when it is
// bound, and every window's HeroKeyboard without controls of its own drives these. Held by weak handle.
class HeroControlsSlot {
public:
    // Throws when the controls are not a component.
    static void Set(IHeroControls* controls);
    // Empties the slot only when it still holds these controls.
    static void Release(const IHeroControls* controls);
    static IHeroControls* current();
};

} // namespace Engine::Window
