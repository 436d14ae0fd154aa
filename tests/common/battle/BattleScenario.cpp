/*
 * Builds a battle in a fixed order and then drives it frame by frame. The constructor registers
 * component types, sets the step, the random seed and the collision matrix, and after that reads
 * the level and templates, which depend on them. SpawnHero goes through a spawn point and the
 * mission double, while PlaceHero instantiates the same template directly. Stepping ends in Step,
 * which ticks the scenario, so StepUntil and SpawnHero advance the whole world, not just the hero.
 */
#include "tests/common/battle/BattleScenario.h"
#include "tests/common/BuildPaths.h"

#include "game/hooks/Registration.h"
#include "game/level/Registration.h"
#include "game/player/HeroAnimationEventsReciever.h"
#include "game/player/PlayerSpawnPoint.h"
#include "game/player/Registration.h"
#include "game/sources/utilites/LayerCollisions.h"
#include "game/sources/utilites/PhysicsUtils.h"
#include "game/units/Registration.h"
#include "game/units/weapons/Registration.h"
#include "game/utilites/Registration.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFile.h"
#include "platform/engine/Time.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Registration.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Random.h"
#include "platform/skeleton/Registration.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/terrain/Registration.h"
#include "tests/common/battle/ScriptedHeroAnimator.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Halvo::Testing {
namespace {

using ::Game::Player::Player;

std::filesystem::path FixturePath(std::string_view file) {
    return std::filesystem::path(BuildPaths::SourceDir) / "tests/common/battle/fixtures" / file;
}

// The game's own hero body and the bomb it names; the battle gives it a skeleton and settings of its own.
std::filesystem::path HeroPath(std::string_view file) {
    return std::filesystem::path(BuildPaths::SourceDir) / "content/Battle/Heroes" / file;
}

// The game's layer matrix, but the test level's beam lies on Default, which the hero and the enemies pass through.
void ApplyCollisionMatrix() {
    using Assets::Sources::Game::Utilites::GameLayer;
    using Assets::Sources::Game::Utilites::PhysicsUtils;
    // The exceptions below go on after the game's matrix, so that Apply cannot overwrite them.
    Assets::Sources::Game::Utilites::LayerCollisions::Apply();
    for (GameLayer layer : {GameLayer::Player, GameLayer::Enemies})
        Engine::Physics2D::IgnoreLayerCollision(PhysicsUtils::GetLayer(GameLayer::Default),
                                                PhysicsUtils::GetLayer(layer));
}

// Has to run before a scene or template is read, since those files name their components by
// registered type.
void RegisterBattleTypes() {
    Engine::Physics2D::RegisterTypes();
    Engine::Terrain::RegisterTypes();
    Engine::Skeleton::RegisterTypes();
    ::Game::Hooks::RegisterTypes();
    ::Game::Level::RegisterTypes();
    ::Game::Units::RegisterTypes();
    ::Game::Units::Weapons::RegisterTypes();
    ::Game::Utilites::RegisterTypes();
    ::Game::Player::RegisterTypes();
    Engine::ComponentRegistry::Register<ScriptedHeroAnimator>("Battle.HeroAnimator");
}

// A file that cannot be opened gives an empty string here, not an error; reporting it is left to
// whatever parses the text. Binary mode keeps the bytes as stored.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string ReadFixture(std::string_view file) {
    return ReadFile(FixturePath(file));
}

// Ownership of the template passes to the caller. A failed read throws with the file's name and
// the reader's message, so a broken fixture stops the set-up instead of surfacing later as a
// missing hero.
std::unique_ptr<Engine::Template> ReadTemplate(const std::filesystem::path& path) {
    const std::string file = path.filename().string();
    auto read = Engine::Template::Read(ReadFile(path), file);
    if (!read.Ok())
        throw std::runtime_error("BattleScenario: " + file + " does not read: " + read.message());
    return std::move(read.value());
}

} // namespace

void GiveStamina(::Game::Player::PlayerSettingsModel& settings, float start) {
    using ::Game::Player::PlayerSettingsValue;
    using ::Game::Player::PlayerSettingsValueType;
    // Whatever the settings held is dropped, so calling this twice does not pile up duplicate
    // entries. With a start of 30 the list is exactly TotalSP 100, StartSP 30 and RollPerSP 50;
    // the start is not clamped to the total.
    settings.Values.clear();
    for (auto [type, value] :
         {std::pair{PlayerSettingsValueType::TotalSP, 100.0f}, std::pair{PlayerSettingsValueType::StartSP, start},
          std::pair{PlayerSettingsValueType::RollPerSP, 50.0f}}) {
        PlayerSettingsValue entry(type);
        entry.Value = value;
        settings.Values.push_back(entry);
    }
}

