/*
 * Builds a small scene of tagged objects, some of them inactive, and checks which one a search by
 * tag returns, and that an unused tag gives null.
 */
#include "BehaviourTestSupport.h"

#include "platform/behaviour/Task.h"

namespace BehaviourTest {
namespace {

using Engine::SceneObject;
using Engine::Behaviour::Task;

TEST(FindWithTagTest, FindsTheFirstActiveTaggedObjectDepthFirst) {
    Halvo::Testing::TestWorld world;
    SceneObject* hidden = SceneObject::Create("hidden");
    hidden->SetTag("Player");
    hidden->SetActive(false);
    SceneObject* level = SceneObject::Create("level");
    SceneObject* closedRoom = SceneObject::Create("closedRoom", level);
    // Only its parent is switched off below, so this one tests that the search skips whole
    // subtrees.
    SceneObject::Create("heroInClosedRoom", closedRoom)->SetTag("Player");
    closedRoom->SetActive(false);
    SceneObject* room = SceneObject::Create("room", level);
    SceneObject* hero = SceneObject::Create("hero", room);
    hero->SetTag("Player");
    SceneObject::Create("later")->SetTag("Player");

    EXPECT_EQ(Task::FindWithTag("Player"), hero) << "inactive objects and their subtrees are skipped";
    EXPECT_EQ(Task::FindWithTag("Boss"), nullptr);
}

} // namespace
} // namespace BehaviourTest
