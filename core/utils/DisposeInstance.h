#pragma once

#include "core/utils/IDisposable.h"
#include "platform/runtime/StaticEvent.h"

namespace Halvo::Core {

// A disposable that announces its own disposal, once: the first Dispose raises `disposed` and drops its handlers.
class DisposeInstance final : public IDisposable {
public:
    void Dispose() override {
        disposed.Raise(*this);
        disposed.Clear();
    }

    Runtime::StaticEvent<DisposeInstance&> disposed;
};

} // namespace Halvo::Core
