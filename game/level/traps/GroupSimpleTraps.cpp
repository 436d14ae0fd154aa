#include "game/level/traps/GroupSimpleTraps.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Game::Traps {
namespace {

// A removal ends this much before the victim's next hit, so that the hit never comes first.
constexpr double kRemoveAhead = 0.02;

} // namespace

const ReceiverInfo* GroupSimpleTraps::Find(const Units::IDamageReceiver* receiver) const {
    return FindRecord(receiver).get();
}

std::shared_ptr<ReceiverInfo> GroupSimpleTraps::FindRecord(const Units::IDamageReceiver* receiver) const {
    auto found = std::find_if(_receiverInfos.begin(), _receiverInfos.end(),
                              [receiver](const auto& info) { return info->Receiver.Get() == receiver; });
    return found == _receiverInfos.end() ? nullptr : *found;
}

void GroupSimpleTraps::Add(Units::IDamageReceiver* receiver) {
    if (!receiver)
        return;
    if (std::shared_ptr<ReceiverInfo> info = FindRecord(receiver)) {
        ++info->RefCount;
        return;
    }
    auto info = std::make_shared<ReceiverInfo>();
    info->RefCount = 1;
    info->Receiver = receiver;
    _receiverInfos.push_back(info);
    _receiverCoroutines[info.get()] = StartCoroutine(DamageRoutine(info));
}

void GroupSimpleTraps::Remove(Units::IDamageReceiver* receiver) {
    std::shared_ptr<ReceiverInfo> info = FindRecord(receiver);
    if (!info)
        return;
    if (--info->RefCount > 0)
        return;
    if (auto pending = _removeCoroutines.find(info.get()); pending != _removeCoroutines.end())
        StopCoroutine(pending->second);
    const double wait = info->Time - Engine::Time::time() - kRemoveAhead;
    _removeCoroutines[info.get()] = StartCoroutine(RemoveRoutine(info, wait));
}

Engine::Routine GroupSimpleTraps::DamageRoutine(std::shared_ptr<ReceiverInfo> info) {
    const Key key = info.get();
    while (true) {
        Units::IDamageReceiver* receiver = info->Receiver.Get();
        if (!receiver) {
            _receiverCoroutines.erase(key);
            if (auto pending = _removeCoroutines.find(key); pending != _removeCoroutines.end()) {
                StopCoroutine(pending->second);
                _removeCoroutines.erase(pending);
            }
            std::erase(_receiverInfos, info);
            co_return;
        }
        const double now = Engine::Time::time();
        if (info->Time <= now) {
            info->Time = static_cast<float>(now + Cooldown);
            if (ChangeHPInfo) {
                Units::ChangeHPInfo hit(*ChangeHPInfo);
                hit.UseRandom = ChangeHPInfo->UseRandom;
                receiver->ReciveChangerHP(hit, nullptr);
            }
        }
        co_await Engine::WaitForSeconds{info->Time - Engine::Time::time()};
    }
}

Engine::Routine GroupSimpleTraps::RemoveRoutine(std::shared_ptr<ReceiverInfo> info, double wait) {
    const Key key = info.get();
    if (wait > 0.0)
        co_await Engine::WaitForSeconds{wait};
    else
        co_await Engine::NextFrame{};
    _removeCoroutines.erase(key);
    if (info->RefCount >= 1)
        co_return;
    if (auto running = _receiverCoroutines.find(key); running != _receiverCoroutines.end()) {
        StopCoroutine(running->second);
        _receiverCoroutines.erase(running);
    }
    std::erase(_receiverInfos, info);
}

void GroupSimpleTraps::OnDestroy() {
    StopAllCoroutines();
    _receiverCoroutines.clear();
    _removeCoroutines.clear();
    _receiverInfos.clear();
}

} // namespace Game::Traps
