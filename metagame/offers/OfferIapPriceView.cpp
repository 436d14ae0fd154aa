/*
 * Shows the store price of one items row and runs its purchase from click to reward window.
 * OnConfigure resolves the row's product and discount, then fills the price at once or when
 * billing reports that it is ready. A click goes through Purchase into PurchaseFlow, which checks
 * the connection, waits for the store and, on Success, lets CompletePurchase grant the items, mark
 * the records and notify listeners. Two flags, _bought and _purchasing, decide together whether
 * the button can be clicked.
 */
#include "metagame/offers/OfferIapPriceView.h"

#include "metagame/offers/BillingProductsConfig.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/FormatIapArgs.h"
#include "metagame/offers/FormatIapPriceConfig.h"
#include "metagame/offers/InventoryExtension.h"
#include "metagame/offers/OfferItemsModel.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OfferPurchaseSteps.h"
#include "metagame/offers/OffersAnalytics.h"
#include "metagame/offers/PurchaseMessages.h"
#include "metagame/offers/RedirectConfig.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/RuntimeOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/asyncs/PromiseExtension.h"
#include "core/asyncs/TaskExtension.h"
#include "data/inventory/Inventory.h"
#include "data/models/ChangeAmountReason.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/root/GlobalData.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/MiningBuildingItem.h"
#include "metagame/iap/IAPUtils.h"
#include "metagame/iap/IIAPHost.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/billing/PurchaseStatus.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/SimpleDialog.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Metagame::Offers {

namespace {

using Engine::Sdk::Billing::BillingInitStatus;
using Engine::Sdk::Billing::PurchaseStatus;
using Halvo::Core::Asyncs::TaskExtension::ToPromise;
using MetagameTablesData::MetagameDataUtils;
using MetagameTablesData::InventoryItems::ChangeAmountReason;

// The grant's change reason, as the earn reports and counters read it; the purchase report names BuyIAPInStore.
constexpr ChangeAmountReason GrantReason = ChangeAmountReason::BuyChestInStore;

// The position of the building's first level row of that level among its level rows; none without such a row.
std::optional<int> BuildingLevelPosition(const MetagameTablesData::InventoryItems::GameItem& building, int level) {
    // Only MiningBuildingItem rows advance the position. With rows of levels 1, 2 and 3 in that
    // order, level 3 gives position 2; with levels 2 and 4, level 4 gives 1, so the result is not
    // simply the level minus one.
    int position = 0;
    for (const auto* row : building.ItemDataList()) {
        const auto* mining = dynamic_cast<const MetagameTablesData::InventoryItems::MiningBuildingItem*>(row);
        if (!mining)
            continue;
        if (mining->Level() == level)
            return position;
        ++position;
    }
    return std::nullopt;
}

} // namespace

OfferIapPriceView::OfferIapPriceView()
    : _offersAnalytics(&OffersAnalytics::instance()) {}

OfferIapPriceView::~OfferIapPriceView() = default;

void OfferIapPriceView::Inject(UI::Dialogs::Fader* fader) {
    _fader = fader;
}

void OfferIapPriceView::Inject(UI::Metagame::Windows::MainWindow::SimpleDialog* simpleDialog) {
    _simpleDialog = simpleDialog;
}

void OfferIapPriceView::Inject(RewardController* rewardController) {
    _rewardController = rewardController;
}

// Hooks whichever button is set at this moment; one handed to SetLabels later gets no listener
// from here.
void OfferIapPriceView::Awake() {
    if (Engine::UI::Button* button = _purchaseButton.Get())
        button->onClick().AddListener(Engine::UI::UIEvent<>::Listener::Bind(this, &OfferIapPriceView::Purchase));
}

// Drops a pending billing subscription so that RefreshPrice is not called on a destroyed view.
void OfferIapPriceView::OnDestroy() {
    _initialized.Reset();
}

