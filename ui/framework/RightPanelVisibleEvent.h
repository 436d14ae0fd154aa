#pragma once

#include "ui/framework/EventBusInjector.h"

namespace UI {

// Shows or hides the map's right side panel while a full window covers the map.
struct RightPanelVisibleEvent {
    RightPanelVisibleEvent() = default;
    explicit RightPanelVisibleEvent(bool visible)
        : _visible(visible) {}

    bool visible() const { return _visible; }

private:
    bool _visible = false;
};

class RightPanelVisibleEventInjector final : public EventBusInjector<RightPanelVisibleEvent> {};

} // namespace UI
