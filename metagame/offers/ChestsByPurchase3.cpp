/*
 * Turns currency bought on the page into chests the player can open. OnConfigure loads the
 * progress records, fills in the tables and wires the packs, chests, bar segments and reward
 * button. A purchase adds to the saved progress; a press on the active chest or the reward button
 * stores the choice in the `_opening` fields and starts ChestFlow, which opens the chest and
 * records it. Both paths end in RefreshChests, which derives the statuses from the records alone,
 * so the records must change before it runs.
 */
#include "metagame/offers/ChestsByPurchase3.h"

#include "metagame/offers/ChestsByPurchase3UserOffersConfig.h"
#include "metagame/offers/ChestsByPurchaseProgress.h"
#include "metagame/offers/ChestsOffersAnalytics.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/OfferChestSteps.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersChestsByPurchaseChestView.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "core/asyncs/PromiseExtension.h"
#include "data/inventory/Inventory.h"
#include "data/root/GlobalData.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "ui/elements/ChestInfoPopup.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <exception>
#include <utility>

namespace Metagame::Offers {
namespace {

using Halvo::Core::Asyncs::Promise;

// offerId returns a reference, so the empty id needs an object that outlives the call.
const std::string NoOffer;
constexpr std::string_view PageKind = "ChestsByPurchase3";

} // namespace

// Defined here, where the types that the header only forward-declares are complete.
ChestsByPurchase3::ChestsByPurchase3() = default;
ChestsByPurchase3::~ChestsByPurchase3() = default;

void ChestsByPurchase3::Inject(UI::Elements::ChestInfoPopup* chestInfoPopup) {
    // The cast to the interface needs the full definition of ChestInfoPopup, which the header
    // lacks.
    _chestInfoPopup = static_cast<UI::Metagame::IChestInfoPopup*>(chestInfoPopup);
}

void ChestsByPurchase3::Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) {
    _chestOpeningWindow = chestOpeningWindow;
}

void ChestsByPurchase3::Inject(UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* noSpaceInStoragePopup) {
    _noSpaceInStoragePopup = noSpaceInStoragePopup;
}

void ChestsByPurchase3::Inject(OffersController* offersController) {
    _offersController = offersController;
}

void ChestsByPurchase3::SetChestInfoPopup(UI::Metagame::IChestInfoPopup* chestInfoPopup) {
    _chestInfoPopup = chestInfoPopup;
}

// The global inventory is looked up on each call and not kept in `_inventory`, so a later
// injection still takes precedence. Null when there is neither an injected inventory nor a data
// root.
Inventory::Inventory* ChestsByPurchase3::inventory() const {
    if (_inventory)
        return _inventory;
    Data::GlobalData* data = Data::GlobalData::instance();
    return data ? data->GetInventory() : nullptr;
}

const std::string& ChestsByPurchase3::offerId() const {
    return _runtimeOffer && _runtimeOffer->model ? _runtimeOffer->model->id() : NoOffer;
}

// The format must contain "{0}", since replace throws when find has no match. "Chest[{0}]" with
// index 2 gives "Chest[2]".
std::string ChestsByPurchase3::FormatParameter(std::string_view format, int chestIndex) {
    std::string key(format);
    key.replace(key.find("{0}"), 3, std::to_string(chestIndex));
    return key;
}

// Walks up from chest 0 so that a missing parameter inherits the value before it: with Progress[0]
// = 100, no Progress[1] and Progress[2] = 300, the thresholds are 100, 100 and 300. A negative
// index skips the loop and gives 0, which OnConfigure relies on for the start of the first bar
// segment.
int ChestsByPurchase3::GetThreshold(int chestIndex) const {
    const OfferModel* model = _runtimeOffer ? _runtimeOffer->model : nullptr;
    int threshold = 0;
    for (int i = 0; model && i <= chestIndex; ++i)
        threshold = model->config().GetInt(FormatParameter(progressParameterFormat, i), threshold);
    return threshold;
}

