#include "tests/game/mission/FirstStoryLevelScene.h"

#include "data/models/GameProgressModel.h"
#include "data/models/TutorialStepType.h"
#include "data/root/GlobalData.h"
#include "data/saves/SaveLoadData.h"
#include "game/shared/RewardType.h"
#include "game/tutorial/TutorialStepView.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/EnemyController.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyCode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Game::Testing {
namespace {

using Metagame::TutorialStepType;
using Types = std::vector<TutorialStepType>;
using Engine::UI::KeyCode;

// The tutorial of the first story level for a player who has not seen it: each step starts where the level
// teaches it, its panel shows (pausing the game where the player must act at once) and its completion is recorded.
class FirstLevelTutorialTest : public ::testing::Test {
protected:
    explicit FirstLevelTutorialTest(Types recorded = {})
        : scene([recorded](GameController&) {
            Data::GlobalData* root = Data::GlobalData::instance();
            if (root)
                root->GetGameProgress()->TutorialStepsCompleted = recorded;
        }) {}

    Metagame::GameProgressModel& Progress() { return *scene.world.root->GetGameProgress(); }
    const Types& Recorded() { return Progress().TutorialStepsCompleted; }
    // Hidden until their steps start.
    static UI::Tutorial::TutorialStepView* View(std::string_view name) {
        for (auto* view : Engine::Object::FindObjectsOfType<UI::Tutorial::TutorialStepView>(true))
            if (view->sceneObject().name() == name)
                return view;
        ADD_FAILURE() << "no step view " << name;
        return nullptr;
    }
    static bool Paused() { return Engine::Time::timeScale() == 0.0; }
    void StepUntil(const std::function<bool()>& done, int limit) { scene.world.battle.StepUntil(done, limit); }
    // Holds the key until `type` is recorded.
    void Press(KeyCode key, TutorialStepType type) {
        Engine::UI::Input::SetKey(key, true);
        StepUntil([&] { return IsRecorded(type); }, 100);
        Engine::UI::Input::SetKey(key, false);
        scene.world.battle.Step();
    }
    bool IsRecorded(TutorialStepType type) {
        return std::find(Recorded().begin(), Recorded().end(), type) != Recorded().end();
    }
    // The HUD's icon of that reward, once it flies; none before.
    Halvo::Testing::GUIControllerDouble::RewardFlight* Flight(Level::RewardType type) {
        for (auto& flight : scene.hud->rewardFlights)
            if (flight.type == static_cast<std::int32_t>(type))
                return &flight;
        return nullptr;
    }
    void ExpectShows(std::string_view view, bool paused) {
        SCOPED_TRACE(view);
        UI::Tutorial::TutorialStepView* found = View(view);
        ASSERT_NE(found, nullptr);
        StepUntil([found] { return found->IsStarted(); }, 100);
        EXPECT_EQ(Paused(), paused);
    }

