#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children in a column, top to bottom.
class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(Axis::Vertical) {}

    HALVO_FIELDS_DERIVED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup)
};

} // namespace Engine::UI
