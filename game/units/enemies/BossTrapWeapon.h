#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Record.h"
#include "platform/tween/Handle.h"

#include <memory>

namespace Game::Units::Enemies::BossAttack {

// One ground trap a boss raises: a warning marker fades in, and after _startDamageTime seconds the trap shows and
// its weapon pulses on and off every _rateTime / 2 seconds until stopped. The two waits are made once and reused,
// so a pulse allocates nothing. Times count game time.
class BossTrapWeapon : public Engine::Component {
public:
    // Weapon off with the given hit; marker and view transparent at once.
    void Init(std::shared_ptr<Units::ChangeHPInfo> changeHPInfo);
    // Starts the damage routine, unless the trap was destroyed from outside.
    void StartDamaging();
    // Once a routine was ever started: weapon off, the routine stopped, marker and view faded out.
    void StopDamaging();
    // Scene events: the trap destroyed (stops and starts no more) or repaired from outside.
    void DestroyOutside();
    void RepairOutside() { _canCreate = true; }

    bool canCreate() const { return _canCreate; }

    HALVO_FIELDS(BossTrapWeapon, HALVO_FIELD(_weapon, "_weapon"), HALVO_FIELD(_rateTime, "_rateTime"),
                 HALVO_FIELD(_startDamageTime, "_startDamageTime"), HALVO_FIELD(_switchTime, "_switchTime"),
                 HALVO_FIELD(_marker, "_marker"), HALVO_FIELD(_view, "_view"), HALVO_FIELD(_effect, "_effect"))

protected:
    void Awake() override;

private:
    Engine::Routine Damage();
    void SetWeapon(bool enable);
    // Fades the renderer, ending the fade it had running.
    void Fade(const Engine::ObjectRef<Engine::Render::SpriteRenderer>& renderer, Engine::Tween::Handle& fade,
              float alpha);

    Engine::ObjectRef<Weapons::WeaponDamager> _weapon;
    float _rateTime = 0.5f;
    float _startDamageTime = 3.0f;
    float _switchTime = 0.3f;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _marker;
    Engine::ObjectRef<Engine::Render::SpriteRenderer> _view;
    Engine::ObjectRef<Engine::Render::ParticleSystem> _effect;
    Engine::Coroutine _routine;
    bool _routineStarted = false;
    Engine::WaitForSeconds _waiterRateTime{0.25};
    Engine::WaitForSeconds _waiterStartDamageTime{3.0};
    bool _canCreate = true;
    Engine::Tween::Handle _markerFade;
    Engine::Tween::Handle _viewFade;
};

} // namespace Game::Units::Enemies::BossAttack
