/*
 * Runs the page where finished adverts unlock chests: OnConfigure() reads the offer's settings,
 * wires the buttons and paints the page, and presses then start the advert flow or the chest flow.
 * A successful flow writes to the progress records and calls Refresh(), which derives cell fills,
 * chest statuses, the rest state and completion from those records again. The flows share one
 * guard, held while either awaits, so their updates do not interleave.
 */
#include "metagame/offers/ChestsByAds.h"

#include "metagame/offers/AdsController.h"
#include "metagame/offers/AdsWatchTimerView.h"
#include "metagame/offers/ChestsByAdsProgress.h"
#include "metagame/offers/ChestsByAdsUserOffersConfig.h"
#include "metagame/offers/ChestsByAdsWatch.h"
#include "metagame/offers/ChestsOffersAnalytics.h"
#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/OfferChestSteps.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersChest.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/TimerOfferView.h"
#include "metagame/offers/UserOffer.h"

#include "core/asyncs/PromiseExtension.h"
#include "data/inventory/Inventory.h"
#include "data/root/GlobalData.h"
#include "data/tables/ChestData.h"
#include "data/tables/MetagameData.h"
#include "platform/engine/Resources.h"
#include "platform/runtime/Log.h"
#include "ui/elements/ChestInfoPopup.h"
#include "ui/metagame/IChestInfoPopup.h"
#include "ui/metagame/IChestOpeningWindow.h"
#include "ui/metagame/NoSpaceInStoragePopup.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Metagame::Offers {
namespace {

using Halvo::Core::Asyncs::Promise;

// offerId() returns a reference, so its answer without an offer has to be an object that outlives
// the call.
const std::string NoOffer;

} // namespace

ChestsByAds::ChestsByAds() = default;
ChestsByAds::~ChestsByAds() = default;

void ChestsByAds::Inject(UI::Elements::ChestInfoPopup* chestInfoPopup) {
    // The upcast needs the full ChestInfoPopup type, which the header only forward-declares; a
    // null pointer stays null through it.
    _chestInfoPopup = static_cast<UI::Metagame::IChestInfoPopup*>(chestInfoPopup);
}

void ChestsByAds::Inject(UI::Metagame::Windows::MainWindow::IChestOpeningWindow* chestOpeningWindow) {
    _chestOpeningWindow = chestOpeningWindow;
}

void ChestsByAds::Inject(UI::Metagame::Windows::MainWindow::NoSpaceInStoragePopup* noSpaceInStoragePopup) {
    _noSpaceInStoragePopup = noSpaceInStoragePopup;
}

void ChestsByAds::Inject(OffersController* offersController) {
    _offersController = offersController;
}

void ChestsByAds::SetChestInfoPopup(UI::Metagame::IChestInfoPopup* chestInfoPopup) {
    _chestInfoPopup = chestInfoPopup;
}

Inventory::Inventory* ChestsByAds::inventory() const {
    if (_inventory)
        return _inventory;
    Data::GlobalData* data = Data::GlobalData::instance();
    return data ? data->GetInventory() : nullptr;
}

const std::string& ChestsByAds::offerId() const {
    return _runtimeOffer && _runtimeOffer->model ? _runtimeOffer->model->id() : NoOffer;
}

// Can run again for another offer: the cell list is rebuilt and the settings are overwritten. A
// null offer or model gets the default advert count and time-out.
void ChestsByAds::OnConfigure(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    if (!_adsUserOffersConfig)
        _adsUserOffersConfig = Engine::Resources::Load<ChestsByAdsUserOffersConfig>(
            std::string(ChestsByAdsUserOffersConfig::resourcePath));
    if (!_metagameData)
        _metagameData = GlobalTables();
    // Load() has to come before Refresh() below, which reads the watched count, the timer and the
    // opened chests from these records.
    if (ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get())
        records->Load();
    else
        Runtime::Log::Error("ChestsByAds '" + name() + "': no user file of its progress; set _adsUserOffersConfig");

    const OfferModel* model = runtimeOffer ? runtimeOffer->model : nullptr;
    _watchAdsPerChest = model ? model->config().GetInt(watchAdsPerChestParameter, watchAdsPerChestDefaultValue)
                              : watchAdsPerChestDefaultValue;
    // The share test divides by it: a count below one is read as one.
    if (_watchAdsPerChest < 1) {
        if (!_reportedAdsCount)
            Runtime::Log::Error("ChestsByAds: offer '" + (model ? model->id() : std::string()) + "' sets \"" +
                                std::string(watchAdsPerChestParameter) + "\" to " + std::to_string(_watchAdsPerChest) +
                                "; one advert per chest is used");
        _reportedAdsCount = true;
        _watchAdsPerChest = 1;
    }
    // A whole number of hours. It is applied when an advert is reported, so a changed setting does
    // not move an expiry already stored.
    _watchAdsTimeout = Runtime::TimeSpan::FromHours(
        model ? model->config().GetInt(watchAdsTimeoutParameter, watchAdsTimeoutDefaultValue)
              : watchAdsTimeoutDefaultValue);
    // Must be set before the chest loop, because GetChestId() looks the chest ids up through
    // _runtimeOffer, and before Refresh(), which finds the records by its offer id.
    _runtimeOffer = runtimeOffer;
    _cells.clear();

    const auto chestClick =
        Engine::UI::UIEvent<OffersChestButton*>::Listener::Bind(this, &ChestsByAds::ChestButtonOnClick);
    for (std::size_t i = 0; i < _chests.size(); ++i) {
        OffersChest* chest = _chests[i].Get();
        if (!chest)
            continue;
        const int index = static_cast<int>(i);
        if (OffersChestButton* button = chest->chestButton()) {
            button->SetChestIndex(index);
            // Removing first keeps a single listener when the page is configured more than once;
            // otherwise one press would be handled several times.
            button->click().RemoveListener(chestClick);
            button->click().AddListener(chestClick);
        }
        if (OffersChestSkin* skin = chest->skin())
            skin->SetSkin(GetChestId(index));
        if (ChestsByAdsProgress* progress = chest->progress())
            for (ChestsByAdsProgressCell* cell : progress->Init(_watchAdsPerChest))
                _cells.emplace_back(cell);
    }
    if (TimerOfferView* timer = _timerOfferView.Get())
        timer->Setup(runtimeOffer ? runtimeOffer->user.get() : nullptr);
    Refresh();
    if (ChestsByAdsWatch* watch = _adsWatch.Get()) {
        const auto watchClick = Engine::UI::UIEvent<>::Listener::Bind(this, &ChestsByAds::AdsWatchOnWatch);
        watch->click().RemoveListener(watchClick);
        watch->click().AddListener(watchClick);
    }
}

