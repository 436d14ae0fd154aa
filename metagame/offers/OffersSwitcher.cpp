/*
 * Turns a list of offers into pages and keeps one of them on show, with _actualIndex as the
 * carousel position even in forced mode. Init queues the offers and makes pages only until one
 * succeeds; MakeNextPage takes the queue one step at a time, and operations that need the whole
 * list drain it first. A step to a neighbour hides the old page, moves the index, shows the new
 * page and gives both transition items to the animator. Removed pages wait in _removedPages until
 * no slide holds them, which is checked at the end of Remove and on the animator's finished event.
 */
#include "metagame/offers/OffersSwitcher.h"

#include "metagame/offers/IOnWindowClose.h"
#include "metagame/offers/NewOfferIndicator.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPage.h"
#include "metagame/offers/OffersDotsFactory.h"
#include "metagame/offers/OffersSpawner.h"
#include "metagame/offers/OffersSwitcherPage.h"
#include "metagame/offers/OffersTransitionAnimator.h"
#include "metagame/offers/UserOffer.h"

#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"

#include <algorithm>
#include <utility>

namespace Metagame::Offers {

OffersSwitcher::OffersSwitcher() = default;

OffersSwitcher::~OffersSwitcher() = default;

void OffersSwitcher::Awake() {
    BindButtons();
}

void OffersSwitcher::OnDestroy() {
    _slideFinished.Reset();
}

void OffersSwitcher::Setup(const Parts& parts) {
    _pagesRoot = parts.pagesRoot;
    _transitionAnimator = parts.transitionAnimator;
    _offersSpawner = parts.offersSpawner;
    _dotsFactory = parts.dotsFactory;
    _next = parts.next;
    _prev = parts.prev;
    _nextIndicator = parts.nextIndicator;
    _prevIndicator = parts.prevIndicator;
    BindButtons();
}

void OffersSwitcher::BindButtons() {
    using Listener = Engine::UI::UIEvent<>::Listener;
    const Listener next = Listener::Bind(this, &OffersSwitcher::NextOnClick);
    const Listener prev = Listener::Bind(this, &OffersSwitcher::PrevOnClick);
    // Awake and Setup both bind, so each listener is taken off before it is added; otherwise a
    // second binding would make one click move two pages.
    if (Engine::UI::Button* button = _next.Get()) {
        button->onClick().RemoveListener(next);
        button->onClick().AddListener(next);
    }
    if (Engine::UI::Button* button = _prev.Get()) {
        button->onClick().RemoveListener(prev);
        button->onClick().AddListener(prev);
    }
    _slideFinished.Reset();
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
        _slideFinished = animator->finished().SubscribeScoped(
            Runtime::Event<>::Handler::Bind(this, &OffersSwitcher::DestroyRemovedPages));
}

// Null means that no page could be made: no offer or model, no factory for the prefab name, or a
// factory that gave nothing. Callers must check for it, as MakeNextPage does, or accept it, as
// ReplaceForcedPage does.
std::unique_ptr<OffersSwitcherPage> OffersSwitcher::MakePage(const std::shared_ptr<RuntimeOffer>& runtimeOffer,
                                                             bool withDot) {
    if (!runtimeOffer || !runtimeOffer->model)
        return nullptr;
    const std::string& prefabName = runtimeOffer->model->prefabName();
    OffersSpawner* spawner = _offersSpawner.Get();
    OfferPageProtoFactory* factory = spawner ? spawner->FindFactory(prefabName) : nullptr;
    if (!factory) {
        Runtime::Log::Error("unable find prefabs factory for prefab " + prefabName);
        return nullptr;
    }
    OfferPage* page = factory->Create(_pagesRoot.Get());
    if (!page)
        return nullptr;
    page->SetName(runtimeOffer->model->id());
    OffersDotsFactory* dots = _dotsFactory.Get();
    Engine::UI::Toggle* dot = withDot && dots ? dots->Create() : nullptr;
    auto switcherPage = std::make_unique<OffersSwitcherPage>(page, runtimeOffer, dot);
    switcherPage->SetVisible(false);
    return switcherPage;
}

// Offers join the end of the queue. One whose page can't be made is skipped: if the first of three
// has no factory, the second's page becomes index 0 and the third stays queued.
void OffersSwitcher::Init(const RuntimeOfferList& offers) {
    _actualIndex = 0;
    _unmadePages.insert(_unmadePages.end(), offers.begin(), offers.end());
    // The page at the index, so that the index and the current offer are right from the start.
    while (_pages.empty() && MakeNextPage()) {
    }
    RefreshIndicators();
    RefreshSwitchButtons();
}

// True means that a queued entry was used up, not that a page came of it, so loops over it go on
// past an offer without a page. False means that nothing is left.
bool OffersSwitcher::MakeNextPage() {
    if (_unmadePages.empty()) {
        // The flag, not the pointer, says that a forced page is due: a null offer can be queued
        // too, and makes ReplaceForcedPage clear the old page.
        if (!_forcedPageUnmade)
            return false;
        _forcedPageUnmade = false;
        ReplaceForcedPage(MakePage(std::exchange(_unmadeForcedPage, nullptr), false));
        return true;
    }
    const std::shared_ptr<RuntimeOffer> offer = std::move(_unmadePages.front());
    _unmadePages.pop_front();
    if (auto page = MakePage(offer, true)) {
        _pages.push_back(std::move(page));
        RefreshIndicators();
        RefreshSwitchButtons();
    }
    return true;
}

void OffersSwitcher::MakeRemainingPages() {
    while (MakeNextPage()) {
    }
}

// The queue is emptied too, so that no later MakeNextPage builds a page for a dropped carousel
// offer. Destroy has to run before each clear, since the wrapper's destructor doesn't call it.
void OffersSwitcher::DisposePages() {
    _unmadePages.clear();
    for (auto& page : _pages)
        page->Destroy();
    _pages.clear();
    for (auto& page : _removedPages)
        page->Destroy();
    _removedPages.clear();
}

OffersSwitcherPage* OffersSwitcher::CurrentPage() const {
    if (_forcedOffer)
        return _forcedPage.get();
    if (_actualIndex < 0 || _actualIndex >= static_cast<int>(_pages.size()))
        return nullptr;
    return _pages[static_cast<std::size_t>(_actualIndex)].get();
}

// Goes by the carousel index even in forced mode, unlike CurrentPage, and is also empty when the
// page's offer has no model.
std::string OffersSwitcher::currentOfferId() const {
    if (_actualIndex < 0 || _actualIndex >= static_cast<int>(_pages.size()))
        return {};
    const auto& offer = _pages[static_cast<std::size_t>(_actualIndex)]->runtimeOffer();
    return offer && offer->model ? offer->model->id() : std::string();
}

// The page's IOnWindowClose component, if it has one, decides and is handed the action; on a false
// answer the caller must not go on by itself.
bool OffersSwitcher::CanClose(const std::function<void()>& closeAction) const {
    OffersSwitcherPage* current = CurrentPage();
    OfferPage* page = current ? current->page() : nullptr;
    if (!page)
        return true;
    IOnWindowClose* veto = page->GetComponent<IOnWindowClose>();
    return !veto || veto->CanClose(closeAction);
}

// With 3 pages, -1 gives 2, 3 gives 0 and 1 stays 1. This is a jump to the other end, not a
// modulo: 5 also gives 0. With no pages the result is no valid index, so GetSwitchPage tests for
// that first.
int OffersSwitcher::GetSwitch(int index) const {
    const int count = static_cast<int>(_pages.size());
    if (index < 0)
        return count - 1;
    if (index >= count)
        return 0;
    return index;
}

OffersSwitcherPage* OffersSwitcher::GetSwitchPage(int index) const {
    if (_pages.empty())
        return nullptr;
    return _pages[static_cast<std::size_t>(GetSwitch(index))].get();
}

bool OffersSwitcher::Open(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    MakeRemainingPages();
    const auto found = std::find_if(_pages.begin(), _pages.end(),
                                    [&](const auto& page) { return runtimeOffer && page->Shows(*runtimeOffer); });
    _actualIndex = found == _pages.end() ? 0 : static_cast<int>(found - _pages.begin());
    if (_pages.empty() && !_forcedOffer)
        return false;
    SwitchCurrent();
    return true;
}

void OffersSwitcher::SwitchCurrent() {
    // In forced mode the carousel page must stay hidden, so Open leaves the forced page on show.
    if (_forcedOffer || _actualIndex < 0 || _actualIndex >= static_cast<int>(_pages.size()))
        return;
    OffersSwitcherPage& page = *_pages[static_cast<std::size_t>(_actualIndex)];
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
        animator->L2R(nullptr, page.transitionItem());
    page.SetVisible(true);
    RefreshIndicators();
}

void OffersSwitcher::Close() {
    MakeRemainingPages();
    if (_pages.empty())
        return;
    // CurrentPage depends on _forcedOffer, so the flag is cleared only after the page on show is
    // hidden; the buttons are refreshed after that because they read it as well.
    if (OffersSwitcherPage* current = CurrentPage())
        current->SetVisible(false);
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
        animator->Finish();
    _forcedOffer = false;
    RefreshSwitchButtons();
}

void OffersSwitcher::NextOnClick() {
    // The action holds an ObjectRef and resolves it when run, so calling it late does nothing once
    // the reference yields no switcher.
    if (CanClose([self = Engine::ObjectRef<OffersSwitcher>(this)] {
            if (OffersSwitcher* live = self.Get())
                live->SwitchNext();
        }))
        SwitchNext();
}

void OffersSwitcher::PrevOnClick() {
    if (CanClose([self = Engine::ObjectRef<OffersSwitcher>(this)] {
            if (OffersSwitcher* live = self.Get())
                live->SwitchPrev();
        }))
        SwitchPrev();
}

// From index 2 of 3 the next is 3, which wraps to 0. The old page is hidden before the new one is
// shown: with a single page both are the same, and the reverse order would leave it discarded.
void OffersSwitcher::SwitchNext() {
    MakeRemainingPages();
    if (_pages.empty())
        return;
    OffersSwitcherPage* old = GetSwitchPage(_actualIndex);
    old->SetVisible(false);
    Switch(_actualIndex + 1);
    OffersSwitcherPage* page = GetSwitchPage(_actualIndex);
    page->SetVisible(true);
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
        animator->R2L(old->transitionItem(), page->transitionItem());
    RefreshIndicators();
}

void OffersSwitcher::SwitchPrev() {
    MakeRemainingPages();
    if (_pages.empty())
        return;
    OffersSwitcherPage* old = GetSwitchPage(_actualIndex);
    old->SetVisible(false);
    Switch(_actualIndex - 1);
    OffersSwitcherPage* page = GetSwitchPage(_actualIndex);
    page->SetVisible(true);
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
        animator->L2R(old->transitionItem(), page->transitionItem());
    RefreshIndicators();
}

void OffersSwitcher::SwitchIndex(int index) {
    MakeRemainingPages();
    if (_pages.empty())
        return;
    if (OffersSwitcherPage* current = GetSwitchPage(_actualIndex))
        current->SetVisible(false);
    Switch(index);
    OffersSwitcherPage* page = GetSwitchPage(_actualIndex);
    page->SetVisible(true);
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get()) {
        animator->Finish();
        animator->SetCurrent(page->transitionItem());
    }
    RefreshIndicators();
}

