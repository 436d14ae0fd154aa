#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}

    HALVO_FIELDS_DERIVED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

} // namespace Engine::UI
