/*
 * Describes one laboratory row as two groups of fields: the table cells named in the field list,
 * and run-time values that start empty and are filled by setters or by InitPackInfo. The base
 * classes let other code reach the id, name and type, the card amounts and the price without
 * knowing this class. The pack getters have nothing to give before InitPackInfo has run, and the
 * modified parameter ignores research until a model is set.
 */
#pragma once

#include "data/models/ItemType.h"
#include "data/models/Price.h"
#include "data/models/ResearchModel.h"
#include "data/tables/EquipmentItem.h"
#include "data/tables/HeroParamType.h"
#include "data/tables/ICreatableItem.h"
#include "data/tables/ItemData.h"
#include "data/tables/LoaderWrapper.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of a bomb or potion made in the laboratory. Card totals, order, icons and pack details are completed
// at start-up.
class LaboratoryItem : public ItemData, public ICardData, public ICreatableItem {
public:
    // These overrides give the row real storage in place of the empty answers of ItemData. The
    // two-argument InitUtils::LinkRow takes the type from GetItemType, so the type must be in
    // place before the row is linked.
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const override { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) override { _itemType = itemType; }

    // An icon's name and its sprite are separate fields: setting the name neither loads nor clears
    // the sprite, which stays null until its own setter is called.
    const std::string& IconBig() const { return _iconBig; }
    void SetIconBig(std::string value) { _iconBig = std::move(value); }
    const std::shared_ptr<SpriteLoaderWrapper>& IconBigSprite() const { return _iconBigSprite; }
    void SetIconBigSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconBigSprite = std::move(value); }
    const std::string& IconSmall() const { return _iconSmall; }
    void SetIconSmall(std::string value) { _iconSmall = std::move(value); }
    const std::shared_ptr<SpriteLoaderWrapper>& IconSmallSprite() const { return _iconSmallSprite; }
    void SetIconSmallSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSmallSprite = std::move(value); }
    const std::string& IconLow() const { return _iconLow; }
    void SetIconLow(std::string value) { _iconLow = std::move(value); }
    // A plain sprite, unlike the big and small icons: without a wrapper, images that show it are
    // not updated when a fuller one is set later.
    const std::shared_ptr<Engine::Render::Sprite>& IconLowSprite() const { return _iconLowSprite; }
    void SetIconLowSprite(std::shared_ptr<Engine::Render::Sprite> value) { _iconLowSprite = std::move(value); }

    std::int32_t Grade() const { return _grade; }
    void SetGrade(std::int32_t value) { _grade = value; }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }

    MetagameTablesData::ItemType CardItemType() const { return _cardItemType; }
    void SetCardItemType(MetagameTablesData::ItemType value) { _cardItemType = value; }
    std::int32_t BeforeAmountCards() const { return _beforeAmountCards; }
    void SetBeforeAmountCards(std::int32_t value) { _beforeAmountCards = value; }
    std::int32_t AmountCards() const { return _amountCards; }
    void SetAmountCards(std::int32_t value) { _amountCards = value; }
    // The same numbers as the two plain getters above, for callers that hold the row only through
    // a base class.
    std::int32_t GetBeforeAmountCards() const override { return _beforeAmountCards; }
    std::int32_t GetAmountCards() const override { return _amountCards; }

    InventoryItems::HeroParamType GetHeroParamType() const { return _heroParamType; }
    void SetHeroParamType(InventoryItems::HeroParamType value) { _heroParamType = value; }
    // The stored value without research; GetDamageBombModifiedParamValue gives the scaled one.
    float ParamValue() const { return _paramValue; }
    void SetParamValue(float value) { _paramValue = value; }
    // ParamValue times the research bomb modifier, rounded down.
    std::int32_t GetDamageBombModifiedParamValue() const;
    // The price cell as authored: currency names and amounts.
    const std::string& PriceCell() const { return _price; }
    // The price cell, read on first use and kept; empty (with the reason logged) when it does not read.
    Metagame::Price GetPrice() const override;
    void SetPriceCell(std::string value) { _price = std::move(value); }

    const Laboratory::ResearchModel* ResearchModel() const { return _researchModel; }
    // The row doesn't own the model, so the model must outlive the row or be replaced here first.
    // Null is allowed and means a factor of 1. The model is read at each call of
    // GetDamageBombModifiedParamValue, so a change inside it takes effect without setting it
    // again.
    void SetResearchModifiers(const Laboratory::ResearchModel* model) { _researchModel = model; }

    // Run time: the row's index in the whole laboratory table.
    std::int32_t Order() const { return _order; }
    void SetOrder(std::int32_t value) { _order = value; }

    const std::string& PackInfo() const { return _packInfo; }
    void SetPackInfo(std::string value) { _packInfo = std::move(value); }
    // Tells only that the cell has text, not that InitPackInfo has run or found a key it knows.
    bool HasPackInfo() const { return !_packInfo.empty(); }
    // Empty until InitPackInfo reads a Name line, then the formatted text, or the text as written
    // when formatting failed.
    const std::string& NamePack() const { return _namePack; }
    const std::shared_ptr<SpriteLoaderWrapper>& SpritePack() const { return _spritePack; }
    // 0 can mean a written 0 as well as a missing or unreadable count.
    std::int32_t ItemCountInPack() const { return _itemCountInPack; }

    // Reads the pack cell's "Name", "Icon" (a sprite of the package) and "Count" lines, then formats the name with
    // the count as {0}. Other keys, and a count that is not an integer, are ignored.
    void InitPackInfo(Engine::AssetBundle* assetBundle);

    // Lists the table cells only. The parsed price, sprites, research model, order and pack
    // results are left out because they are derived or set at run time, so a new column needs an
    // entry here and a new run-time field does not. The quoted names are separate literals:
    // renaming a member leaves its quoted name as it was.
    HALVO_FIELDS_DERIVED(LaboratoryItem, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_itemType, "_itemType"),
                         HALVO_FIELD(_name, "_name"), HALVO_FIELD(_iconBig, "_iconBig"),
                         HALVO_FIELD(_iconSmall, "_iconSmall"), HALVO_FIELD(_iconLow, "_iconLow"),
                         HALVO_FIELD(_grade, "_grade"), HALVO_FIELD(_level, "_level"),
                         HALVO_FIELD(_description, "_description"), HALVO_FIELD(_cardItemType, "_cardItemType"),
                         HALVO_FIELD(_beforeAmountCards, "_beforeAmountCards"),
                         HALVO_FIELD(_amountCards, "_amountCards"), HALVO_FIELD(_heroParamType, "_heroParamType"),
                         HALVO_FIELD(_paramValue, "_paramValue"), HALVO_FIELD(_price, "_price"),
                         HALVO_FIELD(_packInfo, "_packInfo"))

