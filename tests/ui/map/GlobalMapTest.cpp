/*
 * Tests how a global map is put together from prefabs in a bundle, and how mission points and
 * storyline positions are filled from prototypes. The controller fixture writes a small bundle,
 * lists three pairs of UI and world halves and calls Init, which hangs each part on the end of the
 * one before, widens the content and spawns the mission buttons. One test leaves the bundle out to
 * show what Init still does without it. The last test covers a separate view that does its work
 * during a tick.
 */
#include "ui/map/ChestFlyEffect.h"
#include "ui/map/GlobalMapController.h"
#include "ui/map/GlobalMapPart.h"
#include "ui/map/GlobalMapView.h"
#include "ui/map/MissionButton.h"
#include "ui/map/MissionButtonSpawner.h"
#include "ui/map/Registration.h"
#include "ui/map/StorylineMissionView.h"

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A part whose end, where the next part attaches, lies `width` to the right; the UI half carries a mission
// point spawner for `chapter`.
std::string Part(float width, int chapter) {
    // Begins with a comma because it continues the list of children after "End". Chapter 0 leaves
    // it out, which gives a part without a mission point.
    const std::string spawner =
        chapter > 0 ? R"(, {"name": "Point", "components": [{"type": "MissionButtonSpawner", "fields":
            {"_missionIdFormaters": [{"ChapterIndex": )" +
                          std::to_string(chapter) + R"(, "MissionStartIndex": 1, "MissionEndIndex": 2}]}}]})"
                    : std::string();
    // The reference 2 points to the child with id 2, so each loaded copy of the part has its own
    // end to attach to.
    return R"({"objects": [{"name": "Part", "components": [{"type": "GlobalMapPart", "fields":
        {"_nextParent": {"ref": 2}}}], "children": [{"name": "End", "id": 2, "transform": {"localPosition": [)" +
           std::to_string(width) + R"(, 0]}})" + spawner + "]}]}";
}

class GlobalMapControllerTest : public ::testing::Test {
protected:
    GlobalMapControllerTest() {
        UI::Map::RegisterTypes();
        // Loaded bundles are shared by the whole process, so they are dropped here and again in
        // the destructor to keep one test's bundle out of the next.
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);

        auto* root = Engine::SceneObject::Create("map");
        map = root->AddComponent<UI::Map::GlobalMapController>();
        content = Engine::SceneObject::Create("content", root)->AddComponent<Engine::UI::RectTransform>();
        content->SetSizeDelta({10.0f, 50.0f});
        uiParts = &Engine::SceneObject::Create("ui parts", &content->sceneObject())->transform();
        uiParts->SetPosition({30.0f, 0.0f, 0.0f});
        worldParts = &Engine::SceneObject::Create("world parts", root)->transform();
        proto = Engine::SceneObject::Create("mission proto")->AddComponent<UI::Map::MissionButton>();
        map->SetContent(content);
        map->SetUIPartsParent(uiParts);
        map->SetPartsParent(worldParts);
        map->SetMissionButtonProto(proto);
        // The first and third pairs are the same good parts. Between them, the UI half loads but
        // names no end, and the world half is not in the bundle, so the two chains meet different
        // failures.
        map->SetGlobalMapPartInfos(
            {{"UI/Wide", "World/Short"}, {"UI/Broken", "World/Missing"}, {"UI/Wide", "World/Short"}});
    }
    ~GlobalMapControllerTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    // Must run before Init in a test that wants parts. World/Missing is left out on purpose.
    void WriteBundle() {
        Engine::PackageWriter writer("global_map");
        std::string error;
        auto add = [&](const std::string& path, const std::string& text) {
            EXPECT_TRUE(writer.AddFile(path, Runtime::Bytes(text.begin(), text.end()), error)) << error;
        };
        add("UI/Wide.prefab.json", Part(100.0f, 1));
        add("UI/Broken.prefab.json", R"({"objects": [{"name": "Broken", "components": [{"type": "GlobalMapPart"}]}]})");
        add("World/Short.prefab.json", Part(20.0f, 0));
        const auto folder = Engine::Application::streamingAssetsPath() / "bundles";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(writer.Write(folder / "global_map", error)) << error;
    }

    static std::vector<UI::Map::MissionButton*> Buttons(Engine::Transform& under) {
        return under.GetComponentsInChildren<UI::Map::MissionButton>();
    }

    Halvo::Testing::Scenario scenario;
    UI::Map::GlobalMapController* map = nullptr;
    Engine::UI::RectTransform* content = nullptr;
    Engine::Transform* uiParts = nullptr;
    Engine::Transform* worldParts = nullptr;
    UI::Map::MissionButton* proto = nullptr;
};

} // namespace

TEST_F(GlobalMapControllerTest, PartsChainEndToEndAndTheirPointsSpawnButtons) {
    WriteBundle();
    map->Init();

    // UI halves: the broken one leaves the third at the end of the first.
    ASSERT_EQ(uiParts->childCount(), 1);
    Engine::Transform* firstEnd = uiParts->GetChild(0)->Find("End");
    ASSERT_NE(firstEnd, nullptr);
    // The broken part and the third part both hang here: the broken one has no end to pass on, so
    // the attachment point stays where it was.
    EXPECT_EQ(firstEnd->childCount(), 2);
    // The content starts its parts at 30 and each wide part adds 100, so 30 + 100 + 100 = 230. The
    // broken part adds nothing, and the height is left alone.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 230.0f);
    EXPECT_FLOAT_EQ(content->sizeDelta().y, 50.0f);

    // World halves: the missing one cuts the chain.
    ASSERT_EQ(worldParts->childCount(), 1);
    // Unlike a part without an end, a part that fails to load stops the chain, so the third world
    // half is not attached although its prefab exists.
    EXPECT_EQ(worldParts->GetChild(0)->Find("End")->childCount(), 0);

    const auto buttons = Buttons(*uiParts);
    // Two wide UI parts with one point each give two buttons. A spawner makes a single button that
    // carries all its ids, here missions 1 to 2 with both ends included.
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->missionPositionIDs(),
              (std::vector<std::string>{"Chapter_1_Mission_1", "Chapter_1_Mission_2"}));
}

