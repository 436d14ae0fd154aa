/*
 * Checks paying, exchanging and granting: a price is taken whole or not at all, and a shortage
 * leads to a dialog instead of a payment. BuyOperation and the calls built on prices return at
 * once, while an exchange offer stays open in the dialogs double until the test sets its answer,
 * which then continues the exchange. The state may change in between, so several tests alter the
 * stock or destroy the inventory before answering. Chest openings combine a payment, the chest
 * itself and a list of contents to grant.
 */
#include "InventoryTestSupport.h"

namespace Metagame::Inventory::Testing {
namespace {

Price Of(std::vector<PriceCurrency> currencies) {
    return Price(std::move(currencies));
}

class PaymentsTest : public InventoryTest {
protected:
    // Replaces the starting amounts with small fixed ones, which the shortages below are computed
    // from. Passing true gives the inventory the dialogs that a plain InitQuiet leaves out.
    void SetUp() override {
        InitQuiet(true);
        Hold("Currency_Gold", 40);
        Hold("Currency_Emerald", 10);
        Hold("Currency_Metal", 20);
    }
};

// A price of 100 gold with 40 held: the offer names 60 gold for ceil(60 / 20) = 3 emeralds.
TEST_F(PaymentsTest, AShortPriceOffersTheExchangeAndAnAcceptedOfferBuysTheMissingAmount) {
    bool bought = false;
    EXPECT_FALSE(inventory.BuyOperation(
        Of({{CurrencyType::Gold, 100}}), [&] { bought = true; }, Reason::BuyOnMarket));
    EXPECT_FALSE(bought);
    EXPECT_EQ(Count("Currency_Gold"), 40) << "nothing paid";
    ASSERT_EQ(dialogs.simple.size(), 1u);
    EXPECT_EQ(dialogs.simple[0].title.term, "not_enough");
    EXPECT_EQ(dialogs.simple[0].text.term, "additional_purchase");
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "0"), "60 Gold");
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "1"), "3 Emerald");
    // Empties the reports, so that the two events read after the answer belong to the exchange
    // alone.
    Drain();

    // The expectations follow without any waiting, so the exchange has to be finished by the time
    // SetResult returns. It takes 10 - 3 = 7 emeralds and brings gold to 40 + 60 = 100, which
    // covers the price for a second attempt by the caller.
    dialogs.simple[0].answer.SetResult(true);
    EXPECT_EQ(Count("Currency_Emerald"), 7);
    EXPECT_EQ(Count("Currency_Gold"), 100) << "the purchase itself is not retried";
    const std::vector<Reported> events = Drain();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "spend_gems");
    EXPECT_EQ(events[1].name, "earn_item");
    for (const Reported& event : events) {
        EXPECT_EQ(event.Get<std::string>("Reason"), "ExchangeCurrencies");
    }
}

TEST_F(PaymentsTest, ARefusedOfferChangesNothing) {
    // Creating an item takes the same route as a purchase: the short price opens the offer, and
    // the bombs stay at the 3 held at the start.
    EXPECT_FALSE(inventory.CreateItem(Of({{CurrencyType::Gold, 100}}), "Bomb_Fire_1", Reason::CreateBombItem, 1));
    ASSERT_EQ(dialogs.simple.size(), 1u);
    dialogs.simple[0].answer.SetResult(false);
    EXPECT_EQ(Count("Currency_Gold"), 40);
    EXPECT_EQ(Count("Currency_Emerald"), 10);
    EXPECT_EQ(Count("Bomb_Fire_1"), 3);
}

TEST_F(PaymentsTest, AConfirmationRechecksTheEmeraldsAndShowsWhatIsMissing) {
    inventory.BuyOperation(Of({{CurrencyType::Gold, 100}}), {}, Reason::BuyOnMarket);
    // The emeralds drop after the offer was made and before it is accepted. The exchange still
    // costs 3, so with 1 left the dialog names 2 as missing and nothing is traded.
    Hold("Currency_Emerald", 1);
    dialogs.simple[0].answer.SetResult(true);
    EXPECT_EQ(Count("Currency_Gold"), 40);
    EXPECT_EQ(Count("Currency_Emerald"), 1);
    ASSERT_EQ(dialogs.shortMoney.size(), 1u);
    EXPECT_EQ(dialogs.shortMoney[0].term, "short_money");
    EXPECT_EQ(DialogsDouble::Param(dialogs.shortMoney[0], "0"), "2 Emerald");
}

