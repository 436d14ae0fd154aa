/*
 * Runs an enemy frame by frame, 0.02 s each, and follows its anger from growth through the delay
 * to readiness, and back down through resets and hits. Settings are changed before Init; after it
 * a test places a target, steps the world and reads the tree's variables by name. The anger level
 * is the share of the total, while the enemy's own getters give points; with a total of 1 the two
 * agree.
 */
#include "EnemyScene.h"

#include <gtest/gtest.h>

namespace Game::Units::Enemies::Testing {
namespace {

// Anger grows by 1 point a second against a total of 1: 50 frames from calm to full.
class AngerWorld : public EnemyWorld {
public:
    // Frames in anger range at `position` until the anger level reaches `level`.
    void AngerTo(float level, Engine::Vector2 position = {-3.0f, 0.0f}) {
        Target(position);
        // The cap of 200 frames is four times what full anger takes, so an enemy that does not get
        // angry ends the loop and fails the check below instead of hanging the test.
        for (int frame = 0; frame < 200 && Get<float>(Names::AgressiveValue) < level; ++frame)
            Step();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_GE(Get<float>(Names::AgressiveValue), level);
    }
    bool Ready() const { return Get<bool>(Names::ReadyAttack); }
};

// Inheriting the world lets the tests call its helpers directly. The table test below has its own
// suite name because GoogleTest does not allow TEST and TEST_F in one suite.
class EnemyAngerTest : public ::testing::Test, public AngerWorld {};

TEST(EnemyAngerRulesTest, EscapeAndRangeRules) {
    struct Case {
        const char* name;
        EnemyAttackerType attacker;
        // Where anger is built (none: not built), then where the target goes.
        float buildTo;
        Engine::Vector2 then;
        int frames;
        bool ready;
        // The anger level afterwards: exactly, or at least (growing).
        float anger;
        bool atLeast;
    };
    // The skip level lies between 0.85 and 0.95. Building to 0.85 stops at 0.86, since anger moves
    // in steps of 0.02, and 30 more frames must leave it there. The first two shooters stand about
    // 7.8 and 10.8 away in a straight line: both reach full anger, but only the nearer gets ready.
    // The last one, 11 up, gathers none.
    const Case cases[] = {
        {"escaping above the skip level: attacked at once",
         EnemyAttackerType::Fighter,
         0.95f,
         {-16, 0},
         1,
         true,
         1,
         false},
        {"escaping upward above the skip level", EnemyAttackerType::Fighter, 0.95f, {-3, 5}, 1, true, 1, false},
        {"escaping below the skip level: anger stops",
         EnemyAttackerType::Fighter,
         0.85f,
         {-16, 0},
         30,
         false,
         0.86f,
         false},
        {"12 across and 5 up: angry, never in the zone",
         EnemyAttackerType::Fighter,
         0.0f,
         {-12, 5},
         120,
         false,
         1,
         false},
        {"a shooter within sight radius, 6 up", EnemyAttackerType::RangeAttacker, 0.0f, {-5, 6}, 70, true, 1, false},
        {"a shooter beyond sight radius", EnemyAttackerType::RangeAttacker, 0.0f, {-9, 6}, 120, false, 1, false},
        {"a shooter above anger height", EnemyAttackerType::RangeAttacker, 0.0f, {0, 11}, 30, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps anger and a running delay from carrying over.
        AngerWorld scene;
        scene.settings->EnemyAttackerType = c.attacker;
        scene.Init();
        if (c.buildTo > 0.0f)
            scene.AngerTo(c.buildTo);
        scene.Target(c.then);
        scene.Step(c.frames);
        EXPECT_EQ(scene.Ready(), c.ready);
        // The tolerance is just over half a frame's growth, so one step of 0.02 too many or too
        // few fails.
        EXPECT_NEAR(scene.Get<float>(Names::AgressiveValue), c.anger, 0.011f);
        if (c.ready && c.buildTo > 0.0f) {
            EXPECT_EQ(scene.enemy->GetCurrentAngerPoint(), 1.0f) << "full anger at once";
        }
    }
}

// A delay of 0.2 s is ten frames: after nine the enemy still waits, and after twelve it must be
// ready.
TEST_F(EnemyAngerTest, FullAngerInTheZoneAttacksAfterTheDelayAndAnAttacksEndCalmsDown) {
    settings->DelayBeforAttack = 0.2f;
    Init();
    AngerTo(1.0f);
    EXPECT_FALSE(Ready()) << "the delay starts";
    Step(9);
    EXPECT_FALSE(Ready()) << "0.18 s into the delay";
    Step(3);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(tickets.registered, std::vector<EnemyAttackType>{}) << "getting ready starts no attack";

    // The tree's attack ends by asking for a reset: the anger starts over and the attack-state view is sent.
    std::vector<EnemyAttackState> views;
    // Registered only now, so the list shows what the reset sends.
    enemy->RegisterAttackStateAction(
        IEnemyProfileInfo::AttackStateAction([&](const EnemyAttackStateInfo& info) { views.push_back(info.State); }));
    tickets.allowSuperAttack = true;
    // The test plays the tree's part here. One frame takes the request, lowers the flag and then
    // adds 1 point a second for 0.02 s.
    Set(Names::ResetAgressiveValue, true);
    Step();
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(Get<bool>(Names::ResetAgressiveValue));
    EXPECT_NEAR(Get<float>(Names::AgressiveValue), 0.02f, 1e-4f) << "reset, then one frame of growth";
    EXPECT_EQ(views, std::vector<EnemyAttackState>{EnemyAttackState::SuperAttack});
}

// Readiness is either common or super, not both. The super attack is registered with the tickets
// on getting ready, whereas the common one in the test above was not.
TEST_F(EnemyAngerTest, TheTicketsDecideTheSuperAttack) {
    settings->DelayBeforAttack = 0.0f;
    settings->EnemySuperAttackType = EnemyAttackType::BunnySuperAttack;
    Init();
    tickets.allowSuperAttack = true;
    AngerTo(1.0f);
    Step(2);
    EXPECT_TRUE(Get<bool>(Names::ReadySuperAttack));
    EXPECT_FALSE(Ready());
    EXPECT_EQ(tickets.registered, std::vector<EnemyAttackType>{EnemyAttackType::BunnySuperAttack});
    EXPECT_EQ(tickets.asked.back(), EnemyAttackType::BunnySuperAttack);
}

TEST_F(EnemyAngerTest, WithoutATicketHelperTheEnemyAttacksWithoutSuperAttacks) {
    settings->DelayBeforAttack = 0.0f;
    Init();
    enemy->RegistorAttackTicketHelper(nullptr);
    AngerTo(1.0f);
    Step(2);
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(Get<bool>(Names::ReadySuperAttack));
}

// A hit of 4 takes 4 * 0.05 = 0.2 points, at once and without a frame. Five more would take a full
// point from about 0.3, so the value stops at 0. The delay of 1 s is 50 frames, which leaves the
// last hit well inside it.
TEST_F(EnemyAngerTest, HitsCalmTheEnemyButNotDuringTheDelay) {
    settings->KoefAngerOfDamage = 0.05f;
    settings->DelayBeforAttack = 1.0f;
    Init();
    ChangeHPInfo hit(nullptr, ReasonChangeHP::Player, TypeChangeHP::Decrease, 4.0f, 1.0f, FlyDamageSideType::Back);
    AngerTo(0.5f);
    const float before = enemy->GetCurrentAngerPoint();
    health->ReciveChangerHP(hit, nullptr);
    EXPECT_NEAR(enemy->GetCurrentAngerPoint(), before - 0.2f, 1e-5f);
    EXPECT_TRUE(Get<bool>(Names::HasDamage));
    for (int i = 0; i < 5; ++i)
        health->ReciveChangerHP(hit, nullptr);
    EXPECT_EQ(enemy->GetCurrentAngerPoint(), 0.0f) << "never below 0";

    AngerTo(1.0f);
    Step();
    ASSERT_FALSE(Ready()) << "in the delay";
    const float full = enemy->GetCurrentAngerPoint();
    health->ReciveChangerHP(hit, nullptr);
    EXPECT_EQ(enemy->GetCurrentAngerPoint(), full);
}

// The total is replaced during Init, where the single warning is logged; the frames that follow
// use 1 and add no further warning.
TEST_F(EnemyAngerTest, ATotalAngerOfZeroCountsAsOneWithOneWarning) {
    settings->TotalAngerPoint = 0.0f;
    Init();
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(Runtime::LogLevel::Warning, "TotalAngerPoint")) << log.Messages().front();
    EXPECT_EQ(enemy->GetTotalAngerPoint(), 1.0f);
    AngerTo(0.5f);
    EXPECT_LE(Get<float>(Names::AgressiveValue), 1.0f);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Warning), 1u);
}

} // namespace
} // namespace Game::Units::Enemies::Testing
