/*
 * Builds small objects and checks the box that each bounds strategy gives them, first by asking
 * one strategy directly and then through a whole configuration. A strategy turns an object into a
 * factory, the factory creates the bounds, and the bounds are updated before their box is read. A
 * null factory is a result in its own right: the object has nothing to measure. The tables share
 * the fixture's strategies or the strategy assets, while each row builds its own object and
 * destroys it before the next row starts.
 */
#include "CullingScene.h"

#include "game/presentation/culling/AdditionalRendererBounds.h"
#include "game/presentation/culling/BoundsStrategy.h"
#include "game/presentation/culling/BoundsStrategyCollider2D.h"
#include "game/presentation/culling/BoundsStrategyCullingObject.h"
#include "game/presentation/culling/BoundsStrategyDefault.h"
#include "game/presentation/culling/BoundsStrategyEnemy.h"
#include "game/presentation/culling/BoundsStrategyLight.h"
#include "game/presentation/culling/FrustumCullingInstaller.h"
#include "game/presentation/culling/LightCullingInstaller.h"
#include "game/presentation/lighting/LightSourceCircle.h"
#include "game/presentation/lighting/LightsCache.h"
#include "game/shared/ICullingObject.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <functional>
#include <optional>

namespace CullingTest {
namespace {

using namespace GameCamera::FrustumGlue::BoundsStrategy;
using FrustumCulling::Strategy::BoundsStrategyBase;
using FrustumCulling::Strategy::BoundsStrategyDefault;

// A level object naming the renderer that stands for it.
class NamedRendererObject : public Engine::Component, public ICullingObject {
public:
    Engine::Render::Renderer* GetCullingRenderer() override { return renderer; }
    // Null until a test sets it; left null, the object names no renderer and should get no bounds.
    Engine::Render::Renderer* renderer = nullptr;
};

// Chooses a fixed box whatever the object holds.
class FixedBoxInstaller : public FrustumCulling::FrustumCullingInstaller {
public:
    class Factory : public FrustumCulling::Core::IBoundsFactory {
        class Fixed : public FrustumCulling::Core::IBounds {
        public:
            // Empty because the box is constant, so an update has nothing to measure.
            void UpdateBounds() override {}
            const Engine::Bounds& bounds() const override { return box; }
            // Centre and size, so the corners are (99, 99) and (101, 101). That is far from any
            // sprite near the origin, so a test can tell which side chose the box.
            Engine::Bounds box{{100.0f, 100.0f, 0.0f}, {2.0f, 2.0f, 0.0f}};
        };

    public:
        std::unique_ptr<FrustumCulling::Core::IBounds> Create() override { return std::make_unique<Fixed>(); }
    };
    std::unique_ptr<FrustumCulling::Core::IBoundsFactory> ChooseBounds(Engine::SceneObject&) override {
        return std::make_unique<Factory>();
    }
};

// Corners rather than centre and size, so that a row can state the edges it expects and a union
// can be read off directly.
struct Box {
    Engine::Vector3 min, max;
};

class BoundsStrategiesTest : public CullingScene {
protected:
    // A circle light of `radius` at `position`, its mesh built as the light map builds it.
    void AddLight(Engine::SceneObject& parent, Engine::Vector3 position, float radius) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Light", &parent);
        object->transform().SetPosition(position);
        auto* light = object->AddComponent<HalvoLighting::Core::LightSourceCircle>();
        // The radius has to be set before Init and UpdateMesh, since the mesh that gets measured
        // is built from it.
        light->radius = radius;
        light->Init();
        light->UpdateMesh(cache);
    }
    // Runs the path from strategy to box once. The bounds and their factory end with this call, so
    // the corners are copied out. An empty result means that the strategy returned no factory, not
    // that the box has no size.
    static std::optional<Box> Measure(FrustumCulling::Strategy::IBoundsStrategy& strategy,
                                      Engine::SceneObject& object) {
        std::unique_ptr<FrustumCulling::Core::IBoundsFactory> factory = strategy.ChooseBounds(object);
        if (!factory)
            return std::nullopt;
        std::unique_ptr<FrustumCulling::Core::IBounds> bounds = factory->Create();
        // Updated before reading, so the result does not depend on whether Create has already
        // measured the object.
        bounds->UpdateBounds();
        return Box{bounds->bounds().min(), bounds->bounds().max()};
    }
    // Both sides must be present or both absent. A failed ASSERT leaves only this helper, so the
    // calling test goes on to its next row or step.
    static void ExpectBox(const std::optional<Box>& actual, const std::optional<Box>& expected) {
        ASSERT_EQ(actual.has_value(), expected.has_value());
        // Past the assertion an empty expectation means that both are empty, and there are no
        // corners to compare.
        if (!expected)
            return;
        // Corners are compared in x and y alone; z takes no part, so the zeros in the expected
        // boxes are not checked.
        for (auto [a, e] : {std::pair{actual->min, expected->min}, std::pair{actual->max, expected->max}}) {
            EXPECT_NEAR(a.x, e.x, 1e-4f);
            EXPECT_NEAR(a.y, e.y, 1e-4f);
        }
    }

