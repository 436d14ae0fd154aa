/*
 * Builds in code the scene and data that tests of the hero preview view need: a skeleton parsed
 * from JSON, a model object, player settings with material prototypes and an item catalogue. The
 * constructor wires all of it into the view while the root object is inactive, and a test calls
 * Wake once it has made its own changes. Settings, catalogue and item rows are handed over as
 * pointers to objects that the fixture owns, so they must stay in place for as long as the view
 * reads them.
 */
#pragma once

#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "data/tables/ItemData.h"
#include "data/tables/MetagameData.h"
#include "game/player/PlayerSettingsModel.h"
#include "metagame/offers/HeroRenderTextureView.h"
#include "platform/engine/SceneObject.h"
#include "platform/render/Material.h"
#include "platform/runtime/Log.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonData.h"
#include "tests/common/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace HeroViewTesting {

using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::TextureLoaderWrapper;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Metagame::MetagameTablesData::InventoryItems::ItemData;

// A hero's skeleton: one skin per equipment slot and "Boots", the two preview clips, and an atlas naming the
// weapon's and cuirass's materials and one no prototype holds.
constexpr const char* HeroSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root"}, {"name": "sword", "bone": "root"}, {"name": "pads", "bone": "root"},
            {"name": "boots", "bone": "root"}],
  "skins": [{"name": "Weapon", "attachments": [{"slot": "sword", "name": "sword", "path": "w/sword"}]},
            {"name": "Cuirass", "attachments": [{"slot": "body", "name": "body", "path": "c/body"}]},
            {"name": "Scapular", "attachments": [{"slot": "pads", "name": "pads", "path": "s/pads"}]},
            {"name": "Boots", "attachments": [{"slot": "boots", "name": "boots", "path": "b/boots"}]}],
  "animations": [{"name": "Revive", "duration": 2}, {"name": "idle", "duration": 1}],
  "atlases": [{"name": "hero", "materials": ["hero_Alesha_Weapon", "hero_Alesha_Cuirass", "hero_Shadow"]}]
})";

// Alesha's preview in code: a model object under an inactive root (so the view wakes once set up), her battle
// settings with weapon and cuirass prototypes (no scapular one), and a catalogue of her items, another hero's,
// a potion (every hero's) and an item whose row is no equipment.
class HeroViewFixture : public ::testing::Test {
protected:
    HeroViewFixture() {
        std::string error;
        data = Engine::Skeleton::SkeletonData::FromJson(HeroSkeleton, error);
        EXPECT_NE(data, nullptr) << error;
        data->SetName("Hero");
        // The fixture keeps its own pointer to each prototype material, so a test can compare what
        // the model ends up with against weaponMaterial or cuirassMaterial.
        settings.EquipmentProtos.push_back({Metagame::EquipmentType::Weapon, weaponMaterial, {}});
        settings.EquipmentProtos.push_back({Metagame::EquipmentType::Cuirass, cuirassMaterial, {}});

        AddEquipment("alesha_sword", ItemType::AleshaWeaponItem);
        AddEquipment("alesha_armor", ItemType::AleshaArmorItem);
        AddEquipment("alesha_pads", ItemType::AleshaShouldersItem);
        AddEquipment("ilya_sword", ItemType::IlyaWeaponItem);
        AddEquipment("potion", ItemType::PotionItem);
        // This item has the same type as alesha_sword, so only the kind of its row tells the two
        // apart. It shares plainRow with the gold item below.
        catalogue.GameItems.Add("odd_sword", "Odd", ItemType::AleshaWeaponItem).ItemDataList() = {&plainRow};
        catalogue.GameItems.Add("gold", "Gold", ItemType::CurrencyGold).ItemDataList() = {&plainRow};

        root = Engine::SceneObject::Create("Preview");
        // Has to come before the view is added: on an active root the view could wake before the
        // setters below have given it a key, a model and a catalogue.
        root->SetActive(false);
        heroObject = Engine::SceneObject::Create("Alesha", root);
        model = heroObject->AddComponent<Engine::Skeleton::SkeletonAnimation>();
        model->Initialize(*data);
        view = root->AddComponent<Metagame::Offers::HeroRenderTextureView>();
        view->SetHeroKey("Alesha");
        view->SetHero(heroObject);
        view->SetHeroType(Metagame::HeroType::Alesha);
        view->SetSettingsModel(&settings);
        view->SetSkeletonAnimation(model);
        view->SetMetagameData(&catalogue);
    }

    // Whatever the view should find on waking, such as changed settings or catalogue rows, has to
    // be set before this call.
    void Wake() { root->SetActive(true); }

    static std::shared_ptr<Engine::Render::Material> MaterialNamed(std::string name) {
        return std::make_shared<Engine::Render::Material>("Spine/Skeleton", std::move(name));
    }

    // Declared first, so the world is constructed before the other members and destroyed after
    // them.
    Halvo::Testing::TestWorld world;
    Runtime::LogCapture log;
    std::unique_ptr<Engine::Skeleton::SkeletonData> data;
    std::shared_ptr<Engine::Render::Material> weaponMaterial = MaterialNamed("Alesha_Weapon");
    std::shared_ptr<Engine::Render::Material> cuirassMaterial = MaterialNamed("Alesha_Cuirass");
    Game::Player::PlayerSettingsModel settings;
    Metagame::MetagameTablesData::MetagameData catalogue;
    // Each row sits behind its own pointer, so the addresses stored in the catalogue stay valid
    // when this vector grows.
    std::vector<std::unique_ptr<EquipmentItem>> rows;
    ItemData plainRow;
    Engine::SceneObject* root = nullptr;
    Engine::SceneObject* heroObject = nullptr;
    Engine::Skeleton::SkeletonAnimation* model = nullptr;
    Metagame::Offers::HeroRenderTextureView* view = nullptr;

private:
    // Adds an item with one new equipment row. The row's skin texture is created with the item's
    // id, so a test can tell from the texture which item was put on the model.
    void AddEquipment(const std::string& id, ItemType type) {
        auto& row = *rows.emplace_back(std::make_unique<EquipmentItem>());
        row.SetSkinTexture(
            std::make_shared<TextureLoaderWrapper>(std::make_shared<Engine::Render::Texture2D>(id, 4, 4)));
        catalogue.GameItems.Add(id, id, type).ItemDataList() = {&row};
    }
};

} // namespace HeroViewTesting
