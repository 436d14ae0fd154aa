/*
 * Checks which colliders may touch: by layer pair, through a symmetric matrix of masks, and by
 * single pairs of colliders. The first tests read and write the matrix through the global
 * Physics2D functions and check its range limits and its reset between worlds. The landing tests
 * then drop a crate onto a slab and judge the filter by whether the crate stops or falls through.
 * The settings are global, so each test needs a TestWorld of its own to start from the defaults.
 */
#include "PhysicsScene.h"

#include "platform/physics2d/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace PhysicsTest;
using Engine::SceneObject;
using Engine::Vector2;
using Engine::Physics2D::LayerMask;

namespace {

TEST(CollisionMatrixTest, IgnoringALayerPairIsSymmetricAndShowsInTheMasks) {
    Halvo::Testing::TestWorld world;
    EXPECT_EQ(Engine::Physics2D::GetLayerCollisionMask(3), LayerMask::kAllLayers);

    Engine::Physics2D::IgnoreLayerCollision(3, 6);
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreLayerCollision(3, 6));
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreLayerCollision(6, 3));
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(3, 7));
    EXPECT_FALSE(LayerMask::Contains(Engine::Physics2D::GetLayerCollisionMask(3), 6));
    EXPECT_FALSE(LayerMask::Contains(Engine::Physics2D::GetLayerCollisionMask(6), 3));

    Engine::Physics2D::IgnoreLayerCollision(6, 3, false);
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(3, 6));

    // Setting one layer's mask must also rewrite that layer's bit in the other masks. The two
    // names stand for layers 2 and 3, so layer 9 then collides with those alone, not even with
    // itself.
    Engine::Physics2D::SetLayerCollisionMask(9, LayerMask::GetMask("Terrains", "Player"));
    for (int other = 0; other < LayerMask::kLayerCount; ++other) {
        bool collides = other == 2 || other == 3;
        EXPECT_EQ(Engine::Physics2D::GetIgnoreLayerCollision(9, other), !collides) << other;
        EXPECT_EQ(Engine::Physics2D::GetIgnoreLayerCollision(other, 9), !collides) << other;
    }
}

TEST(CollisionMatrixTest, LayersOutsideTheRangeThrow) {
    Halvo::Testing::TestWorld world;
    // Valid layers run from 0 to 31, so -1 and 32 lie just outside. Readers and writers of the
    // matrix both check the range.
    EXPECT_THROW(Engine::Physics2D::IgnoreLayerCollision(-1, 0), std::out_of_range);
    EXPECT_THROW(Engine::Physics2D::GetIgnoreLayerCollision(0, 32), std::out_of_range);
    EXPECT_THROW(Engine::Physics2D::GetLayerCollisionMask(40), std::out_of_range);
}

TEST(CollisionMatrixTest, ALoopResetRestoresTheDefaults) {
    {
        // The inner scope ends this world before the next one is made, so the values read below
        // can only be defaults.
        Halvo::Testing::TestWorld world;
        Engine::Physics2D::IgnoreLayerCollision(3, 6);
        Engine::Physics2D::SetGravity({0.0f, -1.0f});
        Engine::Physics2D::SetQueriesHitTriggers(false);
    }
    Halvo::Testing::TestWorld world;
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(3, 6));
    EXPECT_EQ(Engine::Physics2D::gravity(), Engine::Vector2(0.0f, -9.81f));
    EXPECT_TRUE(Engine::Physics2D::queriesHitTriggers());
}

// A crate dropped onto a ground slab, in a world of its own.
struct LandingScene {
    // The world is a member and therefore exists before this body runs and places objects in it.
    // The slab's top is at y = 0 and the crate's underside starts at 0.5.
    LandingScene() {
        ground = Place("ground", {0.0f, -0.5f});
        groundBox = AddBox(ground, {10.0f, 1.0f});
        crate = Place("crate", {0.0f, 1.0f});
        AddBody(crate);
        crateBox = AddBox(crate, {1.0f, 1.0f});
    }
    float CrateY() const { return crate->transform().position().y; }

    Halvo::Testing::TestWorld world;
    SceneObject* ground = nullptr;
    SceneObject* crate = nullptr;
    Engine::Physics2D::BoxCollider2D* groundBox = nullptr;
    Engine::Physics2D::BoxCollider2D* crateBox = nullptr;
};

TEST(FilteredLandingTest, IgnoredLayersAndPairsPassThroughTheGround) {
    struct Case {
        const char* name;
        // Runs before the first step, so the filter is in force before the two colliders can meet.
        std::function<void(LandingScene&)> configure;
        bool lands;
    } cases[] = {
        {"nothing ignored", [](LandingScene&) {}, true},
        {"layers ignored",
         [](LandingScene& s) {
             s.ground->SetLayer(2);
             s.crate->SetLayer(3);
             Engine::Physics2D::IgnoreLayerCollision(2, 3);
         },
         false},
        {"other layer pair ignored",
         [](LandingScene& s) {
             s.ground->SetLayer(2);
             s.crate->SetLayer(3);
             Engine::Physics2D::IgnoreLayerCollision(2, 4);
         },
         true},
        {"collider pair ignored",
         [](LandingScene& s) { Engine::Physics2D::IgnoreCollision(*s.groundBox, *s.crateBox); }, false},
        {"collider pair ignored then restored",
         [](LandingScene& s) {
             Engine::Physics2D::IgnoreCollision(*s.groundBox, *s.crateBox);
             // The colliders are named in the opposite order here, so the case also shows that the
             // pair has no direction.
             Engine::Physics2D::IgnoreCollision(*s.crateBox, *s.groundBox, false);
         },
         true},
    };
    for (const Case& c : cases) {
        LandingScene scene;
        c.configure(scene);
        // 1.2 s. A crate that is stopped rests at 0.5, while one that passes through falls about 7
        // units, far below the limit of -1.
        scene.world.Tick(0.02, 60);
        if (c.lands) {
            EXPECT_NEAR(scene.CrateY(), 0.5f, 0.03f) << c.name;
        } else {
            EXPECT_LT(scene.CrateY(), -1.0f) << c.name;
        }
    }
}

TEST(FilteredLandingTest, IgnoringATouchingPairEndsItsContactsAtTheNextStep) {
    LandingScene scene;
    Journal journal;
    scene.crate->AddComponent<ContactLog>(journal);
    SceneObject* zone = Place("zone", {0.0f, 0.5f});
    // The trigger zone covers y from -1 to 2, so the crate is inside it from the start and still
    // inside after landing.
    AddBox(zone, {3.0f, 3.0f}, true);
    scene.world.Tick(0.02, 30);
    Journal enters = With(journal, "enter");
    // The zone is entered before the crate lands. Sorting keeps the check independent of that
    // order.
    std::sort(enters.begin(), enters.end());
    ASSERT_EQ(enters, (Journal{"crate collision-enter ground", "crate trigger-enter zone"}));
    journal.clear();

    Engine::Physics2D::IgnoreCollision(*scene.groundBox, *scene.crateBox);
    // The crate stays on layer 0, so moving the zone to layer 5 and ignoring 0 with 5 cuts only
    // their overlap. The slab contact is cut by the collider pair instead, so one step must report
    // an exit for both kinds of filter.
    zone->SetLayer(5);
    Engine::Physics2D::IgnoreLayerCollision(0, 5);
    scene.world.Tick();
    EXPECT_EQ(journal, (Journal{"crate collision-exit ground", "crate trigger-exit zone"}));
}

} // namespace
