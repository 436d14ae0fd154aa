/*
 * Builds the scene, the catalogue and the lookups that the reward tests run on. The scene comes
 * from one JSON template whose components refer to each other by id, and the tests reach its
 * objects by type with Find() or by path with Place(). RewardHelperDouble is a component inside
 * that scene, so the controller finds its lookups there like any other reference, while the data
 * behind them belongs to the fixture. The constructor has to register the types before it builds
 * the scene, and fill the catalogue before it points the double at it.
 */
#pragma once

#include "metagame/offers/CurrencyOffersView.h"
#include "metagame/offers/CurrencyOffersViewPool.h"
#include "metagame/offers/EquipmentOffersView.h"
#include "metagame/offers/EquipmentOffersViewPool.h"
#include "metagame/offers/LotteryAnimationStandIn.h"
#include "metagame/offers/LotteryRewardHelperStateStandIn.h"
#include "metagame/offers/OffersWindowRecorder.h"
#include "metagame/offers/PlayerHelperDescriptionDialogStandIn.h"
#include "metagame/offers/RewardBuildingDialog.h"
#include "metagame/offers/RewardController.h"
#include "metagame/offers/RewardPlayerHelperWindow.h"
#include "metagame/offers/RewardViewLayout.h"

#include "core/adapters/VisibleAnimator.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/ItemData.h"
#include "data/tables/LotteryRewardData.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MiningBuildingItem.h"
#include "data/tables/PlayerHelperAbilityData.h"
#include "metagame/core/IOfferRewardHelper.h"
#include "platform/bundles/PackagedContent.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/common/BuildPaths.h"
#include "tests/metagame/offers/PrefabsTestSupport.h"
#include "ui/dialogs/DialogOkClose.h"
#include "ui/dialogs/Fader.h"
#include "ui/metagame/MainWindow.h"
#include "ui/metagame/Registration.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers::Testing {

// The reward lookups of the map root over the test's tables and rows, by item id.
class RewardHelperDouble final : public Engine::Component, public IOfferRewardHelper {
public:
    const MetagameTablesData::MetagameData* GetMetagameData() const override { return tables; }
    // An unknown id gives null, as does the ability lookup below.
    const MetagameTablesData::LotteryRewardData* GetPlayerHelperRewardData(std::string_view itemId) const override {
        const auto found = rewards.find(std::string(itemId));
        return found == rewards.end() ? nullptr : found->second;
    }
    // The reward map decides whether a helper is known. A known helper always gets the value 3, so
    // a test can tell it from a value of its own.
    std::optional<Store::PlayerHelperInfo> GetPlayerHelperInfo(std::string_view phID) const override {
        if (!rewards.contains(std::string(phID)))
            return std::nullopt;
        return Store::PlayerHelperInfo(3);
    }
    const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*
    GetPlayerHelperAbilityData(std::string_view phID) const override {
        const auto found = abilities.find(std::string(phID));
        return found == abilities.end() ? nullptr : found->second;
    }

    // This pointer and those in the two maps are not owned; the fixture points them at its own
    // members.
    const MetagameTablesData::MetagameData* tables = nullptr;
    std::map<std::string, const MetagameTablesData::LotteryRewardData*> rewards;
    std::map<std::string, const MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData*> abilities;
};

