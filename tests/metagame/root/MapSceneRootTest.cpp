/*
 * Opens the sample map scene as a returning player would see it and checks the mission buttons,
 * the hand-over of a tapped mission, and the links from the root to its tutorial and UI
 * controller. OpenMap creates the player and the loading window, loads the scene and waits for the
 * storyline controller, so it has to run first in each test. Results are then read from the
 * buttons, from the shared mission record and from the list of requested scenes.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "game/presentation/Registration.h"
#include "tests/common/windows/WindowDriver.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"

#include "data/tables/StorylineMissionState.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Metagame::StorylineMissionState;

// The sample map scene over the packed content, for a player who has finished the first story mission, with a
// loading window standing by.
class MapSceneRootTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapSceneRootTest() { PackedMapContent(); }

    // The player must exist before the scene loads, because the root takes its data from it. This
    // method hides the fixture's OpenMap template and waits for the storyline controller instead
    // of the data flag, as the buttons are the subject here.
    void OpenMap() {
        Player({"01_001_Mission"});
        window = &LoadingWindow();
        Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
        scenario.Tick();
        const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
        ASSERT_EQ(roots.size(), 1u);
        root = roots[0];
        ASSERT_TRUE(scenario.DrainUntil([&] { return root->storylineController() != nullptr; }));
        const auto storylines = Engine::Object::FindObjectsOfType<UI::Map::StorylineUIController>();
        ASSERT_EQ(storylines.size(), 1u);
        storyline = storylines[0];
    }

    // Finds a button by its map position, whatever mission it currently offers. A miss records a
    // failure and returns null, so callers check the pointer before using it.
    UI::Map::MissionButton* Point(const std::string& positionID) const {
        for (auto* button : storyline->missions())
            if (button->HasMissionPositionID(positionID))
                return button;
        ADD_FAILURE() << "no mission button shows " << positionID;
        return nullptr;
    }

    Data::LoadingWindow* window = nullptr;
    Metagame::MetagameController* root = nullptr;
    UI::Map::StorylineUIController* storyline = nullptr;
};

TEST_F(MapSceneRootTest, AReturningPlayersMapShowsEachStoryPointsStateFromTheSavedProgress) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    struct Case {
        const char* point;
        StorylineMissionState state;
        const char* mission;
    };
    // One finished mission yields three different states: the first point is completed, the second
    // is open, and the third still waits for the second. The last column is the mission the button
    // carries, empty where it carries none.
    const std::vector<Case> cases = {
        {"MapPoint_01_001", StorylineMissionState::Completed, ""},
        {"MapPoint_01_002", StorylineMissionState::Enable, "01_002_Mission"},
        {"MapPoint_01_003", StorylineMissionState::DisableByStory, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.point);
        auto* button = Point(test.point);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetState(), test.state);
        // This local name hides the fixture's record; it is the button's own mission info, which
        // may be null.
        const auto& record = button->battleMissionInfo();
        EXPECT_EQ(record ? record->ID : std::string(), test.mission);
    }
    EXPECT_EQ(storyline->currentMission(), Point("MapPoint_01_002")) << "the camera's mission is the open one";
}

TEST_F(MapSceneRootTest, ATapOnTheNextMissionHandsItOverAndAsksTheLoadingWindowForItsLevel) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    auto* next = Point("MapPoint_01_002");
    ASSERT_NE(next, nullptr);
    auto* button = next->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(button, nullptr);
    // Checked before the click, so that the switch seen later can be put down to the tap.
    EXPECT_FALSE(window->isSwitching());

    Halvo::Testing::WindowDriver driver(scenario);
    ASSERT_TRUE(driver.Click(button->sceneObject()));
    // The hand-over may take some frames after the click, so frames are stepped until the mission
    // ID appears and the other fields are read after that.
    driver.StepUntil([&] { return record->MissionID == "01_002_Mission"; });
    EXPECT_EQ(record->LevelID, "Level_01_002");
    EXPECT_EQ(record->MissionType, Metagame::MissionType::Story);
    EXPECT_EQ(record->MissionRewardModel.RewardInfo, next->battleMissionInfo()->RewardInfo);
    EXPECT_TRUE(window->isSwitching());
    // The scene request can come later than the start of the switch, so it is waited for
    // separately; calling back() on an empty list would be undefined.
    driver.StepUntil([&] { return !requests->empty(); });
    EXPECT_EQ(requests->back(), "additive Scenes/Levels/Level_01_002");
}

TEST_F(MapSceneRootTest, TheRealMapsRootHandsItsTutorialTheProgressAndSignsInThroughItsUIController) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const auto tutorials = Engine::Object::FindObjectsOfType<Game::Tutorial::TutorialManager>();
    ASSERT_EQ(tutorials.size(), 1u);
    // A reference, so the step added below goes into the player's own progress and not into a
    // copy.
    auto& progress = *Data::GlobalData::instance()->GetGameProgress();
    progress.TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_map_1);
    // The step was added after the map had started, so the tutorial must be looking at the live
    // progress and not at a snapshot from the start.
    EXPECT_TRUE(tutorials[0]->IsStepFinished(Metagame::TutorialStepType::Step_map_1));
    const auto uis = Engine::Object::FindObjectsOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_EQ(uis.size(), 1u);
    EXPECT_EQ(Data::GlobalData::instance()->gameAuthProvider(), uis[0]);
}

} // namespace
