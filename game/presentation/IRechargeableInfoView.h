#pragma once

#include "game/shared/IRechargeableInfo.h"

namespace UI {

// The hit and charge bars over a rechargeable trap as the HUD facade binds them. Implemented by
// RechargeableInfoView (battle info views, issue P3).
class IRechargeableInfoView {
public:
    virtual ~IRechargeableInfoView() = default;
    virtual void SetController(Game::Traps::IRechargeableInfo* info) = 0;
};

} // namespace UI
