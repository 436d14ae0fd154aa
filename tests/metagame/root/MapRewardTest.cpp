/*
 * Follows one reward dialog on the loaded map scene from ShowDialog to the click on its OK button.
 * The fixture prepares content, test pages, player and loading window, and Visit then loads the
 * scene and finds the root and the reward controller. The test looks at the window's objects by
 * path, advancing frames after the request and after the click so that the dialog can react.
 */
#include "tests/metagame/root/MapRootTestSupport.h"

#include "core/adapters/VisibleAnimator.h"
#include "game/presentation/Registration.h"
#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/OffersController.h"
#include "metagame/offers/RewardController.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "tests/common/windows/WindowDriver.h"
#include "tests/metagame/offers/WindowTestSupport.h"
#include "ui/dialogs/DialogOkClose.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::CurrencyOffersView;

// The sample map scene over the packed content, for a player who has finished the first story mission.
class MapRewardTest : public MetagameRootTesting::MapRootFixture {
protected:
    MapRewardTest() {
        PackedMapContent();
        Metagame::Offers::Testing::RegisterTestPages();
        Player({"01_001_Mission"});
        LoadingWindow();
    }

    // A failed ASSERT leaves just this method, so the test wraps the call in
    // ASSERT_NO_FATAL_FAILURE to avoid going on with null pointers.
    void Visit() {
        root = OpenMap(scenario);
        ASSERT_NE(root, nullptr);
        reward = Engine::Object::FindObjectOfType<Metagame::Offers::RewardController>(true);
        ASSERT_NE(reward, nullptr);
    }
    // Paths start at the parent of the reward controller's transform, which lets one helper reach
    // both RewardWindow and RewardViews. The result is dereferenced unchecked, so the path must
    // exist in the scene.
    Engine::Transform& Place(const std::string& path) const { return *reward->transform().parent()->Find(path); }
    std::vector<CurrencyOffersView*> Cells(const std::string& path) const {
        return Place(path).GetComponentsInChildren<CurrencyOffersView>(true);
    }

    Metagame::MetagameController* root = nullptr;
    Metagame::Offers::RewardController* reward = nullptr;
};

TEST_F(MapRewardTest, TwoCurrenciesShowUnderTheSmallLayoutAndOkPutsThemBackHidden) {
    ASSERT_NO_FATAL_FAILURE(Visit());
    auto* offers = root->offersController();
    ASSERT_NE(offers, nullptr);
    // The returned task is kept because its completion is how the caller learns that the dialog
    // was closed; it is checked after the click.
    const auto shown = reward->ShowDialog({{"Currency_Gold", 500}, {"Currency_Emerald", 20}}, std::nullopt, {});
    scenario.Tick(0.05, 20);

    auto* dialog = Place("RewardWindow").sceneObject().GetComponent<UI::Dialogs::DialogOkClose>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isPending());
    EXPECT_TRUE(Place("RewardWindow/Layout1to4").sceneObject().activeSelf());
    EXPECT_FALSE(Place("RewardWindow/Layout5to8").sceneObject().activeSelf());
    const auto cells = Cells("RewardWindow/Layout1to4/Items");
    // One cell for each of the two currencies passed in.
    ASSERT_EQ(cells.size(), 2u);
    for (auto* cell : cells)
        EXPECT_TRUE(cell->visibleAnimator()->isVisible()) << "revealed";
    EXPECT_TRUE(reward->isWindowVisible());
    EXPECT_FALSE(offers->IsAutoOfferFinished()) << "the automatic offer waits for the reward window";

    Halvo::Testing::WindowDriver driver(scenario);
    EXPECT_TRUE(driver.Click(Place("RewardWindow/OkButton").sceneObject()));
    scenario.Tick(0.05, 10);
    EXPECT_TRUE(shown.GetAwaiter()->IsCompleted());
    EXPECT_FALSE(dialog->isPending());
    // Closing moves the cells out of the layout and under Purgatory, where they wait hidden.
    EXPECT_TRUE(Cells("RewardWindow/Layout1to4/Items").empty());
    const auto waiting = Cells("RewardViews/Purgatory");
    // At least two, since the holding place may contain other cells besides the ones just
    // returned.
    EXPECT_GE(waiting.size(), 2u);
    for (auto* cell : waiting)
        EXPECT_FALSE(cell->visibleAnimator()->isVisible());
    EXPECT_FALSE(reward->isWindowVisible());
}

} // namespace
