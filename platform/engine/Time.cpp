/*
 * Keeps the frame clock in one process-wide state. BeginFrame advances scaled and unscaled time,
 * then BeginFixedStep is called until it returns false, so that fixed time catches up with scaled
 * time. During a step deltaTime() and time() answer with the fixed values. Nothing here locks, so
 * calls from several threads would race.
 */
#include "platform/engine/Time.h"

#include "platform/engine/RealClock.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

struct TimeState {
    double delta = 0.0;
    double unscaledDelta = 0.0;
    double fixedDelta = 0.02;
    double fixedUnscaledDelta = 0.02;
    double scale = 1.0;
    double time = 0.0;
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double maximumDelta = 0.3333;
    int frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

TimeState& State() {
    static TimeState state;
    return state;
}

// Absorbs rounding in sums of deltas, so 0.01 + 0.01 counts as one 0.02 step.
constexpr double Epsilon = 1e-9;

void RequirePositive(double value, const char* what) {
    // The negated comparison also rejects NaN, which fails a plain one.
    if (!(value > 0.0) || !std::isfinite(value))
        throw std::invalid_argument(std::string(what) + ": the value must be a finite number above 0");
}

} // namespace

double Time::deltaTime() {
    return State().inFixedStep ? State().fixedDelta : State().delta;
}

double Time::unscaledDeltaTime() {
    return State().inFixedStep ? State().fixedUnscaledDelta : State().unscaledDelta;
}

double Time::fixedDeltaTime() {
    return State().fixedDelta;
}

void Time::SetFixedDeltaTime(double seconds) {
    RequirePositive(seconds, "Time::SetFixedDeltaTime");
    State().fixedDelta = seconds;
}

double Time::fixedUnscaledDeltaTime() {
    return State().fixedUnscaledDelta;
}

double Time::timeScale() {
    return State().scale;
}

void Time::SetTimeScale(double scale) {
    if (!(scale >= 0.0) || !std::isfinite(scale))
        throw std::invalid_argument("Time::SetTimeScale: the scale must be a finite number of at least 0");
    // The current frame's delta is already worked out and keeps the old scale.
    State().scale = scale;
}

double Time::time() {
    return State().inFixedStep ? State().fixedTime : State().time;
}

double Time::unscaledTime() {
    return State().unscaledTime;
}

double Time::fixedTime() {
    return State().fixedTime;
}

int Time::frameCount() {
    return State().frameCount;
}

double Time::realtimeSinceStartup() {
    return RealClock::Now();
}

double Time::maximumDeltaTime() {
    return State().maximumDelta;
}

void Time::SetMaximumDeltaTime(double seconds) {
    RequirePositive(seconds, "Time::SetMaximumDeltaTime");
    State().maximumDelta = seconds;
}

int Time::targetFrameRate() {
    return State().targetFrameRate;
}

void Time::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}

bool Time::inFixedTimeStep() {
    return State().inFixedStep;
}

void Time::BeginFrame(double unscaledDelta) {
    if (!(unscaledDelta >= 0.0) || !std::isfinite(unscaledDelta))
        throw std::invalid_argument("PlayerLoop::Tick: the frame time must be a finite number of at least 0");
    auto& s = State();
    ++s.frameCount;
    s.unscaledDelta = unscaledDelta;
    s.unscaledTime += unscaledDelta;
    // The cap comes before the scale: a 1 s frame at scale 2 adds 0.3333 * 2 = 0.6666 to scaled
    // time, but the full 1 s to unscaled time.
    s.delta = std::min(unscaledDelta, s.maximumDelta) * s.scale;
    s.time += s.delta;
}

bool Time::BeginFixedStep() {
    auto& s = State();
    // A step must fit wholly. With time at 0.05 and steps of 0.02, fixedTime reaches 0.02 and
    // 0.04, then the third call returns false; the remaining 0.01 counts towards the next frame.
    s.inFixedStep = s.fixedTime + s.fixedDelta <= s.time + Epsilon;
    if (!s.inFixedStep)
        return false;
    s.fixedTime += s.fixedDelta;
    // At scale 0.5 a step of 0.02 spans 0.04 real seconds. Scale 0 can occur here when code in one
    // step freezes time while further steps are still due.
    s.fixedUnscaledDelta = s.scale > 0.0 ? s.fixedDelta / s.scale : s.fixedDelta;
    return true;
}

void Time::EndFixedSteps() {
    State().inFixedStep = false;
}

void Time::Reset() {
    // Settings such as the scale and the fixed step return to their defaults too, not only the
    // clocks.
    State() = TimeState{};
}

} // namespace Engine
