/*
 * Poisons a unit through one coroutine that hurts it every second. SetInfo and Ticks share
 * _debuffTime, which is both the time left and the sign that a poison runs: above zero, SetInfo
 * only swaps the numbers under the running coroutine; otherwise it reports the start and launches
 * a new one.
 */
#include "game/buffs/PoisonDebuff.h"

#include "game/units/HealthController.h"

namespace Game::Buffs {

using Units::DebuffInfo;
using Units::DebuffState;
using Units::DebuffType;

void PoisonDebuff::SetInfo(Units::HealthController& healthController, std::int32_t debuffDamage, float debuffTime) {
    // Read before the new time overwrites it, or every call would look like a refresh.
    const float running = _debuffTime;
    _healthController = &healthController;
    _debuffDamage = debuffDamage;
    _debuffTime = debuffTime;
    if (running > 0.0f)
        return;
    healthController.UpdateDebuff(DebuffInfo(DebuffState::Work, DebuffType::Poison));
    StopAllCoroutines();
    StartCoroutine(Ticks());
}

void PoisonDebuff::OnDisable() {
    // The ticks stop with the object; a later poisoning must start them again, not count as a running poison.
    if (_debuffTime <= 0.0f)
        return;
    _debuffTime = 0.0f;
    if (Units::HealthController* health = _healthController.Get())
        health->UpdateDebuff(DebuffInfo(DebuffState::NotWork, DebuffType::Poison));
}

Engine::Routine PoisonDebuff::Ticks() {
    while (true) {
        Units::HealthController* health = _healthController.Get();
        if (!health)
            co_return;
        if (_debuffTime <= 0.0f) {
            health->UpdateDebuff(DebuffInfo(DebuffState::NotWork, DebuffType::Poison));
            co_return;
        }
        if (health->IsDead())
            co_return;
        co_await Engine::WaitForSeconds{1.0};
        // Looked up again because the health may have gone during the wait.
        if ((health = _healthController.Get())) {
            Units::ChangeHPInfo tick(nullptr, Units::ReasonChangeHP::PoisonDebuff, Units::TypeChangeHP::Decrease,
                                     static_cast<float>(_debuffDamage), 1.0f, Units::FlyDamageSideType::Back);
            health->ReciveChangerHP(tick, nullptr);
        }
        // From 2.5 the time goes 1.5, 0.5, -0.5: three ticks, then the end is reported.
        _debuffTime -= 1.0f;
    }
}

} // namespace Game::Buffs
