/*
 * Checks the pool that hands out copies of a template and takes them back. It is filled to its
 * capacity at the start, gives the copy that has waited longest and asks the factory for a new one
 * only when none waits. The tests compare the copies handed out with those under the purgatory,
 * and check the parent and local transform on each way.
 */
#include "tests/metagame/offers/PrefabsTestSupport.h"

#include "platform/engine/Vector.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using Metagame::Offers::Testing::InjectorDouble;
using Metagame::Offers::Testing::PrefabsFixture;
using Metagame::Offers::Testing::View;

namespace {

class PrefabsPoolTest : public PrefabsFixture {};

void ExpectLocalIdentity(const Engine::Transform& transform) {
    EXPECT_EQ(transform.localPosition(), Engine::Vector3::zero());
    EXPECT_EQ(transform.localScale(), Engine::Vector3::one());
    EXPECT_EQ(transform.localRotation(), Engine::Quaternion::identity());
}

// Moves position, scale and rotation all away from their defaults, so a reset that forgets one of
// them is noticed.
void Displace(Engine::Transform& transform) {
    transform.SetLocalPosition({3.0f, -2.0f, 1.0f});
    transform.SetLocalScale({2.0f, 0.5f, 1.0f});
    transform.SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
}

} // namespace

TEST_F(PrefabsPoolTest, ACapacityOfThreeWaitsAsThreeCopiesAndAFourthGetMakesANewOne) {
    ASSERT_NE(root, nullptr);
    // Child order under the purgatory is the order in which the copies were returned.
    const std::vector<View*> made = Waiting();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(std::set<View*>(made.begin(), made.end()).size(), 3u);
    // Made first, then returned: the hooks saw three different copies each way.
    EXPECT_EQ(pool().gets, made);
    EXPECT_EQ(pool().returns, made);

    std::vector<View*> taken;
    // One more than the capacity: gets 0 to 2 empty the pool and get 3 must make a copy.
    for (int i = 0; i < 4; ++i)
        taken.push_back(pool().GetInstance());
    EXPECT_EQ(std::vector<View*>(taken.begin(), taken.begin() + 3), made);
    EXPECT_EQ(std::set<View*>(taken.begin(), taken.end()).size(), 4u);
    EXPECT_TRUE(Waiting().empty());
    for (View* view : taken)
        EXPECT_EQ(view->transform().parent(), &Place("Content"));
}

TEST_F(PrefabsPoolTest, ReturnedCopiesComeBackOldestFirstWithTheirLocalTransformReset) {
    ASSERT_NE(root, nullptr);
    View* first = pool().GetInstance();
    View* second = pool().GetInstance();
    View* third = pool().GetInstance();
    for (View* view : {first, second, third})
        Displace(view->transform());

    // Returned in the opposite order to how they were taken, which tells oldest first from the
    // order of taking.
    pool().Return(second);
    pool().Return(first);
    for (View* view : {second, first}) {
        EXPECT_EQ(view->transform().parent(), &Place("Purgatory"));
        ExpectLocalIdentity(view->transform());
        // Displaced again while waiting, so the checks after GetInstance prove a reset on the way
        // out and not just on the way in.
        Displace(view->transform());
    }
    pool().SetParent(&Place("Templates"));
    // `second` was returned first, so it leaves first, and it goes to the parent set after its
    // return.
    EXPECT_EQ(pool().GetInstance(), second);
    EXPECT_EQ(second->transform().parent(), &Place("Templates"));
    ExpectLocalIdentity(second->transform());
    EXPECT_EQ(pool().GetInstance(), first);
    ExpectLocalIdentity(first->transform());
    // The pool leaves activation to the scene: the copy keeps its own flag wherever it waits.
    EXPECT_TRUE(third->sceneObject().activeSelf());
}

TEST_F(PrefabsPoolTest, NewCopiesAreMadeUnderTheFactoryParentAndInjected) {
    ASSERT_NE(root, nullptr);
    InjectorDouble injector;
    // The injector arrives after the pool was filled, so the three waiting copies were made
    // without it.
    factory().Inject(&injector);
    for (int i = 0; i < 3; ++i)
        pool().GetInstance();
    // Handing out a waiting copy does not inject it again; only making one does.
    EXPECT_TRUE(injector.injected.empty());

    View* fresh = pool().GetInstance();
    EXPECT_EQ(injector.injected, (std::vector<Engine::Component*>{fresh}));
    EXPECT_EQ(fresh->transform().parent(), &Place("Content"));
    // The factory works from the view inside the inactive holder and not from a copy of it.
    EXPECT_EQ(factory().prototype(), Place("Templates/View").GetComponent<View>());
}
