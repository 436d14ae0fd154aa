#include "game/presentation/Registration.h"
#include "game/presentation/StoryDialog.h"
#include "metagame/root/Registration.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/ScenesRecorder.h"
#include "ui/map/CameraScroller.h"
#include "ui/map/GlobalMapPart.h"
#include "ui/map/MissionButton.h"
#include "ui/map/Registration.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"

#include "core/scenes/DefaultScenesManager.h"
#include "core/scenes/SceneManagerProxy.h"
#include "services/bundles/AssetBundleUtils.h"

#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/PackageWriter.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Format.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/GameWindow.h"
#include "platform/window/PixelImage.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path Content = fs::path(BuildPaths::SourceDir) / "content";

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
    std::ifstream in(fs::path(BuildPaths::SourceDir) / "tables/MetagameData/StorylineMissions.csv");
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

using Colour = std::array<int, 3>;

// The colour the build draws a placeholder image in, from its list.
Colour PlaceholderColour(const std::string& name) {
    std::ifstream in(fs::path(BuildPaths::SourceDir) / "tools/placeholders/Placeholders.txt");
    std::string line;
    while (std::getline(in, line)) {
        std::stringstream words(line);
        std::string image, size, colour;
        if (words >> image >> size >> colour && image == name && colour.size() == 7 && colour[0] == '#')
            return {std::stoi(colour.substr(1, 2), nullptr, 16), std::stoi(colour.substr(3, 2), nullptr, 16),
                    std::stoi(colour.substr(5, 2), nullptr, 16)};
    }
    ADD_FAILURE() << name << " is not in the placeholder list";
    return {-1, -1, -1};
}

// The share of the pixels in a box of the frame (screen points, y up, about `centre`) that show the colour.
float Share(const Engine::Window::PixelImage& frame, Engine::Vector3 centre, int halfWidth, int halfHeight,
            const Colour& colour) {
    int shown = 0, all = 0;
    for (int y = static_cast<int>(centre.y) - halfHeight; y < static_cast<int>(centre.y) + halfHeight; ++y)
        for (int x = static_cast<int>(centre.x) - halfWidth; x < static_cast<int>(centre.x) + halfWidth; ++x) {
            if (x < 0 || y < 0 || x >= frame.width || y >= frame.height)
                continue;
            const std::uint8_t* p = frame.at(x, frame.height - 1 - y);
            ++all;
            shown +=
                std::abs(p[0] - colour[0]) <= 2 && std::abs(p[1] - colour[1]) <= 2 && std::abs(p[2] - colour[2]) <= 2;
        }
    return all ? static_cast<float>(shown) / static_cast<float>(all) : 0.0f;
}

class MapSceneTest : public ::testing::Test {
protected:
    MapSceneTest() {
        UI::Map::RegisterTypes();
        // The map's story dialog is the battle presentation's window.
        Game::Presentation::RegisterTypes();
        // The scene's root, inert here without a global data root.
        Metagame::Root::RegisterTypes();
        // The scene's root, inert here without a global data root.
        Metagame::Root::RegisterTypes();
        Engine::AssetBundle::UnloadAllAssetBundles(true);
        AssetBundles::AssetBundleUtils::SetPathResolver(nullptr);
        Engine::Application::SetContentPath(Content);
        Engine::PackagedContent::InstallSceneLoader();
        Engine::PackagedContent::InstallAssetResolver();
        Engine::Screen::SetSize(800, 400);
        // Opened alone, the map asks for the start scene; recorded, so that only the map is drawn.
        auto scenes = std::make_unique<Halvo::Testing::ScenesRecorder>();
        sceneRequests = scenes->requests;
        Utils::SceneManagerProxy::SetDefaultInstance(std::move(scenes));
    }
    ~MapSceneTest() override {
        Utils::SceneManagerProxy::SetDefaultInstance(std::make_unique<Utils::DefaultScenesManager>());
        Engine::AssetBundle::UnloadAllAssetBundles(true);
    }

    template <class T> static T* Only() {
        auto found = Engine::Object::FindObjectsOfType<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found[0];
    }

