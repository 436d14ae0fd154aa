/*
 * Opens the level-up window through MetaGameUIController and checks what reaches its texts and its
 * button. The record passes from the controller into the window's views, and the record's callback
 * hangs on the close button until the window closes. Opening also takes the map screen out of the
 * opened state, and closing brings it back.
 */
#include "ui/metagame/PlayerLevelRewardWindow.h"
#include "ui/metagame/MetaGameUIController.h"

#include "platform/engine/SceneObject.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using UI::Metagame::Windows::MainWindow::PlayerLevelRewardInfo;
using UI::Metagame::Windows::MainWindow::PlayerLevelRewardWindow;

TEST(PlayerLevelRewardWindowTest, ShowsTheLevelsAndRewardAndBindsTheCloseActionOnlyWhileOpen) {
    Halvo::Testing::TestWorld world;
    auto* root = Engine::SceneObject::Create("ui");
    auto* controller = root->AddComponent<UI::Metagame::MetaGameUIController>();
    auto* object = Engine::SceneObject::Create("levelUp", root);
    // The object stays inactive until SetViews has run, so the window first becomes active with
    // its views already in place.
    object->SetActive(false);
    auto* window = object->AddComponent<PlayerLevelRewardWindow>();
    auto* prev = Engine::SceneObject::Create("prev", object)->AddComponent<Engine::UI::Text>();
    auto* level = Engine::SceneObject::Create("level", object)->AddComponent<Engine::UI::Text>();
    auto* rewardObject = Engine::SceneObject::Create("reward", object);
    rewardObject->AddComponent<Engine::UI::Text>();
    auto* reward = rewardObject->AddComponent<Engine::UI::LocalizedText>();
    auto* button = Engine::SceneObject::Create("close", object)->AddComponent<Engine::UI::Button>();
    window->SetViews(prev, level, reward, button);
    object->SetActive(true);
    controller->SetPlayerLevelRewardWindow(window);

    int closed = 0;
    // From this record 4 and 5 land in the two level texts, and 30 becomes the reward's single
    // format argument, as a string.
    controller->OpenPlayerLevelUpWindow({4, 5, 1, 2, 30, [&] { ++closed; }});
    EXPECT_TRUE(window->IsOpened());
    EXPECT_FALSE(controller->IsMapScreenOpened());
    EXPECT_EQ(prev->text(), "4");
    EXPECT_EQ(level->text(), "5");
    EXPECT_EQ(reward->formatArguments(), std::vector<std::string>{"30"});
    button->onClick().Invoke();
    EXPECT_EQ(closed, 1);

    window->Close();
    // A second click after Close must leave the counter at 1.
    button->onClick().Invoke();
    EXPECT_EQ(closed, 1) << "the record's action left the button with the window";
    EXPECT_TRUE(controller->IsMapScreenOpened());
}
