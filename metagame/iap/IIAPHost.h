#pragma once

#include "data/root/BillingFacade.h"

#include "platform/engine/Task.h"
#include "services/analytics/IAnalyticsFacade.h"

namespace Metagame::IAP {

// What the product-list and purchase requests reach: the connectivity check and the store facade of the global
// data root, and the analytics facade. IAPUtils uses the running game's unless given others.
class IIAPHost {
public:
    virtual ~IIAPHost() = default;
    virtual Engine::Task<bool> CheckInternet() = 0;
    virtual Data::BillingFacade& billing() = 0;
    virtual Halvo::Analytics::IAnalyticsFacade& analytics() = 0;
};

} // namespace Metagame::IAP