// A host from SetHost wins. Otherwise the game's host is fetched on first use and kept. The result
// is null while there is no global data root, so callers check it, and a later call tries again.
IAP::IIAPHost* OfferIapPriceView::Host() {
    if (!_host && Data::GlobalData::instance())
        _host = IAP::IAPUtils::GameHost();
    return _host.get();
}

// May run again for another row. The product id and discount are set before the billing switch
// because RefreshPrice reads both. The id is cleared first, so a row without a product does not
// keep the previous row's id.
void OfferIapPriceView::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer, OfferItemsModel* offerItems) {
    _offerModel = runtimeOffer;
    _offerItems = offerItems;
    _productId.clear();
    // The fallback catalogues are stored in the fields, so later calls reuse them while they
    // exist.
    if (!_billingProductsConfig)
        _billingProductsConfig = FromDefaultPackage<BillingProductsConfig>(BillingProductsConfig::AssetName);
    if (!_metagameData)
        _metagameData = GlobalTables();
    if (const BillingProductsConfig* products = _billingProductsConfig.Get(); products && offerItems)
        if (const BillingProductsModel* product = products->GetProduct(*offerItems))
            _productId = product->productId();
    _discount = offerItems ? offerItems->discount() : 0;
    if (Engine::UI::Text* label = _discountText.Get()) {
        const std::string argument = std::to_string(_discount);
        label->SetText(
            Runtime::FormatDataText(_discountFormat, std::span(&argument, 1), "OfferIapPriceView._discountFormat"));
    }
    // Ends the subscription of an earlier configuration, so at most one is pending. Success prices
    // the row now, None and Initializing wait for the billing to be ready, and Fail leaves the
    // price labels as they are.
    _initialized.Reset();
    if (IAP::IIAPHost* host = Host()) {
        switch (host->billing().initStatus()) {
        case BillingInitStatus::Success:
            RefreshPrice();
            break;
        case BillingInitStatus::None:
        case BillingInitStatus::Initializing:
            _initialized = host->billing().SubscribeInitialized(
                Runtime::Delegate<void()>::Bind(this, &OfferIapPriceView::RefreshPrice));
            break;
        case BillingInitStatus::Fail:
            break;
        }
    }
    RefreshPurchaseButton();
}

void OfferIapPriceView::RefreshPurchaseButton() {
    const UserOffersConfig* records = _userOffers.Get();
    const OfferModel* model = _offerModel ? _offerModel->model : nullptr;
    // Without records, an offer model or an items row, the row counts as not bought and the button
    // stays available.
    _bought = records && model && _offerItems && records->IsPurchased(model->id(), _offerItems->id());
    SetInteractable();
    if (Engine::UI::LocalizedText* caption = _purchaseButtonText.Get())
        caption->SetTerm(_bought ? _purchasedText : _purchaseText);
}

// The one place that combines both flags, so ending a purchase cannot re-enable a button whose row
// is already bought.
void OfferIapPriceView::SetInteractable() {
    if (Engine::UI::Button* button = _purchaseButton.Get())
        button->SetInteractable(!_bought && !_purchasing);
}

