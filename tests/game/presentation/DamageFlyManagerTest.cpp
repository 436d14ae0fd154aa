/*
 * Checks how the manager turns a health change or a message into a flying label: whether a label
 * is taken at all, its text, font, colours and size, and the direction and speed of its launch. A
 * call to the manager dresses a pooled copy of the scene's label template and hands the launch to
 * that copy's mover. Look and position can be read straight after the call, but the velocity needs
 * a world tick first. Types are registered before a world and its scene are built.
 */
#include "game/presentation/DamageFlyManager.h"

#include "game/presentation/Registration.h"
#include "platform/runtime/Random.h"
#include "tests/common/TestWorld.h"
#include "tests/game/presentation/DamageFlyScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace UI::Effects {
namespace {

using Engine::Color;
using Engine::Vector3;
using Game::Units::ChangeHPInfo;
using Game::Units::FlyDamageSideType;
using Game::Units::ReasonChangeHP;
using Game::Units::TypeChangeHP;

// Compares channel by channel with a tolerance, because the expected colours come from blending
// two others; the last argument tells text from blur in a failure.
void ExpectColor(const Color& actual, const Color& expected, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// Normalizes the actual vector, so the speed plays no part here, and leaves z unchecked; the
// expected vector must already have length 1.
void ExpectDirection(Vector3 actual, Vector3 expected) {
    const Vector3 direction = actual.normalized();
    EXPECT_NEAR(direction.x, expected.x, 1e-4f);
    EXPECT_NEAR(direction.y, expected.y, 1e-4f);
}

TEST(DamageFlyManagerTest, ShowsTheHerosHitsAndTheTicksOfPoisonAndSunWithTheirLook) {
    // Text colours run from red (factor 0) to blue (1), blur colours from green to half-clear white; hits of a
    // super attack are yellow on purple; ticks have no blur. Empty text: nothing is shown.
    struct Case {
        ReasonChangeHP reason;
        TypeChangeHP type;
        float factor;
        float changeHP;
        // An empty text marks a case that must show nothing; the font, colours and scale after it
        // are then placeholders that are not compared.
        const char* text;
        const char* font;
        Color textColor;
        Color blurColor;
        float scale;
    };
    const Color clear = Color::clear();
    // The expected scales follow 1 + 0.4 * factor: 0.5 gives 1.2, 1.5 gives 1.6 and -1 gives 0.6.
    // The colours stop at the ends of their range while the scale goes on, so factor 1.5 is plain
    // blue yet larger than factor 1. Halfway, at 0.5, the blur lies between (0, 1, 0, 1) and (1,
    // 1, 1, 0.5), which is (0.5, 1, 0.5, 0.75). The scene sets the sun's text format but not the
    // one for poison, so the poison prefix is the manager's own default.
    const Case cases[] = {
        {ReasonChangeHP::Player,
         TypeChangeHP::Decrease,
         0.5f,
         12.0f,
         "12",
         "Common",
         {0.5f, 0.0f, 0.5f, 1.0f},
         {0.5f, 1.0f, 0.5f, 0.75f},
         1.2f},
        {ReasonChangeHP::Player,
         TypeChangeHP::Decrease,
         1.5f,
         30.5f,
         "30.5",
         "Common",
         {0.0f, 0.0f, 1.0f, 1.0f},
         {1.0f, 1.0f, 1.0f, 0.5f},
         1.6f},
        {ReasonChangeHP::Player,
         TypeChangeHP::SuperAttackDecrease,
         1.0f,
         250.0f,
         "250",
         "Common",
         {1.0f, 1.0f, 0.0f, 1.0f},
         {0.5f, 0.0f, 0.5f, 1.0f},
         1.4f},
        {ReasonChangeHP::PoisonDebuff,
         TypeChangeHP::Decrease,
         0.0f,
         3.0f,
         "<sprite=1>3",
         "Poison",
         {1.0f, 0.0f, 0.0f, 1.0f},
         clear,
         1.0f},
        {ReasonChangeHP::SolarDamage,
         TypeChangeHP::Decrease,
         -1.0f,
         7.25f,
         "<sprite=2>7.25",
         "Poison",
         {1.0f, 0.0f, 0.0f, 1.0f},
         clear,
         0.6f},
        {ReasonChangeHP::Player, TypeChangeHP::Decrease, 1.0f, 0.0f, "", "", clear, clear, 0.0f},
        {ReasonChangeHP::Heal, TypeChangeHP::Increase, 1.0f, 20.0f, "", "", clear, clear, 0.0f},
        {ReasonChangeHP::Fall, TypeChangeHP::Decrease, 1.0f, 20.0f, "", "", clear, clear, 0.0f},
        {ReasonChangeHP::Trap, TypeChangeHP::Decrease, 1.0f, 20.0f, "", "", clear, clear, 0.0f},
        {ReasonChangeHP::ShockDebuff, TypeChangeHP::Decrease, 1.0f, 20.0f, "", "", clear, clear, 0.0f},
        {ReasonChangeHP::Enemy, TypeChangeHP::Decrease, 1.0f, 20.0f, "", "", clear, clear, 0.0f},
    };
    Game::Presentation::RegisterTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Runtime::EnumName(c.reason)) + " " + std::to_string(c.changeHP));
        // A new world and scene for each case keep labels of earlier cases out of the counts
        // below.
        Halvo::Testing::TestWorld world;
        Testing::DamageFlyScene scene;
        ChangeHPInfo change;
        change.ReasonChange = c.reason;
        change.TypeChangeHP = c.type;
        change.Factor = c.factor;
        change.ChangeHP = c.changeHP;
        change.SideType = FlyDamageSideType::Left;
        scene.manager->ApplyChangeHP({1.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, change);

        if (std::string(c.text).empty()) {
            // The count includes inactive copies, so zero also rules out a label that was taken
            // and put straight back.
            EXPECT_EQ(scene.Copies(), 0u) << "no label is taken";
            continue;
        }
        ASSERT_EQ(scene.Shown().size(), 1u);
        DamageFly* shown = scene.Shown().front();
        Engine::UI::Text* text = shown->_text.Get();
        EXPECT_EQ(text->text(), c.text);
        ASSERT_NE(text->font(), nullptr);
        EXPECT_EQ(text->font()->name(), c.font);
        ExpectColor(text->color(), c.textColor, "text");
        ExpectColor(shown->_blur.Get()->color(), c.blurColor, "blur");
        EXPECT_NEAR(shown->transform().localScale().x, c.scale, 1e-5f);
        EXPECT_NEAR(shown->transform().localScale().z, c.scale, 1e-5f);
        EXPECT_TRUE(shown->isWorking());
        // World (1, 2) lands at (400 + 40, 200 + 80); z = 10 is the distance from the camera at z
        // = -10 to the hit at z = 0.
        EXPECT_EQ(shown->transform().position(), Vector3(440.0f, 280.0f, 10.0f)) << "at the start's screen point";
    }
    Halvo::Testing::TestWorld world;
    Testing::DamageFlyScene scene;
    ChangeHPInfo poison;
    poison.ReasonChange = ReasonChangeHP::PoisonDebuff;
    poison.ChangeHP = 2.0f;
    // The material ends up on the font object itself, which the scene shares with the manager, so
    // it is read from the font and not from a label.
    scene.manager->ApplyChangeHP({}, {1.0f, 0.0f, 0.0f}, poison);
    EXPECT_EQ(scene.poisonFont->material(), scene.poisonMaterial) << "the poison font is drawn through its material";
}

