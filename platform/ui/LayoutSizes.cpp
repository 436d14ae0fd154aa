/*
 * Answers what a rect asks for along one axis by starting from zeros, taking its enabled group's
 * result, then applying its LayoutElement.
 */
#include "platform/ui/LayoutSizes.h"

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"

#include <algorithm>

namespace Engine::UI {

LayoutSizes GetLayoutSizes(const RectTransform& rect, Axis axis) {
    LayoutSizes sizes;
    if (auto* group = rect.GetComponent<HorizontalOrVerticalLayoutGroup>(); group && group->enabled())
        sizes = group->computedSizes(axis);
    if (auto* element = rect.GetComponent<LayoutElement>(); element && element->enabled()) {
        // Zero counts as set: a minimum of 0 replaces a group's 40, while -1 keeps the 40.
        if (element->minSize(axis) >= 0.0f)
            sizes.min = element->minSize(axis);
        if (element->preferredSize(axis) >= 0.0f)
            sizes.preferred = element->preferredSize(axis);
        if (element->flexibleSize(axis) >= 0.0f)
            sizes.flexible = element->flexibleSize(axis);
    }
    // Must follow the overrides: min 80 with preferred 50 yields preferred 80.
    sizes.preferred = std::max(sizes.preferred, sizes.min);
    return sizes;
}

} // namespace Engine::UI
