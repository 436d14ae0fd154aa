/*
 * Checks how the enemy controller passes values between its settings, its behavior tree, the
 * animator, the body and the HUD. The tests play the tree's part: they write tree variables with
 * Set, run frames with Step, and read back what the controller wrote with Get. Init comes first in
 * each test, after any settings or variables that it is meant to pick up. HUD calls are compared
 * as lines taken from the game double, whose list is emptied by each Take.
 */
#include "EnemyScene.h"

#include "game/units/enemies/MoveChecker.h"
#include "platform/physics2d/BoxCollider2D.h"

#include <gtest/gtest.h>

namespace Game::Units::Enemies::Testing {
namespace {

// Declaring variables before Init matters: Init adds the full set only to a tree that has none, so
// the gaps made here stay gaps.
TEST_F(EnemyScene, InitBindsTheTreeVariablesByNameAndKindAndSkipsTheOthers) {
    settings->AngerLevelSkip = 0.7f;
    settings->HeightAnger = 8.0f;
    settings->RangeOfSight = 12.0f;
    settings->HealthPoints = 40.0f;
    settings->WalkSpeed = 3.0f;
    // Some variables, "canMove" of another kind, "readySuperAttack" and "seeRadius" missing.
    tree->AddVariable<int>(std::string(Names::StateId), 1);
    // The controller's own kind for this variable is int, so the name matches here but the kind
    // does not.
    tree->AddVariable<float>(std::string(Names::CanMove), 0.5f);
    for (std::string_view name : {Names::ResetAgressiveValue, Names::ReadyAttack, Names::SeeTarget, Names::Flip})
        tree->AddVariable<bool>(std::string(name));
    for (std::string_view name :
         {Names::AngerLevelSkip, Names::DeltaHeightAnger, Names::HealthPoints, Names::WalkSpeed, Names::AgressiveValue})
        tree->AddVariable<float>(std::string(name));
    tree->AddVariable<TransformRef>(std::string(Names::Target));
    Init();

    // The variable was declared without a value; Init itself raises it.
    EXPECT_TRUE(Get<bool>(Names::ResetAgressiveValue));
    EXPECT_EQ(Get<float>(Names::AngerLevelSkip), 0.7f);
    EXPECT_EQ(Get<float>(Names::DeltaHeightAnger), 8.0f);
    EXPECT_EQ(Get<float>(Names::HealthPoints), 40.0f);
    EXPECT_EQ(Get<float>(Names::WalkSpeed), 3.0f);
    // The health setting goes two ways: into the tree variable above and into the health
    // controller, which starts full.
    EXPECT_EQ(health->GetTotalHealthPoint(), 40.0f);
    EXPECT_EQ(health->GetCurrentHealthPoint(), 40.0f);

    // A frame writes the free sides only into an integer "canMove"; the float one keeps its value.
    Step();
    EXPECT_EQ(Get<float>(Names::CanMove), 0.5f);

    // Without "readySuperAttack" the enemy never takes the super attack, even when the tickets allow it.
    tickets.allowSuperAttack = true;
    // Read after Init, unlike the values copied into the tree, so it can still be changed here.
    // With no delay, 60 frames give 1.2 s, longer than the second in which 1 anger point fills at
    // 1 point a second.
    settings->DelayBeforAttack = 0.0f;
    Target({-2.0f, 0.0f});
    Step(60);
    EXPECT_TRUE(Get<bool>(Names::ReadyAttack));
    // The streamed front() is evaluated only when the expectation fails, and then there is at
    // least one message to show.
    EXPECT_TRUE(log.Count(Runtime::LogLevel::Error) == 0) << log.Messages().front();
}

TEST_F(EnemyScene, TheTreesAnimationStateGoesToTheAnimatorAndHoldsOrFreesTheBody) {
    Init();
    struct Case {
        AnimationState state;
        bool kinematic;
    };
    // Walk, Run and RangeAttack leave the body free to move; the other states hold it. The order
    // has changes from free to held and back, and ends with held states in a row.
    const Case cases[] = {{AnimationState::Walk, false},        {AnimationState::Idle, true},
                          {AnimationState::Run, false},         {AnimationState::Attack, true},
                          {AnimationState::RangeAttack, false}, {AnimationState::AgressiveIdle, true},
                          {AnimationState::Hitted, true},       {AnimationState::SuperAttack, true}};
    // The first state sent has no predecessor, and the animator is then given -1 as the last one.
    std::int32_t last = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.state));
        // The push is renewed for each case, so a zero velocity afterwards can only come from
        // holding the body, not from the case before.
        body->SetVelocity({3.0f, 0.0f});
        Set(Names::StateId, static_cast<int>(c.state));
        Step();
        EXPECT_EQ(animator->GetInteger("stateId"), static_cast<int>(c.state));
        EXPECT_EQ(animator->GetInteger("lastStateId"), last);
        EXPECT_EQ(body->isKinematic(), c.kinematic);
        if (c.kinematic) {
            EXPECT_EQ(body->velocity().x, 0.0f);
        }
        last = static_cast<int>(c.state);
    }
    // The same state again sends nothing.
    animator->SetInteger("lastStateId", 99);
    // 99 is a marker no case produces: if the controller sent the unchanged state again,
    // lastStateId would be overwritten.
    Step();
    EXPECT_EQ(animator->GetInteger("lastStateId"), 99);
}

