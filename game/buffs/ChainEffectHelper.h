#pragma once

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Text.h"

#include <string>

namespace Game::Buffs {

// The lightning between two shocked units, on the chain effect's template: one object moved to each new jump.
class ChainEffectHelper : public Engine::Component {
public:
    // Places the effect at `position`, stretches the chain to `scale` (its own length _chainWidth counts as 1),
    // turns it, replays its animation and shows the damage. Nothing without a chain.
    void SetChain(Engine::Vector3 position, Engine::Vector3 scale, Engine::Quaternion quaternion, float damage);

    HALVO_FIELDS(ChainEffectHelper, HALVO_FIELD(_chainTransform, "_chainTransform"), HALVO_FIELD(_text, "_text"),
                 HALVO_FIELD(_chainWidth, "_chainWidth"), HALVO_FIELD(_triggerID, "_triggerID"))

protected:
    void Awake() override;

private:
    Engine::ObjectRef<Engine::Transform> _chainTransform;
    Engine::ObjectRef<Engine::UI::Text> _text;
    float _chainWidth = 1.0f;
    std::string _triggerID;
    Engine::ObjectRef<Engine::Animator> _animator;
};

} // namespace Game::Buffs