    // The sample map in an off-screen window drawn with the build's placeholder art, three frames in.
    void OpenMapInWindow(std::unique_ptr<Engine::Window::GameWindow>& window) {
        PackGlobalMap();
        Engine::Window::WindowOptions options;
        options.fallbackImages = BuildPaths::PlaceholderDir;
        auto opened = Engine::Window::GameWindow::OpenOffscreen(options);
        ASSERT_TRUE(opened.Ok()) << opened.message();
        window = std::move(opened).value();
        window->AttachToPlayerLoop();
        // The scene's canvas scaler makes this the window's logical size; the scroller fits the camera to it at
        // start.
        Engine::Screen::SetSize(960, 540);
        Engine::SceneManager::LoadScene("Scenes/Map");
        scenario.Tick(Halvo::Testing::FrameTime, 3);
    }

    Halvo::Testing::Scenario scenario;
    std::shared_ptr<std::vector<std::string>> sceneRequests;
};

} // namespace

TEST_F(MapSceneTest, BuildsTheStripPlacesTheSampleMissionsAndScrollsWithinIt) {
    PackGlobalMap();
    Engine::SceneManager::LoadScene("Scenes/Map");
    scenario.Tick(Halvo::Testing::FrameTime, 3);
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().path(), "Scenes/Map");
    EXPECT_EQ(*sceneRequests, std::vector<std::string>{"additive Scenes/Loading/Loading"})
        << "without a global data root the map asks for the start scene that builds one";

    // Three parts of each half, chained end to end.
    auto* storyline = Only<UI::Map::StorylineUIController>();
    ASSERT_NE(storyline, nullptr);
    Engine::Transform* world = storyline->transform().Find("World");
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetComponentsInChildren<UI::Map::GlobalMapPart>().size(), 3u);
    Engine::Transform* ui = storyline->transform().Find("MapCanvas/Content");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetComponentsInChildren<UI::Map::GlobalMapPart>().size(), 3u);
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

// Drawn as the game's window draws it: the ground art of the part in view, and each mission button on its point of
// the ground while the map scrolls.
TEST_F(MapSceneTest, DrawsTheGroundArtAndTheMissionButtonsOnTheirPoints) {
    std::unique_ptr<Engine::Window::GameWindow> window;
    ASSERT_NO_FATAL_FAILURE(OpenMapInWindow(window));
    ASSERT_EQ(Engine::SceneManager::GetActiveScene().path(), "Scenes/Map");
    auto* storyline = Only<UI::Map::StorylineUIController>();
    auto* scroller = Only<UI::Map::CameraScroller>();
    ASSERT_TRUE(storyline && scroller);
    auto* camera = scroller->sceneObject().GetComponent<Engine::Render::Camera>();
    const auto missions = storyline->missions();
    ASSERT_GE(missions.size(), 8u);
    const Colour firstGround = PlaceholderColour("Sprites/Map/Ground_1");
    const Colour secondGround = PlaceholderColour("Sprites/Map/Ground_2");
    const Colour button = PlaceholderColour("UI/Map/MissionButton");
    const Engine::Vector3 screen{480, 270, 0};

    // The strip's left end: the first part's ground fills the view, the first point's button sits on it.
    Engine::Window::PixelImage frame = window->Capture();
    ASSERT_EQ(frame.width, 960);
    EXPECT_GT(Share(frame, screen, 480, 270, firstGround), 0.5f);
    const Engine::Vector3 first = missions[0]->transform().position();
    const Engine::Vector3 firstPoint = camera->ScreenToWorldPoint(first);
    EXPECT_NEAR(firstPoint.x, 2.0f, 0.05f) << "the first point lies 2 units into the first part's ground";
    EXPECT_NEAR(firstPoint.y, -1.5f, 0.05f);
    EXPECT_GT(Share(frame, first, 20, 20, button), 0.4f);
    EXPECT_EQ(Share(frame, {first.x + 108, first.y, 0}, 20, 20, button), 0.0f) << "nothing between the points";

    // Jumping to a point of the second part: its ground fills the view and its button stays on its point.
    UI::Map::MissionButton* far = missions[7];
    ASSERT_EQ(far->missionPositionIDs().front(), "MapPoint_01_008");
    const Engine::Vector3 farPoint = camera->ScreenToWorldPoint(far->transform().position());
    scroller->SetToPosition(far->transform().position());
    scenario.Tick();
    frame = window->Capture();
    const Engine::Vector3 drawn = far->transform().position();
    const Engine::Vector3 expected = camera->WorldToScreenPoint(farPoint);
    EXPECT_NEAR(drawn.x, expected.x, 1.0f);
    EXPECT_NEAR(drawn.y, expected.y, 1.0f);
    EXPECT_NEAR(drawn.x, screen.x, 1.0f) << "the camera centred on it";
    EXPECT_GT(Share(frame, drawn, 20, 20, button), 0.4f);
    EXPECT_GT(Share(frame, screen, 480, 270, secondGround), 0.5f);
    EXPECT_EQ(Share(frame, screen, 480, 270, firstGround), 0.0f);
}

