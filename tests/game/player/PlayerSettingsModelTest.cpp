/*
 * Exercises PlayerSettingsModel through its typed values and hits, its sounds, and the skins and
 * equipment of a hero. The value tests build a bare model, while the sound and equipment tests
 * start from fixtures that gtest constructs anew for each test, so a change to a model or material
 * never carries over. Equipment goes through SetEquipment into the Skins and Equipments lists, and
 * SetSkins then turns those lists into one skeleton skin and the textures of the materials.
 * ResetEquipmentViews and Clear lead back to the default look.
 */
#include "game/player/PlayerSettingsModel.h"

#include "data/models/InventoryItem.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/render/TextureAsset.h"
#include "platform/runtime/Json.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "tests/common/Scenario.h"
#include "tests/common/battle/SoundManagerDouble.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Game::Player {
namespace {

using Metagame::EquipmentType;
using Metagame::MetagameTablesData::ItemType;
using Metagame::MetagameTablesData::TextureLoaderWrapper;
using Metagame::MetagameTablesData::InventoryItems::EquipmentItem;
using Metagame::MetagameTablesData::InventoryItems::GameItem;
using Metagame::MetagameTablesData::InventoryItems::InventoryItem;

TEST(PlayerSettingsModelTest, GetValueReadsTheFirstEntryOfItsTypeOrTheDefault) {
    PlayerSettingsModel model;
    PlayerSettingsValue first(PlayerSettingsValueType::StartSP);
    first.Value = 40.0f;
    PlayerSettingsValue second(PlayerSettingsValueType::StartSP);
    second.Value = 70.0f;
    model.Values = {first, second};

    // Both entries have the type StartSP, so list order decides: 40 wins and 70 is never reached.
    // TotalSP has no entry, so the caller's default of 0 comes back.
    EXPECT_EQ(model.GetValue(PlayerSettingsValueType::StartSP, 0.0f), 40.0f);
    EXPECT_EQ(model.GetValue(PlayerSettingsValueType::TotalSP, 0.0f), 0.0f);
}

TEST(PlayerSettingsModelTest, StartUpWritesTheFirstHeldValueAddsDefaultsAndSetsTheFirstHitOfItsType) {
    using Value = Data::IPlayerSettingsModel::ValueType;
    using Hit = Data::IPlayerSettingsModel::HitType;
    PlayerSettingsModel model;
    // Both values start at 10, which is why the untouched second one still reads 10 further down.
    model.Values = {PlayerSettingsValue(PlayerSettingsValueType::HP), PlayerSettingsValue(PlayerSettingsValueType::HP)};
    std::string error;
    // The hit with _hitType 1 comes first on purpose: Attack is number 0, so the search has to
    // pass index 0 and stop at index 1. Reading by position instead of by type would change the
    // wrong hit.
    ASSERT_TRUE(Runtime::ReadValue(Runtime::Json::parse(R"([
        {"_hitType": 1, "_damageInfo": {"MinChangeHP": 1, "MaxChangeHP": 1}},
        {"_hitType": 0, "_damageInfo": {"MinChangeHP": 1, "MaxChangeHP": 1}},
        {"_hitType": 0, "_damageInfo": {"MinChangeHP": 1, "MaxChangeHP": 1}}])"),
                                   model.HitInfos, error))
        << error;
    // From here the calls go through the interface, whose ValueType and HitType are enums of their
    // own. They reach the model's entries by number, so both sets of enums have to keep the same
    // numbering.
    Data::IPlayerSettingsModel& settings = model;

    settings.SetSettingsValue(Value::HP, 250.0f);
    // No BaseDamage entry exists, so this write has no effect. Setting only changes what is there;
    // adding is left to AddSettingsValue.
    settings.SetSettingsValue(Value::BaseDamage, 30.0f);
    EXPECT_EQ(model.Values[0].Value, 250.0f);
    EXPECT_EQ(model.Values[1].Value, 10.0f) << "only the first value of the type";
    EXPECT_EQ(settings.FindSettingsValue(Value::BaseDamage), std::nullopt) << "a missing value is not created";