TEST_F(EnemyScene, EachFrameTheFreeSidesAndTheFacingAreWritten) {
    Init();
    using Checkers::MoveChecker;
    auto* ground = Engine::SceneObject::Create("Ground");
    ground->SetLayer(2);
    auto* groundCollider = ground->AddComponent<Engine::Physics2D::BoxCollider2D>();
    // The sensors are called directly instead of through physics. They sit 30 units away from the
    // enemy, so the bodies near the origin don't reach them.
    const auto sensor = [this](const char* name) {
        return object->transform().Find(name)->sceneObject().GetComponent<MoveChecker>();
    };
    Step();
    // The expected values are 0 for no free side, 1 for left, 2 for right and 3 for both. A side
    // is free when its lower sensor has ground and its upper one has no obstacle.
    EXPECT_EQ(Get<int>(Names::CanMove), 0) << "no ground under either side";
    sensor("LeftDown")->OnTriggerEnter2D(*groundCollider);
    Step();
    EXPECT_EQ(Get<int>(Names::CanMove), 1);
    sensor("RightDown")->OnTriggerEnter2D(*groundCollider);
    Step();
    EXPECT_EQ(Get<int>(Names::CanMove), 3);
    // No contact is ever ended, so the steps add up: both sides were free (3), and the wall takes
    // away the left (1), which leaves 2.
    sensor("LeftUp")->OnTriggerEnter2D(*groundCollider);
    Step();
    EXPECT_EQ(Get<int>(Names::CanMove), 2) << "a wall ahead on the left";

    // The art faces left: facing right mirrors the skeleton.
    Set(Names::Flip, true);
    Step();
    // The skeleton's scale and GetScaleX have opposite signs: the scale is -1 when facing right,
    // while GetScaleX is 1 for right and -1 for left.
    EXPECT_EQ(skeleton->transform().localScale().x, -1.0f);
    EXPECT_EQ(enemy->GetScaleX(), 1.0f);
    Set(Names::Flip, false);
    Step();
    EXPECT_EQ(skeleton->transform().localScale().x, 1.0f);
    EXPECT_EQ(enemy->GetScaleX(), -1.0f);

    // The pet flies behind: with the target in front the back point is used.
    Target({-5.0f, 0.0f});
    // Target raises SeeTarget, so it has to be lowered after that call and before the step.
    Set(Names::SeeTarget, false);
    Step();
    EXPECT_FALSE(enemy->IsFliped()) << "facing left, the target in front";
    Target({5.0f, 0.0f});
    Set(Names::SeeTarget, false);
    Step();
    EXPECT_TRUE(enemy->IsFliped()) << "facing left, the target behind";
    // The pet point is at x = 2 under an unmirrored skeleton of an enemy at the origin, which is
    // behind an enemy that faces left.
    EXPECT_EQ(enemy->GetTargetPosition().x, 2.0f);
}

