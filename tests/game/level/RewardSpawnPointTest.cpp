/*
 * Checks that a spawn point places the right reward template in the level and connects it to its
 * callbacks. A test supplies the chest and gold templates as resource overrides, calls Spawn and
 * looks for the result among the level's children. Takings and minimap calls go into one text log,
 * while spawn events and HUD alerts are collected apart. A reward with a sphere is sorted and
 * announced as well; one without is only placed and given its type and amount, and a missing or
 * unsuitable template leaves an error and no object.
 */
#include "tests/game/level/LevelObjectsScene.h"

#include "game/level/Reward.h"
#include "game/level/RewardObject.h"
#include "game/level/RewardSpawnPoint.h"
#include "game/units/HealthController.h"
#include "platform/engine/Resources.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Log.h"
#include "tests/common/battle/GUIControllerDouble.h"

#include <string>
#include <vector>

namespace Game::Level::Testing {
namespace {

using UI::Elements::OnMapObjectViewType;

// A capture sphere with a drawn part and a hidden one.
std::string SphereJson(const std::string& name) {
    // The raw string breaks off inside the quotes of the name and resumes with the closing one.
    // This name, followed by (Clone), is how the tests recognise which template was copied.
    return R"({"objects": [{"name": ")" + name + R"(", "id": 1,
        "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true}}, {"type": "Reward", "id": 2},
                       {"type": "RewardObject", "fields": {"_reward": {"ref": 2}}}],
        "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 1}}]},
                     {"name": "Glow", "active": false,
                      "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 2}}]}]}]})";
}

// A reward without a sphere.
constexpr const char* BagJson = R"({"objects": [{"name": "GoldBag", "components": [{"type": "Reward"}],
    "children": [{"name": "Icon", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 1}}]}]}]})";

// The %CHEST% mark stands without quotes because it becomes either an asset object or a bare null;
// the text is not valid JSON until MakePoint has replaced it. The offset and the rotation of 90
// are there to be compared with those of the spawned reward.
constexpr const char* PointJson = R"({"objects": [{"name": "RewardPoint",
    "transform": {"localPosition": [5, 1], "localRotation": 90},
    "components": [{"type": "RewardSpawnPoint", "fields": {"BaseOrder": 10, "_chestIcon": %CHEST%,
                                                           "_goldIcon": {"asset": "Level/Gold"}}}]}]})";

class RewardSpawnPointTest : public LevelObjectsScene {
protected:
    RewardSpawnPointTest() {
        // The level lies away from the origin, so the point's local (5, 1) is (105, 1) in the
        // world, and confusing the two would show in the position check.
        level = Engine::SceneObject::Create("Level");
        level->transform().SetPosition(Engine::Vector2{100.0f, 0.0f});
    }

    // The point as a level holds it, under the level's object, with its chest template (none: "null") and its gold
    // one.
    RewardSpawnPoint* MakePoint(const std::string& chestJson, const std::string& goldJson) {
        std::string point = PointJson;
        // The 7 is the length of %CHEST%. An empty chest text leaves the field null and adds no
        // override for it.
        point.replace(point.find("%CHEST%"), 7, chestJson.empty() ? "null" : R"({"asset": "Level/Chest"})");
        if (!chestJson.empty())
            Override("Level/Chest", chestJson, "Chest");
        // The point's fields name these asset paths, so the overrides are in place before its
        // template is read below.
        Override("Level/Gold", goldJson, "Gold");
        Engine::SceneObject* made =
            Engine::Object::Instantiate(ReadTemplate(point, "RewardPoint"), &level->transform());
        return made->GetComponent<RewardSpawnPoint>();
    }
    // Returns void because ASSERT_TRUE can be used only in such a function. A template that fails
    // to read is reported and adds no override.
    static void Override(const std::string& path, const std::string& json, const std::string& name) {
        auto read = Engine::Template::Read(json, name + ".prefab.json");
        ASSERT_TRUE(read.Ok()) << read.message();
        Engine::Resources::AddOverride(path, std::move(read).value());
    }

