/*
 * Builds a HUD with a full-screen map by hand and checks its reward icons, opening and closing,
 * icon placement, pinch zoom and scroll position. MapTest wires up the controller, fog camera, HUD
 * and map fields; the tests then place objects, tick once so the map picks them up, and call
 * SwitchMap to open or close it. Pause levels, touches and render texture counts are shared state
 * outside the fixture, so the destructor clears the first two and the texture check compares with
 * a count taken beforehand. The scroll test needs just two rectangles and a world.
 */
#include "game/presentation/Map.h"
#include "game/presentation/Registration.h"

#include "tests/common/TestWorld.h"
#include "tests/game/presentation/HudDoubles.h"
#include "tests/game/presentation/MapDoubles.h"

#include "game/presentation/GUIController.h"
#include "game/presentation/effects/CameraFogOfWar.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Input.h"
#include "ui/framework/GamePause.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace UI::Elements {
namespace {

using namespace Halvo::Testing::Maps;
using Halvo::Testing::Hud::HudTransformerDouble;
using Halvo::Testing::Hud::HudVariantDouble;

// A quarter is exact in binary, so four frames add up to one second without rounding.
constexpr double Frame = 0.25;

// A 100 x 50 level centred at the origin, its fog camera, and the HUD holding the facade and a closed map whose
// 400-unit mask makes 4 map units per world unit. Rewards are revealed within 10 world units of the hero.
class MapTest : public ::testing::Test {
public:
    // Types are registered before any component is made, and the map's fields are all filled
    // before a test's first tick. The hero comes last and stands at the origin, which is also the
    // level centre.
    MapTest() {
        Game::Presentation::RegisterTypes();
        Engine::Time::SetTimeScale(1.0);
        auto* host = Engine::SceneObject::Create("GameController");
        controller = host->AddComponent<MapGameControllerDouble>();
        controller->center = &Engine::SceneObject::Create("CenterSceneForMap")->transform();
        fogCamera = Engine::SceneObject::Create("FogCamera")->AddComponent<Engine::Render::Camera>();
        fogCamera->sceneObject().AddComponent<CameraFogOfWar>();

        auto* canvas = Engine::SceneObject::Create("HUD");
        canvas->AddComponent<Engine::UI::Canvas>();
        gui = canvas->AddComponent<GUIController>();
        // The same variant and the same layout are passed for both slots, so input calls land in
        // one log whichever slot is in use.
        auto* variant = Engine::SceneObject::Create("HudFirst", canvas)->AddComponent<HudVariantDouble>();
        auto* layout = Engine::SceneObject::Create("Layout", canvas)->AddComponent<HudTransformerDouble>();
        gui->SetHudVariants(variant, variant, layout, layout, 1.9f, HudType::HUD_FIRST);
        gui->Init(Game::Player::PlayerInputActions{});
        hud = variant;

        auto* object = Engine::SceneObject::Create("Map", canvas);
        object->AddComponent<Engine::UI::RectTransform>();
        map = object->AddComponent<Map>();
        auto* panel = Engine::SceneObject::Create("MapPanel", object);
        map->_backgroundMapImage = panel->AddComponent<Engine::UI::RectTransform>();
        // An inactive panel is what a closed map looks like.
        panel->SetActive(false);
        auto* scroll = Engine::SceneObject::Create("Scroll", panel);
        scroll->AddComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
        map->_scrollRect = scroll->AddComponent<Engine::UI::ScrollRect>();
        auto* content = Engine::SceneObject::Create("Content", scroll);
        map->_content = content->AddComponent<Engine::UI::RectTransform>();
        map->_content->SetSizeDelta({800.0f, 400.0f});
        map->_scrollRect->SetContent(map->_content.Get());
        map->_maskImage = AddImage("Mask", content);
        // Both axes give the same factor: 400 / 100 and 200 / 50 are 4.
        map->_maskImage->rectTransform().SetSizeDelta({400.0f, 200.0f});
        map->_softmaskImage = content->AddComponent<Engine::UI::SoftMask>();
        map->_pathUp = AddImage("PathUp", content);
        map->_pathDown = AddImage("PathDown", content);
        map->_objectUpMist = AddImage("UpMist", content, false);
        map->_objectDownMistLevel2 = AddImage("DownMist2", content, false);
        map->_objectDownMistLevel4 = AddImage("DownMist4", content, false);
        map->_objectDownMistLevel5 = AddImage("DownMist5", content, false);
        map->_shaderBlur = "Hidden/Blur";
        map->_radius = 10.0f;
        // The Unknown entry is the sprite a reward wears until it is revealed.
        map->_protoObjs =
            SpritesFor({OnMapObjectViewType::Unknown, OnMapObjectViewType::Player, OnMapObjectViewType::Enemy,
                        OnMapObjectViewType::RewardChest, OnMapObjectViewType::RewardGold});
        map->SetSize({100.0f, 50.0f});
        hero = Place(OnMapObjectViewType::Player, {0.0f, 0.0f, 0.0f});
    }
    // Touches and the pause count outlive the fixture. A test may end with the map open or with a
    // pause level of its own, so the loop gives back however many are left; otherwise the next
    // test would start paused.
    ~MapTest() override {
        Engine::UI::Input::SetTouches({});
        while (GamePause::refCount() > 0)
            GamePause::EnablePause(false);
    }

