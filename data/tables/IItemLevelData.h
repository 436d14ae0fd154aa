#pragma once

#include <cstdint>

namespace Metagame::MetagameTablesData::PlayerHelpers {

// The level of a helper or ability row and the top level of its run, both filled at start-up.
class IItemLevelData {
public:
    virtual ~IItemLevelData() = default;

    virtual std::int32_t Level() const = 0;
    virtual void SetLevel(std::int32_t level) = 0;
    virtual std::int32_t MaxLevel() const = 0;
    virtual void SetMaxLevel(std::int32_t maxLevel) = 0;
};

} // namespace Metagame::MetagameTablesData::PlayerHelpers
