/*
 * Holds touch, mouse and key state in one process-wide object that the setters write and the
 * queries read. Touches, mouse and held keys change as soon as they are written, while a key's
 * press and release are stamped with the next frame's number and compared with the current frame
 * when queried. No per-frame clearing is needed, because a stamp stops matching once the frame
 * count moves on.
 */
#include "platform/ui/Input.h"

#include "platform/engine/Time.h"
#include "platform/runtime/ResetHooks.h"

#include <array>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>

namespace Engine::UI {

namespace {
struct InputState {
    std::vector<Touch> touches;
    Engine::Vector2 mouse;
    std::array<bool, 3> buttons{};
    // By key: held, and the frames its last press and release count for.
    struct KeyState {
        bool held = false;
        int downFrame = -1;
        int upFrame = -1;
    };
    std::map<KeyCode, KeyState> keys;
};

// The state is built on first use, and the reset hook is registered once along with it.
InputState& State() {
    static InputState state;
    static const Runtime::ResetHooks::Registration reset("Engine::UI::Input", &Input::ResetForTests);
    return state;
}
} // namespace

int Input::touchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw std::out_of_range("Input::GetTouch: index " + std::to_string(index) + " outside the " +
                                std::to_string(touchCount()) + " touches; check touchCount first");
    return State().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    return State().touches;
}

Engine::Vector2 Input::mousePosition() {
    return State().mouse;
}

bool Input::GetMouseButton(int button) {
    return button >= 0 && button < 3 && State().buttons[static_cast<std::size_t>(button)];
}

bool Input::GetKey(KeyCode key) {
    // Uses find rather than operator[], so asking about a key never adds an entry.
    const auto found = State().keys.find(key);
    return found != State().keys.end() && found->second.held;
}

bool Input::GetKeyDown(KeyCode key) {
    const auto found = State().keys.find(key);
    return found != State().keys.end() && found->second.downFrame == Engine::Time::frameCount();
}

bool Input::GetKeyUp(KeyCode key) {
    const auto found = State().keys.find(key);
    return found != State().keys.end() && found->second.upFrame == Engine::Time::frameCount();
}

void Input::SetKey(KeyCode key, bool down) {
    if (key == KeyCode::None)
        return;
    // A key not seen before gets a not-held entry, so releasing it stops at the next check and
    // stamps nothing.
    InputState::KeyState& state = State().keys[key];
    // Without this, key repeat would stamp a new press each time and GetKeyDown would fire again
    // while the key is held.
    if (state.held == down)
        return;
    // Written during frame 7, a press makes GetKeyDown true in frame 8 only; a release written
    // before frame 8 is stamped 8 too, so the tap shows as both.
    state.held = down;
    // Written between frames (or during one), it counts for the frame to come.
    (down ? state.downFrame : state.upFrame) = Engine::Time::frameCount() + 1;
}

void Input::ReleaseAllKeys() {
    // SetKey finds these keys already in the map, so nothing is inserted during the loop.
    for (auto& [key, state] : State().keys)
        if (state.held)
            SetKey(key, false);
}

void Input::SetTouches(std::vector<Touch> touches) {
    State().touches = std::move(touches);
}

void Input::SetMousePosition(Engine::Vector2 position) {
    State().mouse = position;
}

void Input::SetMouseButton(int button, bool down) {
    if (button < 0 || button >= 3)
        throw std::out_of_range("Input::SetMouseButton: buttons are 0 (left), 1 (right) and 2 (middle)");
    State().buttons[static_cast<std::size_t>(button)] = down;
}

void Input::ResetForTests() {
    State() = InputState{};
}

} // namespace Engine::UI
