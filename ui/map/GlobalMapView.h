#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"

#include <vector>

namespace UI::Map {

class StorylineMissionView;

// Puts a storyline mission view on each of its positions when it starts, in place of what the scene left there.
class GlobalMapView : public Engine::Component {
public:
    void SetStorylinePositions(std::vector<Engine::Transform*> positions);
    void SetStorylineProto(StorylineMissionView* proto);

    HALVO_FIELDS(GlobalMapView, HALVO_FIELD(_storylinePositions, "_storylinePositions"),
                 HALVO_FIELD(_storylineProto, "_storylineProto"))

protected:
    void Start() override;

private:
    std::vector<Engine::ObjectRef<Engine::Transform>> _storylinePositions;
    Engine::ObjectRef<StorylineMissionView> _storylineProto;
};

} // namespace UI::Map
