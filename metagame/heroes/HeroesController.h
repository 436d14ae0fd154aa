#pragma once

#include "metagame/core/IHeroesController.h"

#include "ui/metagame/MetaGameUIEvents.h"

#include <cstdint>
#include <memory>

namespace Metagame {
class GameProgressModel;
}
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Heroes {

// Which of the heroes the hero screen shows, and that hero's figures pushed to the view. Everything it is given
// outlives it or its Dispose.
class HeroesController final : public IHeroesController {
public:
    // Hands the view its actions once, then shows the first hero.
    HeroesController(const MetagameTablesData::MetagameData& metagameData, const Inventory::Inventory& inventory,
                     const GameProgressModel& gameProgressModel, UI::Metagame::InitHeroInfoEvent& initEvent,
                     UI::Metagame::RefreshHeroInfoEvent& fillEvent);
    ~HeroesController() override;
    HeroesController(const HeroesController&) = delete;
    HeroesController& operator=(const HeroesController&) = delete;

    // Steps by `dir` heroes, wrapping around at both ends.
    void ChangeHero(int dir);
    void SetSelectedHero(int heroIndex) override;
    int GetSelectedHero() const { return _heroIndex; }
    // The power the hero's next story mission asks for; 0 before any is finished and when none is left.
    std::int32_t GetRequirementPower(int hero) const;
    void Dispose() override;

private:
    void SetHero(int transitionDirection);

    const MetagameTablesData::MetagameData* _metagameData;
    const Inventory::Inventory* _inventory;
    const GameProgressModel* _gameProgressModel;
    UI::Metagame::RefreshHeroInfoEvent* _fillEvent;
    int _heroIndex = 0;
    // The view's actions hold it weakly: they do nothing once the controller is gone.
    std::shared_ptr<HeroesController*> _self;
};

} // namespace Metagame::Heroes
