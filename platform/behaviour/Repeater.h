#pragma once

#include "platform/behaviour/ParentTask.h"
#include "platform/runtime/Record.h"

namespace Engine::Behaviour {

// Runs its child `count` times in a row (or without end with `repeatForever`), starting it again on the tick
// after each run, and then answers the child's last result. With `endOnFailure` a failed run ends it at once
// with Failure.
class Repeater : public Decorator {
public:
    int count = 1;
    bool repeatForever = false;
    bool endOnFailure = false;

    HALVO_FIELDS(Repeater, HALVO_FIELD(count, "count"), HALVO_FIELD(repeatForever, "repeatForever"),
                 HALVO_FIELD(endOnFailure, "endOnFailure"))

    // Runs finished in the current run of the repeater.
    int executionCount() const { return _executions; }

protected:
    void OnStart() override { _executions = 0; }
    TaskStatus OnUpdate() override;

private:
    int _executions = 0;
};

} // namespace Engine::Behaviour
