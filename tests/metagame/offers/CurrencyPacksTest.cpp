/*
 * Checks how currency packs fill their text cells and pictures from an items row, relay purchases,
 * and are laid out by two offer pages. A preview is tested alone first, then a whole pack, then
 * the pages that hand rows to their packs. The base fixture supplies the offer, the price button,
 * the currency mappings and the store, and this one adds the preview pictures. Most tests
 * configure the same object several times with different rows, so anything left over from the row
 * before would show up as a wrong cell, picture or product.
 */
#include "tests/metagame/offers/PagesTestSupport.h"

#include "metagame/offers/CurrenciesSet1.h"
#include "metagame/offers/CurrenciesSet2.h"
#include "metagame/offers/CurrencyPackView.h"
#include "metagame/offers/CurrencyPreview.h"
#include "metagame/offers/CurrencyPreviewConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Metagame::Offers::CurrenciesSet1;
using Metagame::Offers::CurrenciesSet2;
using Metagame::Offers::CurrencyPackView;
using Metagame::Offers::CurrencyPreview;
using Metagame::Offers::CurrencyPreviewConfig;
using Metagame::Offers::DonePurchaseEventArs;
using Metagame::Offers::OfferItem;
using Metagame::Offers::OfferItemsModel;
using namespace Metagame::Offers::Testing;

// Pictures for emeralds only; everything else takes the default one.
class CurrencyPacksTest : public PagesFixture {
protected:
    CurrencyPacksTest() {
        // Only emeralds have a picture of their own. Gold shows the default one, which lets a test
        // tell a fallback from a match.
        previewConfig.SetPreviews({{"Currency_Emerald", NamedSprite("emerald pile")}}, NamedSprite("default"));
    }

    // A pack of two text cells and two pictures; the price button is the fixture's when asked for.
    CurrencyPackView* Pack(bool withPrice) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Pack", pageRoot);
        auto* pack = object->AddComponent<CurrencyPackView>();
        std::vector<CurrencyPreview*> previews;
        for (int i = 0; i < 2; ++i) {
            Engine::SceneObject* picture = Engine::SceneObject::Create("Preview", object);
            auto* preview = picture->AddComponent<CurrencyPreview>();
            preview->SetParts(picture->AddComponent<Engine::UI::Image>(), &previewConfig);
            previews.push_back(preview);
        }
        // The fixture has one price button, so a test with several packs passes null here and
        // leaves it out.
        pack->SetParts(TextCells(2, object), previews, withPrice ? view : nullptr, &currencies);
        return pack;
    }
    // Each picture's sprite name while shown, "-" while hidden.
    static std::vector<std::string> Pictures(const CurrencyPackView& pack) {
        std::vector<std::string> shown;
        // Passing true takes in hidden pictures as well, so each keeps its place in the list.
        // Otherwise a hidden second picture would shorten the list instead of giving "-".
        for (const CurrencyPreview* preview : pack.GetComponentsInChildren<CurrencyPreview>(true)) {
            const auto* image = preview->GetComponent<Engine::UI::Image>();
            shown.push_back(preview->sceneObject().activeSelf() && image->sprite() ? image->sprite()->name() : "-");
        }
        return shown;
    }

    // The previews are given this object's address, so it has to outlive them and stays a member
    // of the fixture.
    CurrencyPreviewConfig previewConfig;
};

// The order of the cases matters: the last one has no item and expects "default" only because the
// case before it left that picture in place.
TEST_F(CurrencyPacksTest, APreviewShowsItsMappingOrTheDefaultAndHidesWithoutAnItem) {
    const struct {
        const char* name;
        std::optional<OfferItem> item;
        bool shown;
        const char* sprite;
    } cases[] = {
        {"mapped", OfferItem("Currency_Emerald", 5), true, "emerald pile"},
        {"no mapping", OfferItem("Currency_Gold", 5), true, "default"},
        {"ids compare exactly", OfferItem("currency_emerald", 5), true, "default"},
        {"no item: only hidden", std::nullopt, false, "default"},
    };
    Engine::SceneObject* object = Engine::SceneObject::Create("Preview", pageRoot);
    auto* preview = object->AddComponent<CurrencyPreview>();
    auto* image = object->AddComponent<Engine::UI::Image>();
    preview->SetParts(image, &previewConfig);
    for (const auto& c : cases) {
        // An empty optional becomes a null pointer, which is how a preview is told that it has no
        // item.
        preview->Configure(c.item ? &*c.item : nullptr);
        EXPECT_EQ(object->activeSelf(), c.shown) << c.name;
        // Stops the test here if no sprite is set, since the next line reads its name.
        ASSERT_NE(image->sprite(), nullptr) << c.name;
        EXPECT_EQ(image->sprite()->name(), c.sprite) << c.name << ": a hidden preview keeps its last picture";
    }
}

