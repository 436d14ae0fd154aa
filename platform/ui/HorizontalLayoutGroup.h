#pragma once

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine::UI {

// Children in a row, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup()
        : HorizontalOrVerticalLayoutGroup(Axis::Horizontal) {}
};

} // namespace Engine::UI
