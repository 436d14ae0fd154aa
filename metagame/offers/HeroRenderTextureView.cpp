/*
 * Gives a hero model its own copies of skeleton data and materials, then dresses it through them.
 * Awake builds the copies, so the model and settings have to be set before it runs. Equip filters
 * the offered items down to this hero's equipment, pairs each with a copied material and restarts
 * the animations. OnDestroy gives a model that lives on its authored data back before the copies
 * are freed.
 */
#include "metagame/offers/HeroRenderTextureView.h"

#include "data/tables/EquipmentItem.h"
#include "data/tables/GameItem.h"
#include "data/tables/MetagameData.h"
#include "data/tables/MetagameDataUtils.h"
#include "game/player/PlayerSettingsModel.h"
#include "metagame/offers/OfferItem.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/runtime/Enum.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/SkeletonDataCopy.h"

#include <algorithm>

namespace Metagame::Offers {

namespace Copy = Engine::Skeleton::SkeletonDataCopy;
using Engine::Render::Material;
using MetagameTablesData::MetagameDataUtils;

// Owns what MakeCopies built. Whether _destroyList holds one also tells that the copies have been
// made.
struct HeroRenderTextureView::Copies {
    // Source material → its copy; a name no prototype material has gets a material of its own (source null).
    std::vector<std::pair<std::shared_ptr<Material>, std::shared_ptr<Material>>> materials;
    std::unique_ptr<Engine::Skeleton::SkeletonData> skeletonData;
    // The authored data, referred to but not owned, which OnDestroy hands back to the model.
    Engine::ObjectRef<Engine::Skeleton::SkeletonData> source;
};

HeroRenderTextureView::HeroRenderTextureView()
    : _animationInfos{{"Revive", 0, false, 0.5f, 0.0f}, {"idle", 0, true, 0.0f, 1.5f}} {}

HeroRenderTextureView::~HeroRenderTextureView() = default;

void HeroRenderTextureView::SetSettingsModel(Game::Player::PlayerSettingsModel* model) {
    _settingsModel = model;
}

void HeroRenderTextureView::SetSkeletonAnimation(Engine::Skeleton::SkeletonAnimation* model) {
    _skeletonAnimation = model;
}

void HeroRenderTextureView::SetMetagameData(MetagameTablesData::MetagameData* data) {
    _metagameData = data;
}

Engine::Skeleton::SkeletonData* HeroRenderTextureView::skeletonDataCopy() const {
    return _destroyList ? _destroyList->skeletonData.get() : nullptr;
}

std::vector<std::shared_ptr<Material>> HeroRenderTextureView::materialCopies() const {
    std::vector<std::shared_ptr<Material>> copies;
    if (_destroyList)
        for (const auto& [source, copy] : _destroyList->materials)
            copies.push_back(copy);
    return copies;
}

void HeroRenderTextureView::Awake() {
    MakeCopies();
}

// The atlases name their materials and the hero's equipment prototypes hold them: each name is matched to the
// prototype material it contains, as dressing the skeleton matches them.
void HeroRenderTextureView::MakeCopies() {
    Engine::Skeleton::SkeletonAnimation* model = _skeletonAnimation.Get();
    Engine::Skeleton::SkeletonData* data = model ? model->skeletonDataAsset() : nullptr;
    // Once copies exist the model's data asset is itself the copy, so a second run would copy the
    // copy and free the first while it is in use.
    if (!data || _destroyList)
        return;
    auto copies = std::make_unique<Copies>();
    copies->source = data;
    const Game::Player::PlayerSettingsModel* settings = _settingsModel.Get();
    std::vector<Engine::Skeleton::AtlasData> atlases;
    for (const Engine::Skeleton::AtlasData& atlas : data->atlases) {
        std::vector<std::shared_ptr<Material>> materials;
        for (const std::string& name : atlas.materials) {
            std::shared_ptr<Material> source;
            // The prototype's name need only occur within the atlas's name: "Body" would match
            // "Hero_Body". The first match in prototype order wins, so a name that contains two
            // prototype names goes to the earlier one.
            if (settings)
                for (const Game::Player::EquipmentProto& proto : settings->EquipmentProtos)
                    if (proto.Material && name.find(proto.Material->name()) != std::string::npos) {
                        source = proto.Material;
                        break;
                    }
            // A name without a match still gets a material, so the list passed to CopyAtlas has
            // one entry per atlas name, in the same order.
            auto copy = source ? Copy::CopyMaterial(*source) : std::make_shared<Material>(std::string{}, name);
            // This must come before the next line, which moves the copy away.
            copies->materials.emplace_back(source, copy);
            materials.push_back(std::move(copy));
        }
        atlases.push_back(Copy::CopyAtlas(atlas, materials));
    }
    copies->skeletonData = Copy::CopySkeletonData(*data, std::move(atlases));
    model->Initialize(*copies->skeletonData);
    // Moving the owner leaves the skeleton data at the same address, so the reference just given
    // to the model stays valid.
    _destroyList = std::move(copies);
}

// Materials are matched by identity, not by name. Entries without a source are skipped, or a null
// material would match them. If several atlas names matched one prototype, the first copy made is
// returned.
std::shared_ptr<Material> HeroRenderTextureView::CopyOf(const std::shared_ptr<Material>& material) const {
    if (_destroyList)
        for (const auto& [source, copy] : _destroyList->materials)
            if (source && source == material)
                return copy;
    // No atlas names it, so dressing never touches it.
    return material;
}

void HeroRenderTextureView::OnDestroy() {
    // A model outside the view's hierarchy outlives it, so it goes back to the data it was authored with; one in
    // the same hierarchy goes down with the view.
    if (_destroyList) {
        Engine::Skeleton::SkeletonAnimation* model = _skeletonAnimation.Get();
        Engine::Skeleton::SkeletonData* source = _destroyList->source.Get();
        // Either may be the parent of the other, so the hierarchy is checked in both directions.
        const bool related =
            model && (model->transform().IsChildOf(transform()) || transform().IsChildOf(model->transform()));
        // The last condition leaves alone a model that has been given other data since.
        if (model && source && !related && model->skeletonDataAsset() == _destroyList->skeletonData.get())
            model->Initialize(*source);
    }
    // The copies are freed last, after the model has been moved off them.
    _destroyList.reset();
}

// An item is skipped, without stopping the rest, when its game item, prototype or equipment row is
// missing, when it belongs to another hero or when it is no equipment. An empty or fully skipped
// list still dresses the model, in "Boots" alone.
void HeroRenderTextureView::Equip(const std::vector<OfferItem>& items) {
    const MetagameTablesData::MetagameData* metagameData = _metagameData.Get();
    const Game::Player::PlayerSettingsModel* settings = _settingsModel.Get();
    std::vector<std::string> skins;
    std::vector<Game::Player::Equipment> equipments;
    for (const OfferItem& item : items) {
        const auto* gameItem = metagameData ? metagameData->GetGameItem(item.id()) : nullptr;
        if (!gameItem || !settings)
            continue;
        const EquipmentType equipmentType = MetagameDataUtils::GetEquipmentTypeByItemType(gameItem->GetItemType());
        if (MetagameDataUtils::GetHeroTypeByItemType(gameItem->GetItemType()) != _heroType ||
            equipmentType == EquipmentType::Unknown)
            continue;
        const auto proto =
            std::find_if(settings->EquipmentProtos.begin(), settings->EquipmentProtos.end(),
                         [&](const Game::Player::EquipmentProto& p) { return p.EquipmentType == equipmentType; });
        if (proto == settings->EquipmentProtos.end())
            continue;
        const auto* row =
            dynamic_cast<const MetagameTablesData::InventoryItems::EquipmentItem*>(gameItem->GetItemData(item.count()));
        if (!row)
            continue;
        // The prototype's material is replaced by this view's copy, so that dressing works on the
        // copy.
        equipments.emplace_back(item.id(), equipmentType, CopyOf(proto->Material), row->SkinTexture());
        skins.push_back(Runtime::EnumName(equipmentType));
    }
    // "Boots" adds a skin name but no equipment entry: two accepted items give three skins and two
    // equipments.
    skins.emplace_back("Boots");
    // Recorded before the model is looked up, so lastSkins() is filled even when there is no
    // model.
    _lastSkins = skins;

    Engine::Skeleton::SkeletonAnimation* model = _skeletonAnimation.Get();
    if (!model)
        return;
    Game::Player::PlayerSettingsModel::SetSkins(model->skeleton(), model->skeletonDataAsset(), skins, equipments);
    // The first animation goes in through Set and the later ones through Add, so the list's order
    // matters; by default "Revive" comes first and "idle" after it.
    if (Engine::Skeleton::AnimationState* state = model->state())
        for (std::size_t index = 0; index < _animationInfos.size(); ++index)
            index == 0 ? _animationInfos[index].Set(*state) : _animationInfos[index].Add(*state);
}

} // namespace Metagame::Offers