    FirstStoryLevelScene scene;
};

TEST_F(FirstLevelTutorialTest, ANewPlayerIsTaughtStepByStepAndEveryStepIsRecordedInTheSavedProgress) {
    ASSERT_NE(scene.controller, nullptr);
    ASSERT_NE(scene.Hero(), nullptr);
    ASSERT_TRUE(Recorded().empty());

    // Moving: the panel shows as the level starts; walking into the first area ends it.
    ExpectShows("MoveView", false);
    scene.PutHero(3.0f);
    StepUntil([&] { return IsRecorded(TutorialStepType::Step_show_stick); }, 50);
    EXPECT_FALSE(View("MoveView")->IsStarted());

    // Rolling: half a second later the game waits for the roll.
    ExpectShows("RollView", true);
    Press(KeyCode::LeftShift, TutorialStepType::Step_roll_1);
    EXPECT_FALSE(Paused());

    // Jumping, at the ledge; its completion also records the two roll steps this level does not hold.
    scene.PutHero(4.5f);
    ExpectShows("JumpView", true);
    Press(KeyCode::Space, TutorialStepType::Step_jump);
    EXPECT_EQ(Recorded(),
              (Types{TutorialStepType::Step_show_stick, TutorialStepType::Step_roll_1, TutorialStepType::Step_roll_2,
                     TutorialStepType::Step_roll_3, TutorialStepType::Step_jump}));
    EXPECT_FALSE(Paused());

    // Attacking: near the bandit the panel points at it until it is dead.
    Units::Enemies::SpawnPoint* fighter = FirstStoryLevelScene::Point("FighterSpawn");
    ASSERT_NE(fighter, nullptr);
    StepUntil([fighter] { return fighter->enemy() != nullptr; }, 10);
    Units::Enemies::EnemyController* enemy = fighter->enemy();
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(enemy->GetTutorialTargetType(), Units::Enemies::TutorialTargetType::CommonTarget);
    scene.PutHero(18.0f);
    ExpectShows("AttackView", false);
    Units::ChangeHPInfo blow(nullptr, Units::ReasonChangeHP::Player, Units::TypeChangeHP::Decrease, 1000.0f, 1.0f,
                             Units::FlyDamageSideType::Back);
    enemy->healthController()->ReciveChangerHP(blow, nullptr);
    StepUntil([&] { return IsRecorded(TutorialStepType::Step_attack); }, 100);

    // Taking a sphere: standing in it starts the step, taking it ends it.
    auto* sphere = Halvo::Testing::BattleScenario::LevelObject<Engine::Transform>("RewardSpawnPoint_1");
    ASSERT_NE(sphere, nullptr);
    scene.PutHero(sphere->position().x);
    ExpectShows("TakeSphereView", false);
    StepUntil([&] { return IsRecorded(TutorialStepType::Step_take_chest); }, 400);

    // The super attack: once the altar has given one, the game waits for it.
    auto* altar = Halvo::Testing::BattleScenario::LevelObject<Engine::Transform>("SuperAttackAltar");
    ASSERT_NE(altar, nullptr);
    scene.PutHero(altar->position().x);
    StepUntil([this] { return Flight(Level::RewardType::UseSupperAttackAltar) != nullptr; }, 20);
    ASSERT_NE(Flight(Level::RewardType::UseSupperAttackAltar), nullptr);
    EXPECT_FALSE(View("SuperAttackView")->IsStarted()) << "not before the icon has reached its counter";
    Flight(Level::RewardType::UseSupperAttackAltar)->landed();
    ExpectShows("SuperAttackView", true);
    Press(KeyCode::E, TutorialStepType::Step_super_attack);
    EXPECT_FALSE(Paused());

    // Steps after the opening sequence are recorded in the order they were done.
    const Types taught = {TutorialStepType::Step_show_stick, TutorialStepType::Step_roll_1,
                          TutorialStepType::Step_roll_2,     TutorialStepType::Step_roll_3,
                          TutorialStepType::Step_jump,       TutorialStepType::Step_attack,
                          TutorialStepType::Step_take_chest, TutorialStepType::Step_super_attack};
    EXPECT_EQ(Recorded(), taught);
    EXPECT_FALSE(Progress().TutorialCompleted) << "the map's steps are still to come";
    std::optional<Types> saved;
    scene.world.root->saved = [&saved](Data::SaveLoadData& data) {
        saved = data.GetGameProgress()->TutorialStepsCompleted;
    };
    scene.world.root->SaveGame();
    EXPECT_EQ(saved, taught);
    EXPECT_EQ(scene.world.battle.log().Count(Runtime::LogLevel::Exception), 0u);
}

// A player who left during the roll lesson: the roll steps are redone together, the lessons before them are not.
class ReturningPlayerTutorialTest : public FirstLevelTutorialTest {
protected:
    ReturningPlayerTutorialTest()
        : FirstLevelTutorialTest(
              {TutorialStepType::Step_show_stick, TutorialStepType::Step_roll_1, TutorialStepType::Step_roll_2}) {}
};

TEST_F(ReturningPlayerTutorialTest, TheRollLessonRunsAgainAsAWholeAndTheMoveLessonDoesNot) {
    ASSERT_NE(scene.controller, nullptr);
    EXPECT_EQ(Recorded(), Types{TutorialStepType::Step_show_stick});
    ExpectShows("RollView", true);
    EXPECT_FALSE(View("MoveView")->IsStarted());
    Press(KeyCode::LeftShift, TutorialStepType::Step_roll_1);
    EXPECT_EQ(Recorded(), (Types{TutorialStepType::Step_show_stick, TutorialStepType::Step_roll_1}));
    EXPECT_FALSE(Paused());
}

} // namespace
} // namespace Game::Testing
