#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

// A place in a window template where a page goes.
class OffersPlaceHolder final : public Engine::Component {
public:
    // Shows or hides the place holder.
    void SetVisible(bool visible);
    Engine::Transform* pageRoot() const { return _pageRoot.Get(); }

    HALVO_FIELDS(OffersPlaceHolder, HALVO_FIELD(_pageRoot, "_pageRoot"))

private:
    Engine::ObjectRef<Engine::Transform> _pageRoot;
};

} // namespace Metagame::Offers
