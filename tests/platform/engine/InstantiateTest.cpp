/*
 * Clones scene objects and templates, and checks what is copied, what is shared and where the
 * clone ends up. The fixture writes a Hero template and its config to the content folder, and can
 * build a live tree whose references point inside and outside itself. Movers note in the journal
 * what their references show when they wake, so the journal proves that references are set before
 * Awake runs. Tests that build the live tree clear the journal before cloning, since building it
 * wakes the originals as well. The remaining tests cover placement and the calls that fail.
 */
#include "ContentSupport.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

#include <stdexcept>

using namespace Engine;
using EngineTest::Marker;
using EngineTest::Mover;

namespace {

// Hero (at 1, 2) with a mover aiming at its Weapon child, whose mover aims back at the root and the config.
const char* HeroTemplate = R"({"objects": [
  {"name": "Hero", "id": 1, "tag": "Player", "layer": 3,
   "transform": {"localPosition": [1, 2], "localScale": [2, 2]},
   "components": [{"type": "Mover", "fields": {"speed": 7, "target": {"ref": 2}, "buddy": {"ref": 3}}}],
   "children": [{"name": "Weapon", "id": 2, "active": false},
                {"name": "Arm", "id": 3,
                 "components": [{"type": "Mover", "fields": {"target": {"ref": 1}, "config": {"asset": "Config/Ads"}}}]}]}
]})";

class InstantiateTest : public EngineTest::ContentTest {
protected:
    // The base constructor has already reset the asset cache, so the files written here are what
    // the tests load.
    InstantiateTest() {
        Write("Units/Hero.prefab.json", HeroTemplate);
        Write("Config/Ads.asset.json", R"({"_appKey": "k"})");
    }

    // Holder (moved and scaled) -> Original (with a mover aiming at its child, at the outside and at itself)
    // -> Child (inactive, a disabled mover aiming at the original).
    SceneObject* BuildOriginal() {
        holder = SceneObject::Create("Holder");
        holder->transform().SetLocalPosition({10, 0});
        // Places Original away from its local values: its local (1, 1) is doubled and shifted by
        // 10 to world (12, 2). Local and world placement therefore give different results in the
        // overload test.
        holder->transform().SetLocalScale({2, 2, 1});
        outside = SceneObject::Create("Outside");
        auto* original = SceneObject::Create("Original", holder);
        original->SetTag("Player");
        original->SetLayer(4);
        original->transform().SetLocalPosition({1, 1});
        original->transform().SetLocalRotation(Quaternion::Euler(0, 0, 30));
        auto* child = SceneObject::Create("Child", original);
        auto* mover = original->AddComponent<Mover>();
        mover->speed = 4;
        // Not among the listed fields, so a clone must show the default 0 instead of this 9.
        mover->unlisted = 9;
        mover->target = outside;
        // One waypoint lies inside the copied tree and one outside it, so a single list needs both
        // treatments.
        mover->waypoints = {&child->transform(), &outside->transform()};
        auto* childMover = child->AddComponent<Mover>();
        childMover->target = original;
        childMover->SetEnabled(false);
        child->AddComponent<Marker>();
        mover->buddy = childMover;
        // Comes after the components are added, so the child's components have already woken in
        // the original. The clone's child is inactive from the start and must stay asleep.
        child->SetActive(false);
        return original;
    }

    SceneObject* holder = nullptr;
    SceneObject* outside = nullptr;
};

