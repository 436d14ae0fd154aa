#pragma once

#include "platform/ui/KeyCode.h"

#include <SDL.h>

namespace Engine::Window {

// Feeds the engine's key state (Engine::UI::Input) from the window's key events, by key position (scan codes),
// so a key test reads the same key on every layout. Key repeats are not presses.
class KeyInput {
public:
    // The key at that position; None for a key the engine does not name.
    static Engine::UI::KeyCode FromScancode(SDL_Scancode scancode);
    // Key events; true when the event was a key the engine names. Other handlers still see the event.
    static bool Handle(const SDL_Event& event);
};

} // namespace Engine::Window
