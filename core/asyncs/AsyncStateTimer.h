#pragma once

#include "core/asyncs/AsyncState.h"

namespace Halvo::Core::Asyncs::Internal {

// Done at its first update.
class AsyncStateEmpty final : public AsyncState {
public:
    void Update() override { SetComplete(true); }
    void Terminate() override {}
};

// Never done; only termination of its chain ends it.
class AsyncStateNever final : public AsyncState {
public:
    void Update() override { SetComplete(false); }
    void Terminate() override {}
};

// Counts down scaled frame time; done once nothing is left (at its first update for 0 or less).
class AsyncStateTimer final : public AsyncState {
public:
    explicit AsyncStateTimer(float seconds) : _time(seconds) {}
    void Update() override;
    void Terminate() override { _time = 0; }

private:
    float _time;
};

} // namespace Halvo::Core::Asyncs::Internal
