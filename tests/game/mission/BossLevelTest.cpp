/*
 * Plays the boss fight of one story level from the hero's arrival to the boss's death, using the
 * level's real scene with a test hero and a HUD double. The fixture sets the mission data, loads
 * the level and takes over its controller before activating it, then steps until the hero has
 * spawned. The test then moves the hero, advances game time and reads the boss's animator state,
 * the layers of its parts and the calls its panel received. Its checks depend on the total time
 * elapsed, so changing one wait shifts those after it.
 */
#include "tests/game/mission/MissionTestSupport.h"

#include "game/shared/IBossHUD.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EntBossController.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/LayerMask.h"
#include "tests/game/mission/LevelTemplateScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Testing {
namespace {

using Units::Enemies::EntBoss::EntBossController;

// The HUD double with the boss panel.
class BossHudDouble : public HudDouble, public UI::IBossHUD {
public:
    void SetBossEnemyProfile(Units::Enemies::EntBoss::IBossEnemyProfileInfo* info) override {
        // Goes into the same `calls` list as the HUD double's other records. The common "boss
        // panel" prefix is what PanelCalls filters by, and a null profile means that the panel is
        // taken down.
        calls.push_back(info ? "boss panel " + info->GetLocalizedName() : "boss panel cleared");
    }
};

// The boss mission in its level scene (content/Scenes/Levels/Level_01_005), run by the scene's own mission
// controller over the sample tables, with the test battle's hero.
class BossLevelTest : public ::testing::Test {
protected:
    // The order matters: the content path must be set before the scene is loaded, and the mission
    // data before the root is created. If the boss or controller is not found, the constructor
    // stops early and the test's first assertions report it.
    BossLevelTest() {
        Engine::Application::SetContentPath(SourceContent());
        world.mission->MissionType = Metagame::MissionType::Story;
        world.mission->MissionID = "01_005_Mission";
        world.mission->LevelID = "Level_01_005";
        world.mission->HeroType = Metagame::HeroType::Alesha;
        world.CreateRoot();

        Engine::SceneObject* level = LoadLevelScene("Level_01_005");
        // `true` includes inactive objects, as the level is only activated further down.
        boss = level->GetComponentInChildren<EntBossController>(true);
        hud = Engine::SceneObject::Create("HUDDouble")->AddComponent<BossHudDouble>();
        controller = TakeOverLevelController(*level, world.battle.heroTemplate(), *hud);
        if (!controller || !boss)
            return;
        level->SetActive(true);
        world.battle.StepUntil([this] { return controller->IsPlayerSpawned(); }, 30);
    }
    // The content path is static state that would otherwise carry over into the next test.
    ~BossLevelTest() override { Engine::Application::SetContentPath({}); }

    int BossState() const { return boss->GetComponent<Engine::Animator>()->GetInteger("stateId"); }
    static std::string LayerOf(std::string_view part) {
        Engine::SceneObject* object = Engine::SceneObject::Find(part);
        // A part that is not found yields "missing", so the comparison fails with a readable value
        // instead of dereferencing null.
        return object ? std::string(Engine::Physics2D::LayerMask::LayerToName(object->layer())) : "missing";
    }
    std::vector<std::string> PanelCalls() const {
        std::vector<std::string> panel;
        for (const std::string& call : hud->calls)
            if (call.rfind("boss panel", 0) == 0)
                panel.push_back(call);
        return panel;
    }

    MissionWorld world{false};
    GameController* controller = nullptr;
    EntBossController* boss = nullptr;
    BossHudDouble* hud = nullptr;
};

TEST_F(BossLevelTest, TheBossAppearsAttacksOnTheHerosSideOpensItsArmAndDies) {
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(controller->GetCurrentPlayer(), nullptr);
    EXPECT_EQ(BossState(), 0) << "waiting for the hero, 60 away";
    EXPECT_EQ(boss->GetTotalHealthPoint(), 1800.0f);
    for (std::string_view part : {"ArmLeft", "ArmRight", "Head"})
        EXPECT_EQ(LayerOf(part), "Default") << part;

    // The boss's tree looks for the "Player" tag, which the test battle's hero does not carry.
    controller->GetCurrentPlayer()->sceneObject().SetTag("Player");
    // Halves the distance of 60, which brings the hero within the boss's sight.
    controller->GetCurrentPlayer()->transform().SetPosition(Engine::Vector3(30.0f, 0.05f));
    world.battle.StepSeconds(1.0);
    EXPECT_EQ(BossState(), 1) << "the hero came within sight: the appearance";
    EXPECT_TRUE(PanelCalls().empty());
    // 13.6 s after the move: the appearance is over and the first attack is under way. The panel
    // was still empty at 1 s and has been shown exactly once by now.
    world.battle.StepSeconds(12.6);
    EXPECT_EQ(BossState(), 10) << "the tutorial's first attack of the hero's side";
    EXPECT_EQ(PanelCalls(), (std::vector<std::string>{"boss panel Battle/EntBoss_Name"}));

    // The attack was already running at the last check, so at least 1.2 s of it have passed and
    // the arm's opening at 1 s is behind.
    world.battle.StepSeconds(1.2);
    EXPECT_EQ(LayerOf("ArmLeft"), "Enemies") << "open 1 s into the attack";
    EXPECT_EQ(boss->GetBombTransform(), &Engine::SceneObject::Find("ArmLeft")->transform());
    EXPECT_EQ(LayerOf("ArmRight"), "Default");
    // Now at least 1.2 + 1.6 = 2.8 s into the attack, past the closing at 2.5 s.
    world.battle.StepSeconds(1.6);
    EXPECT_EQ(LayerOf("ArmLeft"), "Default") << "closed at 2.5 s";

    auto* health = boss->GetComponent<Units::HealthController>();
    // The damage equals the boss's full 1800 health, so this one blow kills it.
    Units::ChangeHPInfo blow(nullptr, Units::ReasonChangeHP::Player, Units::TypeChangeHP::Decrease, 1800.0f, 1.0f,
                             Units::FlyDamageSideType::Back);
    health->ReciveChangerHP(blow, nullptr);
    world.battle.Step(2);
    EXPECT_EQ(BossState(), 1000);
    EXPECT_EQ(PanelCalls().back(), "boss panel cleared");
}

} // namespace
} // namespace Game::Testing
