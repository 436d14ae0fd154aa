/*
 * Sells lottery spins for tickets, picks the prizes and pays them out. A spin request first checks
 * that some row can be drawn, then goes through the inventory's buy operation, whose action runs
 * the spins, passes the prizes to the callback and records them in the model. A spin takes a fixed
 * prize if one applies, otherwise a weighted draw steered by two counters in the model, then moves
 * those counters and grants the prize. The window's callbacks share a token with the controller
 * and do nothing once Dispose has dropped it.
 */
#include "metagame/store/LotteryController.h"

#include "data/inventory/Inventory.h"
#include "data/models/CurrencyType.h"
#include "data/models/EntityType.h"
#include "data/models/LotteryModel.h"
#include "data/tables/MetagameData.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Metagame::Store {

namespace {

using MetagameTablesData::ItemType;
using MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData;
using MetagameTablesData::PlayerHelpers::PlayerHelperData;
using Reason = MetagameTablesData::InventoryItems::ChangeAmountReason;

constexpr std::int32_t EpicRare = 2;
// The legendary group takes this rarity and above, while the epic group takes its own rarity
// exactly.
constexpr std::int32_t LegendaryRare = 3;
constexpr std::int32_t TenSpins = 10;
constexpr const char* DefaultBundle = "default";

// A missing setting becomes empty text, which FixedReward reads as no first prize and AbilityRow
// as no ability.
std::string SettingText(const MetagameTablesData::MetagameData& data, std::string_view id) {
    return data.GetSettingStringParametr(id).value_or(std::string());
}

// The result points into the table, which keeps owning the row; it is null for an empty or unknown
// id.
const PlayerHelperAbilityData* AbilityRow(const MetagameTablesData::MetagameData& data, const std::string& id) {
    if (id.empty())
        return nullptr;
    const auto found = std::find_if(data.PlayerHelperAbilities.begin(), data.PlayerHelperAbilities.end(),
                                    [&id](const PlayerHelperAbilityData& row) { return row.ID() == id; });
    return found == data.PlayerHelperAbilities.end() ? nullptr : &*found;
}

} // namespace

LotteryController::LotteryController(const MetagameTablesData::MetagameData* metagameData,
                                     Inventory::Inventory* inventory,
                                     UI::Metagame::MetaGameUIController* metagameUIController,
                                     Data::IMusicManager* musicManager, LotteryModel* lotteryModel,
                                     RandomRange randomRange)
    : _metagameData(metagameData)
    , _inventory(inventory)
    , _metagameUIController(metagameUIController)
    , _musicManager(musicManager)
    , _lotteryModel(lotteryModel)
    , _randomRange(std::move(randomRange))
    , _self(std::make_shared<LotteryController*>(this)) {
    if (!_metagameData || !_inventory || !_lotteryModel)
        throw std::invalid_argument("LotteryController: pass the tables, the inventory and the lottery model");
    if (!_randomRange)
        _randomRange = [](float low, float high) { return Runtime::Random::Shared().Range(low, high); };
    // The hook holds the model pointer itself, not the controller, so it has to be removed before
    // the model goes away. It runs ahead of the Add operation.
    _ticketsHook = _inventory->RegisterPreOperationActionByItemTypeScoped(
        Inventory::InventoryOperationType::Add, ItemType::CurrencyLotteryTickets,
        [model = _lotteryModel](const BaseCounterInfo& info) { model->RefreshTicketsStatistics(info); });
    // This also fills _settings, so the spin prices and thresholds are in place before the first
    // spin, even without a UI controller.
    RefreshLottery();
}

LotteryController::~LotteryController() {
    Dispose();
}

// The destructor calls this again after an explicit Dispose. Methods that can still be reached
// later test the cleared pointers.
void LotteryController::Dispose() {
    _ticketsHook.Reset();
    // Pushed callbacks hold weak references to this token, so dropping it before the pointers are
    // cleared means none of them gets to a null collaborator.
    _self.reset();
    _metagameData = nullptr;
    _inventory = nullptr;
    _metagameUIController = nullptr;
    _musicManager = nullptr;
    _lotteryModel = nullptr;
}

template <class... Args>
std::function<void(Args...)> LotteryController::Bind(void (LotteryController::*method)(Args...)) const {
    // Locking keeps the small cell with the controller's address alive, not the controller itself;
    // Dispose empties that cell's owner, and the lock then fails.
    return [self = std::weak_ptr<LotteryController*>(_self), method](Args... args) {
        if (const auto alive = self.lock())
            ((*alive)->*method)(std::move(args)...);
    };
}

