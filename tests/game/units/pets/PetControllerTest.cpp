#include "game/units/pets/PetController.h"
#include "data/tables/EnemyHelperData.h"
#include "game/projectiles/Projectile.h"
#include "game/shared/GameModifiers.h"
#include "game/units/HealthController.h"
#include "game/units/enemies/IOwnerInfo.h"
#include "game/units/pets/Registration.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace Game::Units::Pets {
namespace {

// The enemy the pet belongs to, as the test sets it.
class OwnerDouble : public Engine::Component, public IOwnerInfo {
public:
    Engine::Vector3 GetTargetPosition() const override { return point; }
    bool IsDead() const override { return dead; }
    bool IsFliped() const override { return flipped; }
    Units::TargetType GetTargetType() const override { return targetType; }

    Engine::Vector3 point;
    bool dead = false;
    bool flipped = false;
    Units::TargetType targetType = Units::TargetType::Default;
};

// A pet that sees 10 units and shoots from half a unit up; its shot template flies at 10 units a second.
constexpr const char* PetJson = R"({"objects": [{"name": "EnemyHelper_Test", "components": [
    {"type": "SkeletonAnimation"},
    {"type": "PetController", "fields": {"_radiusVisible": 10, "_projectile": {"ref": 3},
                                         "_projectileSpawnPoint": {"ref": 2}, "_targetTagName": "Player",
                                         "_flyAwayType": FLY_AWAY}}],
  "children": [
    {"name": "Muzzle", "id": 2, "transform": {"localPosition": [0, 0.5]}},
    {"name": "Shot", "active": false, "components": [
      {"type": "Rigidbody2D", "fields": {"bodyType": 1}},
      {"type": "BoxCollider2D", "fields": {"isTrigger": true}},
      {"type": "Projectile", "id": 3, "fields": {"_speed": 10,
        "_damageInfo": {"ReasonChange": 3, "UseRandom": true, "MinChangeHP": 1, "MaxChangeHP": 2}}}]}]}]})";

struct Shot {
    double time;
    Projectiles::Projectile* projectile;
};

