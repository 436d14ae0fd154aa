#pragma once

#include "platform/behaviour/ParentTask.h"

#include <cstddef>

namespace Engine::Behaviour {

// Runs its children in order, moving on within the same tick when one succeeds: fails as soon as one fails,
// succeeds once all succeeded (at once when it has none).
class Sequence : public Composite {
protected:
    void OnStart() override { _index = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t _index = 0;
};

} // namespace Engine::Behaviour
