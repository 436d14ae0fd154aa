#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Vector.h"

namespace Engine::UI {

// What every UI event hands its handlers. A handler that consumes the event marks it used.
struct BaseEventData {
    virtual ~BaseEventData() = default;
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };

// One pointer (finger or mouse) at the moment of the event, in screen pixels.
struct PointerEventData : BaseEventData {
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Engine::Vector2 position;
    Engine::Vector2 delta;         // movement since the previous event of this pointer
    Engine::Vector2 pressPosition; // where it went down
    Engine::Vector2 scrollDelta;
    int clickCount = 0;
    bool dragging = false;
    // The objects that took the press and the drag of this gesture.
    Engine::ObjectRef<Engine::SceneObject> pointerPress;
    Engine::ObjectRef<Engine::SceneObject> pointerDrag;
};

// A directional move (a stick or the arrow keys).
struct AxisEventData : BaseEventData {
    Engine::Vector2 moveVector;
};

} // namespace Engine::UI
