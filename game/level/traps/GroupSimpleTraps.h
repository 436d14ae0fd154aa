#pragma once

#include "game/units/ChangeHPInfo.h"
#include "game/units/IDamageReceiver.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Game::Traps {

// One victim of a contact group.
struct ReceiverInfo {
    // How many of the group's traps the victim touches now.
    std::int32_t RefCount = 0;
    Engine::ObjectRef<Units::IDamageReceiver> Receiver;
    // Game time of the next allowed hit; 0 at first.
    float Time = 0.0f;
};

// The hit rhythm that the traps of one group share: each victim is hit at its first contact with any member and
// then once per Cooldown while it touches one, however many it touches. A victim that leaves keeps its record
// until just before its next hit would come, so coming back sooner keeps the rhythm and coming back later is hit
// at once. Each victim's removal is pending on its own, and each hit hands the victim a copy of the group's record,
// so what the victim's damage functions change stays in that hit.
class GroupSimpleTraps : public Engine::Component {
public:
    float Cooldown = 3.0f;
    // The creating trap's own record (shared, so the damage the mode sets reaches the group).
    std::shared_ptr<Units::ChangeHPInfo> ChangeHPInfo;

    void Add(Units::IDamageReceiver* receiver);
    void Remove(Units::IDamageReceiver* receiver);

    // The victim's record, or none.
    const ReceiverInfo* Find(const Units::IDamageReceiver* receiver) const;
    std::size_t receiverCount() const { return _receiverInfos.size(); }

protected:
    void OnDestroy() override;

private:
    // Routines are kept by the victim's record, not its address, which a new victim may take once it is gone.
    using Key = const ReceiverInfo*;

    std::shared_ptr<ReceiverInfo> FindRecord(const Units::IDamageReceiver* receiver) const;
    Engine::Routine DamageRoutine(std::shared_ptr<ReceiverInfo> info);
    Engine::Routine RemoveRoutine(std::shared_ptr<ReceiverInfo> info, double wait);

    std::vector<std::shared_ptr<ReceiverInfo>> _receiverInfos;
    std::unordered_map<Key, Engine::Coroutine> _receiverCoroutines;
    std::unordered_map<Key, Engine::Coroutine> _removeCoroutines;
};

} // namespace Game::Traps
