#pragma once

#include "data/global/RecomendationType.h"
#include "data/models/HeroType.h"
#include "data/tables/GameBuffType.h"
#include "data/tables/MetagameData.h"
#include "game/player/IGameController.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/shared/MissionCompleteType.h"
#include "game/shared/NavigationMapType.h"
#include "platform/engine/Template.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Enum.h"
#include "tests/common/battle/GUIControllerDouble.h"
#include "tests/common/battle/InventoryDouble.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Halvo::Testing {

// The mission controller as the hero and its spawn point use it: what the test hands it (tables, inventory, hero
// template and settings, camera, the fail window's answers), the HUD facade double, and each request as a line
// of `calls` ("scene ToMap", "aim on", ...).
class GameControllerDouble : public ::Game::Player::IGameController {
public:
    const Metagame::MetagameTablesData::MetagameData* metagameData() const override { return data.get(); }
    ::Game::Player::IGUIController* guiController() override { return &gui; }
    ::Game::Player::IPlayerInventory* inventory() override { return inventoryDouble.get(); }
    const Engine::Template* playerTemplate() const override { return heroTemplate; }
    ::Game::Player::PlayerSettingsModel* playerSettings() override { return settings; }
    Engine::Render::Camera* camera() override { return missionCamera; }
    // Keeps the use action of the last aiming turned on; false there while `bombTargets` is off.
    bool EnableBombAmmingAction(bool enable, BombUseAction useAction) override {
        calls.push_back(std::string("aim ") + (enable ? "on" : "off"));
        if (enable)
            bombUseAction = std::move(useAction);
        return !enable || bombTargets;
    }
    void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) override {
        calls.push_back("adaptive " + std::to_string(win) + " " + std::to_string(usedHealCount));
    }
    void SendMissionCompleteToAnalytics(Data::MissionCompleteType type) override {
        calls.push_back("complete " + Runtime::EnumName(type));
    }
    void ChangeScene(::Game::NavigationMapType type) override { calls.push_back("scene " + Runtime::EnumName(type)); }
    void SetAutoAttack(bool autoAttack) override {
        calls.push_back(std::string("auto ") + (autoAttack ? "on" : "off"));
    }
    // Consumables.
    Metagame::HeroType missionHeroType() const override { return heroType; }
    Metagame::HeroType heroType = Metagame::HeroType::Alesha;
    // Hero parameters.
    bool GetAutoAttack() const override { return autoAttack; }
    bool autoAttack = false;

    // What the fail window is told.
    bool advertisingEnable() const override { return advertising; }
    bool needShowInterstitialAds() const override { return interstitial; }
    bool CheckShowSubscriptionRecomendation(::Game::Statistics::RecomendationType type) override {
        calls.push_back("recommendation " + Runtime::EnumName(type));
        return recommendation;
    }
    bool HasGameBuff(Metagame::MetagameTablesData::GameBuffType type) const override {
        return type == Metagame::MetagameTablesData::GameBuffType::StopAdvertising && noAdverts;
    }
    bool IsTournamentMode() const override { return tournament; }
    bool advertising = false;
    bool interstitial = false;
    bool recommendation = false;
    bool noAdverts = false;
    bool tournament = false;

    std::unique_ptr<Metagame::MetagameTablesData::MetagameData> data;
    GUIControllerDouble gui;
    std::unique_ptr<InventoryDouble> inventoryDouble;
    const Engine::Template* heroTemplate = nullptr;
    ::Game::Player::PlayerSettingsModel* settings = nullptr;
    Engine::Render::Camera* missionCamera = nullptr;
    std::vector<std::string> calls;
    // The HUD's answer to turning the bomb aiming on (false: no enemy on screen) and the pick's action it got.
    bool bombTargets = true;
    BombUseAction bombUseAction;
};

} // namespace Halvo::Testing
