#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/window/IHeroControls.h"

#include <SDL.h>

namespace Engine::Window {

// Maps keys to the hero's controls, by key position (scan codes) so other layouts work alike: arrows or WASD
// steer the stick (opposite keys cancel, diagonals are normalised), space holds the action button, J attacks,
// K fires the super attack, H heals and B throws a bomb (on the press, not on key repeat). The stick is only
// sent when it changes. Without controls (or once their component is destroyed) keys do nothing.
class HeroKeyboard {
public:
    // Null unbinds. Throws when the controls are not a component (they are held by weak handle).
    void SetControls(IHeroControls* controls);
    // Its own controls, else those in the HeroControlsSlot.
    IHeroControls* controls() const;

    // Key events; true when the event was one of the hero's keys.
    bool Handle(const SDL_Event& event);
    // Lets go of every held key (the window lost focus).
    void ReleaseAll();

private:
    // Each key of a direction on its own, so letting go of A keeps the held left arrow.
    enum Key { Left, Right, Up, Down, KeyA, KeyD, KeyW, KeyS, KeyCount };

    void SendStick();

    Engine::ObjectRef<IHeroControls> _controls;
    bool _held[KeyCount] = {};
    bool _action = false;
    Engine::Vector2 _stick;
};

} // namespace Engine::Window
