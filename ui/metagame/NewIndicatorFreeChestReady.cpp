/*
 * Turns store product records into an on/off badge state. Start registers Refresh for the entity
 * type; a timed record then either lights the badges at once or starts a coroutine that lights
 * them later. Both paths end in SetHasNews, which passes on changes only.
 */
#include "ui/metagame/NewIndicatorFreeChestReady.h"

#include "core/time/GameDateTime.h"
#include "data/views/TimeGetInfo.h"
#include "platform/runtime/TimeSpan.h"

namespace UI::Metagame::Windows::MainWindow::View {

void NewIndicatorFreeChestReady::SetNewsViews(std::vector<SimpleNewsIndicatorView*> views) {
    _newsViews.assign(views.begin(), views.end());
}

void NewIndicatorFreeChestReady::Start() {
    _refreshSubscription =
        _registrRefreshEvent.RegisterEntityRefresher(_entityType, this, &NewIndicatorFreeChestReady::Refresh);
}

void NewIndicatorFreeChestReady::OnDestroy() {
    // Unregisters through _registrRefreshEvent, so it must run while that event still exists.
    _refreshSubscription.Reset();
}

void NewIndicatorFreeChestReady::Refresh(const ::Metagame::Store::StoreProductViewInfo& product) {
    // Records without a time price leave both the badge state and a running wait as they are.
    if (!product.GettingItemInfo ||
        product.GettingItemInfo->PriceType != ::Metagame::MetagameTablesData::PriceType::Time)
        return;
    const auto* timer = dynamic_cast<const ::Metagame::Store::TimeGetInfo*>(product.GettingItemInfo.get());
    if (!timer)
        return;
    // The newer record decides; the wait of an earlier one must not light the badges later.
    StopCoroutine(_waitRoutine);
    _waitRoutine = {};
    const auto now = Halvo::Core::TimeUtils::GameDateTime::Now().Ticks();
    // Signed: a refresh 90 seconds ahead gives 90.0 and starts a wait; one 5 seconds past gives
    // -5.0 and counts as ready.
    const double secondsLeft =
        static_cast<double>(timer->NextRefreshTicks - now) / static_cast<double>(Runtime::TimeSpan::TicksPerSecond);
    SetHasNews(secondsLeft <= 0.0);
    if (secondsLeft > 0.0)
        _waitRoutine = StartCoroutine(WaitReady(secondsLeft));
}

Engine::Routine NewIndicatorFreeChestReady::WaitReady(double seconds) {
    co_await Engine::WaitForSecondsRealtime{seconds};
    if (!_hasNews)
        SetHasNews(true);
}

void NewIndicatorFreeChestReady::SetHasNews(bool hasNews) {
    // Repeated records with the same state must not step the badges again.
    if (hasNews == _hasNews)
        return;
    _hasNews = hasNews;
    for (const auto& view : _newsViews)
        if (auto* badge = view.Get())
            badge->Refresh(hasNews);
}

} // namespace UI::Metagame::Windows::MainWindow::View