    // Appends an entry for the missing type and returns its starting value of 10, taking the list
    // from two entries to three.
    EXPECT_EQ(settings.AddSettingsValue(Value::StartSP), 10.0f);
    ASSERT_EQ(model.Values.size(), 3u);
    EXPECT_EQ(model.Values[2].Type, PlayerSettingsValueType::StartSP) << "the root's value numbers are the hero's";
    EXPECT_EQ(settings.FindSettingsValue(Value::StartSP), 10.0f);

    settings.SetHitDamage(Hit::Attack, 5.0f, 7.0f);
    EXPECT_EQ(model.HitInfos[1].DamageInfo()->MinChangeHP, 5.0f);
    EXPECT_EQ(model.HitInfos[1].DamageInfo()->MaxChangeHP, 7.0f);
    EXPECT_EQ(model.HitInfos[2].DamageInfo()->MaxChangeHP, 1.0f) << "only the first hit of the type";
    EXPECT_EQ(model.HitInfos[0].DamageInfo()->MaxChangeHP, 1.0f);

    // The given names become the whole list, in the given order. Order matters because SetSkins
    // lets later skins replace attachments of earlier ones.
    settings.ResetSkins({"Weapon", "Boots"});
    EXPECT_EQ(model.Skins, (std::vector<std::string>{"Weapon", "Boots"}));
}

// Sets up a model with four sound entries and a manager double that records what was played. The
// double stores plain pointers, so the tests compare sounds by address and every entry needs its
// own SoundModel object.
class PlayerSoundTest : public ::testing::Test {
protected:
    PlayerSoundTest() {
        // The model is not handed this manager; it has to find it in the scene when a sound is
        // played.
        manager = Engine::SceneObject::Create("Sounds")->AddComponent<Halvo::Testing::SoundManagerDouble>();
        // Landing is listed twice with different sounds, so a lookup that returned the last entry
        // would be noticed.
        model.SoundModelInfos() = {
            {PlayerSoundType::Jump_Phrase, jumpPhrase, PlayType::PlayByPeriod},
            {PlayerSoundType::Healing_Phrase, healPhrase, PlayType::PlayByPeriod},
            {PlayerSoundType::Landing, landing, PlayType::PlayInstantly},
            {PlayerSoundType::Landing, std::make_shared<Sound::SoundModel>(), PlayType::PlayInstantly}};
    }

    // Declared first, so it is constructed before the other members and exists by the time the
    // constructor body creates a scene object. It is also destroyed last.
    Halvo::Testing::Scenario scenario;
    // Not owned here: the component belongs to its scene object and the pointer is invalid once
    // that object is destroyed.
    Halvo::Testing::SoundManagerDouble* manager = nullptr;
    PlayerSettingsModel model;
    std::shared_ptr<Sound::SoundModel> jumpPhrase = std::make_shared<Sound::SoundModel>();
    std::shared_ptr<Sound::SoundModel> healPhrase = std::make_shared<Sound::SoundModel>();
    std::shared_ptr<Sound::SoundModel> landing = std::make_shared<Sound::SoundModel>();
};

TEST_F(PlayerSoundTest, PhrasesShareOnePauseInRealTimeWhileInstantSoundsAlwaysPlay) {
    // Equal bounds fix the pause at exactly 15 seconds, so the clock steps below fall on a known
    // side of its end.
    model.SetMinMaxPeriodPlayPhrase({15.0f, 15.0f});
    model.PlaySound({}, PlayerSoundType::Jump_Phrase);
    model.PlaySound({}, PlayerSoundType::Healing_Phrase); // inside the pause: dropped
    // Landing is of the instant kind, so the running pause does not hold it back.
    model.PlaySound({}, PlayerSoundType::Landing);
    EXPECT_EQ(manager->played, (std::vector<const Sound::SoundModel*>{jumpPhrase.get(), landing.get()}));

    // The pause runs on real time, so a paused game does not hold it.
    Engine::Time::SetTimeScale(0.0);
    scenario.realClock().Advance(14.9);
    model.PlaySound({}, PlayerSoundType::Healing_Phrase);
    EXPECT_EQ(manager->played.size(), 2u);
    // 14.9 + 0.2 = 15.1 seconds, just past the pause. The phrase dropped at 14.9 must not have
    // restarted it, or the next one would stay silent until 29.9.
    scenario.realClock().Advance(0.2);
    model.PlaySound({}, PlayerSoundType::Healing_Phrase);
    EXPECT_EQ(manager->played.back(), healPhrase.get());
}

