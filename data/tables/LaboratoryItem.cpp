/*
 * Works out what a laboratory row holds only as raw cells: the bomb parameter with research
 * applied, the price and the pack details. GetPrice parses on demand and keeps the result, while
 * InitPackInfo is a separate step that fills the fields behind NamePack, SpritePack and
 * ItemCountInPack. A price or pack name that can't be used is logged and the row stays usable.
 */
#include "data/tables/LaboratoryItem.h"

#include "data/tables/BundleSprites.h"
#include "data/tables/IniParser.h"
#include "data/tables/PriceParser.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <exception>
#include <optional>
#include <utility>

namespace Metagame::MetagameTablesData::InventoryItems {

std::int32_t LaboratoryItem::GetDamageBombModifiedParamValue() const {
    // No model yet: no research done, the factor is 1.
    static const Laboratory::ResearchModel noResearch;
    const Laboratory::ResearchModel& model = _researchModel ? *_researchModel : noResearch;
    return model.ModifyValue(Laboratory::ResearchType::DamageBombResearch, _paramValue);
}

Metagame::Price LaboratoryItem::GetPrice() const {
    if (!_priceParsed) {
        std::optional<Metagame::Price> parsed = PriceParser::Parse(_price);
        // A failed parse is not kept, so each later call tries again and logs again.
        if (!parsed) {
            Runtime::Log::Error("LaboratoryItem '" + _id + "': price '" + _price + "' does not read");
            return {};
        }
        _priceParsed = std::move(parsed);
    }
    return *_priceParsed;
}

void LaboratoryItem::InitPackInfo(Engine::AssetBundle* assetBundle) {
    for (const IniPair& pair : IniParser<>::Parse(_packInfo)) {
        if (pair.key == "Name") {
            _namePack = pair.value;
        } else if (pair.key == "Icon") {
            _spritePack = BundleSprites::LoadSpriteWrapper(assetBundle, pair.value);
        } else if (pair.key == "Count") {
            // A count that doesn't parse leaves the earlier value, which is 0 on a fresh row.
            if (const std::optional<std::int32_t> count = Runtime::ParseInt(pair.value)) {
                _itemCountInPack = *count;
            }
        }
    }
    // Formatting waits until the loop is over because the Count line may stand below the Name
    // line. Name "Bombs x{0}" with Count 5 becomes "Bombs x5".
    if (_namePack.empty()) {
        return;
    }
    // The name is authored text: a malformed one is shown as written.
    try {
        _namePack = Runtime::Format(_namePack, _itemCountInPack);
    } catch (const std::exception& error) {
        Runtime::Log::Error("LaboratoryItem '" + _id + "': pack name '" + _namePack +
                            "' can't be formatted: " + error.what());
    }
}

} // namespace Metagame::MetagameTablesData::InventoryItems
