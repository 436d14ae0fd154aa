/*
 * Turns SDL key events into calls on the hero's controls. Handle notes which keys are down, then
 * either calls an action directly or lets SendStick rebuild the stick from the held keys;
 * ReleaseAll takes the same path with every key up. The controls are looked up afresh for each
 * event, so a change of controls counts from the next key.
 */
#include "platform/window/HeroKeyboard.h"

#include "platform/window/HeroControlsSlot.h"

#include <cmath>

namespace Engine::Window {

void HeroKeyboard::SetControls(IHeroControls* controls) {
    _controls = controls;
}

IHeroControls* HeroKeyboard::controls() const {
    if (IHeroControls* own = _controls.Get())
        return own;
    return HeroControlsSlot::current();
}

bool HeroKeyboard::Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return false;
    const bool down = event.type == SDL_KEYDOWN;
    const bool repeat = event.key.repeat != 0;
    IHeroControls* controls = this->controls();
    auto direction = [&](Key which) {
        // Key repeats come through here too: they write the same state again, and SendStick finds
        // nothing new to send.
        _held[which] = down;
        SendStick();
        return true;
    };
    auto press = [&](void (IHeroControls::*action)()) {
        if (down && !repeat && controls)
            (controls->*action)();
        return true;
    };
    switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_LEFT:
        return direction(Left);
    case SDL_SCANCODE_A:
        return direction(KeyA);
    case SDL_SCANCODE_RIGHT:
        return direction(Right);
    case SDL_SCANCODE_D:
        return direction(KeyD);
    case SDL_SCANCODE_UP:
        return direction(Up);
    case SDL_SCANCODE_W:
        return direction(KeyW);
    case SDL_SCANCODE_DOWN:
        return direction(Down);
    case SDL_SCANCODE_S:
        return direction(KeyS);
    case SDL_SCANCODE_SPACE:
        // Only a change passes, which drops key repeats, and also the key's own release when
        // ReleaseAll has already let the button go.
        if (down != _action) {
            _action = down;
            if (controls)
                controls->SetActionButton(down);
        }
        return true;
    case SDL_SCANCODE_J:
        return press(&IHeroControls::Attack);
    case SDL_SCANCODE_K:
        return press(&IHeroControls::SuperAttack);
    case SDL_SCANCODE_H:
        return press(&IHeroControls::Heal);
    case SDL_SCANCODE_B:
        return press(&IHeroControls::Bomb);
    default:
        return false;
    }
}

void HeroKeyboard::ReleaseAll() {
    for (bool& held : _held)
        held = false;
    SendStick();
    if (_action) {
        _action = false;
        if (IHeroControls* controls = this->controls())
            controls->SetActionButton(false);
    }
}

void HeroKeyboard::SendStick() {
    auto axis = [this](Key plus, Key plusKey, Key minus, Key minusKey) {
        // Each side counts as 0 or 1 however many of its keys are down: D and the right arrow
        // against A give 1 - 1 = 0.
        return static_cast<float>(_held[plus] || _held[plusKey]) - static_cast<float>(_held[minus] || _held[minusKey]);
    };
    Engine::Vector2 stick{axis(Right, KeyD, Left, KeyA), axis(Up, KeyW, Down, KeyS)};
    // With both axes at 1 or -1 the length is √2; scaling turns (1, 1) into about (0.707, 0.707),
    // within the length of 1 that SetStick promises.
    if (stick.x != 0.0f && stick.y != 0.0f)
        stick = stick * (1.0f / std::sqrt(2.0f));
    if (stick == _stick)
        return;
    _stick = stick;
    if (IHeroControls* controls = this->controls())
        controls->SetStick(stick);
}

} // namespace Engine::Window
