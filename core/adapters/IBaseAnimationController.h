#pragma once

#include <string>

namespace AnimationUtils {

// Receives the events that animator states send on entry (EventSenderStateMachineBehavior).
class IBaseAnimationController {
public:
    virtual ~IBaseAnimationController() = default;
    virtual void ApplyEvent(const std::string& EventName) = 0;
};

} // namespace AnimationUtils