void LotteryController::ReadSettings() {
    const MetagameTablesData::MetagameData& data = *_metagameData;
    _settings.legendaryThreshold = data.GetSettingIntParametr("LotterySpinCountLegendaryReward", 0);
    _settings.epicThreshold = data.GetSettingIntParametr("LotterySpinCountEpicReward", 0);
    _settings.helperMaxCopies = data.GetSettingIntParametr("LotteryPlayerHelperMaxCopies", 0);
    _settings.helperExchangeRate = data.GetSettingFloatParametr("LotteryPlayerHelperExchangeRate", 0.0f);
    // Both prices are in lottery tickets, and a missing setting gives a price of 0 tickets.
    _settings.oneSpinPrice =
        Price(PriceCurrency(CurrencyType::LotteryTickets,
                            data.GetSettingIntParametr(MetagameTablesData::MetagameData::LotteryOneSpinPrice, 0)));
    _settings.tenSpinPrice =
        Price(PriceCurrency(CurrencyType::LotteryTickets,
                            data.GetSettingIntParametr(MetagameTablesData::MetagameData::LotteryTenSpinPrice, 0)));
    _settings.firstRewardID = SettingText(data, "LotteryFirstRewardID");
    _settings.firstAbilityID = SettingText(data, "LotteryScreenFirstAbilityID");
    _settings.secondAbilityID = SettingText(data, "LotteryScreenSecondAbilityID");
}

void LotteryController::RefreshLottery() {
    if (!_metagameData)
        return;
    // Settings are read before the UI check because the spins use them too, window or not.
    ReadSettings();
    if (!_metagameUIController)
        return;
    auto info = std::make_shared<LotteryRefreshInfo>();
    info->LotteryOneSpinPrice = _settings.oneSpinPrice;
    info->LotteryTenSpinPrice = _settings.tenSpinPrice;
    info->LotterySpinCountLegengaryReward = _settings.legendaryThreshold;
    info->LotterySpinCountEpicReward = _settings.epicThreshold;
    const std::weak_ptr<LotteryController*> self = _self;
    // The counts are passed as functions, so the window reads the current value at each call
    // instead of the one at push time; after Dispose they give 0.
    info->EpicSpinCount = [self] {
        const auto alive = self.lock();
        return alive ? (*alive)->_lotteryModel->GetEpicSpinCount().Get() : 0;
    };
    info->LegendarySpinCount = [self] {
        const auto alive = self.lock();
        return alive ? (*alive)->_lotteryModel->GetLegendarySpinCount().Get() : 0;
    };
    info->LotteryPlayerHelperMaxCopies = _settings.helperMaxCopies;
    info->LotteryPlayerHelperExchangeRate = _settings.helperExchangeRate;
    info->FirstAbilityData = AbilityRow(*_metagameData, _settings.firstAbilityID);
    info->SecondAbilityData = AbilityRow(*_metagameData, _settings.secondAbilityID);
    // The rewards and the win history are passed by address, not copied: the window sees later
    // wins without a new push, and must not read them once the tables or the model are gone.
    info->LotteryRewards = &_metagameData->LotteryRewards;
    info->HistoryWins = &_lotteryModel->GetWinHistory();
    info->GetPlayerHelperAbilityData = [self](std::string_view id) -> const PlayerHelperAbilityData* {
        const auto alive = self.lock();
        return alive ? (*alive)->_metagameData->GetPlayerHelperAbilityData(id) : nullptr;
    };
    info->GetPlayerHelperInfo = [self](std::string_view id) -> std::optional<PlayerHelperInfo> {
        const auto alive = self.lock();
        return alive ? (*alive)->_inventory->GetPlayerHelperInfo(id) : std::nullopt;
    };
    info->OneSpinAction = Bind(&LotteryController::SpinOne);
    info->TenSpinAction = Bind(&LotteryController::SpinTen);
    info->FinishSpinAction = Bind(&LotteryController::FinishSpin);
    _metagameUIController->Refresh(EntityType::Lottery, info);
}

void LotteryController::SpinOne(LotteryOneSpinCallback callback) {
    if (!CanSpin())
        return;
    // The action captures `callback` by reference, so it has to run before BuyOperation returns.
    _inventory->BuyOperation(
        _settings.oneSpinPrice,
        [this, &callback] {
            FadeMusicIn();
            const LotteryRewardData* reward = Spin();
            if (!reward)
                return;
            if (callback)
                callback(*reward, GetRewardType(*reward));
            // The callback is outside code and could call Dispose, which clears the model pointer,
            // so it is tested again here.
            if (_lotteryModel)
                _lotteryModel->OneSpin(*reward);
        },
        Reason::LotteryOneSpin);
}

void LotteryController::SpinTen(LotteryTenSpinCallback callback) {
    if (!CanSpin())
        return;
    _inventory->BuyOperation(
        _settings.tenSpinPrice,
        [this, &callback] {
            FadeMusicIn();
            std::vector<LotterySpinReward> rewards;
            std::vector<LotteryModel::SpinReward> recorded;
            // Spins run one after another, each moving the pity counters the next one reads, so a
            // forced prize can fall in the middle of the ten. A spin without a prize is left out,
            // so the list may be shorter than ten.
            for (int spin = 0; spin < TenSpins; ++spin) {
                if (const LotteryRewardData* reward = Spin()) {
                    rewards.emplace_back(*reward, GetRewardType(*reward));
                    recorded.emplace_back(*reward, rewards.back().second);
                }
            }
            if (callback)
                callback(rewards);
            // The model gets the ten spins as one batch, in the order they were drawn.
            if (_lotteryModel)
                _lotteryModel->TenSpin(recorded);
        },
        Reason::LotteryTenSpin);
}

bool LotteryController::CanSpin() const {
    if (!_inventory || !_lotteryModel)
        return false;
    // Checking the full list is enough: DrawReward falls back to it when a forced group is empty.
    // The check must stay ahead of BuyOperation, which takes the tickets.
    if (AvailableRows().empty()) {
        Runtime::Log::Warning("LotteryController: no prize row can be drawn; the spin is refused");
        return false;
    }
    return true;
}

void LotteryController::FadeMusicIn() {
    if (Data::IMusicManager* music = _musicManager.Get())
        music->FadeIn();
}

void LotteryController::FinishSpin() {
    if (Data::IMusicManager* music = _musicManager.Get())
        music->FadeOut();
}

const LotteryController::LotteryRewardData* LotteryController::Spin() {
    // Spin is public and can be called after Dispose, so it checks the pointers that the helpers
    // below use unchecked.
    if (!_metagameData || !_lotteryModel)
        return nullptr;
    const LotteryRewardData* reward = FixedReward();
    if (!reward)
        reward = DrawReward();
    if (!reward)
        return nullptr;
    // Fixed prizes are counted like drawn ones, so a legendary first prize clears both counters.
    // Counting precedes the grant, so a row without a prize moves the counters too.
    CountSpin(*reward);
    return Grant(*reward) ? reward : nullptr;
}

const LotteryController::LotteryRewardData* LotteryController::FixedReward() {
    std::string id;
    // The debug id goes first and does not call FirstSpin, so debug spins leave the first prize
    // pending.
    if (_useDebugReward) {
        id = _debugRewardID;
    } else if (!_lotteryModel->HadFirstSpin() && !_settings.firstRewardID.empty()) {
        // Called before the row is looked up, so it happens even when the id names no row and the
        // spin goes on to the draw.
        _lotteryModel->FirstSpin();
        id = _settings.firstRewardID;
    } else {
        return nullptr;
    }
    const LotteryRewardData* reward = FindRow(id);
    // One flag serves both the debug id and the first prize id, so a controller logs this once at
    // most.
    if (!reward && !_missingFixedRewardLogged) {
        _missingFixedRewardLogged = true;
        Runtime::Log::Warning("LotteryController: no prize row \"" + id + "\"; the spin draws as usual");
    }
    return reward;
}

const LotteryController::LotteryRewardData* LotteryController::DrawReward() {
    const std::vector<const LotteryRewardData*> available = AvailableRows();
    const auto pick = [&available](auto keep) {
        std::vector<const LotteryRewardData*> group;
        std::copy_if(available.begin(), available.end(), std::back_inserter(group), keep);
        return group;
    };
    // With a threshold of 50, a count of 49 meets 49 >= 50 - 1 and forces the fiftieth spin.
    // Legendary is tested first and wins when both are due.
    std::vector<const LotteryRewardData*> group;
    // A missing threshold (0) forces its group at every spin.
    if (_lotteryModel->GetLegendarySpinCount().Get() >= _settings.legendaryThreshold - 1)
        group = pick([](const LotteryRewardData* row) { return row->Rare() >= LegendaryRare; });
    else if (_lotteryModel->GetEpicSpinCount().Get() >= _settings.epicThreshold - 1)
        group = pick([](const LotteryRewardData* row) { return row->Rare() == EpicRare; });
    else
        group = available;
    // A forced group with no row it could give draws from all rows, so a paid spin always wins something.
    if (group.empty())
        group = available;
    // When the fallback yields a lower rarity, the forcing counter is not cleared, so the next
    // spin is forced again.
    return Draw(group);
}

