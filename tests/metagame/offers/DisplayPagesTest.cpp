/*
 * Runs two offer pages, one of currency slots and one of a hero set, on the scene, services and
 * sample offer of a shared fixture. Each test builds the page's parts, hands them over with
 * SetParts, injects the hero service, writes the offer's row and then calls Configure, which fills
 * everything from that row. The checks read back the cells, the hero key, the timer's expiry and
 * the product id of the view. The hero set test ends with Discard, which must hide the hero again.
 */
#include "tests/metagame/offers/PagesTestSupport.h"

#include "metagame/offers/CurrenciesSlots.h"
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/HeroSet.h"

#include "platform/engine/Object.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::CurrenciesSlots;
using Metagame::Offers::CurrencyOffersView;
using Metagame::Offers::EquipmentOffersView;
using Metagame::Offers::HeroSet;
using Metagame::Offers::OfferItem;
using namespace Metagame::Offers::Testing;

class DisplayPagesTest : public PagesFixture {
protected:
    // An equipment cell: its icon shows while the cell has an item, its owned mark while the item is owned.
    EquipmentOffersView* EquipmentCell() {
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Equipment", "components": [
            {"type": "EquipmentOffersView", "id": 1, "fields": {"_image": {"ref": 2}, "_isOwned": {"ref": 3}}}],
            "children": [{"name": "Icon", "components": [{"type": "Image", "id": 2}]},
                         {"name": "Owned", "id": 3}]}]})",
                                           "Equipment.prefab.json");
        // EXPECT is used because gtest's ASSERT returns without a value and can't stand in a
        // function that returns a pointer.
        EXPECT_TRUE(read.Ok()) << read.message();
        // The template moves into the fixture's list and so stays alive for the whole test, while
        // the cell returned is an instance of it under the page root.
        const auto& cell = templates.emplace_back(std::move(read).value());
        return Engine::Object::Instantiate(cell.get(), &pageRoot->transform())->GetComponent<EquipmentOffersView>();
    }
    // Per equipment cell: "owned", "offered" or "-" while hidden.
    static std::vector<std::string> Equipment(const std::vector<EquipmentOffersView*>& cells) {
        std::vector<std::string> shown;
        for (const EquipmentOffersView* cell : cells) {
            const Engine::Transform* icon = cell->transform().Find("Icon");
            const Engine::Transform* owned = cell->transform().Find("Owned");
            // The icon is tested first, so a cell with a hidden icon reads "-" whatever its owned
            // mark shows.
            shown.push_back(!icon->sceneObject().activeSelf()   ? "-"
                            : owned->sceneObject().activeSelf() ? "owned"
                                                                : "offered");
        }
        return shown;
    }

    // Holds one template for each call of EquipmentCell; through the pointers, a template keeps
    // its address when the list grows.
    std::vector<std::unique_ptr<Engine::Template>> templates;
};

TEST_F(DisplayPagesTest, CurrencySlotsShowTheRowsCurrenciesInTheFirstCellsBesideTheirCharacter) {
    auto* page = pageRoot->AddComponent<CurrenciesSlots>();
    const std::vector<CurrencyOffersView*> cells = CurrencyCells(3);
    auto* timer = Timer();
    page->SetParts(cells, &currencies, view, &itemsConfig, timer);
    page->Inject(heroService);
    const struct {
        const char* name;
        std::vector<OfferItem> items;
        std::vector<std::string> shown;
    } cases[] = {
        {"items without a cell are skipped",
         {{"Chest_Rare", 1}, {"Currency_Gold", 500}, {"Bomb_Fire_1", 2}, {"Currency_Emerald", 80}},
         {"500", "80", "-"}},
        {"one currency", {{"Currency_Emerald", 30}}, {"30", "-", "-"}},
        {"none", {{"Chest_Rare", 1}}, {"-", "-", "-"}},
    };
    // One page takes the rows in turn, so each Configure must also clear what the row before left:
    // the second cell goes from "80" to hidden.
    for (const auto& c : cases) {
        SetRow(c.items);
        // Resetting the key each round keeps the check below from passing on the value that the
        // previous Configure set.
        heroService->SetHeroKey("");
        page->Configure(offer);
        EXPECT_EQ(Shown(cells), c.shown) << c.name;
        EXPECT_EQ(heroService->heroKey(), "RashidOffer") << c.name;
        EXPECT_EQ(timer->expire(), offer->user->expire()) << c.name;
        EXPECT_EQ(view->productId(), ProductId) << c.name;
    }
}

TEST_F(DisplayPagesTest, AHeroSetShowsTheOfferedHeroInItsEquipmentAndHidesItOnDiscard) {
    auto* page = pageRoot->AddComponent<HeroSet>();
    const std::vector<EquipmentOffersView*> equipment = {EquipmentCell(), EquipmentCell(), EquipmentCell()};
    const std::vector<CurrencyOffersView*> cells = CurrencyCells(2);
    Engine::SceneObject* hero = Engine::SceneObject::Create("Hero", pageRoot);
    // The hero starts hidden, so finding it active later proves that Configure switched it on.
    hero->SetActive(false);
    auto* timer = Timer();
    page->SetParts(equipment, cells, sample.tables.get(), &currencies, view, timer, hero, &itemsConfig);
    page->Inject(heroService);
    // The settings string holds one "name:value" pair per line; the second line gives the hero key
    // expected below.
    offerRow.SetConfigString("Redirect:Production_Quarry\nHero:Ilya");
    // One row feeds both groups of cells: the armour and the weapon go to the equipment cells, the
    // gold to the currency cells, and the chest to neither. That leaves the last cell of each
    // group hidden.
    SetRow({{"Currency_Gold", 500}, {"Ilya_Armor_1", 1}, {"Chest_Rare", 1}, {"Ilya_Weapon_1", 1}});

    page->Configure(offer);
    EXPECT_TRUE(hero->activeSelf());
    EXPECT_EQ(heroService->heroKey(), "Ilya") << "the offer's \"Hero\" setting";
    EXPECT_EQ(Equipment(equipment), (std::vector<std::string>{"offered", "offered", "-"}))
        << "the equipment moves up past other items; nothing shows as owned";
    EXPECT_EQ(Shown(cells), (std::vector<std::string>{"500", "-"}));
    EXPECT_EQ(timer->expire(), offer->user->expire());
    EXPECT_EQ(view->productId(), ProductId);

    page->Discard();
    EXPECT_FALSE(hero->activeSelf());
}

} // namespace