TEST_F(EnemyScene, TargetTypesSetTheSightTheSensorsAndTheDebuffs) {
    settings->RangeOfSight = 11.0f;
    Init();
    std::vector<std::string> debuffs;
    enemy->RegisterDebuffAction(IEnemyProfileInfo::DebuffAction([&](const DebuffInfo& info) {
        debuffs.push_back(Runtime::EnumName(info.State) + " " + Runtime::EnumName(info.DebuffType));
    }));
    auto* player = Engine::SceneObject::Create("Player");
    player->SetLayer(3);
    auto* playerCollider = player->AddComponent<Engine::Physics2D::BoxCollider2D>();
    auto* ahead = object->transform().Find("LeftUp")->sceneObject().GetComponent<Checkers::MoveChecker>();

    struct Case {
        TargetType type;
        float seeRadius;
        bool playerCounts;
        std::vector<std::string> debuffs;
    };
    // The two Fear rows differ on purpose. Fear keeps the sight and sensor rules it finds: 0 and
    // counting after Stone, 11 and not counting after Default. Peace and Stone blind the enemy and
    // make players count as obstacles; Default restores both and withdraws all three debuffs,
    // whichever was working.
    const Case cases[] = {
        {TargetType::Peace, 0.0f, true, {"Work Peace"}},
        {TargetType::Default, 11.0f, false, {"NotWork Peace", "NotWork Fear", "NotWork Stone"}},
        {TargetType::Stone, 0.0f, true, {"Work Stone"}},
        {TargetType::Fear, 0.0f, true, {"Work Fear"}},
        {TargetType::Default, 11.0f, false, {"NotWork Peace", "NotWork Fear", "NotWork Stone"}},
        {TargetType::Fear, 11.0f, false, {"Work Fear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.type));
        debuffs.clear();
        enemy->SetTargetType(c.type);
        EXPECT_EQ(enemy->GetTargetType(), c.type);
        EXPECT_EQ(Get<TargetType>(Names::TargetType), c.type);
        EXPECT_EQ(Get<float>(Names::SeeRadius), c.seeRadius);
        EXPECT_EQ(debuffs, c.debuffs);
        ahead->OnTriggerEnter2D(*playerCollider);
        EXPECT_EQ(ahead->playerObstacleCount(), c.playerCounts ? 1 : 0);
        // Leaving again brings the count back to 0, so the next case starts fresh.
        ahead->OnTriggerExit2D(*playerCollider);
    }
    EXPECT_TRUE(enemy->ShowHealthBar()) << "a working debuff shows the bars";

    // A dead enemy ignores them.
    health->Kill();
    // The type must stay at Fear, the last one set in the table.
    enemy->SetTargetType(TargetType::Peace);
    EXPECT_EQ(enemy->GetTargetType(), TargetType::Fear);
}

TEST_F(EnemyScene, EnablingShowsTheProfileAndFeedsTheDamageNumbersDisablingWithdrawsThem) {
    Init();
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"profile shown"}));
    EXPECT_FALSE(enemy->ShowHealthBar()) << "full health, no charge";
    EXPECT_FALSE(enemy->ShowAngryBar()) << "calm";

    // The hit is handled inside the call: the number, the bars and HasDamage are checked before
    // another frame runs.
    ChangeHPInfo hit(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 10.0f, 1.0f, FlyDamageSideType::Back);
    health->ReciveChangerHP(hit, nullptr);
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"number 10"}));
    EXPECT_TRUE(enemy->ShowHealthBar());
    EXPECT_TRUE(enemy->ShowAngryBar()) << "once shown, both bars stay";
    EXPECT_TRUE(Get<bool>(Names::HasDamage));
    // Six frames are 0.12 s, by which time HasDamage must be lowered again.
    Step(6);
    EXPECT_FALSE(Get<bool>(Names::HasDamage)) << "the hit flash is over";

    enemy->SetEnabled(false);
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"profile removed"}));
    EXPECT_FALSE(tree->enabled());
    EXPECT_TRUE(body->isKinematic());
    // The health controller is a separate component and still gets the hit; what stops is the
    // enemy's listening to it.
    health->ReciveChangerHP(hit, nullptr);
    EXPECT_TRUE(game.Take().empty()) << "no damage numbers while disabled";
    EXPECT_FALSE(Get<bool>(Names::HasDamage)) << "nor the anger intake";

    enemy->SetEnabled(true);
    EXPECT_EQ(game.Take(), (std::vector<std::string>{"profile shown"}));
    EXPECT_TRUE(tree->enabled());
}

TEST_F(EnemyScene, TheMinimapShowsTheEnemyByItsChargeUntilItDies) {
    // With a charge the bars show although the enemy is unhurt; death must then override the
    // charge.
    Init(true);
    EXPECT_EQ(enemy->ShowTypeObject(), UI::Elements::OnMapObjectViewType::EnemyWithPlayerHelperCharge);
    EXPECT_TRUE(enemy->ShowHealthBar()) << "a charge shows the bars at once";
    EXPECT_TRUE(enemy->ShowPlayerHelperEffect());
    health->Kill();
    EXPECT_EQ(enemy->ShowTypeObject(), UI::Elements::OnMapObjectViewType::Hide);
    EXPECT_FALSE(enemy->ShowHealthBar());
    EXPECT_FALSE(enemy->ShowAngryBar());
}

} // namespace
} // namespace Game::Units::Enemies::Testing
