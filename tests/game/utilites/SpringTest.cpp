/*
 * Drives the camera-following Spring through whole frames and checks where the camera ends up,
 * along with the components that change the spring's settings. A test builds a level from template
 * text, calls Init with the camera's transform, places the camera, and ticks the world. A tick of
 * zero time isolates the borders, while a tick with time also moves the camera towards the spring,
 * whose local z is the zoom goal. Switcher and setter tests reach the spring through its hero, and
 * the last test runs CameraShake on an object of its own.
 */
#include "LevelScene.h"

#include "game/utilites/CameraBorder.h"
#include "game/utilites/CameraShake.h"
#include "game/utilites/ISpringHolder.h"
#include "game/utilites/Spring.h"
#include "game/utilites/SpringSetter.h"
#include "game/utilites/SpringSwitcher.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Screen.h"
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Game::Utilites::Testing {
namespace {

// The hero as the camera's triggers see it: its spring is the one among its children.
class HeroDouble : public Engine::Component, public ISpringHolder {
public:
    // Searched anew on each call, so the result turns null once the spring's object is destroyed;
    // the setter test relies on that.
    Spring* GetSpring() override { return GetComponentInChildren<Spring>(); }
};

// The mission controller with its hero, or none yet.
class PlayerSourceDouble : public Engine::Component, public IPlayerSource {
public:
    ISpringHolder* currentPlayer() override { return hero.Get(); }
    // Empty until a test assigns it, which makes currentPlayer return null for the time before a
    // hero exists.
    Engine::ObjectRef<HeroDouble> hero;
};

void ExpectNear(Engine::Vector3 actual, Engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The hero at the origin with its spring; a perspective main camera with a 90 degree opening and aspect 2, so its
// view at distance z reaches 2z to the sides and z up and down.
class SpringTest : public LevelScene {
protected:
    SpringTest() {
        // Both doubles must be registered before MakeLevel runs, because the template text names
        // them by these strings.
        Engine::ComponentRegistry::Register<HeroDouble>("SpringTest.Hero");
        Engine::ComponentRegistry::Register<PlayerSourceDouble>("SpringTest.Source");
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(false);
        camera->SetFieldOfView(90.0f);
        camera->SetAspect(2.0f);
    }

    // `springFields` are the spring's fields; `objects` more objects of the level, beside the hero (ids from 10).
    void MakeLevel(const std::string& springFields, const std::string& objects = "") {
        // The extra objects go before the hero in the children array, and the comma is added just
        // when there are some, since a stray one would break the JSON.
        level = Place(R"({"objects": [{"name": "Level", "children": [)" + objects + (objects.empty() ? "" : ",") +
                      R"({"name": "Hero", "components": [{"type": "SpringTest.Hero"}], "children": [
                          {"name": "Spring", "components": [{"type": "Spring", "fields": )" +
                      springFields + "}]}]}]}]}");
        // A failed ASSERT leaves this helper but not its caller, so spring can still be null
        // afterwards.
        ASSERT_NE(level, nullptr);
        hero = level->transform().Find("Hero");
        spring = hero->GetComponentInChildren<Spring>();
        ASSERT_NE(spring, nullptr);
    }

    // A border marker of the level file.
    static std::string Border(int id, CameraBorderType type, float x, float y, bool active = true) {
        // The id serves twice: as the number other objects refer to, and within the name by which
        // BorderAt finds the marker. The type is written as its integer value.
        return R"({"name": "Border)" + std::to_string(id) + R"(", "id": )" + std::to_string(id) + R"(, "active": )" +
               (active ? "true" : "false") + R"(, "transform": {"localPosition": [)" + std::to_string(x) + "," +
               std::to_string(y) + R"(]}, "components": [{"type": "CameraBorder", "fields": {"Type": )" +
               std::to_string(static_cast<int>(type)) + "}}]}";
    }

    CameraBorder* BorderAt(int id) const {
        return level->transform().Find("Border" + std::to_string(id))->GetComponent<CameraBorder>();
    }

    // Kept apart from MakeLevel so that a test can move the hero or the spring, or destroy the
    // camera, before the spring starts.
    void Init() { spring->Init(&camera->transform()); }
    Engine::Vector3 cameraAt() const { return camera->transform().position(); }
    void PutCamera(Engine::Vector3 position) { camera->transform().SetPosition(position); }
    float springZ() const { return spring->transform().localPosition().z; }

    Engine::Render::Camera* camera = nullptr;
    Engine::SceneObject* level = nullptr;
    Engine::Transform* hero = nullptr;
    Spring* spring = nullptr;
};

TEST_F(SpringTest, InitPutsTheCameraOnTheGoalAtTheNormalDistance) {
    MakeLevel(R"({"_settings": {"NormalCameraPositionZ": -30}})");
    hero->SetPosition(Engine::Vector3{5.0f, 2.0f, 0.0f});
    // The -7 is there to be overwritten: Init replaces the local z by the configured -30 and keeps
    // x and y. The goal is then the hero's (5, 2, 0) plus (1, 3, -30), which is (6, 5, -30).
    spring->transform().SetLocalPosition({1.0f, 3.0f, -7.0f});
    Init();
    ExpectNear(spring->transform().localPosition(), {1.0f, 3.0f, -30.0f});
    ExpectNear(cameraAt(), {6.0f, 5.0f, -30.0f});
}

TEST_F(SpringTest, WithoutAnyCameraInitSaysSoAndTheBordersHoldTheFollowersCentre) {
    MakeLevel(R"({"_settings": {"CameraDist": 4}})", Border(10, CameraBorderType::LeftBottom, 10.0f, -100.0f));
    Engine::Object::DestroyImmediate(&camera->sceneObject());
    Engine::Transform& rig = Engine::SceneObject::Create("Rig")->transform();
    spring->Init(&rig);
    EXPECT_TRUE(log.Contains("no main camera"));
    rig.SetPosition({0.0f, 0.0f, -23.0f});
    world.Tick(0.0);
    // With no camera there is no view size to add, so the rig's own x stops at the border's 10.
    // With the fixture's camera and a distance of 4 it would stop at 18.
    EXPECT_FLOAT_EQ(rig.position().x, 10.0f);
}

TEST_F(SpringTest, EachFrameMovesTheSameShareWhateverTheFrameRate) {
    // The hero 30 units from the camera, depth included: 30 × 4 / 1500 = 8 % of the way to the goal (0, 0, -23).
    MakeLevel("{}");
    Init();
    for (double dt : {1.0 / 60.0, 1.0 / 30.0, 0.25}) {
        SCOPED_TRACE(dt);
        // Put back on each pass, because the share depends on the distance to the hero, which the
        // previous tick has changed. Each frame time must give (-9.2, -18.4, -20.24).
        PutCamera({-10.0f, -20.0f, -20.0f});
        world.Tick(dt);
        ExpectNear(cameraAt(), {-10.0f + 10.0f * 0.08f, -20.0f + 20.0f * 0.08f, -20.0f - 3.0f * 0.08f});
    }
    // Far away the share is capped: the camera lands on the goal.
    PutCamera({-1000.0f, 0.0f, -23.0f});
    // The distance is about 1000, and 1000 × 4 / 1500 is about 2.67. Without the cap at 1 the
    // camera would overshoot the goal.
    world.Tick(0.25);
    ExpectNear(cameraAt(), {0.0f, 0.0f, -23.0f});
}

TEST_F(SpringTest, WithoutFrameTimeTheCameraStaysButTheBordersHoldAndOnTheHeroNothingApplies) {
    // A hard left border at x 10; at a distance of 23 the view reaches 46 to each side.
    MakeLevel("{}", Border(10, CameraBorderType::LeftBottom, 10.0f, -1000.0f));
    Init();
    PutCamera({-10.0f, -20.0f, -20.0f});
    world.Tick(0.0);
    // The reach follows from the distance 23 and not from the camera's present depth of 20: 10 + 2
    // × 23 = 56, where the depth would have given 50.
    ExpectNear(cameraAt(), {56.0f, -20.0f, -20.0f});

    // The camera sits exactly on the hero, so the distance is zero. The frame then leaves it alone
    // altogether: even the border, which would push x to 56, is not applied.
    PutCamera({0.0f, 0.0f, 0.0f});
    world.Tick(0.25);
    ExpectNear(cameraAt(), {0.0f, 0.0f, 0.0f});
}

TEST_F(SpringTest, BordersKeepTheViewsCornersInside) {
    // Corners taken 4 in front of the camera: 8 to the sides, 4 up and down. No frame time, so only the borders
    // move the camera, which starts at (16, 5).
    MakeLevel(R"({"_settings": {"CameraDist": 4}})", Border(10, CameraBorderType::LeftBottom, 0.0f, 0.0f));
    Init();
    CameraBorder* border = BorderAt(10);
    struct Case {
        const char* name;
        // An int, so that the table can also hold 7, a value the spring does not recognise.
        int type;
        float x, y;
        Engine::Vector2 expected;
    };
    // The camera at (16, 5) sees x from 8 to 24 and y from 1 to 9. A hard left border at 10 moves
    // it by the missing 2, to 18; a smooth one moves it by a tenth of that, to 16.2. Likewise a
    // smooth right border at 10 is overrun by 14 and takes back 1.4, giving 14.6.
    const Case cases[] = {
        {"hard left pins the corner", 0, 10.0f, -100.0f, {18.0f, 5.0f}},
        {"hard left already inside", 0, 0.0f, -100.0f, {16.0f, 5.0f}},
        {"hard bottom", 0, -100.0f, 10.0f, {16.0f, 14.0f}},
        {"hard right", 1, 10.0f, 100.0f, {2.0f, 5.0f}},
        {"hard top", 1, 100.0f, 5.0f, {16.0f, 1.0f}},
        {"smooth left takes a tenth back", 2, 10.0f, -100.0f, {16.2f, 5.0f}},
        {"smooth bottom", 2, -100.0f, 10.0f, {16.0f, 5.9f}},
        {"smooth right", 3, 10.0f, 100.0f, {14.6f, 5.0f}},
        {"smooth right already inside", 3, 30.0f, 100.0f, {16.0f, 5.0f}},
        {"unknown type skipped", 7, 100.0f, 100.0f, {16.0f, 5.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        border->Type = static_cast<CameraBorderType>(c.type);
        // A marker limits x and y at once, so the cases put the axis they do not test at 30 or 100
        // units, or at a border that already holds, to leave it without effect.
        border->transform().SetPosition(Engine::Vector2{c.x, c.y});
        PutCamera({16.0f, 5.0f, -23.0f});
        world.Tick(0.0);
        ExpectNear(cameraAt(), {c.expected.x, c.expected.y, -23.0f});
    }
}

TEST_F(SpringTest, BordersApplyInOrderAndASmoothOneClosesInFrameByFrame) {
    // The list is authored explicitly because the order matters here: both borders cannot hold at
    // once, and the one applied last decides.
    MakeLevel(R"({"_settings": {"CameraDist": 4}, "_cameraBorders": [{"ref": 10}, {"ref": 11}]})",
              Border(10, CameraBorderType::LeftBottom, 10.0f, -100.0f) + "," +
                  Border(11, CameraBorderType::RightTop, 20.0f, 100.0f));
    Init();
    // The right border (x ≤ 12) comes last and wins over the left one (x ≥ 18).
    PutCamera({0.0f, 5.0f, -23.0f});
    world.Tick(0.0);
    EXPECT_NEAR(cameraAt().x, 12.0f, 1e-4f);

    BorderAt(10)->Type = CameraBorderType::SmoothLeftBottom;
    // Moves the right border out of reach, so that the smooth left one acts alone.
    BorderAt(11)->transform().SetPosition(Engine::Vector2{100.0f, 100.0f});
    PutCamera({8.0f, 5.0f, -23.0f});
    std::vector<float> xs;
    for (int frame = 0; frame < 3; ++frame) {
        world.Tick(0.0);
        xs.push_back(cameraAt().x);
    }
    // The smooth border pulls towards x = 10 + 8 = 18 and closes a tenth of the remaining gap per
    // frame: 8 + 1.0 = 9, 9 + 0.9 = 9.9, 9.9 + 0.81 = 10.71.
    EXPECT_NEAR(xs[0], 9.0f, 1e-4f);
    EXPECT_NEAR(xs[1], 9.9f, 1e-4f);
    EXPECT_NEAR(xs[2], 10.71f, 1e-4f);
}

TEST_F(SpringTest, TheAttackZoomsInAtOnceAndOutAfterTheDelay) {
    MakeLevel("{}");
    Init();
    spring->SetStateAttack(SpringState::Attack);
    // One tick is enough for the goal to jump from -23 to -18; the camera itself follows gradually
    // and has come just to -22.77.
    world.Tick(0.25);
    EXPECT_FLOAT_EQ(springZ(), -18.0f);
    EXPECT_EQ(spring->smoothState(), SmoothState::AttackInSmooth);
    // The depth follows with the zoom-in coefficient: 5 × 23 × 3 / 1500 of the way.
    EXPECT_NEAR(cameraAt().z, -23.0f + 5.0f * 23.0f * 3.0f / 1500.0f, 1e-5f);

    spring->SetStateAttack(SpringState::None);
    // Three ticks make 0.75 s of the one second delay. The next tick completes it, and 0.25 adds
    // up exactly in binary, so rounding cannot shift the frame in which the zoom ends.
    world.Tick(0.25, 3);
    EXPECT_FLOAT_EQ(springZ(), -18.0f) << "still within the one second delay";
    // Puts the camera at the zoomed-in depth, so that the distance for the next share is a known
    // 18. The step out is then 5 × 18 × 2 / 1500 = 0.12.
    PutCamera({0.0f, 0.0f, -18.0f});
    world.Tick(0.25);
    EXPECT_FLOAT_EQ(springZ(), -23.0f);
    EXPECT_EQ(spring->smoothState(), SmoothState::AttackOutSmooth);
    EXPECT_NEAR(cameraAt().z, -18.0f - 5.0f * 18.0f * 2.0f / 1500.0f, 1e-5f) << "with the zoom-out coefficient";

    spring->SetSmoothState(SmoothState::CommonSmooth);
    EXPECT_EQ(spring->smoothState(), SmoothState::CommonSmooth);
}

TEST_F(SpringTest, AReturnToAttackRangeKeepsWhatIsLeftOfTheCountdown) {
    MakeLevel("{}");
    Init();
    spring->SetStateAttack(SpringState::Attack);
    world.Tick(0.25);
    spring->SetStateAttack(SpringState::None);
    // Uses up 0.5 s of the delay, leaving 0.5 s.
    world.Tick(0.25, 2);
    // Back in range while still zoomed in: the countdown is neither reset nor run.
    spring->SetStateAttack(SpringState::Attack);
    world.Tick(0.25, 4);
    spring->SetStateAttack(SpringState::None);
    // This tick brings the total to 0.75 s and the following one to 1.0 s. A countdown reset by
    // the return would need two more ticks, and one that ran on during the attack would have
    // zoomed out already here.
    world.Tick(0.25);
    EXPECT_FLOAT_EQ(springZ(), -18.0f);
    world.Tick(0.25);
    EXPECT_FLOAT_EQ(springZ(), -23.0f) << "half a second left from the first exit";
}

TEST_F(SpringTest, SettingsThatBlockTheZoomIgnoreTheAttack) {
    MakeLevel("{}");
    Init();
    SpringSettings settings;
    settings.BlockZoomAttack = true;
    // The block must be in force before the attack is announced, since SetStateAttack then refuses
    // the new state and state() stays None.
    spring->SetSettings(settings);
    spring->SetStateAttack(SpringState::Attack);
    EXPECT_EQ(spring->state(), SpringState::None);
    world.Tick(0.25);
    EXPECT_FLOAT_EQ(springZ(), -23.0f);
}

TEST_F(SpringTest, SettingsBringTheirBordersAndDepthAndResetRestoresTheDefaults) {
    // Border 11 starts inactive, which keeps it out of the default list: when the level gives
    // none, the spring collects the scene's active borders.
    MakeLevel(R"({})", Border(10, CameraBorderType::LeftBottom, 0.0f, 0.0f) + "," +
                           Border(11, CameraBorderType::RightTop, 50.0f, 50.0f, false));
    CameraBorder* active = BorderAt(10);
    CameraBorder* inactive = BorderAt(11);
    ASSERT_EQ(spring->currentCameraBorders(), (CameraBorderList{active})) << "unset defaults: the scene's borders";
    Init();

    SpringSettings area;
    area.NormalCameraPositionZ = -30.0f;
    // CameraBorders tells three cases apart: a filled list replaces the borders in force, an unset
    // one keeps them, and a set but empty one removes them. Borders brought in this way are also
    // activated.
    area.CameraBorders = CameraBorderList{inactive};
    spring->SetSettings(area);
    EXPECT_TRUE(inactive->sceneObject().activeSelf());
    EXPECT_EQ(spring->currentCameraBorders(), (CameraBorderList{inactive}));
    EXPECT_FLOAT_EQ(springZ(), -30.0f);

    SpringSettings keeps;
    spring->SetSettings(keeps);
    EXPECT_EQ(spring->currentCameraBorders(), (CameraBorderList{inactive})) << "no list keeps the borders";
    SpringSettings lifts;
    lifts.CameraBorders = CameraBorderList{};
    spring->SetSettings(lifts);
    EXPECT_TRUE(spring->currentCameraBorders().empty()) << "an empty list lifts them";

    // Applied again so that the reset has both a foreign border and a foreign depth to undo.
    spring->SetSettings(area);
    spring->ResetSettings();
    EXPECT_EQ(spring->currentCameraBorders(), (CameraBorderList{active}));
    EXPECT_FLOAT_EQ(springZ(), -23.0f);
    EXPECT_FLOAT_EQ(spring->currentSettings().NormalCameraPositionZ, -23.0f);
    EXPECT_TRUE(inactive->sceneObject().activeSelf()) << "activated borders stay active";
}

TEST_F(SpringTest, AnAuthoredEmptyBorderListMeansNoBorders) {
    // An empty list in the file differs from a missing field, which would have picked up border 10
    // from the scene.
    MakeLevel(R"({"_cameraBorders": []})", Border(10, CameraBorderType::LeftBottom, 0.0f, 0.0f));
    EXPECT_TRUE(spring->currentCameraBorders().empty());
}

// Two overlapping areas along x, each with its own depth and border; the hero's body walks through them.
class SpringSwitcherTest : public SpringTest {
protected:
    SpringSwitcherTest() {
        const auto area = [](float x, float width, int depth, int border) {
            return R"({"name": "Area", "transform": {"localPosition": [)" + std::to_string(x) + R"(, 0]},
              "components": [{"type": "BoxCollider2D", "fields": {"isTrigger": true, "size": [)" +
                   std::to_string(width) + R"(, 2]}},
              {"type": "SpringSwitcher", "fields": {"_springSettings": {"NormalCameraPositionZ": )" +
                   std::to_string(depth) + R"(, "CameraBorders": [{"ref": )" + std::to_string(border) + "}]}}}]}";
        };
        // The first area spans x from -2 to 2 and the second from 1 to 3, so they overlap between
        // 1 and 2. Borders 11 and 12 start inactive, which leaves border 10 as the sole default.
        MakeLevel("{}", Border(10, CameraBorderType::LeftBottom, -500.0f, -500.0f) + "," +
                            Border(11, CameraBorderType::LeftBottom, 0.0f, 0.0f, false) + "," +
                            Border(12, CameraBorderType::RightTop, 0.0f, 0.0f, false) + "," +
                            area(0.0f, 4.0f, -30, 11) + "," + area(2.0f, 2.0f, -40, 12));
        // MakeLevel's failed ASSERT returns here with spring null, and Init would dereference it.
        // GoogleTest does not run the test body after a fatal failure in the constructor.
        if (!spring)
            return;
        Init();
        // Hangs under the hero, which links the collider to the hero's spring. Mover parks it at x
        // = -100, outside both areas, so the first move into one counts as entering.
        body = Mover("Body", GameLayer::Player, false, &hero->sceneObject());
    }

    // The settings in force, by their depth.
    float depth() const { return spring->currentSettings().NormalCameraPositionZ; }

    Engine::SceneObject* body = nullptr;
};

TEST_F(SpringSwitcherTest, EnteringAnAreaBringsItsSettingsAndLeavingAnyRestoresTheDefaults) {
    MoveTo(body, -1.0f);
    EXPECT_FLOAT_EQ(depth(), -30.0f);
    EXPECT_EQ(spring->currentCameraBorders(), (CameraBorderList{BorderAt(11)}));
    EXPECT_TRUE(BorderAt(11)->sceneObject().activeSelf());
    // The box is 0.5 wide and covers 1.75 to 2.25, so it enters the second area while still
    // touching the first. The area entered last wins.
    MoveTo(body, 2.0f);
    EXPECT_FLOAT_EQ(depth(), -40.0f);
    // Now it covers 0.25 to 0.75: it has left the second area but stayed in the first, which sees
    // no new entry and so does not bring its -30 back.
    MoveTo(body, 0.5f);
    EXPECT_FLOAT_EQ(depth(), -23.0f) << "leaving the inner area restores the defaults inside the outer one";
    EXPECT_EQ(spring->currentCameraBorders(), (CameraBorderList{BorderAt(10)}));
}

TEST_F(SpringSwitcherTest, OnlyTheHerosSolidBodyOnThePlayerLayerSwitches) {
    // Each of the three misses one condition: the sensor is a trigger, the enemy is on another
    // layer, and the stranger has no hero above it.
    Engine::SceneObject* sensor = Mover("Sensor", GameLayer::Player, true, &hero->sceneObject());
    Engine::SceneObject* enemy = Mover("Enemy", GameLayer::Enemies, false, &hero->sceneObject());
    Engine::SceneObject* stranger = Mover("Stranger", GameLayer::Player);
    for (Engine::SceneObject* other : {sensor, enemy, stranger}) {
        SCOPED_TRACE(other->name());
        MoveTo(other, -1.0f);
        EXPECT_FLOAT_EQ(depth(), -23.0f);
    }
}

TEST_F(SpringTest, ASetterSwitchesTheHerosSpringAndDoesNothingWithoutAHero) {
    MakeLevel("{}", R"({"name": "Controller", "id": 10, "components": [{"type": "SpringTest.Source"}]},
      {"name": "Setter", "components": [{"type": "SpringSetter", "fields": {"_gameController": {"ref": 10},
        "_springSettings": {"NormalCameraPositionZ": -30, "BlockZoomAttack": true}}}]})");
    auto* setter = level->transform().Find("Setter")->GetComponent<SpringSetter>();
    auto* source = level->transform().Find("Controller")->GetComponent<PlayerSourceDouble>();
    Init();

    setter->Apply();
    EXPECT_FLOAT_EQ(springZ(), -23.0f) << "no hero yet";
    source->hero = hero->GetComponent<HeroDouble>();
    setter->Apply();
    EXPECT_FLOAT_EQ(springZ(), -30.0f);
    EXPECT_TRUE(spring->currentSettings().BlockZoomAttack);
    setter->Reset();
    EXPECT_FLOAT_EQ(springZ(), -23.0f);
    EXPECT_FALSE(spring->currentSettings().BlockZoomAttack);

    // With the spring destroyed, the hero's GetSpring returns null. The two calls below have no
    // expectation of their own; they must simply get through without a crash.
    Engine::Object::DestroyImmediate(&spring->sceneObject());
    setter->Apply();
    setter->Reset();
}

TEST_F(SpringTest, AShakeSwingsTheCameraWithinItsStrengthAndEndsWhereItStarted) {
    Engine::SceneObject* object = Place(R"({"objects": [{"name": "Camera", "components": [
      {"type": "CameraShake", "fields": {"_duration": 1, "_strength": 2, "_vibrato": 10}}]}]})");
    ASSERT_NE(object, nullptr);
    // Set before ApplyShake, because the shake swings around the position it starts from and must
    // end there.
    object->transform().SetPosition({4.0f, 4.0f, -23.0f});
    object->GetComponent<CameraShake>()->ApplyShake();
    float farthest = 0.0f;
    // 25 frames of 0.05 s make 1.25 s, past the duration of 1 s, so the final position is read
    // after the shake has ended.
    for (int frame = 0; frame < 25; ++frame) {
        world.Tick(0.05);
        const Engine::Vector3 offset = object->transform().position() - Engine::Vector3{4.0f, 4.0f, -23.0f};
        // The small margin allows for float rounding when the start position is subtracted again.
        EXPECT_LE(std::abs(offset.x), 2.0f + 1e-4f);
        EXPECT_LE(std::abs(offset.z), 2.0f + 1e-4f);
        farthest = std::max(farthest, offset.magnitude());
    }
    EXPECT_GT(farthest, 0.5f) << "it shook";
    ExpectNear(object->transform().position(), {4.0f, 4.0f, -23.0f});
}

} // namespace
} // namespace Game::Utilites::Testing
