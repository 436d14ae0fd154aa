#pragma once

#include "data/global/IPlayerSettingsModel.h"
#include "data/models/InventoryItem.h"
#include "data/tables/GameItem.h"
#include "game/player/Equipment.h"
#include "game/player/EquipmentProto.h"
#include "game/player/HitInfo.h"
#include "game/player/PlayerSettingsValue.h"
#include "game/player/SoundModelInfo.h"
#include "platform/engine/DataAsset.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector.h"
#include "platform/engine/VectorJson.h"
#include "platform/runtime/Record.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonInstance.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Player {

// The settings of one hero type, kept for the whole run and changed in place by whoever holds it: start-up writes
// the table values, the metagame the equipment and skins. Nothing of its run-time state is saved.
class ExtraSettingsPlayer;

class PlayerSettingsModel : public Engine::DataAsset, public Data::IPlayerSettingsModel {
public:
    std::vector<PlayerSettingsValue> Values;
    // Instantiated under the hero by the spawn point.
    Engine::ObjectRef<Engine::Template> SkeletonTemplate;
    // The skin's extra settings: a template whose root's ExtraSettingsPlayer holds the points and effects copied
    // into each spawned skeleton.
    Engine::ObjectRef<Engine::Template> ExtraSettingsTemplate;
    // The animator "index" of the super attack.
    std::int32_t IndexSuperAttack = 3;
    std::vector<std::string> Skins;
    std::vector<Equipment> Equipments;
    std::vector<EquipmentProto> EquipmentProtos;
    std::vector<HitInfo> HitInfos;

    // The extra settings' component, made once from ExtraSettingsTemplate into an inactive object that lasts the
    // run, like the model; none without a template or without the component on its root.
    ExtraSettingsPlayer* GetExtraSettingsPlayer();

    // The first entry's value of that type, or `def`.
    float GetValue(PlayerSettingsValueType type, float def) const;

    // The first sound entry of that type, or none.
    const SoundModelInfo* GetSoundInfo(PlayerSoundType playerSoundType) const;
    // The sound of that type regardless of its play type, or none. The lookup is cached on the first call, so
    // entries added to the table afterwards are not found.
    const Sound::SoundModel* GetSound(PlayerSoundType playerSoundType);
    // Plays the sound at `position` when the scene has a sound manager. Phrases (PlayByPeriod) share one pause in
    // real time: while it runs every phrase is dropped, and one that plays starts a new pause.
    void PlaySound(Engine::Vector3 position, PlayerSoundType playerSoundType);

    // Adds the look of a worn equipment item or removes that of a taken-off one.
    void SetEquipment(const Metagame::MetagameTablesData::InventoryItems::InventoryItem& invItem,
                      const Metagame::MetagameTablesData::InventoryItems::GameItem& gItem);
    // Drops every equipped look and puts each slot's default texture back; the weapon's skin name stays.
    void Clear();

    // What the global data root prepares at start-up.
    std::optional<float> FindSettingsValue(Data::IPlayerSettingsModel::ValueType type) const override;
    void SetSettingsValue(Data::IPlayerSettingsModel::ValueType type, float value) override;
    float AddSettingsValue(Data::IPlayerSettingsModel::ValueType type) override;
    void SetHitDamage(Data::IPlayerSettingsModel::HitType type, float min, float max) override;
    void ResetSkins(std::vector<std::string> skins) override;
    std::size_t ResetEquipmentViews() override;
    std::string SkeletonName() const override;

    // Dresses the skeleton in the model's skins and equipment; nothing without a model.
    static void SetSkins(Engine::Skeleton::SkeletonInstance* skeleton,
                         const Engine::Skeleton::SkeletonData* skeletonDataAsset,
                         const PlayerSettingsModel* playerSettingsModel);
    // Shows one skin "Complex" merged from the named skins in order (later ones win), then the equipment.
    static void SetSkins(Engine::Skeleton::SkeletonInstance* skeleton,
                         const Engine::Skeleton::SkeletonData* skeletonDataAsset, const std::vector<std::string>& skins,
                         const std::vector<Equipment>& equipments);
    // Puts each equipped item's texture on the skeleton's atlas materials whose name contains the equipment
    // material's name.
    static void UpdateEquipment(const Engine::Skeleton::SkeletonData* skeletonDataAsset,
                                const std::vector<Equipment>& equipments);

    // The authored sound table, pause range and the phrase pause's end.
    std::vector<SoundModelInfo>& SoundModelInfos() { return _soundModelInfos; }
    void SetMinMaxPeriodPlayPhrase(Engine::Vector2 range) { _minMaxPeriodPlayPhrase = range; }
    double NextPlayPeriodSoundTime() const { return _nextPlayPeriodSoundTime; }

    // The authored settings; the phrase pause's end and the sound lookup are run-time state.
    HALVO_FIELDS(PlayerSettingsModel, HALVO_FIELD(Values, "Values"), HALVO_FIELD(SkeletonTemplate, "SkeletonTemplate"),
                 HALVO_FIELD(ExtraSettingsTemplate, "ExtraSettingsTemplate"),
                 HALVO_FIELD(IndexSuperAttack, "IndexSuperAttack"), HALVO_FIELD(Skins, "Skins"),
                 HALVO_FIELD(Equipments, "Equipments"), HALVO_FIELD(EquipmentProtos, "EquipmentProtos"),
                 HALVO_FIELD(HitInfos, "HitInfos"), HALVO_FIELD(_soundModelInfos, "_soundModelInfos"),
                 HALVO_FIELD(_minMaxPeriodPlayPhrase, "_minMaxPeriodPlayPhrase"))

private:
    PlayerSettingsValue* FindValue(Data::IPlayerSettingsModel::ValueType type);

    std::vector<SoundModelInfo> _soundModelInfos;
    Engine::ObjectRef<Engine::SceneObject> _extraSettingsObject;
    Engine::Vector2 _minMaxPeriodPlayPhrase{15.0f, 30.0f};
    double _nextPlayPeriodSoundTime = 0.0;
    std::optional<std::vector<std::int32_t>> _soundIndexes;
};

} // namespace Game::Player