TEST_F(PlayerSoundTest, MissingSoundsPlayNothing) {
    // The fixture lists no entry for Death, so nothing reaches the manager.
    model.PlaySound({}, PlayerSoundType::Death);
    EXPECT_TRUE(manager->played.empty());

    // Without a sound manager in the scene a phrase plays nothing but still starts the pause.
    Engine::Object::DestroyImmediate(&manager->sceneObject());
    // The manager pointer dangles from here on, so the check below reads the model's own next play
    // time instead of the played list.
    model.PlaySound({}, PlayerSoundType::Jump_Phrase);
    EXPECT_GT(model.NextPlayPeriodSoundTime(), Engine::Time::realtimeSinceStartup());
}

TEST_F(PlayerSoundTest, GetSoundFindsTheFirstEntryOfAKindInsideTheRangeOnly) {
    EXPECT_EQ(model.GetSound(PlayerSoundType::Landing), landing.get());
    EXPECT_EQ(model.GetSound(PlayerSoundType::Run), nullptr);
    // The end marker and -1 are not kinds of sound. Both must give null rather than index outside
    // the lookup.
    EXPECT_EQ(model.GetSound(PlayerSoundType::SoundsCount), nullptr);
    EXPECT_EQ(model.GetSound(static_cast<PlayerSoundType>(-1)), nullptr);

    // The lookup was cached on the first call.
    model.SoundModelInfos().push_back({PlayerSoundType::Run, landing, PlayType::PlayInstantly});
    // Run is in the list by now and still yields null. Entries therefore have to be in place
    // before the first GetSound.
    EXPECT_EQ(model.GetSound(PlayerSoundType::Run), nullptr);
}

// A hero with the base skins, a cuirass and a scapular slot, and a skeleton whose atlas names both materials.
class PlayerEquipmentTest : public ::testing::Test {
protected:
    PlayerEquipmentTest() {
        model.Skins = {"Weapon", "Boots"};
        // Each slot gets its own material and shares one default look. The slots refer to it by
        // plain pointer.
        for (auto [type, material] :
             {std::pair{EquipmentType::Cuirass, cuirassMaterial}, std::pair{EquipmentType::Scapular, scapularMaterial},
              std::pair{EquipmentType::Weapon, weaponMaterial}})
            model.EquipmentProtos.push_back({type, material, &plain});
        armourRow.SetSkinTexture(std::make_shared<TextureLoaderWrapper>(armourTexture));
        // The item lists its rows by plain pointer, so armourRow has to outlive every use of
        // armour.
        armour.ItemDataList() = {&armourRow};
        std::string error;
        // The Cuirass skin also fills the boots slot, under the same attachment name as the Boots
        // skin, which makes the order of skins visible. Of the two atlas materials only
        // hero_Cuirass_Material contains the name of a fixture material.
        skeletonData = Engine::Skeleton::SkeletonData::FromJson(R"({
          "bones": [{"name": "root"}],
          "slots": [{"name": "body", "bone": "root", "attachment": "body"},
                    {"name": "boots", "bone": "root", "attachment": "boots"},
                    {"name": "sword", "bone": "root", "attachment": "sword"},
                    {"name": "shoulders", "bone": "root", "attachment": "pads"}],
          "skins": [{"name": "Weapon", "attachments": [{"slot": "sword", "name": "sword", "path": "w/sword"}]},
                    {"name": "Boots", "attachments": [{"slot": "boots", "name": "boots", "path": "b/plain"}]},
                    {"name": "Cuirass", "attachments": [{"slot": "body", "name": "body", "path": "c/body"},
                                                        {"slot": "boots", "name": "boots", "path": "c/boots"}]},
                    {"name": "Scapular", "attachments": [{"slot": "shoulders", "name": "pads", "path": "s/pads"}]}],
          "atlases": [{"name": "hero", "materials": ["hero_Cuirass_Material", "hero_Other"]}]})",
                                                                error);
        // ASSERT macros return from the function and cannot be used in a constructor, so a failed
        // parse is reported here and the test body still runs.
        EXPECT_NE(skeletonData, nullptr) << error;
    }

    static std::shared_ptr<Engine::Render::Material> MaterialNamed(std::string name) {
        return std::make_shared<Engine::Render::Material>("Spine/Skeleton", std::move(name));
    }
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Equipment& e : model.Equipments)
            ids.push_back(e.ItemID);
        return ids;
    }

    PlayerSettingsModel model;
    std::shared_ptr<Engine::Render::Material> cuirassMaterial = MaterialNamed("Cuirass");
    std::shared_ptr<Engine::Render::Material> scapularMaterial = MaterialNamed("Scapular");
    std::shared_ptr<Engine::Render::Material> weaponMaterial = MaterialNamed("Weapon");
    // The slots' look without an item.
    Engine::Render::TextureAsset plain;
    // Has to stay below plain: members are initialised in declaration order and this one reads
    // plain.
    std::shared_ptr<Engine::Render::Texture2D> defaultTexture = plain.texture();
    std::shared_ptr<Engine::Render::Texture2D> armourTexture =
        std::make_shared<Engine::Render::Texture2D>("armour", 4, 4);
    EquipmentItem armourRow;
    GameItem armour{"alesha_armor", "Armour", ItemType::AleshaArmorItem};
    std::unique_ptr<Engine::Skeleton::SkeletonData> skeletonData;
};

