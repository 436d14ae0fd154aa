#pragma once

#include "core/adapters/VisibleAnimator.h"
#include "platform/runtime/Record.h"

#include <string>

namespace Metagame::Offers {

// A page's visibility animator that also slides it left or right.
class PageAnimator final : public Halvo::Core::VisibleAnimator {
public:
    void MoveLeft();
    void MoveRight();

    HALVO_FIELDS_DERIVED(PageAnimator, Halvo::Core::VisibleAnimator, HALVO_FIELD(_moveLeftTrigger, "_moveLeftTrigger"),
                         HALVO_FIELD(_moveRightTrigger, "_moveRightTrigger"))

private:
    std::string _moveLeftTrigger = "MoveLeft";
    std::string _moveRightTrigger = "MoveRight";
};

} // namespace Metagame::Offers
