/*
 * Builds, completes, checks and dates the saved state. A new state starts with every model
 * present, while a loaded one may have gaps that Init fills without touching the models already
 * there. The save time is kept in binary form and decoded for each comparison.
 */
#include "data/saves/SaveLoadData.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Data {

namespace {

template <class T, class... Args> void CreateMissing(OptionalModel<T>& model, Args&&... args) {
    // An existing model is never emplaced again, since that would destroy its data and the object
    // that controllers refer to.
    if (!model) {
        model.emplace(std::forward<Args>(args)...);
    }
}

} // namespace

SaveLoadData::SaveLoadData()
    : _gameProgressModel(std::in_place)
    , _raidsModel(std::in_place)
    , _questsModel(std::in_place)
    , _chestsModel(std::in_place)
    , _storeModel(std::in_place)
    , _inventory(std::in_place)
    , _storylineValues(std::in_place)
    , _buildingsModel(std::in_place)
    , _upgradeStatisticsModel(std::in_place)
    , _storylineStatisticsModel(std::in_place)
    , _storeStatisticsModel(std::in_place)
    , _saveInfo(std::in_place)
    , _researchModel(std::in_place)
    , _gameEventsModel(std::in_place)
    , _subscriptionsModel(std::in_place)
    , _lotteryModel(std::in_place)
    , _gameTournamentModel(std::in_place) {}

void SaveLoadData::Init() {
    CreateMissing(_gameProgressModel);
    CreateMissing(_raidsModel);
    CreateMissing(_chestsModel);
    CreateMissing(_storeModel);
    CreateMissing(_inventory);
    CreateMissing(_storylineValues);
    CreateMissing(_buildingsModel);
    CreateMissing(_upgradeStatisticsModel);
    CreateMissing(_storylineStatisticsModel);
    CreateMissing(_storeStatisticsModel);
    CreateMissing(_questsModel);
    CreateMissing(_researchModel);
    CreateMissing(_gameEventsModel);
    CreateMissing(_subscriptionsModel);
    CreateMissing(_lotteryModel);
    CreateMissing(_gameTournamentModel);
    // Tested before the record is created, as its absence is the only sign of an old state. The
    // flag isn't among the serialised fields and later Init calls don't clear it.
    if (!_saveInfo) {
        _oldVersion = true;
        _saveInfo.emplace();
    }
    // Runs on every Init call, and needs the quests model created above.
    _questsModel->Init();
}

bool SaveLoadData::IsValid() const {
    if (!_inventory) {
        return false;
    }
    const InventoryModel::ItemList& items = _inventory->Items();
    // Null entries are skipped, so a list of nothing but null or empty entries is not valid.
    return std::any_of(items.begin(), items.end(), [](const auto& entry) { return entry && !entry->IsEmpty(); });
}

int SaveLoadData::CompareTo(const SaveLoadData& other) const {
    // Both sides are decoded first, so a state never written compares as earlier than one with a
    // real date, and two such states compare as 0.
    const Runtime::DateTime mine = saveTime();
    const Runtime::DateTime theirs = other.saveTime();
    return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}

Runtime::DateTime SaveLoadData::saveTime() const {
    // A stored value that holds no date counts as never written.
    return Runtime::DateTime::TryFromBinary(_saveTime).value_or(Runtime::DateTime());
}

void SaveLoadData::SetSaveTime() {
    _saveTime = Runtime::DateTime::Now().ToBinary();
}

} // namespace Data
