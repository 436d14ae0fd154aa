/*
 * Checks the functions that pick equipment and building rows for offer items from the item tables,
 * and the cell that draws one piece of equipment. A small catalogue built in code supplies the
 * rows, and the second value of an offer item serves as its level. The filter's results go
 * straight into the cell's test, where Setup gets a pointer to an entry, or null, together with an
 * owned flag. The icon, its colour and transform and the owned mark are then read back from the
 * placed template.
 */
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/MetagameDataEquipmentExtension.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/ItemData.h"
#include "data/tables/LoaderWrapper.h"
#include "data/tables/MiningBuildingItem.h"
#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/common/Scenario.h"
#include "tests/metagame/core/CatalogueStandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace MetagameDataEquipmentExtension = Metagame::MetagameTablesData::MetagameDataEquipmentExtension;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::SpriteLoaderWrapper;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Metagame::MetagameTablesData::InventoryItems::ItemData;
using Metagame::MetagameTablesData::InventoryItems::MiningBuildingItem;
using Metagame::Offers::EquipmentOffersView;
using Metagame::Offers::EquipmentViewData;
using Metagame::Offers::OfferItem;

// A sword of three levels and an armour of one, each row with its own icon; gold with a plain row; a mine of levels
// 1 and 2.
class Catalogue {
public:
    Catalogue() {
        auto& sword = tables.Add("Alesha_Sword", ItemType::AleshaWeaponItem);
        // These rows get no level of their own, so their place in the list tells them apart: level
        // 2 must find the third row, "sword 2".
        for (int level = 0; level < 3; ++level)
            Equipment(sword, "sword " + std::to_string(level));
        Equipment(tables.Add("Alesha_Armor", ItemType::AleshaArmorItem), "armour");
        // A plain ItemData row lets the equipment filter meet an item that exists but isn't
        // equipment.
        tables.AddRow(tables.Add("Currency_Gold", ItemType::CurrencyGold), std::make_unique<ItemData>());
        auto& mine = tables.Add("Building_Mine", ItemType::MetalBuilding);
        // Building rows carry an explicit level starting at 1, so level and position differ: level
        // 1 is the row at position 0.
        for (int level = 1; level <= 2; ++level)
            tables.AddRow(mine, std::make_unique<MiningBuildingItem>()).SetLevel(level);
    }

    Metagame::Testing::CatalogueStandIn tables;

private:
    void Equipment(Metagame::Testing::CatalogueStandIn::GameItem& item, const std::string& icon) {
        auto sprite = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 4, 4});
        sprite->SetName(icon);
        // The row is handed over to the tables first, and its icon is then set through the
        // reference that AddRow returns.
        tables.AddRow(item, std::make_unique<EquipmentItem>())
            .SetIconSprite(std::make_shared<SpriteLoaderWrapper>(std::move(sprite)));
    }
};

TEST(MetagameDataEquipmentExtensionTest, EquipmentRowsAtTheItemsLevelInOrder) {
    const Catalogue catalogue;
    // Three of the six items stay. Gold has only a plain row, the unknown id isn't in the
    // catalogue and the mine is a building. The sword is listed twice and stays twice, once for
    // each level.
    const std::vector<OfferItem> items = {{"Currency_Gold", 100}, {"Alesha_Sword", 2},  {"Unknown_Item", 1},
                                          {"Alesha_Armor", 5},    {"Building_Mine", 1}, {"Alesha_Sword", 0}};
    const std::vector<EquipmentViewData> data = MetagameDataEquipmentExtension::EquipmentFiler(catalogue.tables, items);
    const struct {
        const char* id;
        const char* icon;
        ItemType type;
    } expected[] = {
        {"Alesha_Sword", "sword 2", ItemType::AleshaWeaponItem},
        // A level past the last row takes the last one.
        {"Alesha_Armor", "armour", ItemType::AleshaArmorItem},
        {"Alesha_Sword", "sword 0", ItemType::AleshaWeaponItem},
    };
    // Equal sizes keep the loop's index inside the expected table as well as inside the data.
    ASSERT_EQ(data.size(), std::size(expected));
    for (std::size_t i = 0; i < data.size(); ++i) {
        EXPECT_EQ(data[i].offerItem.id(), expected[i].id) << i;
        EXPECT_EQ(data[i].item->IconSprite()->GetSprite()->name(), expected[i].icon) << i;
        EXPECT_EQ(data[i].itemType, expected[i].type) << i;
    }
}

TEST(MetagameDataEquipmentExtensionTest, BuildingRowsOfTheExactLevel) {
    const Catalogue catalogue;
    // Level 3 of the mine yields nothing, whereas the equipment filter would fall back to the last
    // row. The result keeps the order of the items, so level 2 comes before level 1.
    const std::vector<OfferItem> items = {
        {"Building_Mine", 2}, {"Building_Mine", 3}, {"Alesha_Sword", 1}, {"Unknown_Item", 1}, {"Building_Mine", 1}};
    const auto rows = MetagameDataEquipmentExtension::MiningBuildingsFiler(catalogue.tables, items);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Level(), 2);
    EXPECT_EQ(rows[1]->Level(), 1);
}

