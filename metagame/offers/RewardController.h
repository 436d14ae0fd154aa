/*
 * Declares the scene component through which offer rewards are presented, with a promise as the
 * result of each show. ShowDialog is the way in and Present has the same parameters, while
 * WaitTurn, PassTurn, _presenting and _waiting serve the queue that keeps shows apart. The
 * equipment route has its own method, with the layouts, view caches and open and close triggers
 * declared here as references. Members from _offerRewardsHelper down are runtime state and do not
 * appear in the HALVO_FIELDS list.
 */
#pragma once

#include "metagame/offers/IRewardWindow.h"
#include "metagame/offers/OfferItem.h"
#include "metagame/offers/RedirectMapping.h"

#include "core/asyncs/Promise.h"
#include "core/asyncs/PromiseCompletionSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/Delegate.h"
#include "platform/runtime/Record.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Halvo::Core {
// Forward declarations are enough here because the header holds these types only through
// ObjectRef, pointers or references; code that calls into one of them needs its full header.
class TriggerEnabledEvent;
class VisibleAnimator;
} // namespace Halvo::Core
namespace Engine::UI {
class Text;
}
namespace UI::Dialogs {
class DialogOkClose;
}
namespace UI::Metagame::Windows::MainWindow {
class MainWindow;
}

namespace Metagame {
class IOfferRewardHelper;
}

namespace Metagame::Offers {

class CurrencyOffersViewCache;
class CurrencyViewConfig;
class EquipmentOffersViewCache;
class OffersController;
class RewardBuildingDialog;
class RewardPlayerHelperWindow;
class RewardViewLayout;

// The one entry for showing what an offer granted: the player-helper window, the building dialog or the reward
// window, chosen by the items.
class RewardController : public Engine::Component, public IRewardWindow {
public:
    // `ownedItems` are the granted items the player already owned. Virtual so that the pages' tests can watch it.
    virtual Halvo::Core::Asyncs::Promise<> ShowDialog(std::vector<OfferItem> items,
                                                      std::optional<RedirectMapping> redirect,
                                                      std::vector<OfferItem> ownedItems);
    // Not virtual itself: isVisible forwards here, so callers through IRewardWindow and callers
    // holding the controller get the same answer.
    bool isWindowVisible() const;
    bool isVisible() const override { return isWindowVisible(); }
    // A particle effect of the window: called with true when the window shows, false when it closes.
    void RegisterActivator(Runtime::Delegate<void(bool)> activator);

    HALVO_FIELDS(RewardController, HALVO_FIELD(_rewardDialog, "_rewardDialog"),
                 HALVO_FIELD(_offerHelper, "_offerHelper"), HALVO_FIELD(_rewardBuildingDialog, "_rewardBuildingDialog"),
                 HALVO_FIELD(_rewardPlayerHelperWindow, "_rewardPlayerHelperWindow"), HALVO_FIELD(_layouts, "_layouts"),
                 HALVO_FIELD(_currencyViewConfig, "_currencyViewConfig"),
                 HALVO_FIELD(_currencyViewCache, "_currencyViewCache"),
                 HALVO_FIELD(_equipmentViewCache, "_equipmentViewCache"), HALVO_FIELD(_mainWindow, "_mainWindow"),
                 HALVO_FIELD(_offersController, "_offersController"), HALVO_FIELD(_OkButton, "_OkButton"),
                 HALVO_FIELD(_defaultOkButtonText, "_defaultOkButtonText"), HALVO_FIELD(_openTrigger, "_openTrigger"),
                 HALVO_FIELD(_closeTrigger, "_closeTrigger"), HALVO_FIELD(_maxDelaysCount, "_maxDelaysCount"),
                 HALVO_FIELD(_itemsAnimationDelay, "_itemsAnimationDelay"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Both types are only declared here. A shared_ptr can hold the incomplete Turn, so its
    // contents can change without touching this header.
    struct Turn;
    class TurnGuard;

    // One presentation at a time: a show waits for the one before it to end.
    Halvo::Core::Asyncs::Promise<> WaitTurn(std::shared_ptr<Turn> turn);
    void PassTurn();
    // Takes its arguments by value, as does ShowDialog, so a presentation that starts after a wait
    // does not depend on the caller's vectors still existing.
    Halvo::Core::Asyncs::Promise<> Present(std::vector<OfferItem> items, std::optional<RedirectMapping> redirect,
                                           std::vector<OfferItem> ownedItems);
    Halvo::Core::Asyncs::Promise<> ShowEquipmentDialog(std::vector<OfferItem> items,
                                                       std::optional<RedirectMapping> redirect,
                                                       std::vector<OfferItem> ownedItems);
    // RewardViewLayout::Match includes both ends: the default range 1 to 4 accepts 4 views but not
    // 0 or 5. Ranges that share an end, such as 1 to 4 and 4 to 8, both accept 4.
    RewardViewLayout* ChooseLayout(int count) const;
    void SelectLayout(RewardViewLayout* layout);
    // Takes the base component type, so views of unrelated classes can be passed in.
    void AddAnimator(Engine::Component& view);
    void Activate(bool active) const;
    const IOfferRewardHelper& rewardHelper() const;
    // Returns nothing to wait for, so it can borrow the redirect by reference where the
    // promise-returning methods copy it.
    void CloseOffersAndRedirect(const std::optional<RedirectMapping>& redirect) const;

    Engine::Routine ShowItems();
    void OpenTriggerOnEnable();
    void CloseTriggerOnEnable();

    Engine::ObjectRef<UI::Dialogs::DialogOkClose> _rewardDialog;
    // Typed as a bare component, so the declaration does not promise the IOfferRewardHelper
    // interface; _offerRewardsHelper below does.
    Engine::ObjectRef<Engine::Component> _offerHelper;
    Engine::ObjectRef<RewardBuildingDialog> _rewardBuildingDialog;
    Engine::ObjectRef<RewardPlayerHelperWindow> _rewardPlayerHelperWindow;
    std::vector<Engine::ObjectRef<RewardViewLayout>> _layouts;
    Engine::ObjectRef<CurrencyViewConfig> _currencyViewConfig;
    Engine::ObjectRef<CurrencyOffersViewCache> _currencyViewCache;
    Engine::ObjectRef<EquipmentOffersViewCache> _equipmentViewCache;
    Engine::ObjectRef<UI::Metagame::Windows::MainWindow::MainWindow> _mainWindow;
    Engine::ObjectRef<OffersController> _offersController;
    Engine::ObjectRef<Engine::UI::Text> _OkButton;
    // The term.
    std::string _defaultOkButtonText;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _openTrigger;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _closeTrigger;
    int _maxDelaysCount = 4;
    float _itemsAnimationDelay = 0.05f;

    Engine::ObjectRef<IOfferRewardHelper> _offerRewardsHelper;
    bool _startShow = false;
    std::vector<Engine::ObjectRef<Halvo::Core::VisibleAnimator>> _animators;
    // Several effects can be registered. No method declared here takes one out again, so whatever
    // a delegate captures has to stay valid for as long as the controller may call it.
    std::vector<Runtime::Delegate<void(bool)>> _activator;

    Engine::Coroutine _showing;
    bool _presenting = false;
    // Shared pointers let a turn be owned by the queue and by the WaitTurn call that received it.
    std::deque<std::shared_ptr<Turn>> _waiting;
};

} // namespace Metagame::Offers