    // Tests place their objects before the first tick; the objects then have icons after it.
    MapObjectDouble* Place(OnMapObjectViewType kind, Engine::Vector3 position) {
        auto* object = Engine::SceneObject::Create("Object")->AddComponent<MapObjectDouble>();
        object->kind = kind;
        object->transform().SetPosition(position);
        return object;
    }
    // Returns an empty string when nothing was logged, so a comparison fails normally instead of
    // reading the back of an empty vector.
    std::string LastCall() const { return hud->calls.empty() ? std::string{} : hud->calls.back(); }
    // A reward yields two icons, an enemy one, and an object that has been dropped none.
    std::vector<Engine::UI::Image*> IconsOf(const MapObjectDouble* object) const {
        std::vector<Engine::UI::Image*> icons;
        for (const MinimapObjectPair& pair : map->mapVisibleObjects())
            if (pair.SceneObj.Get() == object)
                icons.push_back(pair.MinimapObj.Get());
        return icons;
    }
    // The lookup result is dereferenced unchecked, so the kind must be one of those listed in
    // _protoObjs.
    std::shared_ptr<Engine::Render::Sprite> SpriteOf(OnMapObjectViewType kind) const {
        return FindSpriteInfo(map->_protoObjs, kind)->Sprite;
    }
    // The revealable icon of a reward: its second one.
    Engine::UI::Image* ChangeableIconOf(const MapObjectDouble* reward) const {
        for (const MinimapObjectPair& pair : map->mapChangeableObjects())
            if (pair.SceneObj.Get() == reward)
                return pair.MinimapObj.Get();
        return nullptr;
    }

