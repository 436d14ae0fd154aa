/*
 * Keeps a building's icon in step with its store between refresh events. The two registered events
 * each store their part, a production record or an unlock flag, and call Redraw, which needs both.
 * Redraw picks the icon and may start timers that change it later without a new record. A tap then
 * acts on the flag and limits left by the last redraw or timer.
 */
#include "ui/map/MiningBuildingButton.h"

#include "core/time/GameDateTime.h"

namespace UI::Map {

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
    _refreshSubscription =
        _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &MiningBuildingButton::Refresh);
    _unlockSubscription = _registrRefreshEvent.RegisterEntityRefresher(_unlockContentRefreshs, this,
                                                                       &MiningBuildingButton::RefreshUnlock);
    if (auto* hasNew = _hasNew.Get())
        hasNew->sceneObject().SetActive(false);
}

void MiningBuildingButton::OnDestroy() {
    StopAllCoroutines();
    _refreshSubscription.Reset();
    _unlockSubscription.Reset();
}

void MiningBuildingButton::Refresh(const ::Metagame::MiningRefreshInfo& info) {
    // Timers of the previous record would otherwise put their icon over the new state.
    StopAllCoroutines();
    _mRefreshInfo = info;
    // The record's action replaces the previous one; without clearing, one tap would also run the
    // actions of earlier refreshes.
    _useEntityEvent.RemoveAllListeners();
    if (auto action = info.UseEntityAction)
        _useEntityEvent.AddListener([action](::Metagame::EntityType type) { action(type); });
    Redraw();
}

void MiningBuildingButton::RefreshUnlock(const ::Metagame::UnlockContentInfo& info) {
    _contentUnlock = info.Unlock;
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
    // Speed is per hour: a limit of 100 with 40 stored at 30 an hour gives 60 / 30 * 3600 = 7200
    // seconds.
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
        // The wait for the smallest take counts from the last collection, not from now: a minimum
        // of 10 at 30 an hour, 0.1 hours after taking, leaves (0.333 - 0.1) * 3600 = 840 seconds.
        // Without a building model the full time is waited.
        const double secondsToTake = (item.MinCountTake() / static_cast<double>(speed) - hoursSinceTake) * 3600.0;
        StartCoroutine(WaitCanTake(secondsToTake));
    }
    StartCoroutine(WaitFull(secondsToFull));
}

Engine::Routine MiningBuildingButton::WaitCanTake(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    // The flag changes with the icon, so a tap can collect without a new record.
    _canTake = true;
    SetIcon(_hasResourcesIcon);
}

Engine::Routine MiningBuildingButton::WaitFull(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    SetIcon(_fullResourcesIcon);
}

void MiningBuildingButton::OnClick() {
    // A negative limit means no cap, and a missing currency counts as not full. With a limit of
    // 500 and 500 held, a tap opens the window even though the building has something to give.
    const bool storageFull = _storageLimit >= 0 && _currency && _currency->Count() >= _storageLimit;
    if (_canTake && !storageFull) {
        _useEntityEvent.Invoke(_entityType);
        _playUseEffectEvent.Invoke();
        return;
    }
    _openWindowEvent.Invoke(_windowType);
}

} // namespace UI::Map
