#pragma once

#include "ui/framework/Activator.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI {

// A full-screen part of the interface: the activators that draw it and what it covers.
class FullScreenUI final : public Engine::Component {
public:
    // Each activator in order; destroyed ones are skipped.
    void SetActive(bool value);
    void SetActivators(std::vector<Activator*> activators);

    HALVO_FIELDS(FullScreenUI, HALVO_FIELD(_activators, "_activators"))

private:
    std::vector<Engine::ObjectRef<Activator>> _activators;
};

} // namespace UI