BattleScenario::BattleScenario(bool loadTestLevel) {
    RegisterBattleTypes();
    // Step ticks frames of this same length, which is what pairs each frame with one fixed step.
    Engine::Time::SetFixedDeltaTime(StepTime);
    // A constant seed makes the shared random's draws repeat from run to run.
    Runtime::Random::Shared().InitState(20261229);
    ApplyCollisionMatrix();
    if (loadTestLevel)
        if (const auto loaded = Engine::SceneFile::Load(FixturePath("TestLevel.scene.json")); !loaded.Ok())
            throw std::runtime_error("BattleScenario: the test level does not load: " + loaded.message());
    // The resource overrides take ownership of what they are given; the hero's template stays in a
    // member instead, because PlaceHero and the mission double use it directly.
    Engine::Resources::AddOverride("Battle/Heroes/BombWeapon", ReadTemplate(HeroPath("BombWeapon.prefab.json")));
    _heroTemplate = ReadTemplate(HeroPath("Hero.prefab.json"));

    std::string error;
    // One root bone is all the data holds; the hero's animation in these tests comes from the
    // scripted animator.
    auto skeletonData = Engine::Skeleton::SkeletonData::FromJson(R"({"bones": [{"name": "root"}]})", error);
    if (!skeletonData)
        throw std::runtime_error("BattleScenario: the hero's skeleton data does not read: " + error);
    Engine::Resources::AddOverride("Heroes/BattleHero", std::move(skeletonData));
    // The settings asset names its skeleton template by path, as the heroes' assets in the content do.
    Engine::Resources::AddOverride("Battle/HeroSkeleton", ReadTemplate(FixturePath("HeroSkeleton.prefab.json")));
    const std::string settingsFile = "HeroSettings.asset.json";
    const std::string settingsText = ReadFixture(settingsFile);
    auto settings = Engine::AssetTypeOf<::Game::Player::PlayerSettingsModel>().read(
        Runtime::Bytes(settingsText.begin(), settingsText.end()), settingsFile, error);
    _settings.reset(dynamic_cast<::Game::Player::PlayerSettingsModel*>(settings.release()));
    if (!_settings)
        throw std::runtime_error("BattleScenario: the hero's settings do not read: " + error);

    // Made in code, not taken from the level file, so it is there for scenarios built without the
    // test level as well.
    Engine::SceneObject* cameraObject = Engine::SceneObject::Create("MissionCamera");
    cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
    _camera = cameraObject->AddComponent<Engine::Render::Camera>();
    _camera->SetOrthographic(false);

    // The double gets a plain pointer to a template this scenario owns. Its settings are not
    // filled in here: SpawnHero does that when the mission is meant to choose them.
    _game.heroTemplate = _heroTemplate.get();
    _game.missionCamera = _camera;
    _game.inventoryDouble = std::make_unique<InventoryDouble>();
    _game.inventoryDouble->emeralds = std::make_unique<Metagame::MetagameTablesData::InventoryItems::InventoryItem>();
}

Player* BattleScenario::SpawnHero(Engine::Vector2 feet, const std::function<void(Player&)>& onSpawn) {
    Engine::SceneObject* point = Engine::SceneObject::Create("SpawnPoint");
    point->transform().SetPosition(Engine::Vector3(feet));
    auto* spawnPoint = point->AddComponent<::Game::Player::PlayerSpawnPoint>();
    spawnPoint->SetGameController(&_game);
    // `onSpawn` is captured by value because the spawn point keeps this listener, while the
    // parameter is only a reference. The events and statistics are bound first, so the test's
    // callback sees a hero that is already wired up.
    spawnPoint->AddSpawnPlayerAction([this, onSpawn](Player& spawned) {
        if (auto* events = spawned.GetComponentInChildren<::Game::Player::HeroAnimationEventsReciever>())
            events->SetEvents(spawned);
        spawned.SetGameStatistics(&_statistics);
        if (onSpawn)
            onSpawn(spawned);
    });
    // Set after the listener is added, because the point makes the hero once settings are chosen
    // and the listener must be in place by then.
    _game.settings = _settings.get();
    // A tracked reference, since stepping may destroy the point. In that case the condition stays
    // false, the five frames run out with a test failure, and null is returned without touching
    // the dead object.
    const Engine::ObjectRef<::Game::Player::PlayerSpawnPoint> live(spawnPoint);
    StepUntil([&live] { return live && live->player(); }, 5);
    return live ? live->player() : nullptr;
}

// Skips the spawn point, so the listener's work is skipped too: no statistics are handed over and
// no animation events are bound.
Engine::SceneObject* BattleScenario::PlaceHero(Engine::Vector2 feet) {
    return Engine::Object::Instantiate(_heroTemplate.get(), Engine::Vector3(feet), Engine::Quaternion::identity());
}

void BattleScenario::Step(int frames) {
    _scenario.Tick(StepTime, frames);
}

// Half a step over rounds up: 0.05 s is 2.5 steps, so 3 frames. Zero seconds runs no frame.
void BattleScenario::StepSeconds(double seconds) {
    // A step's worth of rounding error below a whole number of steps is that number.
    Step(static_cast<int>(std::ceil(seconds / StepTime - 1e-6)));
}

// `done` is checked before the first frame, so a condition that already holds returns 0 without
// stepping. It is asked once more after the loop: with a limit of 5 that is never met, 5 frames
// run and `done` is called 7 times, so it should have no side effects. The failure is non-fatal,
// and the caller still gets the count.
int BattleScenario::StepUntil(const std::function<bool()>& done, int limit) {
    int frames = 0;
    while (!done() && frames < limit) {
        Step();
        ++frames;
    }
    EXPECT_TRUE(done()) << "not within " << limit << " frames";
    return frames;
}

// Only the Error and Exception levels count; a warning does not fail the test. The log is left as
// it was, so an error that a test provokes on purpose makes later calls fail as well.
void BattleScenario::ExpectNoErrors() const {
    EXPECT_EQ(_log.Count(Runtime::LogLevel::Error) + _log.Count(Runtime::LogLevel::Exception), 0u)
        << ::testing::PrintToString(_log.Messages());
}

} // namespace Halvo::Testing
