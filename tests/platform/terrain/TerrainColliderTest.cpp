/*
 * Builds terrains in a live test world and checks them through physics queries and simulated
 * bodies. An open path gets an edge collider and a closed one a solid polygon. Tests create the
 * TestWorld first, then a terrain through MakeTerrain, and read results back by ray cast, point
 * overlap or the height where a dropped body settles. Edited points reach the collider through
 * Rebuild, not when they are set.
 */
#include "TerrainScene.h"

#include "platform/engine/Transform.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/CircleCollider2D.h"
#include "platform/physics2d/EdgeCollider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/PlatformEffector2D.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace TerrainTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Physics2D::LayerMask;
using Engine::Physics2D::Rigidbody2D;
using Engine::Terrain::TerrainPath;

namespace {

float Y(const SceneObject* object) {
    return object->transform().position().y;
}

// A dynamic 1 x 1 crate at `position`.
Rigidbody2D* DropCrate(Engine::Vector2 position) {
    // The box is 1 unit high and centred on the object, so a crate at rest reads 0.5 above the
    // ground under it.
    SceneObject* crate = SceneObject::Create("crate");
    crate->transform().SetPosition(position);
    auto* body = crate->AddComponent<Rigidbody2D>();
    crate->AddComponent<Engine::Physics2D::BoxCollider2D>()->SetSize({1.0f, 1.0f});
    return body;
}

// Height of the first collider in `mask` straight below (x, 10), or NaN.
float GroundAt(float x, int mask = LayerMask::kAllLayers) {
    // The ray covers heights from 10 down to -10. A miss gives NaN instead of a number, so it
    // cannot pass for ground at 0: EXPECT_NEAR fails on NaN.
    Engine::Physics2D::RaycastHit2D hit = Engine::Physics2D::Raycast({x, 10.0f}, {0.0f, -1.0f}, 20.0f, mask);
    return hit ? hit.point.y : std::nanf("");
}

TEST(TerrainColliderTest, ACrateLandsAndRestsOnOpenGroundOnTheTerrainsLayer) {
    Halvo::Testing::TestWorld world;
    // Flat but built as a curve: the smooth middle point subdivides both spans.
    TerrainPath* ground = MakeTerrain({P(-5, 0), P(0, 0, PointType::Smooth), P(5, 0)}, false, {}, "Terrains");
    auto* edge = dynamic_cast<Engine::Physics2D::EdgeCollider2D*>(ground->collider());
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->sceneObject().layer(), LayerMask::NameToLayer("Terrains"));
    // The collider holds one point per built vertex, subdivisions included, not one per control
    // point.
    EXPECT_EQ(edge->points().size(), ground->edge().vertices.size());

    Rigidbody2D* crate = DropCrate({1.0f, 3.0f});
    // 120 steps of 0.02 s are 2.4 s. The crate's centre drops 2.5 units, from 3 to 0.5, which
    // takes well under a second, so the rest of the time lets it settle.
    world.Tick(0.02, 120);
    EXPECT_NEAR(Y(&crate->sceneObject()), 0.5f, 0.03f);
    EXPECT_NEAR(crate->velocity().y, 0.0f, 0.05f);
    // x = -3 is clear of the crate, which spans 0.5 to 1.5. The same ray with another layer's mask
    // must miss, which shows that the collider is filtered by the terrain's layer.
    EXPECT_NEAR(GroundAt(-3.0f, LayerMask::GetMask("Terrains")), 0.0f, 1e-4f);
    EXPECT_TRUE(std::isnan(GroundAt(-3.0f, LayerMask::GetMask("Platforms"))));
}

TEST(TerrainColliderTest, TheColliderIsTheEdgeTheQueriesMeasure) {
    Halvo::Testing::TestWorld world;
    TerrainPath* hill = MakeTerrain({P(-4, 0), P(0, 3, PointType::Smooth), P(4, 0)}, false, {20, -2});
    // The scale changes after MakeTerrain has rebuilt, so collider and query must both follow the
    // transform without a new Rebuild. It is uneven on purpose of the check: the nearest point in
    // local space need not be the nearest one in world space.
    hill->transform().SetLocalScale({2, 1, 1});
    for (float x : {-3.5f, -1.0f, 0.5f, 2.5f}) {
        // Local x becomes world 20 + 2x, so -3.5 gives 13. Height 5 is above the hill's top, which
        // lies at 3 - 2 = 1.
        Engine::Vector2 query{20.0f + 2.0f * x, 5.0f};
        Engine::Terrain::TerrainHit hit = hill->GetClosestPoint(query);
        Engine::Vector2 onCollider = hill->collider()->ClosestPoint(query);
        EXPECT_NEAR(onCollider.x, hit.point.x, 1e-4f) << x;
        EXPECT_NEAR(onCollider.y, hit.point.y, 1e-4f) << x;
    }
}

