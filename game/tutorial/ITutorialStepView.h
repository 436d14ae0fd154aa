#pragma once

#include "platform/runtime/Delegate.h"

namespace UI::Tutorial {

// What a tutorial step needs of its panel. Implemented by the tutorial's step view (TutorialStepView).
class ITutorialStepView {
public:
    virtual ~ITutorialStepView() = default;
    virtual void SetFinishStepAction(Runtime::Delegate<void()> finishStepAction) = 0;
    virtual void StartStep() = 0;
    // Ends the panel (at once when forced, else after its end animation) and then invokes the finish action once.
    virtual void FinishStep(bool force) = 0;
};

} // namespace UI::Tutorial
