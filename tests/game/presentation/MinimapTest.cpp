/*
 * Checks how the minimap follows the main camera, stops at the level borders, and shows, moves and
 * drops icons. MinimapLevel builds a controller, a camera at the origin and a minimap whose fields
 * are set before the first tick; tests place objects, tick in quarter seconds and read the icons.
 * Two rhythms run side by side: a frame moves or hides the icons in view, while a full pass
 * decides which icons come into view and clears out dead pairs. Many checks therefore look once
 * right after a change and again four frames later.
 */
#include "game/presentation/Minimap.h"
#include "game/presentation/Registration.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/MapDoubles.h"

#include "game/utilites/CameraBorder.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace UI::Elements {
namespace {

using namespace Halvo::Testing::Maps;

// A level with a main camera, its centre at (10, 5) and a 200 x 100 minimap at scale 2 that shows icons within 10
// world units of the camera. Full passes come every second: four frames of 0.25 s.
struct MinimapLevel {
    // The level centre is kept off the origin on purpose: a position measured from the wrong point
    // then gives a different number.
    MinimapLevel() {
        Game::Presentation::RegisterTypes();
        Engine::Time::SetTimeScale(1.0);
        auto* host = Engine::SceneObject::Create("GameController");
        controller = host->AddComponent<MapGameControllerDouble>();
        controller->center = &Engine::SceneObject::Create("CenterSceneForMap")->transform();
        controller->center->SetPosition({10.0f, 5.0f, 0.0f});
        camera = Engine::SceneObject::Create("Main Camera");
        // The tag marks this as the main camera; without an active one nothing is placed.
        camera->SetTag(Engine::Render::Camera::MainCameraTag);
        camera->AddComponent<Engine::Render::Camera>();

        auto* canvas = Engine::SceneObject::Create("HUD", host);
        canvas->AddComponent<Engine::UI::Canvas>();
        auto* object = Engine::SceneObject::Create("Minimap", canvas);
        object->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        minimap = object->AddComponent<Minimap>();
        minimap->_miniMapscale = 2.0f;
        minimap->_radiusView = 10.0f;
        minimap->_minimap = AddImage("Map", object);
        minimap->_path = AddImage("Path", object);
        // The template is inactive, and new icons start out the same way until a full pass shows
        // them.
        minimap->_objectMinimapImage = AddImage("Icon", object, false);
        minimap->_enemyParent = &Engine::SceneObject::Create("Enemies", object)->transform();
        // Trap is left out, and the icon test relies on that.
        minimap->_protoObjs =
            SpritesFor({OnMapObjectViewType::Player, OnMapObjectViewType::Enemy, OnMapObjectViewType::RewardChest});
    }

    MapObjectDouble* Place(OnMapObjectViewType kind, Engine::Vector3 position) {
        auto* object = Engine::SceneObject::Create("Object")->AddComponent<MapObjectDouble>();
        object->kind = kind;
        object->transform().SetPosition(position);
        return object;
    }
    void AddBorder(Game::Utilites::CameraBorderType type, Engine::Vector3 position) {
        auto* border = Engine::SceneObject::Create("Border")->AddComponent<Game::Utilites::CameraBorder>();
        border->Type = type;
        border->transform().SetPosition(position);
    }
    // The icon of an object, or null when it has none.
    Engine::UI::Image* IconOf(const MapObjectDouble* object) const {
        // Searches by object, so an icon that exists but is hidden is found too.
        for (const MinimapObjectPair& pair : minimap->minimapObjects())
            if (pair.SceneObj.Get() == object)
                return pair.MinimapObj.Get();
        return nullptr;
    }
    // False both for a hidden icon and for none at all. Tests that must tell these apart also ask
    // IconOf or count the pairs.
    bool Shown(const MapObjectDouble* object) const {
        Engine::UI::Image* icon = IconOf(object);
        return icon && icon->sceneObject().activeSelf();
    }

