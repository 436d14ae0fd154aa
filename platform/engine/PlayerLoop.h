#pragma once

#include "platform/engine/Signal.h"

namespace Engine {

enum class FramePhase { Idle, FixedUpdate, Update, LateUpdate, EndOfFrame };

// The frame loop, one per process. Tick(dt) runs one frame, in this order:
//  1. Fixed pass: pending Starts, then as many fixed steps as scaled time has room for (each: FixedUpdate,
//     hooks().onFixedUpdate, hooks().onFixedStep (the physics step), routines awaiting WaitForFixedUpdate), then
//     MainThreadContext::Main().Drain().
//  2. Per-frame pass: pending Starts, Update, routines due (NextFrame, WaitForSeconds(Realtime), WaitUntil/
//     While), hooks().onUpdate, Drain().
//  3. Late pass: LateUpdate, hooks().onLateUpdate, Drain().
//  4. End of frame: routines awaiting WaitForEndOfFrame, destroys due, scene loads and unloads, then the
//     components added during the frame join the passes (so an object created in Update first updates next
//     frame).
class PlayerLoop {
public:
    // Called after the components of each pass. Listeners that throw are logged.
    struct Hooks {
        // After the components' FixedUpdate, before the physics step: what moves bodies, as FixedUpdate does.
        Signal<> onFixedUpdate;
        Signal<> onFixedStep;
        Signal<> onUpdate;
        Signal<> onLateUpdate;
    };

    // Runs one frame of `unscaledDelta` real seconds. Not reentrant: throws when called from inside a frame.
    // After Quit() it does nothing.
    static void Tick(double unscaledDelta);
    static Hooks& hooks();
    static FramePhase phase();

    // Tell every active, enabled component (OnApplicationFocus / OnApplicationPause).
    static void SetFocus(bool focused);
    static void SetPaused(bool paused);
    // OnApplicationQuit for every active, enabled component, then every object is destroyed (OnDisable,
    // OnDestroy) and the loop stops. Called during a frame, it happens once that frame has ended.
    static void Quit();
    static bool isQuitting();

    // A fresh loop: every scene, object and routine is dropped without callbacks, registered scenes, the
    // scene loader, hooks and listeners forgotten, Time restarted and queued main-thread callbacks cleared.
    // For tests; throws when called from inside a frame.
    static void Reset();
};

} // namespace Engine
