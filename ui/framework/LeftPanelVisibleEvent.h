#pragma once

#include "ui/framework/EventBusInjector.h"

namespace UI {

// Shows or hides the map's left side panel while a full window covers the map.
struct LeftPanelVisibleEvent {
    LeftPanelVisibleEvent() = default;
    explicit LeftPanelVisibleEvent(bool visible)
        : _visible(visible) {}

    bool visible() const { return _visible; }

private:
    bool _visible = false;
};

class LeftPanelVisibleEventInjector final : public EventBusInjector<LeftPanelVisibleEvent> {};

} // namespace UI