TEST_F(PlayerEquipmentTest, WearingAnItemAddsItsLookOnceAndTakingItOffRemovesIt) {
    InventoryItem worn("alesha_armor", 1);
    worn.SetEquiped(true);
    model.SetEquipment(worn, armour);
    // Repeating the call for an item already worn must add neither a second skin nor a second
    // entry.
    model.SetEquipment(worn, armour);
    EXPECT_EQ(model.Skins, (std::vector<std::string>{"Weapon", "Boots", "Cuirass"}));
    ASSERT_EQ(Ids(), std::vector<std::string>{"alesha_armor"});
    EXPECT_EQ(model.Equipments[0].EquipmentType, EquipmentType::Cuirass);
    EXPECT_EQ(model.Equipments[0].Material, cuirassMaterial);

    InventoryItem other("alesha_armor_2", 1); // not worn and never added
    // This item shares the worn one's GameItem and slot but has another id. Taking off goes by the
    // item's id, so an unworn item must not strip the armour of the worn one.
    model.SetEquipment(other, armour);
    EXPECT_EQ(Ids(), std::vector<std::string>{"alesha_armor"});

    worn.SetEquiped(false);
    // The same call dresses and undresses; the item's equipped flag decides which.
    model.SetEquipment(worn, armour);
    EXPECT_EQ(model.Skins, (std::vector<std::string>{"Weapon", "Boots"}));
    EXPECT_TRUE(model.Equipments.empty());
}

TEST_F(PlayerEquipmentTest, ResettingTheViewsPutsTheDefaultsBackAndCountsSlotsWithoutMaterial) {
    InventoryItem worn("alesha_armor", 1);
    worn.SetEquiped(true);
    model.SetEquipment(worn, armour);
    // Set by hand so that the reset has a texture to undo.
    cuirassMaterial->SetMainTexture(armourTexture);
    // A slot without a material cannot be given its default texture. The reset passes over it and
    // counts it, hence 1 for these four slots.
    model.EquipmentProtos.push_back({EquipmentType::Boots, nullptr, &plain});

    Data::IPlayerSettingsModel& settings = model;
    EXPECT_EQ(settings.ResetEquipmentViews(), 1u);
    EXPECT_EQ(cuirassMaterial->mainTexture(), defaultTexture);
    EXPECT_EQ(weaponMaterial->mainTexture(), defaultTexture);
    EXPECT_TRUE(model.Equipments.empty());
    EXPECT_EQ(settings.SkeletonName(), "") << "no skeleton template";
}