void ChestsByAds::Refresh() {
    RefreshProgress();
    RefreshAdTimer();
    RefreshComplete();
}

// The threshold adds up across chests: with 2 adverts per chest, chest 1 needs 2 * (1 + 1) = 4, so
// 3 watched gives Inactive and 4 gives Active. The opened record is tested first, because an
// opened chest still meets the count.
OffersChestStatus ChestsByAds::StatusOf(int chestIndex, int watchedAds) const {
    const ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get();
    if (records && records->IsChestOpened(offerId(), chestIndex))
        return OffersChestStatus::Complete;
    return watchedAds < _watchAdsPerChest * (chestIndex + 1) ? OffersChestStatus::Inactive : OffersChestStatus::Active;
}

void ChestsByAds::RefreshProgress() {
    const ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get();
    const int watched = records ? records->GetWatchedAds(offerId()) : 0;
    // One running index spans the cells of all chests: with 2 per chest and 3 adverts watched,
    // indices 0 to 2 fill, which is the whole first bar and half of the second.
    for (std::size_t k = 0; k < _cells.size(); ++k)
        if (ChestsByAdsProgressCell* cell = _cells[k].Get())
            cell->SetFill(static_cast<int>(k) < watched);
    for (std::size_t i = 0; i < _chests.size(); ++i)
        if (OffersChest* chest = _chests[i].Get())
            chest->SetStatus(StatusOf(static_cast<int>(i), watched));
}

// The timer view and the watch button get the same expiry but opposite flags. Resting is judged
// from the watched count; the expiry is not compared with the clock here.
void ChestsByAds::RefreshAdTimer() {
    const ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get();
    const int watched = records ? records->GetWatchedAds(offerId()) : 0;
    const Runtime::DateTime expire = records ? records->GetAdTimerExpire(offerId()) : Runtime::DateTime();
    const bool resting = IsTimerEnabled(watched);
    if (AdsWatchTimerView* timer = _adsWatchTimer.Get())
        timer->Setup(expire, resting);
    if (ChestsByAdsWatch* watch = _adsWatch.Get())
        watch->Setup(expire, !resting);
}

// The purchased test makes this write happen once, although it runs on each refresh; Save()
// follows SetPurchased() so the stored offer carries the mark.
void ChestsByAds::RefreshComplete() {
    if (!IsComplete() || !_runtimeOffer || !_runtimeOffer->user || _runtimeOffer->user->purchased())
        return;
    _runtimeOffer->user->SetPurchased();
    if (UserOffersConfig* records = userOffers())
        records->Save();
}

// With 2 adverts per chest, counts 2 and 4 rest while 1 and 3 do not. Zero is excluded because 0 %
// 2 is also 0, which would make the button rest before the first advert.
bool ChestsByAds::IsTimerEnabled(int watchedAds) const {
    return watchedAds > 0 && watchedAds % _watchAdsPerChest == 0;
}

// Missing records count as incomplete, so the offer is not marked bought when progress cannot be
// read.
bool ChestsByAds::IsComplete() const {
    const ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get();
    if (!records)
        return false;
    for (std::size_t i = 0; i < _chests.size(); ++i)
        if (!records->IsChestOpened(offerId(), static_cast<int>(i)))
            return false;
    return true;
}

// Index 2 gives "Chest[2]". The format must keep its {0}: without it find() returns npos and
// replace() throws std::out_of_range.
std::string ChestsByAds::FormatChestParameter(int chestIndex) {
    std::string key(chestParameterFormat);
    key.replace(key.find("{0}"), 3, std::to_string(chestIndex));
    return key;
}