// The reward pop-ups as the offers UI holds them: the reward window (open and close trigger objects, layouts for
// 1–4 and 5–8 cells, pooled currency and equipment cells), the building dialog behind the fader, the
// player-helper window over stand-ins, the offers window's recorder and the main window. The catalogue has a
// three-level sword, a quarry of levels 1 and 2 and two player helpers (each with a reward and an ability row);
// the sample currency config maps gold, emeralds, wolf helpers and lottery tickets.
class RewardFixture : public ::testing::Test {
protected:
    // The order matters. The content path and the asset resolver come first, because the template
    // names animators and a config as assets, and the types must be registered before the template
    // creates components by name. Passing false leaves the currency factory without a prototype,
    // so that currency cells cannot be made.
    explicit RewardFixture(bool currencyTemplate = true) {
        Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
        Engine::PackagedContent::InstallAssetResolver();
        UI::Metagame::RegisterTypes();
        // The name must match the type of the "Helper" object's component in the template.
        Engine::ComponentRegistry::Register<RewardHelperDouble>("RewardTest.Helper");
        root = InstantiateTemplate(Text(currencyTemplate), _template);
        Catalogue();
        helper().tables = &tables;
        // The addresses taken here stay valid because a std::map does not move its elements when
        // others are added. The .at() call needs an ability row for every reward, which
        // Catalogue() provides.
        for (const auto& [id, reward] : helperRewards) {
            helper().rewards[id] = &reward;
            helper().abilities[id] = &helperAbilities.at(id);
        }
        // Runs one frame before the test body, so work that the components left for their first
        // frame is already done.
        world.Tick();
    }

    // The `true` also takes in inactive objects. The result is dereferenced unchecked, so the type
    // must exist in the scene, and a type that occurs more than once has to be looked up by path.
    template <class T> T& Find() const { return *root->GetComponentInChildren<T>(true); }
    RewardController& controller() const { return Find<RewardController>(); }
    RewardHelperDouble& helper() const { return Find<RewardHelperDouble>(); }
    OffersWindowRecorder& offersWindow() const { return Find<OffersWindowRecorder>(); }
    UI::Metagame::Windows::MainWindow::MainWindow& mainWindow() const {
        return Find<UI::Metagame::Windows::MainWindow::MainWindow>();
    }
    UI::Dialogs::Fader& fader() const { return Find<UI::Dialogs::Fader>(); }
    // The path starts below the root, for example "RewardWindow/Ok/Label", and must exist, since
    // the result is dereferenced without a check.
    Engine::Transform& Place(std::string_view path) const { return *root->transform().Find(path); }
    Engine::UI::Button& Button(std::string_view path) const {
        return *Place(path).sceneObject().GetComponent<Engine::UI::Button>();
    }
    // The scene holds two components of this type, on "RewardWindow" and "BuildingDialog", so
    // Find() could not tell them apart.
    UI::Dialogs::DialogOkClose& Dialog(std::string_view path) const {
        return *Place(path).sceneObject().GetComponent<UI::Dialogs::DialogOkClose>();
    }
    // Reads the object's own flag. An inactive parent does not change the answer, so a child of a
    // hidden object can still count as active.
    bool Active(std::string_view path) const { return Place(path).sceneObject().activeSelf(); }

    // The cells under a place, in child order, and what each shows: "currency <count text>" or "equipment <id>".
    std::vector<Engine::Component*> Cells(std::string_view path) const {
        std::vector<Engine::Component*> cells;
        auto& place = Place(path);
        // Children with neither kind of view are skipped, so the result can be shorter than the
        // child count.
        for (int i = 0; i < place.childCount(); ++i) {
            auto& object = place.GetChild(i)->sceneObject();
            if (auto* currency = object.GetComponent<CurrencyOffersView>())
                cells.push_back(currency);
            else if (auto* equipment = object.GetComponent<EquipmentOffersView>())
                cells.push_back(equipment);
        }
        return cells;
    }
    static std::string Shows(const Engine::Component* cell) {
        // Only the currency template has a "Count" child, which is how the two kinds are told
        // apart. Other cells give the bare word "equipment", so a comparison checks their number
        // and position, not which item they show.
        if (auto* text = cell->sceneObject().transform().Find("Count"))
            return "currency " + text->sceneObject().GetComponent<Engine::UI::Text>()->text();
        return "equipment";
    }
    // Asks the cell's visibility animator and not its active flag, so a cell can be in place under
    // a layout and still count as hidden until it is revealed.
    static bool Visible(const Engine::Component* cell) {
        return cell->sceneObject().GetComponent<Halvo::Core::VisibleAnimator>()->isVisible();
    }
    // Every copied cell, waiting or handed out.
    std::vector<Engine::Component*> AllCells() const {
        // These are the places a copied cell can be in: the pools' purgatory, the parent given to
        // the factories, and the item lists of the two layouts. The prototypes under "Templates"
        // are left out. A new layout would have to be added here.
        std::vector<Engine::Component*> all;
        for (const char* place : {"Purgatory", "Spare", "RewardWindow/Small/Items", "RewardWindow/Large/Items"})
            for (auto* cell : Cells(place))
                all.push_back(cell);
        return all;
    }