    void Spawn(RewardSpawnPoint& point, RewardType type, std::int32_t amount) {
        // Both callbacks write to the same log, so it shows the order of announcing and taking as
        // well as their contents.
        point.Spawn(
            type, amount, &gui,
            [this](RewardType taken, std::int32_t count, Engine::Vector3) {
                log.push_back("take " + Runtime::EnumName(taken) + " " + std::to_string(count));
            },
            [this](Reward* reward) { log.push_back("minimap " + reward->sceneObject().name()); });
    }
    // Spawned rewards are siblings of the point under the level, so the point itself is left out
    // by its name. Tests rely on the newest one being last.
    std::vector<Engine::SceneObject*> Spawned() const {
        std::vector<Engine::SceneObject*> children;
        for (int i = 0; i < level->transform().childCount(); ++i)
            if (Engine::SceneObject& child = level->transform().GetChild(i)->sceneObject();
                child.name() != "RewardPoint(Clone)")
                children.push_back(&child);
        return children;
    }
    static std::vector<int> Orders(const Engine::SceneObject& object) {
        std::vector<int> orders;
        for (const auto* renderer : object.GetComponentsInChildren<Engine::Render::Renderer>(true))
            orders.push_back(renderer->sortingOrder());
        return orders;
    }

    Engine::SceneObject* level = nullptr;
    Halvo::Testing::GUIControllerDouble gui;
    std::vector<std::string> log;
};

TEST_F(RewardSpawnPointTest, ChestsTakeTheChestSphereAndEverythingElseTheGoldOne) {
    RewardSpawnPoint* point = MakePoint(SphereJson("ChestSphere"), SphereJson("GoldSphere"));
    std::vector<std::string> spawnEvents;
    // Kept under a name because the same listener is passed to RemoveOnSpawn at the end.
    const GameCamera::FrustumGlue::IFrustumCullSpawner::SpawnAction listener = [&](Engine::SceneObject& object) {
        spawnEvents.push_back(object.name());
    };
    static_cast<GameCamera::FrustumGlue::IFrustumCullSpawner*>(point)->AddOnSpawn(listener);

    struct Case {
        RewardType type;
        const char* object;
        OnMapObjectViewType view;
    };
    // The template and the map view are chosen separately: TournamentModeFoundChest takes the
    // chest sphere although its view is Unknown.
    const Case cases[] = {
        {RewardType::Gold, "GoldSphere(Clone)", OnMapObjectViewType::RewardGold},
        {RewardType::EpicChest, "ChestSphere(Clone)", OnMapObjectViewType::RewardChest},
        {RewardType::TournamentModeFoundChest, "ChestSphere(Clone)", OnMapObjectViewType::Unknown},
        {RewardType::Enemy, "GoldSphere(Clone)", OnMapObjectViewType::RewardEnemy},
    };
    for (const Case& c : cases) {
        // Earlier spheres stay in the level, so the last child is the one to check, while the log
        // and the events are emptied to hold this row's entries alone.
        log.clear();
        spawnEvents.clear();
        Spawn(*point, c.type, 3);
        const std::vector<Engine::SceneObject*> spawned = Spawned();
        ASSERT_FALSE(spawned.empty());
        Engine::SceneObject& made = *spawned.back();
        EXPECT_EQ(made.name(), c.object) << Runtime::EnumName(c.type);
        EXPECT_EQ(made.transform().position(), point->transform().position()) << "placed at the point";
        EXPECT_EQ(made.transform().rotation(), point->transform().rotation());
        Reward* reward = made.GetComponent<Reward>();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->GetRewardType(), c.type);
        EXPECT_EQ(reward->amount(), 3);
        EXPECT_EQ(reward->ShowTypeObject(), c.view);
        // The point's BaseOrder of 10 is added to the template's 1 and 2.
        EXPECT_EQ(Orders(made), (std::vector<int>{11, 12})) << "hidden renderers too";
        EXPECT_EQ(log, std::vector<std::string>{"minimap " + std::string(c.object)});
        EXPECT_EQ(spawnEvents, std::vector<std::string>{c.object}) << "the culling system hears of it";
        // Taken only now, since it adds a line to the log that was compared in full above.
        reward->TakeReward();
        EXPECT_EQ(log.back(), "take " + Runtime::EnumName(c.type) + " 3");
    }

    static_cast<GameCamera::FrustumGlue::IFrustumCullSpawner*>(point)->RemoveOnSpawn(listener);
    spawnEvents.clear();
    Spawn(*point, RewardType::Gold, 1);
    EXPECT_TRUE(spawnEvents.empty()) << "removed";
}

