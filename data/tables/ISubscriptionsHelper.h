#pragma once

#include "data/tables/GameBuffType.h"

namespace Data {

// Whether a perk granted by a bought subscription is active today.
class ISubscriptionsHelper {
public:
    virtual ~ISubscriptionsHelper() = default;

    virtual bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const = 0;
};

} // namespace Data
