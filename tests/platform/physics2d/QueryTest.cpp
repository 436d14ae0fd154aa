/*
 * Checks spatial queries and collider geometry without stepping the simulation. The fixture lines
 * up three boxes on different layers, and rays, points, circles and boxes then probe them with
 * layer masks and with triggers included or left out. The remaining tests cover bounds, closest
 * points and point tests for the collider shapes, and the splitting of polygons into triangles.
 */
#include "PhysicsScene.h"

#include "platform/physics2d/ColliderShape.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

using namespace PhysicsTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Physics2D::Collider2D;
using Engine::Physics2D::LayerMask;

namespace {

// Three unit boxes along +x: a terrain at 3, a trigger at 4.5 and an enemy at 6.
class QueryTest : public ::testing::Test {
protected:
    // The boxes span x from 2.5 to 3.5, 4 to 5 and 5.5 to 6.5, all with y from -0.5 to 0.5. The
    // gaps of 0.5 between them are what the overlap tests below measure against.
    void SetUp() override {
        terrain = AddBox(Layered("terrain", {3.0f, 0.0f}, "Terrains"), {1.0f, 1.0f});
        zone = AddBox(Layered("zone", {4.5f, 0.0f}, "Hooks"), {1.0f, 1.0f}, true);
        enemy = AddBox(Layered("enemy", {6.0f, 0.0f}, "Enemies"), {1.0f, 1.0f});
    }
    // The layer name must be a known one, since NameToLayer gives -1 otherwise. The layer is set
    // before the caller adds the collider.
    static SceneObject* Layered(const char* name, Engine::Vector2 at, const char* layer) {
        SceneObject* object = Place(name, at);
        object->SetLayer(LayerMask::NameToLayer(layer));
        return object;
    }

    Halvo::Testing::TestWorld world;
    Collider2D* terrain = nullptr;
    Collider2D* zone = nullptr;
    Collider2D* enemy = nullptr;
};

TEST_F(QueryTest, RaycastReportsTheNearestColliderInTheMask) {
    // The direction has length 2 but counts only as a direction: the hit is at distance 2.5, and
    // the fraction is 2.5 / 10 = 0.25.
    Engine::Physics2D::RaycastHit2D hit = Engine::Physics2D::Raycast({0.0f, 0.0f}, {2.0f, 0.0f}, 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, terrain);
    EXPECT_EQ(hit.point, Engine::Vector2(2.5f, 0.0f));
    EXPECT_EQ(hit.normal, Engine::Vector2(-1.0f, 0.0f));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 0.25f, 1e-4f);

    // The mask makes the ray pass through the two nearer boxes.
    hit = Engine::Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, Engine::Physics2D::kInfinity,
                                     LayerMask::GetMask("Enemies"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, enemy);
    // A length of 2 stops 0.5 short of the first box, the upward ray misses the row, and a zero
    // direction gives no hit instead of an error.
    EXPECT_FALSE(Engine::Physics2D::Raycast({0.0f, 0.0f}, {1.0f, 0.0f}, 2.0f));
    EXPECT_FALSE(Engine::Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 1.0f}));
    EXPECT_FALSE(Engine::Physics2D::Raycast({0.0f, 0.0f}, {0.0f, 0.0f}));
}

TEST_F(QueryTest, RaycastAllListsEachColliderOnceNearestFirst) {
    auto hits = Engine::Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider, terrain);
    EXPECT_EQ(hits[1].collider, zone);
    EXPECT_EQ(hits[2].collider, enemy);

    // Triggers count as hits until this is switched off; then the zone drops out and the enemy
    // moves up to index 1.
    Engine::Physics2D::SetQueriesHitTriggers(false);
    hits = Engine::Physics2D::RaycastAll({0.0f, 0.0f}, {1.0f, 0.0f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[1].collider, enemy);
}

TEST_F(QueryTest, OverlapsFindTheCollidersTheShapeTouches) {
    const int all = LayerMask::kAllLayers;
    const int enemies = LayerMask::GetMask("Enemies");
    // The box reaches up to y = 0.5, so 0.4 is inside and 0.6 is above it.
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({3.2f, 0.4f}, all), terrain);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({3.2f, 0.6f}, all), nullptr);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({3.2f, 0.4f}, enemies), nullptr);
    // x = 5.25 lies in the middle of the gap between zone and enemy, 0.25 from each. A radius of
    // 0.2 reaches neither and 0.5 reaches both.
    EXPECT_EQ(Engine::Physics2D::OverlapCircle({5.25f, 0.0f}, 0.2f, all), nullptr);
    EXPECT_EQ(Engine::Physics2D::OverlapCircleAll({5.25f, 0.0f}, 0.5f, all).size(), 2u);
    EXPECT_EQ(Engine::Physics2D::OverlapCircle({5.25f, 0.0f}, 0.5f, enemies), enemy);
    // A box 2.2 long reaches the terrain and the enemy only when turned along x.
    EXPECT_EQ(Engine::Physics2D::OverlapBoxAll({4.5f, 0.0f}, {0.2f, 4.2f}, 0.0f, all).size(), 1u);
    // Turned by 90 degrees, the 4.2 side runs along x from 2.4 to 6.6 and touches all three boxes.
    // Unturned, the box covers just 4.4 to 4.6, inside the zone.
    EXPECT_EQ(Engine::Physics2D::OverlapBoxAll({4.5f, 0.0f}, {0.2f, 4.2f}, 90.0f, all).size(), 3u);
    Engine::Physics2D::SetQueriesHitTriggers(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({4.5f, 0.0f}, all), nullptr);
}