std::string ChestsByAds::GetChestId(int chestIndex) const {
    const OfferModel* model = _runtimeOffer ? _runtimeOffer->model : nullptr;
    return model ? model->config()[FormatChestParameter(chestIndex)] : std::string();
}

// The order of the tests matters: an opened chest is ignored before adverts are counted, a chest
// short of adverts shows its info, and what remains starts the opening flow.
void ChestsByAds::ChestButtonOnClick(OffersChestButton* button) {
    if (!button || _flowGuard.busy())
        return;
    const int index = button->chestIndex();
    const ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get();
    if (records && records->IsChestOpened(offerId(), index))
        return;
    const int watched = records ? records->GetWatchedAds(offerId()) : 0;
    if (watched < button->CalcChestProgress(_watchAdsPerChest)) {
        ShowChestInfoPopup(GetChestId(index));
        return;
    }
    // The flow is bound without arguments, so the chest index reaches it through this member;
    // ChestFlow() copies it before its first await.
    _openingChestIndex = index;
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &ChestsByAds::ChestFlow));
}

void ChestsByAds::AdsWatchOnWatch() {
    if (_flowGuard.busy())
        return;
    Halvo::Core::Asyncs::PromiseExtension::Promise(
        *this, Halvo::Core::Asyncs::PromiseStart::Bind(this, &ChestsByAds::WatchFlow));
}

// Results other than Finished leave the records and views untouched; an exception is logged and
// ends the flow.
Promise<> ChestsByAds::WatchFlow() {
    // Lives in the coroutine frame, so the guard stays taken across the await and is released on
    // each way out, exceptions included.
    std::optional<PageFlowGuard::Scope> flow = _flowGuard.TryBegin();
    if (!flow)
        co_return;
    try {
        AdsController* ads = _adsController.Get();
        if (!ads) {
            Runtime::Log::Error("ChestsByAds '" + name() + "': no advert runner; set _adsController");
            co_return;
        }
        Promise<Halvo::Ads::AdsShowResult> show = ads->ShowAd(Data::AdvertisingType::AdsOffer);
        const Halvo::Ads::AdsShowResult result = co_await show;
        if (result != Halvo::Ads::AdsShowResult::Finished)
            co_return;
        // Each advert restarts the expiry, also in mid-share, where IsTimerEnabled() keeps the
        // button from resting.
        if (ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get())
            records->ReportWatchedAds(offerId(), _watchAdsTimeout);
        Refresh();
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
    }
}

// The record is written only after OpenChest() answers true, so a chest that was not granted stays
// unopened and can be pressed again.
Promise<> ChestsByAds::ChestFlow() {
    std::optional<PageFlowGuard::Scope> flow = _flowGuard.TryBegin();
    if (!flow)
        co_return;
    try {
        const int index = _openingChestIndex;
        Promise<bool> opening = OpenChest(GetChestId(index));
        const bool opened = co_await opening;
        if (!opened)
            co_return;
        ChestsOffersAnalytics::instance().ReportChestOpened(offerId(), index);
        if (ChestsByAdsUserOffersConfig* records = _adsUserOffersConfig.Get())
            records->ReportChestOpened(offerId(), index);
        Refresh();
    } catch (...) {
        Runtime::Log::Exception(std::current_exception());
    }
}

OfferChestSteps ChestsByAds::chestSteps() const {
    return {.metagameData = _metagameData,
            .inventory = inventory(),
            .chestOpeningWindow = _chestOpeningWindow,
            .noSpaceInStoragePopup = _noSpaceInStoragePopup,
            .offersController = _offersController,
            .owner = "ChestsByAds",
            .pageName = name(),
            .offerId = offerId()};
}

Promise<bool> ChestsByAds::OpenChest(std::string chestId) {
    return OfferChestSteps::OpenChest(chestSteps(), std::move(chestId));
}

Promise<bool> ChestsByAds::CheckSpaceAsync(std::string chestId) {
    return OfferChestSteps::CheckSpaceAsync(chestSteps(), std::move(chestId));
}

void ChestsByAds::ShowChestInfoPopup(const std::string& chestId) {
    OfferChestSteps::ShowChestInfoPopup(_chestInfoPopup.Get(), _metagameData.Get(), chestId, "ChestsByAds", name());
}

// Call it before OnConfigure(), which wires buttons, builds cells and loads fallbacks from these
// members.
void ChestsByAds::SetParts(TimerOfferView* timerOfferView, ChestsByAdsUserOffersConfig* adsUserOffersConfig,
                           std::vector<OffersChest*> chests, ChestsByAdsWatch* adsWatch,
                           AdsWatchTimerView* adsWatchTimer, MetagameTablesData::MetagameData* metagameData,
                           AdsController* adsController) {
    _timerOfferView = timerOfferView;
    _adsUserOffersConfig = adsUserOffersConfig;
    _chests.assign(chests.begin(), chests.end());
    _adsWatch = adsWatch;
    _adsWatchTimer = adsWatchTimer;
    _metagameData = metagameData;
    _adsController = adsController;
}

} // namespace Metagame::Offers