TEST_F(RewardSpawnPointTest, TheSphereRaisesItsAlertsOnTheHud) {
    RewardSpawnPoint* point = MakePoint(SphereJson("ChestSphere"), SphereJson("GoldSphere"));
    Spawn(*point, RewardType::Gold, 5);
    auto* sphere = Spawned().back()->GetComponent<RewardObject>();
    Engine::SceneObject* enemy = Box("Wolf", {0.0f, 50.0f}, "Enemies", false);
    auto* health = enemy->AddComponent<Units::HealthController>();
    // The test never calls the sphere's Init, so an alert reaching the double shows that Spawn has
    // connected the sphere to the gui it was given.
    sphere->AddEnemy(*enemy->GetComponent<Engine::Physics2D::Collider2D>());
    Step();
    EXPECT_EQ(gui.alerts, std::vector<AlertInfo*>{sphere});
    health->Kill();
    Step();
    EXPECT_TRUE(gui.alerts.empty());
}

TEST_F(RewardSpawnPointTest, ARewardWithoutASphereIsPlacedButNotAnnounced) {
    RewardSpawnPoint* point = MakePoint(SphereJson("ChestSphere"), BagJson);
    int spawnEvents = 0;
    point->onSpawn.Subscribe([&](Engine::SceneObject&) { ++spawnEvents; });
    Spawn(*point, RewardType::Gold, 9);
    const std::vector<Engine::SceneObject*> spawned = Spawned();
    ASSERT_EQ(spawned.size(), 1u);
    Reward* reward = spawned[0]->GetComponent<Reward>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->GetRewardType(), RewardType::Gold);
    EXPECT_EQ(reward->amount(), 9);
    // The icon keeps the 1 of its template; with BaseOrder added it would be 11.
    EXPECT_EQ(Orders(*spawned[0]), std::vector<int>{1}) << "no sorting offset";
    EXPECT_TRUE(log.empty()) << "no minimap registration";
    EXPECT_EQ(spawnEvents, 0);
}

TEST_F(RewardSpawnPointTest, AMissingTemplateIsLoggedAndPlacesNothing) {
    // Set up before the first Spawn and kept to the end, so both errors fall within it.
    Runtime::LogCapture capture;
    RewardSpawnPoint* point = MakePoint("", BagJson);
    // A chest type asks for the chest template, which is null here; the gold one is there but must
    // not take its place.
    Spawn(*point, RewardType::RareChest, 1);
    EXPECT_TRUE(Spawned().empty());
    EXPECT_TRUE(capture.Contains(Runtime::LogLevel::Error, "RareChest")) << "names what was asked";

    // Overrides the gold template with one that reads well but carries no Reward, so the failure
    // comes after a template was found.
    RewardSpawnPoint* other = MakePoint("", R"({"objects": [{"name": "Empty"}]})");
    Spawn(*other, RewardType::Gold, 1);
    // A frame passes before the look at the children, so a copy whose destruction waits for the
    // end of the frame would be gone by then.
    Step();
    EXPECT_TRUE(Spawned().empty()) << "a template without a reward is not left in the level";
    EXPECT_TRUE(capture.Contains(Runtime::LogLevel::Error, "has no Reward"));
}

} // namespace
} // namespace Game::Level::Testing