// Without a host or a matching store product it returns early and the labels keep their earlier
// texts.
void OfferIapPriceView::RefreshPrice() {
    IAP::IIAPHost* host = Host();
    if (!host)
        return;
    // Held in a local because the iterator and the product reference below point into it. Entries
    // can be null, hence the test before the id is compared.
    const std::vector<Data::BillingFacade::Product> products = host->billing().PurchaseStoreProducts();
    const auto found = std::find_if(products.begin(), products.end(), [&](const Data::BillingFacade::Product& p) {
        return p && p->definitionId() == _productId;
    });
    if (found == products.end())
        return;
    const IBillingProduct& product = **found;
    const FormatIapPriceConfig* format = _formatIap.Get();
    // Without a format config the store's own localized price text is shown.
    const auto priceText = [format](const FormatIapArgs& args) {
        return format ? format->FormatPrice(args) : args.localizedPriceString;
    };
    if (Engine::UI::Text* label = _actualPriceText.Get())
        label->SetText(priceText(ToFormatIapArgs(product)));
    Engine::SceneObject* root = discountRoot.Get();
    // A discount of 0 or less hides the discount root and stops here; the previous price label and
    // the stroke are not updated.
    if (_discount < 1) {
        if (root)
            root->SetActive(false);
        return;
    }
    const Runtime::Decimal price = product.localizedPrice();
    const std::optional<Runtime::Decimal> previous = FormatIapPriceConfig::CalcDiscount(price, _discount);
    const std::string previousText = FormatIapPriceConfig::FormatUnknownDiscount(price, _discount);
    // A discount of 100 % or more leaves no previous price: a currency format would show 0 struck through.
    std::string shown;
    // The text stays empty when there is no previous price and also when there is no label for it.
    // The stroke follows the text, so no line is drawn through nothing.
    if (Engine::UI::Text* label = _prevPriceText.Get()) {
        if (previous)
            shown = priceText({product.isoCurrencyCode(), previousText, *previous});
        label->SetText(shown);
    }
    if (Engine::SceneObject* line = stroke.Get())
        line->SetActive(!shown.empty());
    if (root)
        root->SetActive(true);
}

void OfferIapPriceView::Purchase() {
    // A second tap while a purchase runs would buy twice.
    if (_purchasing)
        return;
    // Set before the flow starts because the flow clears it when it ends. In the other order, a
    // flow that finished without waiting would leave the button locked.
    _purchasing = true;
    SetInteractable();
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &OfferIapPriceView::PurchaseFlow));
}

Halvo::Core::Asyncs::Promise<> OfferIapPriceView::PurchaseFlow() {
    // Ends the run on every exit; weak, as the run may end with the button's destruction.
    struct Running {
        Engine::ObjectRef<OfferIapPriceView> view;
        ~Running() {
            if (OfferIapPriceView* button = view.Get()) {
                button->_purchasing = false;
                button->SetInteractable();
            }
        }
    } running{this};
    // The run keeps its own share of the offer, so the reports and the redirect stay with the
    // offer it started with, even if OnConfigure replaces _offerModel during a wait.
    const std::shared_ptr<RuntimeOffer> offer = _offerModel;
    const std::string offerId = offer && offer->model ? offer->model->id() : std::string();
    // Declared outside the try block so that it covers the whole run, including the error
    // messages. Only the success path releases it early, before the reward window opens.
    std::unique_ptr<Halvo::Core::IDisposable> fade;
    try {
        _offersAnalytics->ReportOfferTryComplete(offerId);
        if (UI::Dialogs::Fader* fader = _fader.Get())
            fade = fader->Fade();
        IAP::IIAPHost* host = Host();
        // This throw and the one for the reward window end in the catch below: they are logged,
        // and the player sees no message.
        if (!host)
            throw std::logic_error("OfferIapPriceView: no store; the global data root is not loaded");
        const PurchaseMessages* messages = _messages.Get();
        // Checked before the store is asked. A failed check ends the run with the attempt reported
        // but no purchase result.
        if (!co_await ToPromise(host->CheckInternet())) {
            // Named first: a temporary of a conditional inside co_await is destroyed twice by GCC 12.
            Halvo::Support::DialogMessage message;
            if (messages)
                message = messages->noInternetAccess();
            co_await ShowMessage(std::move(message));
            co_return;
        }
        const PurchaseStatus status = co_await ToPromise(host->billing().PurchaseAsyncWizard(_productId));
        // Reported before the status is tested, so unsuccessful purchases reach the analytics too.
        OfferPurchaseSteps::ReportPurchase(host->analytics(), offerId, status, _gameProgressModel);
        if (status != PurchaseStatus::Success) {
            // Without a messages config an empty message is passed on.
            Halvo::Support::DialogMessage message;
            if (messages)
                message = messages->purchaseError();
            co_await ShowFormatMessage(std::move(message), {});
            co_return;
        }
        // The grant comes before the reward window is looked up, so a missing window costs the
        // player only the display.
        std::vector<OfferItem> owned = CompletePurchase();
        fade.reset();
        RewardController* reward = _rewardController.Get();
        if (!reward)
            throw std::logic_error("OfferIapPriceView: no reward window; the offers' injector hands it over");
        // Copied out of the config, so the dialog does not depend on the config's storage while it
        // is open. It stays empty when the offer has no mapping.
        std::optional<RedirectMapping> redirect;
        if (const RedirectConfig* redirects = _redirectConfig.Get(); redirects && offer && offer->model)
            if (const RedirectMapping* mapping = redirects->GetRedirect(offer->model->config()))
                redirect = *mapping;
        std::vector<OfferItem> items;
        if (_offerItems)
            items = _offerItems->items();
        co_await reward->ShowDialog(std::move(items), std::move(redirect), std::move(owned));
    } catch (...) {
        // Whatever failed, the fader goes; a paid grant was already made before anything that can fail.
        Runtime::Log::Exception(std::current_exception());
    }
}

