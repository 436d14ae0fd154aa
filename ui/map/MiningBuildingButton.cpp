#include "ui/map/MiningBuildingButton.h"

#include "data/views/UnlockContentInfo.h"

#include "core/time/GameDateTime.h"

namespace UI::Map {

using UI::Metagame::EntityRefresher;
using UI::Metagame::OperationType;

void MiningBuildingButton::SetIcons(Engine::UI::SpriteRef noResources, Engine::UI::SpriteRef hasResources,
                                    Engine::UI::SpriteRef fullResources) {
    _noResourcesIcon = std::move(noResources);
    _hasResourcesIcon = std::move(hasResources);
    _fullResourcesIcon = std::move(fullResources);
}

void MiningBuildingButton::SetTypes(Data::MapScreenState windowType, ::Metagame::EntityType entityType,
                                    ::Metagame::EntityType unlockContentRefreshs) {
    _windowType = windowType;
    _entityType = entityType;
    _unlockContentRefreshs = unlockContentRefreshs;
}

void MiningBuildingButton::Start() {
    Register(OperationType::Register);
    if (auto* hasNew = _hasNew.Get())
        hasNew->sceneObject().SetActive(false);
}

void MiningBuildingButton::OnDestroy() {
    StopAllCoroutines();
    Register(OperationType::Unregister);
}

void MiningBuildingButton::Register(OperationType operationType) {
    using Self = MiningBuildingButton;
    _registrRefreshEvent.Invoke(operationType, _entityType, EntityRefresher::Bind(this, &Self::Refresh));
    _registrRefreshEvent.Invoke(operationType, _unlockContentRefreshs,
                                EntityRefresher::Bind(this, &Self::RefreshUnlock));
}

void MiningBuildingButton::Refresh(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    StopAllCoroutines();
    const auto* mining = dynamic_cast<const ::Metagame::MiningRefreshInfo*>(info.get());
    if (!mining)
        return;
    _mRefreshInfo = *mining;
    _useEntityEvent.RemoveAllListeners();
    if (auto action = mining->UseEntityAction)
        _useEntityEvent.AddListener([action](::Metagame::EntityType type) { action(type); });
    Redraw();
}

void MiningBuildingButton::RefreshUnlock(const std::shared_ptr<::Metagame::BaseRefreshInfo>& info) {
    const auto* unlock = dynamic_cast<const ::Metagame::UnlockContentInfo*>(info.get());
    if (!unlock)
        return;
    _contentUnlock = unlock->Unlock;
    Redraw();
}

void MiningBuildingButton::SetIcon(const Engine::UI::SpriteRef& icon) {
    if (auto* button = button_.Get())
        if (auto* image = button->GetComponent<Engine::UI::Image>())
            image->SetSprite(icon);
}

void MiningBuildingButton::Redraw() {
    if (!_contentUnlock || !_mRefreshInfo || !_mRefreshInfo->Item)
        return;
    const ::Metagame::MiningRefreshInfo& info = *_mRefreshInfo;
    const auto& item = *info.Item;
    const std::int32_t count = info.GetCount ? info.GetCount() : 0;
    if (item.StorageLimit() == 0) {
        SetIcon(_noResourcesIcon);
        return;
    }
    _canTake = count >= item.MinCountTake();
    _currency = info.Currency;
    _storageLimit = info.StorageLimit;
    const float speed = item.MiningSpeed();
    // A level that makes nothing never fills: no timers, only what is there now.
    if (speed <= 0.0f) {
        SetIcon(count >= item.StorageLimit() ? _fullResourcesIcon : _canTake ? _hasResourcesIcon : _noResourcesIcon);
        return;
    }
    const double secondsToFull = static_cast<double>(item.StorageLimit() - count) / speed * 3600.0;
    if (secondsToFull <= 0.0) {
        SetIcon(_fullResourcesIcon);
        return;
    }
    SetIcon(_canTake ? _hasResourcesIcon : _noResourcesIcon);
    if (count >= 0 && !_canTake) {
        double hoursSinceTake = 0.0;
        if (info.BuildingModel)
            hoursSinceTake =
                (Halvo::Core::TimeUtils::GameDateTime::Now() - info.BuildingModel->LastTookTime()).TotalHours();
        const double secondsToTake = (item.MinCountTake() / static_cast<double>(speed) - hoursSinceTake) * 3600.0;
        StartCoroutine(WaitCanTake(secondsToTake));
    }
    StartCoroutine(WaitFull(secondsToFull));
}

Engine::Routine MiningBuildingButton::WaitCanTake(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    _canTake = true;
    SetIcon(_hasResourcesIcon);
}

Engine::Routine MiningBuildingButton::WaitFull(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    SetIcon(_fullResourcesIcon);
}

void MiningBuildingButton::OnClick() {
    const bool storageFull = _storageLimit >= 0 && _currency && _currency->Count() >= _storageLimit;
    if (_canTake && !storageFull) {
        _useEntityEvent.Invoke(_entityType);
        _playUseEffectEvent.Invoke();
        return;
    }
    _openWindowEvent.Invoke(_windowType);
}

} // namespace UI::Map
