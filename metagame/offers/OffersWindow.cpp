/*
 * Drives the window through its animator instead of opening and closing pages directly. Show
 * stores the offer and waits for the visible state, while the open trigger leads to OpenPage,
 * which hides the left panel and opens the switcher on that offer. Close only hides the animator;
 * the page itself goes when the close trigger reaches TryClosePage and then ClosePage. The
 * switcher can veto a close and is handed a callback for finishing it later.
 */
#include "metagame/offers/OffersWindow.h"

#include "metagame/offers/OffersSwitcher.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"

#include <string>

namespace Metagame::Offers {

void OffersWindow::Awake() {
    Bind();
}

void OffersWindow::Setup(const Parts& parts) {
    _offersWindowAnimator = parts.offersWindowAnimator;
    _closePageTrigger = parts.closePageTrigger;
    _openPageTrigger = parts.openPageTrigger;
    _closeButton = parts.closeButton;
    _offersSwitcher = parts.offersSwitcher;
    Bind();
}

// Runs from both Awake and Setup. Removing each listener before adding it keeps one binding per
// source, and an absent part is skipped.
void OffersWindow::Bind() {
    using Listener = Engine::UI::UIEvent<>::Listener;
    const auto bind = [](auto* source, const Listener& listener) {
        if (!source)
            return;
        source->RemoveListener(listener);
        source->AddListener(listener);
    };
    bind(_openPageTrigger ? &_openPageTrigger->enable() : nullptr, Listener::Bind(this, &OffersWindow::OpenPage));
    bind(_closePageTrigger ? &_closePageTrigger->enable() : nullptr, Listener::Bind(this, &OffersWindow::TryClosePage));
    bind(_closeButton ? &_closeButton->onClick() : nullptr, Listener::Bind(this, &OffersWindow::CloseOnClick));
}

bool OffersWindow::isWindowVisible() const {
    const Halvo::Core::VisibleAnimator* animator = _offersWindowAnimator.Get();
    return animator && animator->animator() && animator->isVisible();
}

void OffersWindow::Show(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    _runtimeOffer = runtimeOffer;
    // A later opening replaces one still waiting for the animator.
    StopCoroutine(_showing);
    _showing = StartCoroutine(ShowRoutine());
}

// Without an animator there is nothing to wait for, and the window counts as opened at once.
Engine::Routine OffersWindow::ShowRoutine() {
    if (Halvo::Core::VisibleAnimator* animator = _offersWindowAnimator.Get()) {
        _shown = animator->SetVisibleAsync(true);
        co_await Engine::WaitUntil{[this] { return _shown.IsCompleted(); }};
    }
    _offersOpened = true;
}

// Leaves _offersOpened and the left panel alone; ClosePage resets both.
void OffersWindow::Close() {
    if (Halvo::Core::VisibleAnimator* animator = _offersWindowAnimator.Get())
        animator->SetVisible(false);
}

void OffersWindow::SendLeftPanel(bool visible) {
    if (_leftPanelVisibleEvent)
        _leftPanelVisibleEvent->Send(UI::LeftPanelVisibleEvent(visible));
}

void OffersWindow::OpenPage() {
    SendLeftPanel(false);
    OffersSwitcher* switcher = _offersSwitcher.Get();
    // With no switcher, or when it cannot open the offer, the window is hidden again.
    if (!switcher || !switcher->Open(_runtimeOffer))
        Close();
}

void OffersWindow::CloseOnClick() {
    OffersSwitcher* switcher = _offersSwitcher.Get();
    // The switcher may run the callback after this window is gone, so it holds an ObjectRef and
    // checks it instead of capturing this.
    const Engine::ObjectRef<OffersWindow> self(this);
    const auto close = [self] {
        if (OffersWindow* live = self.Get())
            live->Close();
    };
    // On a veto nothing is hidden or reported here; the callback later calls Close alone, without
    // the analytics event below.
    if (switcher && !switcher->CanClose(close))
        return;
    Close();
    using Data::TarvexAnalytics;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::CloseOffersEvent))
        ->AddParam(TarvexAnalytics::OfferItemIDParam, switcher ? switcher->currentOfferId() : std::string())
        .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
}

void OffersWindow::TryClosePage() {
    OffersSwitcher* switcher = _offersSwitcher.Get();
    const Engine::ObjectRef<OffersWindow> self(this);
    const auto close = [self] {
        if (OffersWindow* live = self.Get())
            live->Close();
    };
    // Without a switcher nothing can veto. After a veto the page, the hidden left panel and
    // _offersOpened stay as they are.
    if (!switcher || switcher->CanClose(close))
        ClosePage();
}

void OffersWindow::ClosePage() {
    if (OffersSwitcher* switcher = _offersSwitcher.Get())
        switcher->Close();
    SendLeftPanel(true);
    _offersOpened = false;
}

} // namespace Metagame::Offers
