#pragma once

#include "data/models/ILotteryReward.h"
#include "data/models/InventoryPrice.h"
#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/models/ResearchModel.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData {

// One lottery prize. Its item type, icons and content package are worked out at start-up from its reward cell and
// the helper rows; a row whose reward doesn't read keeps none of them.
class LotteryRewardData : public Metagame::ILotteryReward {
public:
    const std::string& ID() const { return _id; }
    void SetID(std::string value) { _id = std::move(value); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string value) { _name = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    const std::string& IconGlow() const { return _iconGlow; }
    void SetIconGlow(std::string value) { _iconGlow = std::move(value); }
    const std::shared_ptr<SpriteLoaderWrapper>& IconGlowSprite() const { return _iconGlowSprite; }
    void SetIconGlowSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconGlowSprite = std::move(value); }
    const std::string& PrefabName() const { return _prefabName; }
    void SetPrefabName(std::string value) { _prefabName = std::move(value); }
    const std::string& Reward() const { return _reward; }
    void SetReward(std::string value) { _reward = std::move(value); }
    // 2 epic, above 2 legendary.
    std::int32_t Rare() const { return _rare; }
    void SetRare(std::int32_t value) { _rare = value; }
    // The draw's weight.
    float Chance() const { return _chance; }
    void SetChance(float value) { _chance = value; }

    MetagameTablesData::ItemType RewardItemType() const override { return _rewardItemType; }
    void SetRewardItemType(MetagameTablesData::ItemType value) { _rewardItemType = value; }
    // The content package of the helper this prize shows; none when no helper has its template.
    const std::optional<std::string>& AssetBundle() const { return _assetBundle; }
    void SetAssetBundle(std::optional<std::string> value) { _assetBundle = std::move(value); }
    const Laboratory::ResearchModel* ResearchModel() const { return _researchModel; }
    void SetResearchModifiers(const Laboratory::ResearchModel* model) { _researchModel = model; }

    // The reward cell as item amounts, research applied (InventoryPriceParser); none when unreadable.
    std::optional<Metagame::InventoryPrice> GetPrice() const override;

    HALVO_FIELDS(LotteryRewardData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"), HALVO_FIELD(_icon, "_icon"),
                 HALVO_FIELD(_iconGlow, "_iconGlow"), HALVO_FIELD(_prefabName, "_prefabName"),
                 HALVO_FIELD(_reward, "_reward"), HALVO_FIELD(_rare, "_rare"), HALVO_FIELD(_chance, "_chance"))

private:
    std::string _id;
    std::string _name;
    std::string _icon;
    std::string _iconGlow;
    std::string _prefabName;
    std::string _reward;
    std::int32_t _rare = 0;
    float _chance = 0.0f;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    std::shared_ptr<SpriteLoaderWrapper> _iconGlowSprite;
    MetagameTablesData::ItemType _rewardItemType = MetagameTablesData::ItemType::Unknown;
    std::optional<std::string> _assetBundle;
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData
