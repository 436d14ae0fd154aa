/*
 * Tests promo codes on the sample map: one player's code entered by another, a code entered when
 * the library can rise no further, and the introduction that waits for the start steps. One
 * process plays both players: CodeOfAnotherPlayer visits, reads the code and leaves, then resets
 * the promo-code file so that the next visit counts as a new install. Visit swaps in a double for
 * the library's panel and a recorder for the chest window, so tests type codes and read opened
 * chests directly. Each visit sets the raw pointers anew, and they hold until Leave.
 */
#include "tests/metagame/promocode/LibraryPanelDouble.h"
#include "tests/metagame/root/MapRootTestSupport.h"
#include "tests/ui/metagame/ChestOpeningRecorder.h"

#include "data/inventory/Inventory.h"
#include "data/tables/BaseUpgradableItem.h"
#include "data/tables/MetagameData.h"
#include "game/presentation/StoryDialog.h"
#include "metagame/core/StartStepsController.h"
#include "metagame/offers/OffersWindow.h"
#include "metagame/promocode/PanelInjector.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/promocode/PromoFeatureModel.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/Random.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::PromoCode::PromoCodeController;
using Metagame::PromoCode::ValidationResult;
using PromoCodeTesting::LibraryPanelDouble;

constexpr const char* Library = "Building_Library";

// The sample map scene over the packed content and the sample promo-code settings, for a player whose library
// is built. The library's panel is the test's double under the scene's panel injector, with a recorder for the
// chest-opening window.
class MapPromoCodeTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapPromoCodeTest() {
        PackedMapContent();
        // A fixed seed makes the random draws repeatable from run to run.
        Runtime::Random::Shared().InitState(31);
        globalData = &Player({"01_001_Mission"});
        LoadingWindow();
    }

    void Visit() {
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr);
        promo = root->promocodesController();
        ASSERT_NE(promo, nullptr) << "the map scene sets the root's promo-code controller";
        // The injector is looked up on the controller's own object, so both must sit on the same
        // scene object.
        auto* injector = promo->sceneObject().GetComponent<Metagame::PromoCode::PanelInjector>();
        ASSERT_NE(injector, nullptr);
        // Created under the controller's object, so the double and the recorder go away with the
        // scene and each visit makes new ones.
        Engine::SceneObject* parts = Engine::SceneObject::Create("TestPanel", &promo->sceneObject());
        chests = parts->AddComponent<DialogTest::ChestOpeningRecorder>();
        panel = parts->AddComponent<LibraryPanelDouble>();
        // The recorder is set before the panel is injected, so the injector already has its chest
        // window when the panel arrives.
        injector->SetChestOpeningWindow(chests);
        injector->Inject(panel);
        inventory = root->GetInventory();
        ASSERT_NE(inventory, nullptr);
        // The library's count is its level. It is added just when absent, since adding it again on
        // a later visit would raise that level and spoil the comparisons.
        if (!inventory->GetItem(Library))
            inventory->AddItem(Library, 1,
                               Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason::InitWhithZeroAmount);
    }
    void Leave() {
        // The unload takes effect over later frames, so the wait ends when no root is left and the
        // next Visit starts from a clean scene.
        Engine::SceneManager::UnloadSceneAsync("Scenes/Map");
        ASSERT_TRUE(scenario.DrainUntil(
            [] { return Engine::Object::FindObjectsOfType<Metagame::MetagameController>().empty(); }));
    }
    // Player A's code of the day, from a visit of A's install; A's promo-code file is gone afterwards.
    std::string CodeOfAnotherPlayer() {
        std::string code;
        // The lambda returns void, which the fatal assertions need and a method returning a string
        // cannot offer. If the visit fails, `code` stays empty for the caller to notice.
        [&] {
            ASSERT_NO_FATAL_FAILURE(Visit());
            panel->Refresh(true);
            // Copied out before Leave, because the controller goes away with the scene.
            code = promo->CurrentPromo();
            ASSERT_NO_FATAL_FAILURE(Leave());
        }();
        // Without this reset the next visit would go on with player A's saved state and would not
        // stand for a second player.
        Metagame::PromoCode::PromoFeatureModel().Reset();
        return code;
    }
    std::int32_t Count(const std::string& id) const {
        // An item that is not in the inventory counts as zero.
        const auto* entry = inventory->GetItem(id);
        return entry ? entry->Count() : 0;
    }

    Data::GlobalData* globalData = nullptr;
    Metagame::MetagameController* root = nullptr;
    PromoCodeController* promo = nullptr;
    DialogTest::ChestOpeningRecorder* chests = nullptr;
    LibraryPanelDouble* panel = nullptr;
    Metagame::Inventory::Inventory* inventory = nullptr;
};

TEST_F(MapPromoCodeTest, AnotherPlayersCodeOfTheDayOpensItsChestRaisesTheLibraryAndIsRefusedTheSecondTime) {
    const std::string theirs = CodeOfAnotherPlayer();
    ASSERT_FALSE(theirs.empty()) << "player A's code of the day";

    // Player B's install: another promo-code file, resources for the library's upgrade.
    ASSERT_NO_FATAL_FAILURE(Visit());
    panel->Refresh(true);
    // The two installs must have different codes; otherwise the test would enter the player's own
    // code and prove nothing about another's.
    ASSERT_NE(promo->CurrentPromo(), theirs);
    using Reason = Metagame::MetagameTablesData::InventoryItems::ChangeAmountReason;
    // Gives enough of each upgrade currency to pay for the library's next level.
    for (const char* currency : {"Currency_Gold", "Currency_Herbage", "Currency_Metal"})
        inventory->AddItem(currency, 5000, Reason::InitWhithZeroAmount);
    const std::int32_t level = Count(Library);
    // The cost row is looked up at the level held now, before the code raises it. The cast gives
    // null for a row that has no upgrade costs, hence the check below.
    const auto* row = dynamic_cast<const Metagame::MetagameTablesData::InventoryItems::IUpgradableItem*>(
        root->GetMetagameData()->GetGameItem(Library)->GetItemData(level));
    ASSERT_NE(row, nullptr);
    const std::map<std::string, std::int32_t> cost{{"Currency_Gold", row->UpgradeCostGold()},
                                                   {"Currency_Herbage", row->UpgradeCostHerbage()},
                                                   {"Currency_Metal", row->UpgradeCostMetal()}};
    // Balances after the top-up and before the code. Emeralds and scrolls are included as possible
    // chest contents although the upgrade does not cost any.
    std::map<std::string, std::int32_t> before;
    for (const char* id :
         {"Currency_Gold", "Currency_Herbage", "Currency_Metal", "Currency_Emerald", "Currency_Scrolls"})
        before[id] = Count(id);
    // Drops the events reported so far, so the PromoCodeUsed count below covers just the code
    // entered next.
    Drain();

    panel->Type(theirs);
    panel->EnterPromo();
    ASSERT_EQ(chests->opened.size(), 1u) << "the chest-opening window shows the chest";
    const auto& set = *chests->opened[0];
    ASSERT_FALSE(set.inventoryItems.empty());
    EXPECT_LE(set.chestLevel, 2) << "a chest of the day 1 row: common or uncommon";
    std::map<std::string, std::int32_t> expected = before;
    // Adds up the chest's items, including repeated ids. The contains() test matters because
    // indexing the map would insert an item without a starting balance and then compare it
    // wrongly. With 5000 gold before, 200 in the chest and an upgrade at 300, the expected gold is
    // 4900.
    for (const auto& item : set.inventoryItems)
        if (expected.contains(item.ItemID))
            expected[item.ItemID] += item.AdditionalCount;
    for (const auto& [id, paid] : cost)
        expected[id] -= paid;
    for (const auto& [id, count] : expected)
        EXPECT_EQ(Count(id), count) << id << ": the chest's contents, less the library's upgrade";
    EXPECT_EQ(Count(Library), level + 1) << "the day's first code raises the library";
    // A separate counter from the library's own level: the promo-code model starts from nothing
    // and reaches 1, whatever level the item had.
    EXPECT_EQ(promo->model().data().BuildingLevel, 1);
    EXPECT_EQ(promo->TodayEnteredCodes(), 1);
    EXPECT_TRUE(panel->field.empty());
    const auto used = Named(Drain(), "PromoCodeUsed");
    ASSERT_EQ(used.size(), 1u);
    EXPECT_EQ(used[0].Get<std::string>("Code"), theirs);
    EXPECT_EQ(used[0].Get<std::int32_t>("Count"), 1);

    // The field was cleared by the accepted code, so the code is typed again. Validation is asked
    // first for the exact reason, then EnterPromo must leave chests, the day's count and the
    // library as they were.
    panel->Type(theirs);
    EXPECT_EQ(promo->ValidatePromo(theirs), ValidationResult::FailedByRepetition);
    panel->EnterPromo();
    EXPECT_EQ(chests->opened.size(), 1u) << "refused: no second chest";
    EXPECT_EQ(promo->TodayEnteredCodes(), 1);
    EXPECT_EQ(Count(Library), level + 1);
}

TEST_F(MapPromoCodeTest, AtTheHighestLevelACodeOpensAChestOfTheDayZeroRowAndLeavesTheLibrary) {
    const std::string theirs = CodeOfAnotherPlayer();
    // Saved after CodeOfAnotherPlayer, which resets the file, and before Visit, so the new
    // controller finds level 3 waiting.
    Metagame::PromoCode::PromoFeatureModel file;
    file.data().BuildingLevel = 3;
    ASSERT_TRUE(file.Save());
    ASSERT_NO_FATAL_FAILURE(Visit());
    panel->Refresh(true);
    // With 3 stored, the controller reports -1, meaning there is no further level for a code to
    // raise.
    ASSERT_EQ(promo->CurrentBuildingLevel(), -1);
    const std::int32_t level = Count(Library);

    panel->Type(theirs);
    panel->EnterPromo();
    ASSERT_EQ(chests->opened.size(), 1u);
    // The opposite range to the first test, where the chest level is at most 2, so the two tests
    // together tell the two rows apart.
    EXPECT_GE(chests->opened[0]->chestLevel, 3) << "rare, epic or legendary: the day 0 row";
    EXPECT_EQ(Count(Library), level);
    EXPECT_EQ(promo->model().data().BuildingLevel, 3);
    // The code still counts as entered today although the library gained nothing.
    EXPECT_EQ(promo->TodayEnteredCodes(), 1);
}

// A compiled story of the sample content, as the introduction's script.
std::unique_ptr<Engine::TextAsset> IntroductionScript() {
    // Opened in binary so the bytes reach the text asset unchanged. A file that cannot be opened
    // gives an empty text, which the check below reports.
    std::ifstream file(std::filesystem::path(BuildPaths::SourceDir) /
                           "content/story_dialogs/dialog_01_001_mission_before.json",
                       std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_FALSE(text.empty());
    return std::make_unique<Engine::TextAsset>("intro", Runtime::Bytes(text.begin(), text.end()));
}

TEST_F(MapPromoCodeTest, TheIntroductionPlaysOnceTheStartStepsHavePassedTheStoryDialogWithoutItsEvent) {
    // Recorded before the map opens, so the tutorial step already counts as done when the
    // controllers start.
    globalData->GetGameProgress()->TutorialStepsCompleted.push_back(Metagame::TutorialStepType::Step_smithy_4);
    ASSERT_NO_FATAL_FAILURE(Visit());
    auto* storyDialog = Engine::Object::FindObjectOfType<UI::StoryDialog::StoryDialog>(true);
    ASSERT_NE(storyDialog, nullptr);
    // Held by the test to its end, because the controller is handed a plain pointer to the script.
    const auto script = IntroductionScript();
    promo->SetStoryDialog(storyDialog, script.get());
    globalData->FirstOpenFinished = true;

    // Refresh starts the wait for the introduction; the ten frames show that it goes on waiting
    // and does not play early.
    panel->Refresh(true);
    scenario.Tick(Halvo::Testing::FrameTime, 10);
    EXPECT_TRUE(promo->dialogWaitRunning());
    EXPECT_FALSE(storyDialog->HasDialog()) << "the start steps have not passed their story dialog";

    // Not Russian: the story dialog step ends without its event.
    root->MapStart();
    auto* offers = Engine::Object::FindObjectOfType<Metagame::Offers::OffersWindow>(true);
    // The automatic offer may open during the chain and would hold it at that step, so the poll
    // closes the window whenever it finds it open.
    ASSERT_TRUE(scenario.DrainUntil([&] {
        if (offers && offers->isWindowOpened())
            offers->Close();
        return root->GetStartStepsController()->currentState() == Metagame::StartStepState::AllStateCompleted;
    }));
    ASSERT_TRUE(scenario.DrainUntil([&] { return storyDialog->HasDialog(); })) << "the introduction plays";
    // Starting the dialog is not enough to mark it as shown; the flag is set after FinishDialog,
    // so an interrupted introduction is not lost.
    EXPECT_FALSE(promo->model().DialogShown());
    panel->Refresh(true);
    EXPECT_TRUE(promo->dialogWaitRunning()) << "still the one wait";

    storyDialog->FinishDialog();
    ASSERT_TRUE(scenario.DrainUntil([&] { return !promo->dialogWaitRunning(); }));
    EXPECT_TRUE(promo->model().DialogShown());
    // Loaded afresh to show that the flag reached the file and not just the controller's model.
    Metagame::PromoCode::PromoFeatureModel saved;
    ASSERT_TRUE(saved.Load());
    EXPECT_TRUE(saved.DialogShown());
    panel->Refresh(true);
    EXPECT_FALSE(promo->dialogWaitRunning()) << "shown once";
}

} // namespace
