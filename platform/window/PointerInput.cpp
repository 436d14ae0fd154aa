/*
 * Keeps a record of each press, by mouse or finger, from its start until the Begin after its
 * release, and turns changes to it into UI handler calls. Handle converts event positions to
 * screen points and passes them to Down, Move or Up, which run the handlers at once; End then
 * publishes the same records as touches to be polled. Hit tests share a cached list of canvas
 * items, which is marked stale after handlers have run because they may change the UI. Handlers
 * may also add pointers, so a record is looked up again by id after a call.
 */
#include "platform/window/PointerInput.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

#include <algorithm>

namespace Engine::Window {

using Engine::SceneObject;
using Engine::Vector2;
using Engine::UI::EventSystem;
using Engine::UI::TouchPhase;

namespace {

constexpr int MouseId = 0;

} // namespace

void PointerInput::Begin(Vector2 screenSize) {
    _screen = screenSize;
    // An ended pointer is kept until here so that End could publish its Ended or Canceled phase
    // once.
    std::erase_if(_pointers, [](const Pointer& p) { return p.ended; });
    for (Pointer& p : _pointers) {
        p.touch.phase = TouchPhase::Stationary;
        p.touch.deltaPosition = {};
    }
    _itemsRead = false;
}

void PointerInput::End() {
    std::vector<Engine::UI::Touch> touches;
    for (const Pointer& p : _pointers)
        touches.push_back(p.touch);
    Engine::UI::Input::SetTouches(std::move(touches));
    Engine::UI::Input::SetMousePosition(_mouse);
    for (int button = 0; button < 3; ++button)
        Engine::UI::Input::SetMouseButton(button, _buttons[button]);
    _items.clear();
    _itemsRead = false;
}

bool PointerInput::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID)
            return true;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        _mouse = FromMouse(event.button.x, event.button.y);
        // SDL numbers the middle button before the right one; here left, right and middle are 0, 1
        // and 2. Other buttons give -1: they update the mouse position but no button state.
        const int button = event.button.button == SDL_BUTTON_LEFT     ? 0
                           : event.button.button == SDL_BUTTON_RIGHT  ? 1
                           : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                      : -1;
        if (button >= 0)
            _buttons[button] = down;
        // Only the left button makes a pointer. The Find checks turn a second press without a
        // release, or a release after CancelAll, into nothing.
        if (button == 0) {
            if (down && !Find(MouseId))
                Down(MouseId, 0, _mouse);
            else if (!down && Find(MouseId))
                Up(MouseId, _mouse, false);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID)
            return true;
        _mouse = FromMouse(event.motion.x, event.motion.y);
        if (Find(MouseId))
            Move(MouseId, _mouse);
        return true;
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID)
            return true;
        // A flipped wheel reports its amounts with the opposite sign; this turns them back.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        if (SceneObject* target = Under(_mouse))
            EventSystem::Scroll(*target, Vector2{event.wheel.preciseX, event.wheel.preciseY} * flip, _mouse);
        _itemsRead = false;
        return true;
    }
    case SDL_FINGERDOWN:
        Down(FreeFingerId(), event.tfinger.fingerId, FromFinger(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        for (Pointer& p : _pointers) {
            // The mouse pointer is skipped by id because its finger field is 0, which a real
            // finger may have too.
            if (p.ended || p.id == MouseId || p.finger != event.tfinger.fingerId)
                continue;
            const int id = p.id; // Move and Up may add nothing, but keep the id, not the reference
            if (event.type == SDL_FINGERMOTION)
                Move(id, FromFinger(event.tfinger.x, event.tfinger.y));
            else
                Up(id, FromFinger(event.tfinger.x, event.tfinger.y), false);
            // The loop must stop here: a handler may have added a pointer and moved the vector's
            // storage.
            break;
        }
        return true;
    default:
        return false;
    }
}

void PointerInput::CancelAll() {
    // Goes by index because handlers may add pointers. Each pointer is released at its own
    // position, so the Move inside Up returns at once and cannot start a drag.
    for (std::size_t i = 0; i < _pointers.size(); ++i)
        if (!_pointers[i].ended)
            Up(_pointers[i].id, _pointers[i].touch.position, true);
    _buttons[0] = _buttons[1] = _buttons[2] = false;
}

Vector2 PointerInput::FromMouse(int x, int y) const {
    // With a screen 600 high, a mouse y of 150 becomes 450.
    return {static_cast<float>(x), _screen.y - static_cast<float>(y)};
}

Vector2 PointerInput::FromFinger(float x, float y) const {
    // On an 800 x 600 screen, (0.5, 0.25) becomes (400, 450).
    return {x * _screen.x, (1.0f - y) * _screen.y};
}

const std::vector<CanvasItem>& PointerInput::Items() {
    if (!_itemsRead) {
        _items = CanvasDrawList::Collect();
        _itemsRead = true;
    }
    return _items;
}

SceneObject* PointerInput::Under(Vector2 screen) {
    Engine::UI::Graphic* hit = CanvasDrawList::HitTest(Items(), screen);
    return hit ? &hit->sceneObject() : nullptr;
}