std::vector<OfferItem> OfferIapPriceView::CompletePurchase() {
    const std::vector<OfferItem> items = _offerItems ? _offerItems->items() : std::vector<OfferItem>{};
    // Has to run before the grant loop; afterwards the items just granted could count as already
    // owned.
    const std::vector<OfferItem> owned = OwnedFilter(items);
    for (const OfferItem& item : items)
        AddItemToInventory(item);
    const OfferModel* model = _offerModel ? _offerModel->model : nullptr;
    if (UserOffersConfig* records = _userOffers.Get(); records && model) {
        // The offer mark takes precedence: with both flags on, as by default, only the whole offer
        // is marked. The single row is marked only when _markOfferPurchased is off and
        // _markOfferItemsPurchased is on.
        if (_markOfferPurchased)
            records->Purchase(model->id());
        else if (_markOfferItemsPurchased && _offerItems)
            records->Purchase(model->id(), _offerItems->id());
    }
    // Comes after the marking so that _bought picks up the new record. Within PurchaseFlow
    // _purchasing is still set, so the button stays locked until the run ends.
    RefreshPurchaseButton();
    _donePurchase.Invoke(DonePurchaseEventArs{items, owned});
    if (_storeStatisticsModel)
        _storeStatisticsModel->PlayerPay();
    return owned;
}

Halvo::Core::Asyncs::Promise<> OfferIapPriceView::ShowMessage(Halvo::Support::DialogMessage messages) {
    return OfferPurchaseSteps::ShowMessage(_simpleDialog.Get(), std::move(messages));
}

Halvo::Core::Asyncs::Promise<> OfferIapPriceView::ShowFormatMessage(Halvo::Support::DialogMessage messages,
                                                                    std::vector<std::string> args) {
    return OfferPurchaseSteps::ShowFormatMessage(_simpleDialog.Get(), std::move(messages), std::move(args));
}

// Without a catalogue or an inventory the result is empty, which then reads as nothing owned. An
// owned id listed twice appears twice.
std::vector<OfferItem> OfferIapPriceView::OwnedFilter(std::span<const OfferItem> items) const {
    std::vector<OfferItem> owned;
    const MetagameTablesData::MetagameData* data = _metagameData.Get();
    if (!data || !_inventory)
        return owned;
    for (const OfferItem& item : items) {
        const auto* gameItem = data->GetGameItem(item.id());
        if (gameItem && !MetagameDataUtils::IsConsumable(gameItem->GetItemType()) &&
            Inventory::IsItemOwned(*_inventory, *data, item))
            owned.push_back(item);
    }
    return owned;
}

