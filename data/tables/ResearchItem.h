/*
 * Holds the row behind one research level and answers two derived questions about it. The
 * accessors pass the fields straight through, without range checks or checks of one field against
 * another. GetPrice gathers the four currency amounts and GetResearchKindType sorts the research
 * type into a kind; both work from the current fields, so a change made by a setter shows in the
 * next call. The icon sprite stands apart from the row's data and is attached at run time.
 */
#pragma once

#include "data/tables/ItemData.h"
#include "data/models/ItemType.h"
#include "data/tables/LoaderWrapper.h"
#include "data/models/Price.h"
#include "data/models/ResearchType.h"
#include "platform/runtime/Record.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {

// One level of a research subject: what starting it costs, how long it runs and what completing it gives.
class ResearchItem : public ItemData {
public:
    // The id, name and item type override ItemData, so code that holds the row through its base
    // reads and writes the fields declared here.
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const override { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) override { _itemType = itemType; }

    const std::string& IconLow() const { return _iconLow; }
    void SetIconLow(std::string value) { _iconLow = std::move(value); }
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string value) { _icon = std::move(value); }
    // Null until SetIconSprite is called. The result refers to the row's own pointer, so copy it
    // to keep the wrapper alive after a later SetIconSprite.
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    std::int32_t Level() const { return _level; }
    void SetLevel(std::int32_t value) { _level = value; }
    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    // No setter is offered here, nor for the mission requirement, the parameter view, herbage,
    // metal and scrolls.
    const std::string& DescriptionUp() const { return _descriptionUp; }
    std::int32_t MissionRequirements() const { return _missionRequirements; }
    Laboratory::ResearchType GetResearchType() const { return _researchType; }
    void SetResearchType(Laboratory::ResearchType value) { _researchType = value; }
    const std::string& ParamView() const { return _paramView; }
    float ParamValue() const { return _paramValue; }
    void SetParamValue(float value) { _paramValue = value; }
    std::int32_t Gold() const { return _gold; }
    // Stored as given, negative amounts included, and passed on unchanged by GetPrice.
    void SetGold(std::int32_t value) { _gold = value; }
    std::int32_t Herbage() const { return _herbage; }
    std::int32_t Metal() const { return _metal; }
    std::int32_t Scrolls() const { return _scrolls; }
    // Hours.
    float Duration() const { return _duration; }
    // A fraction is allowed: 0.5 is thirty minutes.
    void SetDuration(float value) { _duration = value; }

    // Exactly (Gold, Herbage, Metal, Scrolls) in this order, zero amounts included.
    Metagame::Price GetPrice() const;
    // A multiplier for the gold, herbage, metal and bomb researches, cards for the nine card researches.
    Laboratory::ResearchKindType GetResearchKindType() const;

    // The strings repeat the member names with their leading underscore. The icon sprite is left
    // out because it is no part of the authored row.
    HALVO_FIELDS_DERIVED(ResearchItem, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_itemType, "_itemType"),
                         HALVO_FIELD(_name, "_name"), HALVO_FIELD(_iconLow, "_iconLow"), HALVO_FIELD(_icon, "_icon"),
                         HALVO_FIELD(_level, "_level"), HALVO_FIELD(_description, "_description"),
                         HALVO_FIELD(_descriptionUp, "_descriptionUp"),
                         HALVO_FIELD(_missionRequirements, "_missionRequirements"),
                         HALVO_FIELD(_researchType, "_researchType"), HALVO_FIELD(_paramView, "_paramView"),
                         HALVO_FIELD(_paramValue, "_paramValue"), HALVO_FIELD(_gold, "_gold"),
                         HALVO_FIELD(_herbage, "_herbage"), HALVO_FIELD(_metal, "_metal"),
                         HALVO_FIELD(_scrolls, "_scrolls"), HALVO_FIELD(_duration, "_duration"))

private:
    std::string _id;
    // Stays Unknown until the row's data or SetItemType says otherwise.
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    std::string _name;
    std::string _iconLow;
    std::string _icon;
    std::int32_t _level = 0;
    std::string _description;
    std::string _descriptionUp;
    std::int32_t _missionRequirements = 0;
    // A row whose type was never set counts as a gold research, and so as a multiplier, not as
    // Unknown.
    Laboratory::ResearchType _researchType = Laboratory::ResearchType::GoldResearch;
    std::string _paramView;
    float _paramValue = 0.0f;
    // Zero in any of the four amounts means no charge in that currency, though the price still
    // lists it.
    std::int32_t _gold = 0;
    std::int32_t _herbage = 0;
    std::int32_t _metal = 0;
    std::int32_t _scrolls = 0;
    float _duration = 0.0f;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
};

} // namespace Metagame::MetagameTablesData::InventoryItems