TEST_F(PaymentsTest, TheOfferCoversTheLargestShortageOnly) {
    // 60 gold and 80 metal missing: metal at 10 per emerald.
    inventory.BuyOperation(Of({{CurrencyType::Gold, 100}, {CurrencyType::Metal, 100}}), {}, Reason::BuyOnMarket);
    ASSERT_EQ(dialogs.simple.size(), 1u);
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "0"), "80 Metal");
    EXPECT_EQ(DialogsDouble::Param(dialogs.simple[0].text, "1"), "8 Emerald");
}

TEST_F(PaymentsTest, ShortEmeraldsShowTheShortMoneyDialogAndUnexchangeableCurrenciesShowNothing) {
    // Emeralds are what the other currencies are bought with, so a lack of them cannot be bridged
    // by an offer. With 10 held, 16 - 10 = 6 are missing.
    inventory.BuyOperation(Of({{CurrencyType::Emerald, 16}}), {}, Reason::BuySpeedup);
    ASSERT_EQ(dialogs.shortMoney.size(), 1u);
    EXPECT_EQ(DialogsDouble::Param(dialogs.shortMoney[0], "0"), "6 Emerald");

    inventory.BuyOperation(Of({{CurrencyType::BigRacingWheels, 5}}), {}, Reason::UseInEvent);
    EXPECT_TRUE(dialogs.simple.empty());
    // Still the one dialog from the emerald price above: the wheels added none.
    EXPECT_EQ(dialogs.shortMoney.size(), 1u);
}

// Runs on the base fixture because PaymentsTest would supply the dialogs. Both calls must then
// report failure by their return value alone and leave the 300 gold untouched.
TEST_F(InventoryTest, WithoutTheMapsDialogsAShortPriceOnlyFails) {
    InitQuiet();
    EXPECT_FALSE(inventory.BuyOperation(Price(PriceCurrency(CurrencyType::Gold, 1000)), {}, Reason::BuyOnMarket));
    EXPECT_FALSE(inventory.ExchangePrice(Price(PriceCurrency(CurrencyType::Emerald, 1000)),
                                         Price(PriceCurrency(CurrencyType::Gold, 1))));
    EXPECT_EQ(Count("Currency_Gold"), 300);
}

TEST_F(PaymentsTest, AnInventoryGoneBeforeTheAnswerEndsTheOffer) {
    // A second inventory over the same model makes the offer, so it can be destroyed while the
    // fixture's dialogs still hold the open answer. Accepting it afterwards must neither touch the
    // destroyed object nor change the shared gold.
    auto other = std::make_unique<Inventory>(model);
    other->Initialization(progress, tables, upgrades, storyline, research, &dialogs, &priceUtils);
    other->BuyOperation(Of({{CurrencyType::Gold, 100}}), {}, Reason::BuyOnMarket);
    ASSERT_EQ(dialogs.simple.size(), 1u);
    other.reset();
    dialogs.simple[0].answer.SetResult(true);
    EXPECT_EQ(Count("Currency_Gold"), 40);
}

TEST_F(PaymentsTest, ExchangeRatesTakeTheResearchModifier) {
    // A rate is the number of units one emerald buys: 20 gold, or 0.1 lottery tickets, which makes
    // one ticket cost 10 emeralds. The emerald itself has rate 0, as it cannot be exchanged for
    // itself.
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::Gold), 20.0f);
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::LotteryTickets), 0.1f);
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::Emerald), 0.0f);
    // The modifiers change after initialization and still take effect, so they must be read on
    // each query and not stored. Gold becomes 20 * 1.5 = 30 and metal 10 * 2 = 20, while scrolls
    // stay at 1.
    research.GoldModifier = 1.5f;
    research.MetalModifier = 2.0f;
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::Gold), 30.0f);
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::Metal), 20.0f);
    EXPECT_FLOAT_EQ(inventory.GetExchangeRate(CurrencyType::Scrolls), 1.0f);
}

