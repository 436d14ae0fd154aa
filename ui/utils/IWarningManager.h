#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Utils {

enum class WarningType : std::int32_t { NoEnergy = 0, NoEnemy = 1, NoSuperAttack = 2 };

HALVO_ENUM(WarningType, NoEnergy, NoEnemy, NoSuperAttack)

// The battle's warning display: shows the view of one warning and fades out every other open one. The battle
// presentation's WarningManager implements it.
class IWarningManager {
public:
    virtual ~IWarningManager() = default;
    virtual void ShowWarning(WarningType type) = 0;
};

} // namespace UI::Utils
