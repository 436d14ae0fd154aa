#pragma once

#include "game/tutorial/TutorialStepInit.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace Game::Tutorial {

// Runs several init actions for one step, in list order. Lists inside the list are skipped, so no list can run
// itself.
class TutorialInitSteps : public TutorialStepInit {
public:
    void Init() override {
        for (const Engine::ObjectRef<TutorialStepInit>& init : _initSteps)
            if (TutorialStepInit* live = init.Get(); live && !dynamic_cast<TutorialInitSteps*>(live))
                live->Init();
    }

    HALVO_FIELDS(TutorialInitSteps, HALVO_FIELD(_initSteps, "_initSteps"))

private:
    std::vector<Engine::ObjectRef<TutorialStepInit>> _initSteps;
};

} // namespace Game::Tutorial
