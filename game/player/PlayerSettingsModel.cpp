/*
 * Holds a hero's settings values, hit damage, sounds, skins and worn equipment, and puts the look
 * on a skeleton. SetEquipment only updates the Skins and Equipments lists; the skeleton shows the
 * change after SetSkins, which merges the listed skins into one and lets UpdateEquipment put
 * textures on the shared materials. Values and hits can be set through the start-up interface,
 * whose enum numbers are checked at compile time against the hero's own. Searches by type take the
 * first matching entry.
 */
#include "game/player/PlayerSettingsModel.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/MetagameDataUtils.h"
#include "game/player/ExtraSettingsPlayer.h"
#include "platform/engine/Object.h"
#include "platform/engine/Time.h"
#include "platform/runtime/Random.h"

#include <algorithm>
#include <memory>

namespace Game::Player {

namespace {

// Sizes the index table in GetSound, which relies on the sound kinds being numbered from 0 up to
// just below SoundsCount.
constexpr std::int32_t SoundKinds = static_cast<std::int32_t>(PlayerSoundType::SoundsCount);

// Removes a single occurrence, so a name listed twice stays once; an absent name changes nothing.
void EraseFirst(std::vector<std::string>& names, const std::string& name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end())
        names.erase(found);
}

using StartUpValue = Data::IPlayerSettingsModel::ValueType;
using StartUpHit = Data::IPlayerSettingsModel::HitType;

// Compares members of two different enum types by number, which the language does not allow
// directly for scoped enums.
constexpr bool Same(auto startUp, auto own) {
    return static_cast<std::int32_t>(startUp) == static_cast<std::int32_t>(own);
}

// The root's value and hit numbers are the hero's own.
static_assert(Same(StartUpValue::BaseDamage, PlayerSettingsValueType::BaseDamage) &&
              Same(StartUpValue::PercentSpread, PlayerSettingsValueType::PercentSpread) &&
              Same(StartUpValue::DamageSuperAttack, PlayerSettingsValueType::DamageSuperAttack) &&
              Same(StartUpValue::HP, PlayerSettingsValueType::HP) &&
              Same(StartUpValue::TotalSP, PlayerSettingsValueType::TotalSP) &&
              Same(StartUpValue::SuperAttackPerSP, PlayerSettingsValueType::SuperAttackPerSP) &&
              Same(StartUpValue::RollPerSP, PlayerSettingsValueType::RollPerSP) &&
              Same(StartUpValue::HitIncreaseSP, PlayerSettingsValueType::HitIncreaseSP) &&
              Same(StartUpValue::StartSP, PlayerSettingsValueType::StartSP));
static_assert(Same(StartUpHit::Attack, HitType::Attack) && Same(StartUpHit::SuperAttack, HitType::SuperAttack));

// The plain cast is valid only because the assertions above pin the numbers; a value added to both
// enums needs its own assertion there.
PlayerSettingsValueType Own(StartUpValue type) {
    return static_cast<PlayerSettingsValueType>(type);
}

} // namespace

// The pointer leads into Values and is invalidated when AddSettingsValue makes the vector grow, so
// it should not be kept.
PlayerSettingsValue* PlayerSettingsModel::FindValue(StartUpValue type) {
    const auto found = std::find_if(Values.begin(), Values.end(),
                                    [type](const PlayerSettingsValue& value) { return value.Type == Own(type); });
    return found == Values.end() ? nullptr : &*found;
}

std::optional<float> PlayerSettingsModel::FindSettingsValue(StartUpValue type) const {
    for (const PlayerSettingsValue& value : Values)
        if (value.Type == Own(type))
            return value.Value;
    return std::nullopt;
}

// A type that has no entry is ignored and not added; AddSettingsValue has to create the entry
// first.
void PlayerSettingsModel::SetSettingsValue(StartUpValue type, float value) {
    if (PlayerSettingsValue* held = FindValue(type))
        held->Value = value;
}

// Appends without looking for an existing entry. A second entry of the same type would stay
// hidden, since the searches stop at the first one.
float PlayerSettingsModel::AddSettingsValue(StartUpValue type) {
    return Values.emplace_back(Own(type)).Value;
}

// Writes through the record the hit entry shares, so a weapon already holding that record sees the
// new bounds too.
void PlayerSettingsModel::SetHitDamage(StartUpHit type, float min, float max) {
    const auto hit = std::find_if(HitInfos.begin(), HitInfos.end(), [type](const HitInfo& info) {
        return info.HitType() == static_cast<Game::Player::HitType>(type);
    });
    if (hit == HitInfos.end() || !hit->DamageInfo())
        return;
    hit->DamageInfo()->MinChangeHP = min;
    hit->DamageInfo()->MaxChangeHP = max;
}

