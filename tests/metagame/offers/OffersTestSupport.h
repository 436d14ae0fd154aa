/*
 * Builds offer rows and items rows for tests without a sheet behind them. Row sends the plain
 * columns through the JSON reader and sets the flags, the conditions and the items list with
 * setters, so a test names only the RowSpec fields it cares about. ItemsRow makes the matching row
 * that an offer's items list can name.
 */
#pragma once

#include "metagame/offers/OfferItemsModel.h"
#include "metagame/offers/OfferModel.h"
#include "metagame/offers/OffersConfig.h"
#include "metagame/offers/OffersItemsConfig.h"
#include "metagame/offers/UserOffersConfig.h"
#include "tests/common/TablesTestJson.h"

#include <string>
#include <vector>

namespace OffersTesting {

// One offer row as the sheet would give it; only what a test names differs from a plain active offer.
struct RowSpec {
    std::string id = {};
    std::string category = "Main";
    int weight = 1;
    int duration = 0;
    std::string prefab = "Page";
    std::string conditions = {};
    std::vector<std::string> items = {};
    bool active = true;
    bool autoOpen = false;
    bool right = false;
    int creator = 0;
};

// The strings are pasted into the JSON unescaped, so an id, category or prefab name with a quote
// or backslash would break the text.
inline Metagame::Offers::OfferModel Row(const RowSpec& spec) {
    auto row = TablesTest::Read<Metagame::Offers::OfferModel>(
        R"({"_id": ")" + spec.id + R"(", "_category": ")" + spec.category + R"(", "_prefabName": ")" + spec.prefab +
        R"(", "_weight": )" + std::to_string(spec.weight) + R"(, "_duration": )" + std::to_string(spec.duration) +
        R"(, "_creatorType": )" + std::to_string(spec.creator) + R"(, "_forceToShowRightSide": )" +
        (spec.right ? "true" : "false") + "}");
    row.SetActiveFlag(spec.active ? 1 : 0);
    row.SetAutoOpenFlag(spec.autoOpen ? 1 : 0);
    row.SetConditionsString(spec.conditions);
    std::string items;
    // A newline ends every id, the last included: {"a", "b"} gives "a\nb\n", and no items give an
    // empty string.
    for (const auto& id : spec.items)
        items += id + "\n";
    row.SetItemsIdsString(items);
    return row;
}

// An items row granting the given catalogue items.
inline Metagame::Offers::OfferItemsModel ItemsRow(const std::string& id,
                                                  std::vector<Metagame::Offers::OfferItem> items = {}) {
    return Metagame::Offers::OfferItemsModel(id, "", 0, std::move(items));
}

} // namespace OffersTesting
