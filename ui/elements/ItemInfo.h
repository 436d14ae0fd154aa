#pragma once

#include "data/views/ChestFillingInfo.h"
#include "platform/engine/Color.h"
#include "platform/runtime/Record.h"
#include "platform/ui/Sprite.h"

#include <string>

namespace UI::Elements {

// The look and amount formats of one kind of chest content in the chest pop-up.
struct ItemInfo {
    ::Metagame::ChestItemType ChestItemType = ::Metagame::ChestItemType::Cards;
    Engine::UI::SpriteRef Sprite;
    Engine::Color Color = Engine::Color::white();
    // {0} the minimum, {1} the maximum.
    std::string Format2;
    // {0} the one amount.
    std::string Format1;

    HALVO_FIELDS(ItemInfo, HALVO_FIELD(ChestItemType, "ChestItemType"), HALVO_FIELD(Sprite, "Sprite"),
                 HALVO_FIELD(Color, "Color"), HALVO_FIELD(Format2, "Format2"), HALVO_FIELD(Format1, "Format1"))
};

// The hero named on the card rows of chests that give one hero's cards.
struct HeroChestPopupInfo {
    ::Metagame::MetagameTablesData::Chests::CardFilterType CardFilterType =
        ::Metagame::MetagameTablesData::Chests::CardFilterType::All;
    // A localisation term.
    std::string HeroText;

    HALVO_FIELDS(HeroChestPopupInfo, HALVO_FIELD(CardFilterType, "CardFilterType"), HALVO_FIELD(HeroText, "HeroText"))
};

// One filled row of the chest pop-up.
struct ItemChestInfo {
    Engine::Color Color;
    Engine::UI::SpriteRef Sprite;
    std::string Text;
    // A localisation term; empty for no owner.
    std::string CardOwnerName;

    ItemChestInfo(Engine::Color color, Engine::UI::SpriteRef sprite, std::string text, std::string cardOwnerName)
        : Color(color)
        , Sprite(std::move(sprite))
        , Text(std::move(text))
        , CardOwnerName(std::move(cardOwnerName)) {}
};

} // namespace UI::Elements
