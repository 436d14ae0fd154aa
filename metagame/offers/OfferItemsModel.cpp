/*
 * Keeps a row's own items beside an optional function that answers in their place, and converts
 * the own items to and from cell text. The function sits in a shared State that the row owns and a
 * working handle only watches, so dropping a handle after its row is gone does nothing. The text
 * methods read and write the own items, never the function's result.
 */
#include "metagame/offers/OfferItemsModel.h"

#include "data/tables/IniFormatter.h"
#include "data/tables/IniParser.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/NumberParse.h"

#include <utility>

namespace Metagame::Offers {

using MetagameTablesData::IniPair;

OfferItemsModel::OfferItemsModel(std::string id, std::string billingProductId, int discount,
                                 std::vector<OfferItem> items)
    : _id(std::move(id))
    , _billingProductId(std::move(billingProductId))
    , _discount(discount)
    , _items(std::move(items)) {}

OfferItemsModel& OfferItemsModel::empty() {
    static OfferItemsModel row;
    return row;
}

std::vector<OfferItem> OfferItemsModel::items() const {
    if (_getItemsFunc.state && _getItemsFunc.state->func)
        return _getItemsFunc.state->func();
    return _items;
}

Runtime::ScopedSubscription OfferItemsModel::SetGetItemsFunc(GetItemsFunc func) {
    if (this == &empty()) {
        Runtime::Log::Error("OfferItemsModel.SetGetItemsFunc: the shared empty row takes no items function; the "
                            "offer has no items row to grant through");
        return {};
    }
    if (!_getItemsFunc.state)
        _getItemsFunc.state = std::make_shared<ItemsFuncSlot::State>();
    ItemsFuncSlot::State& state = *_getItemsFunc.state;
    state.func = std::move(func);
    // Each call takes a new number, and its handle clears the function only while that number is
    // still current. After calls 1 and 2, dropping the first handle finds 2 and leaves the second
    // function in place.
    const std::uint64_t registration = ++state.registration;
    return Runtime::ScopedSubscription([weak = std::weak_ptr<ItemsFuncSlot::State>(_getItemsFunc.state), registration] {
        if (const auto held = weak.lock(); held && held->registration == registration)
            held->func = nullptr;
    });
}

std::string OfferItemsModel::itemsString() const {
    static const MetagameTablesData::IniFormatter<OfferItem> formatter([](const OfferItem& item) {
        return IniPair(item.id(), item.count() == 0 ? std::string() : std::to_string(item.count()));
    });
    return formatter.Format(_items);
}

void OfferItemsModel::SetItemsString(std::string_view text) {
    static const MetagameTablesData::IniParser<OfferItem> parser(
        [](const IniPair& pair) { return OfferItem(pair.key, Runtime::ParseInt(pair.value).value_or(0)); });
    // Replaces the whole list rather than adding to it; a function that is set goes on answering
    // items().
    _items = parser.Parse(text);
}

} // namespace Metagame::Offers
