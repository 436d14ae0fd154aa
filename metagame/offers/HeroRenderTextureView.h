#pragma once

#include "data/models/HeroType.h"
#include "metagame/offers/AnimationInfo.h"
#include "metagame/offers/HeroRenderTextureViewBase.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/ObjectRefJson.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {
class Material;
}
namespace Engine::Skeleton {
class SkeletonAnimation;
class SkeletonData;
} // namespace Engine::Skeleton
namespace Game::Player {
class PlayerSettingsModel;
}
namespace Metagame::MetagameTablesData {
class MetagameData;
}

namespace Metagame::Offers {

class OfferItem;

// A hero dressed in the offered equipment. When created, the view gives its model copies of the skeleton data,
// atlases and materials, so that dressing the preview never changes the hero in battle; the copies go with the view.
class HeroRenderTextureView : public HeroRenderTextureViewBase {
public:
    HeroRenderTextureView();
    ~HeroRenderTextureView() override;

    // Dresses the model in the items of this view's hero that are equipment, over "Boots", and plays the animations.
    void Equip(const std::vector<OfferItem>& items);

    // The authored set-up, for a view made in code before its object becomes active.
    void SetHeroType(HeroType heroType) { _heroType = heroType; }
    void SetSettingsModel(Game::Player::PlayerSettingsModel* model);
    void SetSkeletonAnimation(Engine::Skeleton::SkeletonAnimation* model);
    void SetMetagameData(MetagameTablesData::MetagameData* data);

    const std::vector<AnimationInfo>& animationInfos() const { return _animationInfos; }
    // The copied skeleton data the model uses; none before the view was created or without a model.
    Engine::Skeleton::SkeletonData* skeletonDataCopy() const;
    // The copied materials, in the order of the atlases' material names.
    std::vector<std::shared_ptr<Engine::Render::Material>> materialCopies() const;
    // The skin names the last Equip applied.
    const std::vector<std::string>& lastSkins() const { return _lastSkins; }

    HALVO_FIELDS_DERIVED(HeroRenderTextureView, HeroRenderTextureViewBase, HALVO_FIELD(_heroType, "_heroType"),
                         HALVO_FIELD(_settingsModel, "_settingsModel"),
                         HALVO_FIELD(_skeletonAnimation, "_skeletonAnimation"),
                         HALVO_FIELD(_metagameData, "_metagameData"), HALVO_FIELD(_animationInfos, "_animationInfos"))

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void MakeCopies();
    std::shared_ptr<Engine::Render::Material> CopyOf(const std::shared_ptr<Engine::Render::Material>& material) const;

    HeroType _heroType = HeroType::Alesha;
    Engine::ObjectRef<Game::Player::PlayerSettingsModel> _settingsModel;
    Engine::ObjectRef<Engine::Skeleton::SkeletonAnimation> _skeletonAnimation;
    Engine::ObjectRef<MetagameTablesData::MetagameData> _metagameData;
    std::vector<AnimationInfo> _animationInfos;

    // What the view made: the material copies and the skeleton data copy, freed with the view.
    struct Copies;
    std::unique_ptr<Copies> _destroyList;
    std::vector<std::string> _lastSkins;
};

} // namespace Metagame::Offers
