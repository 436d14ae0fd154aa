#pragma once

#include "data/tables/HeroData.h"
#include "data/tables/LevelData.h"
#include "data/tables/MissionType.h"

#include <memory>
#include <string>
#include <utility>

namespace Metagame {

// What every mission record shares: the hero that plays it and the level it is played on. The battle window tells
// the kinds of record apart by their type.
class BaseMissionInfo {
public:
    BaseMissionInfo(Metagame::MissionType missionType, std::shared_ptr<const MetagameTablesData::HeroData> heroData,
                    std::shared_ptr<const MetagameTablesData::LevelData> levelData)
        : HeroData(std::move(heroData))
        , MissionType(missionType)
        , LevelData(std::move(levelData)) {}
    virtual ~BaseMissionInfo() = default;

    BaseMissionInfo(const BaseMissionInfo&) = default;
    BaseMissionInfo& operator=(const BaseMissionInfo&) = default;

    // The level's scene path, empty without a level.
    const std::string& ScenePath() const {
        static const std::string none;
        return LevelData ? LevelData->Path() : none;
    }

    std::shared_ptr<const MetagameTablesData::HeroData> HeroData;
    Metagame::MissionType MissionType;
    std::shared_ptr<const MetagameTablesData::LevelData> LevelData;
};

} // namespace Metagame
