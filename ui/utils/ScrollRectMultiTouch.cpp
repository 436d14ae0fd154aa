/*
 * Replaces the pointer position with one built from all touches before handing the event to the
 * base scroll view. Without touches, as with a mouse, the event keeps its own position.
 */
#include "ui/utils/ScrollRectMultiTouch.h"

#include "platform/ui/Input.h"

namespace UI::Utils {

Engine::Vector2 ScrollRectMultiTouch::MultiTouchPosition() {
    const auto& touches = Engine::UI::Input::touches();
    if (touches.empty())
        return _starPos;
    if (!_inited) {
        _starPos = touches.front().position;
        _inited = true;
    }
    Engine::Vector2 sum;
    for (const auto& touch : touches)
        sum += touch.deltaPosition;
    // Two fingers moving 10 and 20 shift the position by 15; 10 and -10 leave it in place. The
    // early return above rules out a division by zero.
    _starPos += sum / static_cast<float>(touches.size());
    return _starPos;
}

void ScrollRectMultiTouch::OnBeginDrag(Engine::UI::PointerEventData& data) {
    // Makes the next read start again from the first touch instead of the last drag's position.
    _inited = false;
    _blockDrag = false;
    if (Engine::UI::Input::touchCount() > 0)
        data.position = MultiTouchPosition();
    ScrollRect::OnBeginDrag(data);
}

void ScrollRectMultiTouch::OnDrag(Engine::UI::PointerEventData& data) {
    if (_blockDrag)
        return;
    if (Engine::UI::Input::touchCount() > 0)
        data.position = MultiTouchPosition();
    ScrollRect::OnDrag(data);
}

void ScrollRectMultiTouch::OnEndDrag(Engine::UI::PointerEventData& data) {
    if (_blockDrag)
        return;
    if (Engine::UI::Input::touchCount() > 0)
        data.position = MultiTouchPosition();
    ScrollRect::OnEndDrag(data);
}

} // namespace UI::Utils