void OffersSwitcher::RefreshIndicators() {
    if (_pages.empty())
        return;
    // A missing offer or record is passed on as null. With two pages both marks describe the other
    // page; with one, the page itself.
    const auto recordOf = [](const OffersSwitcherPage* page) -> const UserOffer* {
        return page && page->runtimeOffer() ? page->runtimeOffer()->user.get() : nullptr;
    };
    if (NewOfferIndicator* next = _nextIndicator.Get())
        next->Setup(recordOf(GetSwitchPage(_actualIndex + 1)));
    if (NewOfferIndicator* prev = _prevIndicator.Get())
        prev->Setup(recordOf(GetSwitchPage(_actualIndex - 1)));
}

void OffersSwitcher::RefreshSwitchButtons() {
    const bool show = _pages.size() >= 2 && !_forcedOffer;
    if (Engine::UI::Button* next = _next.Get())
        next->sceneObject().SetActive(show);
    if (Engine::UI::Button* prev = _prev.Get())
        prev->sceneObject().SetActive(show);
    if (OffersDotsFactory* dots = _dotsFactory.Get())
        dots->SetActive(show);
}

void OffersSwitcher::Remove(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    MakeRemainingPages();
    if (!runtimeOffer)
        return;
    // If the switch below raises the finished event, this flag keeps DestroyRemovedPages from
    // freeing the page that removedCurrent still points to.
    _removing = true;
    OffersSwitcherPage* removedCurrent = nullptr;
    // Going backwards keeps the indices still to be visited valid when an element is erased.
    for (int i = static_cast<int>(_pages.size()) - 1; i >= 0; --i) {
        if (!_pages[static_cast<std::size_t>(i)]->Shows(*runtimeOffer))
            continue;
        if (i < _actualIndex)
            --_actualIndex;
        std::unique_ptr<OffersSwitcherPage> page = std::move(_pages[static_cast<std::size_t>(i)]);
        _pages.erase(_pages.begin() + i);
        page->SetDotActive(false);
        if (i == _actualIndex) {
            page->SetVisible(false);
            removedCurrent = page.get();
        }
        _removedPages.push_back(std::move(page));
    }
    // In forced mode the forced page stays on show; the carousel's page follows at the next opening.
    if (removedCurrent && !_pages.empty() && !_forcedOffer) {
        removedCurrent->SetVisible(false);
        // After the current page is taken out, its index names the page that moved into the gap.
        // If it was the last of 3, index 2 is past the remaining 2 and wraps to 0.
        Switch(_actualIndex);
        OffersSwitcherPage* page = GetSwitchPage(_actualIndex);
        page->SetVisible(true);
        if (OffersTransitionAnimator* animator = _transitionAnimator.Get())
            animator->SwitchImmediate(removedCurrent->transitionItem(), page->transitionItem());
    }
    RefreshIndicators();
    RefreshSwitchButtons();
    _removing = false;
    DestroyRemovedPages();
}

