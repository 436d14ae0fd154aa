#pragma once

#include "game/utilites/EventDescription.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Utilites {

// Raises level events in steps while enabled: at each step one event of the step's sequence, picked at random
// in proportion to the authored weights, then a wait in game time; after the last sequence it starts over, or
// disables itself when asked to finish. Traps enable it while the hero is in their area.
class EventSchedule : public Engine::Component {
public:
    // True enables the schedule if it is not and cancels a finish; false lets it finish after its last sequence.
    void SetEnable(bool enable);

    // The authored sequences; the level binds its listeners to their events.
    const std::vector<EventSequence>& eventSequence() const { return _eventSequence; }
    void SetEventSequence(std::vector<EventSequence> eventSequence) { _eventSequence = std::move(eventSequence); }
    // The generator of the draws; Runtime::Random::Shared() unless set. Must outlive the schedule.
    void SetRandom(Runtime::Random& random) { _random = &random; }

    HALVO_FIELDS(EventSchedule, HALVO_FIELD(_eventSequence, "_eventSequence"),
                 HALVO_FIELD(_disableOnFinish, "_disableOnFinish"))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SumWeights();
    // The first description whose running total of weights exceeds a draw in [0, total); the first one when every
    // weight is 0; null for an empty sequence.
    const EventDescription* Choose(const EventSequence& sequence);
    Engine::Routine SendEvents(int index);

    std::vector<EventSequence> _eventSequence;
    bool _disableOnFinish = false;
    Runtime::Random* _random = nullptr;
};

} // namespace Game::Utilites
