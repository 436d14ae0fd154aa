/*
 * Keeps one process-wide reference to the hero's controls behind a single accessor.
 */
#include "platform/window/HeroControlsSlot.h"

#include "platform/engine/ObjectRef.h"
#include "platform/runtime/ResetHooks.h"

namespace Engine::Window {

namespace {
Engine::ObjectRef<IHeroControls>& Held() {
    static Engine::ObjectRef<IHeroControls> held;
    // Registered on the first call, together with the slot itself; the hook empties the slot when
    // the reset hooks run.
    static const Runtime::ResetHooks::Registration reset("Engine::Window::HeroControlsSlot", [] { held = nullptr; });
    return held;
}
} // namespace

void HeroControlsSlot::Set(IHeroControls* controls) {
    Held() = controls;
}

void HeroControlsSlot::Release(const IHeroControls* controls) {
    // A late release by old controls leaves their successor in place.
    if (Held().Get() == controls)
        Held() = nullptr;
}

IHeroControls* HeroControlsSlot::current() {
    return Held().Get();
}

} // namespace Engine::Window
