#include "game/player/PlayerInventoryAdapter.h"
#include "tests/data/inventory/InventoryTestSupport.h"

namespace Game::Player {
namespace {

using Metagame::CurrencyType;

class PlayerInventoryAdapterTest : public Metagame::Inventory::Testing::InventoryTest {};

// The hero reads the live entries of the player's inventory: what it changes is what the inventory holds.
TEST_F(PlayerInventoryAdapterTest, TheHeroReadsTheInventorysOwnCurrencyEntries) {
    InitQuiet();
    Hold("Currency_Emerald", 12);
    PlayerInventoryAdapter adapter(inventory);
    auto* emeralds = adapter.GetItemByCurrencyType(CurrencyType::Emerald);
    ASSERT_NE(emeralds, nullptr);
    EXPECT_EQ(emeralds, inventory.GetItemByCurrencyType(CurrencyType::Emerald));
    EXPECT_EQ(emeralds->Count(), 12);
    emeralds->Add(-2);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::Emerald, 0), 10);
}

} // namespace
} // namespace Game::Player
