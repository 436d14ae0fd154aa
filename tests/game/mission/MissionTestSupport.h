#pragma once

#include "data/global/IMusicManager.h"
#include "data/global/MissionProgressModel.h"
#include "data/inventory/IChestUtils.h"
#include "data/inventory/Inventory.h"
#include "data/root/GlobalData.h"
#include "data/statistics/IQuestStatistics.h"
#include "data/statistics/ITournamentStatistics.h"
#include "data/tables/ChestData.h"
#include "data/views/ChestFillingInfo.h"
#include "game/GameController.h"
#include "game/GameModeCreater.h"
#include "game/buffs/IAbilityFactory.h"
#include "game/buffs/ILevelBuff.h"
#include "game/level/ILevelFinish.h"
#include "game/presentation/IMissionFinishHud.h"
#include "game/shared/IEnvironmentSoundManager.h"
#include "game/shared/ITutorialManager.h"
#include "platform/engine/Component.h"
#include "tests/common/ScenesRecorder.h"
#include "tests/common/TablesTestSupport.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/battle/GUIControllerDouble.h"
#include "tests/common/battle/SoundManagerDouble.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game::Testing {

// Every double of the suite writes its calls into one list, so that a test sees their order.
using CallLog = std::shared_ptr<std::vector<std::string>>;

// The HUD facade as the level scene holds it; the win window's opening and closing and the exit dialog go into
// `calls` with the rest.
class HudDouble : public Engine::Component, public Halvo::Testing::GUIControllerDouble, public UI::IMissionFinishHud {
public:
    void OpenMissionFinishWindow(std::shared_ptr<MissionFinishedInfo> info) override {
        calls.push_back("win window open");
        winWindow = std::move(info);
    }
    void CloseMissionFinishWindow() override { calls.push_back("win window close"); }
    UI::Metagame::LocalizedString GetSettingStringParametr(UI::Metagame::MetagameTextSettingType type) const override {
        return UI::Metagame::LocalizedString("text " + Runtime::EnumName(type));
    }
    Halvo::Core::Asyncs::Promise<DialogResult> ShowSimpleDialog(UI::Metagame::LocalizedString text) override {
        calls.push_back("dialog " + text.term);
        return dialog;
    }
    std::shared_ptr<MissionFinishedInfo> winWindow;
    // What the exit dialog answers; the test completes it.
    Halvo::Core::Asyncs::Promise<DialogResult> dialog;
};

// The metagame's chest helpers: a raid chest draws the listed items; previews carry the chest's id as their name.
class ChestUtilsDouble : public Metagame::Chests::IChestUtils {
public:
    void GenerateChestItemSet(const Metagame::MetagameTablesData::MetagameData&, const Metagame::Inventory::Inventory&,
                              std::string_view chestItemID, Metagame::Inventory::InventoryItemSet& set) override {
        drawnFrom.emplace_back(chestItemID);
        for (const auto& [id, count] : drawn)
            set.inventoryItems.emplace_back(Metagame::Inventory::OpenChestItemType::Item,
                                            Metagame::MetagameTablesData::ItemType::CurrencyGold, id, count);
    }
    std::shared_ptr<Metagame::ChestFillingInfo>
    MakeChestFillingInfo(const Metagame::MetagameTablesData::Chests::ChestData& chest) override {
        auto info = std::make_shared<Metagame::ChestFillingInfo>();
        info->ChestName = chest.ID();
        return info;
    }
    // The win step prices no unlocking chest.
    double PriceRefresh(std::int64_t, float, const PriceAction&, const PriceAction&,
                        const std::function<void()>&) override {
        return 0.0;
    }
    std::vector<std::pair<std::string, std::int32_t>> drawn;
    std::vector<std::string> drawnFrom;
};

class TournamentStatisticsDouble : public Metagame::GameTournament::ITournamentStatistics {
public:
    void IncrementMissionCounter(const Statistics::PlayerStatistics& playerStatistics) override {
        missions.push_back(playerStatistics);
    }
    std::vector<Statistics::PlayerStatistics> missions;
};

class LevelFinishDouble : public Engine::Component, public Level::ILevelFinish {
public:
    void Init(Level::LevelFinishState state, Runtime::Delegate<void()> openLevelFinishWindowAction) override {
        log->push_back("finish " + Runtime::EnumName(state));
        finishAction = std::move(openLevelFinishWindowAction);
    }
    CallLog log;
    Runtime::Delegate<void()> finishAction;
};

class TutorialDouble : public Engine::Component, public Tutorial::ITutorialManager {
public:
    void SetGameProgress(Metagame::GameProgressModel* gameProgress) override {
        log->push_back(gameProgress ? "tutorial progress" : "tutorial no progress");
    }
    void Init() override { log->push_back("tutorial init"); }
    CallLog log;
};

class MusicDouble : public Engine::Component, public Data::IMusicManager {
public:
    void Play(const std::string& soundId) override { log->push_back("music " + soundId); }
    CallLog log;
};

