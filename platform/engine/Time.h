#pragma once

namespace Engine {

class PlayerLoop;

// The frame clock, read like the engine's static Time. Seconds as double. Advanced only by PlayerLoop::Tick.
class Time {
public:
    // Scaled duration of this frame: the real frame time capped by maximumDeltaTime, times timeScale.
    // Inside a fixed step it is fixedDeltaTime.
    static double deltaTime();
    // Real duration of this frame (not capped); inside a fixed step fixedUnscaledDeltaTime.
    static double unscaledDeltaTime();
    // Scaled length of one fixed step; 0.02 by default.
    static double fixedDeltaTime();
    static void SetFixedDeltaTime(double seconds); // throws unless > 0
    // Real length of the last fixed step: fixedDeltaTime / timeScale.
    static double fixedUnscaledDeltaTime();
    // 1 by default; 0 freezes scaled time and stops fixed steps.
    static double timeScale();
    static void SetTimeScale(double scale); // throws when negative
    // Scaled seconds since start; inside a fixed step the fixed time.
    static double time();
    static double unscaledTime();
    // Scaled time covered by the fixed steps run so far, the current one included.
    static double fixedTime();
    // Frames begun since start: 1 during the first Tick.
    static int frameCount();
    // RealClock::Now().
    static double realtimeSinceStartup();
    // Cap on a frame's scaled delta, and so on the fixed steps one long frame runs; 0.3333 by default.
    static double maximumDeltaTime();
    static void SetMaximumDeltaTime(double seconds); // throws unless > 0
    // -1 by default. Stored only; the game binary paces its frames by it.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool inFixedTimeStep();

private:
    friend class PlayerLoop;
    static void BeginFrame(double unscaledDelta);
    // Starts the next fixed step when scaled time has room for one; false ends the fixed steps.
    static bool BeginFixedStep();
    static void EndFixedSteps();
    static void Reset();
};

} // namespace Engine
