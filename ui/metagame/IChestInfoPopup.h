#pragma once

#include <memory>

namespace Metagame {
class ChestFillingInfo;
} // namespace Metagame

namespace UI::Metagame {

// The pop-up listing what a chest may hold, as reward slots and windows fill and show it. Implemented by the
// chest info pop-up window; until it exists, tests stand in for it.
class IChestInfoPopup {
public:
    virtual ~IChestInfoPopup() = default;
    // Fills the pop-up without opening it.
    virtual void SetInfo(const std::shared_ptr<::Metagame::ChestFillingInfo>& info) = 0;
    virtual void OpenWithFade(float time) = 0;
};

// Whatever holds the chest pop-up of its screen (the map screen's UI controller, the battle's HUD facade); views
// ask the nearest one among their parents.
class IChestInfoProvider {
public:
    virtual ~IChestInfoProvider() = default;
    // None when the screen has no pop-up.
    virtual IChestInfoPopup* GetChestInfoPopup() = 0;
};

} // namespace UI::Metagame
