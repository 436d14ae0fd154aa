/*
 * Turns trigger contacts into membership of a damage group: a unit joins on entering and leaves on
 * exit, and the group works from that list. Awake settles which group a trap uses, and the trigger
 * methods do nothing while there is none. SetInfo fills the hit record that Awake gives to a new
 * group.
 */
#include "game/level/traps/SimpleTrap.h"

#include "game/units/IDamageReceiver.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace Game::Traps {

SimpleTrap::SimpleTrap()
    : _damageInfo(std::make_shared<Units::ChangeHPInfo>()) {}

void SimpleTrap::Awake() {
    AddCullingMarker();
    // SetInfo writes through this pointer without a check, so a record has to exist from here on.
    if (!_damageInfo)
        _damageInfo = std::make_shared<Units::ChangeHPInfo>();
    if (!_trapsGroup) {
        auto* group = sceneObject().AddComponent<GroupSimpleTraps>();
        group->Cooldown = _cooldown;
        group->ChangeHPInfo = _damageInfo;
        _trapsGroup = group;
    }
    if (_groupId < 0)
        return;
    // Hands the group to the traps found with the same id, so a trap of that id whose Awake runs
    // later finds it set and skips making its own. The search may return this trap too, which
    // changes nothing.
    for (SimpleTrap* trap : Engine::Object::FindObjectsOfType<SimpleTrap>())
        if (trap->_groupId == _groupId)
            trap->_trapsGroup = _trapsGroup;
}

void SimpleTrap::SetInfo(TrapInfo trapInfo) {
    _damageInfo->ReasonChange = Units::ReasonChangeHP::Trap;
    _damageInfo->TypeChangeHP = Units::TypeChangeHP::Decrease;
    _damageInfo->ChangeHP = trapInfo.Damage;
}

UI::Elements::OnMapObjectViewType SimpleTrap::ShowTypeObject() {
    return _showOnMimiMap ? UI::Elements::OnMapObjectViewType::Trap : UI::Elements::OnMapObjectViewType::Hide;
}

void SimpleTrap::OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) {
    Units::IDamageReceiver* receiver = Units::FindDamageReceiver(other);
    if (auto* group = _trapsGroup.Get(); group && receiver && receiver->IsValidate(&other))
        group->Add(receiver);
}

void SimpleTrap::OnTriggerExit2D(Engine::Physics2D::Collider2D& other) {
    Units::IDamageReceiver* receiver = Units::FindDamageReceiver(other);
    if (auto* group = _trapsGroup.Get(); group && receiver && receiver->IsValidate(&other))
        group->Remove(receiver);
}

} // namespace Game::Traps
