/*
 * Runs the ent boss in a scene with physics and checks how its controller carries data between the
 * behavior tree, the animator, the body, the arm and the mission. The tree's variables hold the
 * state and the flags, and a step passes them on. Animation phases sent through ApplyEvent()
 * expose and cover the part that belongs to the current state. Each test calls Make() first, since
 * the boss does not exist before it. game->Take() hands over the calls logged so far and empties
 * the log, so a bare call to it drops what came earlier.
 */
#include "BossScene.h"

#include "game/units/enemies/EntBossAttack.h"
#include "game/units/enemies/TrapBossAttack.h"
#include "game/units/weapons/WeaponDamager.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Game::Units::Enemies::Testing {
namespace {

using Names = EntBoss::EntBossController::Variables;
using Phase = SuperAttack::EnemyAnimationEventType;
using State = EntBoss::AnimationState;
using Engine::Behaviour::TransformRef;
using Engine::Physics2D::LayerMask;

class EntBossControllerTest : public BossScene {
protected:
    Engine::Render::Renderer* Bark() const { return Find("Bark")->GetComponent<Engine::Render::Renderer>(); }
    // The current and the previous state are read together, so one comparison also catches a
    // previous state that was not updated.
    std::pair<int, int> AnimatorState() const {
        return {animator->GetInteger("stateId"), animator->GetInteger("lastStateId")};
    }
};

TEST_F(EntBossControllerTest, AtStartTheTreeGetsTheSettingsAndNoPartCanBeHit) {
    Make();
    struct Expected {
        std::string_view name;
        float value;
    } floats[] = {{Names::Speed, 15.0f},     {Names::TargetDistance, 2.0f},   {Names::AttackDistance, 10.0f},
                  {Names::SeeRadius, 40.0f}, {Names::DelayAfterAttack, 5.0f}, {Names::AppearanceTime, 13.0f}};
    for (const Expected& e : floats)
        EXPECT_EQ(Get<float>(e.name), e.value) << e.name;
    EXPECT_EQ(Get<int>(Names::StateId), 0);
    EXPECT_FALSE(Get<bool>(Names::Appeared));
    EXPECT_TRUE(Get<bool>(Names::NeedShowTutorial)) << "the boss's tutorial step is not finished";
    EXPECT_EQ(boss->GetTotalHealthPoint(), 300.0f);
    EXPECT_EQ(boss->GetCurrentHealthPoint(), 300.0f);
    EXPECT_EQ(ArmLayer(), "Default");
    EXPECT_EQ(Skin(), "1");
    EXPECT_EQ(Bark()->sortingOrder(), 1) << "the covered render state";
    EXPECT_EQ(boss->GetLocalizedName(), "ent_boss_name");
    EXPECT_TRUE(boss->ShowHealthBar());
    EXPECT_EQ(boss->GetBombTransform(), nullptr);
    // The previous state starts at -1, which is not the id of Wait, so the first state still shows
    // as a change.
    EXPECT_EQ(AnimatorState(), std::make_pair(0, -1)) << "Wait is sent on the first frame";
    EXPECT_TRUE(body->isKinematic());

    // The flag is read again while the boss runs, so finishing the tutorial in the middle of a
    // fight takes effect on the next step.
    game->tutorialFinished = true;
    Step();
    EXPECT_FALSE(Get<bool>(Names::NeedShowTutorial));
}

TEST_F(EntBossControllerTest, EachNewStateGoesToTheAnimatorAndTheBodyAndTheProfileComesAfterTheAppearance) {
    Make();
    game->Take();
    // The rows run in order on one boss and depend on each other: each expects the state before it
    // as the previous one, and the profile call comes once, with the first state after the
    // appearance. The body is kinematic during the appearance and the attacks, and dynamic while
    // the boss moves, idles or resets.
    struct Case {
        State state;
        bool kinematic;
        std::vector<std::string> calls;
    } cases[] = {
        {State::Appearance, true, {}},    {State::Move, false, {"boss profile"}}, {State::AttackLeft_1, true, {}},
        {State::Idle, false, {}},         {State::AttackScream, true, {}},        {State::Reset, false, {}},
        {State::AttackRight_3, true, {}},
    };
    // Matches state 0, the one the boss starts in.
    int last = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.state));
        Enter(c.state);
        EXPECT_EQ(AnimatorState(), std::make_pair(static_cast<int>(c.state), last));
        EXPECT_EQ(body->isKinematic(), c.kinematic);
        EXPECT_EQ(game->Take(), c.calls);
        last = static_cast<int>(c.state);
    }

    // The flag works once for each time it is set: the controller clears it after passing it on,
    // so the tree must set it again for another reset.
    Set(Names::ResetAttack, true);
    Step();
    EXPECT_FALSE(Get<bool>(Names::ResetAttack)) << "passed on to the animator and cleared";
}

