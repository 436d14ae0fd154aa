#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/Input.h"
#include "platform/window/CanvasDrawList.h"

#include <SDL.h>

#include <vector>

namespace Engine::Window {

// Turns SDL's mouse and finger events into the UI's touches and pointer events. The left mouse button is
// finger 0; fingers get the lowest free id from 1 up (mouse events SDL makes up from touches are ignored).
// Positions are screen points: mouse events come in the renderer's logical pixels (SDL converts them), finger
// events normalised over the logical area, and rows are flipped so y counts up from the bottom.
//
// A press goes to the topmost raycast target under it (CanvasDrawList::HitTest): pointer-down there, then,
// once it has moved DragThreshold points, begin-drag and drags to the nearest drag handler and end-drag on
// release; a release without a drag sends pointer-up and, over the same click handler, a click. The wheel
// scrolls what is under the mouse.
//
// Call Begin, Handle for each event, then End: End writes Engine::UI::Input (touches, mouse position and
// button) for the frame that follows.
class PointerInput {
public:
    static constexpr float DragThreshold = 10.0f;

    // `screenSize`: the logical size in points. Touches that ended last time are dropped, the rest go
    // stationary.
    void Begin(Engine::Vector2 screenSize);
    // True when the event was a pointer event.
    bool Handle(const SDL_Event& event);
    void End();

    // Releases every pointer (the window lost focus): drags end, nothing is clicked.
    void CancelAll();

private:
    struct Pointer {
        int id = 0;
        SDL_FingerID finger = 0;
        Engine::UI::Touch touch;
        Engine::UI::PointerEventData data;
        Engine::ObjectRef<Engine::SceneObject> target;
        bool dragging = false;
        bool ended = false;
    };

    Engine::Vector2 FromMouse(int x, int y) const;
    Engine::Vector2 FromFinger(float x, float y) const;
    const std::vector<CanvasItem>& Items();
    Engine::SceneObject* Under(Engine::Vector2 screen);
    Pointer* Find(int id);
    int FreeFingerId() const;

    void Down(int id, SDL_FingerID finger, Engine::Vector2 at);
    void Move(int id, Engine::Vector2 at);
    void Up(int id, Engine::Vector2 at, bool cancelled);

    Engine::Vector2 _screen{1.0f, 1.0f};
    std::vector<Pointer> _pointers;
    std::vector<CanvasItem> _items;
    bool _itemsRead = false;
    Engine::Vector2 _mouse;
    bool _buttons[3] = {};
};

} // namespace Engine::Window