// The meaning of an item's count depends on its type: an amount to add for consumables, a level
// for buildings, and one more than the target count for the rest. A missing catalogue or inventory
// throws, while an id the catalogue lacks is skipped without a log line.
void OfferIapPriceView::AddItemToInventory(const OfferItem& item) {
    const MetagameTablesData::MetagameData* data = _metagameData.Get();
    if (!data || !_inventory)
        throw std::logic_error("OfferIapPriceView: no catalogue or inventory to grant into; set _metagameData and "
                               "inject the inventory");
    const auto* gameItem = data->GetGameItem(item.id());
    if (!gameItem)
        return;
    const MetagameTablesData::ItemType type = gameItem->GetItemType();
    if (MetagameDataUtils::IsConsumable(type)) {
        if (type == MetagameTablesData::ItemType::PlayerHelperItem)
            _inventory->AddPlayerHelperItem(item.id(), item.count(), GrantReason);
        else
            _inventory->AddItem(item.id(), item.count(), GrantReason);
        return;
    }
    // A count of 3 gives a target of 2; counts of 1 and 0 both give 0, which can still open the
    // entry.
    int target = std::max(item.count() - 1, 0);
    if (MetagameDataUtils::IsBuilding(type)) {
        // Buildings are stored by row position, so the level is translated: level 3 among rows 1,
        // 2 and 3 gives a target of 2. An unknown level grants nothing, as no position would be
        // right.
        const std::optional<int> position = BuildingLevelPosition(*gameItem, item.count());
        if (!position) {
            Runtime::Log::Error("OfferIapPriceView: building '" + item.id() + "' has no level " +
                                std::to_string(item.count()) + "; nothing granted for it");
            return;
        }
        target = *position;
    }
    // Only the difference to the target is given. With a target of 2, an entry at 1 gets 1, an
    // unopened entry at 4 gets 0 and is just opened, and an opened entry at 4 is left alone.
    auto* entry = _inventory->GetItem(item.id());
    if (!entry)
        return;
    // Never lowered: an entry above the target only gets opened.
    if (entry->Count() < target || !entry->Opened())
        _inventory->GiveItem(entry, std::max(target - entry->Count(), 0), GrantReason);
}

// Only stores the references; the texts appear with the next configuration or refresh. The button
// has to be set before Awake for its click to be hooked up.
void OfferIapPriceView::SetLabels(Engine::UI::Button* purchaseButton, Engine::UI::Text* discountText,
                                  Engine::UI::Text* prevPriceText, Engine::UI::Text* actualPriceText,
                                  Engine::UI::LocalizedText* purchaseButtonText) {
    _purchaseButton = purchaseButton;
    _discountText = discountText;
    _prevPriceText = prevPriceText;
    _actualPriceText = actualPriceText;
    _purchaseButtonText = purchaseButtonText;
}

void OfferIapPriceView::SetDiscountVisuals(Engine::SceneObject* strokeObject, Engine::SceneObject* discountRootObject) {
    stroke = strokeObject;
    discountRoot = discountRootObject;
}

// Null is allowed. OnConfigure fills in a missing item or product catalogue, but the others have
// no fallback: without userOffers, for example, nothing counts as bought and no purchase is
// marked.
void OfferIapPriceView::SetConfigs(FormatIapPriceConfig* formatIap, UserOffersConfig* userOffers,
                                   MetagameTablesData::MetagameData* metagameData, PurchaseMessages* messages,
                                   RedirectConfig* redirectConfig, BillingProductsConfig* billingProductsConfig) {
    _formatIap = formatIap;
    _userOffers = userOffers;
    _metagameData = metagameData;
    _messages = messages;
    _redirectConfig = redirectConfig;
    _billingProductsConfig = billingProductsConfig;
}

// With both off, a purchase leaves no mark in the records, so the row can be bought again.
void OfferIapPriceView::SetMarks(bool markOfferPurchased, bool markOfferItemsPurchased) {
    _markOfferPurchased = markOfferPurchased;
    _markOfferItemsPurchased = markOfferItemsPurchased;
}

// The caption on screen changes only at the next RefreshPurchaseButton.
void OfferIapPriceView::SetCaptions(std::string purchasedText, std::string purchaseText) {
    _purchasedText = std::move(purchasedText);
    _purchaseText = std::move(purchaseText);
}

} // namespace Metagame::Offers
