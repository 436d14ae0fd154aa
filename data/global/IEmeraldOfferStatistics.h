#pragma once

#include "data/models/CurrencyType.h"

#include <cstdint>
#include <string>

namespace Game::Statistics {

// The emerald offer made after one story mission's win, as the win step asks it; the global data root holds it.
class IEmeraldOfferStatistics {
public:
    virtual ~IEmeraldOfferStatistics() = default;
    virtual void SetCanWatch(bool can) = 0;
    virtual bool CanWatch() const = 0;
    virtual void EmeraldOfferRecived() = 0;
    virtual Metagame::CurrencyType GetCurrencyType() const = 0;
    virtual std::int32_t GetCount() const = 0;
    virtual const std::string& GetMissionId() const = 0;
};

} // namespace Game::Statistics