std::string ChestsByPurchase3::GetChestId(int chestIndex) const {
    const OfferModel* model = _runtimeOffer ? _runtimeOffer->model : nullptr;
    return model ? model->config()[FormatParameter(chestParameterFormat, chestIndex)] : std::string();
}

// Can run again on the same page: references that are already set are kept, and each listener is
// removed before it is added, so one press or purchase is not handled twice.
void ChestsByPurchase3::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (!_chestsByPurchase3UserOffersConfig)
        _chestsByPurchase3UserOffersConfig = Engine::Resources::Load<ChestsByPurchase3UserOffersConfig>(
            std::string(ChestsByPurchase3UserOffersConfig::resourcePath));
    if (!_metagameData)
        _metagameData = GlobalTables();
    if (!_itemsConfig)
        _itemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
    // Without the records the page still configures, but progress reads as 0 and ChestFlow opens
    // nothing.
    if (ChestsByPurchase3UserOffersConfig* records = _chestsByPurchase3UserOffersConfig.Get())
        records->Load();
    else
        Runtime::Log::Error("ChestsByPurchase3 '" + name() +
                            "': no user file of its progress; set _chestsByPurchase3UserOffersConfig");
    // Must be set before the loops below, because GetThreshold, GetChestId and offerId read the
    // model through it.
    _runtimeOffer = runtimeOffer;
    const OfferModel* model = runtimeOffer ? runtimeOffer->model : nullptr;
    _currencyId = model ? model->config()[currencyParameter] : std::string();

    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);

    // Stays empty without a table or a model, which hides every pack view below.
    std::vector<OfferItemsModel*> packs;
    if (OffersItemsConfig* table = _itemsConfig.Get(); table && model)
        packs = table->GetAllItems(*model);
    const auto purchased =
        CurrencyPackView::DonePurchaseEvent::Listener::Bind(this, &ChestsByPurchase3::PriceViewOnDonePurchase);
    for (std::size_t i = 0; i < _currencyPackViews.size(); ++i) {
        CurrencyPackView* pack = _currencyPackViews[i].Get();
        if (!pack)
            continue;
        pack->donePurchase().RemoveListener(purchased);
        pack->donePurchase().AddListener(purchased);
        // Packs and views pair up by position: with 2 packs and 3 views, the third view is hidden
        // and left unconfigured.
        pack->sceneObject().SetActive(i < packs.size());
        if (i < packs.size())
            pack->Configure(runtimeOffer, *packs[i]);
    }

    const auto chestClick = Engine::UI::UIEvent<OffersChestsByPurchaseChestView*>::Listener::Bind(
        this, &ChestsByPurchase3::ChestViewOnClick);
    for (std::size_t i = 0; i < _chestViews.size(); ++i) {
        OffersChestsByPurchaseChestView* chest = _chestViews[i].Get();
        if (!chest)
            continue;
        const int index = static_cast<int>(i);
        chest->Configure(index, GetThreshold(index), GetChestId(index), _currencyId);
        chest->click().RemoveListener(chestClick);
        chest->click().AddListener(chestClick);
    }
    for (std::size_t j = 0; j < _progresseViews.size(); ++j)
        if (ChestsByPurchaseProgress* segment = _progresseViews[j].Get()) {
            const int index = static_cast<int>(j);
            // A segment runs from the previous chest's threshold to its own. With thresholds 100
            // and 300, segment 0 covers 0 to 100 and segment 1 covers 100 to 300; RefreshChests
            // then gives both the same total progress.
            segment->SetRange(GetThreshold(index - 1), GetThreshold(index));
        }

    if (Engine::UI::Button* button = _rewardButton.Get()) {
        const auto rewardClick = Engine::UI::UIEvent<>::Listener::Bind(this, &ChestsByPurchase3::RewardButtonOnClick);
        button->onClick().RemoveListener(rewardClick);
        button->onClick().AddListener(rewardClick);
    }
    RefreshChests();
}

