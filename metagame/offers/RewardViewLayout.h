#pragma once

#include "core/utils/RangeInteger.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace Metagame::Offers {

// One arrangement of the reward window's views, for a range of view counts.
class RewardViewLayout : public Engine::Component {
public:
    // Both ends inclusive.
    bool Match(int count) const { return _count.IsInRange(count); }
    void SetActive(bool active) const;
    Engine::Transform* parent() const { return _parent.Get(); }

    HALVO_FIELDS(RewardViewLayout, HALVO_FIELD(_count, "_count"), HALVO_FIELD(_layoutRoot, "_layoutRoot"),
                 HALVO_FIELD(_parent, "_parent"))

private:
    Halvo::Core::RangeInteger _count{1, 4};
    Engine::ObjectRef<Engine::SceneObject> _layoutRoot;
    Engine::ObjectRef<Engine::Transform> _parent;
};

} // namespace Metagame::Offers
