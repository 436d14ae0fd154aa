#pragma once

#include "data/tables/StorylineMissionState.h"

#include <cstdint>

namespace UI::Map {

// The state of one story mission as the storyline controller gives it to the map.
class StorylineMissionInfo {
public:
    StorylineMissionInfo(std::int32_t heroIndex, ::Metagame::StorylineMissionState state,
                         std::int32_t requirementPlayerLevel)
        : HeroIndex(heroIndex)
        , State(state)
        , RequirementPlayerLevel(requirementPlayerLevel) {}

    // A HeroType value.
    std::int32_t HeroIndex;
    ::Metagame::StorylineMissionState State;
    std::int32_t RequirementPlayerLevel;
};

} // namespace UI::Map
