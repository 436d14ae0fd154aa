/*
 * Checks the arithmetic behind a sprite renderer's world box, from Bounds and Sprite up to
 * renderers under moving parents. A sprite's pixel rect, pixels per unit and pivot give a local
 * box; the renderer applies its flips and, when sliced, its own size, and the transforms of the
 * object and its parents place the result in the world. The expected boxes are worked out by hand,
 * mostly from a sprite of 4 x 2 units.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace {

using Engine::Bounds;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Render::Sprite;
using Engine::Render::SpriteRenderer;

// Compares x and y within a small tolerance, since turns by 90 degrees leave rounding errors. The
// z values are not compared.
void ExpectBox(const Bounds& box, Engine::Vector3 min, Engine::Vector3 max) {
    EXPECT_NEAR(box.min().x, min.x, 1e-4f);
    EXPECT_NEAR(box.min().y, min.y, 1e-4f);
    EXPECT_NEAR(box.max().x, max.x, 1e-4f);
    EXPECT_NEAR(box.max().y, max.y, 1e-4f);
}

// Bounds takes a centre and a full size. The point at (1, 1, 0) grows to x 1 to 3 and y -1 to 1,
// then the box from -1 to 1 on each axis stretches it to (-1, -1, -1) and (3, 1, 1). Extents are
// half the size: 4 wide gives 2.
TEST(BoundsTest, EncapsulateGrowsJustEnoughAndContainsIncludesTheFaces) {
    Bounds box({1.0f, 1.0f, 0.0f}, Engine::Vector3::zero());
    box.Encapsulate(Engine::Vector3{3.0f, -1.0f, 0.0f});
    box.Encapsulate(Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f}));
    EXPECT_EQ(box.min(), (Engine::Vector3{-1.0f, -1.0f, -1.0f}));
    EXPECT_EQ(box.max(), (Engine::Vector3{3.0f, 1.0f, 1.0f}));
    EXPECT_EQ(box.center(), (Engine::Vector3{1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(box.extents(), (Engine::Vector3{2.0f, 1.0f, 1.0f}));
    EXPECT_TRUE(box.Contains({3.0f, 1.0f, 1.0f}));
    EXPECT_FALSE(box.Contains({3.01f, 0.0f, 0.0f}));
    // The first box spans x from 3 to 5 and only touches the face at 3, which counts as meeting;
    // the second starts at 3.5 and misses.
    EXPECT_TRUE(box.Intersects(Bounds({4.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(box.Intersects(Bounds({4.5f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f})));
}

TEST(SpriteTest, SizeIsPixelsOverPixelsPerUnitAndThePivotIsTheOrigin) {
    auto texture = std::make_shared<Engine::Render::Texture2D>("atlas", 512, 512);
    // 200 x 50 pixels at 100 per unit make 2 x 0.5 units. Pivot (0, 0) is the lower left corner,
    // so the box starts at the origin and runs up and right.
    auto sprite = Sprite::Create(texture, {0.0f, 0.0f, 200.0f, 50.0f}, {0.0f, 0.0f}, 100.0f);
    EXPECT_EQ(sprite->name(), "atlas");
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->size(), (Engine::Vector2{2.0f, 0.5f}));
    ExpectBox(sprite->bounds(), {0.0f, 0.0f, 0.0f}, {2.0f, 0.5f, 0.0f});
    // An empty rect and zero pixels per unit are both refused when the sprite is created, so the
    // division never meets a zero.
    EXPECT_THROW(Sprite::Create(texture, {0.0f, 0.0f, 0.0f, 10.0f}), std::invalid_argument);
    EXPECT_THROW(Sprite::Create(texture, {0.0f, 0.0f, 10.0f, 10.0f}, {0.5f, 0.5f}, 0.0f), std::invalid_argument);
}

class SpriteRendererTest : public ::testing::Test {
protected:
    // The sprite has no texture: its size comes from the rect alone.
    SpriteRenderer* Make(Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* renderer = Engine::SceneObject::Create("sprite")->AddComponent<SpriteRenderer>();
        renderer->SetSprite(Sprite::Create(nullptr, {0.0f, 0.0f, 400.0f, 200.0f}, pivot, 100.0f)); // 4 x 2 units
        return renderer;
    }
    Halvo::Testing::TestWorld world;
};

TEST_F(SpriteRendererTest, BoundsFollowSpriteSizePivotFlipAndTransform) {
    struct Case {
        Engine::Vector2 pivot;
        Engine::Vector3 position, scale;
        float turn;
        bool flipX;
        Engine::Vector3 min, max;
    };
    // Scale works around the pivot: half sizes 2 and 1 become 4 and 3, which around (10, 5) gives
    // 6 to 14 and 2 to 8. A flip mirrors about the pivot, so 0 to 4 turns into -4 to 0. With a
    // negative scale min must still be the smaller corner. The quarter turn swaps the half sizes,
    // so around (1, 1) the box is 0 to 2 by -1 to 3.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, 0, false, {-2, -1, 0}, {2, 1, 0}},
        {{0.5f, 0.5f}, {10, 5, 0}, {2, 3, 1}, 0, false, {6, 2, 0}, {14, 8, 0}},
        {{0.0f, 0.0f}, {0, 0, 0}, {1, 1, 1}, 0, false, {0, 0, 0}, {4, 2, 0}},
        {{0.0f, 0.0f}, {0, 0, 0}, {1, 1, 1}, 0, true, {-4, 0, 0}, {0, 2, 0}},
        {{0.5f, 0.5f}, {0, 0, 0}, {-1, 1, 1}, 0, false, {-2, -1, 0}, {2, 1, 0}},
        {{0.5f, 0.5f}, {1, 1, 0}, {1, 1, 1}, 90, false, {0, -1, 0}, {2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << " turn " << c.turn << " flip " << c.flipX);
        SpriteRenderer* renderer = Make(c.pivot);
        renderer->transform().SetPosition(c.position);
        renderer->transform().SetLocalScale(c.scale);
        renderer->transform().SetEulerAngles({0.0f, 0.0f, c.turn});
        renderer->SetFlipX(c.flipX);
        ExpectBox(renderer->bounds(), c.min, c.max);
    }
}

TEST_F(SpriteRendererTest, BoundsFollowEveryParentsPlacement) {
    auto* outer = Engine::SceneObject::Create("outer");
    outer->transform().SetPosition({10.0f, 0.0f, 0.0f});
    outer->transform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    auto* inner = Engine::SceneObject::Create("inner", outer);
    inner->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    inner->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
    SpriteRenderer* renderer = Make({0.0f, 0.0f});
    // With false the renderer keeps its local values and so takes on the parents' placement. In
    // numbers: 4 x 2 is doubled to x 0 to 8, moved to 2 to 10, turned to x -2 to 0 and y 2 to 10,
    // then shifted by 10 along x.
    renderer->transform().SetParent(&inner->transform(), false);
    // Locally 4 x 2 from the origin; doubled along x by the inner parent, which sits 2 along the outer one's x, turned
    // to point up.
    ExpectBox(renderer->bounds(), {8.0f, 2.0f, 0.0f}, {10.0f, 10.0f, 0.0f});
}

TEST_F(SpriteRendererTest, AKeptBoxFollowsEveryLaterChangeOfTheSpriteOrItsParents) {
    auto* outer = Engine::SceneObject::Create("outer");
    auto* inner = Engine::SceneObject::Create("inner", outer);
    auto* other = Engine::SceneObject::Create("other");
    other->transform().SetPosition({0.0f, 100.0f, 0.0f});
    SpriteRenderer* renderer = Make({0.0f, 0.0f});
    renderer->transform().SetParent(&inner->transform(), false);
    // Asks for the box once before anything changes, so that a box the renderer may have kept is
    // out of date at the first step.
    ExpectBox(renderer->bounds(), {0.0f, 0.0f, 0.0f}, {4.0f, 2.0f, 0.0f});
    struct Step {
        const char* what;
        std::function<void()> change;
        Engine::Vector3 min, max;
    };
    // The steps build on each other and must stay in this order; each expected box includes the
    // changes before it. After the move and the scaling, for example, the local box is 8 x 2, and
    // the outer turn about x = 10 makes it x 8 to 10 and y 0 to 8. Under the other object at (5,
    // 5) the inner scale still counts, giving 5 to 13. The flip outlasts the new sprite, which is
    // why its box lies below y = 5.
    const Step steps[] = {
        {"the outer parent moves",
         [&] {
             outer->transform().SetLocalPosition({10.0f, 0.0f, 0.0f});
         },
         {10.0f, 0.0f, 0.0f},
         {14.0f, 2.0f, 0.0f}},
        {"a sibling of the outer parent moves",
         [&] {
             other->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
         },
         {10.0f, 0.0f, 0.0f},
         {14.0f, 2.0f, 0.0f}},
        {"the inner parent scales",
         [&] {
             inner->transform().SetLocalScale({2.0f, 1.0f, 1.0f});
         },
         {10.0f, 0.0f, 0.0f},
         {18.0f, 2.0f, 0.0f}},
        {"the outer parent turns",
         [&] {
             outer->transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
         },
         {8.0f, 0.0f, 0.0f},
         {10.0f, 8.0f, 0.0f}},
        {"the inner parent goes under the other object",
         [&] { inner->transform().SetParent(&other->transform(), false); },
         {5.0f, 5.0f, 0.0f},
         {13.0f, 7.0f, 0.0f}},
        {"the sprite flips", [&] { renderer->SetFlipY(true); }, {5.0f, 3.0f, 0.0f}, {13.0f, 5.0f, 0.0f}},
        {"the sprite is replaced",
         [&] {
             renderer->SetSprite(Sprite::Create(nullptr, {0, 0, 100, 100}, {0, 0}));
         },
         {5.0f, 4.0f, 0.0f},
         {7.0f, 5.0f, 0.0f}},
        {"sliced at its own size",
         [&] {
             renderer->SetDrawMode(Engine::Render::SpriteDrawMode::Sliced);
             renderer->SetSize({3.0f, 1.0f});
         },
         {5.0f, 4.0f, 0.0f},
         {11.0f, 5.0f, 0.0f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Asked twice on purpose: the first call follows a change, the second follows none and
        // must give the same box.
        ExpectBox(renderer->bounds(), step.min, step.max);
        ExpectBox(renderer->bounds(), step.min, step.max);
    }
}

TEST_F(SpriteRendererTest, SizeFollowsTheSpriteInSimpleModeAndIsSetInSlicedMode) {
    SpriteRenderer* renderer = Make();
    renderer->transform().SetLocalScale({5.0f, 5.0f, 1.0f});
    EXPECT_EQ(renderer->size(), (Engine::Vector2{4.0f, 2.0f})); // without the transform's scale

    renderer->SetDrawMode(Engine::Render::SpriteDrawMode::Sliced);
    renderer->SetSize({10.0f, 1.0f});
    // The set size of 10 x 1 is multiplied by the scale of 5 to 50 x 5, centred on the pivot.
    ExpectBox(renderer->bounds(), {-25.0f, -2.5f, 0.0f}, {25.0f, 2.5f, 0.0f});
    // A new sprite must not touch the size while the renderer is sliced.
    renderer->SetSprite(Sprite::Create(nullptr, {0.0f, 0.0f, 100.0f, 100.0f}));
    EXPECT_EQ(renderer->size(), (Engine::Vector2{10.0f, 1.0f}));

    // Going back to Simple drops the set size: the sprite's 1 x 1 units, scaled by 5, reach 2.5 to
    // each side.
    renderer->SetDrawMode(Engine::Render::SpriteDrawMode::Simple);
    ExpectBox(renderer->bounds(), {-2.5f, -2.5f, 0.0f}, {2.5f, 2.5f, 0.0f});
}

// A renderer without a sprite still answers with a box of zero size at its own position, so
// callers need no null check first. Its colour starts out as opaque white.
TEST_F(SpriteRendererTest, WithoutASpriteTheBoxIsEmptyAtThePosition) {
    auto* renderer = Engine::SceneObject::Create("empty")->AddComponent<SpriteRenderer>();
    renderer->transform().SetPosition({3.0f, 4.0f, 0.0f});
    EXPECT_EQ(renderer->bounds(), Bounds({3.0f, 4.0f, 0.0f}, Engine::Vector3::zero()));
    EXPECT_EQ(renderer->color(), (Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
}

} // namespace