void OffersSwitcher::DestroyRemovedPages() {
    if (_removing)
        return;
    OffersTransitionAnimator* animator = _transitionAnimator.Get();
    // Pages are moved to a local list before any is destroyed, because Finish can re-enter this
    // method, which would otherwise change _removedPages during the walk.
    std::vector<std::unique_ptr<OffersSwitcherPage>> free;
    for (auto it = _removedPages.begin(); it != _removedPages.end();) {
        if (animator && animator->InTransition((*it)->transitionItem())) {
            ++it;
            continue;
        }
        free.push_back(std::move(*it));
        it = _removedPages.erase(it);
    }
    for (auto& page : free) {
        // Still on show without a slide (the last page went): the animator lets it go first. Its Finish calls
        // back here with nothing left to free.
        if (animator && animator->current() == page->transitionItem())
            animator->Finish();
        page->Destroy();
    }
}

bool OffersSwitcher::InTransition(const std::shared_ptr<RuntimeOffer>& runtimeOffer) const {
    const OffersTransitionAnimator* animator = _transitionAnimator.Get();
    if (!runtimeOffer || !animator)
        return false;
    return std::any_of(_pages.begin(), _pages.end(), [&](const auto& page) {
        return page->Shows(*runtimeOffer) && animator->InTransition(page->transitionItem());
    });
}

