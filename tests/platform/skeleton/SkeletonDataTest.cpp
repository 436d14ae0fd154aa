/*
 * Checks that faulty skeleton data is refused with an error that gives the path of the offending
 * element, both when it is read from JSON and when a view is built from it. A refused build leaves
 * the view on its earlier data. The last test takes the asset route instead: a template names its
 * skeleton data, and the clone made from it comes with a finished skeleton.
 */
#include "SkeletonTestSupport.h"

#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/skeleton/Registration.h"

namespace SkeletonTest {
namespace {

// The message is only a part of the expected error and may stand anywhere in it.
struct BadData {
    const char* name;
    const char* json;
    const char* message;
};

class BadSkeletonDataTest : public ::testing::TestWithParam<BadData> {};

TEST_P(BadSkeletonDataTest, IsRefusedNamingTheElement) {
    std::string error;
    EXPECT_EQ(Engine::Skeleton::SkeletonData::FromJson(GetParam().json, error), nullptr);
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// Indexes in the paths count from zero. Bones are checked in list order, so a parent must come
// before its child: "hand" is refused at bones[0] although "arm" follows it. A repeated name is
// reported at the second bone, bones[1].
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSkeletonDataTest,
    ::testing::Values(
        BadData{"NotJson", "{", ""},
        BadData{"WrongType", R"({"animations": [{"name": "idle", "duration": "long"}]})", "animations[0].duration"},
        BadData{"ParentAfterChild", R"({"bones": [{"name": "hand", "parent": "arm"}, {"name": "arm"}]})",
                "bones[0].parent: no bone \"arm\" before it"},
        BadData{"BoneTwice", R"({"bones": [{"name": "root"}, {"name": "root"}]})", "bones[1].name"},
        BadData{"SlotOnNoBone", R"({"slots": [{"name": "body", "bone": "hip"}]})", "slots[0].bone: no bone \"hip\""},
        BadData{"AttachmentOnNoSlot", R"({"skins": [{"name": "a", "attachments": [{"slot": "tail", "name": "t"}]}]})",
                "skins[0].attachments: no slot \"tail\""},
        BadData{"NegativeDuration", R"({"animations": [{"name": "idle", "duration": -1}]})", "animations[0].duration"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkeletonAnimationTest, RefusesInvalidDataWithOneErrorAndKeepsItsBuild) {
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    auto good = HeroData();
    auto bad = std::make_unique<Engine::Skeleton::SkeletonData>();
    bad->SetName("Broken");
    // Added to the data directly, so FromJson never sees it and Initialize has to find the missing
    // parent itself.
    bad->bones.push_back({"hand", "arm"});
    auto* view = Engine::SceneObject::Create("hero")->AddComponent<Engine::Skeleton::SkeletonAnimation>();
    ASSERT_TRUE(view->Initialize(*good));
    EXPECT_FALSE(view->Initialize(*bad));
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 1u);
    EXPECT_TRUE(
        log.Contains(Runtime::LogLevel::Error, "SkeletonAnimation 'hero': skeleton data 'Broken': bones[0].parent"));
    EXPECT_EQ(view->skeletonDataAsset(), good.get());
    // The bones of the first build can still be found, so the refusal did not tear them down.
    EXPECT_NE(view->FindBone("hand_R"), nullptr);
}

TEST(SkeletonAnimationTest, ATemplateNamesItsSkeletonDataAsset) {
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    // The type and the asset are set up first because the template's text refers to both by name
    // only.
    Engine::Skeleton::RegisterTypes();
    Engine::Resources::AddOverride("Heroes/Alesha", HeroData());
    auto read = Engine::Template::Read(
        R"({"objects": [{"name": "skeleton", "components": [{"type": "SkeletonAnimation",
            "fields": {"skeletonDataAsset": {"asset": "Heroes/Alesha"}}}]}]})",
        "skeleton.prefab.json");
    ASSERT_TRUE(read.Ok()) << read.message();
    std::unique_ptr<Engine::Template> templ = std::move(read).value();
    auto* clone = Engine::Object::Instantiate(templ.get());
    ASSERT_NE(clone, nullptr);
    auto* view = clone->GetComponent<Engine::Skeleton::SkeletonAnimation>();
    // Nothing here calls Initialize; the skeleton is built from the asset field by the time
    // Instantiate returns.
    ASSERT_NE(view->skeleton(), nullptr);
    EXPECT_NE(view->FindBone("hand_R"), nullptr);
    EXPECT_EQ(log.Count(Runtime::LogLevel::Error), 0u);
}

} // namespace
} // namespace SkeletonTest
