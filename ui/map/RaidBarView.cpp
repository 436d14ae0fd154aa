/*
 * Runs the raid countdown and the price of an early restart. RaidFill takes a new record, opens or
 * closes the cloud and starts up to two chains, in which a refresh writes its text and a wait
 * calls it again. Both work from the record's end time rather than counting down, so a late
 * wake-up causes no drift. Running chains are stopped before a new record or a return of focus
 * starts them again, or they would run double.
 */
#include "ui/map/RaidBarView.h"

#include "ui/utils/PriceUtils.h"

#include "core/time/GameDateTime.h"
#include "data/tables/MetagameDataUtils.h"
#include "platform/runtime/Format.h"

namespace UI::Map {

void RaidBarView::SetTimeText(Engine::UI::Text* text, std::string format) {
    _timeText = text;
    _timeFormat = std::move(format);
}

void RaidBarView::SetCloud(UI::Metagame::Windows::MainWindow::BaseWindow* cloud, Engine::UI::Text* priceText,
                           Engine::UI::Button* restartButton) {
    _cloudRefresh = cloud;
    _priceText = priceText;
    _restartButton = restartButton;
}

void RaidBarView::RaidFill(const std::shared_ptr<::Metagame::RaidMissionsInfo>& info) {
    StopAllCoroutines();
    _info = info;
    // A null record stops the timers and leaves the texts as they are.
    if (!_info)
        return;
    if (!_info->Missions.empty()) {
        CloseCloud();
    } else {
        if (auto* cloud = _cloudRefresh.Get())
            cloud->OpenWithFade(_cloudFade);
        if (auto* button = _restartButton.Get()) {
            button->onClick().RemoveAllListeners();
            if (auto restart = _info->RestartRaids)
                button->onClick().AddListener([restart] { restart(); });
        }
        RefreshPrice();
    }
    RefreshTime();
}

void RaidBarView::CloseCloud() {
    if (auto* cloud = _cloudRefresh.Get())
        cloud->CloseWithFade(_cloudFade);
}

// At 4 per minute the next pass comes after 60 / 4 = 15 seconds. Once the time is up the cloud
// closes and the chain ends.
void RaidBarView::RefreshPrice() {
    if (!_info || !_info->GetRefreshPrice)
        return;
    const float perMinute = _info->GetRefreshPrice();
    const Runtime::TimeSpan left = _info->DateTime - Halvo::Core::TimeUtils::GameDateTime::Now();
    if (left.TotalSeconds() <= 0.0) {
        CloseCloud();
        return;
    }
    if (auto* text = _priceText.Get())
        text->SetText(UI::Utils::PriceUtils::GetPriceText(
            ::Metagame::MetagameTablesData::MetagameDataUtils::GetSpeedUpCeilingPrice(
                static_cast<float>(left.TotalMinutes()), perMinute)));
    // The price drops by one emerald every 60 / price-per-minute seconds.
    StartCoroutine(WaitAndRefreshPrice(perMinute > 0.0f ? 60.0 / perMinute : 0.0));
}

void RaidBarView::RefreshTime() {
    if (!_info)
        return;
    const Runtime::TimeSpan left = _info->DateTime - Halvo::Core::TimeUtils::GameDateTime::Now();
    if (left.TotalSeconds() <= 0.0)
        return;
    // Minutes do not roll over into hours: 3725 seconds are passed as 62 and 5.
    const auto seconds = static_cast<long long>(left.TotalSeconds());
    if (auto* text = _timeText.Get())
        text->SetText(Runtime::Format(_timeFormat, seconds / 60, seconds % 60));
    StartCoroutine(WaitAndRefreshTime());
}

Engine::Routine RaidBarView::WaitAndRefreshPrice(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    RefreshPrice();
}

Engine::Routine RaidBarView::WaitAndRefreshTime() {
    // This wait follows game time, unlike the price's; a paused game holds the text, and the next
    // pass catches up with the clock.
    co_await Engine::WaitForSeconds{_waiter};
    RefreshTime();
}

void RaidBarView::OnApplicationFocus(bool focused) {
    if (!focused || !_info)
        return;
    StopAllCoroutines();
    RefreshPrice();
    RefreshTime();
}

void RaidBarView::OnDestroy() {
    StopAllCoroutines();
    UnlockContentWindow::OnDestroy();
}

} // namespace UI::Map
