#pragma once

#include "game/sources/utilites/ItemRevertInfo.h"

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace UI::Elements {

// One item of the fail window's give-back, shown twice: in the offer group and in the result group.
struct RevertItemSlot {
    Engine::ObjectRef<Engine::Transform> TransformRevertingGroup;
    Engine::ObjectRef<Engine::Transform> TransformRevertedGroup;
    Engine::ObjectRef<Engine::UI::Image> IconRevertingGroup;
    Engine::ObjectRef<Engine::UI::Image> IconRevertedGroup;
    Engine::ObjectRef<Engine::UI::Text> CountTextRevertingGroup;
    Engine::ObjectRef<Engine::UI::Text> CountTextRevertedGroup;

    // Both count texts from `format` (one placeholder, the count), both icons from the item's loader.
    void SetInfo(const std::string& format, const Assets::Sources::Game::Utilites::ItemRevertInfo& itemRevertInfo);
    // Shows or hides both groups.
    void SetVisible(bool visible);

    HALVO_FIELDS(RevertItemSlot, HALVO_FIELD(TransformRevertingGroup, "TransformRevertingGroup"),
                 HALVO_FIELD(TransformRevertedGroup, "TransformRevertedGroup"),
                 HALVO_FIELD(IconRevertingGroup, "IconRevertingGroup"),
                 HALVO_FIELD(IconRevertedGroup, "IconRevertedGroup"),
                 HALVO_FIELD(CountTextRevertingGroup, "CountTextRevertingGroup"),
                 HALVO_FIELD(CountTextRevertedGroup, "CountTextRevertedGroup"))
};

} // namespace UI::Elements
