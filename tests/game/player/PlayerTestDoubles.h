#pragma once

#include "core/adapters/SoundManager.h"
#include "game/player/IGameController.h"
#include "game/player/IPlayerBody.h"
#include "game/player/IPlayerStatistics.h"
#include "game/player/Player.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/utilites/statemachine/State.h"
#include "platform/engine/Component.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Player::Testing {

// The scene's sound manager, recording what it was asked to play.
class SoundManagerDouble : public Engine::Component, public Sound::SoundManager {
public:
    SoundManagerDouble() { SetInstance(this); }
    Engine::Audio::AudioSource* PlaySound(Engine::Vector3, const Sound::SoundModel* soundModel, bool) override {
        played.push_back(soundModel);
        return nullptr;
    }
    void Release(Engine::Audio::AudioSource*) override {}

    std::vector<const Sound::SoundModel*> played;
};

class BattleInfoViewDouble : public IPlayerBattleInfoView {
public:
    void UpdateRollBar(float fraction, bool notEnough) override { rollBar.emplace_back(fraction, notEnough); }
    void UpdateHealthBar(float fraction) override { healthBar.push_back(fraction); }

    std::vector<std::pair<float, bool>> rollBar;
    std::vector<float> healthBar;
};

class GUIControllerDouble : public IGUIController {
public:
    void Init(const PlayerInputActions& bound) override {
        ++inits;
        actions = bound;
    }
    Runtime::Delegate<void(const UI::Elements::CooldownHealRefresher&)> GetRefreshHealButtonAction() override {
        return [this](const UI::Elements::CooldownHealRefresher& refresher) { healButton.push_back(refresher); };
    }
    Runtime::Delegate<void(bool)> GetRefreshSwitchAutoAttack() override { return {}; }
    void RegisterSpecialPlayerProfileAction(ISpecialPlayerProfileActionRegisterator* registerator) override {
        if (registerator)
            registerator->GetSpecialPlayerProfileActionRegistrator()(
                [this](ISpecialPlayerProfileInfo*) { ++profilesShown; });
    }
    void RefreshActionButton(UI::TypeUpButton typeUpButton) override { actionButton.push_back(typeUpButton); }
    void SetActivePlayerControls(bool enable) override {
        calls.push_back(std::string("controls ") + (enable ? "on" : "off"));
    }
    void EnableInput(bool, UI::JoystickBlockType blockType) override {
        calls.push_back("input " + Runtime::EnumName(blockType));
    }
    void EnableVisualHUD(bool enable) override { calls.push_back(std::string("hud ") + (enable ? "on" : "off")); }
    IPlayerBattleInfoView* GetPlayerBattleInfoView() override { return &battleInfo; }
    Engine::UI::EventTrigger* GetMoveTrigger() override { return moveTrigger; }
    Engine::UI::EventTrigger* GetActionTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetSuperAttackTrigger() override { return nullptr; }
    Engine::UI::EventTrigger* GetHealTrigger() override { return nullptr; }
    // Consumables.
    UI::Elements::RefreshBombButtonAction GetRefreshBombButtonAction() override {
        return [this](UI::Elements::RefreshType type, const UI::Elements::BombButtonRecord& record) {
            bombButton.emplace_back(type, record);
        };
    }
    void SetInfoHealButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> icon) override {
        healIcons.push_back(std::move(icon));
    }
    void SetBombInfoButton(std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader> icon) override {
        bombIcons.push_back(std::move(icon));
    }
    std::vector<std::pair<UI::Elements::RefreshType, UI::Elements::BombButtonRecord>> bombButton;
    std::vector<std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>> healIcons;
    std::vector<std::shared_ptr<Assets::Sources::Game::Utilites::ISpriteLoader>> bombIcons;

    // Death and resurrection: each offer as it came.
    struct ResurrectOffer {
        std::int32_t price = 0;
        std::int32_t money = 0;
        Assets::Sources::Game::Utilites::MissionFailViewInfo items;
        Runtime::Delegate<void()> resurrect;
        Runtime::Delegate<void(Game::NavigationMapType)> changeScene;
    };
    void ShowResurrectWindow(std::int32_t price, std::int32_t money,
                             Assets::Sources::Game::Utilites::MissionFailViewInfo items,
                             Runtime::Delegate<void()> resurrect,
                             Runtime::Delegate<void(Game::NavigationMapType)> changeScene) override {
        resurrectOffers.push_back({price, money, std::move(items), std::move(resurrect), std::move(changeScene)});
    }
    std::vector<ResurrectOffer> resurrectOffers;

    // The HUD's controls as the player works them: the move stick and the action button.
    void Stick(float x, float y) {
        Engine::UI::AxisEventData data;
        data.moveVector = {x, y};
        actions.move(data);
    }
    void Press() { actions.playerAction(true); }

    int inits = 0;
    int profilesShown = 0;
    PlayerInputActions actions;
    std::vector<UI::Elements::CooldownHealRefresher> healButton;
    std::vector<UI::TypeUpButton> actionButton;
    std::vector<std::string> calls;
    BattleInfoViewDouble battleInfo;
    Engine::UI::EventTrigger* moveTrigger = nullptr;
};

