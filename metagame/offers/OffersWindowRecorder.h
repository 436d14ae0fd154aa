#pragma once

#include "metagame/offers/IOffersSwitcher.h"
#include "metagame/offers/IOffersWindow.h"
#include "metagame/offers/IRewardWindow.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Metagame::Offers {

// Holds the offers window's, carousel's and reward pop-up's place in the map scene until they are built: it
// keeps what the controller asked of them by offer id. With `_holdsOpen` a shown offer leaves the window opened
// until Close; without it (the map scene's, which no player can close) the window counts as closed at once, so
// the automatic offer does not hold up the start steps.
class OffersWindowRecorder final : public Engine::Component,
                                   public IOffersWindow,
                                   public IOffersSwitcher,
                                   public IRewardWindow {
public:
    // The window.
    void Show(const std::shared_ptr<RuntimeOffer>& offer) override;
    // The controller hides the window, or the player closes the page.
    void Close() override;
    bool isWindowVisible() const override { return _opened; }
    bool isWindowOpened() const override { return _opened; }
    const std::vector<std::string>& shown() const { return _shown; }
    int closeCount() const { return _closeCount; }
    void SetHoldsOpen(bool holdsOpen) { _holdsOpen = holdsOpen; }

    // The carousel.
    void Init(const RuntimeOfferList& offers) override;
    // Init keeps every page at once.
    bool MakeNextPage() override { return false; }
    void DisposePages() override { _pages.clear(); }
    void Remove(const std::shared_ptr<RuntimeOffer>& offer) override;
    bool InTransition(const std::shared_ptr<RuntimeOffer>& offer) const override;
    void CreateForcedOffer(const std::shared_ptr<RuntimeOffer>& offer) override;
    void ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& offer) override;
    const std::vector<std::string>& pages() const { return _pages; }
    const std::string& forcedPage() const { return _forcedPage; }
    const std::vector<std::string>& shownForcedPages() const { return _shownForcedPages; }
    // The offer's page is sliding while set.
    void SetInTransition(const std::string& offerId, bool sliding);

    // The reward pop-up.
    bool isVisible() const override { return _rewardVisible; }
    void SetRewardVisible(bool visible) { _rewardVisible = visible; }

    HALVO_FIELDS(OffersWindowRecorder, HALVO_FIELD(_holdsOpen, "_holdsOpen"))

private:
    bool _holdsOpen = false;
    bool _opened = false;
    int _closeCount = 0;
    bool _rewardVisible = false;
    std::vector<std::string> _shown;
    std::vector<std::string> _pages;
    std::string _forcedPage;
    std::vector<std::string> _shownForcedPages;
    std::set<std::string> _sliding;
};

} // namespace Metagame::Offers