TEST_F(CurrencyPacksTest, APackShowsTheRowsCurrenciesInItsFirstCellsAndHidesTheRest) {
    // One pack runs through all the cases, from two currencies to one to none, so cells and
    // pictures shown for an earlier row must be hidden again.
    CurrencyPackView* pack = Pack(true);
    const struct {
        const char* name;
        std::vector<OfferItem> items;
        std::vector<std::string> cells;
        std::vector<std::string> pictures;
    } cases[] = {
        {"an unmapped item first: the currencies move up",
         {{"Chest_Rare", 1}, {"Currency_Gold", 500}, {"Currency_Emerald", 80}},
         {"500 gold", "80"},
         {"default", "emerald pile"}},
        {"one currency: the second cell and picture hidden",
         {{"Currency_Emerald", 30}, {"Bomb_Fire_1", 3}},
         {"30", "-"},
         {"emerald pile", "-"}},
        {"no currency at all", {{"Chest_Rare", 1}}, {"-", "-"}, {"-", "-"}},
    };
    for (const auto& c : cases) {
        // In the first case Chest_Rare is no currency and takes no cell, so gold moves into cell 0
        // and emeralds into cell 1. Texts and pictures follow the same order.
        OfferItemsModel row(RowId, ProductId, 0, c.items);
        pack->Configure(offer, row);
        EXPECT_EQ(Shown(pack->GetComponentsInChildren<Metagame::Offers::CurrencyOffersTextView>(true)), c.cells)
            << c.name;
        EXPECT_EQ(Pictures(*pack), c.pictures) << c.name;
        EXPECT_EQ(view->productId(), ProductId) << c.name << ": the price button sells the row";
    }
}

TEST_F(CurrencyPacksTest, APackConfiguredAgainRelaysEachPurchaseOnceWithItself) {
    CurrencyPackView* pack = Pack(true);
    std::vector<std::pair<CurrencyPackView*, DonePurchaseEventArs>> relayed;
    // The listener is added once, before any Configure, so more than one relayed entry could only
    // come from the pack itself.
    pack->donePurchase().AddListener(
        [&](CurrencyPackView* sender, DonePurchaseEventArs args) { relayed.emplace_back(sender, std::move(args)); });
    InitStore();
    OfferItemsModel row(RowId, ProductId, 0, {{"Currency_Emerald", 50}});
    // If each Configure added its own handler to the price button, the single Buy below would
    // relay three times.
    for (int i = 0; i < 3; ++i)
        pack->Configure(offer, row);
    Buy();
    ASSERT_EQ(relayed.size(), 1u) << "configured three times, one purchase relays once";
    EXPECT_EQ(relayed[0].first, pack);
    EXPECT_EQ(relayed[0].second.sourceItems, (std::vector<OfferItem>{{"Currency_Emerald", 50}}));
}

TEST_F(CurrencyPacksTest, TheSecondSetShowsOnePackPerItemsRowInTheOffersOrder) {
    std::vector<CurrencyPackView*> packs = {Pack(false), Pack(false), Pack(false)};
    auto* page = pageRoot->AddComponent<CurrenciesSet2>();
    page->SetParts(Timer(), packs, &itemsConfig);
    // Gold is stored before emeralds, while the first case names emeralds first. The expected
    // cells follow the offer's order, not the order of this table.
    itemsConfig.data = {OfferItemsModel("Items_Gold", "", 0, {{"Currency_Gold", 100}}),
                        OfferItemsModel("Items_Emerald", "", 0, {{"Currency_Emerald", 7}})};
    const struct {
        const char* name;
        std::vector<std::string> ids;
        std::vector<std::vector<std::string>> cells;
    } cases[] = {
        {"two rows: the third pack hidden", {"Items_Emerald", "Items_Gold"}, {{"7", "-"}, {"100 gold", "-"}, {}}},
        {"an id without a row is skipped", {"Items_None", "Items_Gold"}, {{"100 gold", "-"}, {}, {}}},
        {"no rows: every pack hidden", {}, {{}, {}, {}}},
    };
    // In the second case Items_None has no row and uses up no pack, so gold lands in pack 0 and
    // the other two are hidden.
    for (const auto& c : cases) {
        offerRow = OffersTesting::Row({.id = OfferId, .items = c.ids});
        page->Configure(offer);
        for (std::size_t i = 0; i < packs.size(); ++i) {
            // An empty inner list stands for a hidden pack. That differs from {"-", "-"}, which
            // would be a visible pack with both cells hidden.
            const bool shown = !c.cells[i].empty();
            EXPECT_EQ(packs[i]->sceneObject().activeSelf(), shown) << c.name << ", pack " << i;
            if (shown) {
                EXPECT_EQ(Shown(packs[i]->GetComponentsInChildren<Metagame::Offers::CurrencyOffersTextView>(true)),
                          c.cells[i])
                    << c.name << ", pack " << i;
            }
        }
    }
}

// Shows the page with a row first and without one second, so the second half also proves that the
// 40 emeralds and their product are dropped.
TEST_F(CurrencyPacksTest, TheFirstSetSellsTheOffersRowOrTheEmptyRowWithItsCountdown) {
    CurrencyPackView* pack = Pack(true);
    auto* page = pageRoot->AddComponent<CurrenciesSet1>();
    auto* timer = Timer();
    page->SetParts(timer, pack, &itemsConfig);
    SetRow({{"Currency_Emerald", 40}});
    page->Configure(offer);
    EXPECT_EQ(Shown(pack->GetComponentsInChildren<Metagame::Offers::CurrencyOffersTextView>(true)),
              (std::vector<std::string>{"40", "-"}));
    EXPECT_EQ(view->productId(), ProductId);
    // The countdown runs to the expiry stored with the player's offer, not to one held in the
    // items row.
    EXPECT_EQ(timer->expire(), offer->user->expire());

    // The new offer row names no items at all. The pack is still configured, with an empty row, so
    // its cells are hidden and not left as they were.
    offerRow = OffersTesting::Row({.id = OfferId});
    page->Configure(offer);
    EXPECT_EQ(Shown(pack->GetComponentsInChildren<Metagame::Offers::CurrencyOffersTextView>(true)),
              (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(view->productId(), "") << "an offer naming no row sells the empty row";
}

} // namespace
