#include "tests/metagame/root/MapRootTestSupport.h"

#include "game/presentation/Registration.h"
#include "metagame/heroes/HeroInfo.h"
#include "metagame/heroes/HeroesController.h"
#include "ui/metagame/MetaGameUIController.h"

#include "data/tables/MetagameData.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

struct Selection {
    // The hero a mission's end asked the smithy return for, -1 for none.
    int asked;
    int shown;
};

// The sample map scene over the packed content, for a player back from a mission that chose a hero.
class MapHeroesSlotTest : public MetagameRootTesting::MapRootFixture, public ::testing::WithParamInterface<Selection> {
protected:
    MapHeroesSlotTest() { PackedMapContent(); }
};

TEST_P(MapHeroesSlotTest, TheFirstFrameCreatesTheHeroesOnTheMapsUIAndShowsTheChosenHero) {
    Data::GlobalData& data = Player({"01_001_Mission"});
    data.SetSelectedHero = GetParam().asked;
    LoadingWindow();
    Engine::SceneManager::LoadScene("Scenes/Map", Engine::LoadSceneMode::Additive);
    scenario.Tick();
    const auto roots = Engine::Object::FindObjectsOfType<Metagame::MetagameController>();
    ASSERT_EQ(roots.size(), 1u);
    ASSERT_TRUE(scenario.DrainUntil([&] { return roots[0]->controllerSlots().heroes.get() != nullptr; }));

    auto* heroes = dynamic_cast<Metagame::Heroes::HeroesController*>(roots[0]->controllerSlots().heroes.get());
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->GetSelectedHero(), GetParam().shown);

    // It pushes through the map's own UI controller.
    const auto uis = Engine::Object::FindObjectsOfType<UI::Metagame::MetaGameUIController>();
    ASSERT_EQ(uis.size(), 1u);
    std::vector<Metagame::HeroInfo> shown;
    uis[0]->GetHeroFillEvent().AddListener(
        [&](const std::shared_ptr<Metagame::HeroInfo>& info) { shown.push_back(*info); });
    heroes->ChangeHero(0);
    ASSERT_EQ(shown.size(), 1u);
    const auto& row = data.GetMetagameData()->Heroes.at(static_cast<std::size_t>(GetParam().shown));
    EXPECT_EQ(shown[0].Name, row.Name());
    EXPECT_EQ(shown[0].HeroType, row.GetHeroType());
}

// Only the three heroes' indices are taken; anything else leaves the first hero.
INSTANTIATE_TEST_SUITE_P(Chosen, MapHeroesSlotTest,
                         ::testing::Values(Selection{-1, 0}, Selection{0, 0}, Selection{1, 1}, Selection{2, 2},
                                           Selection{3, 0}));

} // namespace