class AmbienceDouble : public Engine::Component, public Sound::IEnvironmentSoundManager {
public:
    void PlayEnvirementSoundModel(const std::string& name) override { log->push_back("ambience " + name); }
    CallLog log;
};

class QuestStatisticsDouble : public Metagame::Quests::IQuestStatistics {
public:
    void IncrementSimpleQuestCounter(Metagame::MetagameTablesData::Quests::QuestType questType,
                                     std::int32_t count) override {
        counted.emplace_back(questType, count);
    }
    void IncrementMissionCounter(const Statistics::PlayerStatistics& playerStatistics) override {
        missions.push_back(playerStatistics);
    }
    std::vector<std::pair<Metagame::MetagameTablesData::Quests::QuestType, std::int32_t>> counted;
    std::vector<Statistics::PlayerStatistics> missions;
};

// An ability on the hero that records its uses.
class BuffDouble : public Engine::Component, public Buffs::ILevelBuff {
public:
    void Apply(UI::Utils::IActivatorHelper*) override { ++applied; }
    void Cancel(UI::Utils::IActivatorHelper*) override { ++cancelled; }
    float GetCooldownTime() override { return 7.0f; }
    void SetFinishCallback(Runtime::Delegate<void()> finish) override { finishCallback = std::move(finish); }
    int applied = 0;
    int cancelled = 0;
    Runtime::Delegate<void()> finishCallback;
};

class AbilityFactoryDouble : public Buffs::IAbilityFactory {
public:
    Buffs::ILevelBuff* Create(Engine::SceneObject& target,
                              const Metagame::MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData& data,
                              Buffs::IBuffHelper&) override {
        created->push_back(data.ID());
        return target.AddComponent<BuffDouble>();
    }
    std::shared_ptr<std::vector<std::string>> created = std::make_shared<std::vector<std::string>>();
};

// The mode of every mission, writing each step the controller asks of it.
class RecordingMode : public GameModes::IGameModeController {
public:
    explicit RecordingMode(CallLog log)
        : _log(std::move(log)) {}
    void InitLevelModifiers() override { _log->push_back("mode modifiers"); }
    Engine::Routine InitRewards() override {
        _log->push_back("mode rewards");
        co_return;
    }
    void InitTraps() override { _log->push_back("mode traps"); }
    void TakeReward() override { _log->push_back("mode reward"); }
    void Dispose() override {}

private:
    CallLog _log;
};

class RecordingModeCreater : public GameModes::GameModeCreater {
public:
    explicit RecordingModeCreater(CallLog log)
        : _log(std::move(log)) {}
    std::unique_ptr<GameModes::IGameModeController> CreateMode(const GameModes::CreateModeInfo*) override {
        _log->push_back("mode created");
        return std::make_unique<RecordingMode>(_log);
    }

private:
    CallLog _log;
};

// A level of the test battle with the mission's parts: the global data root over the sample tables (made on
// demand), the hand-over record, the music, ambience and sound doubles, and the controller.
class MissionWorld {
public:
    // Without `testLevel` the battle has no level: the test loads its own.
    explicit MissionWorld(bool testLevel = true);
    ~MissionWorld();

    // The root holding the hand-over record and the battle's hero settings for every hero; `initBaseData` runs its
    // start-up, as the start scene would have.
    Data::GlobalData& CreateRoot(bool initBaseData = true);
    // The controller on a new object, woken once `configure` has set it up; a spawn point at (0, 0), the HUD
    // double, the level finish and a tutorial below the controller come with it. It starts on the next frame.
    GameController& CreateController(const std::function<void(GameController&)>& configure = {});
    // CreateController with a mode creater whose modes write each step into `log`; `configure` runs after it is set.
    GameController& CreateRecordingController(const std::function<void(GameController&)>& configure = {});

    // The first level row of the sample tables (none before the root's start-up).
    const Metagame::MetagameTablesData::LevelData* FirstLevel() const;

    Halvo::Testing::BattleScenario battle;
    CallLog log = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<MissionProgressModel> mission = std::make_unique<MissionProgressModel>();
    Data::GlobalData* root = nullptr;
    HudDouble* hud = nullptr;
    MusicDouble* music = nullptr;
    AmbienceDouble* ambience = nullptr;
    Halvo::Testing::SoundManagerDouble* sounds = nullptr;
    LevelFinishDouble* finish = nullptr;
    TutorialDouble* tutorial = nullptr;
    Player::PlayerSpawnPoint* spawnPoint = nullptr;

private:
    TablesTest::PriceParserStandIn _prices;
    std::unique_ptr<Metagame::MetagameTablesData::MetagameAssetBundleProxy> _proxy;
    std::unique_ptr<Data::IntroStatisticsModel> _intro;
};

// Hands the level scene's own mission controller the hero template and `hud`, and switches the scene's HUD off;
// null (failing the test) when the level has no controller.
GameController* TakeOverLevelController(Engine::SceneObject& level, const Engine::Template& hero, HudDouble& hud);

} // namespace Game::Testing
