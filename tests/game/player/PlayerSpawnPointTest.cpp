/*
 * Runs a PlayerSpawnPoint in a simulated scene, where it waits for the game controller to have
 * hero settings, builds the hero and its skeleton from templates, and then calls its listeners.
 * The fixture prepares everything except game.settings; assigning that pointer and ticking the
 * scenario is what triggers a spawn. Changes to the settings therefore come before the ticks. The
 * listeners record their name, the hero and its position, and the tests read those records.
 */
#include "game/player/PlayerSpawnPoint.h"

#include "game/player/ExtraSettingsPlayer.h"
#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/PlayerController.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/battle/GameControllerDouble.h"
#include "tests/game/player/PlayerTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

constexpr const char* SkeletonTemplateJson = R"({"objects": [{"name": "HeroSkeleton", "components": [
  {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": "Heroes/HeroSkeleton"}}},
  {"type": "SpriteRenderer"}]}]})";

// The only skin has the name that the fixture puts into settings.Skins, so finding hero/sword on
// the skeleton shows that the settings dressed it.
constexpr const char* SkeletonDataJson = R"({"bones": [{"name": "root"}],
  "slots": [{"name": "sword", "bone": "root", "attachment": "sword"}],
  "skins": [{"name": "Weapon", "attachments": [{"slot": "sword", "name": "sword", "path": "hero/sword"}]}]})";

class PlayerSpawnPointTest : public ::testing::Test {
protected:
    PlayerSpawnPointTest() {
        // Registers the component types before the templates that name them are read.
        Testing::RegisterHeroTypes();
        std::string error;
        auto data = Engine::Skeleton::SkeletonData::FromJson(SkeletonDataJson, error);
        EXPECT_NE(data, nullptr) << error;
        // Stored under the same path that SkeletonTemplateJson gives as skeletonDataAsset; the two
        // strings have to match for the skeleton to find its data.
        Engine::Resources::AddOverride("Heroes/HeroSkeleton", std::move(data));
        heroTemplate = Testing::ReadTemplate(Testing::HeroTemplateJson, "Hero.prefab.json");
        skeletonTemplate = Testing::ReadTemplate(SkeletonTemplateJson, "HeroSkeleton.prefab.json");
        // The settings and the game double hold plain pointers. The fixture's unique_ptr members
        // own the templates and have to stay alive while the scenario ticks.
        settings.SkeletonTemplate = skeletonTemplate.get();
        settings.Skins = {"Weapon"};
        Halvo::Testing::GiveStamina(settings, 100.0f);
        game.heroTemplate = heroTemplate.get();

        level = Engine::SceneObject::Create("Level");
        // The point sits below Level because the hero is expected to join the point's parent, not
        // the point itself.
        Engine::SceneObject* point = Engine::SceneObject::Create("SpawnPoint", level);
        point->transform().SetPosition(Engine::Vector3{3.0f, 2.0f, 0.0f});
        spawnPoint = point->AddComponent<PlayerSpawnPoint>();
        spawnPoint->BaseOrder = 7;
        spawnPoint->SetGameController(&game);
        // Two listeners show that each one is called once, in the order of adding, and with the
        // same hero.
        for (const char* listener : {"mission", "tutorial"})
            spawnPoint->AddSpawnPlayerAction([this, listener](Player& player) {
                spawned.push_back(listener);
                heroes.push_back(&player);
                // Copies the position at the moment of the call, since later ticks move the hero.
                spawnedAt.push_back(player.transform().position());
            });
    }

    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::Template> heroTemplate;
    std::unique_ptr<Engine::Template> skeletonTemplate;
    PlayerSettingsModel settings;
    Halvo::Testing::GameControllerDouble game;
    Engine::SceneObject* level = nullptr;
    PlayerSpawnPoint* spawnPoint = nullptr;
    std::vector<std::string> spawned;
    std::vector<Player*> heroes;
    // Where each listener found the hero: from then on it falls with its normal gravity.
    std::vector<Engine::Vector3> spawnedAt;
};

