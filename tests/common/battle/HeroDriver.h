#pragma once

#include "game/player/Player.h"
#include "platform/window/HeroKeyboard.h"

#include <SDL.h>

#include <functional>
#include <utility>

namespace Halvo::Testing {

// Plays the mission's hero as a player at the keyboard does: SDL key events go through a HeroKeyboard, which
// drives the battle HUD's controls in the HeroControlsSlot. Each frame is the test's `step` (its fixed step and
// clocks); the hero is the live one of the scene.
class HeroDriver {
public:
    using Step = std::function<void()>;

    explicit HeroDriver(Step step)
        : _step(std::move(step)) {}

    void Press(SDL_Scancode key);
    void Release(SDL_Scancode key);
    // Down, one frame, up.
    void Tap(SDL_Scancode key);
    // Holds space (the jump) for `frames` frames.
    void Jump(int frames = 10);

    // The live hero of the loaded scenes, or null.
    static ::Game::Player::Player* Hero();

    // Holds the arrow towards x until the hero's root passes it. A hero making no headway hits what stands in its
    // way (J) twice, then jumps, and again. False, with a test failure, when the hero dies or is gone, or does not
    // get there within `limit` frames; the arrow is let go either way.
    bool SteerTo(float x, int limit = 3000);
    // Frames, no key held, until `done`; false with a test failure after `limit` frames.
    bool WaitFor(const std::function<bool()>& done, int limit = 3000);
    void Wait(int frames);

private:
    void Send(SDL_Scancode key, bool down);
    void Unstick(int attempt);

    Step _step;
    Engine::Window::HeroKeyboard _keyboard;
};

} // namespace Halvo::Testing
