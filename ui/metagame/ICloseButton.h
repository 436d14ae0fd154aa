#pragma once

#include "ui/metagame/StateCloseButton.h"

namespace UI::Metagame::View {

// What the UI controller asks of the map screen's corner button when it starts. Implemented by the map-screen
// routing's CloseButton component.
class ICloseButton {
public:
    virtual ~ICloseButton() = default;
    // Shows the button of that state and remembers the state.
    virtual void Open(StateCloseButton state) = 0;
};

} // namespace UI::Metagame::View