TEST_F(PlayerSpawnPointTest, SpawnsOneHeroFromItsTemplateAndSkeletonOnceTheSettingsAreChosen) {
    // Five ticks without settings: the spawn point has to keep waiting and must not create a hero.
    scenario.Tick(0.02, 5);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(spawnPoint->player(), nullptr);

    // Nothing tells the spawn point about this assignment; it has to notice the settings during
    // its own ticks.
    game.settings = &settings;
    scenario.Tick(0.02, 5);

    // Two entries after five ticks mean one spawn. A spawn on every tick would have left more.
    ASSERT_EQ(spawned, (std::vector<std::string>{"mission", "tutorial"}));
    Player* player = heroes[0];
    EXPECT_EQ(heroes[1], player);
    EXPECT_EQ(spawnPoint->player(), player);
    EXPECT_EQ(player->transform().parent(), &level->transform());
    EXPECT_FLOAT_EQ(spawnedAt[0].x, 3.0f);
    EXPECT_FLOAT_EQ(spawnedAt[0].y, 2.0f);

    // The skeleton is the hero's child, dressed in the settings' look and drawn at the spawn point's order.
    Engine::Skeleton::SkeletonAnimation* skeleton = player->skeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->transform().parent(), &player->transform());
    ASSERT_NE(skeleton->skeleton(), nullptr);
    ASSERT_NE(skeleton->skeleton()->skin(), nullptr);
    EXPECT_EQ(skeleton->skeleton()->skin()->name(), "Complex");
    EXPECT_EQ(skeleton->skeleton()->GetAttachment("sword")->path, "hero/sword");
    ASSERT_NE(player->GetBaseRenderObject(), nullptr);
    EXPECT_EQ(player->GetBaseRenderObject()->sortingOrder(), 7);

    // Set up once, with the HUD bound and the input triggers kept.
    EXPECT_EQ(game.gui.inits, 1);
    EXPECT_NE(player->stateMachine(), nullptr);
    EXPECT_FLOAT_EQ(player->CurrentStaminaPoints(), 100.0f);
    auto* controller = player->GetComponent<PlayerController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->moveTrigger(), game.gui.moveTrigger);
}

TEST_F(PlayerSpawnPointTest, AHeroSettingsWithoutASkeletonSpawnsNothingAndSaysWhy) {
    Runtime::LogCapture log;
    settings.SkeletonTemplate = nullptr;
    game.settings = &settings;
    // Three ticks but a single error: the failure is not reported again on each tick.
    scenario.Tick(0.02, 3);
    EXPECT_TRUE(spawned.empty());
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("no skeleton template"));
}

// The skin's extra settings: a profile point for the skeleton object and the skin's hook-jump impulse.
constexpr const char* ExtraSettingsJson = R"({"objects": [{"name": "Settings", "components": [
  {"type": "ExtraSettingsPlayer", "fields": {"_replacingTransform": [{"ref": 2}], "_profileTransform": {"ref": 2},
                                             "_hookJumpImpulse": 650}}],
  "children": [{"name": "HeroSkeleton", "children": [{"name": "Profile", "id": 2}]}]}]})";

TEST_F(PlayerSpawnPointTest, TheSkinsExtraSettingsAdaptTheNewSkeletonFromOneHiddenSourceForTheRun) {
    auto extraTemplate = Testing::ReadTemplate(ExtraSettingsJson, "Settings.prefab.json");
    // Has to be set before the ticks, as the spawn reads it. In the template both references carry
    // id 2, the Profile object, which is thus the point to copy and the profile point at once.
    settings.ExtraSettingsTemplate = extraTemplate.get();
    game.settings = &settings;
    scenario.Tick(0.02, 3);

    // One record from each of the two listeners, both for the same spawn.
    ASSERT_EQ(heroes.size(), 2u);
    Player* player = heroes[0];
    ASSERT_NE(player->skeleton(), nullptr);
    Engine::Transform& skeleton = player->skeleton()->transform();
    Engine::Transform* profile = ExtraSettingsPlayer::FindChild("Profile", &skeleton);
    ASSERT_NE(profile, nullptr) << "the point is copied under the skeleton";
    EXPECT_EQ(profile->parent(), &skeleton);
    // SkeletonTemplateJson lists no such component, so it was added during the spawn.
    EXPECT_NE(player->skeleton()->GetComponent<HeroAnimationEventsReciever>(), nullptr);
    // Comes from _hookJumpImpulse in the extra settings and ends up on the hero itself, not on its
    // skeleton.
    EXPECT_FLOAT_EQ(player->ImpulseHookJump, 650.0f);

    ExtraSettingsPlayer* extra = settings.GetExtraSettingsPlayer();
    ASSERT_NE(extra, nullptr);
    // After the spawn the settings refer to the copy under the hero's skeleton, no longer to the
    // point in the hidden source.
    EXPECT_EQ(extra->GetProfileTransform(), profile) << "the copy stays on the settings until the next spawn";
    EXPECT_FALSE(extra->sceneObject().activeInHierarchy()) << "the source is never shown";
    EXPECT_EQ(settings.GetExtraSettingsPlayer(), extra) << "made once";
}

} // namespace
} // namespace Game::Player