void PlayerSettingsModel::ResetSkins(std::vector<std::string> skins) {
    Skins = std::move(skins);
}

// Returns how many prototypes have no material, so the caller can report them. Skins is left
// alone; ResetSkins replaces that list.
std::size_t PlayerSettingsModel::ResetEquipmentViews() {
    std::size_t withoutMaterial = 0;
    for (const EquipmentProto& proto : EquipmentProtos) {
        if (!proto.Material) {
            ++withoutMaterial;
            continue;
        }
        // Materials are shared objects that keep the last texture put on them, so emptying
        // Equipments alone would leave the old look in place.
        proto.Material->SetMainTexture(proto.defaultTexture());
    }
    Equipments.clear();
    return withoutMaterial;
}

// The object is made on first use and kept across scene loads, so later calls reuse it. A failed
// attempt stores nothing, and the next call tries again.
ExtraSettingsPlayer* PlayerSettingsModel::GetExtraSettingsPlayer() {
    if (!_extraSettingsObject) {
        const Engine::Template* source = ExtraSettingsTemplate.Get();
        if (!source)
            return nullptr;
        Engine::SceneObject* object = Engine::Object::Instantiate(source);
        if (!object)
            return nullptr;
        // A source to copy from, never shown itself.
        object->SetActive(false);
        Engine::Object::DontDestroyOnLoad(object);
        _extraSettingsObject = object;
    }
    return _extraSettingsObject->GetComponent<ExtraSettingsPlayer>();
}

std::string PlayerSettingsModel::SkeletonName() const {
    const Engine::Template* skeleton = SkeletonTemplate.Get();
    return skeleton ? skeleton->name() : std::string();
}

float PlayerSettingsModel::GetValue(PlayerSettingsValueType type, float def) const {
    for (const PlayerSettingsValue& value : Values)
        if (value.Type == type)
            return value.Value;
    return def;
}

const SoundModelInfo* PlayerSettingsModel::GetSoundInfo(PlayerSoundType playerSoundType) const {
    for (const SoundModelInfo& info : _soundModelInfos)
        if (info.PlayerSoundType == playerSoundType)
            return &info;
    return nullptr;
}

// The table from sound kind to list position is built once, on the first call, and later changes
// to the list do not rebuild it. For entries of kinds 2, 0 and 2 it holds 1 for kind 0, 0 for kind
// 2 and -1 elsewhere.
const Sound::SoundModel* PlayerSettingsModel::GetSound(PlayerSoundType playerSoundType) {
    if (!_soundIndexes) {
        std::vector<std::int32_t> indexes(SoundKinds, -1);
        for (std::int32_t kind = 0; kind < SoundKinds; ++kind) {
            for (std::size_t i = 0; i < _soundModelInfos.size(); ++i) {
                if (static_cast<std::int32_t>(_soundModelInfos[i].PlayerSoundType) == kind) {
                    indexes[kind] = static_cast<std::int32_t>(i);
                    break;
                }
            }
        }
        _soundIndexes = std::move(indexes);
    }
    const auto kind = static_cast<std::int32_t>(playerSoundType);
    if (kind < 0 || kind >= SoundKinds)
        return nullptr;
    const std::int32_t index = (*_soundIndexes)[kind];
    // Covers both a kind without an entry and a position that no longer exists because the list
    // became shorter after the table was built.
    if (index < 0 || index >= static_cast<std::int32_t>(_soundModelInfos.size()))
        return nullptr;
    return _soundModelInfos[index].SoundModel.get();
}

void PlayerSettingsModel::PlaySound(Engine::Vector3 position, PlayerSoundType playerSoundType) {
    const SoundModelInfo* info = GetSoundInfo(playerSoundType);
    if (!info)
        return;
    // All periodic sounds share one timer, so playing one silences the others as well. With a
    // range of 5 to 10 seconds and a draw of 7 at time 100, the next one can play from 107.
    if (info->PlayType == PlayType::PlayByPeriod) {
        const double now = Engine::Time::realtimeSinceStartup();
        if (_nextPlayPeriodSoundTime > now)
            return;
        _nextPlayPeriodSoundTime =
            now + Runtime::Random::Shared().Range(_minMaxPeriodPlayPhrase.x, _minMaxPeriodPlayPhrase.y);
    }
    if (Sound::SoundManager* manager = Sound::SoundManager::Instance())
        manager->PlaySound(position, info->SoundModel.get(), false);
}