TEST_F(GlobalMapControllerTest, WithoutItsBundleTheContentStillSpansAndScenePointsStillSpawn) {
    auto* spawner = Engine::SceneObject::Create("scene point", &uiParts->sceneObject())
                        ->AddComponent<UI::Map::MissionButtonSpawner>();
    // The placeholders take the chapter and then the mission number. A range from 5 to 5 gives the
    // one id "Chapter_2_Mission_5".
    spawner->SetMissionIdFormaters({{"Chapter_{0}_Mission_{1}", 2, 5, 5}});
    map->Init();
    // With no parts loaded the width is just the 30 at which the parts would have started.
    EXPECT_FLOAT_EQ(content->sizeDelta().x, 30.0f);
    const auto buttons = Buttons(*uiParts);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_TRUE(buttons[0]->HasMissionPositionID("Chapter_2_Mission_5"));
}

TEST(GlobalMapViewTest, EveryPositionGetsAMissionViewInPlaceOfItsChildren) {
    Halvo::Testing::Scenario scenario;
    UI::Map::RegisterTypes();
    auto* proto = Engine::SceneObject::Create("proto")->AddComponent<UI::Map::StorylineMissionView>();
    // An offset other than zero shows that each copy keeps the prototype's local position under
    // its new parent.
    proto->transform().SetLocalPosition({1.0f, 2.0f, 0.0f});
    auto* a = Engine::SceneObject::Create("a");
    auto* b = Engine::SceneObject::Create("b");
    auto* old = Engine::SceneObject::Create("old", a);
    auto* view = Engine::SceneObject::Create("view")->AddComponent<UI::Map::GlobalMapView>();
    view->SetStorylinePositions({&a->transform(), &b->transform()});
    view->SetStorylineProto(proto);
    // The positions and the prototype have to be set before this tick, in which the view replaces
    // the children.
    scenario.Tick();
    for (auto* position : {a, b}) {
        ASSERT_EQ(position->transform().childCount(), 1);
        auto* child = position->transform().GetChild(0);
        EXPECT_NE(child->sceneObject().GetComponent<UI::Map::StorylineMissionView>(), nullptr);
        EXPECT_EQ(child->localPosition(), (Engine::Vector3{1.0f, 2.0f, 0.0f}));
    }
    // The former child is detached from its position, which is why the count above is 1 and not 2.
    EXPECT_EQ(old->transform().parent(), nullptr);
}
