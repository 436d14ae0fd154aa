#include "game/level/traps/KapkanTrap.h"

#include "game/units/IDamageReceiver.h"

namespace Game::Traps {

KapkanTrap::KapkanTrap()
    : _damageInfo(std::make_shared<Units::ChangeHPInfo>()) {}

void KapkanTrap::Awake() {
    AddCullingMarker();
    if (!_damageInfo)
        _damageInfo = std::make_shared<Units::ChangeHPInfo>();
    _collider = GetComponent<Engine::Physics2D::Collider2D>();
}

void KapkanTrap::SetInfo(TrapInfo trapInfo) {
    _damageInfo->ReasonChange = Units::ReasonChangeHP::Trap;
    _damageInfo->TypeChangeHP = Units::TypeChangeHP::Decrease;
    _damageInfo->ChangeHP = trapInfo.Damage;
}

void KapkanTrap::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    if (_closed)
        return;
    Units::IDamageReceiver* receiver = Units::FindDamageReceiver(other);
    if (!receiver || !receiver->IsValidate(&other))
        return;
    _closed = true;
    receiver->ReciveChangerHP(*_damageInfo, nullptr);
    PlayOnTrack(_skeletonAnimation.Get(), _closeAnimation, false);
    _closeEvent.Invoke();
    StartCoroutine(DisableColliderAfterStep());
}

Engine::Routine KapkanTrap::DisableColliderAfterStep() {
    co_await Engine::WaitForFixedUpdate{};
    if (auto* collider = _collider.Get())
        collider->SetEnabled(false);
}

} // namespace Game::Traps
