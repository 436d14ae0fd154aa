/*
 * Takes the story quests through the booted game: they join on the map, count a mission won in
 * battle, pay currency from a slot and keep their state over further starts. Quest models are read
 * straight from the global data, while slot records arrive through the refreshers that
 * ShowStorySection registers. Pointers to the map's objects hold for one stay on the map, so
 * FindMap runs again after each start and after the battle.
 */
#include "tests/app/GameBoot.h"

#include "data/inventory/Inventory.h"
#include "data/loading/LoadingWindow.h"
#include "data/models/CurrencyType.h"
#include "data/models/GameProgressModel.h"
#include "data/models/PeriodicalQuestsModel.h"
#include "data/models/QuestsModel.h"
#include "data/root/GlobalData.h"
#include "data/views/QuestInfo.h"
#include "data/views/QuestSlotInfo.h"
#include "game/GameController.h"
#include "game/presentation/MissionWinWindow.h"
#include "metagame/quests/QuestController.h"
#include "metagame/root/MetagameController.h"
#include "platform/engine/Object.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "tests/common/windows/WindowDriver.h"
#include "ui/map/MissionButton.h"
#include "ui/map/StorylineUIController.h"
#include "ui/metagame/MetaGameUIController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using AppTesting::ActiveScene;
using Metagame::PeriodicalQuestModel;
using Metagame::Quests::QuestSlotInfo;

// The packed game for a returning player who has finished the first four story missions, which unlocks the
// quests.
class QuestsBootTest : public AppTesting::GameBoot {
protected:
    // Two runs are needed: the first boot lands in the first level, where the progress is written
    // and saved, and the second reads that save and opens on the map.
    void OpenMap() {
        Engine::Preferences::SetInt("IntroShowed", 1);
        ASSERT_EQ(Boot(), "Scenes/Levels/Level_01_001") << Errors();
        Data::GlobalData* first = Data::GlobalData::instance();
        for (const char* mission : {"01_001_Mission", "01_002_Mission", "01_003_Mission", "01_004_Mission"})
            first->GetGameProgress()->AddFinishedMission(mission);
        first->GetGameProgress()->TutorialCompleted = true;
        first->SaveGame();
        ASSERT_NO_FATAL_FAILURE(Restart());
    }
    // Callers save beforehand, as the new run is checked against the saved state. The pointers of
    // the old run are replaced by FindMap at the end.
    void Restart() {
        NewRun();
        ASSERT_EQ(Boot(), "Scenes/Map") << Errors();
        quiet.Clear();
        ASSERT_NO_FATAL_FAILURE(FindMap());
    }
    // The map's root once its quest controller exists: one frame after the unlocks were evaluated.
    void FindMap() {
        data = Data::GlobalData::instance();
        ASSERT_NE(data, nullptr);
        // Stored in the member on each call, so root is the live controller once the wait
        // succeeds.
        ASSERT_TRUE(PlayUntil([this] {
            const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
            root = roots.empty() ? nullptr : roots[0];
            return root && root->GetQuestController();
        })) << Errors();
        ui = Engine::Object::FindObjectOfType<UI::Metagame::MetaGameUIController>();
        ASSERT_NE(ui, nullptr);
        auto* book = dynamic_cast<Metagame::Quests::QuestController*>(root->GetQuestController());
        ASSERT_NE(book, nullptr);
        story = book->GetStoryQuestController();
        ASSERT_NE(story, nullptr);
    }
    // A quest window showing the story section, as the quests window registers: one recorder per slot.
    void ShowStorySection() {
        // Emptied first, so that records from an earlier showing cannot pass for new ones.
        slots.clear();
        // Registration has two stages: the section's layout arrives first and tells how many slots
        // there are, then each slot gets its own recorder. The callbacks capture this, so they
        // write into the fixture.
        ui->RegisterEntityRefresher(
            UI::Metagame::OperationType::Register, Metagame::EntityType::StoryQuest,
            [this](const std::shared_ptr<Metagame::BaseRefreshInfo>& info) {
                const auto layout = std::dynamic_pointer_cast<Metagame::Quests::QuestInfo>(info);
                if (!layout)
                    return;
                // Sized before the recorders are registered, because each writes to its own index.
                // An element still empty afterwards means that slot sent no record.
                slots.assign(static_cast<std::size_t>(layout->SlotCount), std::nullopt);
                for (std::int32_t index = 0; index < layout->SlotCount; ++index)
                    layout->RegisterRefresher(index, [this, index](const Metagame::BaseRefreshInfo& record) {
                        // The record is copied, so it can be examined after the callback has
                        // returned. A record of another type makes the reference cast throw.
                        slots[static_cast<std::size_t>(index)] = dynamic_cast<const QuestSlotInfo&>(record);
                    });
            });
        // Comes after the registration, so that the refresh finds the refresher in place.
        story->ForceRefresh(false);
    }
    // Keeps the model's order, so comparing the whole list checks the order of joining as well as
    // the ids.
    std::vector<std::string> Held() const {
        std::vector<std::string> ids;
        for (const auto& quest : data->GetQuestModel()->GetStoryQuestModel()->BaseQuests)
            ids.push_back(quest->QuestID);
        return ids;
    }
    // The model owns the quest. An id that is not held records a failure without ending the test,
    // and the caller gets null.
    PeriodicalQuestModel* Quest(const std::string& id) const {
        for (const auto& quest : data->GetQuestModel()->GetStoryQuestModel()->BaseQuests)
            if (quest->QuestID == id)
                return quest.get();
        ADD_FAILURE() << "not held: " << id;
        return nullptr;
    }
    std::int32_t StoryCurrency() const {
        return data->GetInventory()->GetCarrencyCount(Metagame::CurrencyType::StoryQuest, 0);
    }