TEST(DamageFlyManagerTest, LaunchesToTheHitsSideAndTurnsTheSideEffectWithIt) {
    // (side, direction) -> launch direction and side effect turn, before any tilt.
    struct Case {
        FlyDamageSideType side;
        Vector3 dir;
        Vector3 launched;
        // In these cases the launch is the given direction with x negated and the length brought
        // to 1, so (2, 0) becomes (-1, 0). The side effect is turned by 180 degrees when the
        // launch goes towards negative x and by 0 when it goes towards positive x.
        float turn;
    } cases[] = {
        {FlyDamageSideType::Right, {0.5f, 1.0f, 0.0f}, Vector3(-0.5f, 1.0f, 0.0f).normalized(), 180.0f},
        {FlyDamageSideType::Left, {-0.5f, 1.0f, 0.0f}, Vector3(0.5f, 1.0f, 0.0f).normalized(), 0.0f},
        {FlyDamageSideType::Back, {2.0f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, 180.0f},
    };
    Game::Presentation::RegisterTypes();
    for (const Case& c : cases) {
        SCOPED_TRACE(Runtime::EnumName(c.side));
        Halvo::Testing::TestWorld world;
        Testing::DamageFlyScene scene;
        ChangeHPInfo change;
        change.ReasonChange = ReasonChangeHP::Player;
        change.ChangeHP = 10.0f;
        change.SideType = c.side;
        scene.manager->ApplyChangeHP({1.0f, 2.0f, 0.0f}, c.dir, change);
        ASSERT_EQ(scene.Shown().size(), 1u);
        DamageFly* shown = scene.Shown().front();
        Game::Effects::DamageFly::DamageFlyGame* mover = shown->_gameDamageFly.Get();
        ASSERT_NE(mover, nullptr);
        EXPECT_EQ(mover->transform().position(), Vector3(1.0f, 2.0f, 0.0f));
        // The mover already stands at the hit, but its body has no speed to read until the physics
        // has run.
        world.Tick();
        ExpectDirection({mover->body()->velocity().x, mover->body()->velocity().y, 0.0f}, c.launched);
        // The scene sets the lowest and highest speed both to 50, so the random draw cannot change
        // the result, and neither can the length of the direction passed in.
        EXPECT_NEAR(mover->body()->velocity().magnitude(), 50.0f, 0.01f);

        Engine::Transform* side = shown->_sideEffect.Get();
        ASSERT_NE(side, nullptr);
        EXPECT_NE(side, &scene.sideParticles->transform()) << "the label's own copy";
        EXPECT_TRUE(side->sceneObject().activeInHierarchy());
        EXPECT_EQ(side->position(), Vector3(1.0f, 2.0f, 0.0f));
        EXPECT_NEAR(side->eulerAngles().z, c.turn, 1e-3f);
        EXPECT_TRUE(side->sceneObject().GetComponent<Engine::Render::ParticleSystem>()->isPlaying());
    }
}

TEST(DamageFlyManagerTest, DrawsTheTiltBeforeTheSpeed) {
    Game::Presentation::RegisterTypes();
    Halvo::Testing::TestWorld world;
    Testing::DamageFlyScene scene;
    Runtime::Random random(42);
    // The scene fixes tilt and speed; real ranges are needed here so that both draws matter.
    scene.manager->SetRandom(random);
    scene.manager->_deltaAngle = 15.0f;
    scene.manager->_minVelocity = 20.0f;
    scene.manager->_maxVelocity = 80.0f;
    scene.manager->ApplyMessage({}, {0.0f, 3.0f, 0.0f}, "Miss", ReasonChangeHP::Enemy);
    world.Tick();

    // A second generator with the same seed repeats the manager's draws. The angle has to be taken
    // first: with the order swapped, both values would come from the wrong place in the sequence.
    Runtime::Random same(42);
    const float angle = same.Range(-15.0f, 15.0f);
    const float speed = same.Range(20.0f, 80.0f);
    const float radians = angle * 3.14159265f / 180.0f;
    ASSERT_EQ(scene.Shown().size(), 1u);
    const Engine::Vector2 velocity = scene.Shown().front()->_gameDamageFly.Get()->body()->velocity();
    // Straight up turned counterclockwise by the angle is (-sin, cos). A tilt of 15 degrees at
    // speed 50, for example, gives about (-12.9, 48.3). The length 3 of the direction passed in
    // does not enter into it.
    EXPECT_NEAR(velocity.x, -std::sin(radians) * speed, 0.01f);
    EXPECT_NEAR(velocity.y, std::cos(radians) * speed, 0.01f);
}

TEST(DamageFlyManagerTest, ShowsOnlyEnemiesMessagesAsWrittenInTheMessageColours) {
    Game::Presentation::RegisterTypes();
    Halvo::Testing::TestWorld world;
    Testing::DamageFlyScene scene;
    for (ReasonChangeHP other : {ReasonChangeHP::Player, ReasonChangeHP::Trap, ReasonChangeHP::Unknown})
        scene.manager->ApplyMessage({}, {0.0f, 1.0f, 0.0f}, "Miss", other);
    EXPECT_EQ(scene.Copies(), 0u);

    // The tags and the {0} show that a message is not run through a number format. The zero
    // direction covers the case that has no length to normalize.
    scene.manager->ApplyMessage({-1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, "<b>Blocked</b> {0}", ReasonChangeHP::Enemy);
    ASSERT_EQ(scene.Shown().size(), 1u);
    DamageFly* shown = scene.Shown().front();
    EXPECT_EQ(shown->_text.Get()->text(), "<b>Blocked</b> {0}");
    ExpectColor(shown->_text.Get()->color(), scene.manager->_missTextColor, "text");
    ExpectColor(shown->_blur.Get()->color(), scene.manager->_missBlurColor, "blur");
    EXPECT_EQ(shown->transform().position(), Vector3(360.0f, 200.0f, 10.0f));
    EXPECT_FALSE(shown->_sideEffect.Get()->sceneObject().activeSelf()) << "messages have no side effect";
    world.Tick();
    EXPECT_EQ(shown->_gameDamageFly.Get()->body()->velocity(), Engine::Vector2::zero()) << "no direction, no launch";
}

TEST(DamageFlyManagerTest, WithoutALabelTemplateShowsNothing) {
    Game::Presentation::RegisterTypes();
    Halvo::Testing::TestWorld world;
    // Built by hand because the shared scene always gives the manager a template. Both entry
    // points must cope without one, and the search below includes inactive objects so that a
    // parked label would be found too.
    Engine::SceneObject* hud = Engine::SceneObject::Create("HUD");
    auto* manager = hud->AddComponent<DamageFlyManager>();
    ChangeHPInfo change;
    change.ReasonChange = ReasonChangeHP::Player;
    change.ChangeHP = 5.0f;
    manager->ApplyChangeHP({}, {1.0f, 0.0f, 0.0f}, change);
    manager->ApplyMessage({}, {1.0f, 0.0f, 0.0f}, "Miss", ReasonChangeHP::Enemy);
    EXPECT_TRUE(Engine::Object::FindObjectsOfType<DamageFly>(true).empty());
}

} // namespace
} // namespace UI::Effects
