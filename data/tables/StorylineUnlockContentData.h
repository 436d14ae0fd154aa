#pragma once

#include "data/models/EntityType.h"
#include "platform/runtime/Record.h"

#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// A map feature that a story mission unlocks (table `StorylineUnlocks`).
class StorylineUnlockContentData {
public:
    Metagame::EntityType GetEntityType() const { return _entityType; }
    void SetEntityType(Metagame::EntityType value) { _entityType = value; }
    // Empty: unlocked from the start.
    const std::string& StoryMissionID() const { return _storyMissionID; }
    void SetStoryMissionID(std::string value) { _storyMissionID = std::move(value); }
    // Shown while the feature is locked.
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    // Shown when it unlocks.
    const std::string& DescriptionUnlock() const { return _descriptionUnlock; }
    void SetDescriptionUnlock(std::string value) { _descriptionUnlock = std::move(value); }

    HALVO_FIELDS(StorylineUnlockContentData, HALVO_FIELD(_entityType, "_entityType"),
                 HALVO_FIELD(_storyMissionID, "_storyMissionID"), HALVO_FIELD(_description, "_description"),
                 HALVO_FIELD(_descriptionUnlock, "_descriptionUnlock"))

private:
    Metagame::EntityType _entityType = Metagame::EntityType::Unknown;
    std::string _storyMissionID;
    std::string _description;
    std::string _descriptionUnlock;
};

} // namespace Metagame::MetagameTablesData
