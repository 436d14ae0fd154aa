#pragma once

#include "game/level/traps/GroupSimpleTraps.h"
#include "game/level/traps/LevelTrap.h"
#include "game/units/ChangeHPInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>

namespace Game::Traps {

// A contact trap (spikes, blades): hurts each unit touching its trigger area through its group's rhythm. Traps
// with the same group id of 0 or more share one group, made by the first of them to be created with its cooldown
// and hit record; a negative id keeps the trap alone.
class SimpleTrap : public LevelTrap, public Engine::Physics2D::ITriggerReceiver2D {
public:
    SimpleTrap();

    // Reason Trap, type Decrease and the damage.
    void SetInfo(TrapInfo trapInfo) override;

    // Trap when _showOnMimiMap is set, Hide otherwise.
    UI::Elements::OnMapObjectViewType ShowTypeObject() override;

    void OnTriggerEnter2D(Engine::Physics2D::Collider2D& other) override;
    void OnTriggerExit2D(Engine::Physics2D::Collider2D& other) override;

    std::int32_t groupId() const { return _groupId; }
    const std::shared_ptr<Units::ChangeHPInfo>& damageInfo() const { return _damageInfo; }
    GroupSimpleTraps* trapsGroup() const { return _trapsGroup.Get(); }

    HALVO_FIELDS_DERIVED(SimpleTrap, BaseTrap, HALVO_FIELD(_groupId, "_groupId"),
                         HALVO_FIELD(_damageInfo, "_damageInfo"), HALVO_FIELD(_cooldown, "_cooldown"),
                         HALVO_FIELD(_trapsGroup, "_trapsGroup"), HALVO_FIELD(_showOnMimiMap, "_showOnMimiMap"))

protected:
    void Awake() override;

private:
    std::int32_t _groupId = 0;
    std::shared_ptr<Units::ChangeHPInfo> _damageInfo;
    float _cooldown = 3.0f;
    Engine::ObjectRef<GroupSimpleTraps> _trapsGroup;
    bool _showOnMimiMap = false;
};

} // namespace Game::Traps
