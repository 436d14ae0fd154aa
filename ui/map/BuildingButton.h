/*
 * Turns a click on a map building into an open-window event that carries the configured window
 * type; the button itself knows nothing of who opens the window.
 */
#pragma once

#include "ui/metagame/MetaGameUIEvents.h"

#include "data/global/MapScreenState.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

namespace UI::Map {

// A building on the map that opens its window.
class BuildingButton : public Engine::Component {
public:
    void OnClick() { _openWindowEvent.Invoke(_windowType); }

    void SetWindowType(Data::MapScreenState windowType) { _windowType = windowType; }
    UI::Metagame::OpenWindowEvent& openWindowEvent() { return _openWindowEvent; }

    HALVO_FIELDS(BuildingButton, HALVO_FIELD(_windowType, "_windowType"),
                 HALVO_FIELD(_openWindowEvent, "_openWindowEvent"))

private:
    // Value-initialised, so a click before SetWindowType still sends a defined value.
    Data::MapScreenState _windowType{};
    UI::Metagame::OpenWindowEvent _openWindowEvent;
};

} // namespace UI::Map
