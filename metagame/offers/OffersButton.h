#pragma once

#include "metagame/offers/IOffersButton.h"
#include "metagame/offers/RuntimeOfferIcon.h"

#include "core/patterns/IInject.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/render/SpriteJson.h"
#include "platform/runtime/Record.h"
#include "platform/runtime/ScopedSubscription.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Sprite.h"
#include "ui/framework/IEventListener.h"
#include "ui/framework/LeftPanelVisibleEvent.h"
#include "ui/framework/RightPanelVisibleEvent.h"

#include <memory>
#include <vector>

namespace Metagame::Offers {

class NewOfferIndicator;
class OffersIconSwitcher;
class TimerOfferView;

// An offers button of the map screen: cycles through the icons of its offers, one every `_switchPeriod` scaled
// seconds, with the remaining time and the new mark of the offer shown, and raises its click with that offer.
// Its canvas follows the side panel it belongs to.
class OffersButton final
    : public Engine::Component,
      public IOffersButton,
      public Halvo::Game::Patterns::Injectors::IInject<std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>>>,
      public Halvo::Game::Patterns::Injectors::IInject<
          std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>>> {
public:
    using IconPtr = std::shared_ptr<RuntimeOfferIcon>;

    void Init(const RuntimeOfferList& actualOffers) override;
    void Remove(const std::shared_ptr<RuntimeOffer>& runtimeOffer) override;
    // The click event's one handler: the controller's, in place of any before.
    void SetClick(Click click) override { _click = std::move(click); }
    // Activates or deactivates the button's object.
    void SetVisible(bool visible) override;
    void OnClick();
    // Advances the ring; the icon that comes out first.
    IconPtr NextIcon();

    void Inject(std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>> listener) override;
    void Inject(std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>> listener) override;
    void OnSmithyItemsNavigationEvent(UI::LeftPanelVisibleEvent e);
    void OnRightPanelEvent(UI::RightPanelVisibleEvent e);

    const std::vector<IconPtr>& offersRing() const { return _offersRing; }
    const IconPtr& currentIcon() const { return _currentIcon; }

    struct Parts {
        OffersIconSwitcher* iconSwitcher = nullptr;
        float switchPeriod = 5.0f;
        Engine::UI::Button* button = nullptr;
        TimerOfferView* timer = nullptr;
        NewOfferIndicator* newOfferIndicator = nullptr;
        Engine::UI::SpriteRef defaultOfferIcon;
        Engine::UI::Canvas* canvas = nullptr;
        bool isLeft = true;
    };
    // Built in code.
    void Setup(const Parts& parts);

    HALVO_FIELDS(OffersButton, HALVO_FIELD(_iconSwitcher, "_iconSwitcher"), HALVO_FIELD(_switchPeriod, "_switchPeriod"),
                 HALVO_FIELD(_button, "_button"), HALVO_FIELD(_timer, "_timer"),
                 HALVO_FIELD(_newOfferIndicator, "_newOfferIndicator"),
                 HALVO_FIELD(_defaultOfferIcon, "_defaultOfferIcon"), HALVO_FIELD(_canvas, "_canvas"),
                 HALVO_FIELD(_isLeft, "_isLeft"))

private:
    Engine::Routine LifeLoop();
    void ShowIcon(const IconPtr& icon);
    void SetPanelVisible(bool visible);

    Engine::ObjectRef<OffersIconSwitcher> _iconSwitcher;
    float _switchPeriod = 5.0f;
    Engine::ObjectRef<Engine::UI::Button> _button;
    Engine::ObjectRef<TimerOfferView> _timer;
    Engine::ObjectRef<NewOfferIndicator> _newOfferIndicator;
    Engine::UI::SpriteRef _defaultOfferIcon;
    Engine::ObjectRef<Engine::UI::Canvas> _canvas;
    bool _isLeft = true;

    std::vector<IconPtr> _offersRing;
    IconPtr _currentIcon;
    Click _click;
    Engine::Coroutine _lifeLoop;
    Runtime::ScopedSubscription _leftPanel;
    Runtime::ScopedSubscription _rightPanel;
};

} // namespace Metagame::Offers
