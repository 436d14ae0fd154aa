/*
 * Holds a single mode, Enabled at first, which SetGCMode overwrites and a reset hook puts back;
 * setting it has no other effect.
 */
#include "platform/engine/GarbageCollector.h"

#include "platform/runtime/ResetHooks.h"

namespace Engine {

namespace {

GarbageCollector::Mode& State() {
    // Registered on first use, before which there is no changed mode to put back.
    static const Runtime::ResetHooks::Registration reset("Engine::GarbageCollector",
                                                         [] { State() = GarbageCollector::Mode::Enabled; });
    static GarbageCollector::Mode mode = GarbageCollector::Mode::Enabled;
    return mode;
}

} // namespace

GarbageCollector::Mode GarbageCollector::GCMode() {
    return State();
}

void GarbageCollector::SetGCMode(Mode mode) {
    State() = mode;
}

} // namespace Engine
