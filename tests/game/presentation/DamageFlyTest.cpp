/*
 * Follows flying labels through their whole life and then tests the mover on its own. A hit takes
 * a label from the pool, the label follows the screen point of its own mover copy and fades along
 * a curve, and at the end of its life both are deactivated and can be reused. Reuse is the
 * delicate part: font, size and drag left by the previous use must not leak into the next. The
 * tests count ticks of 0.02 s against the lifetimes, so tick counts and lifetimes have to change
 * together.
 */
#include "game/presentation/DamageFly.h"

#include "game/presentation/DamageFlyGame.h"
#include "game/presentation/Registration.h"
#include "platform/engine/Time.h"
#include "tests/common/TestWorld.h"
#include "tests/game/presentation/DamageFlyScene.h"

#include <gtest/gtest.h>

namespace UI::Effects {
namespace {

using Engine::Vector3;
using Game::Effects::DamageFly::DamageFlyGame;
using Game::Units::ChangeHPInfo;
using Game::Units::ReasonChangeHP;

class DamageFlyTest : public ::testing::Test {
protected:
    DamageFlyTest() { Game::Presentation::RegisterTypes(); }
    // The time scale is global, so a test that left it at 0 would pause the tests after it.
    ~DamageFlyTest() override { Engine::Time::SetTimeScale(1.0); }

    void Hit(ReasonChangeHP reason, float changeHP, float factor = 1.0f) {
        ChangeHPInfo change;
        change.ReasonChange = reason;
        change.ChangeHP = changeHP;
        change.Factor = factor;
        scene.manager->ApplyChangeHP({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f}, change);
    }

    // Declared before the scene because members are built in this order, and the scene creates its
    // objects in its constructor.
    Halvo::Testing::TestWorld world;
    Testing::DamageFlyScene scene;
};

TEST_F(DamageFlyTest, ALabelFollowsItsMoverAndFadesUntilItGoesBackToThePoolForTheNextNumber) {
    Hit(ReasonChangeHP::Player, 10.0f);
    ASSERT_EQ(scene.Shown().size(), 1u);
    DamageFly* first = scene.Shown().front();
    DamageFlyGame* mover = first->_gameDamageFly.Get();
    ASSERT_NE(mover, nullptr);
    EXPECT_NE(mover, scene.mover) << "each label moves its own copy of the mover";
    EXPECT_FLOAT_EQ(first->timelife(), 4.0f);

    // 50 ticks of 0.02 s are 1 s of the 4 s life, and the linear curve from 1 to 0 then stands at
    // 0.75.
    world.Tick(0.02, 50);
    const Vector3 moved = mover->transform().position();
    EXPECT_LT(moved.x, -1.0f) << "launched up and away from the hit's side";
    EXPECT_GT(moved.y, 1.0f);
    const Vector3 screen = scene.camera->WorldToScreenPoint(moved);
    EXPECT_NEAR(first->transform().position().x, screen.x, 1e-3f);
    EXPECT_NEAR(first->transform().position().y, screen.y, 1e-3f);
    EXPECT_NEAR(first->_canvasGroup.Get()->alpha(), 0.75f, 1e-3f) << "a quarter of its life gone";

    // Paused, the label neither fades nor ends.
    Engine::Time::SetTimeScale(0.0);
    // Unpaused, these 300 ticks would be 6 s and outlast the label, so its survival shows that it
    // runs on scaled time.
    world.Tick(0.02, 300);
    EXPECT_TRUE(first->isWorking());
    EXPECT_NEAR(first->_canvasGroup.Get()->alpha(), 0.75f, 1e-3f);
    Engine::Time::SetTimeScale(1.0);

    // 3 s of life remain, which is 150 ticks; one more allows for rounding.
    world.Tick(0.02, 151);
    EXPECT_FALSE(first->isWorking());
    EXPECT_FALSE(first->sceneObject().activeSelf()) << "back in the pool";
    EXPECT_FALSE(mover->sceneObject().activeSelf());
    EXPECT_TRUE(scene.Shown().empty());

    Hit(ReasonChangeHP::Player, 20.0f);
    ASSERT_EQ(scene.Shown().size(), 1u);
    EXPECT_EQ(scene.Shown().front(), first) << "the freed label is taken again";
    EXPECT_EQ(scene.Copies(), 1u);
    EXPECT_TRUE(mover->sceneObject().activeSelf());
    EXPECT_EQ(first->_text.Get()->text(), "20");

    Hit(ReasonChangeHP::Player, 30.0f);
    EXPECT_EQ(scene.Copies(), 2u) << "a second number while the first flies takes a new label";
}

TEST_F(DamageFlyTest, AMessageOnAReusedLabelTakesTheLabelsOwnFontAndSize) {
    // Poison changes the font, and factor 1.5 changes the size to 1.6, so both must be reset for
    // the message below.
    Hit(ReasonChangeHP::PoisonDebuff, 4.0f, 1.5f);
    ASSERT_EQ(scene.Shown().size(), 1u);
    DamageFly* label = scene.Shown().front();
    ASSERT_EQ(label->_text.Get()->font(), scene.poisonFont);
    // 201 ticks are 4.02 s, just past the label's life, so the message finds it free in the pool.
    world.Tick(0.02, 201);
    ASSERT_FALSE(label->isWorking());

    scene.manager->ApplyMessage({}, {0.0f, 1.0f, 0.0f}, "Miss", ReasonChangeHP::Enemy);
    ASSERT_EQ(scene.Shown().size(), 1u);
    ASSERT_EQ(scene.Shown().front(), label);
    EXPECT_EQ(label->_text.Get()->text(), "Miss");
    EXPECT_EQ(label->_text.Get()->font(), scene.plainFont);
    EXPECT_EQ(label->transform().localScale(), Vector3::one());
}

TEST_F(DamageFlyTest, DestroyingALabelDestroysItsCopiesOfTheMoverAndTheSideEffect) {
    Hit(ReasonChangeHP::Player, 10.0f);
    DamageFly* label = scene.Shown().front();
    // References that turn null once their object is destroyed; plain pointers could not be tested
    // after that.
    Engine::ObjectRef<DamageFlyGame> mover = label->_gameDamageFly.Get();
    Engine::ObjectRef<Engine::Transform> side = label->_sideEffect.Get();
    ASSERT_TRUE(mover.Get() && side.Get());
    Engine::Object::DestroyImmediate(&label->sceneObject());
    world.Tick();
    EXPECT_EQ(mover.Get(), nullptr);
    EXPECT_EQ(side.Get(), nullptr);
    EXPECT_NE(scene.mover, nullptr) << "the templates stay";
}

// The mover alone: a body of drag 3, slowed along a curve from 1 to 5 over a life of 2 s.
class DamageFlyGameTest : public ::testing::Test {
protected:
    DamageFlyGameTest() {
        Game::Presentation::RegisterTypes();
        Engine::SceneObject* object = Engine::SceneObject::Create("Mover");
        body = object->AddComponent<Engine::Physics2D::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        body->SetDrag(3.0f);
        mover = object->AddComponent<DamageFlyGame>();
        mover->_linearDragCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 5.0f);
    }

