#pragma once

#include "metagame/tournament/PowerRatingInfo.h"

#include "core/utils/IDisposable.h"
#include "data/models/CurrencyType.h"
#include "data/models/EntityType.h"
#include "data/models/GameModeType.h"
#include "data/models/GameTournamentRewardType.h"
#include "data/models/ItemType.h"
#include "data/models/RequirementType.h"
#include "data/models/Price.h"
#include "data/tables/MissionType.h"
#include "data/views/GameTournamentBattleMissionInfo.h"
#include "data/views/GamerRatingInfo.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/runtime/ScopedSubscription.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Runtime {
class Random;
}
namespace Engine {
class Component;
}
namespace Data {
class ISubscriptionsHelper;
}
namespace UI::Metagame {
class MetaGameUIController;
}
namespace Metagame {
class ChestFillingInfo;
class GameProgressModel;
class IGameTournamentRequirements;
class GameTournamentMissionInfo;
class GameTournamentRewardInfo;
class GameTournamentEditNameProfileInfo;
class GameTournamentEditViewsProfileInfo;
struct GameTournamentModel;
struct GeneratedMissionModel;
struct GameTournamentRewardModel;
} // namespace Metagame
namespace Metagame::Inventory {
class Inventory;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}
namespace Metagame::MetagameTablesData::InventoryItems {
class GameItem;
class InventoryItem;
} // namespace Metagame::MetagameTablesData::InventoryItems
namespace Metagame::MetagameTablesData::GameTournament {
class GameTournamentBotData;
class GameTournamentBotRatingData;
class GameTournamentMissionGenerationData;
} // namespace Metagame::MetagameTablesData::GameTournament

namespace Metagame::Tournament {

// The weekly tournament of the map: the week and its bots with their rating curves, the ordered rating list, the
// day's missions and their rewards, the weekly reward and the player's profile. Every state lives in the saved
// model; the controller is rebuilt on each map visit and pushes its records through the refresh registry.
class GameTournamentController : public Halvo::Core::IDisposable {
public:
    static constexpr std::int32_t LAST_INDEX_WEEK = 5;
    static constexpr std::int32_t ROUND_RATING_VALUE = 5;

    using BotRow = MetagameTablesData::GameTournament::GameTournamentBotData;
    using BotRatingRow = MetagameTablesData::GameTournament::GameTournamentBotRatingData;
    using GenerationRow = MetagameTablesData::GameTournament::GameTournamentMissionGenerationData;
    using RewardType = MetagameTablesData::GameTournament::GameTournamentRewardType;
    using ModeType = MetagameTablesData::GameTournament::GameModeType;
    using InventoryItem = MetagameTablesData::InventoryItems::InventoryItem;
    using GameItem = MetagameTablesData::InventoryItems::GameItem;

    struct Services {
        // Runs the week timer; none: no timer.
        Engine::Component* routineHost = nullptr;
        MetagameTablesData::MetagameData* metagameData = nullptr;
        Inventory::Inventory* inventory = nullptr;
        const Data::ISubscriptionsHelper* subscriptionsHelper = nullptr;
        UI::Metagame::MetaGameUIController* metagameUIController = nullptr;
        GameTournamentModel* model = nullptr;
        GameProgressModel* gameProgress = nullptr;
        // The profile's unlock counters and the statistics hub, held while the controller lives; none: nothing
        // unlocks and nothing is counted.
        std::shared_ptr<IGameTournamentRequirements> requirements;
        GameTournamentBattleMissionInfo::StartAction battleStart;
        // Draws the bots, helpers, missions and rewards; the process-wide generator when null.
        Runtime::Random* random = nullptr;
    };

    explicit GameTournamentController(Services services);
    ~GameTournamentController() override;
    GameTournamentController(const GameTournamentController&) = delete;
    GameTournamentController& operator=(const GameTournamentController&) = delete;

    // The week and its bots.
    void WeeklyGenerate();
    void GenerateBots();
    void AddBots(const std::vector<const BotRow*>& rows, std::int32_t count);
    std::int32_t GetBotRatingByTicks(const BotRatingRow& ratingRow, std::int64_t ticks) const;
    // The same list object every time, ordered by rating.
    const std::vector<GamerRatingInfo>& GetGamerRatingInfos();
    void FillBotsInfo();
    void FillPlayerInfo();
    // The week, the day, the missions and the reward, in that order.
    void RefreshTournament();
    // The week timer: waits the ticks on real time, then refreshes the reward once.
    Engine::Routine RefreshTournament(std::int64_t ticks);
    void Dispose() override;