    Halvo::Testing::TestWorld world;
    MapGameControllerDouble* controller = nullptr;
    Engine::SceneObject* camera = nullptr;
    Minimap* minimap = nullptr;
};

// One level per test. The border table builds a MinimapLevel per row instead, since borders from
// one row would otherwise limit the next.
class MinimapTest : public ::testing::Test, public MinimapLevel {};

// Four of these add up to exactly the one second between full passes.
constexpr double Frame = 0.25;

TEST(MinimapBordersTest, TheMapStopsAtTheCameraBordersWhileTheCameraGoesOn) {
    // Half the minimap's view is 50 x 25 world units at scale 2.
    using Game::Utilites::CameraBorderType;
    struct Case {
        const char* name;
        std::vector<std::pair<CameraBorderType, Engine::Vector3>> borders;
        Engine::Vector3 camera;
        // The world point the minimap should centre on: the camera's position, held back by the
        // borders.
        Engine::Vector3 followed;
    };
    // A left-bottom border at (0, 0) keeps the followed point at (50, 25) or beyond, so a camera
    // at (20, 10) is held there and one at (80, 40) is not. A right-top at (100, 100) allows at
    // most (50, 75). Two left-bottoms merge to the larger value per axis, (10, 0), giving (60,
    // 25); two right-tops merge to the smaller, (80, 40), giving (30, 15).
    const std::vector<Case> cases = {
        {"no border", {}, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
        {"left-bottom reached",
         {{CameraBorderType::LeftBottom, {0.0f, 0.0f, 0.0f}}},
         {20.0f, 10.0f, 0.0f},
         {50.0f, 25.0f, 0.0f}},
        {"left-bottom far",
         {{CameraBorderType::LeftBottom, {0.0f, 0.0f, 0.0f}}},
         {80.0f, 40.0f, 0.0f},
         {80.0f, 40.0f, 0.0f}},
        {"right-top reached",
         {{CameraBorderType::RightTop, {100.0f, 100.0f, 0.0f}}},
         {90.0f, 90.0f, 0.0f},
         {50.0f, 75.0f, 0.0f}},
        {"two left-bottoms: the further right and up per axis",
         {{CameraBorderType::LeftBottom, {10.0f, -20.0f, 0.0f}}, {CameraBorderType::LeftBottom, {-10.0f, 0.0f, 0.0f}}},
         {0.0f, 0.0f, 0.0f},
         {60.0f, 25.0f, 0.0f}},
        {"two right-tops: the further left and down per axis",
         {{CameraBorderType::RightTop, {100.0f, 40.0f, 0.0f}}, {CameraBorderType::RightTop, {80.0f, 60.0f, 0.0f}}},
         {100.0f, 100.0f, 0.0f},
         {30.0f, 15.0f, 0.0f}},
        {"smooth borders are ignored",
         {{CameraBorderType::SmoothLeftBottom, {0.0f, 0.0f, 0.0f}},
          {CameraBorderType::SmoothRightTop, {1.0f, 1.0f, 0.0f}}},
         {0.0f, 0.0f, 0.0f},
         {0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinimapLevel level;
        for (const auto& [type, position] : c.borders)
            level.AddBorder(type, position);
        level.camera->transform().SetPosition(c.camera);
        level.world.Tick(Frame);
        // The map image moves against the followed point. For the second row this is ((10, 5) -
        // (50, 25)) x 2 = (-80, -40), and the path image must stay aligned with it.
        const Engine::Vector3 expected = (level.controller->center->position() - c.followed) * 2.0f;
        EXPECT_EQ(level.minimap->_minimap->transform().localPosition(), expected);
        EXPECT_EQ(level.minimap->_path->transform().localPosition(), expected);
        EXPECT_EQ(level.minimap->_minimap->transform().localScale(), (Engine::Vector3{2.0f, 2.0f, 2.0f}));
    }
}

// With the camera at the origin the hero is 5 away and the leaving enemy 5, both inside the radius
// of 10, while the far one at 20 is outside. The hero's icon sits at (3, 4) x 2, not at an offset
// from the level centre.
TEST_F(MinimapTest, IconsShowWithinTheRadiusAtEachFullPassAndFollowTheirObjects) {
    auto* hero = Place(OnMapObjectViewType::Player, {3.0f, 4.0f, 0.0f});
    auto* far = Place(OnMapObjectViewType::Enemy, {20.0f, 0.0f, 0.0f});
    auto* leaving = Place(OnMapObjectViewType::Enemy, {-5.0f, 0.0f, 0.0f});
    leaving->scaleX = -1.0f;
    auto* noSprite = Place(OnMapObjectViewType::Trap, {1.0f, 0.0f, 0.0f});
    world.Tick(Frame);

    EXPECT_EQ(IconOf(noSprite), nullptr) << "a kind without a sprite entry gets no icon";
    EXPECT_TRUE(Shown(hero));
    EXPECT_FALSE(Shown(far));
    EXPECT_TRUE(Shown(leaving));
    EXPECT_EQ(IconOf(hero)->transform().localPosition(), (Engine::Vector3{6.0f, 8.0f, 0.0f}));
    EXPECT_EQ(IconOf(leaving)->transform().localScale(), (Engine::Vector3{-1.0f, 1.0f, 1.0f}));
    // Enemies are grouped under a parent of their own; other kinds go beside the template.
    EXPECT_EQ(IconOf(leaving)->transform().parent(), minimap->_enemyParent.Get());
    EXPECT_EQ(IconOf(hero)->transform().parent(), minimap->_objectMinimapImage->transform().parent());

    // Between passes: leaving the radius hides at once, entering waits for the next pass.
    leaving->transform().SetPosition({-12.0f, 0.0f, 0.0f});
    far->transform().SetPosition({2.0f, 0.0f, 0.0f});
    hero->transform().SetPosition({1.0f, 1.0f, 0.0f});
    world.Tick(Frame);
    EXPECT_FALSE(Shown(leaving));
    EXPECT_FALSE(Shown(far));
    EXPECT_EQ(IconOf(hero)->transform().localPosition(), (Engine::Vector3{2.0f, 2.0f, 0.0f}));

    // Four frames are sure to contain the next full pass, which then shows the enemy that came
    // near.
    world.Tick(Frame, 4);
    EXPECT_TRUE(Shown(far));
    EXPECT_EQ(IconOf(far)->transform().localPosition(), (Engine::Vector3{4.0f, 0.0f, 0.0f}));
}

// Covers two deaths: one of an enemy in view, one of an enemy that never came into view. Both have
// a pair from the start, as the count of 2 shows.
TEST_F(MinimapTest, ADeadEnemysIconGoesInTheSameFrameAndItsPairAtTheNextPass) {
    auto* enemy = Place(OnMapObjectViewType::Enemy, {2.0f, 0.0f, 0.0f});
    auto* outOfView = Place(OnMapObjectViewType::Enemy, {50.0f, 0.0f, 0.0f});
    world.Tick(Frame);
    ASSERT_TRUE(Shown(enemy));
    ASSERT_EQ(minimap->minimapObjects().size(), 2u);

    enemy->kind = OnMapObjectViewType::Hide;
    outOfView->kind = OnMapObjectViewType::Hide;
    world.Tick(Frame);
    EXPECT_FALSE(Shown(enemy));
    EXPECT_FALSE(Shown(outOfView));
    // The list of icons in view is emptied in the same frame, although the pairs themselves remain
    // until later.
    EXPECT_TRUE(minimap->inViewIndexObjects().empty());

    world.Tick(Frame, 4);
    EXPECT_EQ(IconOf(enemy), nullptr) << "the dead in-view pair is dropped at the next full pass";
    // With the first enemy's pair gone, the one left belongs to the enemy out of view: its pair is
    // kept, but its icon stays hidden.
    ASSERT_EQ(minimap->minimapObjects().size(), 1u);
    EXPECT_FALSE(Shown(outOfView));
}

TEST_F(MinimapTest, ObjectsThatJoinLaterGetIconsAndADestroyedOneReadsAsGone) {
    // This tick comes before the announcement, since raising the event reaches just the listeners
    // already registered.
    world.Tick(Frame);
    auto* spawned = Place(OnMapObjectViewType::RewardChest, {1.0f, 0.0f, 0.0f});
    // The icon is made inside this call, without waiting for a frame.
    controller->added.Raise(spawned);
    ASSERT_NE(IconOf(spawned), nullptr);
    EXPECT_FALSE(Shown(spawned)) << "a new icon stays as its template until the next pass";
    world.Tick(Frame, 5);
    EXPECT_TRUE(Shown(spawned));

    // The pointer spawned must not be used after this, so the check goes through the minimap's own
    // list, which has to drop the entry in the next frame.
    Engine::Object::DestroyImmediate(&spawned->sceneObject());
    world.Tick(Frame);
    EXPECT_TRUE(minimap->inViewIndexObjects().empty());
}

// The minimap has to cope with starting before its camera and pick up the objects later, in the
// first frame that has one.
TEST_F(MinimapTest, WithoutAMainCameraNothingIsPlacedUntilOneAppears) {
    camera->SetActive(false);
    Place(OnMapObjectViewType::Player, {0.0f, 0.0f, 0.0f});
    world.Tick(Frame, 3);
    EXPECT_TRUE(minimap->minimapObjects().empty());

    // Switched off after three frames have already run, so the path setting must be read once the
    // camera is there, not at the start.
    controller->showPath = false;
    camera->SetActive(true);
    world.Tick(Frame);
    EXPECT_EQ(minimap->minimapObjects().size(), 1u);
    EXPECT_FALSE(minimap->_path->sceneObject().activeSelf()) << "a mission without a level path hides it";
}

// The stored value starts at zero, and the negative z shows that the first border is copied:
// taking the larger value would have kept 0 instead of -2. The second call does merge, so x
// becomes 3, y stays 5 and z becomes -1.
TEST(MinimapBordersTest, TheFirstBorderIsKeptAndLaterOnesMergePerAxis) {
    bool has = false;
    Engine::Vector3 stored{};
    Minimap::SetBorder(has, stored, {1.0f, 5.0f, -2.0f}, [](float a, float b) { return a > b ? a : b; });
    EXPECT_TRUE(has);
    EXPECT_EQ(stored, (Engine::Vector3{1.0f, 5.0f, -2.0f}));
    Minimap::SetBorder(has, stored, {3.0f, 0.0f, -1.0f}, [](float a, float b) { return a > b ? a : b; });
    EXPECT_EQ(stored, (Engine::Vector3{3.0f, 5.0f, -1.0f}));
}

} // namespace
} // namespace UI::Elements
