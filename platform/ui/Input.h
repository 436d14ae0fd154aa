#pragma once

#include "platform/engine/Vector.h"

#include <vector>

namespace Engine::UI {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Engine::Vector2 position;      // screen pixels, origin bottom-left
    Engine::Vector2 deltaPosition; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

// Touch and mouse state of the current frame. The platform layer writes it before each frame; tests script it
// with the setters. The state stays as written until it is written again.
class Input {
public:
    static int touchCount();
    // Throws std::out_of_range for an index outside 0..touchCount-1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Engine::Vector2 mousePosition();
    // 0 left, 1 right, 2 middle; other buttons are never down.
    static bool GetMouseButton(int button);

    static void SetTouches(std::vector<Touch> touches);
    static void SetMousePosition(Engine::Vector2 position);
    static void SetMouseButton(int button, bool down);
    // No touches, mouse at the origin, no button down.
    static void ResetForTests();
};

} // namespace Engine::UI
