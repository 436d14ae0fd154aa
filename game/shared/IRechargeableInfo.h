#pragma once

#include "game/shared/ILevelObjectInfo.h"
#include "platform/engine/Vector.h"
#include "platform/runtime/Enum.h"

#include <cstdint>

namespace Game::Traps {

// The phase a rechargeable trap is in.
enum class RechareableActionType : std::int32_t {
    Unknown = 0,
    Hit = 1,
    Charge = 2,
    Wait = 3,
    ForwardCharge = 4,
    BackCharge = 5,
};
HALVO_ENUM(RechareableActionType, Unknown, Hit, Charge, Wait, ForwardCharge, BackCharge)

// A rechargeable trap (the chain axe) as its HUD bars read it. Implemented by Game::Traps::AxeDisableCollider.
class IRechargeableInfo : public ILevelObjectInfo {
public:
    virtual RechareableActionType GetRechareableActionType() = 0;
    // Seconds the phase lasts.
    virtual float GetActionDuration(RechareableActionType chainAxeActionType) = 0;
    virtual Engine::Vector3 GetPosition() = 0;
    virtual Engine::Quaternion GetRotation() = 0;
};

} // namespace Game::Traps
