#pragma once

#include "data/global/IEmeraldOfferStatistics.h"
#include "data/models/Price.h"
#include "platform/engine/DataAsset.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <string>

namespace Game::Statistics {

// The currency offered as the win window's bonus after one story mission. The global data root holds the one
// instance; its two flags live in memory only.
class EmeraldOfferStatistics : public Engine::DataAsset, public IEmeraldOfferStatistics {
public:
    // The story mission after whose win the offer is made.
    std::string _missionId;
    Metagame::PriceCurrency _currency;

    HALVO_FIELDS(EmeraldOfferStatistics, HALVO_FIELD(_missionId, "_missionId"), HALVO_FIELD(_currency, "_currency"))

    void SetCanWatch(bool can) override { _canWatch = can; }
    bool CanWatch() const override { return _canWatch; }
    bool CheckEmeraldOffer() const { return _isWatched; }
    void EmeraldOfferRecived() override {
        _canWatch = false;
        _isWatched = true;
    }
    Metagame::CurrencyType GetCurrencyType() const override { return _currency.GetCurrencyType(); }
    std::int32_t GetCount() const override { return _currency.Count(); }
    const std::string& GetMissionId() const override { return _missionId; }

private:
    bool _canWatch = false;
    bool _isWatched = false;
};

} // namespace Game::Statistics