    HalvoLighting::LightsCache cache{16};
    // These are asked directly by the first two tests, without a configuration, so no type names
    // are set on them.
    BoundsStrategyDefault defaultStrategy;
    BoundsStrategyCollider2D colliderStrategy;
    BoundsStrategyCullingObject cullingObjectStrategy;
    BoundsStrategyEnemy enemyStrategy;
    BoundsStrategyLight lightStrategy;
};

TEST_F(BoundsStrategiesTest, EachStrategyMeasuresWhatItLooksForAndNothingWithoutIt) {
    // The strategy is a reference to a fixture member, and an empty box stands for an expected
    // null factory.
    struct Case {
        const char* name;
        BoundsStrategyBase& strategy;
        std::function<void(Engine::SceneObject&)> build;
        std::optional<Box> box;
    };
    const Case cases[] = {
        {"default: the object's renderer", defaultStrategy,
         [this](Engine::SceneObject& o) {
             // A unit sprite centred on (3, 1) reaches half a unit each way: x 2.5 to 3.5 and y
             // 0.5 to 1.5.
             o.transform().SetPosition({3.0f, 1.0f, 0.0f});
             AddSprite(o);
         },
         Box{{2.5f, 0.5f, 0.0f}, {3.5f, 1.5f, 0.0f}}},
        {"default: a renderer on a child only", defaultStrategy,
         [this](Engine::SceneObject& o) { MakeSprite("Child", {}, &o); }, std::nullopt},
        {"collider: the renderer beside a child's collider", colliderStrategy,
         [this](Engine::SceneObject& o) {
             // Decor has no collider beside it. If it were measured too, the box would begin at x
             // -8.5 instead of 3.5.
             MakeSprite("Decor", {-8.0f, 0.0f, 0.0f}, &o);
             MakeSprite("Body", {4.0f, 0.0f, 0.0f}, &o)->AddComponent<Engine::Physics2D::BoxCollider2D>();
         },
         Box{{3.5f, -0.5f, 0.0f}, {4.5f, 0.5f, 0.0f}}},
        {"collider: no renderer beside it", colliderStrategy,
         [](Engine::SceneObject& o) { o.AddComponent<Engine::Physics2D::BoxCollider2D>(); }, std::nullopt},
        {"culling object: the renderer it names", cullingObjectStrategy,
         [this](Engine::SceneObject& o) {
             // The naming component sits on a child and its renderer on a sibling, so the strategy
             // has to search below the object and then follow the name instead of looking beside
             // it.
             Engine::SceneObject* holder = Engine::SceneObject::Create("Holder", &o);
             holder->AddComponent<NamedRendererObject>()->renderer =
                 MakeSprite("Named", {-2.0f, 0.0f, 0.0f}, &o)->GetComponent<Engine::Render::Renderer>();
         },
         Box{{-2.5f, -0.5f, 0.0f}, {-1.5f, 0.5f, 0.0f}}},
        {"culling object: naming none", cullingObjectStrategy,
         [this](Engine::SceneObject& o) {
             // The renderer stays null. The sprite added next would give a box if the strategy
             // fell back on the object's own renderer.
             o.AddComponent<NamedRendererObject>();
             AddSprite(o);
         },
         std::nullopt},
        {"enemy: the skeleton's renderer and the additional ones", enemyStrategy,
         [this](Engine::SceneObject& o) {
             // The skeleton's sprite spans -0.5 to 0.5 both ways. Sword at x 5 pushes the right
             // edge to 5.5, and Hat at y 3 pushes the top edge to 3.5.
             Engine::SceneObject* skeleton = MakeSprite("Skeleton", {0.0f, 0.0f, 0.0f}, &o);
             skeleton->AddComponent<Engine::Skeleton::SkeletonAnimation>();
             skeleton->AddComponent<AdditionalRendererBounds>()->SetBoundsRenderers(
                 {MakeSprite("Sword", {5.0f, 0.0f, 0.0f}, &o)->GetComponent<Engine::Render::Renderer>(),
                  MakeSprite("Hat", {0.0f, 3.0f, 0.0f}, skeleton)->GetComponent<Engine::Render::Renderer>()});
             // Shadow is neither beside the skeleton nor in the additional list, so it must not
             // count; it would pull the lower edge down to -9.5.
             MakeSprite("Shadow", {0.0f, -9.0f, 0.0f}, &o);
         },
         Box{{-0.5f, -0.5f, 0.0f}, {5.5f, 3.5f, 0.0f}}},
        {"enemy: no skeleton", enemyStrategy, [this](Engine::SceneObject& o) { AddSprite(o); }, std::nullopt},
        {"light: two lights and a renderer in one box", lightStrategy,
         [this](Engine::SceneObject& o) {
             // The first light covers -1 to 1 both ways, the second x 4 to 8 and y -2 to 2, and
             // the lamp y 4.5 to 5.5. Together they give (-1, -2) to (8, 5.5), with each part
             // setting at least one edge.
             o.AddComponent<GameCamera::FrustumGlue::LightCullingInstaller>();
             AddLight(o, {0.0f, 0.0f, 0.0f}, 1.0f);
             AddLight(o, {6.0f, 0.0f, 0.0f}, 2.0f);
             MakeSprite("Lamp", {0.0f, 5.0f, 0.0f}, &o);
         },
         Box{{-1.0f, -2.0f, 0.0f}, {8.0f, 5.5f, 0.0f}}},
        {"light: one renderer alone", lightStrategy,
         [this](Engine::SceneObject& o) {
             o.AddComponent<GameCamera::FrustumGlue::LightCullingInstaller>();
             MakeSprite("Lamp", {1.0f, 1.0f, 0.0f}, &o);
         },
         Box{{0.5f, 0.5f, 0.0f}, {1.5f, 1.5f, 0.0f}}},
        {"light: an installer over nothing", lightStrategy,
         [](Engine::SceneObject& o) { o.AddComponent<GameCamera::FrustumGlue::LightCullingInstaller>(); },
         std::nullopt},
        {"light: lights but no installer on the object itself", lightStrategy,
         [this](Engine::SceneObject& o) {
             // There is a light to measure and an installer in the tree, but both are on children.
             // The strategy wants the installer on the object it is asked about.
             AddLight(*Engine::SceneObject::Create("Holder", &o), {}, 1.0f);
             Engine::SceneObject::Create("Installer", &o)
                 ->AddComponent<GameCamera::FrustumGlue::LightCullingInstaller>();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::SceneObject* object = Engine::SceneObject::Create("Object");
        c.build(*object);
        ExpectBox(Measure(c.strategy, *object), c.box);
        // Destroyed at once rather than at a later frame, so the next row starts without this
        // row's renderers and lights.
        Engine::Object::DestroyImmediate(object);
    }
}

TEST_F(BoundsStrategiesTest, AComplexBoxFollowsItsPartsAsTheyMove) {
    Engine::SceneObject* enemy = Engine::SceneObject::Create("Enemy");
    Engine::SceneObject* skeleton = MakeSprite("Skeleton", {0.0f, 0.0f, 0.0f}, enemy);
    skeleton->AddComponent<Engine::Skeleton::SkeletonAnimation>();
    Engine::SceneObject* sword = MakeSprite("Sword", {2.0f, 0.0f, 0.0f}, enemy);
    skeleton->AddComponent<AdditionalRendererBounds>()->SetBoundsRenderers(
        {sword->GetComponent<Engine::Render::Renderer>()});
    // The bounds are created once and then updated through the moves. The factory is a temporary
    // that ends with this statement, so the bounds have to work without it.
    std::unique_ptr<FrustumCulling::Core::IBounds> bounds = enemyStrategy.ChooseBounds(*enemy)->Create();

    // Sword now covers x -4.5 to -3.5 and y 1.5 to 2.5; joined with the skeleton's -0.5 to 0.5,
    // this gives (-4.5, -0.5) to (0.5, 2.5).
    sword->transform().SetPosition({-4.0f, 2.0f, 0.0f});
    bounds->UpdateBounds();
    ExpectBox(Box{bounds->bounds().min(), bounds->bounds().max()}, Box{{-4.5f, -0.5f, 0.0f}, {0.5f, 2.5f, 0.0f}});
    SCOPED_TRACE("a destroyed part keeps the box it had last");
    Engine::Object::DestroyImmediate(sword);
    // The skeleton moves after the sword is gone, which shows that living parts are still
    // measured: the right edge goes from 0.5 to 1.5, while the left and top edges stay where the
    // sword last was.
    skeleton->transform().SetPosition({1.0f, 0.0f, 0.0f});
    bounds->UpdateBounds();
    ExpectBox(Box{bounds->bounds().min(), bounds->bounds().max()}, Box{{-4.5f, -0.5f, 0.0f}, {1.5f, 2.5f, 0.0f}});
}

TEST_F(BoundsStrategiesTest, TheObjectsOwnComponentsInOrderPickTheStrategy) {
    // The objects in this test are not moved, so a sprite on one of them is centred on the origin.
    const auto spriteBox = Box{{-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
    struct Case {
        const char* name;
        // Order matters: this becomes the order of the configuration's list, in which the first
        // strategy naming a component's type wins.
        std::vector<BoundsStrategyBase*> strategies;
        std::function<void(Engine::SceneObject&)> build;
        std::optional<Box> box;
    };
    auto* sprites = AddStrategy<BoundsStrategyDefault>("Culling/Sprites", {"SpriteRenderer"});
    // Names the sprite's type but looks for a collider. On an object with a sprite alone it is
    // picked and finds nothing, and the strategies after it are not tried.
    auto* spritesByCollider = AddStrategy<BoundsStrategyCollider2D>("Culling/SpritesByCollider", {"SpriteRenderer"});
    auto* colliders = AddStrategy<BoundsStrategyCollider2D>("Culling/Colliders", {"BoxCollider2D"});
    // Names a base of SpriteRenderer. Bounds are chosen by a component's exact type name, unlike
    // the switched types in cullTypeNames, which match through their bases as well.
    auto* renderers = AddStrategy<BoundsStrategyDefault>("Culling/Renderers", {"Renderer"});
    const Case cases[] = {
        {"an installer before the sprite chooses for its object",
         {sprites},
         [this](Engine::SceneObject& o) {
             // Added before the sprite, so the installer is reached first. The next row swaps
             // these two calls and expects the sprite's box.
             o.AddComponent<FixedBoxInstaller>();
             AddSprite(o);
         },
         Box{{99.0f, 99.0f, 0.0f}, {101.0f, 101.0f, 0.0f}}},
        {"a sprite before the installer: the sprite's strategy chooses",
         {sprites},
         [this](Engine::SceneObject& o) {
             AddSprite(o);
             o.AddComponent<FixedBoxInstaller>();
         },
         spriteBox},
        {"the first strategy naming the type decides, even on nothing",
         {spritesByCollider, sprites},
         [this](Engine::SceneObject& o) { AddSprite(o); },
         std::nullopt},
        {"the first component with a named type decides",
         {colliders, sprites},
         [this](Engine::SceneObject& o) {
             AddSprite(o);
             o.AddComponent<Engine::Physics2D::BoxCollider2D>();
         },
         spriteBox},
        {"a later component is asked when earlier ones match nothing",
         {colliders},
         [this](Engine::SceneObject& o) {
             // No strategy in this row names SpriteRenderer, so the search moves on to the
             // collider, whose strategy then measures the sprite beside it.
             AddSprite(o);
             o.AddComponent<Engine::Physics2D::BoxCollider2D>();
         },
         spriteBox},
        {"base type names do not choose bounds",
         {renderers},
         [this](Engine::SceneObject& o) { AddSprite(o); },
         std::nullopt},
        {"children's components are not asked",
         {sprites},
         [this](Engine::SceneObject& o) { MakeSprite("Child", {}, &o); },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh configuration under the same asset path, and this strategy object
        // ends with the row, before the next configuration is added.
        FrustumCulling::Strategy::BoundsStrategy strategy(AddConfig(c.strategies));
        Engine::SceneObject* object = Engine::SceneObject::Create("Object");
        c.build(*object);
        ExpectBox(Measure(strategy, *object), c.box);
        Engine::Object::DestroyImmediate(object);
    }
}

} // namespace
} // namespace CullingTest
