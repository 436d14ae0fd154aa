#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Signal.h"

namespace CoreUtils {

// Reports the destruction of its scene object. Attach it with get-or-add and connect to onDestroy.
// It reports from its OnDestroy, so only for an object that was awake (active at some point) and also when the
// listener alone is destroyed.
class DestroyListener final : public Engine::Component {
public:
    Engine::Signal<Engine::SceneObject&> onDestroy;

protected:
    void OnDestroy() override;
};

} // namespace CoreUtils
