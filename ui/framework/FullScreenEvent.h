#pragma once

#include "platform/engine/ObjectRef.h"

namespace UI {

class FullScreenUI;

// A full-screen part of the interface became visible or hidden.
struct FullScreenEvent {
    FullScreenEvent(FullScreenUI* fullScreenUI, bool visible)
        : fullScreenUI(fullScreenUI)
        , visible(visible) {}

    Engine::ObjectRef<FullScreenUI> fullScreenUI;
    bool visible;
};

} // namespace UI
