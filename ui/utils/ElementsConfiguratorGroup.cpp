/*
 * Lays out a group by copying transforms from the first preset whose entry count equals the
 * requested count, then stops, so a later preset of the same size is never reached.
 */
#include "ui/utils/ElementsConfiguratorGroup.h"

#include "platform/runtime/Log.h"

#include <string>

namespace UI::Utils {

void ElementsConfiguratorGroup::Refresh(int Count) {
    for (const SpacingSetting& setting : _spacingSettings) {
        if (static_cast<int>(setting.Transforms.size()) != Count)
            continue;
        Engine::Transform& group = transform();
        if (group.childCount() < Count)
            Runtime::Log::Error("ElementsConfiguratorGroup: '" + sceneObject().name() + "' has " +
                                std::to_string(group.childCount()) + " children for a preset of " +
                                std::to_string(Count) + "; only those are placed");
        for (int i = 0; i < Count && i < group.childCount(); ++i) {
            // An empty entry leaves its child where it is without shifting the others: if entry 1
            // of 3 is empty, children 0 and 2 still take entries 0 and 2.
            const Engine::Transform* preset = setting.Transforms[static_cast<std::size_t>(i)].Get();
            if (!preset)
                continue;
            Engine::Transform* child = group.GetChild(i);
            child->SetPosition(preset->position());
            child->SetLocalScale(preset->localScale());
        }
        return;
    }
}

} // namespace UI::Utils