    // Declared first, so the test world is made before the other members and goes after them.
    Halvo::Testing::TestWorld world;
    // Set by the constructor; Find() and Place() both start from it.
    Engine::SceneObject* root = nullptr;
    MetagameTablesData::MetagameData tables;
    // These own the rows that the helper double points to, so entries must not be erased while a
    // test runs.
    std::map<std::string, MetagameTablesData::LotteryRewardData> helperRewards;
    std::map<std::string, MetagameTablesData::PlayerHelpers::PlayerHelperAbilityData> helperAbilities;

private:
    // Fills the tables with pointers to rows held by the fixture. The tables do not own these
    // rows, so the arrays below must live as long as the tables are used.
    void Catalogue() {
        using namespace MetagameTablesData;
        auto& sword = tables.GameItems.Add("Alesha_Sword", "Alesha_Sword", ItemType::AleshaWeaponItem);
        // The three rows keep their default values; their number alone makes the sword's three
        // levels.
        for (auto& row : _swordRows)
            sword.ItemDataList().push_back(&row);
        auto& quarry = tables.GameItems.Add("Building_Quarry", "Building_Quarry", ItemType::MetalBuilding);
        // Levels count from 1 and the array from 0, so level 2 is kept at index 1.
        for (int level = 1; level <= 2; ++level) {
            _quarryRows[level - 1].SetID("Building_Quarry");
            _quarryRows[level - 1].SetLevel(level);
            quarry.ItemDataList().push_back(&_quarryRows[level - 1]);
        }
        for (const char* id : {"Helper_Wolf", "Helper_Bear"}) {
            // Both helpers share one plain row, as the tests do not tell their items apart by it.
            tables.GameItems.Add(id, id, ItemType::PlayerHelperItem).ItemDataList() = {&_plainRow};
            // The two rows are made under the same id, so the constructor can look one up by the
            // other. The reward's own id becomes "reward Helper_Wolf", which differs from its key.
            helperRewards[id].SetID(std::string("reward ") + id);
            helperAbilities.try_emplace(id);
        }
    }

