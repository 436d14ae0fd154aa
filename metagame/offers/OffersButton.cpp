/*
 * Rotates the icons of the current offers on one map button and passes a click on to the offer
 * being shown. Init turns the offers into a ring of icons and starts LifeLoop, which rolls the
 * ring once per switch period and shows the result through ShowIcon. The current icon links the
 * parts: ShowIcon sets it and OnClick reads it. Remove takes an offer out of the ring while the
 * loop runs. Setup has to come before Init, which uses the parts it stores.
 */
#include "metagame/offers/OffersButton.h"

#include "metagame/offers/NewOfferIndicator.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersIconSwitcher.h"
#include "metagame/offers/RollListExtension.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteAsset.h"
#include "services/bundles/AssetBundleUtils.h"

#include <string>
#include <utility>

namespace Metagame::Offers {
namespace {

// Null means that no sprite was found, whether the bundle, the name or the asset is missing; Init
// then tries the default icon.
Engine::UI::SpriteRef LoadSprite(Engine::AssetBundle* bundle, const std::string& name) {
    if (!bundle || name.empty() || !bundle->Contains(name))
        return nullptr;
    auto* asset = bundle->LoadAsset<Engine::Render::SpriteAsset>(name);
    return asset ? asset->sprite() : nullptr;
}

// The pointer is borrowed from the offer, which keeps the record alive. It is null when the icon,
// the offer or the record is missing.
const UserOffer* RecordOf(const OffersButton::IconPtr& icon) {
    return icon && icon->runtimeOffer ? icon->runtimeOffer->user.get() : nullptr;
}

} // namespace

void OffersButton::Setup(const Parts& parts) {
    _iconSwitcher = parts.iconSwitcher;
    _switchPeriod = parts.switchPeriod;
    _button = parts.button;
    _timer = parts.timer;
    _newOfferIndicator = parts.newOfferIndicator;
    _defaultOfferIcon = parts.defaultOfferIcon;
    _canvas = parts.canvas;
    _isLeft = parts.isLeft;
}

void OffersButton::Init(const RuntimeOfferList& actualOffers) {
    _offersRing.clear();
    Engine::AssetBundle* bundle = AssetBundles::AssetBundleUtils::GetDefaultAssetBundle();
    for (const auto& offer : actualOffers) {
        if (!offer || !offer->model)
            continue;
        // The row's own icon wins over the special one. With both empty the offer is left out of
        // the ring, even if a default icon is set.
        const std::string& name = offer->model->icon().empty() ? offer->model->specialIcon() : offer->model->icon();
        if (name.empty())
            continue;
        Engine::UI::SpriteRef sprite = LoadSprite(bundle, name);
        // The default stands in only for a named sprite that could not be loaded; without a
        // default such an offer gets no place in the ring.
        if (!sprite)
            sprite = _defaultOfferIcon;
        if (!sprite)
            continue;
        _offersRing.push_back(std::make_shared<RuntimeOfferIcon>(RuntimeOfferIcon{offer, std::move(sprite)}));
    }
    if (_offersRing.empty()) {
        SetVisible(false);
        return;
    }
    const UserOffer* first = RecordOf(_offersRing.front());
    if (NewOfferIndicator* indicator = _newOfferIndicator.Get())
        indicator->Setup(first);
    if (TimerOfferView* timer = _timer.Get())
        timer->Setup(first);
    SetVisible(true);
    if (Engine::UI::Button* button = _button.Get()) {
        const auto listener = Engine::UI::UIEvent<>::Listener::Bind(this, &OffersButton::OnClick);
        // Init can run again with a new list; removing the same binding first keeps one click from
        // calling OnClick twice.
        button->onClick().RemoveListener(listener);
        button->onClick().AddListener(listener);
    }
    // The earlier loop is stopped first so that two loops never roll the same ring. The old icon
    // is dropped too, so a click cannot reach an offer of the previous list.
    StopCoroutine(_lifeLoop);
    _currentIcon.reset();
    _lifeLoop = StartCoroutine(LifeLoop());
}

Engine::Routine OffersButton::LifeLoop() {
    while (true) {
        const IconPtr icon = RollListExtension::RollFirst(_offersRing);
        if (!icon)
            co_return;
        // Set at every step, even when the icon stays the same, because a page can clear the
        // record's new mark in the meantime.
        if (NewOfferIndicator* indicator = _newOfferIndicator.Get())
            indicator->Setup(RecordOf(icon));
        // With a single offer the roll gives the same icon again, and skipping ShowIcon avoids
        // switching an icon to itself.
        if (icon != _currentIcon)
            ShowIcon(icon);
        co_await Engine::WaitForSeconds{_switchPeriod};
    }
}

// The icon must not be null, as it is read without a test: LifeLoop ends on a null roll, and
// Remove gets here only while the ring has entries.
void OffersButton::ShowIcon(const IconPtr& icon) {
    _currentIcon = icon;
    if (OffersIconSwitcher* switcher = _iconSwitcher.Get())
        switcher->Switch(icon->icon);
    if (TimerOfferView* timer = _timer.Get())
        timer->Setup(RecordOf(icon));
}

OffersButton::IconPtr OffersButton::NextIcon() {
    return RollListExtension::RollFirst(_offersRing);
}

void OffersButton::OnClick() {
    // Held: the click may remove the offer from this button.
    const IconPtr icon = _currentIcon;
    if (icon && _click)
        _click(icon->runtimeOffer);
}

void OffersButton::Remove(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (!runtimeOffer)
        return;
    bool firstRemoved = false;
    // Goes from the back so that erasing does not skip an entry: taking out index 2 of 4 moves
    // index 3 down to 2, and that one was already checked.
    for (std::size_t i = _offersRing.size(); i-- > 0;) {
        const auto& offer = _offersRing[i]->runtimeOffer;
        // Another RuntimeOffer object with the same user record counts as the same offer. If the
        // given offer has no record, only the identical object matches, so two offers without
        // records are not mixed up.
        const bool same = offer == runtimeOffer || (offer && runtimeOffer->user && offer->user == runtimeOffer->user);
        if (!same)
            continue;
        firstRemoved = firstRemoved || i == 0;
        _offersRing.erase(_offersRing.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (_offersRing.empty()) {
        StopAllCoroutines();
        SetVisible(false);
        return;
    }
    if (!firstRemoved)
        return;
    const IconPtr icon = RollListExtension::RollFirst(_offersRing);
    ShowIcon(icon);
    if (NewOfferIndicator* indicator = _newOfferIndicator.Get())
        indicator->Setup(RecordOf(icon));
}

void OffersButton::SetVisible(bool visible) {
    sceneObject().SetActive(visible);
}

void OffersButton::Inject(std::shared_ptr<UI::IEventListener<UI::LeftPanelVisibleEvent>> listener) {
    // Dropping the earlier subscription first means that a null listener leaves the button
    // unsubscribed.
    _leftPanel.Reset();
    if (listener)
        _leftPanel = listener->SubscribeScoped(UI::IEventListener<UI::LeftPanelVisibleEvent>::Handler::Bind(
            this, &OffersButton::OnSmithyItemsNavigationEvent));
}

void OffersButton::Inject(std::shared_ptr<UI::IEventListener<UI::RightPanelVisibleEvent>> listener) {
    _rightPanel.Reset();
    if (listener)
        _rightPanel = listener->SubscribeScoped(
            UI::IEventListener<UI::RightPanelVisibleEvent>::Handler::Bind(this, &OffersButton::OnRightPanelEvent));
}

// The button may be subscribed to both panels, and the side is tested when the event arrives, so
// Setup may set the side after the injection. A left button follows the left panel only.
void OffersButton::OnSmithyItemsNavigationEvent(UI::LeftPanelVisibleEvent e) {
    if (_isLeft)
        SetPanelVisible(e.visible());
}

void OffersButton::OnRightPanelEvent(UI::RightPanelVisibleEvent e) {
    if (!_isLeft)
        SetPanelVisible(e.visible());
}

// Switches the canvas and leaves the scene object's active state alone, so a button hidden for
// want of offers is not activated when its panel appears.
void OffersButton::SetPanelVisible(bool visible) {
    if (Engine::UI::Canvas* canvas = _canvas.Get())
        canvas->SetEnabled(visible);
}

} // namespace Metagame::Offers
