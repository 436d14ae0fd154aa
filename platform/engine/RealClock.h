#pragma once

#include <functional>

namespace Engine {

// Real time in seconds since start-up: what waits on unscaled wall time read. Tests inject their own source so
// nothing ever sleeps.
class RealClock {
public:
    using Source = std::function<double()>;

    static double Now();
    // Replaces the source; an empty source restores the steady clock.
    static void SetSource(Source source);

    // Installs a hand-driven clock for the scope's lifetime; the source before it comes back when it goes, so
    // clocks nest (destroy them in reverse order). Not thread-safe against concurrent readers.
    class Manual {
    public:
        explicit Manual(double start = 0.0);
        ~Manual();
        Manual(const Manual&) = delete;
        Manual& operator=(const Manual&) = delete;
        void Advance(double seconds) { _now += seconds; }
        void Set(double seconds) { _now = seconds; }
        double Now() const { return _now; }

    private:
        double _now;
        Source _previous;
    };
};

} // namespace Engine
