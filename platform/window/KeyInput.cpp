/*
 * Translates SDL scan codes into the engine's key codes and records presses and releases in the
 * engine's shared key state. FromScancode finds letters and the digits 1 to 9 by offset and the
 * other keys by a switch; Handle passes on only the keys it can name.
 */
#include "platform/window/KeyInput.h"

#include "platform/ui/Input.h"

namespace Engine::Window {

using Engine::UI::KeyCode;

KeyCode KeyInput::FromScancode(SDL_Scancode scancode) {
    // The offset holds only while both enums run from A to Z without a gap: SDL_SCANCODE_D lies 3
    // past A and gives the key 3 past KeyCode::A.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    // The scan codes run 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    switch (scancode) {
    case SDL_SCANCODE_0:
        return KeyCode::Alpha0;
    case SDL_SCANCODE_BACKSPACE:
        return KeyCode::Backspace;
    case SDL_SCANCODE_TAB:
        return KeyCode::Tab;
    case SDL_SCANCODE_RETURN:
        return KeyCode::Return;
    case SDL_SCANCODE_ESCAPE:
        return KeyCode::Escape;
    case SDL_SCANCODE_SPACE:
        return KeyCode::Space;
    case SDL_SCANCODE_UP:
        return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN:
        return KeyCode::DownArrow;
    case SDL_SCANCODE_RIGHT:
        return KeyCode::RightArrow;
    case SDL_SCANCODE_LEFT:
        return KeyCode::LeftArrow;
    case SDL_SCANCODE_LSHIFT:
        return KeyCode::LeftShift;
    case SDL_SCANCODE_RSHIFT:
        return KeyCode::RightShift;
    case SDL_SCANCODE_LCTRL:
        return KeyCode::LeftControl;
    case SDL_SCANCODE_RCTRL:
        return KeyCode::RightControl;
    default:
        return KeyCode::None;
    }
}

bool KeyInput::Handle(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP)
        return false;
    const KeyCode key = FromScancode(event.key.keysym.scancode);
    if (key == KeyCode::None)
        return false;
    // A repeat leaves the key state alone but still returns true.
    if (event.key.repeat == 0)
        Engine::UI::Input::SetKey(key, event.type == SDL_KEYDOWN);
    return true;
}

} // namespace Engine::Window
