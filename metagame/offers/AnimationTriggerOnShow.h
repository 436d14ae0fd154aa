#pragma once

#include "metagame/offers/AnimationTriggerOnEvent.h"
#include "metagame/offers/ShowEvent.h"

namespace Metagame::Offers {

// Starts the page decoration's "Show" animation each time the carousel makes its page the current one.
class AnimationTriggerOnShow final : public AnimationTriggerOnEvent<ShowEvent> {
public:
    HALVO_FIELDS_DERIVED(AnimationTriggerOnShow, AnimationTriggerOnEvent<ShowEvent>)
};

} // namespace Metagame::Offers
