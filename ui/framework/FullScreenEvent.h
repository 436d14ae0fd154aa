#pragma once

#include "ui/framework/FullScreenUI.h"

#include "platform/engine/ObjectRef.h"

namespace UI {

// A full-screen part of the interface became visible or hidden.
struct FullScreenEvent {
    FullScreenEvent(FullScreenUI* fullScreenUI, bool visible)
        : fullScreenUI(fullScreenUI)
        , visible(visible) {}

    Engine::ObjectRef<FullScreenUI> fullScreenUI;
    bool visible;
};

} // namespace UI
