#include "ui/metagame/MetaGameUIController.h"

#include <algorithm>
#include <utility>

namespace UI::Metagame {

void MetaGameUIController::RegisterEntityRefresher(OperationType operationType, ::Metagame::EntityType entityType,
                                                   const EntityRefresher& refresher) {
    auto found = _entityTypeRefresherList.find(entityType);
    if (operationType == OperationType::Register) {
        auto next = std::make_shared<std::vector<EntityRefresher>>();
        if (found != _entityTypeRefresherList.end() && found->second)
            *next = *found->second;
        next->push_back(refresher);
        _entityTypeRefresherList[entityType] = std::move(next);
        if (_entityForceRefresher)
            _entityForceRefresher(entityType);
        return;
    }
    if (found == _entityTypeRefresherList.end() || !found->second)
        return;
    const auto& current = *found->second;
    auto last = std::find(current.rbegin(), current.rend(), refresher);
    if (last == current.rend())
        return;
    auto next = std::make_shared<std::vector<EntityRefresher>>(current);
    next->erase(next->begin() + (current.rend() - last - 1));
    // The key stays: a type whose callbacks were all removed answers like one never registered.
    found->second = next->empty() ? nullptr : std::move(next);
}

void MetaGameUIController::Refresh(::Metagame::EntityType entityType,
                                   const std::shared_ptr<::Metagame::BaseRefreshInfo>& baseRefreshInfo) {
    auto found = _entityTypeRefresherList.find(entityType);
    if (found == _entityTypeRefresherList.end() || !found->second)
        return;
    const RefresherList list = found->second;
    for (const auto& refresher : *list)
        refresher(baseRefreshInfo);
}

EntityRefresher MetaGameUIController::GetEntityTypeRefresher(::Metagame::EntityType entityType) const {
    auto found = _entityTypeRefresherList.find(entityType);
    if (found == _entityTypeRefresherList.end() || !found->second)
        return {};
    return [list = found->second](const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
        for (const auto& refresher : *list)
            refresher(info);
    };
}

EntityRefresher MetaGameUIController::GetEntityIDRefresher(const std::string& entityID) const {
    auto found = _entityIDRefresherList.find(entityID);
    return found == _entityIDRefresherList.end() ? EntityRefresher{} : found->second;
}

void MetaGameUIController::SetEntityForceRefresher(std::function<void(::Metagame::EntityType)> entityForceRefresher) {
    _entityForceRefresher = std::move(entityForceRefresher);
}

void MetaGameUIController::Start() {
    if (auto* closeButton = _closeButton.Get())
        closeButton->Open(View::StateCloseButton::ToHome);
    StartCoroutine(InitScrollPosition());
}

Engine::Routine MetaGameUIController::InitScrollPosition() {
    co_await Engine::NextFrame{};
    if (auto* chestFlyEffect = _chestFlyEffect.Get())
        chestFlyEffect->Init(_cameraScroller.Get());
    _scrollPositionInited = true;
}

} // namespace UI::Metagame
