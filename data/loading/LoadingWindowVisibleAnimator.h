#pragma once

#include "core/adapters/VisibleAnimator.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Data {

// The loading screen's show and hide, with the opening transition played at the first start.
class LoadingWindowVisibleAnimator : public Halvo::Core::VisibleAnimator {
public:
    // Plays the transition state at once; nothing without an animator.
    void SetTransitionState();

    HALVO_FIELDS(LoadingWindowVisibleAnimator, HALVO_FIELD(_transitionState, "_transitionState"))

private:
    std::string _transitionState = "Transition";
};

} // namespace Data
