/*
 * Fills and toggles two parallel sets of widgets so that both show the same item. SetInfo writes
 * the count at once, while the icons follow when the item's loader delivers a sprite. Visibility
 * is separate: SetInfo does not show a hidden slot.
 */
#include "game/presentation/RevertItemSlot.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace UI::Elements {

void RevertItemSlot::SetInfo(const std::string& format,
                             const Assets::Sources::Game::Utilites::ItemRevertInfo& itemRevertInfo) {
    std::string count;
    try {
        count = Runtime::Format(format, itemRevertInfo.Count);
    } catch (const std::invalid_argument& error) {
        // The format is scene data: a bad one shows the bare count rather than no count.
        Runtime::Log::Error("RevertItemSlot: the count format '" + format + "' is not a format with one placeholder (" +
                            error.what() + "); the bare count is shown");
        count = std::to_string(itemRevertInfo.Count);
    }
    for (const auto& text : {CountTextRevertingGroup, CountTextRevertedGroup})
        if (Engine::UI::Text* label = text.Get())
            label->SetText(count);
    // Without a loader the icons keep whatever sprite they had.
    if (!itemRevertInfo.Loader)
        return;
    // The references are captured by value instead of the slot itself, so a late sprite does not
    // depend on the slot still existing; each is resolved on delivery.
    itemRevertInfo.Loader->SpriteSetter([reverting = IconRevertingGroup, reverted = IconRevertedGroup](
                                            std::shared_ptr<const Engine::Render::Sprite> sprite) {
        for (const auto& icon : {reverting, reverted})
            if (Engine::UI::Image* image = icon.Get())
                image->SetSprite(sprite);
    });
}

void RevertItemSlot::SetVisible(bool visible) {
    for (const auto& group : {TransformRevertingGroup, TransformRevertedGroup})
        if (Engine::Transform* transform = group.Get())
            transform->sceneObject().SetActive(visible);
}

} // namespace UI::Elements
