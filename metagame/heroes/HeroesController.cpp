/*
 * Keeps one index into the hero table and turns each change of it into a HeroInfo sent through the
 * fill event. Stepping and direct selection both end in SetHero, which joins the table row with
 * the parameters of the worn equipment and the power the story asks for. The view talks back
 * through two callbacks handed over during construction, before the first hero is shown. After
 * Dispose the pointers are null and further calls show nothing.
 */
#include "metagame/heroes/HeroesController.h"

#include "metagame/heroes/HeroInfo.h"
#include "metagame/heroes/InitHeroInfo.h"

#include "data/inventory/EquipParam.h"
#include "data/inventory/Inventory.h"
#include "data/models/GameProgressModel.h"
#include "data/tables/MetagameData.h"

#include <cmath>
#include <vector>

namespace Metagame::Heroes {

using MetagameTablesData::InventoryItems::HeroParamType;

HeroesController::HeroesController(const MetagameTablesData::MetagameData& metagameData,
                                   const Inventory::Inventory& inventory, const GameProgressModel& gameProgressModel,
                                   UI::Metagame::InitHeroInfoEvent& initEvent,
                                   UI::Metagame::RefreshHeroInfoEvent& fillEvent)
    : _metagameData(&metagameData)
    , _inventory(&inventory)
    , _gameProgressModel(&gameProgressModel)
    , _fillEvent(&fillEvent)
    , _self(std::make_shared<HeroesController*>(this)) {
    // Dispose leaves _self in place, so until destruction the lock still succeeds and the null
    // checks in ChangeHero and SetHero are what stop a late call.
    std::weak_ptr<HeroesController*> self = _self;
    initEvent.Invoke(std::make_shared<InitHeroInfo>(
        [self](int dir) {
            if (const auto controller = self.lock())
                (*controller)->ChangeHero(dir);
        },
        [self](int heroIndex) {
            if (const auto controller = self.lock())
                (*controller)->SetSelectedHero(heroIndex);
        }));
    // A step of zero keeps index 0 and sends the first figures without a transition.
    ChangeHero(0);
}

HeroesController::~HeroesController() = default;

void HeroesController::ChangeHero(int dir) {
    if (_metagameData == nullptr || _metagameData->Heroes.empty())
        return;
    const int count = static_cast<int>(_metagameData->Heroes.size());
    _heroIndex += dir;
    // A step past one end lands on the opposite end, not on a remainder: with 5 heroes, 4 plus 1
    // gives 0, 0 minus 1 gives 4, and 3 plus 3 also gives 0.
    if (_heroIndex >= count)
        _heroIndex = 0;
    else if (_heroIndex < 0)
        _heroIndex = count - 1;
    SetHero(dir);
}

void HeroesController::SetSelectedHero(int heroIndex) {
    _heroIndex = heroIndex;
    SetHero(0);
}

void HeroesController::SetHero(int transitionDirection) {
    if (_metagameData == nullptr || _inventory == nullptr || _fillEvent == nullptr)
        return;
    const auto& heroes = _metagameData->Heroes;
    // An index from outside that names no hero shows nothing rather than reading past the table.
    if (_heroIndex < 0 || _heroIndex >= static_cast<int>(heroes.size()))
        return;
    std::vector<Inventory::EquipParam> params{Inventory::EquipParam(HeroParamType::Health),
                                              Inventory::EquipParam(HeroParamType::Damage),
                                              Inventory::EquipParam(HeroParamType::CritDamage)};
    // The table index is the hero type: the table lists the heroes in type order.
    _inventory->GetEquipedParams(static_cast<HeroType>(_heroIndex), params);
    // Read by position, so these indices must follow the order in which params was filled above.
    const Inventory::EquipParam& health = params[0];
    const Inventory::EquipParam& damage = params[1];
    const Inventory::EquipParam& crit = params[2];

    const auto& row = heroes[static_cast<std::size_t>(_heroIndex)];
    auto info = std::make_shared<HeroInfo>();
    info->Name = row.Name();
    info->Health = static_cast<std::int32_t>(row.HealPoint() + health.Value);
    // Single precision throughout, as the battle computes its hits.
    const float hit = row.BaseDamage() + damage.Value;
    // Adds half the spread to the hit: base 90 plus 10 from equipment is 100, and a spread of 20
    // percent gives 100 + 100 * 20 / 100 * 0.5 = 110.
    info->Damage = static_cast<std::int32_t>(std::floor(hit + hit * row.PercentSpread() / 100.0f * 0.5f));
    info->SuperDamage = static_cast<std::int32_t>(row.SuperAttackDamage() + crit.Value);
    info->Power = static_cast<std::int32_t>(row.Power() + health.Power + damage.Power + crit.Power);
    info->HeroType = row.GetHeroType();
    info->RequirementPower = GetRequirementPower(_heroIndex);
    info->TransitionDirection = transitionDirection;
    _fillEvent->Invoke(info);
}

std::int32_t HeroesController::GetRequirementPower(int hero) const {
    if (_metagameData == nullptr || _gameProgressModel == nullptr)
        return 0;
    const std::size_t finished = _gameProgressModel->StorylineFinishedMissions.size();
    const auto& missions = _metagameData->StorylineMissions;
    if (finished == 0 || missions.empty())
        return 0;
    // Missions are finished in table order, so the next one of the hero lies at or after the count finished.
    const std::size_t start = missions.size() < finished ? missions.size() - 1 : finished;
    // With 3 missions finished the search begins at index 3, the fourth row. A count equal to the
    // table size starts past the end, so the loop is skipped and the result is 0; a larger count
    // looks at the last row only.
    for (std::size_t index = start; index < missions.size(); ++index) {
        if (missions[index].Hero() == static_cast<HeroType>(hero))
            return missions[index].PowerRequirement();
    }
    return 0;
}

void HeroesController::Dispose() {
    _metagameData = nullptr;
    _inventory = nullptr;
    _gameProgressModel = nullptr;
    _fillEvent = nullptr;
}

} // namespace Metagame::Heroes
