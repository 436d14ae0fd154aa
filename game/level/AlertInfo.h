#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Vector.h"

#include <string>

namespace Game::Level {

// What a level object gives the HUD for an on-screen alert that follows it. Implemented by the capture sphere
// (RewardObject), which raises one while an enemy stands near it.
class AlertInfo {
public:
    virtual ~AlertInfo() = default;
    virtual Engine::Vector3 GetAlertPosition() const = 0;
    // A localisation term.
    virtual std::string GetAlertText() const = 0;
    virtual Engine::Color GetAlertColor() const = 0;
};

} // namespace Game::Level