TEST_F(PlayerEquipmentTest, ItemsWithoutAnEquipmentRowOrSlotChangeNothing) {
    InventoryItem worn("x", 1);
    worn.SetEquiped(true);
    // The opposite case to the potion: this type maps to a slot, but the item has no row to take a
    // look from.
    GameItem noRows("x", "X", ItemType::AleshaArmorItem);
    GameItem potion("potion", "Potion", ItemType::PotionItem);
    potion.ItemDataList() = {&armourRow}; // an equipment row, but potions map to no slot
    model.SetEquipment(worn, noRows);
    model.SetEquipment(worn, potion);
    EXPECT_TRUE(model.Equipments.empty());
    EXPECT_EQ(model.Skins.size(), 2u);
}

TEST_F(PlayerEquipmentTest, SetSkinsShowsOneComplexSkinOfAllNamedSkinsAndDressesTheMaterials) {
    InventoryItem worn("alesha_armor", 1);
    worn.SetEquiped(true);
    model.SetEquipment(worn, armour);
    model.Skins.push_back("Scapular");
    model.Skins.push_back("Scapular"); // twice: same result
    model.Skins.push_back("Missing");

    Halvo::Testing::Scenario scenario;
    auto* animation = Engine::SceneObject::Create("Skeleton")->AddComponent<Engine::Skeleton::SkeletonAnimation>();
    ASSERT_TRUE(animation->Initialize(*skeletonData));
    // Skins now reads Weapon, Boots, Cuirass, Scapular, Scapular, Missing.
    PlayerSettingsModel::SetSkins(animation->skeleton(), skeletonData.get(), &model);

    const Engine::Skeleton::Skin* skin = animation->skeleton()->skin();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->name(), "Complex");
    // Sword, boots, body and pads. The skins bring 1 + 1 + 2 + 1 attachments, less one because
    // both boots share a slot and name; the repeated skin adds nothing and the unknown name is
    // skipped.
    EXPECT_EQ(skin->attachments().size(), 4u);
    // The cuirass came after the boots and replaces their attachment of the same slot and name.
    for (auto [slot, path] :
         {std::pair{"boots", "c/boots"}, std::pair{"shoulders", "s/pads"}, std::pair{"sword", "w/sword"}}) {
        const Engine::Skeleton::Attachment* shown = animation->skeleton()->GetAttachment(slot);
        ASSERT_NE(shown, nullptr) << slot;
        EXPECT_EQ(shown->path, path) << slot;
    }
    EXPECT_EQ(cuirassMaterial->mainTexture(), armourTexture);
    // The Scapular skin is shown, but no item is worn in that slot, so its material is left
    // without a texture. SetSkins does not fill in defaults.
    EXPECT_EQ(scapularMaterial->mainTexture(), nullptr);

    // The full texture arrives later and replaces the low one.
    auto full = std::make_shared<Engine::Render::Texture2D>("armour_full", 8, 8);
    // SetSkins is not called again: the material follows the row's texture loader, so a new sprite
    // reaches it directly.
    armourRow.SkinTexture()->SetSprite(full);
    EXPECT_EQ(cuirassMaterial->mainTexture(), full);

    PlayerSettingsModel::SetSkins(animation->skeleton(), skeletonData.get(), nullptr); // no model: unchanged
    PlayerSettingsModel::SetSkins(nullptr, skeletonData.get(), &model);
    EXPECT_EQ(animation->skeleton()->skin()->attachments().size(), 4u);
}

TEST_F(PlayerEquipmentTest, ClearKeepsTheWeaponSkinAndRestoresEveryDefaultTexture) {
    InventoryItem worn("alesha_armor", 1);
    worn.SetEquiped(true);
    model.SetEquipment(worn, armour);
    // This skin has no equipment entry behind it, so Clear cannot rely on Equipments alone to find
    // what to remove.
    model.Skins.push_back("Scapular");
    cuirassMaterial->SetMainTexture(armourTexture);

    model.Clear();

    EXPECT_TRUE(model.Equipments.empty());
    EXPECT_EQ(model.Skins, (std::vector<std::string>{"Weapon", "Boots"}));
    // Only the cuirass was given a texture above. Finding the default on the other two shows that
    // Clear writes to every slot, worn or not.
    for (const auto& material : {cuirassMaterial, scapularMaterial, weaponMaterial})
        EXPECT_EQ(material->mainTexture(), defaultTexture) << material->name();
}

} // namespace
} // namespace Game::Player