TEST_F(PaymentsTest, APaymentThatCannotBeCoveredWhollyPaysNothing) {
    int ran = 0;
    // The gold part could be paid from the 40 held, but 30 metal are more than the 20 in stock.
    // Every part has to be checked before the first one is taken, or the gold would be gone
    // without a purchase.
    const Price mixed = Of({{CurrencyType::Gold, 10}, {CurrencyType::Metal, 30}});
    EXPECT_FALSE(inventory.BuyOperation(
        mixed, [&] { ++ran; }, Reason::BuyOnMarket));
    EXPECT_EQ(Count("Currency_Gold"), 40);
    EXPECT_EQ(Count("Currency_Metal"), 20);
    // The refused purchase above may have opened an offer itself, so the later check compares with
    // this number and not with 0.
    const std::size_t offers = dialogs.simple.size();

    const InventoryPrice items(std::vector<InventoryCurrency>{{"Currency_Helper_Owl", 2}, {"Currency_Gold", 5}});
    // Refused for want of helper copies although the 5 gold are there. Had the gold been taken
    // now, the successful upgrade below would leave 30 instead of 35.
    EXPECT_FALSE(inventory.UpgradeItem(items, "Helper_Owl", Reason::UpgradePlayerHelperItem));
    inventory.AddItem("Currency_Helper_Owl", 2, Reason::LotteryPrize);
    EXPECT_TRUE(inventory.UpgradeItem(items, "Helper_Owl", Reason::UpgradePlayerHelperItem));
    EXPECT_EQ(Count("Helper_Owl"), 1);
    EXPECT_EQ(Count("Currency_Helper_Owl"), 0);
    EXPECT_EQ(Count("Currency_Gold"), 35);
    EXPECT_EQ(ran, 0);

    EXPECT_TRUE(inventory.CheckPrice(Price()));
    // An empty price is covered at once, so the callback runs within the call and no offer
    // appears.
    EXPECT_TRUE(inventory.BuyOperation(
        Price(), [&] { ++ran; }, Reason::BuyOnMarket));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(dialogs.simple.size(), offers) << "an inventory price opens no offer";
}

TEST_F(PaymentsTest, PacksAndGrantsAddTheirItemsAndSkipNegativeCounts) {
    // Each line of the pack is an ID with an optional count: no count means 1, and the negative
    // one is skipped without stopping the purchase.
    const MetagameTablesData::ItemsPackData pack("Chest_Rare:2\nBomb_Fire_2\nChest_Epic:-1");
    inventory.BuyItemsPack(pack, Of({{CurrencyType::Gold, 40}}), Reason::BuyChestInStore);
    EXPECT_EQ(Count("Currency_Gold"), 0);
    EXPECT_EQ(Count("Chest_Rare"), 2);
    EXPECT_EQ(Count("Bomb_Fire_2"), 1);
    EXPECT_EQ(Count("Chest_Epic"), 0);

    inventory.AddPrice(InventoryPrice(std::vector<InventoryCurrency>{{"Currency_Scrolls", 4}}), Reason::LotteryPrize);
    inventory.AddCurrencies(Of({{CurrencyType::DarkCrystals, 3}, {CurrencyType::Unknown, 9}}), Reason::LotteryPrize);
    // A null price is accepted and adds nothing, so a caller without a grant needs no check of its
    // own.
    inventory.AddCurrencies(nullptr, Reason::LotteryPrize);
    EXPECT_EQ(Count("Currency_Scrolls"), 4);
    EXPECT_EQ(inventory.GetCarrencyCount(CurrencyType::DarkCrystals, -1), 3);
}

TEST_F(PaymentsTest, OpeningAHeldChestPaysTakesTheChestAndGrantsItsLines) {
    // The three lines cover a card, a plain currency and an ID the inventory has no entry for. The
    // same contents are passed to each opening below, so an opening that should be refused would
    // show as extra gold.
    InventoryItemSet contents;
    contents.inventoryItems.emplace_back(OpenChestItemType::Card, ItemType::CurrencyAleshaSwordCards,
                                         "Currency_AleshaSwordCards", 6, 6, 10, ItemType::AleshaWeaponItem,
                                         "Alesha_Weapon_1");
    contents.inventoryItems.emplace_back(OpenChestItemType::Item, ItemType::CurrencyGold, "Currency_Gold", 100);
    contents.inventoryItems.emplace_back(OpenChestItemType::Item, ItemType::Unknown, "Brand_New", 2);
    const Price speedUp = Of({{CurrencyType::Emerald, 4}});

    ASSERT_EQ(Count("Chest_Common"), 1);
    // Paying, taking the chest and granting happen in one call: emeralds go from 10 to 6, the
    // single chest to 0, and gold from 40 to 140.
    EXPECT_TRUE(inventory.OpenChestItems(speedUp, "Chest_Common", contents, Reason::OpenChestItems));
    EXPECT_EQ(Count("Chest_Common"), 0);
    EXPECT_EQ(Count("Currency_Emerald"), 6);
    EXPECT_EQ(Count("Currency_AleshaSwordCards"), 6);
    EXPECT_EQ(Count("Currency_Gold"), 140);
    EXPECT_EQ(Count("Brand_New"), 2) << "a line without an entry creates one";

    // The emptied chest entry stays (chests are currencies): it cannot be opened again.
    EXPECT_FALSE(inventory.OpenChestItems(Price(), "Chest_Common", contents, Reason::OpenChestItems));
    EXPECT_FALSE(inventory.OpenChestItems(Price(), "No_Such_Chest", contents, Reason::OpenChestItems));
    EXPECT_EQ(Count("Currency_Gold"), 140);

    // The chest is empty as well, yet the missing emeralds are what the player is shown, so the
    // price is checked ahead of the chest. The shortage is 50 - 6 = 44.
    EXPECT_FALSE(
        inventory.OpenChestItems(Of({{CurrencyType::Emerald, 50}}), "Chest_Common", contents, Reason::OpenChestItems));
    ASSERT_EQ(dialogs.shortMoney.size(), 1u);
    EXPECT_EQ(DialogsDouble::Param(dialogs.shortMoney[0], "0"), "44 Emerald");
}

