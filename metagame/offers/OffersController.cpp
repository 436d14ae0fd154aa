/*
 * Turns the offer table into the offers shown on the map and keeps that list current. Init stores
 * the collaborators, builds the conditions and runs InitInternal, which reads the records, takes
 * the rows from FilterOffers, pairs each with its record and passes the result to the buttons and
 * the switcher. Update then prunes the list every frame through UpdateRemoveOffers, and clicks or
 * the start step arrive at OpenOffer, which prunes once more before showing the window. All these
 * paths share _actualOffers, so code that calls into removal must not rely on references into that
 * list.
 */
#include "metagame/offers/OffersController.h"

#include "metagame/offers/DefaultPackageTables.h"
#include "metagame/offers/IOffersButton.h"
#include "metagame/offers/IOffersSwitcher.h"
#include "metagame/offers/IOffersWindow.h"
#include "metagame/offers/IRewardWindow.h"
#include "metagame/offers/InventoryExtension.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersChildrenInjector.h"
#include "metagame/offers/OffersAnalytics.h"
#include "metagame/offers/OffersConditions.h"
#include "metagame/offers/OffersConfig.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/OffersRandom.h"
#include "metagame/offers/OffersSheetsImport.h"
#include "metagame/offers/UserOffer.h"
#include "metagame/offers/UserOffersConfig.h"

#include "core/time/GameDateTime.h"
#include "data/analytics/TarvexAnalytics.h"
#include "data/models/GameTournamentModel.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "data/tables/PlayerHelperData.h"
#include "metagame/core/StartStepsController.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "services/analytics/HalvoAnalytics.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace Metagame::Offers {
OffersController::OffersController()
    : _offersAnalytics(&OffersAnalytics::instance()) {}

// Defined here because the header only forward-declares OffersConditions, and the unique_ptr needs
// the complete type to delete it.
OffersController::~OffersController() = default;

// Overwrites all three references, even with null. LoadTables refills a null config or itemsConfig
// from the default package, but the user records have no such fallback, and InitInternal stops
// without them.
void OffersController::SetConfigs(OffersConfig* config, OffersItemsConfig* itemsConfig, UserOffersConfig* userConfig) {
    _config = config;
    _itemsConfig = itemsConfig;
    _userConfig = userConfig;
}

void OffersController::SetViews(IOffersWindow* offersWindow, IOffersSwitcher* offersSwitcher,
                                IOffersButton* offersButton, IOffersButton* rightOffersButton,
                                IRewardWindow* rewardController) {
    _offersWindow = offersWindow;
    _offersSwitcher = offersSwitcher;
    _offersButton = offersButton;
    _rightOffersButton = rightOffersButton;
    _rewardController = rewardController;
}

void OffersController::Init(Game::Tutorial::ISceneLoadingStateRespondent* sceneLoadingRequest,
                            GameProgressModel* gameProgress, StoreStatisticsModel* storeStatisticsModel,
                            GameTournamentModel* gameTournamentModel, Inventory::Inventory* inventory,
                            StartStepsController* startStepsController) {
    _startStepsController = startStepsController;
    _inventory = inventory;
    _sceneLoadingRequest = sceneLoadingRequest;
    _gameTournamentModel = gameTournamentModel;
    if (OffersChildrenInjector* injector = _injector.Get())
        injector->Inject(inventory, storeStatisticsModel, gameProgress, startStepsController);
    // The prize-chain test reads the records of earlier runs: load them before the registry captures their ids.
    if (UserOffersConfig* records = _userConfig.Get())
        records->Load();
    // Built on Init only, so ReInit goes on with the same conditions object. It receives the
    // address of _currentOffersList, which FilterOffers refills while it is checking rows against
    // these conditions.
    _conditions = std::make_unique<OffersConditions>(gameProgress, storeStatisticsModel, &_currentOffersList,
                                                     gameTournamentModel, _metagameData, inventory, _userConfig.Get());
    InitInternal();
}

// Relies on an earlier Init: while _conditions is null, FilterOffers turns down every row that has
// no record yet, unless all offers are shown.
void OffersController::ReInit() {
    InitInternal();
}

