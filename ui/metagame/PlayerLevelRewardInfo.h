#pragma once

#include <cstdint>
#include <functional>

namespace UI::Metagame::Windows::MainWindow {

// What the level-up reward window shows; CloseWindow tells the map-scene controller that the window is gone.
struct PlayerLevelRewardInfo {
    std::int32_t PrevLevel = 0;
    std::int32_t Level = 0;
    std::int32_t GrenadeBonus = 0;
    std::int32_t HerbageMetalBonus = 0;
    std::int32_t EmeraldsReward = 0;
    std::function<void()> CloseWindow;
};

} // namespace UI::Metagame::Windows::MainWindow
