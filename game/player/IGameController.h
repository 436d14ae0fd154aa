#pragma once

#include "data/global/RecomendationType.h"
#include "data/models/HeroType.h"
#include "data/tables/GameBuffType.h"
#include "game/player/IPlayerInventory.h"
#include "game/shared/IGUIController.h"
#include "game/shared/MissionCompleteType.h"
#include "game/shared/NavigationMapType.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Delegate.h"

#include <cstdint>

namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Game::Player {

class PlayerSettingsModel;

// What the hero and its spawn point use of the mission controller GameController. Implemented by the mission
// flow's GameController, which owns the level's spawn point.
class IGameController {
public:
    using BombUseAction = Runtime::Delegate<void(Engine::Vector3)>;

    virtual ~IGameController() = default;

    // The configuration tables; none in a mission started without them.
    virtual const Metagame::MetagameTablesData::MetagameData* metagameData() const = 0;
    virtual IGUIController* guiController() = 0;
    // None when the mission runs without an inventory.
    virtual IPlayerInventory* inventory() = 0;
    // The hero template, and the hero's settings once the mission has chosen them (the spawn point waits).
    virtual const Engine::Template* playerTemplate() const = 0;
    virtual PlayerSettingsModel* playerSettings() = 0;
    // The mission camera, which the hero's camera follow moves; none in a mission without one.
    virtual Engine::Render::Camera* camera() = 0;

    // Turns the HUD's bomb aiming on or off; false when there is nothing to aim at.
    virtual bool EnableBombAmmingAction(bool enable, BombUseAction useAction) = 0;
    virtual void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) = 0;
    virtual void SendMissionCompleteToAnalytics(Data::MissionCompleteType missionCompleteType) = 0;
    virtual void ChangeScene(Game::NavigationMapType navigationMapType) = 0;
    // Keeps the auto-attack switch for later missions.
    virtual void SetAutoAttack(bool autoAttack) = 0;

    // What the fail window is told of the mission.
    virtual bool advertisingEnable() const = 0;
    virtual bool needShowInterstitialAds() const = 0;
    // The subscription recommendation is due; each call counts once.
    virtual bool CheckShowSubscriptionRecomendation(Game::Statistics::RecomendationType recomendationType) = 0;
    virtual bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType gameBuffType) const = 0;
    virtual bool IsTournamentMode() const = 0;

    // Consumables: the mission's hero, whose equipped potions and bombs the hero takes along.
    virtual Metagame::HeroType missionHeroType() const = 0;

    // Hero parameters: the auto-attack switch stored in the saved game progress.
    virtual bool GetAutoAttack() const = 0;
};

} // namespace Game::Player
