#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace Metagame::Offers {

// The carousel's dots: one toggle per page, all in one group.
class OffersDotsFactory final : public Engine::Component {
public:
    // A copy of the prototype under the parent, in the group; none without a prototype.
    Engine::UI::Toggle* Create();
    // Shows or hides the dots' parent.
    void SetActive(bool active);
    void Setup(Engine::UI::Toggle* prototype, Engine::UI::ToggleGroup* toggleGroup, Engine::Transform* parent);

    HALVO_FIELDS(OffersDotsFactory, HALVO_FIELD(_prototype, "_prototype"), HALVO_FIELD(_toggleGroup, "_toggleGroup"),
                 HALVO_FIELD(_parent, "_parent"))

private:
    Engine::ObjectRef<Engine::UI::Toggle> _prototype;
    Engine::ObjectRef<Engine::UI::ToggleGroup> _toggleGroup;
    Engine::ObjectRef<Engine::Transform> _parent;
};

} // namespace Metagame::Offers
