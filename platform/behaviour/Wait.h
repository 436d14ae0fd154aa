#pragma once

#include "platform/behaviour/Shared.h"
#include "platform/behaviour/Task.h"
#include "platform/runtime/Record.h"

namespace Engine::Behaviour {

// Waits in scaled game time: OnStart notes the start time and the duration (waitTime, or with randomWait a
// value drawn between randomWaitMin and randomWaitMax); OnUpdate answers Success once start + duration < now,
// else Running. Game tasks built on it call Wait::OnStart and Wait::OnUpdate from their own hooks.
class Wait : public Action {
public:
    SharedFloat waitTime = 1.0f;
    SharedBool randomWait = false;
    SharedFloat randomWaitMin = 1.0f;
    SharedFloat randomWaitMax = 1.0f;

    HALVO_FIELDS(Wait, HALVO_FIELD(waitTime, "waitTime"), HALVO_FIELD(randomWait, "randomWait"),
                 HALVO_FIELD(randomWaitMin, "randomWaitMin"), HALVO_FIELD(randomWaitMax, "randomWaitMax"))

    // Of the current or last run.
    double startTime() const { return _startTime; }
    double duration() const { return _duration; }

protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double _startTime = 0.0;
    double _duration = 0.0;
};

} // namespace Engine::Behaviour