    // These four are not owned, and FindMap fills them.
    Data::GlobalData* data = nullptr;
    Metagame::MetagameController* root = nullptr;
    UI::Metagame::MetaGameUIController* ui = nullptr;
    Metagame::Quests::StoryQuestController* story = nullptr;
    std::vector<std::optional<QuestSlotInfo>> slots;
    Halvo::Testing::WindowDriver windows{scenario};
};

TEST_F(QuestsBootTest, TheStoryQuestsJoinCountAWonMissionInBattlePayAndSurviveRestarts) {
    ASSERT_NO_FATAL_FAILURE(OpenMap());
    EXPECT_EQ(Held(), (std::vector<std::string>{"Story_01", "Story_02", "Story_03", "Story_06", "Story_09"}))
        << "the rows asking at most four missions";
    ASSERT_NE(Quest("Story_01"), nullptr);
    EXPECT_EQ(Quest("Story_01")->Count, 0) << "its mission was finished before it joined: counted at the next start";

    // The fifth mission, started from its point on the map and won: the root's hub counts it in battle.
    UI::Map::MissionButton* fifth = nullptr;
    // Stays null when no button carries the position, which the assertion below catches.
    for (auto* button : Engine::Object::FindObjectOfType<UI::Map::StorylineUIController>()->missions())
        if (button->HasMissionPositionID("MapPoint_01_005"))
            fifth = button;
    ASSERT_NE(fifth, nullptr);
    auto* tap = fifth->sceneObject().GetComponentInChildren<Engine::UI::Button>(true);
    ASSERT_NE(tap, nullptr);
    ASSERT_TRUE(windows.Click(tap->sceneObject()));
    Game::GameController* battle = nullptr;
    // Both conditions matter: the battle controller is needed for the call below, and the scene
    // path proves that the tap opened the fifth mission and not another.
    ASSERT_TRUE(PlayUntil([&battle] {
        battle = Engine::Object::FindObjectOfType<Game::GameController>();
        return battle && ActiveScene() == "Scenes/Levels/Level_01_005";
    })) << Errors();
    // The zero before the finish is the baseline, so the 1 read later comes from this battle.
    ASSERT_NE(Quest("Story_09"), nullptr);
    EXPECT_EQ(Quest("Story_09")->Count, 0);
    // Finishes the mission by a direct call, without playing the level through.
    battle->PreMissionFinish();
    ASSERT_TRUE(PlayUntil([] {
        auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
        return win && win->IsOpened();
    })) << Errors();
    EXPECT_EQ(Quest("Story_09")->Count, 1) << "counted during the battle";
    auto* win = Engine::Object::FindObjectOfType<UI::Elements::MissionWinWindow>(true);
    ASSERT_TRUE(windows.Click(*windows.Find(win->sceneObject(), "ToMap")));
    ASSERT_TRUE(PlayUntil([] { return ActiveScene() == "Scenes/Map"; })) << Errors();
    // The battle replaced the map scene, so its root, ui and story controller are looked up again
    // before the section registers with them.
    ASSERT_NO_FATAL_FAILURE(FindMap());
    ASSERT_NO_FATAL_FAILURE(ShowStorySection());
    ASSERT_EQ(slots.size(), 5u) << "no row asks five missions";
    // Slots follow the order of the held quests: Story_01 is at index 0 and Story_09, the fifth,
    // at index 4.
    ASSERT_TRUE(slots[4].has_value());
    EXPECT_EQ(slots[4]->PeriodicalQuestSlotCurrencyCount, 1) << "back on the map its slot shows it";

    // The next start counts the quest whose mission was finished; its currency is taken from its slot.
    data->SaveGame();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Quest("Story_01")->Count, 1);
    EXPECT_EQ(Quest("Story_09")->Count, 1) << "the count is kept";
    ASSERT_NO_FATAL_FAILURE(ShowStorySection());
    ASSERT_EQ(slots.size(), 5u);
    ASSERT_TRUE(slots[0].has_value());
    // The callback is present only while there is currency to take; after the reward is taken the
    // same check is expected to be false.
    ASSERT_TRUE(slots[0]->TakeCurrencyReward);
    // Read right before the taking, so the reward is checked as a difference: a balance of 0 would
    // become 20. The same value serves again after the restart, where a second payment would show
    // as 40 more.
    const std::int32_t currency = StoryCurrency();
    slots[0]->TakeCurrencyReward({});
    EXPECT_EQ(StoryCurrency(), currency + 20);
    EXPECT_TRUE(Quest("Story_01")->CurrencyTaken);
    EXPECT_TRUE(Quest("Story_01")->Completed);

    // A new run keeps the counts, the taken flags and the currency.
    data->SaveGame();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(Held().size(), 5u);
    EXPECT_EQ(Quest("Story_09")->Count, 1);
    EXPECT_EQ(Quest("Story_01")->Count, 1) << "a completed quest is not counted again at the start";
    EXPECT_TRUE(Quest("Story_01")->CurrencyTaken);
    EXPECT_TRUE(Quest("Story_01")->Completed);
    EXPECT_EQ(StoryCurrency(), currency + 20);
    ASSERT_NO_FATAL_FAILURE(ShowStorySection());
    // ShowStorySection has refilled the slots, so this record comes from the new run and not from
    // the one whose callback was used above.
    ASSERT_TRUE(slots[0].has_value());
    EXPECT_FALSE(slots[0]->TakeCurrencyReward) << "taken";
    EXPECT_TRUE(slots[0]->Completed);
}

} // namespace