bool OffersController::showAllOffers() const {
    const UserOffersConfig* records = _userConfig.Get();
    return records && records->showAllOffers();
}

void OffersController::Awake() {
    LoadTables();
}

void OffersController::LoadTables() {
    // The tables are packed into the content package, which a scene loaded before it cannot reference.
    if (!_config)
        _config = FromDefaultPackage<OffersConfig>(OffersConfig::AssetName);
    if (!_itemsConfig)
        _itemsConfig = FromDefaultPackage<OffersItemsConfig>(OffersItemsConfig::AssetName);
}

void OffersController::InitInternal() {
    // Repeated after Awake because the package may not have been there yet; a table that is
    // already set is kept.
    LoadTables();
    UserOffersConfig* records = _userConfig.Get();
    if (!records || !_config || !_itemsConfig) {
        Runtime::Log::Warning("OffersController: no offer tables or no user offer records; the map shows no offers");
        return;
    }
    records->Load();
    _actualOffers.clear();
    _forcedOffer.reset();
    bool recordsChanged = false;
    const bool showAll = records->showAllOffers();
    // In show-all mode the old records go first, so every active row gets a new record below, with
    // a new expiry and no earlier purchase.
    if (showAll) {
        records->Clear();
        recordsChanged = true;
    }

    // FilterOffers dereferences the tables and the records unchecked, which is why the null test
    // above has to come first.
    for (OfferModel* row : FilterOffers()) {
        std::shared_ptr<UserOffer> user = (*records)[row->id()];
        // Only a row picked for the first time gets a record, so its time runs from that visit: a
        // 24-hour offer first picked at noon still ends at noon the next day, however often the
        // map is opened in between. Adding the category keeps other new rows of that category out
        // on later visits.
        if (!user) {
            // An untimed row's record expires when it is made: only timed rows ever read the expiry.
            user = records->Add(row->id(), Halvo::Core::TimeUtils::GameDateTime::Now() + row->duration());
            _offersAnalytics->ReportOfferAdded(row->id());
            records->AddCategory(row->category());
            recordsChanged = true;
        }
        // Null means the row cannot be shown now, for instance because its player helper is not in
        // the tables; the row is then left out of the list.
        auto runtimeOffer = CreateRuntimeOffer(*row, std::move(user));
        if (!runtimeOffer)
            continue;
        _actualOffers.push_back(runtimeOffer);
        if (row->ForceShowRightSide())
            _forcedOffer = runtimeOffer;
    }
    // Show-all mode keeps the table order. Otherwise the sort puts the offer that ends soonest
    // first; std::sort is not stable, so offers that compare equal may come out in any order.
    if (!showAll)
        std::sort(_actualOffers.begin(), _actualOffers.end(),
                  [](const auto& x, const auto& y) { return OffersSort(*x, *y) < 0; });
    // The map's first frame starts every part of the map: it does not wait on the disk.
    if (recordsChanged)
        Engine::Forget(records->SaveAsync());

    RuntimeOfferList leftOffers;
    // With a forced offer, rows marked for the right side are kept off the left button and out of
    // the switcher's page list, but they stay in _actualOffers and so are still checked for
    // removal.
    if (_forcedOffer) {
        for (const auto& offer : _actualOffers)
            if (!offer->model->ForceShowRightSide())
                leftOffers.push_back(offer);
        if (IOffersButton* right = _rightOffersButton.Get()) {
            right->SetVisible(true);
            // The callback holds an ObjectRef instead of a bare this, so a click that arrives
            // after the controller has gone does nothing.
            right->SetClick([self = Engine::ObjectRef<OffersController>(this)](const auto& offer) {
                if (OffersController* live = self.Get())
                    live->ForceOffersButtonOnClick(offer);
            });
            right->Init({_forcedOffer});
        }
        if (IOffersSwitcher* switcher = _offersSwitcher.Get())
            switcher->CreateForcedOffer(_forcedOffer);
    } else {
        if (IOffersButton* right = _rightOffersButton.Get())
            right->SetVisible(false);
        leftOffers = _actualOffers;
    }
    if (IOffersButton* left = _offersButton.Get()) {
        left->SetClick([self = Engine::ObjectRef<OffersController>(this)](const auto& offer) {
            if (OffersController* live = self.Get())
                live->OffersButtonOnClick(offer);
        });
        left->Init(leftOffers);
    }
    if (IOffersSwitcher* switcher = _offersSwitcher.Get()) {
        switcher->DisposePages();
        switcher->Init(leftOffers);
        // Update compares this with the current frame, so no page is made in the frame that is
        // already busy with the setup.
        _pagesInitFrame = Engine::Time::frameCount();
    }

    // Without offers no step is queued.
    if (!_actualOffers.empty() && _startStepsController) {
        _startStepsController->AddStartStep(StartStepState::AutoOffer,
                                            [self = Engine::ObjectRef<OffersController>(this)]() -> Engine::Routine {
                                                // Looked up when the step starts, not when it is
                                                // queued, since the controller may be gone by then.
                                                if (OffersController* live = self.Get())
                                                    return live->RunFirstAutoOfferAsync();
                                                // The step must still return a routine, so this one
                                                // finishes at once. Its lambda captures nothing, so
                                                // the coroutine does not depend on the temporary
                                                // lambda object, which is destroyed at the end of
                                                // this statement.
                                                return [](void) -> Engine::Routine { co_return; }();
                                            });
    }
}

