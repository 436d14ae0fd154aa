#pragma once

#include "ui/map/MapScreenDragEvent.h"

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"
#include "platform/ui/EventHandlers.h"

namespace UI::Map {

// Forwards the drags of the object it sits on; the scene wires the three events to the camera scroller.
class DragWrapper : public Engine::Component,
                    public Engine::UI::IBeginDragHandler,
                    public Engine::UI::IDragHandler,
                    public Engine::UI::IEndDragHandler {
public:
    void OnBeginDrag(Engine::UI::PointerEventData& data) override { _beginDrag.Invoke(data); }
    void OnDrag(Engine::UI::PointerEventData& data) override { _processDrag.Invoke(data); }
    void OnEndDrag(Engine::UI::PointerEventData& data) override { _endDrag.Invoke(data); }

    MapScreenDragEvent& beginDrag() { return _beginDrag; }
    MapScreenDragEvent& processDrag() { return _processDrag; }
    MapScreenDragEvent& endDrag() { return _endDrag; }

    HALVO_FIELDS(DragWrapper)

private:
    MapScreenDragEvent _beginDrag;
    MapScreenDragEvent _processDrag;
    MapScreenDragEvent _endDrag;
};

} // namespace UI::Map