TEST_F(EntBossControllerTest, TheBossSlowsToTheDistanceLeftOnceTheTargetIsNearerThanItsSpeed) {
    Make();
    Engine::SceneObject* target = Engine::SceneObject::Create("Target");
    Set(Names::Target, TransformRef(&target->transform()));
    struct Case {
        // The speed is the smaller of 15 and the distance, whichever side the target is on: 30
        // away gives 15, 10 away gives 10, and -4 gives 4. The last row shows the full speed
        // coming back at exactly 15.
        float x, speed;
    } cases[] = {{30.0f, 15.0f}, {10.0f, 10.0f}, {-4.0f, 4.0f}, {-15.0f, 15.0f}};
    for (const Case& c : cases) {
        target->transform().SetPosition({c.x, 0.0f, 0.0f});
        Step();
        EXPECT_EQ(Get<float>(Names::Speed), c.speed) << c.x;
    }
}

TEST_F(EntBossControllerTest, APartCanBeHitOnlyBetweenPhase2AndPhase3OfItsState) {
    Make();
    // The hero's sword over the arm; the hero's weapons reach the Enemies layer only.
    Engine::Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer("Default"), LayerMask::NameToLayer("PlayerWeapon"));
    Engine::SceneObject* sword = Engine::SceneObject::Create("Sword");
    sword->SetLayer(LayerMask::NameToLayer("PlayerWeapon"));
    sword->transform().SetPosition({-3.0f, 2.0f, 0.0f});
    auto* swordBox = sword->AddComponent<Engine::Physics2D::BoxCollider2D>();
    // A trigger reports the overlap without pushing the boss's body.
    swordBox->SetIsTrigger(true);
    auto* weapon = sword->AddComponent<Weapons::WeaponDamager>();
    // The minimum and the maximum are both 50, so each hit takes exactly 50 and the health tells
    // how many landed.
    weapon->SetDamageInfo(
        std::make_shared<ChangeHPInfo>(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 50.0f, 50.0f, nullptr));
    // The sword stays over the arm all through the test and can hit only while enabled. Each swing
    // switches it on for two steps, then returns the health that is left.
    const auto swing = [&] {
        weapon->SetEnable(true);
        Step(2);
        weapon->SetEnable(false);
        return boss->GetCurrentHealthPoint();
    };

    Enter(State::Idle);
    // The same phase that exposes the arm in an attack does nothing in a state that has no part.
    boss->ApplyEvent(Phase::Phase_2);
    Step();
    EXPECT_EQ(ArmLayer(), "Default") << "Idle has no part";
    EXPECT_EQ(swing(), 300.0f);

    Enter(State::AttackLeft_1);
    EXPECT_EQ(boss->GetBombTransform(), &arm->transform());
    boss->ApplyEvent(Phase::Phase_1);
    Step();
    EXPECT_EQ(swing(), 300.0f) << "not yet exposed";

    // The layer, skin and sorting are checked before any step, because the event changes them at
    // once and not on the next frame.
    boss->ApplyEvent(Phase::Phase_2);
    EXPECT_EQ(ArmLayer(), "Enemies");
    EXPECT_EQ(Skin(), "ArmOpen");
    EXPECT_EQ(Bark()->sortingOrder(), 9);
    EXPECT_EQ(Bark()->sortingLayerID(), Engine::Render::SortingLayer::NameToID("Front"));
    Step();
    EXPECT_EQ(swing(), 250.0f);

    // Covering puts back the layer, skin and sorting order the boss had at the start.
    boss->ApplyEvent(Phase::Phase_3);
    EXPECT_EQ(ArmLayer(), "Default");
    EXPECT_EQ(Skin(), "1");
    EXPECT_EQ(Bark()->sortingOrder(), 1);
    Step();
    EXPECT_EQ(swing(), 250.0f) << "covered again";
}

TEST_F(EntBossControllerTest, DyingDuringTheScreamEndsItsTrapsAndCastAndLeavesTheHUD) {
    Make();
    auto* roots = Find("Roots")->GetComponent<BossAttack::TrapBossAttack>();
    auto* cast = Find("Roots")->GetComponent<Engine::Render::ParticleSystem>();
    // The appearance comes first so that the next state puts the boss's profile on the HUD;
    // otherwise the death would have none to clear.
    Enter(State::Appearance);
    Enter(State::AttackScream);
    boss->ApplyEvent(Phase::Phase_1);
    boss->ApplyEvent(Phase::Phase_2);
    // The attack picks one of two sets of traps, so the test asks which one was raised before it
    // watches a weapon.
    const char* raisedTrap = roots->lastSetIndex() == 0 ? "RootA" : "RootB";
    auto* trapWeapon = Find(raisedTrap)->GetComponent<Weapons::WeaponDamager>();
    Step(155);
    // The trap and the cast must both be running here, or the checks after the death would pass
    // without anything having been stopped.
    ASSERT_TRUE(trapWeapon->IsEnabled()) << "the traps pulse 3 s after rising";
    ASSERT_TRUE(cast->isPlaying());
    EXPECT_EQ(ArmLayer(), "Enemies");
    game->Take();

    // The blow equals the boss's full health of 300, so one hit kills it.
    ChangeHPInfo blow(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 300.0f, 1.0f, FlyDamageSideType::Back);
    health->ReciveChangerHP(blow, nullptr);
    Step();
    EXPECT_FALSE(trapWeapon->IsEnabled());
    EXPECT_FALSE(cast->isPlaying());
    EXPECT_EQ(game->Take(), (std::vector<std::string>{"number 300", "boss profile cleared", "sound 0.2"}));
    // 1000 is the state sent on death, and 90 is the scream it cut short.
    EXPECT_EQ(AnimatorState(), std::make_pair(1000, 90));
    EXPECT_FALSE(tree->enabled());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(ArmLayer(), "Default");
    EXPECT_EQ(Skin(), "1");

    // The tree is off by now, so the state is written by hand to show that the controller itself
    // ignores it after death.
    Set<int>(Names::StateId, static_cast<int>(State::Idle));
    Step(200);
    EXPECT_EQ(AnimatorState(), std::make_pair(1000, 90)) << "a dead boss does nothing more";
    EXPECT_FALSE(trapWeapon->IsEnabled());
    EXPECT_TRUE(game->Take().empty());
}