TEST_F(MapSceneTest, TheDialogsButtonRowLaysOutItsButtons) {
    PackGlobalMap();
    Engine::SceneManager::LoadScene("Scenes/Map");
    scenario.Tick(Halvo::Testing::FrameTime, 1);
    auto* storyline = Only<UI::Map::StorylineUIController>();
    ASSERT_NE(storyline, nullptr);
    Engine::Transform* row = storyline->transform().Find("MapCanvas/SimpleDialog/Buttons");
    ASSERT_NE(row, nullptr);
    auto* group = row->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    ASSERT_NE(group, nullptr);
    auto* rect = row->GetComponent<Engine::UI::RectTransform>();
    ASSERT_NE(rect, nullptr);
    Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    // Two 140-wide buttons 40 apart, centred in the row.
    EXPECT_NEAR(row->Find("Ok")->localPosition().x, -90.0f, 0.01f);
    EXPECT_NEAR(row->Find("Cancel")->localPosition().x, 90.0f, 0.01f);
}

TEST_F(MapSceneTest, APointerDragOnTheMapScrollsTheCamera) {
    std::unique_ptr<Engine::Window::GameWindow> window;
    ASSERT_NO_FATAL_FAILURE(OpenMapInWindow(window));
    auto* scroller = Only<UI::Map::CameraScroller>();
    ASSERT_NE(scroller, nullptr);
    const float start = scroller->transform().position().x;

    // The mouse as SDL reports it (rows from the top), pressed over the map's top strip, then pulled left.
    auto mouse = [&](Uint32 type, int x) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = 30;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = 30;
        }
        window->Dispatch(event);
        scenario.Tick();
    };
    mouse(SDL_MOUSEBUTTONDOWN, 800);
    for (int x = 780; x >= 400; x -= 20)
        mouse(SDL_MOUSEMOTION, x);
    const float dragged = scroller->transform().position().x;
    mouse(SDL_MOUSEBUTTONUP, 400);
    EXPECT_GT(dragged, start + 2.0f) << "pulling the map left shows what lies right of it";
    scenario.Tick(Halvo::Testing::FrameTime, 30);
    EXPECT_GE(scroller->transform().position().x, dragged) << "the glide carries on the way the map was pulled";
}

TEST_F(MapSceneTest, TheStoryDialogStaysClosedUntilTheMapStartsAStory) {
    PackGlobalMap();
    Engine::SceneManager::LoadScene("Scenes/Map");
    scenario.Tick(Halvo::Testing::FrameTime, 1);
    auto* dialog = Only<UI::StoryDialog::StoryDialog>();
    auto* controller = Only<UI::Metagame::MetaGameUIController>();
    ASSERT_TRUE(dialog && controller);
    EXPECT_FALSE(dialog->IsOpened());
    EXPECT_FALSE(dialog->HasDialog());

    std::ifstream in(Content / "story_dialogs/dialog_01_001_mission_before.json", std::ios::binary);
    const std::string compiled((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const Engine::TextAsset story("dialog_01_001_mission_before", Runtime::Bytes(compiled.begin(), compiled.end()));
    controller->InitStoryDialog(&story, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(dialog->IsOpened()) << "the controller's dialog is the scene's window";
    EXPECT_TRUE(dialog->HasDialog());
    dialog->FinishDialog();
    EXPECT_FALSE(dialog->IsOpened());
}
