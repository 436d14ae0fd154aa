#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Event.h"

namespace Metagame::Offers {

// A page's transform as the slide moves it between the animator's roots.
class OffersTransitionItem {
public:
    explicit OffersTransitionItem(Engine::Transform* transform)
        : _transform(transform) {}

    // Under `parent` keeping the local values, then at its local origin; nothing once the page is gone.
    void SetParent(Engine::Transform* parent);
    void Next2Current() { _next2Current.Raise(); }
    Runtime::Event<>& next2Current() { return _next2Current; }
    Engine::Transform* transform() const { return _transform.Get(); }

private:
    Engine::ObjectRef<Engine::Transform> _transform;
    Runtime::Event<> _next2Current;
};

} // namespace Metagame::Offers
