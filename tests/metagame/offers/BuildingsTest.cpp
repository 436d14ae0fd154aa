/*
 * Configures a building offer page against the sample tables and checks which building view it
 * shows, the level and mining output given to the labels, the product on the price button and the
 * countdown's end. Show replaces the items table with one row and configures the page; Views then
 * reads both views back as plain values to compare. The page is built once per test and
 * reconfigured for each case, so the state left by one case is where the next starts.
 */
#include "tests/metagame/offers/PurchaseTestSupport.h"

#include "metagame/offers/BuildingViewSwitcher.h"
#include "metagame/offers/Buildings.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/TimerOfferView.h"

#include "data/tables/GameItem.h"
#include "data/tables/MiningBuildingItem.h"
#include "platform/engine/Object.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Metagame::Offers::Buildings;
using Metagame::Offers::BuildingViewSwitcher;
using Metagame::Offers::OfferItem;
using Metagame::Offers::OfferItemsModel;
using Metagame::Offers::TimerOfferView;
using namespace Metagame::Offers::Testing;

// A building page with a countdown and one view each for the quarry and the mine (the quarry's shown, as the
// template has it), the fixture's price button, and the sample tables with the quarry's second level mining 2.9.
class BuildingsTest : public PurchaseFixture {
protected:
    BuildingsTest() {
        // The "ref" numbers tie the switcher's fields to the objects and labels further down: 10
        // to 12 are the quarry, 20 to 22 the mine. The quarry starts active and the mine inactive,
        // which the first case relies on.
        auto read = Engine::Template::Read(R"({"objects": [{"name": "Page", "components": [
            {"type": "Buildings", "id": 1}], "children": [
            {"name": "Timer", "components": [{"type": "TimerOfferView", "id": 2}]},
            {"name": "Switcher", "components": [{"type": "BuildingViewSwitcher", "id": 3, "fields": {"_buildings": [
                {"_buildingId": "Building_Quarry", "_building": {"ref": 10}, "_locTitle": {"ref": 11},
                 "_locDescription": {"ref": 12}},
                {"_buildingId": "Building_Mine", "_building": {"ref": 20}, "_locTitle": {"ref": 21},
                 "_locDescription": {"ref": 22}}]}}], "children": [
                {"name": "Quarry", "id": 10, "children": [
                    {"name": "Title", "components": [{"type": "LocalizedText", "id": 11}]},
                    {"name": "Description", "components": [{"type": "LocalizedText", "id": 12}]}]},
                {"name": "Mine", "id": 20, "active": false, "children": [
                    {"name": "Title", "components": [{"type": "LocalizedText", "id": 21}]},
                    {"name": "Description", "components": [{"type": "LocalizedText", "id": 22}]}]}]}]}]})",
                                           "BuildingPage.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        pageTemplate = std::move(read).value();
        Engine::SceneObject* object = Engine::Object::Instantiate(pageTemplate.get());
        page = object->GetComponent<Buildings>();
        timer = object->GetComponentInChildren<TimerOfferView>(true);
        switcher = object->GetComponentInChildren<BuildingViewSwitcher>(true);
        // The page gets its parts here and is configured later by Show; view comes from the base
        // fixture.
        page->SetParts(&itemsConfig, view, timer, sample.tables.get(), switcher);
        // The cast picks the mining levels out of the item's rows, and of those just level 2
        // changes. The fraction in 2.9 makes the rounding visible: the label must read 2, not 3.
        for (auto* row : sample.tables->GetGameItem("Building_Quarry")->ItemDataList())
            if (auto* level = dynamic_cast<Metagame::MetagameTablesData::InventoryItems::MiningBuildingItem*>(row);
                level && level->Level() == 2)
                level->SetMiningSpeed(2.9f);
    }

    void Show(std::vector<OfferItem> items) {
        itemsConfig.data = {OfferItemsModel(RowId, ProductId, 0, std::move(items))};
        page->Configure(offer);
    }
    struct ViewState {
        bool shown;
        std::vector<std::string> title;
        std::vector<std::string> description;
        bool operator==(const ViewState&) const = default;
    };
    std::vector<ViewState> Views() const {
        std::vector<ViewState> views;
        for (const char* name : {"Quarry", "Mine"}) {
            // This name hides the base fixture's view member within the loop.
            Engine::Transform* view = switcher->transform().Find(name);
            const auto* title = view->Find("Title")->GetComponent<Engine::UI::LocalizedText>();
            const auto* description = view->Find("Description")->GetComponent<Engine::UI::LocalizedText>();
            views.push_back(
                {view->sceneObject().activeSelf(), title->formatArguments(), description->formatArguments()});
        }
        return views;
    }

    std::unique_ptr<Engine::Template> pageTemplate;
    Metagame::Offers::OffersItemsConfig itemsConfig;
    Buildings* page = nullptr;
    TimerOfferView* timer = nullptr;
    BuildingViewSwitcher* switcher = nullptr;
};

TEST_F(BuildingsTest, TheFirstMiningBuildingOfTheRowShowsAtItsLevelWithItsWholeOutput) {
    // The first case must stay first: it expects the template's own state, quarry shown and labels
    // without arguments, which later cases overwrite. There a quarry with 7 counts as no mining
    // building, though with 2 it does, so the number matters as well as the id. In the second case
    // the number 2 becomes the level, and the mine's output of 40 goes to both views'
    // descriptions, including the hidden one.
    const struct {
        const char* name;
        std::vector<OfferItem> items;
        std::vector<ViewState> views;
    } cases[] = {
        {"no mining building", {{"Currency_Gold", 10}, {"Building_Quarry", 7}}, {{true, {}, {}}, {false, {}, {}}}},
        {"two: the first wins",
         {{"Building_Mine", 2}, {"Building_Quarry", 3}},
         {{false, {"2"}, {"40"}}, {true, {"2"}, {"40"}}}},
        {"2.9 per hour shows 2", {{"Building_Quarry", 2}}, {{true, {"2"}, {"2"}}, {false, {"2"}, {"2"}}}},
    };
    for (const auto& c : cases) {
        Show(c.items);
        EXPECT_EQ(Views(), c.views) << c.name;
        EXPECT_EQ(view->productId(), ProductId) << c.name << ": the price button sells the offer's row";
        EXPECT_EQ(timer->expire(), offer->user->expire()) << c.name;
    }
}

} // namespace