// Visits the chests in list order, and the first unopened one within reach becomes Active. With
// thresholds 100, 200 and 300, progress 350 and only chest 0 opened, the statuses are Complete,
// Active and Inactive: chest 2 is reached too, but waits until chest 1 is opened.
void ChestsByPurchase3::RefreshChests() {
    // Cleared first, because the loop also uses it as the sign that an active chest has been
    // found.
    _activeChestView = nullptr;
    const ChestsByPurchase3UserOffersConfig* records = _chestsByPurchase3UserOffersConfig.Get();
    const int progress = records ? records->GetProgress(offerId()) : 0;
    for (const auto& ref : _chestViews) {
        OffersChestsByPurchaseChestView* chest = ref.Get();
        if (!chest)
            continue;
        // The opened record is checked before the progress, so an opened chest stays Complete even
        // if its threshold is now above the progress.
        if (records && records->IsChestOpened(offerId(), chest->chestIndex())) {
            chest->SetStatus(OffersChestStatus::Complete);
        } else if (_activeChestView || progress < chest->max()) {
            chest->SetStatus(OffersChestStatus::Inactive);
        } else {
            chest->SetStatus(OffersChestStatus::Active);
            _activeChestView = chest;
        }
    }
    for (const auto& segment : _progresseViews)
        if (ChestsByPurchaseProgress* view = segment.Get())
            view->SetValue(progress);
    if (Engine::UI::Button* button = _rewardButton.Get())
        button->SetInteractable(static_cast<bool>(_activeChestView));
    // Comes after the loop, because OnDiscardNewState bases the new mark on the `_activeChestView`
    // settled there.
    DiscardNewState();
}

void ChestsByPurchase3::OnDiscardNewState(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    OfferPage::OnDiscardNewState(runtimeOffer);
    // Set after the base call, so this value is the one that remains: true with an active chest,
    // false without.
    if (runtimeOffer && runtimeOffer->user)
        runtimeOffer->user->isNew = static_cast<bool>(_activeChestView);
}

// Adds up the matching items of one purchase: two items of the currency with counts 50 and 20
// raise the progress by 70, with a save for each. Without records or a currency id nothing is
// added, yet the chests are still refreshed.
void ChestsByPurchase3::PriceViewOnDonePurchase(CurrencyPackView*, DonePurchaseEventArs args) {
    ChestsByPurchase3UserOffersConfig* records = _chestsByPurchase3UserOffersConfig.Get();
    if (records && !_currencyId.empty())
        for (const OfferItem& item : args.sourceItems)
            if (item.id() == _currencyId)
                records->IncrementProgress(offerId(), item.count());
    RefreshChests();
}

void ChestsByPurchase3::ChestViewOnClick(OffersChestsByPurchaseChestView* view) {
    if (!view || _flowGuard.busy())
        return;
    switch (view->status()) {
    case OffersChestStatus::Active:
        // ChestFlow is bound without arguments, so the choice travels in these members. The busy
        // check above keeps a press from overwriting them while a flow runs.
        _openingChestIndex = view->chestIndex();
        _openingChestId = view->chestId();
        _openingFromChest = true;
        Halvo::Core::Asyncs::PromiseExtension::Promise(
            *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &ChestsByPurchase3::ChestFlow));
        return;
    case OffersChestStatus::Complete:
        return;
    default:
        // A chest that can't be opened yet shows its preview instead.
        ShowChestInfoPopup(view->chestId());
        return;
    }
}

void ChestsByPurchase3::RewardButtonOnClick() {
    OffersChestsByPurchaseChestView* active = _activeChestView.Get();
    if (!active || _flowGuard.busy())
        return;
    _openingChestIndex = active->chestIndex();
    _openingChestId = active->chestId();
    // Makes ChestFlow skip the analytics report, which it sends only for a press on the chest
    // itself.
    _openingFromChest = false;
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &ChestsByPurchase3::ChestFlow));
}