void OffersSwitcher::ReplaceForcedPage(std::unique_ptr<OffersSwitcherPage> page) {
    // The page it replaces is no one's any more.
    if (_forcedPage) {
        OffersTransitionAnimator* animator = _transitionAnimator.Get();
        // The animator must let go of the item before the page under it is destroyed.
        if (animator && animator->current() == _forcedPage->transitionItem())
            animator->Finish();
        _forcedPage->Destroy();
    }
    _forcedPage = std::move(page);
}

void OffersSwitcher::CreateForcedOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // Made after the carousel's pages, as nothing shows it before the right-hand button is pressed.
    _unmadeForcedPage = runtimeOffer;
    _forcedPageUnmade = true;
}

void OffersSwitcher::ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    MakeRemainingPages();
    // The drain above may have just made this offer's page, so the forced page is kept if it
    // already shows the offer.
    if (!_forcedPage || !runtimeOffer || !_forcedPage->Shows(*runtimeOffer))
        ReplaceForcedPage(MakePage(runtimeOffer, true));
    _forcedOffer = true;
    RefreshSwitchButtons();
    if (_actualIndex >= 0 && _actualIndex < static_cast<int>(_pages.size()))
        _pages[static_cast<std::size_t>(_actualIndex)]->SetVisible(false);
    if (!_forcedPage)
        return;
    _forcedPage->SetVisible(true);
    if (OffersTransitionAnimator* animator = _transitionAnimator.Get()) {
        animator->Finish();
        animator->SetCurrent(_forcedPage->transitionItem());
    }
}

} // namespace Metagame::Offers
