/*
 * Checks the life of a capture sphere: it fills while the hero stands in its trigger, drains when
 * he leaves or a living enemy is listed, and explodes once full to give its reward. The fixture
 * connects the callbacks of the sphere and its reward to lists, so tests read alerts and rewards
 * next to the state, the fill and the child objects. Enter and Leave each run one frame
 * themselves, which is why several waits are a frame shorter than the time they stand for. Enemies
 * do not walk in; the tests hand their colliders to AddEnemy and RemoveEnemy.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "core/adapters/SoundModel.h"
#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/units/HealthController.h"
#include "platform/animation/Animation.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace Game::Level::Testing {
namespace {

// A sphere as level templates build one: the trigger and the reward on the root, the animation with its three
// clips, the particle sphere whose colour tells the alert, the progress disc, the fill effect and the alert anchor.
constexpr const char* SphereJson = R"({"objects": [{"name": "Sphere", "id": 1,
    "components": [
     {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
     {"type": "Reward", "id": 2},
     {"type": "Animation", "id": 3, "fields": {"Clips": ["Idle", "Fill", "Explosion"]}},
     {"type": "RewardObject", "id": 4, "fields": {
       "_reward": {"ref": 2}, "_animation": {"ref": 3}, "_idle": "Idle", "_fill": "Fill", "_explosion": "Explosion",
       "_spheraEffect": {"ref": 10}, "_colorIdle": [1, 1, 1, 1], "_colorAlert": [1, 0, 0, 1],
       "_spheraProgress": {"ref": 21}, "_spheraFillEffect": {"ref": 30}, "_alertText": "Alert_EnemyNear",
       "_alertTarnsform": {"ref": 40}, "_cullingRenderer": {"ref": 21},
       "_idleSound": {"asset": "Sounds/SphereIdle"}, "_explosionSound": {"asset": "Sounds/SphereExplosion"},
       "_itemSpawnSound": {"asset": "Sounds/SphereItem"}}}],
    "children": [
     {"name": "Particles", "id": 10, "components": [{"type": "ParticleSystem"}, {"type": "ParticleSystemRenderer"}]},
     {"name": "Progress", "id": 20, "components": [{"type": "SpriteRenderer", "id": 21}]},
     {"name": "FillEffect", "id": 30, "active": false, "components": [{"type": "SpriteRenderer"}]},
     {"name": "AlertAnchor", "id": 40, "transform": {"localPosition": [0, 2]}}]}]})";

class RewardObjectTest : public LevelObjectsScene {
protected:
    RewardObjectTest() {
        // The template names its sounds by asset path, so the overrides are in place before it is
        // read. The names set here are the ones PlayedNames returns later.
        for (const char* name : {"SphereIdle", "SphereExplosion", "SphereItem"}) {
            auto model = std::make_unique<Sound::SoundModel>();
            model->SetName(name);
            Engine::Resources::AddOverride(std::string("Sounds/") + name, std::move(model));
        }
        // Created before the sphere, because the double makes itself the sound manager in its
        // constructor and the sphere will have asked for its idle loop by the end of this one.
        sounds = Engine::SceneObject::Create("Sounds")->AddComponent<SoundManagerDouble>();
        Engine::SceneObject* object = Place(SphereJson, "Sphere", {10.0f, 0.0f});
        sphere = object->GetComponent<RewardObject>();
        // One callback adds the alert and the other erases it by pointer, so an alert raised twice
        // without being withdrawn would show as two entries.
        sphere->Init([this](AlertInfo* info) { alerts.push_back(info); },
                     [this](AlertInfo* info) { std::erase(alerts, info); });
        sphere->reward()->Init(RewardType::Gold, 7, [this](RewardType type, std::int32_t amount, Engine::Vector3 at) {
            taken.emplace_back(type, amount, at);
        });
        hero = Box("Hero", {0.0f, 0.0f}, "Player", false);
        Kinematic(hero);
        Step();
    }

    // Puts the hero on the sphere's centre. The frame run here already counts as 0.02 s of
    // filling.
    void Enter() {
        hero->transform().SetPosition(Engine::Vector2{10.0f, 0.0f});
        Step();
    }
    void Leave() {
        hero->transform().SetPosition(Engine::Vector2{0.0f, 0.0f});
        Step();
    }
    // An enemy in the detection zone; the zone's events call AddEnemy with its collider.
    Units::HealthController* Enemy(const std::string& name, float health = 10.0f) {
        // At x = 30 the enemy is well away from the sphere's trigger, so only an AddEnemy call
        // brings it into play. A health of 0 makes one that is dead from the start.
        Engine::SceneObject* enemy = Box(name, {30.0f, 0.0f}, "Enemies", false);
        auto* controller = enemy->AddComponent<Units::HealthController>();
        controller->SetHealthPoints(health);
        return controller;
    }
    static const Engine::Physics2D::Collider2D& ColliderOf(const Units::HealthController* enemy) {
        return *enemy->GetComponent<Engine::Physics2D::Collider2D>();
    }
    Engine::Animation::Animation& animation() const { return *sphere->GetComponent<Engine::Animation::Animation>(); }
    // The name must be that of a child in the template, since the result of Find is used at once;
    // hidden children are looked up this way too.
    Engine::SceneObject& Child(const char* name) const { return sphere->transform().Find(name)->sceneObject(); }

    SoundManagerDouble* sounds = nullptr;
    RewardObject* sphere = nullptr;
    Engine::SceneObject* hero = nullptr;
    std::vector<AlertInfo*> alerts;
    std::vector<std::tuple<RewardType, std::int32_t, Engine::Vector3>> taken;
};

TEST_F(RewardObjectTest, ItFillsInFiveSecondsThenExplodesAndGivesItsRewardHalfASecondLater) {
    EXPECT_EQ(sounds->PlayedNames(), std::vector<std::string>{"SphereIdle"});
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_TRUE(sounds->played[0].looped) << "the idle sound loops from the start";
    // An empty sphere shows as a progress disc scaled to nothing.
    EXPECT_EQ(Child("Progress").transform().localScale(), Engine::Vector3::zero());

    Enter();
    EXPECT_EQ(sphere->state(), RewardObjectState::Filling);
    EXPECT_TRUE(Child("FillEffect").activeSelf());
    EXPECT_EQ(animation().playingClip(), "Fill");
    StepSeconds(4.8);
    EXPECT_EQ(sphere->state(), RewardObjectState::Filling);
    // Enter's frame and the 4.8 s make 4.82 s of the five, and 4.82 / 5 = 0.964 lies within the
    // 0.01 allowed around 0.97.
    EXPECT_NEAR(sphere->fillT(), 0.97f, 0.01f);
    // The disc's scale is proportional to the fill and would be 1.7 at a full sphere.
    EXPECT_NEAR(Child("Progress").transform().localScale().x, 1.7f * sphere->fillT(), 1e-4f);

    // Takes the filling time to 5.02 s, one frame past the five seconds, so the explosion falls
    // within this stretch.
    StepSeconds(0.2);
    ASSERT_EQ(sphere->state(), RewardObjectState::Destroy);
    EXPECT_TRUE(sphere->IsDestroyed());
    EXPECT_EQ(animation().playingClip(), "Explosion");
    EXPECT_FALSE(Child("Particles").activeSelf()) << "the sphere is hidden";
    EXPECT_FALSE(Child("FillEffect").activeSelf());
    EXPECT_EQ(sounds->PlayedNames(), (std::vector<std::string>{"SphereIdle", "SphereExplosion"}));
    EXPECT_TRUE(taken.empty());

    // The two waits enclose the half second: after about 0.4 s nothing may have been given, and
    // after about 0.6 s it must have been.
    StepSeconds(0.4);
    EXPECT_TRUE(taken.empty()) << "the reward comes 0.5 s after the explosion";
    StepSeconds(0.2);
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0], std::make_tuple(RewardType::Gold, 7, Engine::Vector3{10.0f, 0.0f, 0.0f}));
    EXPECT_EQ(sounds->PlayedNames(), (std::vector<std::string>{"SphereIdle", "SphereExplosion", "SphereItem"}));
    EXPECT_EQ(sounds->released.size(), 1u) << "the idle loop is given back";
    EXPECT_EQ(Child("Progress").GetComponent<Engine::Render::SpriteRenderer>()->color().a, 0.0f)
        << "the disc has faded";

    // Once exploded, the sphere must not turn to draining when the hero goes, nor give its reward
    // again in the 2 s that follow.
    Leave();
    StepSeconds(2.0);
    EXPECT_EQ(sphere->state(), RewardObjectState::Destroy) << "final";
    EXPECT_EQ(taken.size(), 1u);
    Engine::Object::DestroyImmediate(&sphere->sceneObject());
    EXPECT_EQ(sounds->released.size(), 1u) << "released once";
}

TEST_F(RewardObjectTest, LeftAtSixTenthsItDrainsInSixTenthsOfASecond) {
    Enter();
    // With Enter's frame this is 3 s of filling, and 3 / 5 = 0.6.
    StepSeconds(3.0 - kStep);
    ASSERT_NEAR(sphere->fillT(), 0.6f, 1e-3f);
    Leave();
    EXPECT_EQ(sphere->state(), RewardObjectState::Clearing);
    EXPECT_FALSE(Child("FillEffect").activeSelf());
    EXPECT_EQ(animation().playingClip(), "Idle");

    struct Case {
        double after;
        float fill;
    };
    // Draining takes one whole fill a second, five times as fast as filling: 0.6 is down to 0.4
    // after 0.2 s. The rows at 0.58 and 0.62 stand on either side of empty, and the last shows
    // that the fill stays at 0 instead of going below it.
    const Case cases[] = {{0.2, 0.4f}, {0.4, 0.2f}, {0.58, 0.02f}, {0.62, 0.0f}, {1.0, 0.0f}};
    double stepped = kStep; // the frame of leaving drained already
    for (const Case& c : cases) {
        // The table counts from the moment of leaving, so each row steps only what is still
        // missing: 0.2 - 0.02 = 0.18 s for the first, 0.4 - 0.2 = 0.2 s for the second.
        StepSeconds(c.after - stepped);
        stepped = c.after;
        EXPECT_NEAR(sphere->fillT(), c.fill, 2e-3f) << c.after << " s after leaving";
        EXPECT_NEAR(Child("Progress").transform().localScale().x, 1.7f * c.fill, 5e-3f);
    }
    // Clearing is also the state of rest: it remains after the fill has reached 0.
    EXPECT_EQ(sphere->state(), RewardObjectState::Clearing);
    EXPECT_TRUE(taken.empty());
}

TEST_F(RewardObjectTest, ALivingEnemyNearDrainsTheFillAndHoldsTheAlertUntilItDiesOrLeaves) {
    auto* particles = Child("Particles").GetComponent<Engine::Render::ParticleSystem>();
    Units::HealthController* first = Enemy("Wolf");
    Units::HealthController* second = Enemy("Bandit");
    Enter();
    // Two seconds with Enter's frame, so the beats below begin at 2 / 5 = 0.4.
    StepSeconds(2.0 - kStep);
    ASSERT_NEAR(sphere->fillT(), 0.4f, 1e-3f);

    // Each beat: what happens, for how long, then the state, the fill and the alerts shown.
    struct Beat {
        const char* what;
        std::function<void()> act;
        double seconds;
        RewardObjectState state;
        float fill;
        // Stays at 1 with two enemies listed: the sphere raises one alert for itself, not one for
        // each enemy.
        std::size_t alerts;
    };
    // The rows build on each other and must keep their order. The fill falls from 0.4 to 0.2, to
    // 0.1 and then to 0. With no living enemy left it gains 0.5 / 5 = 0.1, and 0.04 s of the next
    // alert take it to 0.06.
    const Beat beats[] = {
        {"a wolf comes near", [&] { sphere->AddEnemy(ColliderOf(first)); }, 0.2, RewardObjectState::Alert, 0.2f, 1},
        {"a bandit too", [&] { sphere->AddEnemy(ColliderOf(second)); }, 0.1, RewardObjectState::Alert, 0.1f, 1},
        {"the wolf dies", [&] { first->Kill(); }, 0.3, RewardObjectState::Alert, 0.0f, 1},
        {"the bandit leaves", [&] { sphere->RemoveEnemy(ColliderOf(second)); }, 0.5, RewardObjectState::Filling, 0.1f,
         0},
        {"it comes back", [&] { sphere->AddEnemy(ColliderOf(second)); }, 0.04, RewardObjectState::Alert, 0.06f, 1},
        {"the hero leaves while it stays", [&] { Leave(); }, 0.1, RewardObjectState::Alert, 0.0f, 1},
        {"the bandit dies too", [&] { second->Kill(); }, 0.1, RewardObjectState::Clearing, 0.0f, 0},
    };
    // A killed enemy needs no RemoveEnemy call to stop counting, and the alert holds whether or
    // not the hero is inside. When the last enemy is gone, his presence decides what follows:
    // Filling after the fourth beat, Clearing after the last.
    for (const Beat& beat : beats) {
        beat.act();
        StepSeconds(beat.seconds);
        EXPECT_EQ(sphere->state(), beat.state) << beat.what;
        EXPECT_NEAR(sphere->fillT(), beat.fill, 1e-3f) << beat.what;
        EXPECT_EQ(alerts.size(), beat.alerts) << beat.what;
        if (beat.alerts == 1) {
            EXPECT_EQ(alerts[0], sphere) << beat.what;
        }
        // Red is the template's alert colour and white its idle one, so the particles must turn
        // with the state, and back again when the alert ends.
        const Engine::Color expected = beat.state == RewardObjectState::Alert ? Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}
                                                                              : Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
        EXPECT_EQ(particles->main().startColor.Evaluate(0.0f, 0.0f), expected) << beat.what;
    }
}

TEST_F(RewardObjectTest, ADeadEnemyStillListedRaisesNoAlert) {
    Units::HealthController* dead = Enemy("Dead", 0.0f);
    sphere->AddEnemy(ColliderOf(dead));
    Enter();
    // One second with Enter's frame gives 1 / 5 = 0.2, the full rate, so the dead enemy neither
    // halts nor drains the filling.
    StepSeconds(1.0 - kStep);
    EXPECT_EQ(sphere->state(), RewardObjectState::Filling);
    EXPECT_NEAR(sphere->fillT(), 0.2f, 1e-3f);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(RewardObjectTest, OnlySolidCollidersOfTheHeroFillItAndTheZoneIgnoresTheHero) {
    struct Case {
        const char* layer;
        bool trigger;
        bool fills;
    };
    // The first row satisfies both conditions; the others each break one, first solidity, then the
    // layer.
    for (const Case& c : {Case{"Player", false, true}, Case{"Player", true, false}, Case{"Enemies", false, false}}) {
        hero->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(c.layer));
        hero->GetComponent<Engine::Physics2D::Collider2D>()->SetIsTrigger(c.trigger);
        Enter();
        EXPECT_EQ(sphere->PlayerInTrigger(), c.fills) << c.layer << (c.trigger ? " trigger" : " solid");
        StepSeconds(0.5);
        // A refused visitor leaves the sphere in Clearing even after half a second inside.
        EXPECT_EQ(sphere->state(), c.fills ? RewardObjectState::Filling : RewardObjectState::Clearing) << c.layer;
        Leave();
        // The accepted visit fills about 0.1, which a second of draining clears, so no row hands
        // its fill on to the next.
        StepSeconds(1.0);
    }

    // The hero's own collider and a collider without health never count as enemies.
    hero->SetLayer(Engine::Physics2D::LayerMask::NameToLayer("Player"));
    // With health added, lack of it can no longer be why the hero is ignored; the rock then covers
    // a collider that has none.
    hero->AddComponent<Units::HealthController>();
    sphere->AddEnemy(*hero->GetComponent<Engine::Physics2D::Collider2D>());
    sphere->AddEnemy(*Box("Rock", {30.0f, 0.0f}, "Default", false)->GetComponent<Engine::Physics2D::Collider2D>());
    StepSeconds(0.2);
    EXPECT_EQ(sphere->state(), RewardObjectState::Clearing);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(RewardObjectTest, TheAlertFollowsItsAnchorAndCullingSwitchesItsOwnRenderers) {
    // The sphere stands at (10, 0) and its anchor 2 units above, which gives (10, 2).
    EXPECT_EQ(sphere->GetAlertPosition(), (Engine::Vector3{10.0f, 2.0f, 0.0f}));
    EXPECT_EQ(sphere->GetAlertText(), "Alert_EnemyNear");
    EXPECT_EQ(sphere->GetAlertColor(), (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(sphere->GetCullingRenderer(), Child("Progress").GetComponent<Engine::Render::Renderer>());

    // Passing true takes in inactive objects, without which the fill effect, hidden at the start,
    // would be missing from the count.
    const auto renderers = sphere->sceneObject().GetComponentsInChildren<Engine::Render::Renderer>(true);
    ASSERT_EQ(renderers.size(), 3u) << "the particles, the disc and the hidden fill effect";
    // Switching off comes first, so that the second pass has to turn each renderer on again.
    for (const bool visible : {false, true}) {
        sphere->OnEnableChanged(visible);
        for (const Engine::Render::Renderer* renderer : renderers)
            EXPECT_EQ(renderer->enabled(), visible) << renderer->name();
    }
}

} // namespace
} // namespace Game::Level::Testing
