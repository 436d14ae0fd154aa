#pragma once

#include "platform/behaviour/ParentTask.h"

#include <cstddef>

namespace Engine::Behaviour {

// Tries its children in order, moving on within the same tick when one fails: succeeds as soon as one
// succeeds, fails once all failed (at once when it has none).
class Selector : public Composite {
protected:
    void OnStart() override { _index = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t _index = 0;
};

} // namespace Engine::Behaviour
