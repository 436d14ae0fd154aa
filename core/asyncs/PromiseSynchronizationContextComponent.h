#pragma once

#include "platform/engine/Component.h"

namespace Halvo::Core::Asyncs {

// Drains PromiseSynchronizationContextInternal::Current() once per frame, in the per-frame pass.
class PromiseSynchronizationContextComponent : public Engine::Component {
protected:
    void Update() override;
};

} // namespace Halvo::Core::Asyncs