    Halvo::Testing::TestWorld world;
    Engine::Physics2D::Rigidbody2D* body = nullptr;
    DamageFlyGame* mover = nullptr;
};

TEST_F(DamageFlyGameTest, TakesOneImpulseAndSlowsAlongItsCurveKeepingItsEnd) {
    world.Tick();
    mover->SetInfo(2.0f, {3.0f, 4.0f, 0.0f}, {10.0f, 0.0f, 0.0f});
    EXPECT_EQ(mover->transform().position(), Vector3(3.0f, 4.0f, 0.0f));
    EXPECT_FLOAT_EQ(body->drag(), 3.0f) << "the body's own drag first";
    world.Tick(0.02);
    // The first step still uses the body's own drag of 3, which divides the speed by 1 + 0.02 * 3
    // = 1.06, leaving about 9.43.
    EXPECT_NEAR(body->velocity().x, 10.0f / (1.0f + 0.02f * 3.0f), 0.05f);
    world.Tick(0.02, 49);
    // After 50 ticks 1 s of 2 s is gone, and halfway from 1 to 5 is 3.
    EXPECT_NEAR(body->drag(), 3.0f, 0.01f) << "half its life: halfway along the curve";
    // This brings the total to 3 s, one more than the life: the drag stays at the curve's end and
    // the time left stops at 0 instead of going negative.
    world.Tick(0.02, 100);
    EXPECT_FLOAT_EQ(body->drag(), 5.0f);
    EXPECT_FLOAT_EQ(mover->timeLeft(), 0.0f);

    // Started again, it goes back to the body's first drag, not the curve's last.
    mover->SetInfo(2.0f, {0.0f, 0.0f, 0.0f}, {0.0f, 10.0f, 0.0f});
    EXPECT_FLOAT_EQ(body->drag(), 3.0f);
    EXPECT_FLOAT_EQ(mover->timeLeft(), 2.0f);
}

TEST(DamageFlyGameAloneTest, WithoutABodyOnlyMovesToTheStart) {
    Game::Presentation::RegisterTypes();
    Halvo::Testing::TestWorld world;
    auto* mover = Engine::SceneObject::Create("Mover")->AddComponent<DamageFlyGame>();
    // Ticks before the first SetInfo as well, so that a mover without a body is also covered while
    // it has nothing to do.
    world.Tick(0.02, 3);
    mover->SetInfo(1.0f, {2.0f, -1.0f, 0.0f}, {5.0f, 5.0f, 0.0f});
    world.Tick(0.02, 10);
    EXPECT_EQ(mover->transform().position(), Vector3(2.0f, -1.0f, 0.0f));
    EXPECT_EQ(mover->body(), nullptr);
}

} // namespace
} // namespace UI::Effects
