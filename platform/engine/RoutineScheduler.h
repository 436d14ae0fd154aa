#pragma once

#include "platform/engine/Routine.h"

namespace Engine {
class Component;
}

namespace Engine::Detail {

// Where in the frame waiting routines are resumed.
enum class ResumePoint { FixedStep, Update, EndOfFrame };

// Owns every running routine and resumes them from the frame loop. Internal to the engine.
class RoutineScheduler {
public:
    static Coroutine Start(Component& owner, Routine routine);
    static void Stop(Component& owner, const Coroutine& routine);
    // Stops every routine of the component: frames are destroyed now, or right after a running one suspends.
    static void StopAll(Component& owner);
    static void Resume(ResumePoint point);
    // Destroys every routine frame (PlayerLoop::Reset).
    static void Reset();

private:
    static void Kill(RoutineRunner& runner);
    static void Step(RoutineRunner& runner);
};

} // namespace Engine::Detail