Promise<> ChestsByPurchase3::ChestFlow() {
    // The scope lives in the coroutine's frame, so the guard is held across the wait below until
    // the flow ends, whichever way it leaves.
    std::optional<PageFlowGuard::Scope> flow = _flowGuard.TryBegin();
    if (!flow)
        co_return;
    try {
        // Copied before the wait: the page may be configured for another offer meanwhile, and the
        // report must still name the offer and chest this flow began with.
        const int index = _openingChestIndex;
        const bool fromChest = _openingFromChest;
        const std::string id = offerId();
        // A chest is granted once, whatever reached this flow.
        if (const ChestsByPurchase3UserOffersConfig* records = _chestsByPurchase3UserOffersConfig.Get();
            !records || records->IsChestOpened(id, index))
            co_return;
        Promise<bool> opening = OpenChest(_openingChestId);
        const bool opened = co_await opening;
        // Nothing is recorded when the opening did not succeed, so the chest can be tried again.
        if (!opened)
            co_return;
        // The records are fetched anew after the wait rather than through a pointer kept across
        // it. Reporting before RefreshChests lets this chest turn Complete and the next reached
        // one become Active.
        if (ChestsByPurchase3UserOffersConfig* records = _chestsByPurchase3UserOffersConfig.Get())
            records->ReportChestOpened(id, index);
        if (fromChest)
            ChestsOffersAnalytics::instance().ReportChestOpened(id, index);
        RefreshChests();
    } catch (...) {
        // The exception stops here, so the promise completes normally. If it came before the
        // report, the chest remains unopened in the records.
        Runtime::Log::Exception(std::current_exception());
    }
}

// Built anew for each call, so the steps get the references and offer id current at that moment.
// The designated initializers must follow the order in which OfferChestSteps declares its fields.
OfferChestSteps ChestsByPurchase3::chestSteps() const {
    return {.metagameData = _metagameData,
            .inventory = inventory(),
            .chestOpeningWindow = _chestOpeningWindow,
            .noSpaceInStoragePopup = _noSpaceInStoragePopup,
            .offersController = _offersController,
            .owner = std::string(PageKind),
            .pageName = name(),
            .offerId = offerId()};
}

Promise<bool> ChestsByPurchase3::OpenChest(std::string chestId) {
    return OfferChestSteps::OpenChest(chestSteps(), std::move(chestId));
}

Promise<bool> ChestsByPurchase3::CheckSpaceAsync(std::string chestId) {
    return OfferChestSteps::CheckSpaceAsync(chestSteps(), std::move(chestId));
}

void ChestsByPurchase3::ShowChestInfoPopup(const std::string& chestId) {
    OfferChestSteps::ShowChestInfoPopup(_chestInfoPopup.Get(), _metagameData.Get(), chestId, std::string(PageKind),
                                        name());
}

// Only stores the references; the views are wired by the next OnConfigure, which also tries to
// fill in a null items table, metagame data or user file.
void ChestsByPurchase3::SetParts(TimerOfferView* timerOfferView, std::vector<CurrencyPackView*> currencyPackViews,
                                 OffersItemsConfig* itemsConfig,
                                 std::vector<OffersChestsByPurchaseChestView*> chestViews,
                                 std::vector<ChestsByPurchaseProgress*> progresseViews,
                                 MetagameTablesData::MetagameData* metagameData,
                                 ChestsByPurchase3UserOffersConfig* userOffersConfig,
                                 Engine::UI::Button* rewardButton) {
    _timerOfferView = timerOfferView;
    _currencyPackViews.assign(currencyPackViews.begin(), currencyPackViews.end());
    _itemsConfig = itemsConfig;
    _chestViews.assign(chestViews.begin(), chestViews.end());
    _progresseViews.assign(progresseViews.begin(), progresseViews.end());
    _metagameData = metagameData;
    _chestsByPurchase3UserOffersConfig = userOffersConfig;
    _rewardButton = rewardButton;
}

} // namespace Metagame::Offers
