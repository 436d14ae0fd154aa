#pragma once

#include <cstdint>
#include <string>

namespace Metagame::MetagameTablesData {

// A row that plays a level. The index into the table `Levels` is stored; the id is only held while rows are linked
// and turned into that index (-1 when no level row has it).
class ILevelData {
public:
    virtual ~ILevelData() = default;

    virtual std::int32_t LevelIndex() const = 0;
    virtual void SetLevelIndex(std::int32_t value) = 0;
    virtual const std::string& LevelID() const = 0;
    virtual void SetLevelID(std::string value) = 0;
};

// A row that gives a reward row, linked like ILevelData into an index into the table `Rewards`.
class IRewardData {
public:
    virtual ~IRewardData() = default;

    virtual std::int32_t RewardIndex() const = 0;
    virtual void SetRewardIndex(std::int32_t value) = 0;
    virtual const std::string& RewardID() const = 0;
    virtual void SetRewardID(std::string value) = 0;
};

// A mission row: storyline, raid and event missions.
class IMissionData : public ILevelData, public IRewardData {};

} // namespace Metagame::MetagameTablesData