TEST_F(InstantiateTest, ATemplateCloneIsADeepCopyWithItsOwnReferences) {
    auto* hero = Resources::Load<Template>("Units/Hero");
    ASSERT_NE(hero, nullptr);
    auto* parent = SceneObject::Create("Spawn");
    SceneObject* first = Object::Instantiate(hero, &parent->transform());
    // A second clone of the same template shows that the ids in the file are resolved anew for
    // each copy: the loop below expects the references of both to stay within their own tree.
    SceneObject* second = Object::Instantiate(hero, &parent->transform());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(parent->transform().childCount(), 2);

    for (SceneObject* clone : {first, second}) {
        EXPECT_EQ(clone->name(), "Hero(Clone)");
        EXPECT_EQ(clone->tag(), "Player");
        EXPECT_EQ(clone->layer(), 3);
        ASSERT_EQ(clone->transform().childCount(), 2);
        SceneObject& weapon = clone->transform().GetChild(0)->sceneObject();
        SceneObject& arm = clone->transform().GetChild(1)->sceneObject();
        EXPECT_EQ(weapon.name(), "Weapon");
        EXPECT_FALSE(weapon.activeSelf());
        auto* mover = clone->GetComponent<Mover>();
        EXPECT_FLOAT_EQ(mover->speed, 7);
        EXPECT_EQ(mover->target.Get(), &weapon);
        EXPECT_EQ(mover->buddy.Get(), arm.GetComponent<Mover>());
        EXPECT_EQ(arm.GetComponent<Mover>()->target.Get(), clone);
        ASSERT_NE(arm.GetComponent<Mover>()->config, nullptr);
        EXPECT_EQ(arm.GetComponent<Mover>()->config->appKey, "k");
    }
    EXPECT_EQ(first->GetComponent<Mover>()->buddy->config.Get(), second->GetComponent<Mover>()->buddy->config.Get())
        << "assets are shared, not copied";
    // The parent wakes and is enabled before its child. Weapon has no mover and so leaves no
    // entry; Arm has no buddy, which gives the "-".
    EXPECT_EQ(journal,
              (std::vector<std::string>{"awake:Hero(Clone)->Weapon/Arm", "enable:Hero(Clone)",
                                        "awake:Arm->Hero(Clone)/-", "enable:Arm", "awake:Hero(Clone)->Weapon/Arm",
                                        "enable:Hero(Clone)", "awake:Arm->Hero(Clone)/-", "enable:Arm"}));
}

TEST_F(InstantiateTest, ACloneRemapsInnerReferencesKeepsOuterOnesAndCopiesOnlySerialisedState) {
    SceneObject* original = BuildOriginal();
    journal.clear();
    SceneObject* clone = Object::Instantiate(original);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Original(Clone)");
    // Original sits under Holder, but a clone made without a parent argument becomes a root object
    // and does not join its original's parent.
    EXPECT_EQ(clone->transform().parent(), nullptr);
    EXPECT_EQ(clone->tag(), "Player");
    EXPECT_EQ(clone->layer(), 4);
    ASSERT_EQ(clone->transform().childCount(), 1);
    SceneObject& child = clone->transform().GetChild(0)->sceneObject();
    EXPECT_EQ(child.name(), "Child");
    EXPECT_FALSE(child.activeSelf());
    EXPECT_NE(child.GetComponent<Marker>(), nullptr);

    auto* mover = clone->GetComponent<Mover>();
    auto* childMover = child.GetComponent<Mover>();
    EXPECT_FLOAT_EQ(mover->speed, 4);
    EXPECT_EQ(mover->unlisted, 0);
    // Outside is not part of the copied tree, so the clone shares it with the original. The buddy
    // on the next line is part of the tree and is swapped for its copy.
    EXPECT_EQ(mover->target.Get(), outside);
    EXPECT_EQ(mover->buddy.Get(), childMover);
    ASSERT_EQ(mover->waypoints.size(), 2u);
    EXPECT_EQ(mover->waypoints[0].Get(), &child.transform());
    EXPECT_EQ(mover->waypoints[1].Get(), &outside->transform());
    EXPECT_EQ(childMover->target.Get(), clone);
    EXPECT_FALSE(childMover->enabled());

    // The original is untouched; only the clone's active part woke, with its references in place.
    auto* originalMover = original->GetComponent<Mover>();
    // Guards against remapping that writes into the source: the original's buddy must still be its
    // own child's mover.
    EXPECT_EQ(originalMover->buddy.Get(), original->transform().GetChild(0)->sceneObject().GetComponent<Mover>());
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:Original(Clone)->Outside/Child", "enable:Original(Clone)"}));
}

TEST_F(InstantiateTest, AnInactiveOriginalGivesASleepingClone) {
    SceneObject* original = BuildOriginal();
    original->SetActive(false);
    journal.clear();
    SceneObject* clone = Object::Instantiate(original);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_TRUE(journal.empty());
    // Waking is put off, not lost: the clone's first activation gives the same two entries as
    // cloning an active original.
    clone->SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"awake:Original(Clone)->Outside/Child", "enable:Original(Clone)"}));
}

