#include "ui/map/CameraScroller.h"
#include "ui/map/GlobalMapPart.h"
#include "ui/map/MapRegistration.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"

#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/render/Registration.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Format.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path Content = fs::path(HALVO_SOURCE_DIR) / "content";

// The "global_map" package as the build packs it: the files of the content folder's "global_map" folder.
void PackGlobalMap() {
    Engine::PackageWriter writer("global_map");
    std::string error;
    for (const auto& entry : fs::directory_iterator(Content / "global_map")) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string bytes = text.str();
        const std::string path = "global_map/" + entry.path().filename().generic_string();
        ASSERT_TRUE(writer.AddFile(path, Runtime::Bytes(bytes.begin(), bytes.end()), error)) << error;
    }
    const auto folder = Engine::Application::streamingAssetsPath() / "bundles";
    fs::create_directories(folder);
    ASSERT_TRUE(writer.Write(folder / "global_map", error)) << error;
}

// The position ids of the sample storyline missions, from the sheet's "_missionPositionID" column.
std::set<std::string> SampleMissionPositions() {
    std::ifstream in(fs::path(HALVO_SOURCE_DIR) / "tables/MetagameData/StorylineMissions.csv");
    std::string line;
    std::getline(in, line);
    std::set<std::string> ids;
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        std::string cell;
        for (int column = 0; column < 5 && std::getline(cells, cell, ','); ++column) {
        }
        if (!cell.empty())
            ids.insert(cell);
    }
    return ids;
}

class MapSceneTest : public ::testing::Test {
protected:
    MapSceneTest() {
        Engine::Render::RegisterComponents();
        UI::Map::RegisterMapTypes();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::Application::SetContentPath(Content);
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
        Engine::Screen::SetSize(800, 400);
    }
    ~MapSceneTest() override { Engine::AssetBundle::UnloadAllAssetBundles(true); }

    template <class T> static T* Only() {
        auto found = Engine::Object::FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }

    Halvo::Testing::Scenario scenario;
};

} // namespace

TEST_F(MapSceneTest, BuildsTheStripPlacesTheSampleMissionsAndScrollsWithinIt) {
    PackGlobalMap();
    Engine::SceneManager::LoadScene("Scenes/Map");
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().path(), "Scenes/Map");

    // Three parts of each half, chained end to end.
    auto* storyline = Only<UI::Map::StorylineUIController>();
    ASSERT_NE(storyline, nullptr);
    Engine::Transform* world = storyline->transform().Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetComponentsInChildren<UI::Map::GlobalMapPart>().size(), 6u);
    const auto ground = world->GetComponentsInChildren<Engine::Render::SpriteRenderer>();
    ASSERT_EQ(ground.size(), 3u);
    EXPECT_LT(ground[0]->transform().position().x, ground[1]->transform().position().x);
    EXPECT_LT(ground[1]->transform().position().x, ground[2]->transform().position().x);

    // One mission point per sample mission, each collected by the storyline.
    std::set<std::string> placed;
    for (auto* button : storyline->missions())
        for (const auto& id : button->missionPositionIDs())
            EXPECT_TRUE(placed.insert(id).second) << id << " is placed twice";
    EXPECT_EQ(placed, SampleMissionPositions());

    // The camera starts at the strip's left end and a drag keeps it within the strip.
    auto* scroller = Only<UI::Map::CameraScroller>();
    ASSERT_NE(scroller, nullptr);
    auto* camera = scroller->sceneObject().GetComponent<Engine::Render::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_LT(scroller->minX(), scroller->maxX());
    EXPECT_FLOAT_EQ(camera->transform().position().x, scroller->minX());
    auto drag = [&](float pixels) {
        Engine::UI::PointerEventData data;
        data.position = {400.0f, 200.0f};
        data.delta = {pixels, 0.0f};
        scroller->BeginDrag(data);
        scroller->ProcessDrag(data);
        scroller->EndDrag(data);
        scenario.Tick();
    };
    drag(-100.0f);
    const float moved = camera->transform().position().x;
    EXPECT_GT(moved, scroller->minX());
    EXPECT_LT(moved, scroller->maxX());
    drag(-100000.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, scroller->maxX());
    drag(100000.0f);
    EXPECT_FLOAT_EQ(camera->transform().position().x, scroller->minX());
}
