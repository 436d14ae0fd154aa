/*
 * Checks the slots through which a failed mission offers spent items back. AddItem makes a slot
 * when the spent count is above zero, and running the slot's RevertAction adds that count to the
 * item and then calls the follow-up, if there is one.
 */
#include "game/sources/utilites/MissionFailViewInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Assets::Sources::Game::Utilites {
namespace {

using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

// Does nothing when asked for a sprite; the tests need it just as a pointer to compare.
class IconDouble final : public ISpriteLoader {
public:
    void SpriteSetter(Setter) override {}
};

TEST(MissionFailViewInfoTest, OnlySpentItemsGetASlot) {
    MissionFailViewInfo info;
    InventoryItem potions("potion", 3);
    info.AddItem(std::make_shared<IconDouble>(), potions, 0, {});
    info.AddItem(std::make_shared<IconDouble>(), potions, -2, {});
    EXPECT_TRUE(info.ItemRevertInfos.empty());
    EXPECT_EQ(potions.Count(), 3);
}

TEST(MissionFailViewInfoTest, ASlotGivesItsCountBackThenRunsTheFollowUp) {
    MissionFailViewInfo info;
    InventoryItem potions("potion", 3);
    InventoryItem bombs("bomb", 0);
    auto icon = std::make_shared<IconDouble>();
    std::vector<int> seenPotions;
    // The slot changes the caller's own item, so the item has to live until the action runs.
    info.AddItem(icon, potions, 2, [&] { seenPotions.push_back(potions.Count()); });
    info.AddItem(icon, bombs, 1, {});

    ASSERT_EQ(info.ItemRevertInfos.size(), 2u);
    EXPECT_EQ(info.ItemRevertInfos[0].Loader, icon);
    EXPECT_EQ(info.ItemRevertInfos[0].Count, 2);
    EXPECT_EQ(info.ItemRevertInfos[1].Count, 1);
    EXPECT_EQ(potions.Count(), 3) << "nothing is given back before the player asks";

    // 3 potions plus the 2 spent make 5; the bombs go from 0 to 1.
    info.ItemRevertInfos[0].RevertAction();
    info.ItemRevertInfos[1].RevertAction();
    EXPECT_EQ(potions.Count(), 5);
    EXPECT_EQ(seenPotions, std::vector<int>{5}) << "the follow-up sees the items already back";
    EXPECT_EQ(bombs.Count(), 1) << "a slot without a follow-up only gives back";
}

} // namespace
} // namespace Assets::Sources::Game::Utilites
