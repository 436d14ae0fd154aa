#pragma once

#include "platform/engine/Component.h"

namespace Game::Tutorial {

// The base of the actions that prepare the world when their step starts.
class TutorialStepInit : public Engine::Component {
public:
    virtual void Init() {}
};

} // namespace Game::Tutorial
