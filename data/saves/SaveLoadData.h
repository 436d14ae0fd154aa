#pragma once

#include "data/saves/SaveInfo.h"
#include "data/saves/StorylineValue.h"

#include "data/models/BuildingsModel.h"
#include "data/models/ChestsModel.h"
#include "data/models/GameEventsModel.h"
#include "data/models/GameProgressModel.h"
#include "data/models/GameTournamentModel.h"
#include "data/models/LotteryModel.h"
#include "data/models/OptionalJson.h"
#include "data/models/QuestsModel.h"
#include "data/models/RaidsModel.h"
#include "data/models/ResearchModel.h"
#include "data/models/StoreModel.h"
#include "data/models/StoreStatisticsModel.h"
#include "data/models/StorylineStatisticsModel.h"
#include "data/models/SubscriptionsModel.h"
#include "data/models/UpgradeStatisticsModel.h"
#include "data/inventory/InventoryModel.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Data {

// A model that a state read from an older file may lack; written as null while missing.
template <class T> class OptionalModel : public std::optional<T> {
public:
    using std::optional<T>::optional;
    using std::optional<T>::operator=;
};

template <class T> void WriteJsonValue(Runtime::Json& out, const OptionalModel<T>& model) {
    Metagame::WriteJsonValue(out, static_cast<const std::optional<T>&>(model));
}

template <class T> bool ReadJsonValue(const Runtime::Json& in, OptionalModel<T>& model, std::string& error) {
    return Metagame::ReadJsonValue(in, static_cast<std::optional<T>&>(model), error);
}

// The whole saved state of the player: every persistent model and the time of its last write. A model may be
// missing in a state read from an older file; Init completes it. Controllers keep references to the models, which
// stay put as long as this object lives and Init doesn't recreate them.
//
// Copies share the inventory's entries: make a separate state through a JSON round trip
// (HalvoUserIOHelper::Clone).
class SaveLoadData {
public:
    using InventoryModel = Metagame::Inventory::InventoryModel;
    using ResearchModel = Metagame::Laboratory::ResearchModel;

    // Every model new; never written (save time 0).
    SaveLoadData();

    // Creates the missing models (a missing version record marks the state as old), then initialises the quests.
    void Init();
    // At least one inventory entry holds something or is equipped, opened or unlocked; only such a state is written.
    bool IsValid() const;
    // 1 when this state was written later than `other`, -1 when earlier, 0 at the same time.
    int CompareTo(const SaveLoadData& other) const;

    // The decoded save time; the zero date when never written (or when the stored value holds no date).
    Runtime::DateTime saveTime() const;
    // Stamps the device's local time now.
    void SetSaveTime();
    bool IsOldVersion() const { return _oldVersion; }

    // Each model, or null when the state lacks it (before Init).
    Metagame::GameProgressModel* GetGameProgress() { return Get(_gameProgressModel); }
    Metagame::RaidsModel* GetRaids() { return Get(_raidsModel); }
    Metagame::ChestsModel* GetChests() { return Get(_chestsModel); }
    Metagame::StoreModel* GetStoreModel() { return Get(_storeModel); }
    InventoryModel* GetInventory() { return Get(_inventory); }
    const InventoryModel* GetInventory() const { return Get(_inventory); }
    std::vector<StorylineValue>* GetStorylineValues() { return Get(_storylineValues); }
    Metagame::BuildingsModel* GetBuildingsModel() { return Get(_buildingsModel); }
    Metagame::UpgradeStatisticsModel* GetUpgradeStatisticsModel() { return Get(_upgradeStatisticsModel); }
    Metagame::StorylineStatisticsModel* GetStorylineStatisticsModel() { return Get(_storylineStatisticsModel); }
    Metagame::StoreStatisticsModel* GetStoreStatisticsModel() { return Get(_storeStatisticsModel); }
    Metagame::QuestsModel* GetQuestsModel() { return Get(_questsModel); }
    ResearchModel* GetResearchModel() { return Get(_researchModel); }
    Metagame::GameEventsModel* GetGameEventsModel() { return Get(_gameEventsModel); }
    Metagame::SubscriptionsModel* GetSubscriptionsModel() { return Get(_subscriptionsModel); }
    Metagame::LotteryModel* GetLotteryModel() { return Get(_lotteryModel); }
    Metagame::GameTournamentModel* GetGameTournamentModel() { return Get(_gameTournamentModel); }
    const SaveInfo* GetSaveInfo() const { return Get(_saveInfo); }

    HALVO_FIELDS(SaveLoadData, HALVO_FIELD(_gameProgressModel, "_gameProgressModel"),
                 HALVO_FIELD(_raidsModel, "_raidsModel"), HALVO_FIELD(_questsModel, "_questsModel"),
                 HALVO_FIELD(_chestsModel, "_chestsModel"), HALVO_FIELD(_storeModel, "_storeModel"),
                 HALVO_FIELD(_inventory, "_inventory"), HALVO_FIELD(_storylineValues, "_storylineValues"),
                 HALVO_FIELD(_buildingsModel, "_buildingsModel"),
                 HALVO_FIELD(_upgradeStatisticsModel, "_upgradeStatisticsModel"),
                 HALVO_FIELD(_storylineStatisticsModel, "_storylineStatisticsModel"),
                 HALVO_FIELD(_storeStatisticsModel, "_storeStatisticsModel"), HALVO_FIELD(_saveInfo, "_saveInfo"),
                 HALVO_FIELD(_researchModel, "_researchModel"), HALVO_FIELD(_gameEventsModel, "_gameEventsModel"),
                 HALVO_FIELD(_subscriptionsModel, "_subscriptionsModel"), HALVO_FIELD(_lotteryModel, "_lotteryModel"),
                 HALVO_FIELD(_gameTournamentModel, "_gameTournamentModel"), HALVO_FIELD(_saveTime, "_saveTime"))

private:
    template <class T> static T* Get(OptionalModel<T>& model) { return model ? &*model : nullptr; }
    template <class T> static const T* Get(const OptionalModel<T>& model) { return model ? &*model : nullptr; }

    OptionalModel<Metagame::GameProgressModel> _gameProgressModel;
    OptionalModel<Metagame::RaidsModel> _raidsModel;
    OptionalModel<Metagame::QuestsModel> _questsModel;
    OptionalModel<Metagame::ChestsModel> _chestsModel;
    OptionalModel<Metagame::StoreModel> _storeModel;
    OptionalModel<InventoryModel> _inventory;
    OptionalModel<std::vector<StorylineValue>> _storylineValues;
    OptionalModel<Metagame::BuildingsModel> _buildingsModel;
    OptionalModel<Metagame::UpgradeStatisticsModel> _upgradeStatisticsModel;
    OptionalModel<Metagame::StorylineStatisticsModel> _storylineStatisticsModel;
    OptionalModel<Metagame::StoreStatisticsModel> _storeStatisticsModel;
    OptionalModel<SaveInfo> _saveInfo;
    OptionalModel<ResearchModel> _researchModel;
    OptionalModel<Metagame::GameEventsModel> _gameEventsModel;
    OptionalModel<Metagame::SubscriptionsModel> _subscriptionsModel;
    OptionalModel<Metagame::LotteryModel> _lotteryModel;
    OptionalModel<Metagame::GameTournamentModel> _gameTournamentModel;
    // Binary date-time form; 0 in a state never written.
    std::int64_t _saveTime = 0;
    bool _oldVersion = false;
};

} // namespace Data
