#pragma once

#include "platform/engine/Vector.h"
#include "platform/ui/KeyCode.h"

#include <vector>

namespace Engine::UI {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Engine::Vector2 position;      // screen pixels, origin bottom-left
    Engine::Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Touch, mouse and key state of the current frame. The platform layer writes it before each frame; tests script it
// with the setters. The state stays as written until it is written again, except that a key's press and release
// count for the one frame after they were written (the frame the platform wrote them for).
class Input {
public:
    static int touchCount();
    // Throws std::out_of_range for an index outside 0..touchCount-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Engine::Vector2 mousePosition();
    // 0 left, 1 right, 2 middle; other buttons are never down.
    static bool GetMouseButton(int button);
    // Whether the key is held, went down this frame, went up this frame. A tap within one frame is both down and up
    // that frame, and not held.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    static void SetTouches(std::vector<Touch> touches);
    static void SetMousePosition(Engine::Vector2 position);
    static void SetMouseButton(int button, bool down);
    // A key went down or up; a repeated press of a held key changes nothing.
    static void SetKey(KeyCode key, bool down);
    // Lets go of every held key (focus lost): each counts as released next frame.
    static void ReleaseAllKeys();
    // No touches, mouse at the origin, no button or key down.
    static void ResetForTests();
};

} // namespace Engine::UI