class PetWorld {
public:
    explicit PetWorld(FlyAwayType flyAwayType = FlyAwayType::Up) {
        RegisterTypes();
        Engine::ComponentRegistry::Register<OwnerDouble>("Test.OwnerDouble");
        std::string json = PetJson;
        json.replace(json.find("FLY_AWAY"), 8, std::to_string(static_cast<int>(flyAwayType)));
        auto read = Engine::Template::Read(json, "EnemyHelper_Test.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        petTemplate = std::move(read.value());
        owner = Engine::SceneObject::Create("Owner")->AddComponent<OwnerDouble>();
        Engine::SceneObject* heroObject = Engine::SceneObject::Create("Hero");
        heroObject->SetTag("Player");
        hero = heroObject->AddComponent<HealthController>();
        hero->SetHealthPoints(100.0f);
        row.SetPrefabID("EnemyHelper_Test");
        row.SetDamage(6.0f);
        row.SetAttackRate(0.5f);
        MakePet(*petTemplate);
    }

    // A pet of the template, with the owner, the row and a source of shots that records each.
    void MakePet(const Engine::Template& from) {
        pet = Engine::Object::Instantiate(&from)->GetComponent<PetController>();
        ASSERT_NE(pet, nullptr);
        pet->Init(
            [this](Projectiles::Projectile& proto) {
                Engine::SceneObject* copy = Engine::Object::Instantiate(&proto.sceneObject());
                copy->SetActive(true);
                auto* projectile = copy->GetComponent<Projectiles::Projectile>();
                shots.push_back({Engine::Time::time(), projectile});
                return projectile;
            },
            *owner, &row);
    }

    // Seconds from `since` to each shot, to a tenth.
    std::vector<double> ShotTimes(double since = 0.0) const {
        std::vector<double> times;
        for (const Shot& shot : shots)
            times.push_back(std::round((shot.time - since) * 10.0) / 10.0);
        return times;
    }
    // Frames of a quarter second: exact in binary, so the shot times land on whole frames.
    void Seconds(double seconds) { world.Tick(0.25, static_cast<int>(seconds / 0.25 + 0.5)); }

    Halvo::Testing::TestWorld world;
    std::unique_ptr<Engine::Template> petTemplate;
    Metagame::MetagameTablesData::EnemyHelperData row;
    OwnerDouble* owner = nullptr;
    HealthController* hero = nullptr;
    PetController* pet = nullptr;
    std::vector<Shot> shots;
};

struct ShootingCase {
    const char* name;
    float heroX;
    bool ownerFacesRight;
    Units::TargetType targetType;
    std::vector<double> shotTimes;
};

// The pet hovers at the origin; the hero stands level with it. The first shot comes 3 s after the hero is in
// front and in range, then one every 2 s (half a shot a second).
TEST(PetControllerTest, ShootsOnlyAtAHeroInFrontWhileTheOwnerIsNotAtPeace) {
    const std::vector<double> shooting = {3.0, 5.0, 7.0};
    const std::vector<ShootingCase> cases = {
        {"in front", -5.0f, false, Units::TargetType::Default, shooting},
        {"in front, facing right", 5.0f, true, Units::TargetType::Default, shooting},
        {"behind, close", 2.0f, false, Units::TargetType::Default, {}},
        {"behind, facing right", -2.0f, true, Units::TargetType::Default, {}},
        {"in front, out of range", -10.5f, false, Units::TargetType::Default, {}},
        {"owner at peace", -5.0f, false, Units::TargetType::Peace, {}},
        {"owner in fear", -5.0f, false, Units::TargetType::Fear, shooting},
        {"owner turned to stone", -5.0f, false, Units::TargetType::Stone, shooting},
    };
    for (const ShootingCase& c : cases) {
        SCOPED_TRACE(c.name);
        PetWorld world;
        world.owner->flipped = c.ownerFacesRight;
        world.owner->targetType = c.targetType;
        // A frame to turn the way its owner faces, with the hero far away.
        world.hero->transform().SetPosition({50.0f, 0.0f, 0.0f});
        world.Seconds(0.25);
        const double since = Engine::Time::time();
        world.hero->transform().SetPosition({c.heroX, 0.0f, 0.0f});
        world.Seconds(8.0);
        EXPECT_EQ(world.ShotTimes(since), c.shotTimes);
    }
}

TEST(PetControllerTest, AShotCarriesTheRowsDamageTimesTheMissionsAndAimsAboveTheHero) {
    PetWorld world;
    Game::GameModifiers modifiers;
    modifiers.TotalEnemyDamageModifier = 1.5f;
    modifiers.EnemyWithPetDamageModifier = 2.0f;
    world.pet->SetModifierData(modifiers);
    world.hero->transform().SetPosition({-6.0f, -0.5f, 0.0f});
    world.Seconds(3.0);
    ASSERT_EQ(world.shots.size(), 1u);
    const Projectiles::Projectile& shot = *world.shots.front().projectile;
    ASSERT_NE(shot.GetDamageInfo(), nullptr);
    EXPECT_FALSE(shot.GetDamageInfo()->UseRandom);
    EXPECT_FLOAT_EQ(shot.GetDamageInfo()->ChangeHP, 18.0f);
    // From the muzzle (0, 0.5) toward (-6, 5.5): along (-6, 5), at the shot's speed.
    const Engine::Vector2 velocity = shot.GetComponent<Engine::Physics2D::Rigidbody2D>()->velocity();
    const float length = std::sqrt(61.0f);
    EXPECT_NEAR(velocity.x, -6.0f / length * 10.0f, 1e-3f);
    EXPECT_NEAR(velocity.y, 5.0f / length * 10.0f, 1e-3f);
    // The template keeps its own record.
    const auto* proto = world.pet->GetComponentInChildren<Projectiles::Projectile>(true);
    ASSERT_NE(proto, nullptr);
    EXPECT_TRUE(proto->GetDamageInfo()->UseRandom);
}

TEST(PetControllerTest, LeavingTheAttackRestartsTheFirstShotWait) {
    PetWorld world;
    world.hero->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    world.Seconds(4.0);
    world.hero->transform().SetPosition({5.0f, 0.0f, 0.0f});
    world.Seconds(1.0);
    world.hero->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    world.Seconds(4.0);
    EXPECT_EQ(world.ShotTimes(), (std::vector<double>{3.0, 8.0}));
}

TEST(PetControllerTest, ADeadHeroIsNotShotAt) {
    PetWorld world;
    world.hero->transform().SetPosition({-5.0f, 0.0f, 0.0f});
    world.hero->Kill();
    world.Seconds(4.0);
    EXPECT_TRUE(world.shots.empty());
}

TEST(PetControllerTest, FollowsTheOwnerSpeedingUpFromRestEachTimeItSetsOff) {
    PetWorld world;
    world.hero->transform().SetPosition({50.0f, 0.0f, 0.0f});
    world.owner->point = {3.0f, 0.0f, 0.0f};
    // 4000 units/s² for a frame: 80 units/s, 1.6 units; then 160 units/s, the rest of the way.
    world.world.Tick(0.02);
    EXPECT_NEAR(world.pet->transform().position().x, 1.6f, 1e-4f);
    world.world.Tick(0.02);
    EXPECT_NEAR(world.pet->transform().position().x, 3.0f, 1e-4f);
    world.world.Tick(0.02, 5);
    world.owner->point = {20.0f, 0.0f, 0.0f};
    world.world.Tick(0.02);
    EXPECT_NEAR(world.pet->transform().position().x, 4.6f, 1e-4f) << "at rest, it starts slow again";
    // Facing follows the owner: the art faces left, a right-facing owner mirrors it.
    EXPECT_GT(world.pet->transform().localScale().x, 0.0f);
    world.owner->flipped = true;
    world.world.Tick(0.02);
    EXPECT_LT(world.pet->transform().localScale().x, 0.0f);
}

struct FlyAwayCase {
    const char* name;
    FlyAwayType type;
    bool ownerFacesRight;
    Engine::Vector3 firstStep;
};

TEST(PetControllerTest, FliesAwayOnceTheOwnerIsDeadAndGoesAboveTheScreen) {
    const std::vector<FlyAwayCase> cases = {
        {"up", FlyAwayType::Up, false, {0.0f, 5.0f, 0.0f}},
        {"forward, owner facing left", FlyAwayType::ForwardUp, false, {-5.0f, 5.0f, 0.0f}},
        {"forward, owner facing right", FlyAwayType::ForwardUp, true, {5.0f, 5.0f, 0.0f}},
    };
    for (const FlyAwayCase& c : cases) {
        SCOPED_TRACE(c.name);
        PetWorld world(c.type);
        // The camera shows y in [-5, 5]: the pet is gone past y 8 (viewport 1.3).
        auto* camera = Engine::SceneObject::Create("Camera")->AddComponent<Engine::Render::Camera>();
        camera->sceneObject().SetTag(Engine::Render::Camera::MainCameraTag);
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(2.0f);
        world.world.Tick(0.02);
        world.owner->flipped = c.ownerFacesRight;
        world.owner->dead = true;
        // Heads 5 units up (and sideways) from where it is each frame, as fast as it may.
        const Engine::Vector3 start = world.pet->transform().position();
        world.world.Tick(0.02);
        EXPECT_EQ(world.pet->transform().position(), start + c.firstStep);
        EXPECT_TRUE(world.pet->sceneObject().activeSelf());
        world.world.Tick(0.02);
        EXPECT_FALSE(world.pet->sceneObject().activeSelf());
        // Switched on again with its owner dead, it goes at once.
        world.pet->sceneObject().SetActive(true);
        EXPECT_FALSE(world.pet->sceneObject().activeSelf());
    }
}

// The sample raven, named after its row of the EnemyHelpers sheet, shoots its feathers once linked to an owner.
TEST(PetControllerTest, TheSampleRavenShootsWithItsRow) {
    PetWorld world;
    Engine::TestDataRoot root; // puts the content path back afterwards
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    std::ifstream sheet(std::filesystem::path(BuildPaths::SourceDir) / "tables/MetagameData/EnemyHelpers.csv");
    std::string line;
    bool rowFound = false;
    while (std::getline(sheet, line))
        rowFound = rowFound || line.rfind("EnemyHelper_Raven,", 0) == 0;
    EXPECT_TRUE(rowFound);

    const auto* raven = Engine::Resources::Load<Engine::Template>("Enemies/EnemyHelper_Raven");
    ASSERT_NE(raven, nullptr);
    Engine::Object::Destroy(&world.pet->sceneObject());
    world.MakePet(*raven);
    world.hero->transform().SetPosition({-4.0f, 0.0f, 0.0f});
    world.Seconds(3.25);
    ASSERT_EQ(world.shots.size(), 1u);
    EXPECT_FLOAT_EQ(world.shots.front().projectile->GetDamageInfo()->ChangeHP, 6.0f);
}

} // namespace
} // namespace Game::Units::Pets
