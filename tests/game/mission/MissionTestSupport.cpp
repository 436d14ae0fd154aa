/*
 * Builds the surroundings a mission controller needs in a test: data root, sound doubles, HUD,
 * finish, tutorial and spawn point. The constructor prepares types, bundles and sounds; CreateRoot
 * and CreateController then add the rest when a test asks. The doubles made here write to one
 * shared log, except the HUD, which keeps its own list of calls. TakeOverLevelController serves
 * tests that load a real level scene and use the controller found in it.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "data/root/Registration.h"
#include "data/tables/MetagameData.h"
#include "game/Registration.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Json.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

namespace Game::Testing {

MissionWorld::MissionWorld(bool testLevel)
    : battle(testLevel) {
    Game::Mission::RegisterTypes();
    Data::Root::RegisterTypes();
    Engine::Application::SetStreamingAssetsPath(BuildPaths::StreamingDir);
    // Bundles and the path resolver are static state, so whatever an earlier test left is dropped
    // before this world sets up its own tables.
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
    _proxy = std::make_unique<Metagame::MetagameTablesData::MetagameAssetBundleProxy>();
    _intro = std::make_unique<Data::IntroStatisticsModel>();
    Runtime::Json json;
    EXPECT_TRUE(Runtime::ParseJson(R"({"_assetName": "MetagameData"})", json).Ok());
    std::string error;
    // EXPECT is used because a constructor cannot return from an ASSERT; a failure is recorded and
    // construction goes on.
    EXPECT_TRUE(Runtime::ReadValue(json, *_proxy, error)) << error;

    Engine::SceneObject* services = Engine::SceneObject::Create("Services");
    music = services->AddComponent<MusicDouble>();
    // The doubles write through this pointer without checking it, so it has to be set before
    // anything can call them.
    music->log = log;
    ambience = services->AddComponent<AmbienceDouble>();
    ambience->log = log;
    sounds = services->AddComponent<Halvo::Testing::SoundManagerDouble>();
}

MissionWorld::~MissionWorld() {
    Engine::AssetBundle::UnloadAllAssetBundles(true);
    Engine::Application::SetStreamingAssetsPath({});
}

Data::GlobalData& MissionWorld::CreateRoot(bool initBaseData) {
    Engine::SceneObject* object = Engine::SceneObject::Create("GlobalData");
    root = object->AddComponent<Data::GlobalData>();
    // The root borrows these objects while the world keeps owning them. Replacing `mission` after
    // this call would leave the root pointing at a destroyed record.
    root->_metagameProxy = _proxy.get();
    root->_introStatisticsModel = _intro.get();
    root->_gameSettingsModel = mission.get();
    root->_musicManager = music;
    // Three heroes, all sharing the battle's one settings object, so a change made for one shows
    // for each.
    for (int hero = 0; hero < 3; ++hero)
        root->_playerSettingsModels.emplace_back(&battle.settings());
    if (initBaseData)
        root->InitBaseData();
    return *root;
}

GameController& MissionWorld::CreateRecordingController(const std::function<void(GameController&)>& configure) {
    // The recording creater is set first, so `configure` may still replace it.
    return CreateController([&](GameController& controller) {
        controller.SetGameModeCreater(std::make_unique<RecordingModeCreater>(log));
        if (configure)
            configure(controller);
    });
}

GameController& MissionWorld::CreateController(const std::function<void(GameController&)>& configure) {
    Engine::SceneObject* point = Engine::SceneObject::Create("SpawnPoint");
    spawnPoint = point->AddComponent<Player::PlayerSpawnPoint>();

    Engine::SceneObject* hudObject = Engine::SceneObject::Create("HUD");
    hud = hudObject->AddComponent<HudDouble>();
    Engine::SceneObject* finishObject = Engine::SceneObject::Create("LevelFinish");
    finish = finishObject->AddComponent<LevelFinishDouble>();
    finish->log = log;

    Engine::SceneObject* object = Engine::SceneObject::Create("GameController");
    // The object stays inactive while its references are filled in; otherwise the controller would
    // wake as soon as it was added, with none of them set.
    object->SetActive(false);
    auto* controller = object->AddComponent<GameController>();
    Engine::SceneObject* tutorialObject = Engine::SceneObject::Create("Tutorial", object);
    tutorial = tutorialObject->AddComponent<TutorialDouble>();
    tutorial->log = log;
    controller->_guiController = hud;
    controller->_player = const_cast<Engine::Template*>(&battle.heroTemplate());
    controller->_envSoundManager = ambience;
    // Runs last before waking, so it can override any reference set above.
    if (configure)
        configure(*controller);
    object->SetActive(true);
    return *controller;
}

// The pointer leads into the root's own tables, so it is valid only as long as they are.
const Metagame::MetagameTablesData::LevelData* MissionWorld::FirstLevel() const {
    const auto* tables = root ? root->GetMetagameData() : nullptr;
    return tables && !tables->Levels.empty() ? &tables->Levels.front() : nullptr;
}

GameController* TakeOverLevelController(Engine::SceneObject& level, const Engine::Template& hero, HudDouble& hud) {
    auto* controller = level.GetComponentInChildren<GameController>(true);
    EXPECT_NE(controller, nullptr) << "the level scene has no mission controller";
    if (!controller)
        return nullptr;
    // Only direct children of the level named "HUD" are switched off; one nested deeper is left as
    // it is.
    for (int i = 0; i < level.transform().childCount(); ++i)
        if (Engine::Transform* child = level.transform().GetChild(i); child->sceneObject().name() == "HUD")
            child->sceneObject().SetActive(false);
    controller->_guiController = &hud;
    controller->_player = const_cast<Engine::Template*>(&hero);
    return controller;
}

} // namespace Game::Testing
