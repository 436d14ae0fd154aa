#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

namespace UI::StoryDialog {

// The figure a side shows for a hero; its hero body is placed under the hero transform.
class SideDialogHero : public Engine::Component {
public:
    // Null when the figure has none: no body can be placed.
    Engine::Transform* GetHeroTransform() const { return _heroTransform.Get(); }
    void SetHeroTransform(Engine::Transform* heroTransform) { _heroTransform = heroTransform; }

    HALVO_FIELDS(SideDialogHero, HALVO_FIELD(_heroTransform, "_heroTransform"))

private:
    Engine::ObjectRef<Engine::Transform> _heroTransform;
};

} // namespace UI::StoryDialog