    // The day's missions.
    void DailyGenerate();
    void GenerateMode();
    void GenerateModifier();
    void GenerateMissions();
    void GenerateMission(const GenerationRow* generationRow);
    void EndlessMissionGenerate();
    void RefreshMissions();
    Price InitPriceRewardEndless(const GeneratedMissionModel& mission, const GenerationRow& generationRow) const;
    void SendRewardAnalytics();
    bool NeedCheckDownloadContent() const;
    void RefreshHelperItem(InventoryItem* inventoryItem, GameItem* gameItem);
    static CurrencyType GetCurrencyTypeByRewardType(RewardType type);
    static MissionType GetMissionTypeByGameMode(ModeType mode);

    // The weekly reward and the profile.
    void RefreshRewards();
    void TakeReward();
    void FillChestInfo(GamerRatingInfo& line);
    void RefreshEditNameProfile();
    void ChangeName(const std::string& name);
    void RefreshEditIconProfile();
    void RefreshEditFrameProfile();
    void UseIcon(std::int32_t index);
    void UseFrame(std::int32_t index);
    void CheckAndAddRequirementViewCounterModel(const std::string& id,
                                                MetagameTablesData::GameTournament::RequirementType requirementType);
    std::int32_t GetUpgradeCount(MetagameTablesData::ItemType itemType) const;
    std::int32_t GetUnlockedCount(MetagameTablesData::ItemType itemType) const;
    std::int32_t GetEquipmentUpgradeCount() const;

    // The records kept and re-sent.
    const GameTournamentMissionInfo& missionInfo() const { return *_missionInfo; }
    const GameTournamentRewardInfo& rewardInfo() const { return *_rewardInfo; }
    bool weekTimerRunning() const { return _weekTimer.isRunning(); }

private:
    Runtime::Random& random() const;
    std::int64_t ElapsedWeekTicks() const;
    const GenerationRow* FindGenerationRow(std::int32_t missionID) const;
    void ReportFinish(std::int32_t place);
    template <class Row>
    void RefreshEditViewsProfile(GameTournamentEditViewsProfileInfo& info, const std::vector<Row>& rows,
                                 const std::string& usedID, std::string_view event, EntityType entityType,
                                 void (GameTournamentController::*refresh)(),
                                 void (GameTournamentController::*use)(std::int32_t));
    // The take of one reward view; nothing unless the mission is still the one the view was made for and the
    // reward is untaken.
    void TakeMissionReward(std::size_t missionIndex, std::size_t rewardIndex, const std::string& generatedMissionID,
                           std::int32_t amount);
    // Runs `action` on this controller while it lives; the records' callbacks outlive it in the views.
    template <class F> auto Guarded(F action) const {
        return [self = std::weak_ptr<GameTournamentController*>(_self), action](auto&&... args) {
            if (auto alive = self.lock())
                action(**alive, std::forward<decltype(args)>(args)...);
        };
    }

    MetagameTablesData::MetagameData* _metagameData = nullptr;
    Inventory::Inventory* _inventory = nullptr;
    const Data::ISubscriptionsHelper* _subscriptionsHelper = nullptr;
    UI::Metagame::MetaGameUIController* _metagameUIController = nullptr;
    GameTournamentModel* _model = nullptr;
    GameProgressModel* _gameProgress = nullptr;
    std::shared_ptr<IGameTournamentRequirements> _requirements;
    GameTournamentBattleMissionInfo::StartAction _battleStart;
    Runtime::Random* _random = nullptr;
    Engine::ObjectRef<Engine::Component> _routineHost;
    Engine::Coroutine _weekTimer;

    std::shared_ptr<GameTournamentMissionInfo> _missionInfo;
    std::shared_ptr<GameTournamentRewardInfo> _rewardInfo;
    std::shared_ptr<GameTournamentEditNameProfileInfo> _editNameInfo;
    std::shared_ptr<GameTournamentEditViewsProfileInfo> _editIconInfo;
    std::shared_ptr<GameTournamentEditViewsProfileInfo> _editFrameInfo;
    std::vector<GamerRatingInfo> _gamerRatingInfos;
    std::shared_ptr<ChestFillingInfo> _chestFillingInfo;
    std::vector<PowerRatingInfo> _powerRatingInfos;
    bool _reportedNoHelper = false;
    // A weekly reward take is under way; cleared by the next week.
    bool _rewardTaking = false;
    // Replaces the perk row's callback; released with the controller.
    Runtime::ScopedSubscription _stopAdvertisingReaction;
    // Held by the records' callbacks, which do nothing once it is gone.
    std::shared_ptr<GameTournamentController*> _self;
};

} // namespace Metagame::Tournament
