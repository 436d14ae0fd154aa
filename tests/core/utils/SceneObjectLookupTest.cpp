/*
 * Builds small object trees in a TestWorld and checks which components the lookup by tag, by type
 * and by scene returns. The trees mix active, inactive, tagged and nested objects, so a result
 * shows both what is skipped and in which order matches come back. Creation order matters
 * throughout, because the expected object is placed after the ones that must be passed over.
 */
#include "core/utils/SceneObjectLookup.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Assets::Sources::Utils {
namespace {

using Engine::SceneObject;

class Target : public Engine::Component {};

class SceneObjectLookupTest : public testing::Test {
protected:
    SceneObject* Make(const char* name, SceneObject* parent = nullptr, const char* tag = "Untagged") {
        SceneObject* object = SceneObject::Create(name, parent);
        object->SetTag(tag);
        return object;
    }

    Halvo::Testing::TestWorld world;
};

TEST_F(SceneObjectLookupTest, ByTagTakesTheFirstActiveTaggedObjectThatHasTheComponent) {
    Make("tagged without", nullptr, "Enemy");
    // Carries the right tag and component and comes before the expected object, so being inactive
    // is the one reason to skip it.
    SceneObject* inactive = Make("inactive", nullptr, "Enemy");
    inactive->AddComponent<Target>();
    inactive->SetActive(false);
    Make("other tag", nullptr, "Player")->AddComponent<Target>();
    // The match sits under an untagged parent, so a lookup that stopped at root objects would miss
    // it.
    Target* found = Make("found", Make("holder"), "Enemy")->AddComponent<Target>();
    Make("later", nullptr, "Enemy")->AddComponent<Target>();

    EXPECT_EQ(SceneObjectLookup::ByTag<Target>("Enemy"), found);
    EXPECT_EQ(SceneObjectLookup::ByTag<Target>("Boss"), nullptr);
}

TEST_F(SceneObjectLookupTest, ByTypeListsTheActiveComponents) {
    Target* a = Make("a")->AddComponent<Target>();
    SceneObject* hidden = Make("hidden");
    hidden->AddComponent<Target>();
    hidden->SetActive(false);
    Target* b = Make("b", Make("parent"))->AddComponent<Target>();
    EXPECT_EQ(SceneObjectLookup::ByType<Target>(), (std::vector<Target*>{a, b}));
}

TEST_F(SceneObjectLookupTest, FindComponentsWalkTheScenesRootsInOrder) {
    const Engine::Scene scene = Engine::SceneManager::GetActiveScene();
    EXPECT_EQ(SceneObjectLookup::FindComponent<Target>(scene), nullptr);

    Make("empty root");
    SceneObject* first = Make("first");
    Target* deep = Make("deep", Make("middle", first))->AddComponent<Target>();
    // Added after the component on "deep", yet expected before it: the order follows the
    // hierarchy, parent before child, and not the order in which components were added.
    Target* own = first->AddComponent<Target>();
    Target* second = Make("second")->AddComponent<Target>();

    EXPECT_EQ(SceneObjectLookup::FindComponent<Target>(scene), own);
    std::vector<Target*> result{nullptr};
    SceneObjectLookup::FindComponents(scene, result);
    EXPECT_EQ(result, (std::vector<Target*>{nullptr, own, deep, second})); // appended, not cleared
}

} // namespace
} // namespace Assets::Sources::Utils
