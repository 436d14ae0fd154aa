#pragma once

#include "game/presentation/IBossEnemyBattleInfoView.h"
#include "game/shared/IBossEnemyProfileInfo.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Slider.h"

namespace UI {

// The boss's panel: its name and health bar, faded in while a boss gives it its info and out when it gives none,
// and the marker over the boss's bomb target while a bomb is aimed.
class BossEnemyBattleInfoView : public Engine::Component, public IBossEnemyBattleInfoView {
public:
    void SetHealthController(Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) override;
    void EnableBombAiming(bool enable, UseBombAction useAction) override;
    void OnUseBomb() override;
    bool IsBombTargetValid() const override;

    HALVO_FIELDS(BossEnemyBattleInfoView, HALVO_FIELD(_name, "_name"), HALVO_FIELD(_healthSlider, "_healthSlider"),
                 HALVO_FIELD(_fadeTime, "_fadeTime"), HALVO_FIELD(_bombAim, "_bombAim"),
                 HALVO_FIELD(_camera, "_camera"))

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void UpdateHealthBar(float progress);
    Engine::UI::CanvasGroup& canvasGroup();
    Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo::ReceiveDamageAction healthAction();
    Runtime::Delegate<void()> useBombAction();

    Engine::ObjectRef<Engine::UI::LocalizedText> _name;
    Engine::ObjectRef<Engine::UI::Slider> _healthSlider;
    float _fadeTime = 0.3f;
    Engine::ObjectRef<Engine::UI::Button> _bombAim;
    bool _bombAmming = false;
    UseBombAction _useBombAction;
    Engine::ObjectRef<Engine::Render::Camera> _camera;
    Game::Units::Enemies::EntBoss::IBossEnemyProfileInfo* _enemyProfileInfo = nullptr;
    Engine::ObjectRef<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Tween::Handle _fade;
};

} // namespace UI