    Halvo::Testing::TestWorld world;
    MapGameControllerDouble* controller = nullptr;
    Engine::Render::Camera* fogCamera = nullptr;
    GUIController* gui = nullptr;
    HudVariantDouble* hud = nullptr;
    Map* map = nullptr;
    MapObjectDouble* hero = nullptr;
};

// With a radius of 10 and the hero at the origin, the chest at 30 and the gold at 100 both start
// covered.
TEST_F(MapTest, ARewardIsRevealedOnceTheHeroPassesWithinTheRadius) {
    auto* chest = Place(OnMapObjectViewType::RewardChest, {30.0f, 0.0f, 0.0f});
    auto* gold = Place(OnMapObjectViewType::RewardGold, {100.0f, 0.0f, 0.0f});
    world.Tick(Frame);
    for (const auto* reward : {chest, gold}) {
        const auto icons = IconsOf(reward);
        ASSERT_EQ(icons.size(), 2u);
        // Comparing pointers is enough, because SpritesFor gives every kind a sprite of its own.
        for (const auto* icon : icons)
            EXPECT_EQ(icon->sprite(), SpriteOf(OnMapObjectViewType::Unknown));
    }

    // Now 5 away from the chest and 75 from the gold, so one is due to be revealed and the other
    // is not. Four frames after the first still show the old sprite; the fifth brings the check.
    hero->transform().SetPosition({25.0f, 0.0f, 0.0f});
    world.Tick(Frame, 4);
    EXPECT_EQ(ChangeableIconOf(chest)->sprite(), SpriteOf(OnMapObjectViewType::Unknown)) << "checked once a second";
    world.Tick(Frame);
    EXPECT_EQ(ChangeableIconOf(chest)->sprite(), SpriteOf(OnMapObjectViewType::RewardChest));
    EXPECT_EQ(ChangeableIconOf(gold)->sprite(), SpriteOf(OnMapObjectViewType::Unknown));

    // 80 away from the chest for two seconds, long enough for further checks that could have
    // covered it again.
    hero->transform().SetPosition({-50.0f, 0.0f, 0.0f});
    world.Tick(Frame, 8);
    EXPECT_EQ(ChangeableIconOf(chest)->sprite(), SpriteOf(OnMapObjectViewType::RewardChest)) << "revealed stays";
}

// Starting with a pause level already taken shows that the map adds and removes just its own: the
// count goes from 1 to 2 and back to 1, not to 0.
TEST_F(MapTest, OpeningAndClosingTakesAndGivesBackOnePauseLevelAndTheInput) {
    GamePause::EnablePause(true); // another window's level
    // The count covers the whole process, so the test looks at the difference.
    const int texturesBefore = Engine::Render::RenderTexture::temporaryInUseCount();
    world.Tick(Frame);

    // No tick follows; everything checked below is done inside the call.
    map->SwitchMap();
    EXPECT_TRUE(map->_backgroundMapImage->sceneObject().activeSelf());
    EXPECT_EQ(GamePause::refCount(), 2);
    EXPECT_EQ(LastCall(), "input All");
    EXPECT_FALSE(fogCamera->enabled()) << "the stopped camera keeps the uncovered area";
    ASSERT_NE(map->tempTexture(), nullptr);
    EXPECT_EQ(Engine::Render::RenderTexture::temporaryInUseCount(), texturesBefore + 1);
    // The two masks use different textures: this one the blurred temporary copy, the soft mask the
    // fog camera's own target.
    EXPECT_EQ(map->_maskImage->material()->GetTexture("_MaskTex"), map->tempTexture());
    EXPECT_EQ(map->_softmaskImage->texture(), fogCamera->targetTexture());
    // The last pass must read the fog target and write the temporary texture through the blur
    // shader, which ties the copy to its source.
    const auto& passes = Engine::Render::Graphics::passes();
    ASSERT_FALSE(passes.empty());
    EXPECT_EQ(passes.back().source, fogCamera->targetTexture());
    EXPECT_EQ(passes.back().destination, map->tempTexture());
    EXPECT_EQ(passes.back().material->shader(), "Hidden/Blur");

    map->SwitchMap();
    EXPECT_FALSE(map->_backgroundMapImage->sceneObject().activeSelf());
    EXPECT_EQ(GamePause::refCount(), 1);
    EXPECT_EQ(LastCall(), "input NONE");
    EXPECT_TRUE(fogCamera->enabled());
    // The pointer must be cleared and the texture handed back; the count below would stay one too
    // high if it were merely forgotten.
    EXPECT_EQ(map->tempTexture(), nullptr);
    EXPECT_EQ(Engine::Render::RenderTexture::temporaryInUseCount(), texturesBefore);
}

// Opening twice is the point of the loop. A mirror made by negating the icon's current scale would
// be right the first time and turn the enemy round on the second.
TEST_F(MapTest, OpeningPlacesIconsAndMirrorsALeftFacingEnemyTheSameWayEachTime) {
    auto* enemy = Place(OnMapObjectViewType::Enemy, {5.0f, -2.0f, 0.0f});
    enemy->scaleX = -1.0f;
    auto* dead = Place(OnMapObjectViewType::Enemy, {1.0f, 1.0f, 0.0f});
    controller->showPath = false;
    world.Tick(Frame);
    // Changed after the tick that gave it an icon, so the opening has to drop an existing one.
    dead->kind = OnMapObjectViewType::Hide;
    const float objScale = map->_objScale;

    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        map->SwitchMap();
        const auto icons = IconsOf(enemy);
        ASSERT_EQ(icons.size(), 1u);
        // World (5, -2) times 4, with the level centre at the origin.
        EXPECT_EQ(icons[0]->transform().localPosition(), (Engine::Vector3{20.0f, -8.0f, 0.0f}));
        EXPECT_EQ(icons[0]->transform().localScale(), (Engine::Vector3{-objScale, objScale, objScale}));
        EXPECT_TRUE(IconsOf(dead).empty());
        EXPECT_FALSE(map->_pathUp->sceneObject().activeSelf()) << "a mission without a level path hides it";
        EXPECT_FALSE(map->_pathDown->sceneObject().activeSelf());
        map->SwitchMap();
    }
}

