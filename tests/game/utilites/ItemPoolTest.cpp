/*
 * Checks how ItemPool hands out, takes back and finds copies of a template component, against a
 * small scene in a TestWorld. The fixture places the template under a holder before giving it to
 * the pool, and each test then calls GetNewItem and Remove in a chosen order. Copies are told
 * apart by pointer, so a reused item is the same address coming back. Activity, parent and
 * position are read from the copies themselves to see what the pool changed.
 */
#include "game/utilites/ItemPool.h"

#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace Game::Utilites {
namespace {

// Carries no data, because the tests need just a component type whose instances can be compared by
// address.
class Pooled : public Engine::Component {};

// A template placed under a holder, and the pool made from it.
class ItemPoolTest : public ::testing::Test {
protected:
    ItemPoolTest() {
        Engine::ComponentRegistry::Register<Pooled>("ItemPoolTest.Pooled");
        holder = Engine::SceneObject::Create("Holder");
        // Standing off the origin makes local and world placement differ: the template is at (1,
        // 2, 0) locally but at (101, 2, 0) in the world, so mixing up the two would show.
        holder->transform().SetPosition(Engine::Vector2{100.0f, 0.0f});
        Engine::SceneObject* object = Engine::SceneObject::Create("Bullet", holder);
        object->transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
        prototype = object->AddComponent<Pooled>();
        // Comes after the placement, because the pool takes its parking position from the template
        // at this call.
        pool.SetPrototype(*prototype);
    }

    // Declared first, so the world exists before the pool is built and outlives it on teardown.
    Halvo::Testing::TestWorld world;
    Engine::SceneObject* holder = nullptr;
    Pooled* prototype = nullptr;
    ItemPool<Pooled> pool;
};

TEST_F(ItemPoolTest, NewCopiesKeepTheTemplatesLocalPlacementUnderTheirParent) {
    Pooled* inHolder = pool.GetNewItem();
    ASSERT_NE(inHolder, nullptr);
    EXPECT_NE(inHolder, prototype);
    EXPECT_EQ(inHolder->transform().parent(), &holder->transform());
    EXPECT_EQ(inHolder->transform().localPosition(), Engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_TRUE(inHolder->sceneObject().activeSelf());

    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    Pooled* elsewhere = pool.GetNewItem(&other->transform());
    EXPECT_EQ(elsewhere->transform().parent(), &other->transform());
    EXPECT_EQ(elsewhere->transform().localPosition(), Engine::Vector3(1.0f, 2.0f, 0.0f));
}

// The free list works as a stack: a is freed, then b, so b comes out first. The parent argument
// counts for newly made copies and is ignored for b.
TEST_F(ItemPoolTest, FreedItemsComeBackNewestFirstThenNewCopiesAreMade) {
    Pooled* a = pool.GetNewItem();
    Pooled* b = pool.GetNewItem();
    pool.Remove(a);
    pool.Remove(b);

    Engine::SceneObject* other = Engine::SceneObject::Create("Other");
    EXPECT_EQ(pool.GetNewItem(&other->transform()), b);
    EXPECT_EQ(b->transform().parent(), &holder->transform()) << "a reused item keeps its parent";
    EXPECT_TRUE(b->sceneObject().activeSelf());
    EXPECT_EQ(pool.GetNewItem(), a);
    Pooled* c = pool.GetNewItem();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(ItemPoolTest, AFreedItemIsParkedDeactivatedWhereTheTemplateStoodWhenSet) {
    const Engine::Vector3 templatePosition = prototype->transform().position();
    prototype->transform().SetPosition(Engine::Vector2{-50.0f, -50.0f}); // moving it later changes nothing
    Pooled* a = pool.GetNewItem();
    Pooled* b = pool.GetNewItem();
    a->transform().SetPosition(Engine::Vector2{7.0f, 7.0f});

    pool.Remove(a);
    EXPECT_EQ(a->transform().position(), templatePosition);
    EXPECT_FALSE(a->sceneObject().activeSelf());
    EXPECT_EQ(pool.GetActiveItems(), std::vector<Pooled*>{b});
    world.Tick(0.02, 3);
    EXPECT_FALSE(a->sceneObject().activeSelf()) << "until it is handed out again";
    EXPECT_EQ(pool.GetNewItem(), a);
    // a was handed out last but made first, so it is listed before b.
    EXPECT_EQ(pool.GetActiveItems(), (std::vector<Pooled*>{a, b})) << "in creation order";
}

TEST_F(ItemPoolTest, RemovingTwiceOrRemovingAStrangerChangesNothing) {
    Pooled* a = pool.GetNewItem();
    pool.Remove(a);
    // A second entry for a would make the pool hand the same item to two owners; the last check of
    // this test would then see a again.
    pool.Remove(a);
    Pooled* stranger = Engine::SceneObject::Create("Stranger")->AddComponent<Pooled>();
    pool.Remove(stranger);
    pool.Remove(nullptr);
    pool.Remove(prototype);

    EXPECT_TRUE(stranger->sceneObject().activeSelf());
    EXPECT_TRUE(prototype->sceneObject().activeSelf());
    EXPECT_EQ(pool.GetNewItem(), a);
    EXPECT_NE(pool.GetNewItem(), a) << "a was on the free stack once only";
}

TEST_F(ItemPoolTest, ReuseKeepsThePoolAtItsLargestUse) {
    std::vector<Pooled*> made;
    for (int round = 0; round < 200; ++round) {
        Pooled* first = pool.GetNewItem();
        Pooled* second = pool.GetNewItem();
        for (Pooled* item : {first, second})
            if (std::find(made.begin(), made.end(), item) == made.end())
                made.push_back(item);
        // Freeing in reverse puts first on top of the stack, so the next round gets the same two
        // items in the same roles.
        pool.Remove(second);
        pool.Remove(first);
    }
    EXPECT_EQ(made.size(), 2u);
    EXPECT_TRUE(pool.GetActiveItems().empty());
}

TEST_F(ItemPoolTest, GetFindsTheFirstMatchInCreationOrder) {
    Pooled* a = pool.GetNewItem();
    Pooled* b = pool.GetNewItem();
    Pooled* c = pool.GetNewItem();
    // Freeing a deactivates it, so the activeSelf predicate below rejects a and stops at b,
    // although c matches too.
    pool.Remove(a);
    EXPECT_EQ(pool.Get([](Pooled& item) { return item.sceneObject().activeSelf(); }), b);
    EXPECT_EQ(pool.Get([&](Pooled& item) { return &item == c; }), c);
    EXPECT_EQ(pool.Get([](Pooled&) { return false; }), nullptr);
}

TEST_F(ItemPoolTest, CopiesDestroyedByOthersArePassedOver) {
    Pooled* a = pool.GetNewItem();
    Pooled* b = pool.GetNewItem();
    pool.Remove(b);
    pool.Remove(a);
    // a was freed last and lies on top of the stack, so the next request meets the destroyed copy
    // before it reaches b.
    Engine::Object::DestroyImmediate(&a->sceneObject());
    EXPECT_EQ(pool.GetNewItem(), b);
    EXPECT_EQ(pool.GetActiveItems(), std::vector<Pooled*>{b});
}

TEST(ItemPoolSetUpTest, HandingOutWithoutATemplateIsAProgrammingError) {
    Halvo::Testing::TestWorld world;
    ItemPool<Pooled> pool;
    EXPECT_THROW(pool.GetNewItem(), std::logic_error);
}

} // namespace
} // namespace Game::Utilites
