#pragma once

#include "data/tables/PlayerHelperAbilityData.h"
#include "game/buffs/BuffEffectsSettings.h"
#include "game/buffs/IBuffHelper.h"
#include "game/units/IEnemyController.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"
#include "tests/common/battle/OneStateController.h"
#include "ui/utils/IActivatorHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Buffs::Testing {

// The mission controller's side of the abilities: the effect settings the test gives (none by default), no HUD
// layer.
class BuffHelperDouble : public IBuffHelper {
public:
    BuffEffectsSettings* GetBuffEffectSettings() override { return settings; }
    Metagame::HeroType GetHeroType() override { return Metagame::HeroType::Alesha; }
    Engine::Transform* GetScreenEffectTransform() override { return nullptr; }
    void RegisterEnemyAction(RegistorEnemyAction registorEnemyAction) override {
        enemyAction = std::move(registorEnemyAction);
    }
    BuffEffectsSettings* settings = nullptr;
    RegistorEnemyAction enemyAction;
};

// The helper button: what the abilities asked of it.
class ActivatorDouble : public UI::Utils::IActivatorHelper {
public:
    void Activate(UI::Utils::PlayerHelperViewState state) override { activated.push_back(state); }
    void CancelActivate(UI::Utils::CooldownActivatorCancelType type) override { cancelled.push_back(type); }
    void SetApplyAction(std::function<void()>) override {}
    void SetState() override {}
    std::vector<UI::Utils::PlayerHelperViewState> activated;
    std::vector<UI::Utils::CooldownActivatorCancelType> cancelled;
};

// The enemy a health change names as its cause.
class EnemyDouble : public Engine::Component, public Units::IEnemyController {};

inline Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData
AbilityRow(Metagame::MetagameTablesData::PlayerHelpers::BuffType type, std::string params) {
    Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData row;
    row.SetBuffType(type);
    row.SetParams(std::move(params));
    return row;
}

// Every trigger the effects use, pending until reset (no transitions take them).
inline std::shared_ptr<const Engine::AnimatorController> TriggerController() {
    std::vector<Engine::AnimatorControllerParameter> triggers;
    for (const char* name : {"Start", "End", "Finish", "Hit_left", "Hit_right", "Hit", "Fade", "Explode"})
        triggers.push_back({name, Engine::AnimatorControllerParameterType::Trigger});
    return Halvo::Testing::OneStateController(std::move(triggers));
}

} // namespace Game::Buffs::Testing