// Works in two passes: the first groups the eligible rows by category, the second picks one row
// from each group. With rows 1 and 3 in category A and row 2 in B, the groups are A: 1, 3 and B:
// 2, and the result holds row 1 or 3, then row 2. The returned pointers refer to rows inside the
// config's data, so they last only as long as those rows stay in place.
std::vector<OfferModel*> OffersController::FilterOffers() {
    std::vector<OfferModel*> result;
    _currentOffersList.clear();
    UserOffersConfig& records = *_userConfig;
    // Show-all mode takes every active row, without conditions, ownership or the limit of one per
    // category, and leaves _currentOffersList empty.
    if (records.showAllOffers()) {
        for (OfferModel& row : _config->data)
            if (row.active())
                result.push_back(&row);
        return result;
    }

    // A vector searched linearly, not a map, so that the categories stay in the order in which the
    // table first names them.
    std::vector<std::pair<std::string, std::vector<OfferModel*>>> categories;
    for (OfferModel& row : _config->data) {
        if (!row.active())
            continue;
        const std::shared_ptr<UserOffer> user = records[row.id()];
        // Conditions and the category limit apply only to rows without a record. A row that was
        // already offered stays eligible until it expires, is bought or is owned, even if its
        // conditions no longer hold.
        if (!user) {
            if (!_conditions || !_conditions->CheckConditions(row, row.conditions()))
                continue;
            // Looks at categories recorded on earlier visits. Several new rows of one category can
            // all pass in this loop, because InitInternal records the category only after the
            // pick.
            if (records.HasCategory(row.category()))
                continue;
        } else {
            // The duration test comes first because an untimed row's expiry is already past and
            // must not count.
            if (row.durationHours() > 0 && user->IsExpired())
                continue;
            if (user->IsPurchased(_itemsConfig->GetAllItems(row)))
                continue;
        }
        if (CheckOfferOwned(row))
            continue;
        auto category = std::find_if(categories.begin(), categories.end(),
                                     [&row](const auto& entry) { return entry.first == row.category(); });
        if (category == categories.end()) {
            categories.emplace_back(row.category(), std::vector<OfferModel*>{});
            // emplace_back may move the vector's storage and invalidate iterators, so the iterator
            // is taken again from the end.
            category = categories.end() - 1;
        }
        category->second.push_back(&row);
        _currentOffersList.push_back(&row);
    }

    OffersRandom random;
    for (const auto& [name, candidates] : categories) {
        if (OfferModel* picked = random.Choose(candidates))
            result.push_back(picked);
    }
    return result;
}

