#pragma once

#include "game/tutorial/StartStepState.h"

namespace Game::Tutorial {

// Whether the scene's start has gone past a state, so that a tutorial step may show. Implemented by the map scene
// root (by its start steps) and by the mission controller (once its pre-battle story step is over, whatever the
// state).
class ISceneLoadingStateRespondent {
public:
    virtual ~ISceneLoadingStateRespondent() = default;
    virtual bool IsGameLoadingStateFinish(Metagame::StartStepState state) const = 0;
};

} // namespace Game::Tutorial
