#pragma once

#include "metagame/offers/IOffersWindow.h"
#include "metagame/offers/RuntimeOffer.h"

#include "core/adapters/TriggerEnabledEvent.h"
#include "core/adapters/VisibleAnimator.h"
#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Button.h"
#include "ui/framework/IEventSender.h"
#include "ui/framework/LeftPanelVisibleEvent.h"
#include "ui/metagame/IVisible.h"

#include <memory>

namespace Metagame::Offers {

class OffersSwitcher;

// The map screen's offers window: its animator shows and hides it, the opening animation opens the carousel on
// the offer and the closing one closes the page; the map's left panel is hidden while a page is open.
class OffersWindow final
    : public Engine::Component,
      public IOffersWindow,
      public UI::IVisible,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<UI::IEventSender<UI::LeftPanelVisibleEvent>>> {
public:
    using LeftPanelSender = std::shared_ptr<UI::IEventSender<UI::LeftPanelVisibleEvent>>;

    // Opened once the animator has reached its visible state.
    void Show(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // Hides the animator; pages use it as the deferred action of a veto.
    void Close() override;
    bool isWindowVisible() const override;
    bool isWindowOpened() const override { return _offersOpened; }
    bool IsVisible() const override { return isWindowVisible() && _offersOpened; }
    void Inject(LeftPanelSender sender) override { _leftPanelVisibleEvent = std::move(sender); }

    void OpenPage();
    void CloseOnClick();
    void TryClosePage();
    void ClosePage();

    struct Parts {
        Halvo::Core::VisibleAnimator* offersWindowAnimator = nullptr;
        Halvo::Core::TriggerEnabledEvent* closePageTrigger = nullptr;
        Halvo::Core::TriggerEnabledEvent* openPageTrigger = nullptr;
        Engine::UI::Button* closeButton = nullptr;
        OffersSwitcher* offersSwitcher = nullptr;
    };
    // Built in code: the parts, and the triggers and button bound.
    void Setup(const Parts& parts);

    HALVO_FIELDS(OffersWindow, HALVO_FIELD(_offersWindowAnimator, "_offersWindowAnimator"),
                 HALVO_FIELD(_closePageTrigger, "_closePageTrigger"), HALVO_FIELD(_openPageTrigger, "_openPageTrigger"),
                 HALVO_FIELD(_closeButton, "_closeButton"), HALVO_FIELD(_offersSwitcher, "_offersSwitcher"))

protected:
    void Awake() override;

private:
    void Bind();
    void SendLeftPanel(bool visible);
    Engine::Routine ShowRoutine();

    Engine::ObjectRef<Halvo::Core::VisibleAnimator> _offersWindowAnimator;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _closePageTrigger;
    Engine::ObjectRef<Halvo::Core::TriggerEnabledEvent> _openPageTrigger;
    Engine::ObjectRef<Engine::UI::Button> _closeButton;
    Engine::ObjectRef<OffersSwitcher> _offersSwitcher;
    std::shared_ptr<RuntimeOffer> _runtimeOffer;
    bool _offersOpened = false;
    LeftPanelSender _leftPanelVisibleEvent;
    Engine::Coroutine _showing;
    // The animator's arrival in its visible state.
    Engine::Task<> _shown = Engine::Task<>::CompletedTask();
};

} // namespace Metagame::Offers