// Skips ended pointers. The result is valid only until a pointer is added.
PointerInput::Pointer* PointerInput::Find(int id) {
    for (Pointer& p : _pointers)
        if (!p.ended && p.id == id)
            return &p;
    return nullptr;
}

// Ended pointers still hold their ids: if 1 has just ended and 2 is down, a new finger gets 3, so
// the two touches stay distinct within the frame.
int PointerInput::FreeFingerId() const {
    for (int id = 1;; ++id)
        if (std::none_of(_pointers.begin(), _pointers.end(), [id](const Pointer& p) { return p.id == id; }))
            return id;
}

void PointerInput::Down(int id, SDL_FingerID finger, Vector2 at) {
    Pointer p;
    p.id = id;
    p.finger = finger;
    p.touch = {id, at, {}, TouchPhase::Began};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = at;
    SceneObject* target = Under(at);
    p.target = target;
    if (target && EventSystem::ReceivesPointer(*target)) {
        SceneObject* pressed =
            EventSystem::ExecuteHierarchy(*target, p.data, &Engine::UI::IPointerDownHandler::OnPointerDown);
        // If no handler took the press, the click handler found from the target is recorded
        // instead.
        p.data.pointerPress =
            pressed ? pressed : EventSystem::GetEventHandler<Engine::UI::IPointerClickHandler>(*target);
        _itemsRead = false;
    }
    // Added after the handler has run, so Find does not see this pointer during its own
    // OnPointerDown.
    _pointers.push_back(std::move(p));
}

void PointerInput::Move(int id, Vector2 at) {
    Pointer* p = Find(id);
    if (!p || at == p->touch.position)
        return;
    // The touch adds up its movement over the frame, while the event data holds the last step:
    // moves of 3 and then 4 give 7 and 4.
    p->touch.deltaPosition = p->touch.deltaPosition + (at - p->touch.position);
    p->touch.position = at;
    // A touch that began this frame stays Began even if it has moved, so the start is not lost to
    // polling code.
    if (p->touch.phase != TouchPhase::Began)
        p->touch.phase = TouchPhase::Moved;
    p->data.delta = at - p->data.position;
    p->data.position = at;
    SceneObject* target = p->target.Get();
    if (!target)
        return;
    // Measured straight from the press point: pressed at x 100, a move to 109 does nothing, and
    // one to 110 sends begin-drag and then a drag for the same event.
    if (!p->dragging && Vector2::Distance(at, p->data.pressPosition) >= DragThreshold &&
        EventSystem::ReceivesPointer(*target)) {
        if (SceneObject* dragged = EventSystem::GetEventHandler<Engine::UI::IDragHandler>(*target)) {
            p->dragging = p->data.dragging = true;
            p->data.pointerDrag = dragged;
            EventSystem::Execute(*dragged, p->data, &Engine::UI::IBeginDragHandler::OnBeginDrag);
        }
    }
    // A handler above may have added pointers; look this one up again.
    p = Find(id);
    if (p && p->dragging)
        if (SceneObject* dragged = p->data.pointerDrag.Get())
            EventSystem::Execute(*dragged, p->data, &Engine::UI::IDragHandler::OnDrag);
    _itemsRead = false;
}

void PointerInput::Up(int id, Vector2 at, bool cancelled) {
    Move(id, at);
    Pointer* p = Find(id);
    if (!p)
        return;
    // Marked before any handler runs, so Find and CancelAll pass over it if a handler leads back
    // here.
    p->ended = true;
    p->touch.phase = cancelled ? TouchPhase::Canceled : TouchPhase::Ended;
    // Copies: the handlers below may add pointers.
    Engine::UI::PointerEventData data = p->data;
    const bool dragging = p->dragging;
    SceneObject* target = p->target.Get();
    if (!target)
        return;
    if (EventSystem::ReceivesPointer(*target))
        EventSystem::ExecuteHierarchy(*target, data, &Engine::UI::IPointerUpHandler::OnPointerUp);
    if (dragging) {
        data.dragging = false;
        if (SceneObject* dragged = data.pointerDrag.Get())
            EventSystem::Execute(*dragged, data, &Engine::UI::IEndDragHandler::OnEndDrag);
    } else if (!cancelled) {
        // The pointer-up handler may have changed the UI, so the release is tested against a fresh
        // list. A click needs the same click handler under press and release; the graphics hit may
        // differ.
        _itemsRead = false;
        SceneObject* clicked = EventSystem::GetEventHandler<Engine::UI::IPointerClickHandler>(*target);
        SceneObject* released = Under(at);
        if (clicked && released && EventSystem::ReceivesPointer(*target) &&
            EventSystem::GetEventHandler<Engine::UI::IPointerClickHandler>(*released) == clicked) {
            data.clickCount = 1;
            EventSystem::Execute(*clicked, data, &Engine::UI::IPointerClickHandler::OnPointerClick);
        }
    }
    _itemsRead = false;
}

} // namespace Engine::Window
