#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

class OffersPlaceHolder;

// Makes place holders of a window template from its prototype.
class OffersPlaceHolderFactory final : public Engine::Component {
public:
    // A copy of the prototype under the parent; none without a prototype.
    OffersPlaceHolder* Create();

    HALVO_FIELDS(OffersPlaceHolderFactory, HALVO_FIELD(_prototype, "_prototype"), HALVO_FIELD(_parent, "_parent"))

private:
    Engine::ObjectRef<OffersPlaceHolder> _prototype;
    Engine::ObjectRef<Engine::Transform> _parent;
};

} // namespace Metagame::Offers
