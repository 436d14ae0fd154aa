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

    // The scene binds each event to the camera scroller's drag operation of the same step.
    HALVO_FIELDS(DragWrapper, HALVO_FIELD(_beginDrag, "_beginDrag"), HALVO_FIELD(_processDrag, "_processDrag"),
                 HALVO_FIELD(_endDrag, "_endDrag"))

private:
    MapScreenDragEvent _beginDrag;
    MapScreenDragEvent _processDrag;
    MapScreenDragEvent _endDrag;
};

} // namespace UI::Map
