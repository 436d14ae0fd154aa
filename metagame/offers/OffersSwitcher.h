#pragma once

#include "metagame/offers/IOffersSwitcher.h"
#include "metagame/offers/RuntimeOffer.h"

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"

#include <functional>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Metagame::Offers {

class NewOfferIndicator;
class OffersDotsFactory;
class OffersSpawner;
class OffersSwitcherPage;
class OffersTransitionAnimator;

// The offers window's carousel: a page per offer of the left list, dots, next and previous buttons with the new
// marks of the neighbouring pages, an animated slide between pages, and the page of the forced offer outside the
// carousel. A page taken out of it is destroyed once no slide holds it.
class OffersSwitcher final : public Engine::Component, public IOffersSwitcher {
public:
    OffersSwitcher();
    ~OffersSwitcher() override;

    void Init(const RuntimeOfferList& offers) override;
    bool MakeNextPage() override;
    // Every page Init and CreateForcedOffer left; the operations below that change what is on show make them
    // first.
    void MakeRemainingPages();
    void DisposePages() override;
    // False when there is nothing to show.
    bool Open(const std::shared_ptr<RuntimeOffer>& runtimeOffer);
    void Close();
    // Asks the page on show; true without one.
    bool CanClose(const std::function<void()>& closeAction) const;
    void Remove(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    bool InTransition(const std::shared_ptr<RuntimeOffer>& runtimeOffer) const override;
    void ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    void CreateForcedOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // The empty text when the index is out of range.
    std::string currentOfferId() const;
    // Moves to the wrapped index without a slide.
    void SwitchIndex(int index);

    void NextOnClick();
    void PrevOnClick();
    void SwitchNext();
    void SwitchPrev();
    void RefreshIndicators();
    void RefreshSwitchButtons();
    // An index below 0 is the last page, one past the last is 0.
    int GetSwitch(int index) const;
    OffersSwitcherPage* GetSwitchPage(int index) const;

    int actualIndex() const { return _actualIndex; }
    bool forcedOffer() const { return _forcedOffer; }
    const std::vector<std::unique_ptr<OffersSwitcherPage>>& pages() const { return _pages; }
    OffersSwitcherPage* forcedPage() const { return _forcedPage.get(); }
    // The forced page in forced mode, else the page at the index; none when out of range.
    OffersSwitcherPage* CurrentPage() const;

    struct Parts {
        Engine::Transform* pagesRoot = nullptr;
        OffersTransitionAnimator* transitionAnimator = nullptr;
        OffersSpawner* offersSpawner = nullptr;
        OffersDotsFactory* dotsFactory = nullptr;
        Engine::UI::Button* next = nullptr;
        Engine::UI::Button* prev = nullptr;
        NewOfferIndicator* nextIndicator = nullptr;
        NewOfferIndicator* prevIndicator = nullptr;
    };
    // Built in code: the parts, and the buttons bound.
    void Setup(const Parts& parts);

    HALVO_FIELDS(OffersSwitcher, HALVO_FIELD(_pagesRoot, "_pagesRoot"),
                 HALVO_FIELD(_transitionAnimator, "_transitionAnimator"), HALVO_FIELD(_offersSpawner, "_offersSpawner"),
                 HALVO_FIELD(_dotsFactory, "_dotsFactory"), HALVO_FIELD(_next, "_next"), HALVO_FIELD(_prev, "_prev"),
                 HALVO_FIELD(_nextIndicator, "_nextIndicator"), HALVO_FIELD(_prevIndicator, "_prevIndicator"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<OffersSwitcherPage> MakePage(const std::shared_ptr<RuntimeOffer>& runtimeOffer, bool withDot);
    void Switch(int index) { _actualIndex = GetSwitch(index); }
    void SwitchCurrent();
    void BindButtons();
    void ReplaceForcedPage(std::unique_ptr<OffersSwitcherPage> page);
    // Destroys the removed pages that no slide holds any more.
    void DestroyRemovedPages();

    Engine::ObjectRef<Engine::Transform> _pagesRoot;
    Engine::ObjectRef<OffersTransitionAnimator> _transitionAnimator;
    Engine::ObjectRef<OffersSpawner> _offersSpawner;
    Engine::ObjectRef<OffersDotsFactory> _dotsFactory;
    Engine::ObjectRef<Engine::UI::Button> _next;
    Engine::ObjectRef<Engine::UI::Button> _prev;
    Engine::ObjectRef<NewOfferIndicator> _nextIndicator;
    Engine::ObjectRef<NewOfferIndicator> _prevIndicator;

    std::vector<std::unique_ptr<OffersSwitcherPage>> _pages;
    // The offers whose pages Init left for later, in order, then the forced page's.
    std::deque<std::shared_ptr<RuntimeOffer>> _unmadePages;
    std::shared_ptr<RuntimeOffer> _unmadeForcedPage;
    bool _forcedPageUnmade = false;
    bool _forcedOffer = false;
    int _actualIndex = 0;
    std::unique_ptr<OffersSwitcherPage> _forcedPage;
    // Taken out of the carousel, waiting for their slide to end.
    std::vector<std::unique_ptr<OffersSwitcherPage>> _removedPages;
    // While Remove rearranges the pages, the slide's end frees nothing.
    bool _removing = false;
    Runtime::ScopedSubscription _slideFinished;
};

} // namespace Metagame::Offers