TEST_F(EntBossControllerTest, SoundAndMusicEventsReachThePlayerAndTheMission) {
    Make();
    game->Take();
    boss->SpawnScream();
    boss->PlaySound(nullptr);
    boss->ClearSound();
    boss->StartMusic();
    boss->StopMusic();
    // Five calls leave three entries, since a call with nothing to play is not logged.
    EXPECT_EQ(game->Take(), (std::vector<std::string>{"sound 0.1", "sounds cleared", "level music"}))
        << "no boss music model is set";
}

// The boss's own tree: one EntBossAttack between a list of four on the left and five on the right, where the hero
// is.
TEST_F(EntBossControllerTest, TheBossTakesItsAttacksInOrderUntilItsTutorialStepIsFinished) {
    namespace Conditions = Behaviors::Conditions;
    // The variables are declared before the task is added, because the task's fields refer to them
    // by name.
    Make([](Engine::Behaviour::BehaviorTree& t) {
        BossWorld::DeclareVariables(t);
        auto task = std::make_unique<Conditions::EntBossAttack>();
        for (State s : {State::AttackLeft_1, State::AttackLeft_2, State::AttackLeft_3, State::AttackLeft}) {
            Conditions::AttackInfo info;
            info.AttackState = s;
            info.AttackTime = 0.1f;
            task->_leftAttackInfos.push_back(info);
        }
        // The scream stands last on purpose. While attacks are taken in order with three barred,
        // the choice goes round indexes 0 to 3 and never gets to index 4.
        for (State s : {State::AttackRight_1, State::AttackRight_2, State::AttackRight_3, State::AttackRight,
                        State::AttackScream}) {
            Conditions::AttackInfo info;
            info.AttackState = s;
            info.AttackTime = 0.1f;
            task->_rightAttackInfos.push_back(info);
        }
        task->_target = Engine::Behaviour::SharedTransform::Linked("target");
        task->_stateId = Engine::Behaviour::SharedInt::Linked("stateId");
        task->_needShowTutorial = Engine::Behaviour::SharedBool::Linked("needShowTutorial");
        t.SetRoot(std::move(task));
        // The tree starts over when the 0.1 s wait of an attack ends, so the choices follow each
        // other without a restart from the test.
        t.SetRestartWhenComplete(true);
    });
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero");
    hero->transform().SetPosition({8.0f, 0.0f, 0.0f});
    Set(Names::Target, TransformRef(&hero->transform()));

    // The attacks the animator is sent, one a new state.
    const auto attacks = [this](int count) {
        // An attack lasts several frames, so a state is added only when it differs from the last
        // one. No attack is lost by this, since the task never picks the same one twice in a row.
        // The limit of 400 frames ends the loop if attacks stop coming, and the caller then finds
        // too few.
        std::vector<int> sent;
        for (int frame = 0; frame < 400 && static_cast<int>(sent.size()) < count; ++frame) {
            Step();
            const int state = animator->GetInteger("stateId");
            if (state >= 40 && state <= 90 && (sent.empty() || sent.back() != state))
                sent.push_back(state);
        }
        return sent;
    };
    EXPECT_EQ(attacks(6), (std::vector<int>{40, 50, 60, 80, 40, 50}))
        << "the first attack not among the last three; the scream never comes";

    game->tutorialFinished = true;
    const std::vector<int> random = attacks(20);
    ASSERT_EQ(random.size(), 20u);
    EXPECT_NE(std::find(random.begin(), random.end(), 90), random.end()) << "any attack may come now";
    // Starts at the fourth attack, the first that has three before it.
    for (std::size_t i = 3; i < random.size(); ++i)
        for (std::size_t back = 1; back <= 3; ++back)
            EXPECT_NE(random[i], random[i - back]);
}

} // namespace
} // namespace Game::Units::Enemies::Testing