const LotteryController::LotteryRewardData*
LotteryController::Draw(const std::vector<const LotteryRewardData*>& group) {
    if (group.empty())
        return nullptr;
    // Chances are relative weights: the roll is scaled to their sum, so they need not add up to 1
    // or 100.
    float total = 0.0f;
    for (const LotteryRewardData* row : group)
        total += row->Chance();
    float roll = _randomRange(0.0f, total);
    // With chances 70, 25 and 5 and a roll of 80, the first row leaves 10 and the second leaves
    // -15, so the second wins. A roll of exactly 70 leaves 0 and goes to the first.
    for (const LotteryRewardData* row : group) {
        roll -= row->Chance();
        if (roll <= 0.0f)
            return row;
    }
    // The subtractions may round to just above 0 after a roll of the whole total: that roll is the last row's.
    return group.back();
}

void LotteryController::CountSpin(const LotteryRewardData& reward) {
    RareSpinCount& epic = _lotteryModel->GetEpicSpinCount();
    RareSpinCount& legendary = _lotteryModel->GetLegendarySpinCount();
    if (reward.Rare() >= LegendaryRare) {
        epic.Clear();
        legendary.Clear();
        return;
    }
    // An epic prize still counts towards the legendary one. From epic 4 and legendary 12, an epic
    // prize gives 0 and 13, a lower one 5 and 13, and a legendary one 0 and 0.
    legendary.Increment();
    if (reward.Rare() == EpicRare)
        epic.Clear();
    else
        epic.Increment();
}

bool LotteryController::Grant(const LotteryRewardData& reward) {
    const std::optional<InventoryPrice> prize = reward.GetPrice();
    if (!prize || prize->IsEmpty())
        return false;
    // A helper's id and number of copies are carried in the first currency entry of its price and
    // go through the helper operation; other prizes are added as a whole price.
    if (reward.RewardItemType() == ItemType::PlayerHelperItem) {
        const InventoryCurrency& helper = prize->Currencies().front();
        _inventory->AddPlayerHelperItem(helper.CurrencyID(), helper.Count(), Reason::LotteryPrize);
    } else {
        _inventory->AddPrice(*prize, Reason::LotteryPrize);
    }
    return true;
}

LotteryRewardType LotteryController::GetRewardType(const LotteryRewardData& reward) {
    switch (reward.RewardItemType()) {
    case ItemType::CurrencyGold:
        return LotteryRewardType::Gold;
    case ItemType::CurrencyDarkCrystals:
        return LotteryRewardType::Cristals;
    // Every type other than gold and dark crystals is reported as Helper.
    default:
        return LotteryRewardType::Helper;
    }
}

bool LotteryController::IsAvailable(const LotteryRewardData& reward) const {
    if (reward.RewardItemType() != ItemType::PlayerHelperItem)
        return true;
    if (!_metagameData)
        return false;
    const std::optional<InventoryPrice> prize = reward.GetPrice();
    // The helper's id is stored as the currency id, so a row without one cannot be matched to the
    // helper table.
    if (!prize || prize->IsEmpty() || prize->Currencies().front().CurrencyID().empty())
        return false;
    const std::string& helperID = prize->Currencies().front().CurrencyID();
    const auto& helpers = _metagameData->PlayerHelpers;
    const auto helper = std::find_if(helpers.begin(), helpers.end(),
                                     [&helperID](const PlayerHelperData& row) { return row.ID() == helperID; });
    if (helper == helpers.end())
        return false;
    const std::string& bundle = helper->AssetBundle();
    if (bundle == DefaultBundle)
        return true;
    // NeedLoadContent takes no bundle name: while it is true, every helper outside the default
    // bundle is held back, and so is a helper with no bundle name at all.
    return !bundle.empty() && !_metagameData->NeedLoadContent();
}

// Built anew on each call, so a change in downloaded content counts from the next spin. The
// pointers refer to table rows and keep the table's order, which Draw walks.
std::vector<const LotteryController::LotteryRewardData*> LotteryController::AvailableRows() const {
    std::vector<const LotteryRewardData*> rows;
    if (!_metagameData)
        return rows;
    for (const LotteryRewardData& row : _metagameData->LotteryRewards)
        if (IsAvailable(row))
            rows.push_back(&row);
    return rows;
}

// Searches all prize rows without asking IsAvailable, so a fixed prize may be one the ordinary
// draw would leave out. With duplicate ids the first row wins. The tables must be present, which
// Spin has checked.
const LotteryController::LotteryRewardData* LotteryController::FindRow(const std::string& id) const {
    const auto& rows = _metagameData->LotteryRewards;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&id](const LotteryRewardData& row) { return row.ID() == id; });
    return found == rows.end() ? nullptr : &*found;
}

} // namespace Metagame::Store
