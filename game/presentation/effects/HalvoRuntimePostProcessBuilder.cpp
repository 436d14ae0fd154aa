/*
 * Builds and tears down the camera's run-time effects from the stored flags. Setting the tone or
 * bloom flag, the material or the config only stores it, and the effects follow at the next Build.
 * SetEnableFx acts at once, by cleaning and building again.
 */
#include "game/presentation/effects/HalvoRuntimePostProcessBuilder.h"

#include "game/presentation/effects/HalvoRuntimeBloom.h"
#include "game/presentation/effects/HalvoRuntimeTone.h"

namespace HalvoPostProcess {

void HalvoRuntimePostProcessBuilder::Build() {
    if (!_enableFx)
        return;
    if (_enableTone)
        sceneObject().AddComponent<HalvoRuntimeTone>()->toneMaterial = _toneMaterial;
    if (_enableBloom)
        sceneObject().AddComponent<HalvoRuntimeBloom>()->config = _bloomConfig;
}

template <class T> void HalvoRuntimePostProcessBuilder::RemoveComponent() {
    // At once: a Build right after must not find the old effect still running this frame.
    if (T* found = GetComponent<T>())
        Engine::Object::DestroyImmediate(found);
}

// An effect that is not there is skipped, so cleaning an object without effects does no harm.
void HalvoRuntimePostProcessBuilder::Clean() {
    RemoveComponent<HalvoRuntimeTone>();
    RemoveComponent<HalvoRuntimeBloom>();
}

void HalvoRuntimePostProcessBuilder::Rebuild() {
    Clean();
    Build();
}

void HalvoRuntimePostProcessBuilder::SetEnableFx(bool value) {
    // Settings are applied again even when this flag did not change; returning here keeps the
    // running effects from being destroyed and recreated.
    if (value == _enableFx)
        return;
    _enableFx = value;
    Clean();
    Build();
}

} // namespace HalvoPostProcess
