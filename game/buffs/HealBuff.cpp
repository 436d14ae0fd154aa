/*
 * Attaches the buff to a unit and passes heals to the unit's damage receiver from a coroutine
 * until the count runs out.
 */
#include "game/buffs/HealBuff.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Game::Buffs {

void HealBuff::ApplyTarget(Engine::SceneObject& target) {
    _damageReceiver = target.GetComponent<Units::IDamageReceiver>();
    transform().SetParent(&target.transform());
    _currentCount = _count;
    StartCoroutine(Healing());
}

Engine::Routine HealBuff::Healing() {
    Units::ChangeHPInfo record(nullptr, Units::ReasonChangeHP::BuffHeal, Units::TypeChangeHP::Increase, _restoreHP,
                               1.0f, Units::FlyDamageSideType::Right);
    if (Units::IDamageReceiver* receiver = _damageReceiver.Get())
        receiver->ReciveChangerHP(record, nullptr);
    while (true) {
        co_await Engine::WaitForSeconds{_delay};
        // The heal before the loop already used one of the count. With _count 3, heals come after
        // 0, 1 and 2 delays, and the third wait ends in the removal.
        if (--_currentCount <= 0) {
            Engine::Object::Destroy(&sceneObject(), 0.1);
            co_return;
        }
        if (Units::IDamageReceiver* receiver = _damageReceiver.Get())
            receiver->ReciveChangerHP(record, nullptr);
    }
}

} // namespace Game::Buffs
