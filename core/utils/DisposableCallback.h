#pragma once

#include "core/utils/IDisposable.h"

#include <functional>

namespace Halvo::Core {

// A disposable that runs an action, again on every Dispose. An empty action does nothing.
class DisposableCallback final : public IDisposable {
public:
    explicit DisposableCallback(std::function<void()> dispose = {})
        : _dispose(std::move(dispose)) {}

    void Dispose() override {
        if (_dispose)
            _dispose();
    }

private:
    std::function<void()> _dispose;
};

} // namespace Halvo::Core