TEST_F(InstantiateTest, PlacementFollowsTheOverloadAndWorldPositionStays) {
    SceneObject* original = BuildOriginal(); // world (12, 2), rotated 30, scale 2
    auto* target = SceneObject::Create("Target");
    target->transform().SetLocalPosition({0, 5});
    Transform* parent = &target->transform();
    // Taken as computed by the transform, so that cases which keep the world placement compare
    // with the same value.
    const Engine::Vector3 originalWorld = original->transform().position();
    auto* hero = Resources::Load<Template>("Units/Hero");
    ASSERT_NE(hero, nullptr);

    struct Case {
        const char* label;
        SceneObject* clone;
        Transform* parent;
        Engine::Vector3 position;
        Engine::Vector3 scale; // lossy
    };
    // The clones are made while this table is filled. With local placement, Original's (1, 1)
    // under Target at (0, 5) gives (1, 6), and its scale falls back to 1 because Holder's 2 no
    // longer applies. Hero's (1, 2) becomes (1, 7) in the same way and keeps the scale of 2 that
    // is its own.
    const Case cases[] = {
        {"no parent keeps the world placement", Object::Instantiate(original), nullptr, originalWorld, {2, 2, 1}},
        {"parent, local placement", Object::Instantiate(original, parent), parent, {1, 6, 0}, {1, 1, 1}},
        {"parent, world placement", Object::Instantiate(original, parent, true), parent, originalWorld, {2, 2, 1}},
        {"position and rotation",
         Object::Instantiate(original, Engine::Vector3(3, 4), Quaternion::Euler(0, 0, 90), parent),
         parent,
         {3, 4, 0},
         {1, 1, 1}},
        {"template at the root", Object::Instantiate(hero), nullptr, {1, 2, 0}, {2, 2, 1}},
        {"template, local placement", Object::Instantiate(hero, parent), parent, {1, 7, 0}, {2, 2, 1}},
        {"template, world placement", Object::Instantiate(hero, parent, true), parent, {1, 2, 0}, {2, 2, 1}},
        {"template, position and rotation",
         Object::Instantiate(hero, Engine::Vector3(-1, 0), Quaternion::Euler(0, 0, 90), parent),
         parent,
         {-1, 0, 0},
         {2, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.clone, nullptr);
        EXPECT_EQ(c.clone->transform().parent(), c.parent);
        EXPECT_EQ(c.clone->transform().position(), c.position);
        EXPECT_EQ(c.clone->transform().lossyScale(), c.scale);
    }
    // Holder and Target are not rotated, so local and world rotation agree and 30 is expected for
    // both. In cases 3 and 7 the rotation passed in replaces the one copied.
    EXPECT_EQ(cases[0].clone->transform().rotation(), Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(cases[1].clone->transform().localRotation(), Quaternion::Euler(0, 0, 30));
    EXPECT_EQ(cases[3].clone->transform().rotation(), Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(cases[7].clone->transform().rotation(), Quaternion::Euler(0, 0, 90));
}

TEST_F(InstantiateTest, ATemplateThatFailsToBuildLeavesNothing) {
    Write(
        "Units/Broken.prefab.json",
        R"({"objects": [{"name": "Broken", "children": [{"name": "In", "components": [{"type": "Mover", "fields": {"speed": true}}]}]}]})");
    auto* broken = Resources::Load<Template>("Units/Broken");
    // Loading accepts the file although speed is a boolean; the fault shows up once a clone reads
    // its fields.
    ASSERT_NE(broken, nullptr) << "field values are checked when it is instantiated";
    EXPECT_EQ(Object::Instantiate(broken), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("Broken.prefab.json: objects[0].children[0].components[0].fields.speed: expected number"));
    // The error lies in a nested child, when its parent may already exist, so the whole partial
    // clone has to go. The empty journal shows that no mover woke on the way.
    EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
    EXPECT_TRUE(journal.empty());
}

TEST_F(InstantiateTest, MisuseThrowsBeforeAnythingIsMade) {
    // Never given to the registry, so it cannot be cloned. It sits on the child to make sure that
    // the whole tree is checked, not just the top object.
    class Unregistered : public Component {};
    auto* original = SceneObject::Create("Original");
    SceneObject::Create("Child", original)->AddComponent<Unregistered>();
    EXPECT_THROW(Object::Instantiate(original), std::logic_error);
    EXPECT_THROW(Object::Instantiate(static_cast<SceneObject*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(Object::Instantiate(static_cast<Template*>(nullptr)), std::invalid_argument);
    // Original is the single root left; a clone begun before the throw would count as a second.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 1u);
}

} // namespace
