/*
 * Sets up the first story mission in its level scene and leaves it running with a spawned hero.
 * The mission record is filled before the data root is created from it. The hero's skeleton and
 * the mission's reward are then put in place, and the level is loaded and woken last, once the
 * caller has had its turn at the controller. The content path is process-wide state, which the
 * destructor sets back to an empty path.
 */
#include "tests/game/mission/FirstStoryLevelScene.h"

#include "data/tables/MetagameData.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/physics2d/Physics2D.h"
#include "tests/common/BuildPaths.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>

namespace Game::Testing {

FirstStoryLevelScene::FirstStoryLevelScene(const std::function<void(GameController&)>& configure,
                                           const std::function<void(MissionProgressModel&)>& mission) {
    Engine::Application::SetContentPath(SourceContent());
    // The reward spheres, the finish and the tutorial's areas are triggers on the Default layer, which the battle's
    // own matrix leaves apart from the hero.
    using Engine::Physics2D::LayerMask;
    Engine::Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Player"), LayerMask::NameToLayer("Default"), false);
    world.mission->MissionType = Metagame::MissionType::Story;
    world.mission->MissionID = "01_001_Mission";
    world.mission->LevelID = "Level_01_001";
    world.mission->HeroType = Metagame::HeroType::Alesha;
    // Runs after the defaults above, so a caller can override any of them.
    if (mission)
        mission(*world.mission);
    world.CreateRoot();
    // The test battle's skeleton draws nothing; this one wears the hero's placeholder sprite so the hero shows.
    {
        std::ifstream in(std::string(BuildPaths::SourceDir) +
                         "/tests/game/mission/fixtures/LookingHeroSkeleton.prefab.json");
        std::stringstream text;
        text << in.rdbuf();
        auto read = Engine::Template::Read(text.str(), "LookingHeroSkeleton.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        // A constructor cannot hold gtest's fatal assertions, so a fixture that fails to read is
        // recorded as a failure and the battle keeps the skeleton it had.
        if (read.Ok()) {
            Engine::Resources::AddOverride("Battle/HeroSkeleton", std::move(read.value()));
            world.battle.settings().SkeletonTemplate = Engine::Resources::Load<Engine::Template>("Battle/HeroSkeleton");
        }
    }
    const auto& rewards = world.root->GetMetagameData()->Rewards;
    const auto row = std::find_if(rewards.begin(), rewards.end(),
                                  [](const auto& reward) { return reward.RewardID() == "Reward_01_001"; });
    EXPECT_NE(row, rewards.end());
    // A missing row has already failed the expectation above; passing null here keeps the end
    // iterator from being dereferenced.
    world.mission->MissionRewardModel.RewardInfo = std::make_shared<Game::RewardInfo>(
        [] { return 1000; }, 55,
        row == rewards.end() ? nullptr : std::make_shared<Metagame::MetagameTablesData::RewardData>(*row),
        [] { return true; }, Metagame::Price());

    Engine::SceneObject* level = LoadLevelScene("Level_01_001");
    hud = Engine::SceneObject::Create("HUDDouble")->AddComponent<HudDouble>();
    controller = TakeOverLevelController(*level, world.battle.heroTemplate(), *hud);
    // The constructor then ends with a null controller and a level that was never woken. Hero()
    // dereferences the controller, so a test must check it first.
    if (!controller)
        return;
    if (configure)
        configure(*controller);
    level->SetActive(true);
    world.battle.StepUntil([this] { return controller->IsPlayerSpawned(); }, 30);
}

FirstStoryLevelScene::~FirstStoryLevelScene() {
    Engine::Application::SetContentPath({});
}

void FirstStoryLevelScene::PutHero(float x) {
    // Goes through Hero(), so it needs a controller and a spawned hero.
    Hero()->transform().SetPosition(Engine::Vector3(x, 0.05f));
    world.battle.Step();
}

Units::Enemies::SpawnPoint* FirstStoryLevelScene::Point(std::string_view name) {
    return Halvo::Testing::BattleScenario::LevelObject<Units::Enemies::SpawnPoint>(name);
}

} // namespace Game::Testing
