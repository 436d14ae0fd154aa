#pragma once

#include "platform/engine/Vector.h"
#include "platform/ui/ScrollRect.h"

namespace UI::Utils {

// A scroll view that several fingers drag together: the drag follows the mean movement of all touches, so two
// fingers moving together drag at their common speed and opposite movements cancel.
class ScrollRectMultiTouch : public Engine::UI::ScrollRect {
public:
    // Ignores the rest of the drag in progress while set; the next drag that begins clears it.
    void StopDrag(bool stop) { _blockDrag = stop; }

    void OnBeginDrag(Engine::UI::PointerEventData& data) override;
    void OnDrag(Engine::UI::PointerEventData& data) override;
    void OnEndDrag(Engine::UI::PointerEventData& data) override;

private:
    // The drag position handed to the scroll view: with no touch the last one; otherwise it starts at the first
    // touch and moves by the mean of the touches' movement at every read.
    Engine::Vector2 MultiTouchPosition();

    Engine::Vector2 _starPos;
    bool _inited = false;
    bool _blockDrag = false;
};

} // namespace UI::Utils