// One consumable or one item not yet owned settles the answer as false: an owned skin sold
// together with coins is not owned. Items missing from the tables are skipped, and if none is
// known, seen stays false and the offer is kept.
bool OffersController::CheckOfferOwned(const OfferModel& offer) const {
    if (!_metagameData || !_inventory || !_itemsConfig)
        return false;
    bool seen = false;
    for (const OfferItemsModel* items : _itemsConfig->GetAllItems(offer)) {
        for (const OfferItem& item : items->items()) {
            const auto* gameItem = _metagameData->GetGameItem(item.id());
            if (!gameItem)
                continue;
            seen = true;
            if (MetagameTablesData::MetagameDataUtils::IsConsumable(gameItem->GetItemType()) ||
                !Inventory::IsItemOwned(*_inventory, *_metagameData, item))
                return false;
        }
    }
    return seen;
}

std::shared_ptr<RuntimeOffer> OffersController::CreateRuntimeOffer(OfferModel& model,
                                                                   std::shared_ptr<UserOffer> user) const {
    switch (model.creatorType()) {
    case CreatorType::Default:
        break;
    case CreatorType::PlayerHelper:
        // With an empty helper id the offer is still created, only without a special icon. A
        // non-empty id that matches no helper gives null.
        if (_gameTournamentModel && !_gameTournamentModel->PlayerHelperID.empty()) {
            const std::string& helperId = _gameTournamentModel->PlayerHelperID;
            if (!_metagameData)
                return nullptr;
            const auto& helpers = _metagameData->PlayerHelpers;
            const auto row = std::find_if(helpers.begin(), helpers.end(),
                                          [&helperId](const auto& helper) { return helper.ID() == helperId; });
            if (row == helpers.end())
                return nullptr;
            // Written to the table row itself, not to the runtime offer, so everything that reads
            // this row sees the icon.
            model.SetSpecialIcon(row->OfferIcon());
        }
        break;
    default:
        return nullptr;
    }
    auto offer = std::make_shared<RuntimeOffer>();
    offer->model = &model;
    offer->user = std::move(user);
    return offer;
}

// An offer ending at 10:00 against one ending at 12:00 gives -1, a timed one against an untimed
// one also -1, and two untimed ones 0.
int OffersController::OffersSort(const RuntimeOffer& x, const RuntimeOffer& y) {
    const bool xTimed = x.model->durationHours() > 0;
    const bool yTimed = y.model->durationHours() > 0;
    if (!xTimed || !yTimed)
        return xTimed == yTimed ? 0 : (xTimed ? -1 : 1);
    const auto xExpire = x.user->expire();
    const auto yExpire = y.user->expire();
    return xExpire < yExpire ? -1 : (yExpire < xExpire ? 1 : 0);
}

// The first matching reason wins, so an offer that is both expired and bought counts as Expired.
// Needs _itemsConfig, which UpdateRemoveOffers tests beforehand.
OfferRemoveReason OffersController::CheckOfferRemove(const RuntimeOffer& runtimeOffer, bool checkOwned) const {
    const OfferModel& row = *runtimeOffer.model;
    if (row.durationHours() > 0 && runtimeOffer.user->IsExpired())
        return OfferRemoveReason::Expired;
    if (runtimeOffer.user->IsPurchased(_itemsConfig->GetAllItems(row)))
        return OfferRemoveReason::Purchased;
    if (checkOwned && !showAllOffers() && CheckOfferOwned(row))
        return OfferRemoveReason::Owned;
    return OfferRemoveReason::None;
}