// Puts an item on or takes it off according to its Equiped flag. Items without an equipment row,
// or of a type with no prototype, are ignored.
void PlayerSettingsModel::SetEquipment(const Metagame::MetagameTablesData::InventoryItems::InventoryItem& invItem,
                                       const Metagame::MetagameTablesData::InventoryItems::GameItem& gItem) {
    using namespace Metagame::MetagameTablesData;
    const auto* data = dynamic_cast<const InventoryItems::EquipmentItem*>(gItem.GetItemData(invItem.Count()));
    if (!data)
        return;
    const Metagame::EquipmentType type = MetagameDataUtils::GetEquipmentTypeByItemType(gItem.GetItemType());
    const auto proto = std::find_if(EquipmentProtos.begin(), EquipmentProtos.end(),
                                    [type](const EquipmentProto& p) { return p.EquipmentType == type; });
    if (proto == EquipmentProtos.end())
        return;
    // Worn items are matched by ID and not by type, so two items of one type can be listed
    // together while one replaces the other.
    const auto worn = std::find_if(Equipments.begin(), Equipments.end(),
                                   [&](const Equipment& e) { return e.ItemID == invItem.ID(); });
    const std::string skinName = Runtime::EnumName(proto->EquipmentType);
    if (invItem.Equiped()) {
        // Repeating the call for a worn item must not add its skin name a second time, or taking
        // it off once would leave the name behind.
        if (worn != Equipments.end())
            return;
        Skins.push_back(skinName);
        Equipments.emplace_back(invItem.ID(), type, proto->Material, data->SkinTexture());
        return;
    }
    if (worn == Equipments.end())
        return;
    // Only one occurrence goes, so another worn item of the same type keeps its skin, whichever of
    // the two was put on first.
    EraseFirst(Skins, skinName);
    Equipments.erase(worn);
}

// The weapon's skin name stays in Skins, while its texture goes back to the default like the
// others.
void PlayerSettingsModel::Clear() {
    Equipments.clear();
    for (const EquipmentProto& proto : EquipmentProtos) {
        if (proto.EquipmentType != Metagame::EquipmentType::Weapon)
            EraseFirst(Skins, Runtime::EnumName(proto.EquipmentType));
        if (proto.Material)
            proto.Material->SetMainTexture(proto.defaultTexture());
    }
}

void PlayerSettingsModel::SetSkins(Engine::Skeleton::SkeletonInstance* skeleton,
                                   const Engine::Skeleton::SkeletonData* skeletonDataAsset,
                                   const PlayerSettingsModel* playerSettingsModel) {
    if (!playerSettingsModel)
        return;
    SetSkins(skeleton, skeletonDataAsset, playerSettingsModel->Skins, playerSettingsModel->Equipments);
}

void PlayerSettingsModel::SetSkins(Engine::Skeleton::SkeletonInstance* skeleton,
                                   const Engine::Skeleton::SkeletonData* skeletonDataAsset,
                                   const std::vector<std::string>& skins, const std::vector<Equipment>& equipments) {
    if (!skeleton || !skeletonDataAsset)
        return;
    skeleton->ClearSkin();
    // The skeleton takes one skin, so the named ones are merged into this one. Names the skeleton
    // data does not know are skipped.
    Engine::Skeleton::Skin complex("Complex");
    for (const std::string& name : skins)
        if (const Engine::Skeleton::Skin* skin = skeletonDataAsset->FindSkin(name))
            complex.AddSkin(*skin);
    skeleton->SetSkin(std::move(complex));
    UpdateEquipment(skeletonDataAsset, equipments);
}

void PlayerSettingsModel::UpdateEquipment(const Engine::Skeleton::SkeletonData* skeletonDataAsset,
                                          const std::vector<Equipment>& equipments) {
    if (!skeletonDataAsset)
        return;
    // The atlases name their materials; the equipment holds the shared material objects themselves, so the
    // texture goes on the equipment's material whose name the atlas material's name contains.
    for (const Engine::Skeleton::AtlasData& atlas : skeletonDataAsset->atlases) {
        for (const std::string& materialName : atlas.materials) {
            // The first equipment whose material name occurs inside the atlas name wins, so Armor
            // would also match ArmorHeavy. An empty material name would match every atlas
            // material, so the names must be distinct and not empty.
            const auto equipment = std::find_if(equipments.begin(), equipments.end(), [&](const Equipment& e) {
                return e.Material && materialName.find(e.Material->name()) != std::string::npos;
            });
            if (equipment == equipments.end() || !equipment->Texture)
                continue;
            // The callback may run after the material is gone; the weak pointer lets it skip the
            // texture then, without keeping the material alive.
            std::weak_ptr<Engine::Render::Material> target = equipment->Material;
            equipment->Texture->SpriteSetter([target](const std::shared_ptr<Engine::Render::Texture2D>& texture) {
                if (const auto material = target.lock())
                    material->SetMainTexture(texture);
            });
        }
    }
}

} // namespace Game::Player