TEST(MetagameDataEquipmentExtensionTest, AListIsOfATypeWhenEveryItemIs) {
    const Catalogue catalogue;
    // The empty list needs a rule of its own, as a plain "every item matches" test would be true
    // for it. The mixed lists come in both orders, so looking at just the first or just the last
    // item would fail.
    const struct {
        const char* name;
        std::vector<OfferItem> items;
        bool weapons;
    } cases[] = {
        {"an empty list", {}, false},
        {"one weapon", {{"Alesha_Sword", 1}}, true},
        {"two weapons", {{"Alesha_Sword", 1}, {"Alesha_Sword", 2}}, true},
        {"a weapon and an armour", {{"Alesha_Sword", 1}, {"Alesha_Armor", 1}}, false},
        {"an armour first", {{"Alesha_Armor", 1}, {"Alesha_Sword", 1}}, false},
        {"an item the catalogue lacks", {{"Alesha_Sword", 1}, {"Unknown_Item", 1}}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MetagameDataEquipmentExtension::IsItemOfItemType(catalogue.tables, c.items, ItemType::AleshaWeaponItem), c.weapons) << c.name;
}

// A cell whose icon turns 45 degrees and doubles for weapons, with an owned mark.
constexpr const char* CellTemplate = R"({"objects": [{"name": "Cell", "components": [
    {"type": "EquipmentOffersView", "fields": {"_image": {"ref": 2}, "_isOwned": {"ref": 3},
        "_itemTransforms": [{"_type": 33, "_rotation": [0, 0, 45], "_scale": [2, 2, 1]}],
        "_defaultTransform": {"_type": 0, "_rotation": [0, 0, 0], "_scale": [1, 1, 1]}}}],
    "children": [{"name": "Icon", "components": [{"type": "Image", "id": 2}]},
                 {"name": "Owned", "id": 3}]}]})";

TEST(EquipmentOffersViewTest, TheIconShowsWithDataAndTakesTheOwnedColourEitherWay) {
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    const Catalogue catalogue;
    const FormatsTesting::PlacedTemplate placed(CellTemplate);
    // The empty path finds the component on the template's root object.
    auto* cell = placed.Find<EquipmentOffersView>("");
    auto* icon = placed.Find<Engine::UI::Image>("Icon");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(icon, nullptr);
    // The owned mark is a bare object without components, so it is reached through its transform.
    Engine::SceneObject& owned = placed.root()->transform().Find("Owned")->sceneObject();
    // The cases below hold pointers into this list, so it must not change or go away before the
    // loop ends.
    const std::vector<EquipmentViewData> data =
        MetagameDataEquipmentExtension::EquipmentFiler(catalogue.tables, std::vector<OfferItem>{{"Alesha_Sword", 1}, {"Alesha_Armor", 0}});
    ASSERT_EQ(data.size(), 2u);
    const Engine::Color white{1, 1, 1, 1};
    const Engine::Color cyan{0, 1, 1, 1};
    // The colour follows the owned flag even without data: cyan when owned, white when not.
    const struct {
        const char* name;
        const EquipmentViewData* data;
        bool isOwned;
        Engine::Color color;
        const char* icon;
        float angle;
        float scale;
        bool ownedMark;
    } cases[] = {
        {"an owned weapon", &data[0], true, cyan, "sword 1", 45.0f, 2.0f, true},
        {"an armour not owned takes the default transform", &data[1], false, white, "armour", 0.0f, 1.0f, false},
        {"no data, owned", nullptr, true, cyan, nullptr, 0.0f, 1.0f, false},
        {"no data, not owned", nullptr, false, white, nullptr, 0.0f, 1.0f, false},
    };
    for (const auto& c : cases) {
        // All cases share one cell, so the armour's angle of 0 and scale of 1 also show that the
        // weapon's turn of 45 degrees and doubling are undone.
        cell->Setup(c.data, c.isOwned);
        EXPECT_EQ(icon->sceneObject().activeSelf(), c.data != nullptr) << c.name;
        EXPECT_EQ(icon->color(), c.color) << c.name;
        // Without data the icon is hidden and the case has no icon name to compare.
        if (c.data == nullptr)
            continue;
        ASSERT_NE(icon->sprite(), nullptr) << c.name;
        EXPECT_EQ(icon->sprite()->name(), c.icon) << c.name;
        EXPECT_NEAR(icon->transform().localEulerAngles().z, c.angle, 1e-3) << c.name;
        EXPECT_FLOAT_EQ(icon->transform().localScale().x, c.scale) << c.name;
        EXPECT_EQ(owned.activeSelf(), c.ownedMark) << c.name;
    }
}

} // namespace