    // Puts the JSON together from fixed text and a few inserted parts. Components refer to each
    // other by "id" and "ref", so an id must be used once and a renumbered component needs its
    // references changed too.
    static std::string Text(bool currencyTemplate) {
        // A cell's canvas group, animator and visibility animator, the animator at `id` and the other at id + 1.
        auto cell = [](int id) {
            // For example, cell(60) gives the animator id 60 and the visibility animator id 61,
            // which refers back to 60. The view that follows in the template is 62 and refers to
            // 61, so each cell needs a free run of ids.
            const std::string animator = std::to_string(id);
            return R"({"type": "CanvasGroup"},
       {"type": "Animator", "id": )" +
                   animator + R"(, "fields": {"controller": {"asset": "UI/Dialogs/DialogAnimator"}}},
       {"type": "VisibleAnimator", "id": )" +
                   std::to_string(id + 1) + R"(, "fields": {"_animator": {"ref": )" + animator + "}}}";
        };
        // "Templates" is inactive, so the prototypes in it are copied and not shown themselves.
        // "Purgatory" takes cells that wait in a pool, and "Spare" is the parent that the
        // factories give to new ones. The layouts take 1 to 4 and 5 to 8 cells, so four items use
        // "Small" and five use "Large". The two default Ok captions differ, "Test/Ok" for the
        // building dialog and "Test/Collect" for the reward window, so a test can see which
        // default was applied.
        return R"({"objects": [{"name": "Rewards", "children": [
  {"name": "Helper", "components": [{"type": "RewardTest.Helper", "id": 1}]},
  {"name": "Offers", "components": [
    {"type": "OffersWindowRecorder", "id": 2, "fields": {"_holdsOpen": true}},
    {"type": "OffersController", "id": 3, "fields": {"_offersWindow": {"ref": 2}}}]},
  {"name": "Main", "components": [{"type": "CanvasGroup"}, {"type": "MainWindow", "id": 4}]},
  {"name": "Fader", "components": [{"type": "Fader", "id": 5}]},
  {"name": "Templates", "active": false, "children": [
    {"name": "Currency", "components": [)" +
               cell(60) + R"(,
       {"type": "CurrencyOffersView", "id": 62, "fields": {"_visibleAnimator": {"ref": 61}, "_text": {"ref": 63}}}],
     "children": [{"name": "Count", "components": [{"type": "Text", "id": 63}]}]},
    {"name": "Equipment", "components": [)" +
               cell(70) + R"(,
       {"type": "EquipmentOffersView", "id": 72, "fields": {"_visibleAnimator": {"ref": 71}, "_image": {"ref": 73}}}],
     "children": [{"name": "Icon", "components": [{"type": "Image", "id": 73}]}]}]},
  {"name": "Purgatory", "id": 80, "active": false},
  {"name": "Spare", "id": 87},
  {"name": "Views", "components": [
    {"type": "CurrencyOffersViewFactory", "id": 81, "fields": {)" +
               std::string(currencyTemplate ? R"("_proto": {"ref": 62}, )" : "") + R"("_parent": {"ref": 87}}},
    {"type": "CurrencyOffersViewPool", "id": 82, "fields": {"_factory": {"ref": 81}, "_purgatory": {"ref": 80}}},
    {"type": "CurrencyOffersViewCache", "id": 83, "fields": {"_prefabsPool": {"ref": 82}}},
    {"type": "EquipmentOffersViewFactory", "id": 84, "fields": {"_proto": {"ref": 72}, "_parent": {"ref": 87}}},
    {"type": "EquipmentOffersViewPool", "id": 85, "fields": {"_factory": {"ref": 84}, "_purgatory": {"ref": 80}}},
    {"type": "EquipmentOffersViewCache", "id": 86, "fields": {"_prefabsPool": {"ref": 85}}}]},
  {"name": "RewardWindow", "components": [
    {"type": "CanvasGroup"},
    {"type": "Animator", "id": 90, "fields": {"controller": {"asset": "UI/Offers/OffersWindowAnimator"}}},
    {"type": "VisibleAnimator", "id": 91, "fields": {"_animator": {"ref": 90}}},
    {"type": "DialogOkClose", "id": 92, "fields": {"_okButton": {"ref": 93}, "_closeButton": {"ref": 94}}}],
   "children": [
    {"name": "OpenPageTrigger", "active": false, "components": [{"type": "TriggerEnabledEvent", "id": 95}]},
    {"name": "ClosePageTrigger", "active": false, "components": [{"type": "TriggerEnabledEvent", "id": 96}]},
    {"name": "Ok", "components": [{"type": "Button", "id": 93}],
     "children": [{"name": "Label", "components": [{"type": "Text", "id": 97}]}]},
    {"name": "Close", "components": [{"type": "Button", "id": 94}]},
    {"name": "Small", "id": 100, "children": [{"name": "Items", "id": 101}]},
    {"name": "Large", "id": 102, "children": [{"name": "Items", "id": 103}]}]},
  {"name": "Layouts", "components": [
    {"type": "RewardViewLayout", "id": 104,
     "fields": {"_count": {"min": 1, "max": 4}, "_layoutRoot": {"ref": 100}, "_parent": {"ref": 101}}},
    {"type": "RewardViewLayout", "id": 105,
     "fields": {"_count": {"min": 5, "max": 8}, "_layoutRoot": {"ref": 102}, "_parent": {"ref": 103}}}]},
  {"name": "BuildingDialog", "components": [
    {"type": "CanvasGroup"},
    {"type": "Animator", "id": 110, "fields": {"controller": {"asset": "UI/Dialogs/DialogAnimator"}}},
    {"type": "VisibleAnimator", "id": 111, "fields": {"_animator": {"ref": 110}}},
    {"type": "DialogOkClose", "id": 112, "fields": {"_okButton": {"ref": 113}, "_closeButton": {"ref": 114}}},
    {"type": "RewardBuildingDialog", "id": 115, "fields": {"_rewardDialog": {"ref": 112},
     "_buildingView": {"ref": 116}, "_okButtonText": {"ref": 117}, "_defaultOkButtonText": "Test/Ok",
     "_fader": {"ref": 5}}},
    {"type": "BuildingViewSwitcher", "id": 116, "fields": {"_buildings": [
      {"_buildingId": "Building_Quarry", "_building": {"ref": 118}},
      {"_buildingId": "Building_Mine", "_building": {"ref": 119}}]}}],
   "children": [
    {"name": "Ok", "components": [{"type": "Button", "id": 113}],
     "children": [{"name": "Label", "components": [{"type": "Text"}, {"type": "LocalizedText", "id": 117}]}]},
    {"name": "Close", "components": [{"type": "Button", "id": 114}]},
    {"name": "Quarry", "id": 118},
    {"name": "Mine", "id": 119}]},
  {"name": "HelperWindow", "components": [
    {"type": "CanvasGroup"},
    {"type": "RewardPlayerHelperWindow", "id": 120, "fields": {"_closeBatton": {"ref": 121},
     "_rewardStateView": {"ref": 122}, "_lotteryAnimationController": {"ref": 123},
     "_rendererTextureService": {"ref": 124}, "_flash": {"ref": 125}, "_rawImage": {"ref": 126},
     "_helperDialog": {"ref": 127}}}],
   "children": [
    {"name": "Close", "components": [{"type": "Button", "id": 121}]},
    {"name": "State", "components": [{"type": "LotteryRewardHelperStateStandIn", "id": 122}]},
    {"name": "Lottery", "components": [{"type": "LotteryAnimationStandIn", "id": 123}]},
    {"name": "Flash", "components": [{"type": "Image", "id": 125}]},
    {"name": "Raw", "components": [{"type": "RawImage", "id": 126}]},
    {"name": "Description", "components": [{"type": "PlayerHelperDescriptionDialogStandIn", "id": 127}]}]},
  {"name": "Render", "components": [{"type": "RenderTextureService", "id": 124}], "children": [{"name": "Model"}]},
  {"name": "Reward", "components": [{"type": "RewardController", "id": 130, "fields": {
    "_rewardDialog": {"ref": 92}, "_offerHelper": {"ref": 1}, "_rewardBuildingDialog": {"ref": 115},
    "_rewardPlayerHelperWindow": {"ref": 120}, "_layouts": [{"ref": 104}, {"ref": 105}],
    "_currencyViewConfig": {"asset": "Offers/CurrencyViewConfig"}, "_currencyViewCache": {"ref": 83},
    "_equipmentViewCache": {"ref": 86}, "_mainWindow": {"ref": 4}, "_offersController": {"ref": 3},
    "_OkButton": {"ref": 97}, "_defaultOkButtonText": "Test/Collect", "_openTrigger": {"ref": 95},
    "_closeTrigger": {"ref": 96}}}]}
]}]})";
    }

    // Filled by InstantiateTemplate in the constructor and kept for the whole test next to the
    // scene made from it.
    std::unique_ptr<Engine::Template> _template;
    // The catalogue stores the addresses of these rows, which is why they are plain members of
    // fixed size and not a vector that could move them. The array lengths must match the levels
    // that Catalogue() adds.
    MetagameTablesData::InventoryItems::EquipmentItem _swordRows[3];
    MetagameTablesData::InventoryItems::MiningBuildingItem _quarryRows[2];
    // The single row behind both player helpers.
    MetagameTablesData::InventoryItems::ItemData _plainRow;
};

} // namespace Metagame::Offers::Testing
