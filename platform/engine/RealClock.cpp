/*
 * Serves real time from one replaceable function, by default the steady clock.
 */
#include "platform/engine/RealClock.h"

#include <chrono>

namespace Engine {
namespace {

double SteadySeconds() {
    // Taken on the first reading, which is therefore about 0.
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

RealClock::Source& CurrentSource() {
    static RealClock::Source source = SteadySeconds;
    return source;
}

} // namespace

double RealClock::Now() { return CurrentSource()(); }

void RealClock::SetSource(Source source) { CurrentSource() = source ? std::move(source) : Source(SteadySeconds); }

// `_previous` is copied during initialization, before the body overwrites the shared source with
// this clock.
RealClock::Manual::Manual(double start) : _now(start), _previous(CurrentSource()) {
    SetSource([this] { return _now; });
}

RealClock::Manual::~Manual() { SetSource(std::move(_previous)); }

} // namespace Engine