class InventoryDouble : public IPlayerInventory {
public:
    Metagame::MetagameTablesData::InventoryItems::InventoryItem*
    GetItemByCurrencyType(Metagame::CurrencyType currencyType) override {
        return currencyType == Metagame::CurrencyType::Emerald ? emeralds.get() : nullptr;
    }
    // Consumables and equipment: what the test equips.
    std::vector<Metagame::Inventory::EquipedInfo> GetEquipedItems(Metagame::HeroType) override { return equiped; }
    void RemoveItem(Metagame::MetagameTablesData::InventoryItems::InventoryItem* entry, std::int32_t count,
                    Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason reason) override {
        entry->Add(-count);
        removals.push_back("remove " + std::to_string(count) + " " + Runtime::EnumName(reason));
    }
    std::vector<std::string> removals;
    std::unique_ptr<Metagame::MetagameTablesData::InventoryItems::InventoryItem> emeralds;
    std::vector<Metagame::Inventory::EquipedInfo> equiped;
};

class GameControllerDouble : public IGameController {
public:
    const Metagame::MetagameTablesData::MetagameData* metagameData() const override { return data.get(); }
    IGUIController* guiController() override { return &gui; }
    IPlayerInventory* inventory() override { return inventoryDouble.get(); }
    const Engine::Template* playerTemplate() const override { return heroTemplate; }
    PlayerSettingsModel* playerSettings() override { return settings; }
    Engine::Render::Camera* camera() override { return missionCamera; }
    bool EnableBombAmmingAction(bool enable, BombUseAction) override {
        calls.push_back(std::string("aim ") + (enable ? "on" : "off"));
        return true;
    }
    void ChangeAdaptiveModifier(bool win, std::int32_t usedHealCount) override {
        calls.push_back("adaptive " + std::to_string(win) + " " + std::to_string(usedHealCount));
    }
    void SendMissionCompleteToAnalytics(Data::MissionCompleteType type) override {
        calls.push_back("complete " + Runtime::EnumName(type));
    }
    void ChangeScene(Game::NavigationMapType type) override { calls.push_back("scene " + Runtime::EnumName(type)); }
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
    bool CheckShowSubscriptionRecomendation(Game::Statistics::RecomendationType type) override {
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
    PlayerSettingsModel* settings = nullptr;
    Engine::Render::Camera* missionCamera = nullptr;
    std::vector<std::string> calls;
};

class StatisticsDouble : public IPlayerStatistics {
public:
    std::int32_t& PickRollCount() override { return pickRoll; }
    std::int32_t& UseRollCount() override { return useRoll; }
    std::int32_t& UseHealCount() override { return useHeal; }
    bool& UseAutoAttack() override { return useAutoAttack; }
    std::int32_t& UseSuperAttackCount() override { return useSuperAttack; }
    float& EnemyDamage() override { return enemyDamage; }
    float& TrapDamage() override { return trapDamage; }
    float& FallDamage() override { return fallDamage; }
    float& HelperDamage() override { return helperDamage; }
    std::int32_t& UseReviveCount() override { return useRevive; }
    std::int32_t& UseBombCount() override { return useBomb; }
    bool& RevertItems() override { return revertItems; }
    float enemyDamage = 0.0f;
    float trapDamage = 0.0f;
    float fallDamage = 0.0f;
    float helperDamage = 0.0f;
    std::int32_t useRevive = 0;
    std::int32_t useBomb = 0;
    bool revertItems = false;
    // Consumables.
    std::int32_t& UsePlayerHelperCount() override { return usePlayerHelper; }
    std::int32_t usePlayerHelper = 0;
    std::int32_t pickRoll = 0;
    bool useAutoAttack = false;
    std::int32_t useSuperAttack = 0;
    std::int32_t useRoll = 0;
    std::int32_t useHeal = 0;
};

// The hero's body with scripted roll and attack sensors and a scripted auto-attack answer.
class BodyDouble : public Engine::Component, public IPlayerBody {
public:
    AttackType CheckAutoAttack() override { return autoAttack; }
    Engine::Physics2D::Collider2D* GetRollTarget(bool leftSide) override {
        return leftSide ? rollTargetLeft : rollTargetRight;
    }
    void FlyMove(Engine::Vector2 axis) override { flyMoves.push_back(axis); }
    void AddUpdateAction(Runtime::Delegate<void()> action) override { updateActions.push_back(std::move(action)); }
    void IgnoreEnemiesCollision(bool) override {}
    Engine::Vector2 GetHangPoint() override { return {}; }
    void ClearLastHangPoint() override {}
    Engine::Vector3 GetBeamPosition() override { return {}; }
    int RightWallCount() override { return 0; }
    void AddParentObject(Engine::Transform*) override {}
    void RemoveParentObject(Engine::Transform*) override {}
    void Attach(AttachType) override {}
    void Detach() override {}
    Engine::Terrain::TerrainPath* GetBeamPath() override { return nullptr; }
    void SetBeamPath(Engine::Terrain::TerrainPath*) override {}
    ColliderList& GetTargets() override { return targets; }
    ColliderList& GetRunTargets() override { return runTargets; }
    void SetScaleCollider(float scale) override { colliderScales.push_back(scale); }

