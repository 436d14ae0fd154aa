#pragma once

#include "data/tables/HeroType.h"
#include "data/tables/MissionType.h"
#include "data/views/RewardInfo.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Data {

// The tournament part of a mission hand-over.
struct MissionTournamentModel {
    std::string MissionID;
    std::string ModeModifiersID;

    HALVO_FIELDS(MissionTournamentModel, HALVO_FIELD(MissionID, "MissionID"),
                 HALVO_FIELD(ModeModifiersID, "ModeModifiersID"))
};

// What a mission gives and has gathered.
struct MissionRewardModel {
    std::string ChestItemID;
    std::int32_t ChestCount = 0;
    std::int32_t GoldDestructible = 0;
    std::int32_t GoldEnemy = 0;
    std::int32_t GoldBag = 0;
    // Set by the map when it starts the mission; not stored.
    std::shared_ptr<Metagame::RewardInfo> RewardInfo;

    HALVO_FIELDS(MissionRewardModel, HALVO_FIELD(ChestItemID, "ChestItemID"), HALVO_FIELD(ChestCount, "ChestCount"),
                 HALVO_FIELD(GoldDestructible, "GoldDestructible"), HALVO_FIELD(GoldEnemy, "GoldEnemy"),
                 HALVO_FIELD(GoldBag, "GoldBag"))
};

// The mission hand-over record shared by the map, the loading window and the level.
class MissionProgressModel : public Engine::DataAsset {
public:
    std::string MissionID;
    std::string LevelID;
    Metagame::MissionType MissionType{};
    Metagame::HeroType HeroType{};
    Data::MissionTournamentModel MissionTournamentModel;
    Data::MissionRewardModel MissionRewardModel;

    HALVO_FIELDS(MissionProgressModel, HALVO_FIELD(MissionID, "MissionID"), HALVO_FIELD(LevelID, "LevelID"),
                 HALVO_FIELD(MissionType, "MissionType"), HALVO_FIELD(HeroType, "HeroType"),
                 HALVO_FIELD(MissionTournamentModel, "MissionTournamentModel"),
                 HALVO_FIELD(MissionRewardModel, "MissionRewardModel"))
};

} // namespace Data
