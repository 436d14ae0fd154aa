#pragma once

#include "core/asyncs/AsyncState.h"

namespace Pirrel::Asyncs::Internal {

// Counts down unscaled (real) frame time: the time scale neither slows nor stops it.
class AsyncStateIndependentTimer final : public Halvo::Core::Asyncs::AsyncState {
public:
    explicit AsyncStateIndependentTimer(float seconds) : _time(seconds) {}
    void Update() override;
    void Terminate() override { _time = 0; }

private:
    float _time;
};

} // namespace Pirrel::Asyncs::Internal