private:
    std::string _id;
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    std::string _name;
    std::string _iconBig;
    std::string _iconSmall;
    std::string _iconLow;
    std::int32_t _grade = 0;
    std::int32_t _level = 0;
    std::string _description;
    MetagameTablesData::ItemType _cardItemType = MetagameTablesData::ItemType::Unknown;
    // Both card numbers are plain storage. The getters calculate nothing, so the totals must be
    // completed before anyone reads them.
    std::int32_t _beforeAmountCards = 0;
    std::int32_t _amountCards = 0;
    InventoryItems::HeroParamType _heroParamType = InventoryItems::HeroParamType::Health;
    // Fractions are kept here and lost only in the modified value: 12.5 with a factor of 1 comes
    // back as 12.
    float _paramValue = 0.0f;
    std::string _price;
    // Mutable because the const GetPrice fills it. Empty means not parsed yet or not readable, and
    // both lead to a new attempt. The write takes no lock, so first calls on one row must not run
    // on two threads at once.
    mutable std::optional<Metagame::Price> _priceParsed;
    // InitPackInfo leaves this text unchanged and writes its results to other fields.
    std::string _packInfo;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconBigSprite;
    std::shared_ptr<SpriteLoaderWrapper> _iconSmallSprite;
    std::shared_ptr<Engine::Render::Sprite> _iconLowSprite;
    const Laboratory::ResearchModel* _researchModel = nullptr;
    // Counts over the whole table, so the levels of one item need not have consecutive values. 0
    // is also the first row's index and can't serve as a sign for "not set".
    std::int32_t _order = 0;
    // Holds the raw pattern only while InitPackInfo runs, then the finished name.
    std::string _namePack;
    std::shared_ptr<SpriteLoaderWrapper> _spritePack;
    std::int32_t _itemCountInPack = 0;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