TEST_F(PaymentsTest, OpeningAStoreChestTellsTheStoreChestHookFirst) {
    std::vector<std::tuple<ItemType, std::int32_t, Reason, std::int32_t>> seen;
    // The hook also records the emeralds held while it runs. The 10 expected below, with 0 left
    // after the call, show that it is told before the payment is taken.
    const Inventory::OpenStoreChestAction hook = [&](const IncrementCounterInfo& info) {
        seen.emplace_back(info.ItemType, info.Count, info.Reason, Count("Currency_Emerald"));
    };
    inventory.RegisterOperationOpenStoreChestAction(OperationType::Register, hook);
    InventoryItemSet contents;
    contents.inventoryItems.emplace_back(OpenChestItemType::Item, ItemType::CurrencyMetal, "Currency_Metal", 7);

    EXPECT_TRUE(inventory.OpenStoreChestItems(Of({{CurrencyType::Emerald, 10}}), contents, Reason::BuyChestInStore));
    EXPECT_EQ(seen, (decltype(seen){{ItemType::StoreChest, 1, Reason::BuyChestInStore, 10}}));
    EXPECT_EQ(Count("Currency_Emerald"), 0);
    EXPECT_EQ(Count("Currency_Metal"), 27);

    // No emeralds are left, so this opening is refused, and the hook must not hear of it. The
    // final size of 1 proves that together with the silence after the unregistration.
    EXPECT_FALSE(inventory.OpenStoreChestItems(Of({{CurrencyType::Emerald, 10}}), contents, Reason::BuyChestInStore));
    inventory.RegisterOperationOpenStoreChestAction(OperationType::Unregister, hook);
    Hold("Currency_Emerald", 10);
    EXPECT_TRUE(inventory.OpenStoreChestItems(Of({{CurrencyType::Emerald, 10}}), contents, Reason::BuyChestInStore));
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PaymentsTest, AScopedStoreChestHookIsToldUntilItsSubscriptionEndsAndOutlivesTheInventory) {
    int told = 0;
    const Inventory::OpenStoreChestAction hook = [&told](const IncrementCounterInfo&) { ++told; };
    // Empty contents are valid: the chest is still paid for and the hook is still told, so the
    // test needs no items to grant.
    const InventoryItemSet nothing;
    // Enough for exactly two openings at 10 each, one inside the life of the subscription and one
    // after it.
    Hold("Currency_Emerald", 20);
    {
        Runtime::ScopedSubscription subscription = inventory.RegisterOperationOpenStoreChestActionScoped(hook);
        EXPECT_TRUE(inventory.OpenStoreChestItems(Of({{CurrencyType::Emerald, 10}}), nothing, Reason::BuyChestInStore));
    }
    EXPECT_TRUE(inventory.OpenStoreChestItems(Of({{CurrencyType::Emerald, 10}}), nothing, Reason::BuyChestInStore));
    EXPECT_EQ(told, 1);

    // Registered on an inventory that has not been initialized and is destroyed first, so the
    // subscription has to notice on its own that its owner is gone.
    auto doomed = std::make_unique<Inventory>(model);
    Runtime::ScopedSubscription outlived = doomed->RegisterOperationOpenStoreChestActionScoped(hook);
    doomed.reset();
    outlived.Reset(); // the inventory went first: nothing to withdraw
}

} // namespace
} // namespace Metagame::Inventory::Testing
