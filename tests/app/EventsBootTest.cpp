#include "tests/app/GameBoot.h"

#include "data/loading/LoadingWindow.h"
#include "data/models/GameEventsModel.h"
#include "data/root/GlobalData.h"
#include "data/views/SwitchRefreshInfo.h"
#include "game/GameController.h"
#include "game/presentation/MissionWinWindow.h"
#include "metagame/events/BigRacingEventInfo.h"
#include "metagame/events/BigRacingRewardsInfo.h"
#include "metagame/events/EventWindowStandIn.h"
#include "metagame/events/GameEventsController.h"
#include "metagame/events/PremiumAccessInfo.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "tests/common/windows/WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using AppTesting::ActiveScene;
using Metagame::EntityType;
using Metagame::Events::BigRacingEventInfo;
using Metagame::Events::BigRacingRewardsInfo;
using Metagame::Events::EventWindowStandIn;

// The packed game on the map during the sample event (21 December to 3 January) for a player past the mission the
// events ask for.
class EventsBootTest : public AppTesting::GameBoot {
protected:
    void OpenMap() {
        // The date is set before the first boot, so both start-ups already see a day inside the
        // event. Frames move this clock by fractions of a second, which keeps it on 28 December.
        scenario.gameClock().Set(Runtime::DateTime(2026, 12, 28, 12, 0, 0, Runtime::DateTimeKind::Utc));
        ASSERT_NO_FATAL_FAILURE(
            BootToMapAfter({"01_001_Mission", "01_002_Mission", "01_003_Mission", "01_004_Mission", "01_005_Mission"}));
        ASSERT_NO_FATAL_FAILURE(FindEvent());
    }
    void FindEvent() {
        // Both lookups are repeated on every frame because the map creates its objects while it
        // loads. The null checks come first in the condition, so nothing is read through a missing
        // root or window.
        ASSERT_TRUE(PlayUntil([this] {
            auto* root = Engine::Object::FindObjectOfType<Metagame::MetagameController>();
            window = Engine::Object::FindObjectOfType<EventWindowStandIn>();
            return root && root->controllerSlots().events.get() && window &&
                   window->Last<BigRacingEventInfo>(EntityType::BigRacingWheelsEvent);
        })) << Errors();
    }
    // Gives the newest record pushed for the event. It needs a window that FindEvent has found on
    // the present map.
    std::shared_ptr<BigRacingEventInfo> Missions() const {
        return window->Last<BigRacingEventInfo>(EntityType::BigRacingWheelsEvent);
    }

    EventWindowStandIn* window = nullptr;
};

TEST_F(EventsBootTest, TheSampleEventReachesItsWindowsAndAWonEventMissionShowsInTheNextChapterState) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    const auto switched = window->Last<Metagame::SwitchRefreshInfo>(EntityType::EnableEnents);
    ASSERT_NE(switched, nullptr);
    EXPECT_TRUE(switched->HasEvent);
    EXPECT_EQ(switched->GameEventType, Metagame::MetagameTablesData::Events::GameEventType::BigRacing);
    const auto track = window->Last<BigRacingRewardsInfo>(EntityType::BigRacingWheelsRewards);
    ASSERT_NE(track, nullptr);
    EXPECT_EQ(track->RewardSlotInfos.size(), 5u);
    // The premium record may come later than the event's own, so the test plays on for it instead
    // of reading it at once.
    EXPECT_TRUE(PlayUntil([this] { return window->PushCount(EntityType::PremiumAccessEvents) > 0; })) << Errors();

    // The shared pointer keeps this record alive even when the window receives newer ones.
    const auto first = Missions();
    EXPECT_EQ(first->ChapterName, "event_bigracing_chapter_1");
    EXPECT_EQ(first->CompletedChapterMissionCount, 0);
    ASSERT_NE(first->BattleMissionInfo, nullptr);
    EXPECT_EQ(first->BattleMissionInfo->ID, "BR_01_01");

    // The mission is played and won; the win window leads back to the map.
    first->MissionStartAction();
    Game::GameController* game = nullptr;
    // ActiveScene is empty during a switch and so already differs from the map's path. The
    // separate isSwitching check is what holds the wait until the level has settled.
    ASSERT_TRUE(PlayUntil([&game] {
        game = Engine::Object::FindObjectOfType<Game::GameController>();
        return game && ActiveScene() != "Scenes/Map" && !Data::LoadingWindow::instance()->isSwitching();
    })) << Errors();
    // The controller is told directly that the mission is over. The won mission has to be in the
    // model when this call returns, since no frame runs before the check.
    game->PreMissionFinish();
    const auto& won = Data::GlobalData::instance()->GetGameEventsModel()->BigRacingEventModel->CompleteMissionIDs;
    EXPECT_EQ(won, std::vector<std::string>{"BR_01_01"});
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_NE(win, nullptr);
    Halvo::Testing::WindowDriver windows{scenario};
    ASSERT_TRUE(windows.Click(*windows.Find(win->sceneObject(), "ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();

    ASSERT_NO_FATAL_FAILURE(FindEvent());
    // One of the chapter's two missions is won, so the chapter stays the same, the count goes from
    // 0 to 1 and BR_01_02 is offered in place of BR_01_01.
    const auto next = Missions();
    EXPECT_EQ(next->ChapterName, "event_bigracing_chapter_1");
    EXPECT_EQ(next->ChapterMissionCount, 2);
    EXPECT_EQ(next->CompletedChapterMissionCount, 1);
    ASSERT_NE(next->BattleMissionInfo, nullptr);
    EXPECT_EQ(next->BattleMissionInfo->ID, "BR_01_02");
}

} // namespace
