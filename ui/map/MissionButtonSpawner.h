#pragma once

#include "ui/map/MissionIdFormater.h"

#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace UI::Map {

class MissionButton;

// Creates the mission button of one map point and gives it the point's mission position ids.
class MissionButtonSpawner : public Engine::Component {
public:
    // The new button, or none without a template.
    MissionButton* Spawn(MissionButton* proto);

    void SetMissionIdFormaters(std::vector<MissionIdFormater> formaters) { _missionIdFormaters = std::move(formaters); }

    HALVO_FIELDS(MissionButtonSpawner, HALVO_FIELD(_missionIdFormaters, "_missionIdFormaters"))

private:
    std::vector<MissionIdFormater> _missionIdFormaters;
    // Shared with the spawned button.
    std::shared_ptr<std::vector<std::string>> _missionPositionIDs = std::make_shared<std::vector<std::string>>();
};

} // namespace UI::Map
