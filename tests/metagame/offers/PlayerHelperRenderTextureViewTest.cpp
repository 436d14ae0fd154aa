/*
 * Loads helper models from a small package written by the fixture and checks where the view places
 * them. A test calls Load with a package and a model name, Load runs the scheduler until the
 * view's task ends, and the result is the placed skeleton or null. The number of children under
 * the parent tells whether earlier models stay and whether a failed load leaves anything behind.
 */
#include "metagame/offers/PlayerHelperRenderTextureView.h"

#include "metagame/offers/Registration.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/SceneObject.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "services/bundles/AssetBundleUtils.h"
#include "tests/common/DrainUntil.h"
#include "tests/common/Scenario.h"
#include "tests/common/TablesTestSupport.h"

#include <gtest/gtest.h>

using Metagame::Offers::PlayerHelperRenderTextureView;

namespace {

// The smallest skeleton the tests need: "wing" is a child bone they can look up to prove that this
// data was used.
constexpr const char* HelperData =
    R"({"$type": "SkeletonData", "bones": [{"name": "root"}, {"name": "wing", "parent": "root"}],
  "animations": [{"name": "idle", "duration": 1}]})";

// A "helpers" package holding a raven model, a plain template without a skeleton, and the view with its parent.
class PlayerHelperRenderTextureViewTest : public ::testing::Test {
protected:
    // Packages loaded by an earlier test are dropped and the path resolver is reset before the new
    // package is written, so that nothing from another test answers for "helpers". The members
    // exist before this body runs, so the scenario is there before any scene object is made.
    PlayerHelperRenderTextureViewTest() {
        Metagame::Offers::RegisterTypes();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::PackagedContent::InstallAssetResolver();
        TablesTest::WritePackage("helpers",
                                 {{"Skeletons/Raven.asset.json", HelperData},
                                  {"Models/Raven.prefab.json", R"({"objects": [{"name": "Raven", "components": [
                  {"type": "SkeletonAnimation", "fields": {"skeletonDataAsset": {"asset": "Skeletons/Raven", "package": "helpers"}}}]}]})"},
                                  {"Models/Plain.prefab.json", R"({"objects": [{"name": "Plain"}]})"}});
        auto* object = Engine::SceneObject::Create("Helper");
        parent = Engine::SceneObject::Create("Stage", object);
        view = object->AddComponent<PlayerHelperRenderTextureView>();
        view->SetParent(&parent->transform());
    }
    // Bundles are global to the process, so they are unloaded here and not left for the next test.
    ~PlayerHelperRenderTextureViewTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // Gives null both when the view placed nothing and when the task failed or never ended. The
    // two checks tell these apart: a missing model must end in a completed task with a null
    // result, not in a fault.
    Engine::Skeleton::SkeletonAnimation* Load(const char* bundle, const char* proto) {
        auto task = view->SetPlayerHelper(bundle, proto);
        EXPECT_TRUE(Halvo::Testing::DrainUntil([&] { return task.IsCompleted(); }));
        EXPECT_FALSE(task.IsFaulted());
        // GetResult is reached only for a task that completed without a fault; otherwise it could
        // throw or wait.
        return task.IsCompleted() && !task.IsFaulted() ? task.GetResult() : nullptr;
    }

    Halvo::Testing::Scenario scenario;
    // Captures the log for the length of each test.
    Runtime::LogCapture log;
    Engine::SceneObject* parent = nullptr;
    PlayerHelperRenderTextureView* view = nullptr;
};

} // namespace

TEST_F(PlayerHelperRenderTextureViewTest, TheModelOfThePackageIsPlacedUnderTheParentBesideEarlierOnes) {
    Engine::Skeleton::SkeletonAnimation* raven = Load("helpers", "Models/Raven");
    ASSERT_NE(raven, nullptr);
    // The parent is the transform given to SetParent, not the object that carries the view.
    EXPECT_EQ(raven->transform().parent(), &parent->transform());
    EXPECT_NE(raven->FindBone("wing"), nullptr) << "the model is built from the package's skeleton";

    Engine::Skeleton::SkeletonAnimation* again = Load("helpers", "Models/Raven");
    ASSERT_NE(again, nullptr);
    // Loading the same model twice gives a second copy, not the first one again.
    EXPECT_NE(again, raven);
    EXPECT_EQ(parent->transform().childCount(), 2) << "an earlier model stays";
}

TEST_F(PlayerHelperRenderTextureViewTest, MissingPiecesPlaceNothing) {
    struct Case {
        const char* bundle;
        const char* proto;
    };
    // In turn: no such model, a model without a skeleton, no such package, and an empty model
    // name.
    for (const Case& c : {Case{"helpers", "Models/Nothing"}, Case{"helpers", "Models/Plain"},
                          Case{"nowhere", "Models/Raven"}, Case{"helpers", ""}}) {
        SCOPED_TRACE(std::string(c.bundle) + "/" + c.proto);
        EXPECT_EQ(Load(c.bundle, c.proto), nullptr);
    }
    // Counted after all four cases. The plain template can be copied before its missing skeleton
    // is noticed, so a copy left behind would show here.
    EXPECT_EQ(parent->transform().childCount(), 0);
}
