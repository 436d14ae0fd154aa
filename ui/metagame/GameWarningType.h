#pragma once

#include "platform/runtime/Enum.h"

#include <cstdint>

namespace UI::Metagame::Windows::MainWindow {

// The warnings shown before an action; each has its texts in the warning popup's settings.
enum class GameWarningType : std::int32_t {
    NotEquipBestWeapon = 0,
    NotEquipBestArmor = 1,
    NotEquipBestShoulders = 2,
    NotEnoughtPower = 3,
};

HALVO_ENUM(GameWarningType, NotEquipBestWeapon, NotEquipBestArmor, NotEquipBestShoulders, NotEnoughtPower)

} // namespace UI::Metagame::Windows::MainWindow