void OffersController::UpdateRemoveOffers(bool checkOwned) {
    // Leaving early on an empty list also means the window is closed below only by the call that
    // removes the last offer, not again on every frame.
    if (_actualOffers.empty() || !_itemsConfig)
        return;
    IOffersSwitcher* switcher = _offersSwitcher.Get();
    // Runs from the back, so an erase shifts only entries that were already visited.
    for (std::size_t i = _actualOffers.size(); i-- > 0;) {
        // A copy, not a reference: the offer is still needed for the reports after its list entry
        // is erased.
        const std::shared_ptr<RuntimeOffer> offer = _actualOffers[i];
        const OfferRemoveReason reason = CheckOfferRemove(*offer, checkOwned);
        if (reason == OfferRemoveReason::None)
            continue;
        // A page is never pulled out of a running slide; it goes once the slide has ended.
        if (switcher && switcher->InTransition(offer))
            continue;
        if (IOffersButton* left = _offersButton.Get())
            left->Remove(offer);
        if (switcher)
            switcher->Remove(offer);
        _actualOffers.erase(_actualOffers.begin() + static_cast<std::ptrdiff_t>(i));
        // A purchase is reported as completed in addition to the general removal event, which is
        // sent for every reason.
        if (reason == OfferRemoveReason::Purchased)
            _offersAnalytics->ReportOfferComplete(offer->model->id());
        using Data::TarvexAnalytics;
        Halvo::Analytics::HalvoAnalytics::facade()
            .Report(std::string(TarvexAnalytics::RemoveOfferEvent))
            ->AddParam(TarvexAnalytics::OfferItemIDParam, offer->model->id())
            .AddParam(TarvexAnalytics::ReasonParam, std::string(NameOf(reason)))
            .AddParam(TarvexAnalytics::VersionParam, TarvexAnalytics::AnalyticsVersion);
    }
    if (_actualOffers.empty())
        CloseWindow();
}

void OffersController::Update() {
    // A page a frame, from the frame after the one that set up the carousel.
    IOffersSwitcher* switcher = _offersSwitcher.Get();
    if (switcher && Engine::Time::frameCount() != _pagesInitFrame)
        switcher->MakeNextPage();
    UpdateRemoveOffers(false);
}

void OffersController::OpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // Held here: the removal may drop the list entry the caller's reference points at.
    const std::shared_ptr<RuntimeOffer> offer = runtimeOffer;
    UpdateRemoveOffers(true);
    if (IOffersWindow* window = _offersWindow.Get())
        window->Show(offer);
}

void OffersController::ForceOpenOffer(const std::shared_ptr<RuntimeOffer>& runtimeOffer) {
    // Copied for the same reason as in OpenOffer: the switcher needs the offer after the removal
    // may have dropped the caller's entry.
    const std::shared_ptr<RuntimeOffer> offer = runtimeOffer;
    OpenOffer(offer);
    if (IOffersSwitcher* switcher = _offersSwitcher.Get())
        switcher->ForceOpenOffer(offer);
}

void OffersController::ForceOpenFirstOffer() {
    if (_actualOffers.empty() || _actualOffers.front()->model->ForceShowRightSide())
        return;
    // Passes a reference into the list that OpenOffer may shrink; the copy made there keeps the
    // offer alive.
    OpenOffer(_actualOffers.front());
}

void OffersController::CloseWindow() {
    if (IOffersWindow* window = _offersWindow.Get())
        window->Close();
}

bool OffersController::isWindowVisible() const {
    const IOffersWindow* window = _offersWindow.Get();
    return window && window->isWindowVisible();
}

bool OffersController::isWindowOpened() const {
    const IOffersWindow* window = _offersWindow.Get();
    return window && window->isWindowOpened();
}

bool OffersController::IsAutoOfferFinished() const {
    const IRewardWindow* reward = _rewardController.Get();
    // Visible already while the window is still opening: the step waits through the opening too.
    return !isWindowOpened() && !isWindowVisible() && !(reward && reward->isVisible());
}

Engine::Routine OffersController::RunFirstAutoOfferAsync() {
    // Takes the first match in list order, which is normally the automatic offer that ends
    // soonest.
    const auto first = std::find_if(_actualOffers.begin(), _actualOffers.end(),
                                    [](const auto& offer) { return offer->model->autoOpen() && offer->user->isNew; });
    if (first != _actualOffers.end()) {
        OpenOffer(*first);
        _shownAutoOffer = true;
    }
    // The routine runs on the map root; it ends with this controller too.
    const Engine::ObjectRef<OffersController> self(this);
    // Each wait gives up control for a frame, so self is tested again before any member is used.
    // If nothing was opened and no window or reward shows, the loop ends at once.
    while (self.Get() && !self->IsAutoOfferFinished())
        co_await Engine::NextFrame{};
}

} // namespace Metagame::Offers