// One pixel of change in the distance between the fingers is worth 0.001 of scale. At -25 the
// fingers end 50 px closer, so 1.0 becomes 0.95. From 1.45 the sum 1.55 is cut to 1.5, and from
// 0.52 the result 0.47 is raised to 0.5.
TEST_F(MapTest, TwoFingersZoomTheOpenMapWithinItsLimits) {
    map->_minMapScale = 0.5f;
    map->_maxMapScale = 1.5f;
    world.Tick(Frame);
    map->SwitchMap();
    struct Case {
        float start;
        float spreadBy; // each finger moves this far apart this frame
        float scale;
    };
    // The fingers end 100 + 2 x spreadBy px apart, having been 100 px apart: spreading by 50 px each adds 0.1.
    const std::vector<Case> cases = {
        {1.0f, 50.0f, 1.1f}, {1.0f, -25.0f, 0.95f}, {1.45f, 50.0f, 1.5f}, {0.52f, -25.0f, 0.5f}, {1.0f, 2000.0f, 1.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        SCOPED_TRACE(c.spreadBy);
        // Sets the scale by hand, so a row does not depend on the result of the one before.
        map->_content->transform().SetLocalScale({c.start, c.start, 1.0f});
        // Half the final distance. Taking the deltas off again leaves each finger 50 px from the
        // middle, which is the earlier distance of 100.
        const float gap = 50.0f + c.spreadBy;
        Engine::UI::Input::SetTouches({{0, {500.0f - gap, 300.0f}, {-c.spreadBy, 0.0f}, Engine::UI::TouchPhase::Moved},
                                       {1, {500.0f + gap, 300.0f}, {c.spreadBy, 0.0f}, Engine::UI::TouchPhase::Moved}});
        world.Tick(Frame);
        EXPECT_FLOAT_EQ(map->_content->transform().localScale().x, c.scale);
    }
    // A long drag that would change the scale visibly if it counted as a pinch. The expected 1.5
    // is what the last row left.
    Engine::UI::Input::SetTouches({{0, {0.0f, 0.0f}, {-500.0f, 0.0f}, Engine::UI::TouchPhase::Moved}});
    world.Tick(Frame);
    EXPECT_FLOAT_EQ(map->_content->transform().localScale().x, 1.5f) << "one finger does not zoom";
}

// A position runs from 0 to 1 per axis, with 0.5 in the middle. The target is scaled, divided by
// the overhang and added to 0.5: 200 / 800 gives 0.75, and -50 / 200 gives 0.25. Results outside
// the range are clamped, as for 900. At scale 2 the overhang is 1800 wide, so 225 becomes 450 /
// 1800, again 0.75.
TEST(MapScrollTest, TheScrollPositionBringsATargetMeasuredFromTheContentCentreIntoView) {
    Halvo::Testing::TestWorld world;
    auto* scroll = Engine::SceneObject::Create("Scroll")->AddComponent<Engine::UI::RectTransform>();
    scroll->SetSizeDelta({200.0f, 100.0f});
    auto* content = Engine::SceneObject::Create("Content")->AddComponent<Engine::UI::RectTransform>();
    content->SetSizeDelta({1000.0f, 300.0f});
    struct Case {
        float contentScale;
        Engine::Vector2 target;
        Engine::Vector2 expected;
    };
    // At scale 1 the content overhangs the view by 800 x 200.
    const std::vector<Case> cases = {
        {1.0f, {0.0f, 0.0f}, {0.5f, 0.5f}},      {1.0f, {200.0f, -50.0f}, {0.75f, 0.25f}},
        {1.0f, {900.0f, -900.0f}, {1.0f, 0.0f}}, {2.0f, {225.0f, 0.0f}, {0.75f, 0.5f}},
        {0.1f, {50.0f, 50.0f}, {0.5f, 0.5f}}, // smaller than the view: nowhere to scroll
    };
    for (const Case& c : cases) {
        content->transform().SetLocalScale({c.contentScale, c.contentScale, 1.0f});
        const Engine::Vector2 position = Map::CalculateScrollPosition(c.target, *scroll, *content);
        // Exact comparison works because the expected values are all multiples of a quarter.
        EXPECT_EQ(position, c.expected) << c.contentScale << " " << c.target.x << "," << c.target.y;
    }
}

} // namespace
} // namespace UI::Elements
