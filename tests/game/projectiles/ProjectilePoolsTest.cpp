/*
 * Runs projectiles through the pools' cycle: a template is copied on Spawn, and the copy comes
 * back inactive, either after its own flight or through DesroyProjectile. The object's name ties a
 * copy to its pool, so the tests change names and templates to see which copy returns where. The
 * fixture in ProjectileScene.h supplies the world, the arrow template and the pools.
 */
#include "ProjectileScene.h"

#include <gtest/gtest.h>

namespace Game::Projectiles::Testing {
namespace {

TEST_F(ProjectileScene, PoolsHandOutCopiesNamedAfterTheirTemplateAndTakeThemBackWhenSpent) {
    Projectile* first = Spawn();
    Projectile* second = Spawn();
    ASSERT_NE(first, nullptr) << ::testing::PrintToString(log.Messages());
    EXPECT_NE(first, second);
    EXPECT_NE(first, proto);
    EXPECT_EQ(first->name(), "Arrow");
    EXPECT_EQ(first->transform().parent(), thrown) << "new copies go to the container for thrown objects";

    first->Fire({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.1f);
    ASSERT_TRUE(Halvo::Testing::DrainUntil([&] { return Pooled(*first); }, Within(20)));
    EXPECT_EQ(Spawn(), first) << "a spent projectile is handed out again";
    EXPECT_FALSE(Flying(*first)) << "and waits for its launch";

    Projectile* bolt = Spawn(Template("Bolt", R"({"ChangeHP": 1})"));
    EXPECT_EQ(bolt->name(), "Bolt");
    pools->DesroyProjectile(bolt);
    EXPECT_TRUE(Pooled(*bolt));
    // This is a second template object with other damage; the shared name alone makes it draw the
    // copy that was just taken back.
    EXPECT_EQ(Spawn(Template("Bolt", R"({"ChangeHP": 2})")), bolt) << "pools are kept by template name";
}

TEST_F(ProjectileScene, DestroyIgnoresNothingAndStrangers) {
    pools->DesroyProjectile(nullptr);
    Projectile* stranger = Template("Stranger", R"({"ChangeHP": 1})");
    pools->DesroyProjectile(stranger);
    EXPECT_FALSE(Pooled(*stranger));
    Projectile* arrow = Spawn();
    arrow->SetName("Renamed");
    pools->DesroyProjectile(arrow);
    EXPECT_FALSE(Pooled(*arrow));
}

TEST_F(ProjectileScene, AProjectileOutlivingItsPoolsIsReleasedIntoNothing) {
    Projectile* arrow = Spawn();
    arrow->Fire({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.1f);
    // The pools go while the arrow is in flight. Ten frames of 0.02 s then pass its 0.1 s
    // lifetime, so its release finds no pool.
    pools.reset();
    world.Tick(0.02, 10);
    EXPECT_FALSE(Pooled(*arrow));
    EXPECT_FALSE(Flying(*arrow));
}

} // namespace
} // namespace Game::Projectiles::Testing
