/*
 * Collects the enabled layout groups under a root once and walks that list twice, backwards to
 * compute sizes and forwards to place children.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"

#include <vector>

namespace Engine::UI {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<HorizontalOrVerticalLayoutGroup*> groups;
    for (auto* group : root.GetComponentsInChildren<HorizontalOrVerticalLayoutGroup>())
        if (group->enabled())
            groups.push_back(group);
    // Depth first order puts every group before its descendants.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group)
        (*group)->CalculateLayout();
    for (auto* group : groups)
        group->SetLayout();
    // Scroll views rebuild last, once the groups have placed their children, so their bars follow
    // the new layout.
    for (auto* scroll : root.GetComponentsInChildren<ScrollRect>())
        if (scroll->enabled())
            scroll->Rebuild();
}

} // namespace Engine::UI