TEST_F(QueryTest, QueriesSeeTeleportsAndDisabledColliders) {
    // No tick runs between the change and the query, so queries have to pick up moved and disabled
    // colliders by themselves.
    terrain->transform().SetPosition(Engine::Vector2{0.0f, 10.0f});
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 10.0f}), terrain);
    terrain->SetEnabled(false);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 10.0f}), nullptr);
}

TEST(ColliderGeometryTest, BoundsFollowTheTransform) {
    Halvo::Testing::TestWorld world;
    SceneObject* object = Place("box", {1.0f, 2.0f});
    // Sets z as well, which the 2D helper leaves out; the bounds must carry it in their centre.
    object->transform().SetPosition({1.0f, 2.0f, 3.0f});
    auto* box = AddBox(object, {2.0f, 2.0f});
    // A 2 by 2 square turned by 45 degrees reaches half its diagonal, about 1.414, along each
    // axis.
    object->transform().SetEulerAngles({0.0f, 0.0f, 45.0f});
    Engine::Bounds bounds = box->bounds();
    EXPECT_EQ(bounds.center(), Engine::Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_NEAR(bounds.extents().x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(bounds.extents().y, std::sqrt(2.0f), 1e-4f);
    // The nearest point is taken on the axis-aligned bounds, not on the turned box: x = 10 is
    // clamped to 1 + 1.414.
    EXPECT_EQ(bounds.ClosestPoint({10.0f, 2.0f, 3.0f}), Engine::Vector3(1.0f + std::sqrt(2.0f), 2.0f, 3.0f));

    auto* circle = Place("circle", {0.0f, 0.0f})->AddComponent<Engine::Physics2D::CircleCollider2D>();
    // The offset is scaled per axis, so 1 becomes 2 in x, whereas the radius uses a single factor
    // to stay a circle.
    circle->SetOffset({1.0f, 0.0f});
    circle->transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    EXPECT_EQ(circle->bounds().center(), Engine::Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(circle->bounds().extents().x, 1.5f, 1e-5f); // radius 0.5 times the larger scale
}

TEST(ColliderGeometryTest, ClosestPointAndOverlapPointPerShape) {
    Halvo::Testing::TestWorld world;
    // The shapes all lie around the origin and overlap. That does no harm, because each check asks
    // one collider directly.
    auto* box = AddBox(Place("box", {0.0f, 0.0f}), {2.0f, 2.0f});
    auto* circle = Place("circle", {0.0f, 0.0f})->AddComponent<Engine::Physics2D::CircleCollider2D>();
    auto* edge = Place("edge", {0.0f, 0.0f})->AddComponent<Engine::Physics2D::EdgeCollider2D>();
    // An edge has no interior, so its cases expect inside to be false. Beyond its end, the closest
    // point is the end point: (3, 0) gives (1, 0).
    edge->SetPoints({{-1, 0}, {1, 0}});
    auto* ell = Place("ell", {0.0f, 0.0f})->AddComponent<Engine::Physics2D::PolygonCollider2D>();
    ell->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}); // an L: (1.5, 1.5) is outside

    // A point inside a shape is its own closest point. For the L, (1.6, 1.6) is 0.6 from both
    // inner edges, and the expected answer lies on the one that comes first in the point order.
    struct Case {
        Collider2D* collider;
        Engine::Vector2 from, closest;
        bool inside;
    } cases[] = {
        {box, {3.0f, 0.5f}, {1.0f, 0.5f}, false},    {box, {0.5f, 0.5f}, {0.5f, 0.5f}, true},
        {circle, {0.0f, 2.0f}, {0.0f, 0.5f}, false}, {circle, {0.1f, 0.1f}, {0.1f, 0.1f}, true},
        {edge, {0.5f, 1.0f}, {0.5f, 0.0f}, false},   {edge, {3.0f, 0.0f}, {1.0f, 0.0f}, false},
        {ell, {1.6f, 1.6f}, {1.6f, 1.0f}, false},    {ell, {0.5f, 1.5f}, {0.5f, 1.5f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.collider->ClosestPoint(c.from), c.closest) << c.collider->name() << " " << c.from.x;
        EXPECT_EQ(c.collider->OverlapPoint(c.from), c.inside) << c.collider->name() << " " << c.from.x;
    }
}

TEST(TriangulateTest, SplitsASimplePolygonOfEitherWindingIntoItsArea) {
    // Half the cross product of two sides: positive for counter-clockwise corners, negative for
    // clockwise. For (0,0), (1,0), (0,1) it is 0.5.
    auto area = [](const std::array<Engine::Vector2, 3>& t) {
        return ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x)) * 0.5f;
    };
    // The L is a 2 by 1 foot with a 1 by 1 block on it, so its area is 3. Its 6 corners split into
    // 6 - 2 = 4 triangles.
    std::vector<Engine::Vector2> ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (bool reversed : {false, true}) {
        std::vector<Engine::Vector2> outline = ell;
        // The reversed outline runs clockwise, yet its triangles must still come out
        // counter-clockwise.
        if (reversed)
            std::reverse(outline.begin(), outline.end());
        auto triangles = Engine::Physics2D::Triangulate(outline);
        EXPECT_EQ(triangles.size(), 4u);
        float total = 0.0f;
        for (const auto& t : triangles) {
            EXPECT_GT(area(t), 0.0f); // counter-clockwise
            total += area(t);
        }
        // The right sum together with positive areas rules out flipped triangles that would cancel
        // out others.
        EXPECT_NEAR(total, 3.0f, 1e-5f);
    }
    // Two points enclose no area, which gives an empty result.
    EXPECT_TRUE(Engine::Physics2D::Triangulate({{0, 0}, {1, 0}}).empty());
    EXPECT_EQ(Engine::Physics2D::Triangulate({{0, 0}, {0, 0}, {1, 0}, {0, 1}}).size(), 1u); // repeated point dropped
}

} // namespace