TEST(TerrainColliderTest, AClosedTerrainIsSolid) {
    for (bool closed : {true, false}) {
        // A new world per pass keeps the closed block from being found while the open one is
        // tested.
        Halvo::Testing::TestWorld world;
        // A 4 x 2 block whose top is at y = 0.
        TerrainPath* block = MakeTerrain({P(0, 0), P(4, 0), P(4, 2), P(0, 2)}, closed, {-2, -2}, "Terrains");
        // The block spans (-2, -2) to (2, 0), so this point is its centre, 1 unit from the top and
        // bottom sides.
        Engine::Physics2D::Collider2D* inside = Engine::Physics2D::OverlapPoint({0.0f, -1.0f});
        if (closed) {
            EXPECT_NE(dynamic_cast<Engine::Physics2D::PolygonCollider2D*>(block->collider()), nullptr);
            EXPECT_EQ(inside, block->collider());
            Rigidbody2D* crate = DropCrate({0.0f, 3.0f});
            world.Tick(0.02, 120);
            EXPECT_NEAR(Y(&crate->sceneObject()), 0.5f, 0.03f);
        } else {
            EXPECT_NE(dynamic_cast<Engine::Physics2D::EdgeCollider2D*>(block->collider()), nullptr);
            EXPECT_EQ(inside, nullptr); // an open outline has no inside
        }
    }
}

TEST(TerrainColliderTest, RebuildMovesTheColliderWithThePoints) {
    Halvo::Testing::TestWorld world;
    TerrainPath* ground = MakeTerrain({P(-5, 0), P(0, 0), P(5, 0)});
    ASSERT_NEAR(GroundAt(0.0f), 0.0f, 1e-4f);

    // SetPoint changes the stored control point at once, while the collider keeps its old shape
    // until Rebuild.
    ground->SetPoint(1, P(0, 2));
    EXPECT_EQ(ground->GetLocalPoint(1), Engine::Vector2(0, 2));
    EXPECT_NEAR(GroundAt(0.0f), 0.0f, 1e-4f); // until rebuilt
    ground->Rebuild();
    EXPECT_NEAR(GroundAt(0.0f), 2.0f, 1e-4f);
    // Halfway along the straight span from (0, 2) to (5, 0).
    EXPECT_NEAR(GroundAt(2.5f), 1.0f, 1e-4f);
    EXPECT_EQ(ground->GetClosestPoint({0, 5}).point, Engine::Vector2(0, 2));

    // Closing the path swaps the edge for a solid polygon.
    ground->SetClosed(true);
    // The closed outline is the triangle (-5, 0), (0, 2), (5, 0), which holds the point (0, 1)
    // tested below.
    ground->Rebuild();
    EXPECT_EQ(ground->GetComponent<Engine::Physics2D::EdgeCollider2D>(), nullptr);
    EXPECT_EQ(Engine::Physics2D::OverlapPoint({0.0f, 1.0f}), ground->collider());
    ground->SetClosed(false);
    ground->Rebuild();
    EXPECT_EQ(ground->GetComponent<Engine::Physics2D::PolygonCollider2D>(), nullptr);
    // Swapping there and back must leave a single collider, or bodies would still hit a stale
    // shape.
    EXPECT_EQ(ground->GetComponents<Engine::Physics2D::Collider2D>().size(), 1u);
}

TEST(TerrainColliderTest, AOneWayPlatformLetsABodyUpThroughAndHoldsItOnTop) {
    for (bool oneWay : {true, false}) {
        Halvo::Testing::TestWorld world;
        TerrainPath* platform = MakeTerrain({P(-2, 0), P(2, 0)}, false, {0, 2}, "Platforms");
        // The effector joins a terrain that is already built, so the existing collider has to
        // start obeying it without a Rebuild.
        if (oneWay)
            platform->sceneObject().AddComponent<Engine::Physics2D::PlatformEffector2D>();
        SceneObject* ball = SceneObject::Create("ball");
        auto* body = ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<Engine::Physics2D::CircleCollider2D>()->SetRadius(0.25f);
        body->SetVelocity({0.0f, 9.0f}); // rises about 4 m
        // 3 s covers both the rise and the fall back.
        world.Tick(0.02, 150);
        // A ball of radius 0.25 resting on the platform at y = 2 has its centre at 2.25. Blocked
        // from below, its centre cannot pass about 1.75, so 1.9 separates the two outcomes.
        if (oneWay)
            EXPECT_NEAR(Y(ball), 2.25f, 0.03f);
        else
            EXPECT_LT(Y(ball), 1.9f); // bounced off the underside
    }
}

} // namespace
