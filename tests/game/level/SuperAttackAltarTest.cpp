/*
 * Drives a super attack altar from creation to use, with a double standing in for the mission
 * controller. The altar registers a set-up delegate with the host when it is created, and the test
 * runs that delegate through InitAltars as the mission start would. When the hero touches the
 * altar, the host receives the sword's position and a second delegate, which the test calls to
 * play the landing. The fixture has to register the sounds, the effect template and the host
 * before MakeAltar, since the altar looks for them.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "core/adapters/SoundModel.h"
#include "core/patterns/Services.h"
#include "core/patterns/ServicesInstaller.h"
#include "game/level/ISuperAttackAltarHost.h"
#include "game/level/SuperAttackAltar.h"
#include "platform/engine/Resources.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Level::Testing {
namespace {

using UI::Elements::OnMapObjectViewType;

// The mission controller as altars reach it: it binds itself in the scene's services and keeps every request.
class AltarHostDouble : public Halvo::Game::Patterns::ServicesInstaller, public ISuperAttackAltarHost {
public:
    // The delegate is stored and not run, so a test can look at the altar between its creation and
    // the mission start.
    void RegistrationAltar(Runtime::Delegate<void()> init) override { inits.push_back(std::move(init)); }
    bool IsUseAdditionalAltars() const override { return additionalAltars; }
    void UseSuperAttackAltar(Engine::Vector3 position, Runtime::Delegate<void()> effectAction) override {
        // The entry goes into the same log that a test's own listeners write to, which makes the
        // order of the two comparable.
        log.push_back("use");
        uses.push_back(position);
        // Kept for the test to call by hand; until then the super attack counts as still in
        // flight.
        landings.push_back(std::move(effectAction));
    }
    // The end of the mission start.
    void InitAltars() {
        for (const auto& init : inits)
            init();
    }

    bool additionalAltars = false;
    std::vector<std::string> log;
    std::vector<Runtime::Delegate<void()>> inits;
    std::vector<Engine::Vector3> uses;
    std::vector<Runtime::Delegate<void()>> landings;

protected:
    // The binding is made under the interface type, so whoever asks the services for
    // ISuperAttackAltarHost gets this component.
    void Install(Halvo::Game::Patterns::IServiceBinder& container) override {
        container.Bind<ISuperAttackAltarHost>(this);
    }
};

// The altar's trigger, the ruin hidden until used, the sword spawner above it and the destruction effect
// made from its template.
constexpr const char* AltarJson = R"({"objects": [{"name": "Altar", "id": 1,
    "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "SuperAttackAltar", "fields": {
      "_superAttackAltarType": %TYPE%, "_swordSpawner": {"ref": 40}, "_protoDestructEffect": {"asset": "Level/AltarBurst"},
      "_destructEffectParent": {"ref": 1}, "_baseRenderer": {"ref": 21}, "_ruinRenderer": {"ref": 31},
      "_explosionSoundModel": {"asset": "Sounds/AltarExplosion"},
      "_takeSuperAttackSoundModel": {"asset": "Sounds/AltarTake"}}}],
    "children": [
     {"name": "Base", "id": 20, "components": [{"type": "SpriteRenderer", "id": 21}]},
     {"name": "Ruin", "id": 30, "active": false, "components": [{"type": "SpriteRenderer", "id": 31}]},
     {"name": "Sword", "id": 40, "transform": {"localPosition": [0, 3]}}]}]})";

// Neither particle system plays on awake, so finding them playing later proves that the altar
// started them, the nested Sparks included.
constexpr const char* BurstJson = R"({"objects": [{"name": "AltarBurst",
    "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}],
    "children": [{"name": "Sparks", "components": [{"type": "ParticleSystem", "fields": {"main": {"playOnAwake": false}}}]}]}]})";

class SuperAttackAltarTest : public LevelObjectsScene {
protected:
    SuperAttackAltarTest() {
        // Each model is registered under the path that AltarJson refers to, for example
        // "Sounds/AltarTake", and carries the bare name that the tests compare with PlayedNames.
        for (const char* name : {"AltarExplosion", "AltarTake"}) {
            auto model = std::make_unique<Sound::SoundModel>();
            model->SetName(name);
            Engine::Resources::AddOverride(std::string("Sounds/") + name, std::move(model));
        }
        auto burst = Engine::Template::Read(BurstJson, "AltarBurst.prefab.json");
        EXPECT_TRUE(burst.Ok()) << burst.message();
        Engine::Resources::AddOverride("Level/AltarBurst", std::move(burst).value());
        sounds = Engine::SceneObject::Create("Sounds")->AddComponent<SoundManagerDouble>();
        Engine::SceneObject* services = Engine::SceneObject::Create("Services");
        // The object stays inactive while the host and the Services component are added, and is
        // switched on once the installer list is complete.
        services->SetActive(false);
        host = services->AddComponent<AltarHostDouble>();
        services->AddComponent<Halvo::Game::Patterns::Services>(
            std::vector<Halvo::Game::Patterns::ServicesInstaller*>{host});
        services->SetActive(true);
        // The hero starts at the origin as a solid collider, 10 units from where MakeAltar places
        // the altar, so nothing touches until Pass.
        hero = Box("Hero", {0.0f, 0.0f}, "Player", false);
        Kinematic(hero);
    }

    SuperAttackAltar* MakeAltar(SuperAttackAltarType type = SuperAttackAltarType::Common) {
        std::string json = AltarJson;
        // The 6 is the length of "%TYPE%". The enum goes into the JSON as its integer value, and
        // the placeholder occurs once, so one replacement is enough.
        json.replace(json.find("%TYPE%"), 6, std::to_string(static_cast<int>(type)));
        return Place(json, "Altar", {10.0f, 0.0f})->GetComponent<SuperAttackAltar>();
    }
    // The target must stay equal to the position used in MakeAltar, or the hero would miss the
    // altar.
    void Pass() { Visit(*hero, {10.0f, 0.0f}); }
    // The result of Find is used unchecked, so the name must be that of an existing child of the
    // altar.
    static Engine::SceneObject& Child(const SuperAttackAltar* altar, const char* name) {
        return altar->transform().Find(name)->sceneObject();
    }

    SoundManagerDouble* sounds = nullptr;
    AltarHostDouble* host = nullptr;
    Engine::SceneObject* hero = nullptr;
};

TEST_F(SuperAttackAltarTest, AnyColliderOfTheHeroUsesItOnceAndTheSuperAttackFliesFromTheSword) {
    SuperAttackAltar* altar = MakeAltar();
    ASSERT_EQ(host->inits.size(), 1u) << "registered when created";
    host->InitAltars();
    altar->destroyEvent().AddListener([this] { host->log.push_back("destroy event"); });
    Step();
    // The altar has no particle system of its own, so the two found are the root of the burst and
    // its Sparks child. The pointers are kept to check the same instances again after the use.
    const auto bursts = altar->sceneObject().GetComponentsInChildren<Engine::Render::ParticleSystem>(true);
    ASSERT_EQ(bursts.size(), 2u) << "the effect is made under its parent";
    for (const Engine::Render::ParticleSystem* burst : bursts)
        EXPECT_FALSE(burst->isPlaying()) << burst->name();
    EXPECT_EQ(altar->ShowTypeObject(), OnMapObjectViewType::SuperAttackAltar);
    EXPECT_EQ(altar->GetCullingRenderer(), Child(altar, "Base").GetComponent<Engine::Render::Renderer>());

    struct Case {
        const char* layer;
        bool trigger;
        std::size_t uses;
    };
    // The uses column is a running total, not a count per pass. An enemy leaves it at 0, the
    // hero's trigger raises it to 1, and the hero's solid collider finds the altar already used
    // and leaves it at 1.
    const Case cases[] = {{"Enemies", false, 0}, {"Player", true, 1}, {"Player", false, 1}};
    for (const Case& c : cases) {
        hero->SetLayer(Engine::Physics2D::LayerMask::NameToLayer(c.layer));
        hero->GetComponent<Engine::Physics2D::Collider2D>()->SetIsTrigger(c.trigger);
        Pass();
        EXPECT_EQ(host->uses.size(), c.uses) << c.layer << (c.trigger ? " trigger" : " solid");
    }
    ASSERT_TRUE(altar->used());
    // The altar stands at (10, 0) and the Sword child is 3 units above it, which gives (10, 3, 0).
    EXPECT_EQ(host->uses[0], (Engine::Vector3{10.0f, 3.0f, 0.0f}));
    EXPECT_EQ(altar->ShowTypeObject(), OnMapObjectViewType::Hide);
    EXPECT_FALSE(Child(altar, "Base").activeSelf());
    EXPECT_TRUE(Child(altar, "Ruin").activeSelf());
    // Listeners of the destroy event are told before the host is asked for the super attack;
    // swapping the two calls would fail here.
    EXPECT_EQ(host->log, (std::vector<std::string>{"destroy event", "use"}));
    for (const Engine::Render::ParticleSystem* burst : bursts)
        EXPECT_TRUE(burst->isPlaying()) << burst->name();
    EXPECT_EQ(sounds->PlayedNames(), std::vector<std::string>{"AltarExplosion"});

    // Runs the delegate that the altar handed over, as the mission controller would when the
    // attack lands. The take sound must not be heard before this.
    host->landings[0]();
    EXPECT_EQ(sounds->PlayedNames(), (std::vector<std::string>{"AltarExplosion", "AltarTake"}));
    // The sound comes from the altar's own position, not from the sword's at (10, 3, 0).
    EXPECT_EQ(sounds->played.back().position, (Engine::Vector3{10.0f, 0.0f, 0.0f})) << "heard at the altar";
}

TEST_F(SuperAttackAltarTest, AdditionalAltarsStayOnlyWhenTheMissionUsesThem) {
    struct Case {
        SuperAttackAltarType type;
        bool additionalAltars;
        bool active;
    };
    // A common altar stays even with the flag off, while an additional one depends on it.
    const Case cases[] = {{SuperAttackAltarType::Common, false, true},
                          {SuperAttackAltarType::Additional, false, false},
                          {SuperAttackAltarType::Additional, true, true}};
    for (const Case& c : cases) {
        // Altars from earlier rows are still in the scene. Dropping their delegates makes
        // InitAltars set up just the altar of this row.
        host->inits.clear();
        host->additionalAltars = c.additionalAltars;
        SuperAttackAltar* altar = MakeAltar(c.type);
        // The decision waits for the set-up delegate, so even an altar that is about to be
        // switched off is active at this point.
        EXPECT_TRUE(altar->sceneObject().activeSelf()) << "until the set-up";
        host->InitAltars();
        EXPECT_EQ(altar->sceneObject().activeSelf(), c.active)
            << static_cast<int>(c.type) << (c.additionalAltars ? " with" : " without") << " additional altars";
    }
}

TEST_F(SuperAttackAltarTest, WithoutAMissionControllerItStillBreaksButGivesNothing) {
    // Destroying the object removes both the host and the services before the altar exists, so its
    // lookup finds no host. The host pointer must not be used after this line.
    Engine::Object::DestroyImmediate(&host->sceneObject());
    SuperAttackAltar* altar = MakeAltar();
    Pass();
    EXPECT_TRUE(altar->used());
    EXPECT_TRUE(Child(altar, "Ruin").activeSelf());
    // The take sound belongs to the landing delegate, and without a host nobody calls it.
    EXPECT_EQ(sounds->PlayedNames(), std::vector<std::string>{"AltarExplosion"});
}

} // namespace
} // namespace Game::Level::Testing
