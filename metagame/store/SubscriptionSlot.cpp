/*
 * Draws one subscription slot from the records pushed to it. Start registers Refresh for the
 * slot's entity type with the controller that Awake found among the parents, and OnDestroy ends
 * that registration. Refresh clears the button's listeners, then picks a face by purchase state:
 * ShowLocked for Unknown and NotPurchased, ShowUnlocked for Purchased. Both write their texts
 * through SetTerm and FillDescriptionsSlot, which skip missing parts, so a partly wired slot still
 * shows what it has.
 */
#include "metagame/store/SubscriptionSlot.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

#include <utility>

namespace Metagame::Store {

namespace {

void FadeIn(const Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow>& face, float time) {
    if (auto* window = face.Get())
        window->OpenWithFade(time);
}

void FadeOut(const Engine::ObjectRef<UI::Metagame::Windows::MainWindow::BaseWindow>& face, float time) {
    if (auto* window = face.Get())
        window->CloseWithFade(time);
}

// The store's text is data: a stray brace in it shows the text as it came rather than failing the slot.
std::string PriceWithCurrency(const std::string& priceText, const std::string& currencyFormat) {
    // With the price text "9.99 {0}" and the currency format "x" the result is "9.99 x". The catch
    // covers only invalid_argument; other exceptions pass through to Refresh.
    try {
        return Runtime::Format(priceText, currencyFormat);
    } catch (const std::invalid_argument& error) {
        Runtime::Log::Error(std::string("SubscriptionSlot: the price text is no format: ") + error.what());
        return priceText;
    }
}

} // namespace

void SubscriptionSlot::Awake() {
    _metaGameUIController = GetComponentInParent<UI::Metagame::MetaGameUIController>(true);
    _openWindowHelper = GetComponentInParent<IOpenWindowHelper>(true);
}

void SubscriptionSlot::Start() {
    // Awake must have run by now. Without a controller the slot registers nothing and keeps the
    // look it was laid out with.
    if (auto* controller = _metaGameUIController.Get())
        _refreshSubscription = controller->RegisterEntityRefresher(_entityType, this, &SubscriptionSlot::Refresh);
}

void SubscriptionSlot::OnDestroy() {
    _refreshSubscription.Reset();
}

void SubscriptionSlot::Refresh(const SubscribeInfo& info) {
    // Cleared before the state is looked at: ShowUnlocked adds no listener, so a slot that has
    // just been bought must lose its buy action here, and repeated refreshes must not stack
    // actions.
    if (auto* button = _actionButton.Get())
        button->onClick().RemoveAllListeners();
    switch (info.PurchaseState) {
    case PurchaseState::Unknown:
    case PurchaseState::NotPurchased:
        ShowLocked(info);
        break;
    case PurchaseState::Purchased:
        ShowUnlocked(info);
        break;
    }
}

void SubscriptionSlot::ShowLocked(const SubscribeInfo& info) {
    FadeIn(_lockedState, _fadeTime);
    FadeOut(_unlockedState, _fadeTime);
    FillDescriptionsSlot(_lockedDescriptions, info.BuffDescriptions);
    SetTerm(_lockedTitle, info.SubscriptionName);
    // Unknown counts as not on sale: it gets the no-internet text, the refresh label and
    // RefreshAction, while NotPurchased gets the price, the buy label and BuyAction.
    const bool onSale = info.PurchaseState == PurchaseState::NotPurchased;
    // The price is formatted twice: first the store's own text takes the currency format, then the
    // result becomes the single argument of _priceFormatTerm.
    if (onSale) {
        // The store's price keeps "{0}" in its currency tags for the slot's own attributes.
        SetTerm(_priceText, _priceFormatTerm, {PriceWithCurrency(info.PriceText, _currencyFormat)});
    } else {
        SetTerm(_priceText, _noInternetTerm);
    }
    SetTerm(_actionButtonLabel, onSale ? _buyTerm : _refreshTerm);
    // A copy, so the listener does not depend on info after Refresh returns. An empty action adds
    // no listener.
    const auto action = onSale ? info.BuyAction : info.RefreshAction;
    if (auto* button = _actionButton.Get(); button && action)
        button->onClick().AddListener(action);
}

void SubscriptionSlot::ShowUnlocked(const SubscribeInfo& info) {
    FadeOut(_lockedState, _fadeTime);
    FadeIn(_unlockedState, _fadeTime);
    SetTerm(_unlockedTitle, info.SubscriptionName);
    FillDescriptionsSlot(_unlockedDescriptions, info.BuffDescriptions);
    if (auto* mark = _dailyGiftMark.Get())
        mark->SetActive(info.HasDailyGift);
    ReportHasSubscription();
}

void SubscriptionSlot::ReportHasSubscription() const {
    // Only a window opened from the game is reported; with no helper among the parents nothing is
    // sent. ShowUnlocked calls this on each refresh, so the events count refreshes rather than
    // purchases.
    const IOpenWindowHelper* helper = _openWindowHelper.Get();
    if (helper == nullptr || helper->GetFromScreen() != Data::FromScreen::FromGame)
        return;
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(Data::TarvexAnalytics::HasSubscriptionEvent))
        ->AddParam(Data::TarvexAnalytics::VersionParam, Data::TarvexAnalytics::AnalyticsVersion);
}

void SubscriptionSlot::FillDescriptionsSlot(const Lines& lines, const std::vector<LocalizedParam>& texts) {
    for (std::size_t index = 0; index < lines.size(); ++index) {
        GameBustSlot* line = lines[index].Get();
        if (line == nullptr)
            continue;
        const bool shown = index < texts.size();
        line->sceneObject().SetActive(shown);
        if (shown)
            line->SetText(texts[index]);
    }
}

void SubscriptionSlot::SetTerm(const Engine::ObjectRef<Engine::UI::LocalizedText>& text, const std::string& term,
                               std::vector<std::string> arguments) {
    auto* label = text.Get();
    if (label == nullptr)
        return;
    // Set on each call, even when empty: the price label switches between a term with one argument
    // and the no-internet term with none, and must not keep the old price as an argument.
    label->SetFormatArguments(std::move(arguments));
    label->SetTerm(term);
}

void SubscriptionSlot::SetFaces(const Face& locked, const Face& unlocked) {
    // Keeps null entries and their order, so a line's index still matches the index of its text.
    const auto lines = [](const std::vector<GameBustSlot*>& slots) {
        Lines refs;
        for (GameBustSlot* slot : slots)
            refs.emplace_back(slot);
        return refs;
    };
    _lockedState = locked.state;
    _lockedTitle = locked.title;
    _lockedDescriptions = lines(locked.lines);
    _unlockedState = unlocked.state;
    _unlockedTitle = unlocked.title;
    _unlockedDescriptions = lines(unlocked.lines);
}

void SubscriptionSlot::SetTerms(const Terms& terms) {
    _buyTerm = terms.buy;
    _refreshTerm = terms.refresh;
    _priceFormatTerm = terms.priceFormat;
    _noInternetTerm = terms.noInternet;
    _currencyFormat = terms.currencyFormat;
}

void SubscriptionSlot::SetParts(Engine::UI::LocalizedText* priceText, Engine::UI::Button* actionButton,
                                Engine::UI::LocalizedText* actionButtonLabel, Engine::SceneObject* dailyGiftMark) {
    _priceText = priceText;
    _actionButton = actionButton;
    _actionButtonLabel = actionButtonLabel;
    _dailyGiftMark = dailyGiftMark;
}

} // namespace Metagame::Store
