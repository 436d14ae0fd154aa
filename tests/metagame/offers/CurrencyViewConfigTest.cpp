/*
 * Checks the path from an offer's item ids to the currency cells on screen. A config finds a
 * mapping by item id, filters a list of items down to the mapped ones and turns those into view
 * data: sprite, format and count. The first test runs the config alone on mappings built in code.
 * The fixture's tests place cells from a JSON template, pass them view data through Setup and read
 * back the scene objects, texts and images. The last test loads the config as a resource and looks
 * up the sample ids in it.
 */
#include "metagame/offers/CurrencyViewConfig.h"
#include "metagame/offers/CurrencyOffersTextView.h"
#include "metagame/offers/CurrencyOffersView.h"

#include "tests/metagame/offers/FormatsTestSupport.h"

#include "platform/engine/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::CurrencyOffersTextView;
using Metagame::Offers::CurrencyOffersView;
using Metagame::Offers::CurrencyViewConfig;
using Metagame::Offers::CurrencyViewData;
using Metagame::Offers::CurrencyViewMapping;
using Metagame::Offers::OfferItem;

Engine::UI::SpriteRef Icon(const std::string& name) {
    // The tests tell icons apart by name alone, so a bare 4 by 4 sprite is enough.
    auto sprite = Engine::Render::Sprite::Create(nullptr, Engine::Rect{0, 0, 4, 4});
    sprite->SetName(name);
    return sprite;
}

// Gold and emeralds are mapped, with formats of their own; "Currency_Gold" twice, the first one counts.
std::unique_ptr<CurrencyViewConfig> Config() {
    auto config = std::make_unique<CurrencyViewConfig>();
    // The two gold entries differ in format and icon, so a lookup that took the later one would
    // return "second" and fail the first test.
    config->SetMappings({{"Currency_Gold", "{0} gold", Icon("gold")},
                         {"Currency_Emerald", "x{0}", Icon("emerald")},
                         {"Currency_Gold", "second", Icon("other gold")}});
    return config;
}

// Keeps order and repeats, so one comparison covers both which items passed a filter and their
// sequence.
std::vector<std::string> Ids(const std::vector<OfferItem>& items) {
    std::vector<std::string> ids;
    for (const OfferItem& item : items)
        ids.push_back(item.id());
    return ids;
}

TEST(CurrencyViewConfigTest, ItemsAreLookedUpByTheirExactIdAndFilteredInOrder) {
    const auto owned = Config();
    // Going through a const reference means the lookup and both filters must be callable on a
    // const config.
    const CurrencyViewConfig& config = *owned;
    ASSERT_NE(config["Currency_Gold"], nullptr);
    EXPECT_EQ(config["Currency_Gold"]->format(), "{0} gold") << "the first mapping of an id";
    EXPECT_EQ(config["currency_gold"], nullptr) << "ids compare exactly";
    EXPECT_EQ(config["Chest_Rare"], nullptr);

    // The chest and the bomb have no mapping, so two of the four items remain. Emeralds come out
    // before gold, which is the order of the items; in the mappings gold comes first.
    const std::vector<OfferItem> items = {
        {"Chest_Rare", 1}, {"Currency_Emerald", 80}, {"Bomb_Fire_1", 3}, {"Currency_Gold", 5000}};
    EXPECT_EQ(Ids(config.CurrencyFilter(items)), (std::vector<std::string>{"Currency_Emerald", "Currency_Gold"}));
    const std::vector<CurrencyViewData> data = config.CurrencyViewFilter(items);
    // Stops the test here on a wrong size, since the checks below index the first two entries.
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].sprite->name(), "emerald");
    EXPECT_EQ(data[0].format, "x{0}");
    EXPECT_EQ(data[0].count, 80);
    EXPECT_EQ(data[1].sprite->name(), "gold");
    EXPECT_EQ(data[1].count, 5000);
    EXPECT_TRUE(config.CurrencyViewFilter({}).empty());
}

// A row of three currency cells (the middle one with the override off) and a text-only cell.
std::string CellsTemplate() {
    // The index gives the cell its name and its component ids: index 1 gives id "20", so its image
    // is 201 and its text 202, and no two cells share an id. The extra fields are pasted after
    // _visibleAnimator, so they must be empty or begin with a comma.
    const auto cell = [](int index, const char* fields) {
        const std::string id = std::to_string(10 * (index + 1));
        return R"({"name": "Cell)" + std::to_string(index) + R"(", "components": [{"type": "CurrencyOffersView",
            "fields": {"_image": {"ref": )" +
               id + R"(1}, "_text": {"ref": )" + id + R"(2}, "_visibleAnimator": null)" + fields + R"(}}], "children": [
            {"name": "Icon", "components": [{"type": "Image", "id": )" +
               id + R"(1}]},
            {"name": "Count", "components": [{"type": "Text", "id": )" +
               id + R"(2}]}]})";
    };
    // Cell 0 keeps the default settings, cell 1 turns the override off and takes the sprite's
    // native size, and cell 2 has a format of its own, "+{0}".
    return R"({"objects": [{"name": "Cells", "children": [)" + cell(0, "") + "," +
           cell(1, R"(, "_overrideFormat": false, "_setNativeSize": true)") + "," + cell(2, R"(, "_format": "+{0}")") +
           R"(,
        {"name": "Label", "components": [{"type": "CurrencyOffersTextView", "fields": {"_text": {"ref": 91}}},
                                         {"type": "Text", "id": 91}]}]}]})";
}

class CurrencyCellsTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the scenario and the content exist
    // before the template is placed, and they are destroyed after it.
    Halvo::Testing::Scenario scenario;
    FormatsTesting::ShippedContent content;
    FormatsTesting::PlacedTemplate cells{CellsTemplate()};

    // Paths start below the placed root: index 1 finds the view at "Cell1", its text at
    // "Cell1/Count" and its image at "Cell1/Icon".
    CurrencyOffersView* Cell(int index) const { return cells.Find<CurrencyOffersView>("Cell" + std::to_string(index)); }
    Engine::UI::Text* Count(int index) const {
        return cells.Find<Engine::UI::Text>("Cell" + std::to_string(index) + "/Count");
    }
    Engine::UI::Image* Image(int index) const {
        return cells.Find<Engine::UI::Image>("Cell" + std::to_string(index) + "/Icon");
    }
};

TEST_F(CurrencyCellsTest, AnUnmappedItemMovesTheLaterDataForwardAndTheLastCellsHide) {
    // The config is a temporary that ends with this statement; the cells are set up from the view
    // data alone.
    const std::vector<CurrencyViewData> data = Config()->CurrencyViewFilter(
        std::vector<OfferItem>{{"Currency_Gold", 250}, {"Chest_Rare", 1}, {"Currency_Emerald", 7}});
    for (int index = 0; index < 3; ++index) {
        ASSERT_NE(Cell(index), nullptr) << index;
        // The index is compared with the size before an element's address is taken. With two
        // entries, cell 2 gets null and must hide.
        Cell(index)->Setup(static_cast<std::size_t>(index) < data.size() ? &data[static_cast<std::size_t>(index)]
                                                                         : nullptr);
    }
    // Cell 0 shows a bare 250 although gold is mapped to "{0} gold", because its override is on by
    // default and its own format wins.
    const struct {
        int index;
        bool shown;
        const char* icon;
        const char* text;
    } cases[] = {
        {0, true, "gold", "250"},
        // The override is off here: the mapping's format shows.
        {1, true, "emerald", "x7"},
        {2, false, nullptr, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.index)->sceneObject().activeSelf(), c.shown) << c.index;
        if (c.icon != nullptr) {
            ASSERT_NE(Image(c.index)->sprite(), nullptr);
            EXPECT_EQ(Image(c.index)->sprite()->name(), c.icon) << c.index;
        }
        EXPECT_EQ(Count(c.index)->text(), c.text) << c.index;
    }
}

TEST_F(CurrencyCellsTest, TheCellsOwnFormatShowsWhileItOverrides) {
    // The same data goes to all three cells, so the different texts can only come from the
    // settings of the cells.
    const CurrencyViewData gold{Icon("gold"), "{0} gold", 250};
    const struct {
        int cell;
        const char* text;
    } cases[] = {{0, "250"}, {1, "250 gold"}, {2, "+250"}};
    for (const auto& c : cases) {
        Cell(c.cell)->Setup(&gold);
        EXPECT_EQ(Count(c.cell)->text(), c.text) << c.cell;
    }
    // Hidden and shown again by later set-ups.
    Cell(0)->Setup(nullptr);
    EXPECT_FALSE(Cell(0)->sceneObject().activeSelf());
    // A cell that null switched off must switch its object on again when data arrives.
    Cell(0)->Setup(&gold);
    EXPECT_TRUE(Cell(0)->sceneObject().activeSelf());
}

TEST_F(CurrencyCellsTest, ATextCellWritesTheDataFormat) {
    auto* label = cells.Find<CurrencyOffersTextView>("Label");
    ASSERT_NE(label, nullptr);
    // This cell has a text and no image, so the data can go without a sprite.
    const CurrencyViewData tickets{nullptr, "x{0} tickets", 5};
    label->Setup(&tickets);
    EXPECT_EQ(cells.Find<Engine::UI::Text>("Label")->text(), "x5 tickets");
    label->Setup(nullptr);
    EXPECT_FALSE(label->sceneObject().activeSelf());
}

TEST(CurrencyViewConfigShippedTest, TheSampleOffersCurrenciesAreMapped) {
    Engine::TestDataRoot root;
    FormatsTesting::ShippedContent content;
    // Load comes after the data root and the content are set up, and both live until the test
    // ends.
    const auto* config = Engine::Resources::Load<CurrencyViewConfig>(std::string(CurrencyViewConfig::resourcePath));
    ASSERT_NE(config, nullptr);
    for (const char* id : {"Currency_Emerald", "Currency_Gold", "Currency_Helper_Wolf", "Currency_LotteryTickets"})
        EXPECT_NE((*config)[id], nullptr) << id;
    // Gold is looked up again with ASSERT because the loop's EXPECT carries on after a failure,
    // and the next line dereferences the result.
    ASSERT_NE((*config)["Currency_Gold"], nullptr);
    EXPECT_NE((*config)["Currency_Gold"]->icon(), nullptr);
}

} // namespace
