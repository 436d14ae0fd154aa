#pragma once

#include "platform/behaviour/ParentTask.h"

#include <vector>

namespace Engine::Behaviour {

// Ticks all its unfinished children every tick, in order. Fails as soon as one fails (the others still
// running are cut short); succeeds once every child succeeded (at once when it has none).
class Parallel : public Composite {
protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;
    void OnEnd() override;

private:
    std::vector<bool> _succeeded;
};

} // namespace Engine::Behaviour
