/*
 * Breaks props built from JSON templates and checks what follows, both at the moment of the hit
 * and over the next seconds. Make places a prop and hooks its two actions to the shared `calls`
 * log, Hit sends damage through the prop's health component, and Child reads the state of the
 * prop's parts. The break itself is checked right after Hit with no step between, so it has to
 * happen inside that call. The ruin, the flying pieces and their fade come later and need stepped
 * time.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/Destructible.h"
#include "game/units/ChangeHPInfo.h"
#include "game/units/HealthController.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "ui/metagame/IAudioSourceWrapper.h"

#include <string>
#include <vector>

namespace Game::Destructibles::Testing {
namespace {

using Game::Level::Testing::LevelObjectsScene;
using UI::Elements::OnMapObjectViewType;
using Units::FlyDamageSideType;

// The crate's break sound, counting its plays.
class BreakSoundDouble : public Engine::Component, public UI::Metagame::Windows::MainWindow::IAudioSourceWrapper {
public:
    // No field in CrateJson points the prop at this component, yet a break must play it once.
    void Play() override { ++plays; }
    int plays = 0;
    HALVO_FIELDS(BreakSoundDouble)
};

// A crate as level templates build one: the prop and its solid collider on the base, a hidden ruin, two hidden
// pieces with bodies that gravity leaves alone, the break effect made from its template and the break sound.
constexpr const char* CrateJson = R"({"objects": [{"name": "Crate", "id": 1,
    "components": [
     {"type": "HealthController", "id": 2},
     {"type": "BreakSoundDouble"},
     {"type": "Destructible", "fields": {"_baseRenderer": {"ref": 11}, "_ruinRenderer": {"ref": 21},
      "_parts": [{"ref": 31}, {"ref": 41}], "_healthController": {"ref": 2}, "_minimapTransform": {"ref": 50},
      "_protoDestructEffect": {"asset": "Level/CrateBurst"}, "_destructEffectParent": {"ref": 1}}}],
    "children": [
     {"name": "Base", "id": 10, "components": [{"type": "SpriteRenderer", "id": 11}, {"type": "BoxCollider2D"}]},
     {"name": "Ruin", "id": 20, "active": false, "components": [{"type": "SpriteRenderer", "id": 21}]},
     {"name": "Piece1", "id": 30, "active": false, "components": [{"type": "SpriteRenderer", "id": 31},
      {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}]},
     {"name": "Piece2", "id": 40, "active": false, "components": [{"type": "SpriteRenderer", "id": 41},
      {"type": "Rigidbody2D", "fields": {"gravityScale": 0}}]},
     {"name": "MapAnchor", "id": 50, "transform": {"localPosition": [0, 1]}}]}]})";

// With playOnAwake off, the effect is idle until the prop starts it, so isPlaying tells a break
// from a mere spawn.
constexpr const char* BurstJson = R"({"objects": [{"name": "CrateBurst",
    "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]})";

// The bare minimum: a health component and the prop.
constexpr const char* BareJson = R"({"objects": [{"name": "Barrel",
    "components": [{"type": "HealthController", "id": 2}, {"type": "Destructible", "fields": {
      "_baseRenderer": {"ref": 11}, "_healthController": {"ref": 2}}}],
    "children": [{"name": "Base", "components": [{"type": "SpriteRenderer", "id": 11}]}]}]})";

class DestructibleTest : public LevelObjectsScene {
protected:
    DestructibleTest() {
        // CrateJson names this test double as a component type, so it has to be registered before
        // a crate is read.
        Engine::ComponentRegistry::Register<BreakSoundDouble>("BreakSoundDouble");
        auto burst = Engine::Template::Read(BurstJson, "CrateBurst.prefab.json");
        EXPECT_TRUE(burst.Ok()) << burst.message();
        // The key equals the asset path in _protoDestructEffect, so the crate's effect resolves to
        // this template. It has to be in place before Make, and the template's ownership moves out
        // of the read result.
        Engine::Resources::AddOverride("Level/CrateBurst", std::move(burst).value());
    }

    Destructible* Make(const char* json = CrateJson) {
        Destructible* made = Place(json, "Crate", {4.0f, 0.0f})->GetComponent<Destructible>();
        // Both actions write to one log, which shows their order as well as their number. Props
        // made in the same test share it, so a test with two props clears it in between.
        made->SetSendRewardAction([this] { calls.push_back("send reward"); });
        made->AddDestroyAction([this] { calls.push_back("destroy"); });
        return made;
    }
    static void Hit(Destructible& prop, float damage, FlyDamageSideType side = FlyDamageSideType::Back) {
        // The templates set no health, and the tests rely on a full health of 1: damage 1 breaks a
        // prop and 0.5 leaves half. `side` is where the hit comes from and decides which way the
        // pieces fly.
        Units::ChangeHPInfo hit(nullptr, Units::ReasonChangeHP::Unknown, Units::TypeChangeHP::Decrease, damage, 1.0f,
                                side);
        prop.healthController()->ReciveChangerHP(hit, nullptr);
    }
    static Engine::SceneObject& Child(const Destructible* prop, const char* name) {
        // Works for hidden children too, which the tests need to look at the ruin and the pieces
        // before they appear.
        return prop->transform().Find(name)->sceneObject();
    }

    std::vector<std::string> calls;
};

TEST_F(DestructibleTest, ItBreaksAtOnceThenThrowsFadesAndRemovesItsPiecesInStepsOfFourTenths) {
    Destructible* crate = Make();
    Step();
    EXPECT_EQ(crate->ShowTypeObject(), OnMapObjectViewType::Destructible);
    EXPECT_EQ(crate->GetTransform(), &Child(crate, "MapAnchor").transform());
    EXPECT_EQ(crate->GetCullingRenderer(), Child(crate, "Base").GetComponent<Engine::Render::Renderer>());
    // The effect is created from its template under the crate rather than listed in the JSON, so
    // it is searched for; `true` includes inactive objects.
    auto* burst = crate->sceneObject().GetComponentInChildren<Engine::Render::ParticleSystem>(true);
    ASSERT_NE(burst, nullptr);
    EXPECT_FALSE(burst->isPlaying());

    Hit(*crate, 1.0f);
    // The reward action comes before the destroy action, and both run within the hit.
    EXPECT_EQ(calls, (std::vector<std::string>{"send reward", "destroy"}));
    EXPECT_EQ(crate->ShowTypeObject(), OnMapObjectViewType::Hide);
    EXPECT_FALSE(Child(crate, "Base").activeSelf());
    EXPECT_FALSE(Child(crate, "Base").GetComponent<Engine::Physics2D::Collider2D>()->enabled());
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(crate->GetComponent<BreakSoundDouble>()->plays, 1);

    // What shows at each moment after the break: the ruin, the pieces, their alpha, the prop still enabled. Each of
    // the three waits ends on the first frame past it, so a moment lies a few frames clear of its edge.
    struct Moment {
        double at;
        bool ruin;
        bool pieces;
        bool fading;
        bool enabled;
    };
    // The waits of 0.4 s end at 0.4, 0.8 and 1.2 s. The rows at 0.38 and 0.44 bracket the
    // appearance of the ruin and the pieces, 0.78 and 0.88 the start of the fade, 1.18 and 1.28
    // the end, when the pieces go off and the component disables itself. The ruin stays, and the
    // pieces keep their lowered alpha.
    const Moment moments[] = {
        {0.38, false, false, false, true}, {0.44, true, true, false, true}, {0.78, true, true, false, true},
        {0.88, true, true, true, true},    {1.18, true, true, true, true},  {1.28, true, false, true, false},
    };
    double stepped = 0.0;
    for (const Moment& m : moments) {
        StepSeconds(m.at - stepped);
        stepped = m.at;
        EXPECT_EQ(Child(crate, "Ruin").activeSelf(), m.ruin) << m.at;
        for (const char* name : {"Piece1", "Piece2"}) {
            Engine::SceneObject& piece = Child(crate, name);
            EXPECT_EQ(piece.activeSelf(), m.pieces) << name << " at " << m.at;
            const float alpha = piece.GetComponent<Engine::Render::SpriteRenderer>()->color().a;
            EXPECT_EQ(alpha < 1.0f, m.fading) << name << " at " << m.at;
            // The enlarged scale is checked from the moment the ruin and the pieces show; before
            // that nothing is claimed about it.
            if (m.ruin) {
                EXPECT_EQ(piece.transform().localScale(), (Engine::Vector3{1.2f, 1.2f, 1.2f})) << name;
            }
        }
        EXPECT_EQ(crate->enabled(), m.enabled) << m.at;
    }
    EXPECT_EQ(calls.size(), 2u) << "the actions ran once";
}

TEST_F(DestructibleTest, ThePiecesFlyUpAndAwayFromTheSideOfTheLastHit) {
    // Equal side and up impulses: the pieces leave at 45 degrees (the physics caps their speed, not their course).
    struct Case {
        FlyDamageSideType side;
        float sign;
    };
    // A hit from the left throws the pieces to +x, one from the right to -x, and one from the back
    // goes the same way as from the right. Each case breaks a new crate, since a prop breaks once.
    for (const Case& c : {Case{FlyDamageSideType::Left, 1.0f}, Case{FlyDamageSideType::Right, -1.0f},
                          Case{FlyDamageSideType::Back, -1.0f}}) {
        Destructible* crate = Make();
        Step();
        Hit(*crate, 5.0f, c.side);
        StepSeconds(0.46); // the bodies take their impulse at the physics step after they appear
        for (const char* name : {"Piece1", "Piece2"}) {
            const Engine::Vector2 velocity =
                Child(crate, name).GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity();
            EXPECT_GT(velocity.y, 10.0f) << name << " hit from " << Runtime::EnumName(c.side);
            // With gravityScale 0 in the template nothing bends the course, so x equals y in size
            // and `sign` gives its direction: for Right, x must be -y.
            EXPECT_NEAR(velocity.x, c.sign * velocity.y, 1e-3f) << name << " hit from " << Runtime::EnumName(c.side);
        }
    }
}

TEST_F(DestructibleTest, ItBreaksOnlyWhenNoHealthIsLeftAndOnlyOnce) {
    Destructible* crate = Make();
    Step();
    Hit(*crate, 0.5f);
    EXPECT_TRUE(calls.empty()) << "half its health left";
    EXPECT_TRUE(Child(crate, "Base").activeSelf());
    // 0.5 + 0.5 uses up the health of 1 and breaks the crate. The hit of 3 after it reaches a
    // broken prop and must add neither a call nor a sound.
    Hit(*crate, 0.5f);
    Hit(*crate, 3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"send reward", "destroy"})) << "a second lethal hit breaks nothing more";
    EXPECT_EQ(crate->GetComponent<BreakSoundDouble>()->plays, 1);

    Destructible* replaced = Make();
    // Make has already set both actions. The new reward action must take the place of the old one,
    // and the empty destroy action must remove the old one and be skipped at the break, so a
    // single entry is logged.
    replaced->SetSendRewardAction([this] { calls.push_back("token"); });
    replaced->AddDestroyAction({});
    calls.clear();
    Step();
    Hit(*replaced, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"token"}) << "each setter replaces its action";
}

TEST_F(DestructibleTest, APropWithoutEffectSoundOrPiecesStillBreaks) {
    Destructible* barrel = Make(BareJson);
    Step();
    // BareJson gives no map anchor, so the prop falls back to its own transform.
    EXPECT_EQ(barrel->GetTransform(), &barrel->transform());
    Hit(*barrel, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"send reward", "destroy"}));
    EXPECT_EQ(barrel->ShowTypeObject(), OnMapObjectViewType::Hide);
    // Past the three waits, 3 x 0.4 = 1.2 s: the sequence runs to its end even with no ruin and no
    // pieces to show.
    StepSeconds(1.3);
    EXPECT_FALSE(barrel->enabled());
}

} // namespace
} // namespace Game::Destructibles::Testing
