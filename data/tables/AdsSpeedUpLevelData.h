#pragma once

#include "platform/runtime/Record.h"

#include <cstdint>

namespace Metagame::MetagameTablesData::Chests {

// One level of the advert speed-up of chest timers.
class AdsSpeedUpLevelData {
public:
    std::int32_t SpeedUpLevel() const { return _speedUpLevel; }
    void SetSpeedUpLevel(std::int32_t value) { _speedUpLevel = value; }
    // Advert speed-ups allowed per refresh period.
    std::int32_t SpeedUpCount() const { return _speedUpCount; }
    void SetSpeedUpCount(std::int32_t value) { _speedUpCount = value; }
    // The level applies once the finished story missions are above this count.
    std::int32_t RequirementMission() const { return _requirementMission; }
    void SetRequirementMission(std::int32_t value) { _requirementMission = value; }

    HALVO_FIELDS(AdsSpeedUpLevelData, HALVO_FIELD(_speedUpLevel, "_speedUpLevel"),
                 HALVO_FIELD(_speedUpCount, "_speedUpCount"), HALVO_FIELD(_requirementMission, "_requirementMission"))

private:
    std::int32_t _speedUpLevel = 0;
    std::int32_t _speedUpCount = 0;
    std::int32_t _requirementMission = 0;
};

} // namespace Metagame::MetagameTablesData::Chests
