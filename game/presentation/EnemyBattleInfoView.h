#pragma once

#include "game/presentation/IEnemyBattleInfoView.h"
#include "game/shared/EnemyAttackStateInfo.h"
#include "game/units/DebuffInfo.h"

#include "platform/engine/Color.h"
#include "platform/engine/ColorJson.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <memory>
#include <vector>

namespace UI {

// How the buff slot shows one debuff.
struct DebuffViewSettings {
    Game::Units::DebuffType DebuffType = Game::Units::DebuffType::None;
    std::shared_ptr<const Engine::Render::Sprite> Sprite;
    Engine::Color Color = Engine::Color::white();

    HALVO_FIELDS(DebuffViewSettings, HALVO_FIELD(DebuffType, "DebuffType"), HALVO_FIELD(Sprite, "Sprite"),
                 HALVO_FIELD(Color, "Color"))
};

// The state image's sprite for one attack state.
struct EnemyStateSettings {
    Game::Units::Enemies::EnemyAttackState EnemyState = Game::Units::Enemies::EnemyAttackState::Default;
    std::shared_ptr<const Engine::Render::Sprite> Sprite;

    HALVO_FIELDS(EnemyStateSettings, HALVO_FIELD(EnemyState, "EnemyState"), HALVO_FIELD(Sprite, "Sprite"))
};

// The pooled widget that follows an ordinary enemy: its health bar under it, the anger bar above it (lit and
// enlarged once full), the helper-charge mark, the debuff slot, the attack state and, while a bomb is aimed, the
// marker whose tap throws it at the enemy. Bound enemies push health, debuff and attack-state changes; the bars
// follow the enemy's anchors each frame after all updates.
class EnemyBattleInfoView : public Engine::Component, public IEnemyBattleInfoView {
public:
    void SetHealthController(Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) override;
    bool HasHealthController(const Game::Units::Enemies::IEnemyProfileInfo* enemyProfileInfo) const override {
        return _enemyProfileInfo == enemyProfileInfo;
    }
    Game::Units::Enemies::IEnemyProfileInfo* GetEnemyProfileInfo() const override { return _enemyProfileInfo; }
    void EnableBombAiming(bool enable, UseBombAction useAction) override;
    void OnUseBomb() override;

    HALVO_FIELDS(EnemyBattleInfoView, HALVO_FIELD(_healthSlider, "_healthSlider"),
                 HALVO_FIELD(_baseWidgetAlarm, "_baseWidgetAlarm"), HALVO_FIELD(_angerSlider, "_angerSlider"),
                 HALVO_FIELD(_alarmImages, "_alarmImages"), HALVO_FIELD(_koefFillAlarm, "_koefFillAlarm"),
                 HALVO_FIELD(_scaleFillAlarm, "_scaleFillAlarm"), HALVO_FIELD(_bombAim, "_bombAim"),
                 HALVO_FIELD(_playerHelperChargeEffect, "_playerHelperChargeEffect"),
                 HALVO_FIELD(_buffSlot, "_buffSlot"), HALVO_FIELD(_debuffViewSettings, "_debuffViewSettings"),
                 HALVO_FIELD(_enemyStateImage, "_enemyStateImage"),
                 HALVO_FIELD(_enemyStateSettings, "_enemyStateSettings"), HALVO_FIELD(_camera, "_camera"))

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateHealthBar(Engine::Vector3 pos, Engine::Vector3 dir, const Game::Units::ChangeHPInfo& damageInfo);
    void UpdateDebuff(const Game::Units::DebuffInfo& info);
    void UpdateAttackState(const Game::Units::Enemies::EnemyAttackStateInfo& info);
    void RefreshHealth();
    void UpdateAnger();
    void Unbind();

    Engine::ObjectRef<Engine::UI::Slider> _healthSlider;
    Engine::ObjectRef<Engine::Transform> _baseWidgetAlarm;
    Engine::ObjectRef<Engine::UI::Image> _angerSlider;
    std::vector<Engine::ObjectRef<Engine::UI::Image>> _alarmImages;
    float _koefFillAlarm = 1.0f;
    float _scaleFillAlarm = 1.05f;
    Game::Units::Enemies::IEnemyProfileInfo* _enemyProfileInfo = nullptr;
    Engine::ObjectRef<Engine::UI::Button> _bombAim;
    Engine::ObjectRef<Engine::Transform> _playerHelperChargeEffect;
    Engine::ObjectRef<Engine::UI::Image> _buffSlot;
    std::vector<DebuffViewSettings> _debuffViewSettings;
    Engine::ObjectRef<Engine::UI::Image> _enemyStateImage;
    std::vector<EnemyStateSettings> _enemyStateSettings;
    bool _bombAmming = false;
    UseBombAction _useBombAction;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
};

} // namespace UI
