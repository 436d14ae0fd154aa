/*
 * Holds one chest row in two parts: the authored fields, which are listed for the record, and the
 * run-time objects, which are attached through setters once the row exists. The icon texts name
 * what to show, while the sprite members hold what was loaded. Nothing here links the two, so
 * whoever changes a text must also replace its sprite.
 */
#pragma once

#include "data/ItemData.h"
#include "data/ItemType.h"
#include "data/LoaderWrapper.h"
#include "data/ResearchModel.h"
#include "platform/render/Sprite.h"
#include "platform/runtime/Record.h"

#include <memory>
#include <string>
#include <utility>

namespace Metagame::MetagameTablesData::Chests {

// One chest kind; its id is the chest's catalogue id. Icons are loaded from the default package at start-up.
class ChestData : public InventoryItems::ItemData {
public:
    const std::string& ID() const override { return _id; }
    void SetID(std::string id) override { _id = std::move(id); }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    MetagameTablesData::ItemType GetItemType() const override { return _itemType; }
    void SetItemType(MetagameTablesData::ItemType itemType) override { _itemType = itemType; }

    const std::string& Icon() const { return _icon; }
    // Changes the text only; _iconSprite keeps its old loader until SetIconSprite is called.
    void SetIcon(std::string value) { _icon = std::move(value); }
    const std::shared_ptr<SpriteLoaderWrapper>& IconSprite() const { return _iconSprite; }
    void SetIconSprite(std::shared_ptr<SpriteLoaderWrapper> value) { _iconSprite = std::move(value); }
    const std::string& IconHUD() const { return _iconHUD; }
    void SetIconHUD(std::string value) { _iconHUD = std::move(value); }
    const std::shared_ptr<Engine::Render::Sprite>& IconHUDSprite() const { return _iconHUDSprite; }
    void SetIconHUDSprite(std::shared_ptr<Engine::Render::Sprite> value) { _iconHUDSprite = std::move(value); }

    // Null: no research.
    const Laboratory::ResearchModel* ResearchModel() const { return _researchModel; }
    // Kept as a plain pointer and not owned: the model must outlive this chest or be reset to null
    // first.
    void SetResearchModel(const Laboratory::ResearchModel* model) { _researchModel = model; }

    // Only authored members are listed. The sprites and the research model are left out, so a
    // chest filled from a record has them null until they are set.
    HALVO_FIELDS_DERIVED(ChestData, ItemData, HALVO_FIELD(_id, "_id"), HALVO_FIELD(_name, "_name"),
                         HALVO_FIELD(_itemType, "_itemType"), HALVO_FIELD(_icon, "_icon"),
                         HALVO_FIELD(_iconHUD, "_iconHUD"))

private:
    std::string _id;
    std::string _name;
    // Stays Unknown until a record or SetItemType gives the kind.
    MetagameTablesData::ItemType _itemType = MetagameTablesData::ItemType::Unknown;
    std::string _icon;
    std::string _iconHUD;
    // Run time.
    std::shared_ptr<SpriteLoaderWrapper> _iconSprite;
    std::shared_ptr<Engine::Render::Sprite> _iconHUDSprite;
    const Laboratory::ResearchModel* _researchModel = nullptr;
};

} // namespace Metagame::MetagameTablesData::Chests
