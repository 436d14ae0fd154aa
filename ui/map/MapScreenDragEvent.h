#pragma once

#include "platform/ui/EventData.h"
#include "platform/ui/UIEvent.h"

namespace UI::Map {

// A drag of the map surface, carried from DragWrapper to the camera scroller.
class MapScreenDragEvent final : public Engine::UI::UIEvent<Engine::UI::PointerEventData> {};

} // namespace UI::Map