    AttackType autoAttack = AttackType::NoAttack;
    ColliderList targets;
    ColliderList runTargets;
    Engine::Physics2D::Collider2D* rollTargetLeft = nullptr;
    Engine::Physics2D::Collider2D* rollTargetRight = nullptr;
    std::vector<Runtime::Delegate<void()>> updateActions;
    std::vector<Engine::Vector2> flyMoves;
    std::vector<float> colliderScales;
};

// One state that records each step of the machine with the request flags it saw. Parked in the hero's machine, it
// keeps the real states out of a test of the hero's input.
class RecordingState : public Utilites::StateMachine::State<Player> {
public:
    RecordingState(Player& player, std::vector<std::string>& steps)
        : State(player)
        , _steps(steps) {}
    void Update() override {
        const Player& p = context();
        _steps.push_back(std::string(p.TryJump ? "jump" : "") + (p.TryUse ? "use" : "") + (p.TryRoll ? "roll" : "") +
                         (p.JumpOff ? "+off" : ""));
    }

private:
    std::vector<std::string>& _steps;
};

// Parks the hero's machine, built by Init, in a recording state that it never leaves; the state Init started in is
// left as a transition would leave it.
inline void ParkStateMachine(Player& player, std::vector<std::string>& steps) {
    Utilites::StateMachine::StateMachine& machine = *player.stateMachine();
    machine.currentState()->Exit();
    machine.InitCurrentState(machine.In(std::make_unique<RecordingState>(player, steps)));
}

} // namespace Game::Player::Testing
