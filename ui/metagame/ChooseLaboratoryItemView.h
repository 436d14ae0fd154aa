#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Image.h"

namespace UI::Metagame::View {

// The laboratory's item choice: the chosen item's icon and the area holding the choices.
class ChooseLaboratoryItemView : public Engine::Component {
public:
    Engine::UI::Image* itemIcon() const { return _itemIcon.Get(); }
    Engine::Transform* content() const { return _content.Get(); }

    HALVO_FIELDS(ChooseLaboratoryItemView, HALVO_FIELD(_itemIcon, "_itemIcon"), HALVO_FIELD(_content, "_content"))

private:
    Engine::ObjectRef<Engine::UI::Image> _itemIcon;
    Engine::ObjectRef<Engine::Transform> _content;
};

} // namespace UI::Metagame::View
