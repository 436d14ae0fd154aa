#pragma once

#include "data/models/HeroType.h"
#include "data/models/Price.h"
#include "data/tables/MissionType.h"
#include "data/views/RewardInfo.h"

#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Game {

// The tournament part of a mission hand-over; meaningful for the tournament goal modes only.
struct MissionTournamentInfo {
    std::int32_t MissionNumber = 0;
    std::string MissionID;
    // The repeatable endless battle rather than a numbered one.
    bool MissionEndless = false;
    std::string ModeModifiersID;
    // The goal: a count, or seconds for racing.
    std::int32_t ModeParam = 0;
    Metagame::Price Reward;
    // Empty: the equipped helper.
    std::string PlayerHelperID;

    HALVO_FIELDS(MissionTournamentInfo, HALVO_FIELD(MissionNumber, "MissionNumber"),
                 HALVO_FIELD(MissionID, "MissionID"), HALVO_FIELD(MissionEndless, "MissionEndless"),
                 HALVO_FIELD(ModeModifiersID, "ModeModifiersID"), HALVO_FIELD(ModeParam, "ModeParam"),
                 HALVO_FIELD(Reward, "Reward"), HALVO_FIELD(PlayerHelperID, "PlayerHelperID"))
};

// What a mission gives and has gathered. The gold gathered so far is GoldEnemy + GoldDestructible + GoldBag.
struct MissionRewardInfo {
    std::int32_t GoldEnemy = 0;
    std::int32_t GoldDestructible = 0;
    std::int32_t GoldBag = 0;
    std::string ChestItemID;
    // Chests given at a win, counted when the mission starts.
    std::int32_t ChestCount = 0;
    // Set by the map when it starts the mission; not stored.
    std::shared_ptr<Game::RewardInfo> RewardInfo;

    HALVO_FIELDS(MissionRewardInfo, HALVO_FIELD(GoldEnemy, "GoldEnemy"),
                 HALVO_FIELD(GoldDestructible, "GoldDestructible"), HALVO_FIELD(GoldBag, "GoldBag"),
                 HALVO_FIELD(ChestItemID, "ChestItemID"), HALVO_FIELD(ChestCount, "ChestCount"))
};

// The mission hand-over record shared by the map, the loading window and the level: one asset for the whole run,
// on the global data root. Each start overwrites the fields it writes and leaves the others; a tournament start
// clears the chest and reward an earlier start left.
class MissionProgressModel : public Engine::DataAsset {
public:
    std::string MissionID;
    std::string LevelID;
    Metagame::MissionType MissionType{};
    Metagame::HeroType HeroType{};
    Game::MissionTournamentInfo MissionTournamentModel;
    Game::MissionRewardInfo MissionRewardModel;
    // How many enemy spawn points carry a player-helper charge.
    std::int32_t PlayerHelperChargeCount = 0;

    HALVO_FIELDS(MissionProgressModel, HALVO_FIELD(MissionID, "MissionID"), HALVO_FIELD(LevelID, "LevelID"),
                 HALVO_FIELD(MissionType, "MissionType"), HALVO_FIELD(HeroType, "HeroType"),
                 HALVO_FIELD(MissionTournamentModel, "MissionTournamentModel"),
                 HALVO_FIELD(MissionRewardModel, "MissionRewardModel"),
                 HALVO_FIELD(PlayerHelperChargeCount, "PlayerHelperChargeCount"))
};

} // namespace Game
